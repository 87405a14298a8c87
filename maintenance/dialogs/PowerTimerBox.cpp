/*
 * Builds the timer rows in a grid and relays the Qt signals to the rowClicked and timeChanged
 * callbacks. Each row holds a box, an on picker, an off label and an off picker. Times pass
 * between the pickers and the rules as minutes since midnight. showTime writes them with signals
 * blocked, so only other time changes reach timeChanged. tickRow and checkTime read every row
 * through shownGroups and hand that to PowerTimerRules.
 */
#include "maintenance/dialogs/PowerTimerBox.h"

#include "editor/Prompt.h"
#include "model/Translate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace kestrova {

namespace {

// Names count from 1: group 0 gets the suffix "1".
QString indexed(const char* stem, int group) { return QString::fromLatin1(stem) + QString::number(group + 1); }

// Seconds are dropped; 13:05 gives 785.
int minutesOf(const QTimeEdit* picker) { return picker->time().hour() * 60 + picker->time().minute(); }

} // namespace

// Not a QObject. Every widget is a child of tntgrpbx_Timer, and the connection lambdas capture
// this with the group box as context. So this object must outlive the group box, or at least its
// signals.
TPowerTimerBox::TPowerTimerBox(QWidget* parent)
{
    tntgrpbx_Timer = new QGroupBox(parent);
    tntgrpbx_Timer->setObjectName(QStringLiteral("tntgrpbx_Timer"));
    auto* grid = new QGridLayout(tntgrpbx_Timer);
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        const size_t i = size_t(g);
        auto* box = new QCheckBox(tntgrpbx_Timer);
        box->setObjectName(indexed("tntchk_TimerONOFF", g));
        auto makePicker = [this](const QString& name) {
            auto* p = new QTimeEdit(tntgrpbx_Timer);
            p->setObjectName(name);
            p->setDisplayFormat(QStringLiteral("HH:mm"));
            // timeChanged then fires when editing ends, not on each typed digit, so a half-typed
            // time does not run the order check.
            p->setKeyboardTracking(false);
            p->setEnabled(false);
            return p;
        };
        auto makeLabel = [this](const QString& name) {
            auto* l = new QLabel(tntgrpbx_Timer);
            l->setObjectName(name);
            l->setEnabled(false);
            return l;
        };
        tntchk_TimerONOFF[i] = box;
        tntdtmpckr_TimerON[i] = makePicker(indexed("tntdtmpckr_TimerON", g));
        tntdtmpckr_TimerOFF[i] = makePicker(indexed("tntdtmpckr_TimerOFF", g));
        tntlbl_TimerON[i] = makeLabel(indexed("tntlbl_TimerON", g));
        // The on label is hidden and not placed in the grid; only enableRow touches it.
        tntlbl_TimerON[i]->hide();
        tntlbl_TimerOFF[i] = makeLabel(indexed("tntlbl_TimerOFF", g));
        grid->addWidget(box, g, 0);
        grid->addWidget(tntdtmpckr_TimerON[i], g, 1);
        grid->addWidget(tntlbl_TimerOFF[i], g, 2);
        grid->addWidget(tntdtmpckr_TimerOFF[i], g, 3);
        // Connected to clicked, not toggled, so setChecked from loading code does not call
        // rowClicked.
        QObject::connect(box, &QCheckBox::clicked, tntgrpbx_Timer, [this, g] {
            if (rowClicked)
                rowClicked(g);
        });
        // Both pickers of the row report through the same callback, told apart by onTime.
        for (const bool onTime : {true, false})
            QObject::connect(picker(g, onTime), &QTimeEdit::timeChanged, tntgrpbx_Timer, [this, g, onTime] {
                if (timeChanged)
                    timeChanged(g, onTime);
            });
    }
}

void TPowerTimerBox::retranslate()
{
    tntgrpbx_Timer->setTitle(ktr("Timing Set"));
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        tntchk_TimerONOFF[size_t(g)]->setText(ktr("Turn On"));
        tntlbl_TimerOFF[size_t(g)]->setText(ktr("Turn Off"));
    }
}

QString TPowerTimerBox::NestingNote()
{
    return QStringLiteral("\n") + ktr("Each two time group") + QStringLiteral("\n") + ktr("can not be nested");
}

QTimeEdit* TPowerTimerBox::picker(int group, bool onTime) const
{
    return onTime ? tntdtmpckr_TimerON[size_t(group)] : tntdtmpckr_TimerOFF[size_t(group)];
}

PowerTimerGroups TPowerTimerBox::shownGroups() const
{
    PowerTimerGroups groups;
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        groups[size_t(g)].use = tntchk_TimerONOFF[size_t(g)]->isChecked();
        groups[size_t(g)].on = shownTime(g, true);
        groups[size_t(g)].off = shownTime(g, false);
    }
    return groups;
}

void TPowerTimerBox::showTime(int group, bool onTime, int minutes)
{
    QTimeEdit* p = picker(group, onTime);
    const QSignalBlocker quiet(p);
    // Example: 785 minutes shows 13:05.
    p->setTime(QTime(minutes / 60, minutes % 60));
}

int TPowerTimerBox::shownTime(int group, bool onTime) const { return minutesOf(picker(group, onTime)); }

void TPowerTimerBox::enableRow(int group, bool enabled)
{
    const size_t g = size_t(group);
    tntlbl_TimerON[g]->setEnabled(enabled);
    tntdtmpckr_TimerON[g]->setEnabled(enabled);
    tntdtmpckr_TimerOFF[g]->setEnabled(enabled);
    tntlbl_TimerOFF[g]->setEnabled(enabled);
}

void TPowerTimerBox::enableGroups(bool enabled)
{
    if (!enabled) {
        // With false every descendant is disabled, the boxes and the hidden label included.
        for (QWidget* w : tntgrpbx_Timer->findChildren<QWidget*>())
            w->setEnabled(false);
        return;
    }
    for (int g = 0; g < kPowerTimerGroups; ++g)
        tntchk_TimerONOFF[size_t(g)]->setEnabled(true);
    // Boxes are enabled first; each row then follows the ticked state of its own box.
    for (int g = 0; g < kPowerTimerGroups; ++g)
        enableRow(g, tntchk_TimerONOFF[size_t(g)]->isChecked());
}

PowerTimerGroup TPowerTimerBox::tickRow(int group)
{
    PowerTimerGroup value;
    value.use = tntchk_TimerONOFF[size_t(group)]->isChecked();
    enableRow(group, value.use);
    if (value.use) {
        // shownGroups is read before the pickers change, so the rule sees this row's old times and
        // the other rows as shown.
        const int start = PowerTimerStartTime(shownGroups(), group);
        showTime(group, true, start);
        showTime(group, false, start);
        // A newly ticked row starts with equal on and off times.
        value.on = value.off = start;
    }
    return value;
}

int TPowerTimerBox::checkTime(int group, bool onTime, QWidget* messageOwner)
{
    const PowerTimerCheck check = CheckPowerTimerChange(shownGroups(), group, onTime);
    // A failed check puts check.corrected back with signals blocked, so the correction does not
    // run the check again. The returned time is what the picker then shows.
    if (check.message != PowerTimerMessage::None) {
        prompt().message(messageOwner, ktr(PowerTimerMessageText(check.message)), Prompt::Icon::Information);
        showTime(group, onTime, check.corrected);
    }
    return shownTime(group, onTime);
}

} // namespace kestrova
