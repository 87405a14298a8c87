#pragma once
// The rules of the timed power setting of a screen: three on/off groups a
// day, each ticked or not, and whether timed switching is used at all. The
// timed power dialog and the cluster command settings share them; neither
// needs widgets for them.
//
// Keys of a ScreenRecord: "Screen_PowertimeEnabled", and for n = 1 to 3
// "Screen_Powertime<n>use", "Screen_Powertime<n>on", "Screen_Powertime<n>off"
// (times as "HH:nn").
//
// Groups are numbered 0, 1, 2 here (group 1 to 3 for the operator). Times
// are minutes after midnight.
#include "model/Json.h"

#include <QString>

#include <array>
#include <string>

namespace kestrova {

inline constexpr int kPowerTimerGroups = 3;
// The time a group gets when nothing else applies, and what a stored time
// that does not parse shows: 07:00.
inline constexpr int kPowerTimerDefaultMinutes = 7 * 60;

struct PowerTimerGroup {
    bool use = false;
    int on = 0;  // minutes after midnight
    int off = 0;
};
using PowerTimerGroups = std::array<PowerTimerGroup, kPowerTimerGroups>;

// "HH:nn" of a time (minutes after midnight, taken modulo a day).
QString FormatPowerTime(int minutes);
// A stored time ("H:MM" or "HH:MM", seconds allowed and dropped); 07:00 when
// the text is not a time of day.
int ParsePowerTime(const QString& text);

// The keys of group g (0..2).
std::string PowerTimerUseKey(int group);
std::string PowerTimerOnKey(int group);
std::string PowerTimerOffKey(int group);

// The three groups as stored in a screen record.
PowerTimerGroups ReadPowerTimerGroups(const Json& screen);
bool ReadPowerTimerEnabled(const Json& screen);
// Writes group g's tick; its times only when it is ticked (an unticked
// group keeps the times the screen had).
void WritePowerTimerGroup(Json& screen, int group, const PowerTimerGroup& value);
// Writes one time of group g.
void WritePowerTimerTime(Json& screen, int group, bool onTime, int minutes);

// The time both times of group g get when it is ticked:
//   group 0: the on time of group 1 if ticked, else the on time of group 2 if ticked, else 07:00;
//   group 1: the off time of group 0 if ticked, else the on time of group 2 if ticked, else 07:00;
//   group 2: the off time of group 1 if ticked, else the off time of group 0 if ticked, else 07:00.
int PowerTimerStartTime(const PowerTimerGroups& groups, int group);

// The order checks when one time of a group has changed (groups holds the
// new time). The checks keep each group's on time at or before its off time
// and the ticked groups in day order; equal times pass. The first check
// that fails gives its message and the corrected time of the changed
// picker; the others are not made.
enum class PowerTimerMessage {
    None,
    BootAfterOff,    // "Boot time is not greater than the off time, please re-edit!"
    OffBeforeBoot,   // "Off time can not be less than the boot time, please re-edit!"
    GroupOrder,      // "The group regular set-up time can not be greater than ... please re-edit!"
    GroupOrderThird, // the same message as the third group words it
};
struct PowerTimerCheck {
    PowerTimerMessage message = PowerTimerMessage::None;
    int corrected = 0; // the changed time as it is to be kept
};
PowerTimerCheck CheckPowerTimerChange(const PowerTimerGroups& groups, int group, bool onTime);
// The English source text of a message (empty for None).
const char* PowerTimerMessageText(PowerTimerMessage message);

} // namespace kestrova
