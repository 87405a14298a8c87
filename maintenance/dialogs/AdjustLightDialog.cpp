/*
 * Lets the operator choose a manual brightness level or the timed rows for the screen at
 * ScreenIndex, and sends the shown setting as a brightness command. The constructor builds the
 * mode radios, the shared TBrightnessPanels and the buttons, and routes each panel callback to a
 * handler that writes one key or one row into the screen's record. TntFormShow fills the controls
 * from the record with signals blocked. tntbtn_AdjustLightClick builds the command from
 * shownSetting and attaches the differing keys as the confirmed result.
 */
#include "maintenance/dialogs/AdjustLightDialog.h"

#include "editor/MainWindow.h"
#include "link/Payloads.h"
#include "maintenance/RequestResults.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QCheckBox>
#include <QStackedWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

Ttntfrm_AdjustLight::Ttntfrm_AdjustLight(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_AdjustLight", QT_TRANSLATE_NOOP("Kestrova", "Brightness adjustment"))
{
    TntGroupBox1 = new QGroupBox(this);
    TntGroupBox1->setObjectName(QStringLiteral("TntGroupBox1"));
    tntradbtn_ManualLight = makeRadio("tntradbtn_ManualLight", TntGroupBox1);
    tntradbtn_TimerLight = makeRadio("tntradbtn_TimerLight", TntGroupBox1);
    // Timed is checked first to match the panels, whose constructor puts the timed panel in front;
    // a record mode that is neither value later leaves both as they are.
    tntradbtn_TimerLight->setChecked(true);
    TntGroupBox1->setLayout(leftRow({tntradbtn_ManualLight, tntradbtn_TimerLight}));

    lightPanels = std::make_unique<TBrightnessPanels>(
        this, [this](const char* text, QWidget* parent) { return translatedLabel(text, parent); });
    lightPanels->manualChanged = [this] { tntrckbr_ManualLightChange(); };
    lightPanels->rowClicked = [this](int r) { tntchk_TimerClick(r); };
    lightPanels->timeChanged = [this](int r) { tntcombox_TimerChange(r); };
    lightPanels->levelChanged = [this](int r) { tntrckbr_TimerLightChange(r); };

    tntbtn_AdjustLight = makeButton("tntbtn_AdjustLight");
    tntbtn_Cancel = makeButton("tntbtn_Cancel");

    rzstsbr_Devicelist = makeStatusBar("rzstsbr_Devicelist", "rzstspn_Status", rzstspn_Status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TntGroupBox1);
    layout->addWidget(lightPanels->tntpnl_Light);
    layout->addLayout(buttonRow({tntbtn_AdjustLight, tntbtn_Cancel}));
    layout->addWidget(rzstsbr_Devicelist);

    // clicked fires on the operator's press, not on setChecked, so the mode is stored only when it
    // is chosen by hand.
    connect(tntradbtn_ManualLight, &QRadioButton::clicked, this, [this] { tntradbtn_ManualLightClick(); });
    connect(tntradbtn_TimerLight, &QRadioButton::clicked, this, [this] { tntradbtn_TimerLightClick(); });
    connect(tntbtn_AdjustLight, &QPushButton::clicked, this, [this] { tntbtn_AdjustLightClick(); });
    connect(tntbtn_Cancel, &QPushButton::clicked, this, [this] { tntbtn_CancelClick(); });
    TntFormCreate();
}

void Ttntfrm_AdjustLight::TntFormCreate() { translateForm(); }

void Ttntfrm_AdjustLight::retranslateUi()
{
    TntGroupBox1->setTitle(QString());
    tntradbtn_ManualLight->setText(ktr("Manual adjustment"));
    tntradbtn_TimerLight->setText(ktr("Timer adjustment"));
    tntbtn_AdjustLight->setText(ktr("Setup"));
    tntbtn_Cancel->setText(ktr("Close"));
}

void Ttntfrm_AdjustLight::TntFormShow()
{
    // Loading writes nothing back.
    const Json& s = screen();
    const int mode = ReadBrightnessMode(s);
    // A mode that is neither value leaves the radios and the panel alone; the level and the rows
    // below are shown in every case.
    if (mode == kBrightnessManual || mode == kBrightnessTimed) {
        const QSignalBlocker a(tntradbtn_ManualLight);
        const QSignalBlocker b(tntradbtn_TimerLight);
        (mode == kBrightnessManual ? tntradbtn_ManualLight : tntradbtn_TimerLight)->setChecked(true);
        lightPanels->showPanel(mode == kBrightnessManual);
    }
    lightPanels->showManualLevel(jInt(s, "Screen_Light"));
    const BrightnessRows rows = ReadBrightnessRows(s);
    for (int r = 0; r < kBrightnessRows; ++r)
        lightPanels->showRow(r, rows[size_t(r)]);
}

void Ttntfrm_AdjustLight::EnableLightRow(int row, bool enabled) { lightPanels->enableRow(row, enabled); }

// Writes the whole shown row (use, time and level) in one edit, so a row's flag and values are
// stored together.
void Ttntfrm_AdjustLight::storeRow(int row)
{
    const BrightnessRow value = lightPanels->shownRow(row);
    editScreen([row, value](Json& s) { WriteBrightnessRow(s, row, value); });
}

void Ttntfrm_AdjustLight::tntradbtn_ManualLightClick()
{
    lightPanels->showPanel(true);
    storeKey("Screen_AdjustLightMode", kBrightnessManual);
}

void Ttntfrm_AdjustLight::tntradbtn_TimerLightClick()
{
    lightPanels->showPanel(false);
    storeKey("Screen_AdjustLightMode", kBrightnessTimed);
}

void Ttntfrm_AdjustLight::tntrckbr_ManualLightChange()
{
    storeKey("Screen_Light", lightPanels->tntrckbr_ManualLight->value());
}

void Ttntfrm_AdjustLight::tntchk_TimerClick(int row)
{
    // The row's lists, label and bar follow the box; the box itself stays enabled so the row can
    // be ticked again.
    EnableLightRow(row, lightPanels->tntchk_Timer[size_t(row)]->isChecked());
    storeRow(row);
}

void Ttntfrm_AdjustLight::tntcombox_TimerChange(int row)
{
    // Only the time key is stored, made from the list indexes: the hour list holds 00 to 23 and
    // the minute list 00 and 30 in order, so 07 and 30 give hour 7 and half 1.
    const BrightnessRow value = lightPanels->shownRow(row);
    storeKey(BrightnessTimeKey(row), toStd(BrightnessTimeText(value.hour, value.half)));
}

void Ttntfrm_AdjustLight::tntrckbr_TimerLightChange(int row)
{
    storeKey(BrightnessValueKey(row), lightPanels->tntrckbr_TimerLight[size_t(row)]->value());
}

Json Ttntfrm_AdjustLight::shownSetting() const
{
    // Starts from a copy of the record, so keys the controls do not show go out as stored.
    Json shown = screen();
    const bool manual = tntradbtn_ManualLight->isChecked();
    shown["Screen_AdjustLightMode"] = manual ? kBrightnessManual : kBrightnessTimed;
    if (manual) {
        shown["Screen_Light"] = lightPanels->tntrckbr_ManualLight->value();
        return shown;
    }
    // The rows in use as they show; a row not in use keeps what it holds.
    for (int r = 0; r < kBrightnessRows; ++r) {
        const BrightnessRow row = lightPanels->shownRow(r);
        shown[BrightnessUseKey(r)] = row.use;
        // A row unticked in the dialog only gets its use key set to false; its stored time and
        // level stay in what is sent.
        if (row.use)
            WriteBrightnessRow(shown, r, row);
    }
    return shown;
}

void Ttntfrm_AdjustLight::tntbtn_AdjustLightClick()
{
    // What is sent is the setting the dialog shows. Where the record holds
    // what the controls cannot show (a level above 15, a time that is no
    // time of day, a mode that is neither), the record takes what was sent
    // once the controller has confirmed it, unless the operator changed that
    // key meanwhile.
    const Json shown = shownSetting();
    // The builder gets an array holding this one screen, picked by index 0; the lambda keeps its
    // own copy, so later edits in the dialog do not change this request.
    const Json screens = Json::array({shown});
    CommandRequest r;
    r.commandId = CommandId::Brightness;
    r.caption = ktr("Send brightness adjustment command");
    r.build = [screens](CommandPayload& out, QString* error) { return BuildBrightnessCmd(screens, 0, out, error); };
    // The result is the keys where shown differs from the record at the moment of the press.
    r.onConfirmed = ChangedKeys(screen(), shown);
    sendCommand(r);
}

void Ttntfrm_AdjustLight::tntbtn_CancelClick() { close(); }

QDialog* Ttntfrm_AdjustLight::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_AdjustLight(owner);
    d->ScreenIndex = request.screenIndex;
    // The port's status text is routed to this dialog.
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    return d;
}

} // namespace kestrova
