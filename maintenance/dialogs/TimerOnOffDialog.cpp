/*
 * Edits and sends a screen's timed power on/off setting. Two radio buttons choose timed or not,
 * and TPowerTimerBox holds a row per group with a tick box and on and off time pickers.
 * TntFormShow loads the stored groups and the enabled flag with signals blocked. After that, row
 * ticks, time changes and radio clicks each write to the screen's record at once. Setup sends
 * either a cancel command or a TimerPower command built from a copy of the record that holds the
 * shown groups, and passes ChangedKeys of record and copy as onConfirmed.
 */
#include "maintenance/dialogs/TimerOnOffDialog.h"

#include "editor/MainWindow.h"
#include "link/Payloads.h"
#include "maintenance/RequestResults.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace kestrova {

Ttntfrm_TimerONOFF::Ttntfrm_TimerONOFF(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_TimerONOFF", QT_TRANSLATE_NOOP("Kestrova", "Screen timer setting"))
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("tntpnl_Top"));
    tntradbtn_TimerONOFF = makeRadio("tntradbtn_TimerONOFF", top);
    tntradbtn_UnTimerONOFF = makeRadio("tntradbtn_UnTimerONOFF", top);
    // This default holds only until TntFormShow checks the stored choice.
    tntradbtn_UnTimerONOFF->setChecked(true);
    top->setLayout(leftRow({tntradbtn_TimerONOFF, tntradbtn_UnTimerONOFF}));

    timerBox = std::make_unique<TPowerTimerBox>(this);
    // The box reports changes by group index, and both callbacks write straight into the record.
    timerBox->rowClicked = [this](int g) { tntchk_TimerONOFFClick(g); };
    timerBox->timeChanged = [this](int g, bool onTime) { tntdtmpckr_TimerChange(g, onTime); };

    tntpnl1 = new QWidget(this);
    tntpnl1->setObjectName(QStringLiteral("tntpnl1"));
    img_INfo = new QLabel(tntpnl1);
    img_INfo->setObjectName(QStringLiteral("img_INfo"));
    img_INfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    tntlbl_Information = new QLabel(tntpnl1);
    tntlbl_Information->setObjectName(QStringLiteral("tntlbl_Information"));
    auto* info = new QHBoxLayout(tntpnl1);
    info->addWidget(img_INfo, 0, Qt::AlignTop);
    info->addWidget(tntlbl_Information, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(timerBox->tntgrpbx_Timer, 1);
    middle->addWidget(tntpnl1);

    tntbtn_Setup_TimerONOFF = makeButton("tntbtn_Setup_TimerONOFF");
    tntbtn_Cancel = makeButton("tntbtn_Cancel");

    rzstsbr_Devicelist = makeStatusBar("rzstsbr_Devicelist", "rzstspn_Status", rzstspn_Status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(middle);
    layout->addLayout(buttonRow({tntbtn_Setup_TimerONOFF, tntbtn_Cancel}));
    layout->addWidget(rzstsbr_Devicelist);

    connect(tntradbtn_TimerONOFF, &QRadioButton::clicked, this, [this] { tntradbtn_TimerONOFFClick(); });
    connect(tntradbtn_UnTimerONOFF, &QRadioButton::clicked, this, [this] { tntradbtn_UnTimerONOFFClick(); });
    connect(tntbtn_Setup_TimerONOFF, &QPushButton::clicked, this, [this] { tntbtn_Setup_TimerONOFFClick(); });
    connect(tntbtn_Cancel, &QPushButton::clicked, this, [this] { tntbtn_CancelClick(); });
    TntFormCreate();
}

void Ttntfrm_TimerONOFF::TntFormCreate() { translateForm(); }

void Ttntfrm_TimerONOFF::retranslateUi()
{
    tntradbtn_TimerONOFF->setText(ktr("Set timing on/off"));
    tntradbtn_UnTimerONOFF->setText(ktr("Cancel timing on/off"));
    timerBox->retranslate();
    tntlbl_Information->setText(TPowerTimerBox::NestingNote());
    tntbtn_Setup_TimerONOFF->setText(ktr("Setup"));
    tntbtn_Cancel->setText(ktr("Close"));
}

void Ttntfrm_TimerONOFF::TntFormShow()
{
    // Loading writes nothing back.
    const Json& s = screen();
    const PowerTimerGroups stored = ReadPowerTimerGroups(s);
    // The tick box is set with its signal blocked, so loading does not run the click handler. Only
    // groups in use get an enabled row and their stored times; rows of unused groups are left as
    // they were.
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        {
            const QSignalBlocker quiet(timerBox->tntchk_TimerONOFF[size_t(g)]);
            timerBox->tntchk_TimerONOFF[size_t(g)]->setChecked(stored[size_t(g)].use);
        }
        if (stored[size_t(g)].use) {
            EnableTimerRow(g, true);
            timerBox->showTime(g, true, stored[size_t(g)].on);
            timerBox->showTime(g, false, stored[size_t(g)].off);
        }
    }
    const bool enabled = ReadPowerTimerEnabled(s);
    {
        // Blocked so that checking the stored choice does not store the flag again; the groups are
        // then enabled to match it.
        const QSignalBlocker a(tntradbtn_TimerONOFF);
        const QSignalBlocker b(tntradbtn_UnTimerONOFF);
        (enabled ? tntradbtn_TimerONOFF : tntradbtn_UnTimerONOFF)->setChecked(true);
    }
    EnableTimerGroups(enabled);
}

