#pragma once
// The "Timing Set" box of a timed power setting: three rows, each a "Turn
// On" box with its on and off time pickers and their labels, enabled as the
// rows and the whole box allow, with the start time of a ticked row and the
// order checks of model/PowerTimerRules.h. The timed power dialog and the
// cluster command settings each show one; what a change stores is theirs.
#include "model/PowerTimerRules.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTimeEdit;
class QWidget;

namespace kestrova {

class TPowerTimerBox {
public:
    // Makes the box and its named controls in parent. Every time picker and
    // row label starts disabled.
    explicit TPowerTimerBox(QWidget* parent);

    // Called after the operator ticked or unticked row g (0..2), and after
    // a time of row g changed (the order check already made).
    std::function<void(int group)> rowClicked;
    std::function<void(int group, bool onTime)> timeChanged;

    void retranslate();
    // The note shown beside the box: time groups must not overlap (translated).
    static QString NestingNote();

    // The rows as the controls show them.
    PowerTimerGroups shownGroups() const;
    // Shows a time without running the change handling.
    void showTime(int group, bool onTime, int minutes);
    int shownTime(int group, bool onTime) const;

    // `EnableTimerRow`: a row's two pickers and two labels.
    void enableRow(int group, bool enabled);
    // `EnableTimerGroups`: with true the three boxes, and each row as its box
    // is ticked; with false every control of the box.
    void enableGroups(bool enabled);

    // A row's box was clicked: the row follows its box; a ticked row shows
    // its start time in both pickers. The row as it now stands.
    PowerTimerGroup tickRow(int group);
    // A time of a row changed: the order checks; a failed one shows its
    // message (owned by messageOwner) and puts the corrected time back.
    // The time kept.
    int checkTime(int group, bool onTime, QWidget* messageOwner);

    QGroupBox* tntgrpbx_Timer = nullptr;
    std::array<QCheckBox*, kPowerTimerGroups> tntchk_TimerONOFF{};
    std::array<QTimeEdit*, kPowerTimerGroups> tntdtmpckr_TimerON{};
    std::array<QTimeEdit*, kPowerTimerGroups> tntdtmpckr_TimerOFF{};
    std::array<QLabel*, kPowerTimerGroups> tntlbl_TimerON{};  // never visible
    std::array<QLabel*, kPowerTimerGroups> tntlbl_TimerOFF{};

private:
    QTimeEdit* picker(int group, bool onTime) const;
};

} // namespace kestrova
