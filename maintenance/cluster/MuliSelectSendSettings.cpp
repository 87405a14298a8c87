// The second tab of the cluster send dialog, "Timer switch and brightness
// adjustment": one timed power setting and one brightness setting, stored
// into every ticked screen by the two "Save" buttons. Nothing is sent from
// here; "Timer for switch" and "Brightness adjustment" of the command list
// send what the screens then hold. The tab loads nothing from the screens.
#include "maintenance/cluster/MuliSelectSendDialog.h"

#include "editor/MainWindow.h"
#include "maintenance/RequestResults.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace kestrova {

// The rows' hooks and the buttons' signals are wired here, so each tick, time change or click of
// this tab runs one of the dialog's own handlers.
QWidget* TFrm_MuliSelectSend::makeSettingsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tntbsht_Setting"));

    // Timed power: "Cancel timing on/off" chosen, no row ticked, the three
    // boxes enabled and every picker disabled.
    tntgrpbx_TimerONOFF = new QGroupBox(page);
    tntgrpbx_TimerONOFF->setObjectName(QStringLiteral("tntgrpbx_TimerONOFF"));
    tntradbtn_TimerONOFF = makeRadio("tntradbtn_TimerONOFF", tntgrpbx_TimerONOFF);
    tntradbtn_UnTimerONOFF = makeRadio("tntradbtn_UnTimerONOFF", tntgrpbx_TimerONOFF);
    tntradbtn_UnTimerONOFF->setChecked(true);
    timerBox = std::make_unique<TPowerTimerBox>(tntgrpbx_TimerONOFF);
    // A row tick in the box runs tntchk_TimerONOFFClick, and a changed picker runs
    // tntdtmpckr_TimerChange with its group and whether the on or the off time changed.
    timerBox->rowClicked = [this](int g) { tntchk_TimerONOFFClick(g); };
    timerBox->timeChanged = [this](int g, bool onTime) { tntdtmpckr_TimerChange(g, onTime); };
    tntlbl_Information = makeLabel("tntlbl_Information", tntgrpbx_TimerONOFF);
    tntbtn_Setup_TimerONOFF = makeButton("tntbtn_Setup_TimerONOFF", tntgrpbx_TimerONOFF);
    auto* timer = new QGridLayout(tntgrpbx_TimerONOFF);
    timer->addLayout(leftRow({tntradbtn_TimerONOFF, tntradbtn_UnTimerONOFF}), 0, 0, 1, 2);
    timer->addWidget(timerBox->tntgrpbx_Timer, 1, 0);
    timer->addWidget(tntlbl_Information, 1, 1, Qt::AlignTop);
    timer->addLayout(buttonRow({tntbtn_Setup_TimerONOFF}), 2, 0, 1, 2);
    timer->setColumnStretch(0, 1);

    // Brightness: "Timer adjustment" chosen, no row ticked, every list at
    // "00", every level bar at 15.
    tntgrpbx_Light = new QGroupBox(page);
    tntgrpbx_Light->setObjectName(QStringLiteral("tntgrpbx_Light"));
    tntradbtn_ManualLight = makeRadio("tntradbtn_ManualLight", tntgrpbx_Light);
    tntradbtn_TimerLight = makeRadio("tntradbtn_TimerLight", tntgrpbx_Light);
    tntradbtn_TimerLight->setChecked(true);
    // The panels make their labels through the dialog's translatedLabel, so their texts follow the
    // dialog's language.
    lightPanels = std::make_unique<TBrightnessPanels>(
        tntgrpbx_Light, [this](const char* text, QWidget* parent) { return translatedLabel(text, parent); });
    lightPanels->rowClicked = [this](int r) { tntchk_TimerClick(r); };
    lightPanels->showManualLevel(kBrightnessMaxLevel);
    // Each row starts from the same value, and Save reads the rows back with shownRow, so a Save
    // with no edits stores exactly these values.
    for (int r = 0; r < kBrightnessRows; ++r)
        lightPanels->showRow(r, BrightnessRow{false, 0, 0, kBrightnessMaxLevel});
    tntbtn_AdjustLight = makeButton("tntbtn_AdjustLight", tntgrpbx_Light);
    auto* light = new QVBoxLayout(tntgrpbx_Light);
    light->addLayout(leftRow({tntradbtn_ManualLight, tntradbtn_TimerLight}));
    light->addWidget(lightPanels->tntpnl_Light);
    light->addLayout(buttonRow({tntbtn_AdjustLight}));

    tntlbl_Memo = makeLabel("tntlbl_Memo", page);
    tntlbl_Memo->setWordWrap(true);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tntgrpbx_TimerONOFF);
    layout->addWidget(tntgrpbx_Light);
    layout->addWidget(tntlbl_Memo);
    layout->addStretch(1);

    // QAbstractButton::clicked is not emitted by setChecked, so the initial checks above run none
    // of these handlers; the boxes start with the enable state they build themselves.
    connect(tntradbtn_TimerONOFF, &QRadioButton::clicked, this, [this] { tntradbtn_TimerONOFFClick(); });
    connect(tntradbtn_UnTimerONOFF, &QRadioButton::clicked, this, [this] { tntradbtn_UnTimerONOFFClick(); });
    connect(tntbtn_Setup_TimerONOFF, &QPushButton::clicked, this, [this] { tntbtn_Setup_TimerONOFFClick(); });
    connect(tntradbtn_ManualLight, &QRadioButton::clicked, this, [this] { tntradbtn_ManualLightClick(); });
    connect(tntradbtn_TimerLight, &QRadioButton::clicked, this, [this] { tntradbtn_TimerLightClick(); });
    connect(tntbtn_AdjustLight, &QPushButton::clicked, this, [this] { tntbtn_AdjustLightClick(); });
    return page;
}