void Ttntfrm_TimerONOFF::EnableTimerRow(int group, bool enabled) { timerBox->enableRow(group, enabled); }

void Ttntfrm_TimerONOFF::EnableTimerGroups(bool enabled) { timerBox->enableGroups(enabled); }

void Ttntfrm_TimerONOFF::tntchk_TimerONOFFClick(int group)
{
    // tickRow gives the group's new value, which is written into the record.
    const PowerTimerGroup value = timerBox->tickRow(group);
    editScreen([group, value](Json& s) { WritePowerTimerGroup(s, group, value); });
}

void Ttntfrm_TimerONOFF::tntdtmpckr_TimerChange(int group, bool onTime)
{
    // checkTime gives the picked time in minutes, which is written for the on or off time of that
    // group.
    const int minutes = timerBox->checkTime(group, onTime, this);
    editScreen([group, onTime, minutes](Json& s) { WritePowerTimerTime(s, group, onTime, minutes); });
}

void Ttntfrm_TimerONOFF::tntradbtn_TimerONOFFClick()
{
    // Stores the flag first, then enables the group rows; the Cancel radio below does the reverse.
    storeKey("Screen_PowertimeEnabled", true);
    EnableTimerGroups(true);
}

void Ttntfrm_TimerONOFF::tntradbtn_UnTimerONOFFClick()
{
    storeKey("Screen_PowertimeEnabled", false);
    EnableTimerGroups(false);
}

void Ttntfrm_TimerONOFF::tntbtn_Setup_TimerONOFFClick()
{
    // What is sent is the setting the dialog shows: the record with the
    // shown choice and groups. Where the record holds what the pickers cannot
    // show (a time that is no time of day), the record takes what was sent
    // once the controller has confirmed it.
    Json shown = screen();
    const bool timed = tntradbtn_TimerONOFF->isChecked();
    shown["Screen_PowertimeEnabled"] = timed;
    CommandRequest r;
    // For cancel, the groups are not copied into shown, so only the enabled flag can differ from
    // the record.
    if (!timed) {
        r.commandId = CommandId::TimerPowerCancel;
        r.caption = ktr("Sending cancel timing on/off command");
        r.build = [](CommandPayload& out, QString* error) { return BuildTimerPowerCancelCmd(out, error); };
    } else {
        // A ticked group with the times it shows; an unticked one keeps its times.
        const PowerTimerGroups groups = timerBox->shownGroups();
        for (int g = 0; g < kPowerTimerGroups; ++g)
            WritePowerTimerGroup(shown, g, groups[size_t(g)]);
        // The copy is wrapped in a one-element array, and index 0 picks it.
        const Json screens = Json::array({shown});
        r.commandId = CommandId::TimerPower;
        r.caption = ktr("Sending timing on/off command");
        // The array is captured by value, so later edits do not change what is sent.
        r.build = [screens](CommandPayload& out, QString* error) { return BuildTimerPowerCmd(screens, 0, out, error); };
    }
    r.onConfirmed = ChangedKeys(screen(), shown);
    sendCommand(r);
}

void Ttntfrm_TimerONOFF::tntbtn_CancelClick() { close(); }

QDialog* Ttntfrm_TimerONOFF::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_TimerONOFF(owner);
    d->ScreenIndex = request.screenIndex;
    // Lets the port's status text reach the dialog's status bar.
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    return d;
}

} // namespace kestrova
