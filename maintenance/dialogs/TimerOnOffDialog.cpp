#include "maintenance/dialogs/TimerOnOffDialog.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/Payloads.h"
#include "model/DocumentStore.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kestrova {

namespace {
QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }
} // namespace

namespace {

QString indexed(const char* stem, int group) { return QString::fromLatin1(stem) + QString::number(group + 1); }

int minutesOf(const QTimeEdit* picker) { return picker->time().hour() * 60 + picker->time().minute(); }

} // namespace

Ttntfrm_TimerONOFF::Ttntfrm_TimerONOFF(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_TimerONOFF", QT_TRANSLATE_NOOP("Kestrova", "Screen timer setting"))
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("tntpnl_Top"));
    tntradbtn_TimerONOFF = new QRadioButton(top);
    tntradbtn_TimerONOFF->setObjectName(QStringLiteral("tntradbtn_TimerONOFF"));
    tntradbtn_UnTimerONOFF = new QRadioButton(top);
    tntradbtn_UnTimerONOFF->setObjectName(QStringLiteral("tntradbtn_UnTimerONOFF"));
    tntradbtn_UnTimerONOFF->setChecked(true);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(tntradbtn_TimerONOFF);
    topLayout->addWidget(tntradbtn_UnTimerONOFF);
    topLayout->addStretch(1);

    tntgrpbx_Timer = new QGroupBox(this);
    tntgrpbx_Timer->setObjectName(QStringLiteral("tntgrpbx_Timer"));
    auto* grid = new QGridLayout(tntgrpbx_Timer);
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        auto* box = new QCheckBox(tntgrpbx_Timer);
        box->setObjectName(indexed("tntchk_TimerONOFF", g));
        auto picker = [this](const QString& name) {
            auto* p = new QTimeEdit(tntgrpbx_Timer);
            p->setObjectName(name);
            p->setDisplayFormat(QStringLiteral("HH:mm"));
            p->setKeyboardTracking(false);
            p->setEnabled(false);
            return p;
        };
        auto* on = picker(indexed("tntdtmpckr_TimerON", g));
        auto* off = picker(indexed("tntdtmpckr_TimerOFF", g));
        auto* hidden = makeLabel(indexed("tntlbl_TimerON", g).toLatin1().constData(), tntgrpbx_Timer);
        hidden->setEnabled(false);
        hidden->hide();
        auto* offLabel = makeLabel(indexed("tntlbl_TimerOFF", g).toLatin1().constData(), tntgrpbx_Timer);
        offLabel->setEnabled(false);
        grid->addWidget(box, g, 0);
        grid->addWidget(on, g, 1);
        grid->addWidget(offLabel, g, 2);
        grid->addWidget(off, g, 3);
        tntchk_TimerONOFF[size_t(g)] = box;
        tntdtmpckr_TimerON[size_t(g)] = on;
        tntdtmpckr_TimerOFF[size_t(g)] = off;
        tntlbl_TimerON[size_t(g)] = hidden;
        tntlbl_TimerOFF[size_t(g)] = offLabel;
        connect(box, &QCheckBox::clicked, this, [this, g] { tntchk_TimerONOFFClick(g); });
        connect(on, &QTimeEdit::timeChanged, this, [this, g] { tntdtmpckr_TimerChange(g, true); });
        connect(off, &QTimeEdit::timeChanged, this, [this, g] { tntdtmpckr_TimerChange(g, false); });
    }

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
    middle->addWidget(tntgrpbx_Timer, 1);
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
    tntgrpbx_Timer->setTitle(ktr("Timing Set"));
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        tntchk_TimerONOFF[size_t(g)]->setText(ktr("Turn On"));
        tntlbl_TimerOFF[size_t(g)]->setText(ktr("Turn Off"));
    }
    tntlbl_Information->setText(QStringLiteral("\n") + ktr("Each two time group") + QStringLiteral("\n")
                                + ktr("can not be nested"));
    tntbtn_Setup_TimerONOFF->setText(ktr("Setup"));
    tntbtn_Cancel->setText(ktr("Close"));
}

void Ttntfrm_TimerONOFF::setStatusText(const QString& text) { rzstspn_Status->setText(text); }

void Ttntfrm_TimerONOFF::showTime(QTimeEdit* picker, int minutes)
{
    const QSignalBlocker quiet(picker);
    picker->setTime(QTime(minutes / 60, minutes % 60));
}

PowerTimerGroups Ttntfrm_TimerONOFF::shownGroups() const
{
    PowerTimerGroups groups;
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        groups[size_t(g)].use = tntchk_TimerONOFF[size_t(g)]->isChecked();
        groups[size_t(g)].on = minutesOf(tntdtmpckr_TimerON[size_t(g)]);
        groups[size_t(g)].off = minutesOf(tntdtmpckr_TimerOFF[size_t(g)]);
    }
    return groups;
}