// The timer box translates its own rows, and the information text comes from
// TPowerTimerBox::NestingNote rather than ktr; both Save buttons get the same text.
void TFrm_MuliSelectSend::retranslateSettings()
{
    tntgrpbx_TimerONOFF->setTitle(ktr("Timer for switch"));
    tntradbtn_TimerONOFF->setText(ktr("Set timing on/off"));
    tntradbtn_UnTimerONOFF->setText(ktr("Cancel timing on/off"));
    timerBox->retranslate();
    tntlbl_Information->setText(TPowerTimerBox::NestingNote());
    tntbtn_Setup_TimerONOFF->setText(ktr("Save"));
    tntgrpbx_Light->setTitle(ktr("Brightness adjustment"));
    tntradbtn_ManualLight->setText(ktr("Manual adjustment"));
    tntradbtn_TimerLight->setText(ktr("Timer adjustment"));
    tntbtn_AdjustLight->setText(ktr("Save"));
    tntlbl_Memo->setText(ktr("       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters "
                             "corresponding to the display can not immediately see the current state of the state "
                             "can only be used to save the current settings. To see the current status, in the "
                             "'Screen timer setting' or 'Brightness adjustment' window view."));
}

// ---- timed power ----------------------------------------------------------------

void TFrm_MuliSelectSend::tntradbtn_TimerONOFFClick() { EnableTimerGroups(1); }

// Choosing "Cancel timing on/off" passes 0, so EnableTimerGroups disables the groups.
void TFrm_MuliSelectSend::tntradbtn_UnTimerONOFFClick() { EnableTimerGroups(0); }

// Any nonzero value enables the groups; only 0 disables them.
void TFrm_MuliSelectSend::EnableTimerGroups(int enabled) { timerBox->enableGroups(enabled != 0); }

void TFrm_MuliSelectSend::EnableTimerRow(int group, bool enabled) { timerBox->enableRow(group, enabled); }

void TFrm_MuliSelectSend::tntchk_TimerONOFFClick(int group) { timerBox->tickRow(group); }

// The box itself checks the changed time, and it is given the dialog as well as the group and
// which of the two times changed.
void TFrm_MuliSelectSend::tntdtmpckr_TimerChange(int group, bool onTime) { timerBox->checkTime(group, onTime, this); }

