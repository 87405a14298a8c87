// The rules of the timed power groups and of the brightness levels.
#include "model/BrightnessRules.h"
#include "model/PowerTimerRules.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Minutes since midnight; for example hm(8, 15) is 495.
int hm(int h, int m) { return h * 60 + m; }

// Fills the groups in list order; any group past the list keeps its default value.
PowerTimerGroups groups(std::initializer_list<PowerTimerGroup> list)
{
    PowerTimerGroups g;
    int i = 0;
    for (const PowerTimerGroup& x : list)
        g[size_t(i++)] = x;
    return g;
}

} // namespace

TEST(PowerTimerRules, TheStartTimeOfATickedGroup)
{
    // An unticked group; its times play no part in the cases below.
    const PowerTimerGroup off{false, hm(1, 0), hm(2, 0)};
    struct Case {
        const char* what;
        PowerTimerGroups g;
        int group;
        int expected;
    };
    // When no neighbouring group is ticked, a group starts at 07:00. Otherwise group 1 takes the
    // on time of the next ticked group. Groups 2 and 3 take the off time of the ticked group
    // before them. When group 1 is unticked, group 2 falls back to group 3's on time.
    const Case cases[] = {
        {"group 2 alone", groups({off, off, off}), 1, hm(7, 0)},
        {"group 1 before group 2", groups({off, {true, hm(12, 0), hm(13, 0)}, off}), 0, hm(12, 0)},
        {"group 1 before group 3", groups({off, off, {true, hm(18, 0), hm(19, 0)}}), 0, hm(18, 0)},
        {"group 2 after group 1", groups({{true, hm(6, 0), hm(8, 15)}, off, {true, hm(18, 0), hm(19, 0)}}), 1, hm(8, 15)},
        {"group 2 before group 3", groups({off, off, {true, hm(18, 0), hm(19, 0)}}), 1, hm(18, 0)},
        {"group 3 after group 2", groups({{true, hm(6, 0), hm(8, 0)}, {true, hm(9, 0), hm(10, 0)}, off}), 2, hm(10, 0)},
        {"group 3 after group 1", groups({{true, hm(6, 0), hm(8, 0)}, off, off}), 2, hm(8, 0)},
        {"group 3 alone", groups({off, off, off}), 2, hm(7, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowerTimerStartTime(c.g, c.group), c.expected) << c.what;
}

TEST(PowerTimerRules, TheOrderChecksOfAChangedTime)
{
    using M = PowerTimerMessage;
    const PowerTimerGroup unticked{false, hm(0, 0), hm(0, 0)};
    struct Case {
        const char* what;
        PowerTimerGroups g;
        int group;
        bool on;
        M message;
        int corrected;
    };
    // Each case gives one changed time, the message it draws and the value put back. Group 1's on
    // time after its off time gives BootAfterOff. Groups 2 and 3 give OffBeforeBoot in that case.
    // An off time running into a later ticked group's on time is corrected to that on time, 12:00
    // for the 12:30 off time. An on time before an earlier ticked group's off time is corrected to
    // that off time. For group 3 against group 2, this gives GroupOrderThird.
    const Case cases[] = {
        {"on 1 after off 1", groups({{true, hm(9, 0), hm(8, 0)}, unticked, unticked}), 0, true, M::BootAfterOff, hm(8, 0)},
        {"off 1 before on 1", groups({{true, hm(7, 0), hm(6, 0)}, unticked, unticked}), 0, false, M::OffBeforeBoot, hm(7, 0)},
        {"off 1 into group 2", groups({{true, hm(7, 0), hm(12, 30)}, {true, hm(12, 0), hm(13, 0)}, unticked}), 0, false,
         M::GroupOrder, hm(12, 0)},
        {"off 1 into group 3, group 2 unticked", groups({{true, hm(7, 0), hm(19, 0)}, unticked, {true, hm(18, 0), hm(20, 0)}}),
         0, false, M::GroupOrder, hm(18, 0)},
        {"off 1 into group 3 past a passing group 2",
         groups({{true, hm(7, 0), hm(19, 0)}, {true, hm(20, 0), hm(21, 0)}, {true, hm(18, 0), hm(22, 0)}}), 0, false,
         M::GroupOrder, hm(18, 0)},
        {"on 2 after off 2", groups({unticked, {true, hm(14, 0), hm(13, 0)}, unticked}), 1, true, M::OffBeforeBoot, hm(13, 0)},
        {"on 2 into group 1", groups({{true, hm(7, 0), hm(12, 0)}, {true, hm(11, 0), hm(13, 0)}, unticked}), 1, true,
         M::GroupOrder, hm(12, 0)},
        {"off 2 before on 2", groups({unticked, {true, hm(14, 0), hm(13, 0)}, unticked}), 1, false, M::OffBeforeBoot, hm(14, 0)},
        {"off 2 into group 3", groups({unticked, {true, hm(12, 0), hm(19, 0)}, {true, hm(18, 0), hm(20, 0)}}), 1, false,
         M::GroupOrder, hm(18, 0)},
        {"on 3 after off 3", groups({unticked, unticked, {true, hm(21, 0), hm(20, 0)}}), 2, true, M::OffBeforeBoot, hm(20, 0)},
        {"on 3 into group 2", groups({unticked, {true, hm(12, 0), hm(19, 0)}, {true, hm(18, 0), hm(20, 0)}}), 2, true,
         M::GroupOrderThird, hm(19, 0)},
        {"off 3 before on 3", groups({unticked, unticked, {true, hm(21, 0), hm(20, 0)}}), 2, false, M::OffBeforeBoot, hm(21, 0)},
        // what passes
        {"equal on and off", groups({{true, hm(12, 0), hm(12, 0)}, unticked, unticked}), 0, true, M::None, hm(12, 0)},
        {"on 3 before off 1 while group 2 is unticked",
         groups({{true, hm(7, 0), hm(19, 0)}, unticked, {true, hm(18, 0), hm(20, 0)}}), 2, true, M::None, hm(18, 0)},
        {"off 1 into an unticked group 2", groups({{true, hm(7, 0), hm(12, 30)}, {false, hm(12, 0), hm(13, 0)}, unticked}),
         0, false, M::None, hm(12, 30)},
        {"group 2 touching group 1", groups({{true, hm(7, 0), hm(12, 0)}, {true, hm(12, 0), hm(13, 0)}, unticked}), 1, true,
         M::None, hm(12, 0)},
        {"on 1 is not tested against the other groups",
         groups({{true, hm(14, 0), hm(15, 0)}, {true, hm(12, 0), hm(13, 0)}, unticked}), 0, true, M::None, hm(14, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checks only the named time of the named group. Equal or touching times pass, and
        // unticked groups never cause a conflict.
        const PowerTimerCheck r = CheckPowerTimerChange(c.g, c.group, c.on);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.corrected, c.corrected);
    }
    // None has empty text, and the two order messages differ, so a clash of group 3 with group 2
    // reads differently from other order clashes.
    EXPECT_STREQ(PowerTimerMessageText(M::None), "");
    EXPECT_STRNE(PowerTimerMessageText(M::GroupOrder), PowerTimerMessageText(M::GroupOrderThird));
}

TEST(PowerTimerRules, StoredKeys)
{
    // Times are stored as "H:MM" or "HH:MM" text. Seconds are dropped, and 24:00 or non-time text
    // fails to parse.
    Json screen = {{"Screen_PowertimeEnabled", true},
                   {"Screen_Powertime1use", true}, {"Screen_Powertime1on", "06:05"}, {"Screen_Powertime1off", "7:30:15"},
                   {"Screen_Powertime2use", false}, {"Screen_Powertime2on", "not a time"}, {"Screen_Powertime2off", "24:00"}};
    const PowerTimerGroups g = ReadPowerTimerGroups(screen);
    EXPECT_TRUE(ReadPowerTimerEnabled(screen));
    EXPECT_TRUE(g[0].use);
    EXPECT_EQ(g[0].on, hm(6, 5));
    EXPECT_EQ(g[0].off, hm(7, 30));
    // a time that does not parse reads as 07:00
    EXPECT_EQ(g[1].on, hm(7, 0));
    EXPECT_EQ(g[1].off, hm(7, 0));
    EXPECT_EQ(g[2].on, hm(7, 0)); // missing keys too

    // an unticked group keeps its stored times
    WritePowerTimerGroup(screen, 0, PowerTimerGroup{false, hm(1, 0), hm(2, 0)});
    // Writing an unticked group stores its use flag and leaves the stored on time untouched.
    EXPECT_EQ(screen["Screen_Powertime1use"], false);
    EXPECT_EQ(screen["Screen_Powertime1on"], "06:05");
    // Group index 2 writes keys numbered 3, and times are written back zero-padded as "HH:MM".
    WritePowerTimerGroup(screen, 2, PowerTimerGroup{true, hm(7, 0), hm(23, 59)});
    EXPECT_EQ(screen["Screen_Powertime3use"], true);
    EXPECT_EQ(screen["Screen_Powertime3on"], "07:00");
    EXPECT_EQ(screen["Screen_Powertime3off"], "23:59");
    // WritePowerTimerTime writes one time; false selects the off key.
    WritePowerTimerTime(screen, 1, false, hm(9, 5));
    EXPECT_EQ(screen["Screen_Powertime2off"], "09:05");
}

TEST(BrightnessRules, TheLevelOfEachHalfHour)
{
    auto levels = [](std::initializer_list<BrightnessStart> rows) { return BrightnessSlotLevels(QList<BrightnessStart>(rows)); };
    // Each run is {first slot, end slot, level}. Slot s covers minutes 30*s to 30*s+29, so 06:30
    // is slot 13 and 18:30 is slot 37. Slots before the earliest row take the latest row's level,
    // as the day wraps round.
    auto expectRuns = [](const std::array<uint8_t, kBrightnessSlots>& got, std::initializer_list<std::array<int, 3>> runs) {
        for (const auto& run : runs)
            for (int s = run[0]; s < run[1]; ++s)
                EXPECT_EQ(got[size_t(s)], run[2]) << "half hour " << s;
    };
    // 06:30 level 3 and 18:30 level 10
    expectRuns(levels({{hm(6, 30), 3}, {hm(18, 30), 10}}), {{0, 13, 10}, {13, 37, 3}, {37, 48, 10}});
    // in any row order
    expectRuns(levels({{hm(18, 30), 10}, {hm(6, 30), 3}}), {{0, 13, 10}, {13, 37, 3}, {37, 48, 10}});
    // a single row gives every half hour its level
    expectRuns(levels({{hm(12, 0), 7}}), {{0, 48, 7}});
    // no row: 15 everywhere
    expectRuns(levels({}), {{0, 48, 15}});
    // two rows at the same time: the later row wins, before and after it
    expectRuns(levels({{hm(8, 0), 2}, {hm(20, 0), 4}, {hm(8, 0), 9}}), {{0, 16, 4}, {16, 40, 9}, {40, 48, 4}});
    // Both rows share one time, so the later row, level 2, holds for the whole day.
    expectRuns(levels({{hm(8, 0), 9}, {hm(8, 0), 2}}), {{0, 48, 2}});
}

TEST(BrightnessRules, TimesAndKeys)
{
    struct Case {
        const char* text;
        bool ok;
        int hour, half;
    };
    // A time inside a half hour gives that half hour: 10:15 gives hour 10, half 0 and 7:45 gives
    // hour 7, half 1. On failure both outputs are set to 0 rather than left as they were.
    const Case cases[] = {
        {"10:30", true, 10, 1}, {"00:00", true, 0, 0}, {"23:30", true, 23, 1},
        {"10:15", true, 10, 0}, // the half hour it falls in
        {"7:45", true, 7, 1},   {"", false, 0, 0},     {"25:00", false, 0, 0}, {"ten", false, 0, 0},
    };
    for (const Case& c : cases) {
        int hour = -1, half = -1;
        EXPECT_EQ(ParseBrightnessTime(QString::fromLatin1(c.text), hour, half), c.ok) << c.text;
        EXPECT_EQ(hour, c.hour) << c.text;
        EXPECT_EQ(half, c.half) << c.text;
    }
    // Turns an hour and half back into text, zero-padding the hour, so 7 and 1 give "07:30".
    EXPECT_EQ(BrightnessTimeText(7, 1), QStringLiteral("07:30"));
    EXPECT_EQ(BrightnessTimeText(23, 0), QStringLiteral("23:00"));

    Json screen = {{"Screen_AdjustLightMode", 1}};
    // Row index 3 writes keys numbered 4, and half 1 is written as ":30".
    WriteBrightnessRow(screen, 3, BrightnessRow{true, 18, 1, 10});
    EXPECT_EQ(screen["Screen_LightTime4Use"], true);
    EXPECT_EQ(screen["Screen_LightTime4"], "18:30");
    EXPECT_EQ(screen["Screen_LightValue4"], 10);
    const BrightnessRows rows = ReadBrightnessRows(screen);
    EXPECT_TRUE(rows[3].use);
    EXPECT_EQ(rows[3].hour, 18);
    EXPECT_EQ(rows[3].half, 1);
    EXPECT_EQ(rows[3].level, 10);
    // A row never written reads as unused.
    EXPECT_FALSE(rows[0].use);
    // A stored mode of 1 reads back as kBrightnessTimed.
    EXPECT_EQ(ReadBrightnessMode(screen), kBrightnessTimed);
}