void Ttntfrm_TimerONOFF::TntFormShow()
{
    // Loading writes nothing back.
    const Json& s = screen();
    const PowerTimerGroups stored = ReadPowerTimerGroups(s);
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        {
            const QSignalBlocker quiet(tntchk_TimerONOFF[size_t(g)]);
            tntchk_TimerONOFF[size_t(g)]->setChecked(stored[size_t(g)].use);
        }
        if (stored[size_t(g)].use) {
            EnableTimerRow(true, tntlbl_TimerON[size_t(g)], tntdtmpckr_TimerON[size_t(g)],
                           tntdtmpckr_TimerOFF[size_t(g)], tntlbl_TimerOFF[size_t(g)]);
            showTime(tntdtmpckr_TimerON[size_t(g)], stored[size_t(g)].on);
            showTime(tntdtmpckr_TimerOFF[size_t(g)], stored[size_t(g)].off);
        }
    }
    const bool enabled = ReadPowerTimerEnabled(s);
    {
        const QSignalBlocker a(tntradbtn_TimerONOFF);
        const QSignalBlocker b(tntradbtn_UnTimerONOFF);
        (enabled ? tntradbtn_TimerONOFF : tntradbtn_UnTimerONOFF)->setChecked(true);
    }
    EnableTimerGroups(enabled);
}

void Ttntfrm_TimerONOFF::EnableTimerRow(bool enabled, QLabel* hiddenLabel, QTimeEdit* on, QTimeEdit* off,
                                        QLabel* offLabel)
{
    hiddenLabel->setEnabled(enabled);
    on->setEnabled(enabled);
    off->setEnabled(enabled);
    offLabel->setEnabled(enabled);
}

void Ttntfrm_TimerONOFF::EnableTimerGroups(bool enabled)
{
    if (!enabled) {
        for (QWidget* w : tntgrpbx_Timer->findChildren<QWidget*>())
            w->setEnabled(false);
        return;
    }
    for (int g = 0; g < kPowerTimerGroups; ++g)
        tntchk_TimerONOFF[size_t(g)]->setEnabled(true);
    for (int g = 0; g < kPowerTimerGroups; ++g)
        EnableTimerRow(tntchk_TimerONOFF[size_t(g)]->isChecked(), tntlbl_TimerON[size_t(g)],
                       tntdtmpckr_TimerON[size_t(g)], tntdtmpckr_TimerOFF[size_t(g)], tntlbl_TimerOFF[size_t(g)]);
}

void Ttntfrm_TimerONOFF::tntchk_TimerONOFFClick(int group)
{
    const size_t g = size_t(group);
    const bool ticked = tntchk_TimerONOFF[g]->isChecked();
    EnableTimerRow(ticked, tntlbl_TimerON[g], tntdtmpckr_TimerON[g], tntdtmpckr_TimerOFF[g], tntlbl_TimerOFF[g]);
    PowerTimerGroup value;
    value.use = ticked;
    if (ticked) {
        const int start = PowerTimerStartTime(shownGroups(), group);
        showTime(tntdtmpckr_TimerON[g], start);
        showTime(tntdtmpckr_TimerOFF[g], start);
        value.on = value.off = start;
    }
    editScreen([group, value](Json& s) { WritePowerTimerGroup(s, group, value); });
}

void Ttntfrm_TimerONOFF::tntdtmpckr_TimerChange(int group, bool onTime)
{
    const PowerTimerCheck check = CheckPowerTimerChange(shownGroups(), group, onTime);
    QTimeEdit* picker = onTime ? tntdtmpckr_TimerON[size_t(group)] : tntdtmpckr_TimerOFF[size_t(group)];
    if (check.message != PowerTimerMessage::None) {
        prompt().message(this, ktr(PowerTimerMessageText(check.message)), Prompt::Icon::Information);
        showTime(picker, check.corrected);
    }
    const int minutes = minutesOf(picker);
    editScreen([group, onTime, minutes](Json& s) { WritePowerTimerTime(s, group, onTime, minutes); });
}

void Ttntfrm_TimerONOFF::tntradbtn_TimerONOFFClick()
{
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
    CommandRequest r;
    if (tntradbtn_TimerONOFF->isChecked()) {
        // Built from the stored keys when it is sent.
        const Json screens = store().screenList();
        const int index = ScreenIndex;
        r.commandId = CommandId::TimerPower;
        r.caption = ktr("Sending timing on/off command");
        r.build = [screens, index](CommandPayload& out, QString* error) {
            return BuildTimerPowerCmd(screens, index, out, error);
        };
    } else {
        r.commandId = CommandId::TimerPowerCancel;
        r.caption = ktr("Sending cancel timing on/off command");
        r.build = [](CommandPayload& out, QString* error) { return BuildTimerPowerCancelCmd(out, error); };
    }
    sendCommand(r);
}

void Ttntfrm_TimerONOFF::tntbtn_CancelClick() { close(); }

QDialog* Ttntfrm_TimerONOFF::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_TimerONOFF(owner);
    d->ScreenIndex = request.screenIndex;
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    return d;
}

} // namespace kestrova
