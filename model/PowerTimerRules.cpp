/*
 * Converts between stored "HH:nn" texts and minutes after midnight, reads and writes the three
 * power timer groups in a screen record's JSON, and holds the rules that order those groups. Group
 * numbers are 0-based throughout and become 1-based only inside the key names. The check expects
 * groups to already hold the new time. A failed check returns the time the changed picker is to be
 * reset to, and its message maps to translatable source text.
 */
#include "model/PowerTimerRules.h"

#include "model/DayTimes.h"

#include <QtGlobal>

namespace kestrova {

QString FormatPowerTime(int minutes) { return FormatTimeOfDay(minutes); }

int ParsePowerTime(const QString& text)
{
    int minutes = 0;
    // Text that does not parse gives kPowerTimerDefaultMinutes (420) rather than 0.
    return ParseTimeOfDay(text, minutes) ? minutes : kPowerTimerDefaultMinutes;
}

// The stored key number is group + 1, so group 0 gives "Screen_Powertime1use".
std::string PowerTimerUseKey(int group) { return "Screen_Powertime" + std::to_string(group + 1) + "use"; }
std::string PowerTimerOnKey(int group) { return "Screen_Powertime" + std::to_string(group + 1) + "on"; }
std::string PowerTimerOffKey(int group) { return "Screen_Powertime" + std::to_string(group + 1) + "off"; }

PowerTimerGroups ReadPowerTimerGroups(const Json& screen)
{
    PowerTimerGroups groups;
    for (int g = 0; g < kPowerTimerGroups; ++g) {
        PowerTimerGroup& t = groups[size_t(g)];
        t.use = jBool(screen, PowerTimerUseKey(g));
        t.on = ParsePowerTime(jStr(screen, PowerTimerOnKey(g)));
        t.off = ParsePowerTime(jStr(screen, PowerTimerOffKey(g)));
    }
    return groups;
}

bool ReadPowerTimerEnabled(const Json& screen) { return jBool(screen, "Screen_PowertimeEnabled"); }

void WritePowerTimerGroup(Json& screen, int group, const PowerTimerGroup& value)
{
    // A group outside 0..2 leaves the record untouched.
    if (group < 0 || group >= kPowerTimerGroups)
        return;
    screen[PowerTimerUseKey(group)] = value.use;
    // For an unticked group only the flag is written, and the stored times stay as they were.
    if (value.use) {
        WritePowerTimerTime(screen, group, true, value.on);
        WritePowerTimerTime(screen, group, false, value.off);
    }
}

void WritePowerTimerTime(Json& screen, int group, bool onTime, int minutes)
{
    if (group < 0 || group >= kPowerTimerGroups)
        return;
    // The time is stored as formatted text, so 450 minutes becomes "07:30".
    screen[onTime ? PowerTimerOnKey(group) : PowerTimerOffKey(group)] = toStd(FormatPowerTime(minutes));
}

int PowerTimerStartTime(const PowerTimerGroups& groups, int group)
{
    // Per group, the two times tried in turn: whose, and whether its on time.
    struct Source {
        int group;
        bool on;
    };
    // Each row is tried left to right, and the first ticked source wins. For group 1 with group 0
    // unticked and group 2 ticked, the result is group 2's on time.
    static constexpr Source kSources[kPowerTimerGroups][2] = {
        {{1, true}, {2, true}},
        {{0, false}, {2, true}},
        {{1, false}, {0, false}},
    };
    if (group < 0 || group >= kPowerTimerGroups)
        return kPowerTimerDefaultMinutes;
    for (const Source& source : kSources[group]) {
        const PowerTimerGroup& g = groups[size_t(source.group)];
        if (g.use)
            return source.on ? g.on : g.off;
    }
    return kPowerTimerDefaultMinutes;
}

PowerTimerCheck CheckPowerTimerChange(const PowerTimerGroups& groups, int group, bool onTime)
{
    const PowerTimerGroup& g0 = groups[0];
    const PowerTimerGroup& g1 = groups[1];
    const PowerTimerGroup& g2 = groups[2];
    auto fail = [](PowerTimerMessage m, int corrected) { return PowerTimerCheck{m, corrected}; };
    // An invalid group returns a default check: None with corrected 0.
    if (group < 0 || group >= kPowerTimerGroups)
        return {};
    const PowerTimerGroup& own = groups[size_t(group)];
    const int changed = onTime ? own.on : own.off;

    // Test 1: the group's own on time at or before its off time.
    if (own.on > own.off) {
        if (group == 0 && onTime)
            return fail(PowerTimerMessage::BootAfterOff, own.off);
        return fail(PowerTimerMessage::OffBeforeBoot, onTime ? own.off : own.on);
    }
    // Then the neighbouring groups, in day order.
    switch (group) {
    case 0:
        // For group 0 only the off time is checked against later groups. If group 0 is off at
        // 12:00 and group 1 is ticked with on at 11:00, the result is GroupOrder with 11:00. Group
        // 2 is tested only if group 1 passes.
        if (!onTime) {
            if (g1.use && g0.off > g1.on)
                return fail(PowerTimerMessage::GroupOrder, g1.on);
            if (g2.use && g0.off > g2.on)
                return fail(PowerTimerMessage::GroupOrder, g2.on);
        }
        break;
    case 1:
        if (onTime && g0.use && g1.on < g0.off)
            return fail(PowerTimerMessage::GroupOrder, g0.off);
        if (!onTime && g2.use && g1.off > g2.on)
            return fail(PowerTimerMessage::GroupOrder, g2.on);
        break;
    case 2:
        // Group 2 is compared with group 1's off time only, never with group 0.
        if (onTime && g1.use && g2.on < g1.off)
            return fail(PowerTimerMessage::GroupOrderThird, g1.off);
        break;
    default: break;
    }
    // A passing change keeps the time as edited.
    return PowerTimerCheck{PowerTimerMessage::None, changed};
}

const char* PowerTimerMessageText(PowerTimerMessage message)
{
    // QT_TRANSLATE_NOOP returns the literal as it is, so callers translate it in the "Kestrova"
    // context.
    switch (message) {
    case PowerTimerMessage::BootAfterOff:
        return QT_TRANSLATE_NOOP("Kestrova", "Boot time is not greater than the off time, please re-edit!");
    case PowerTimerMessage::OffBeforeBoot:
        return QT_TRANSLATE_NOOP("Kestrova", "Off time can not be less than the boot time, please re-edit!");
    case PowerTimerMessage::GroupOrder:
        return QT_TRANSLATE_NOOP("Kestrova", "The group regular set-up time can not be greater than the time set "
                                             "under the group, please re-edit!");
    case PowerTimerMessage::GroupOrderThird:
        return QT_TRANSLATE_NOOP("Kestrova", "The group regular set - up time can not be greater than the time set "
                                             "under the group, please re - edit!");
    case PowerTimerMessage::None: break;
    }
    // None gives an empty string.
    return "";
}

} // namespace kestrova