// SaveScreenSelection runs first so that tickedScreens reads the current ticks. With "Cancel"
// chosen, only Screen_PowertimeEnabled is written as false and each screen keeps its group times.
// For example, a ticked screen that already holds false gets no edit at all.
void TFrm_MuliSelectSend::tntbtn_Setup_TimerONOFFClick()
{
    SaveScreenSelection();
    const bool timed = tntradbtn_TimerONOFF->isChecked();
    const PowerTimerGroups groups = timerBox->shownGroups();
    // The lambda runs inside storeIntoTickedScreens, once for each ticked screen, while groups is
    // still in scope.
    storeIntoTickedScreens([timed, &groups](Json& screen) {
        screen["Screen_PowertimeEnabled"] = timed;
        if (!timed)
            return;
        // A ticked row stores its times; an unticked one keeps the screen's.
        for (int g = 0; g < kPowerTimerGroups; ++g)
            WritePowerTimerGroup(screen, g, groups[size_t(g)]);
    });
}

// ---- brightness -----------------------------------------------------------------

void TFrm_MuliSelectSend::tntradbtn_ManualLightClick() { lightPanels->showPanel(true); }

void TFrm_MuliSelectSend::tntradbtn_TimerLightClick() { lightPanels->showPanel(false); }

void TFrm_MuliSelectSend::EnableLightRow(int row, bool enabled) { lightPanels->enableRow(row, enabled); }

void TFrm_MuliSelectSend::tntchk_TimerClick(int row)
{
    // A row's time and level controls are enabled exactly when its tick is set, and disabled again
    // when it is cleared.
    EnableLightRow(row, lightPanels->tntchk_Timer[size_t(row)]->isChecked());
}

// In manual mode only the mode and Screen_Light are written, and the screen's rows stay as they
// are. In timed mode the mode and all rows are written, and Screen_Light is left alone.
void TFrm_MuliSelectSend::tntbtn_AdjustLightClick()
{
    SaveScreenSelection();
    const bool timed = tntradbtn_TimerLight->isChecked();
    // The manual level is read even in timed mode, but only the manual branch stores it.
    const int manualLevel = lightPanels->tntrckbr_ManualLight->value();
    BrightnessRows rows;
    for (int r = 0; r < kBrightnessRows; ++r)
        rows[size_t(r)] = lightPanels->shownRow(r);
    storeIntoTickedScreens([timed, manualLevel, &rows](Json& screen) {
        if (!timed) {
            screen["Screen_AdjustLightMode"] = kBrightnessManual;
            screen["Screen_Light"] = manualLevel;
            return;
        }
        screen["Screen_AdjustLightMode"] = kBrightnessTimed;
        // Every row, ticked or not, stores its time and level.
        for (int r = 0; r < kBrightnessRows; ++r)
            WriteBrightnessRow(screen, r, rows[size_t(r)]);
    });
}

// ChangedKeys compares the untouched record with the changed copy, so a screen that already holds
// the values adds no edit. With three ticked screens of which two match, EditMany gets one entry;
// with none changed, EditMany is not called at all.
void TFrm_MuliSelectSend::storeIntoTickedScreens(const std::function<void(Json& screen)>& change)
{
    // Each ticked screen's record is changed as a copy; what changed goes
    // through the edit path, one save for all of them.
    DocumentStore& st = store();
    std::vector<std::pair<EditTarget, KeyValues>> edits;
    for (int s : tickedScreens()) {
        // std::as_const makes the const overload of screen() the one used, so this read goes
        // through the store's const access.
        const Json& record = std::as_const(st).screen(s);
        Json copy = record;
        change(copy);
        KeyValues changed = ChangedKeys(record, copy);
        if (!changed.empty())
            edits.push_back({EditTarget::Screen(s), std::move(changed)});
    }
    if (!edits.empty())
        st.EditMany(edits);
}

} // namespace kestrova
