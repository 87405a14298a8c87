// Payloads built from screen records and zones: timed power, brightness,
// network and MAC settings, the second dynamic zone; the time-slot sort and
// the whole-file reader.
#include "link/Payloads.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

using kestrova::test::hex;
// Upper-case spaced hex text, so a failed comparison prints bytes a reader can check.
QString show(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

// Builders must replace these bytes on success and empty them on failure.
const QByteArray kStale = hex("DE AD BE EF DE AD BE EF");

// Wraps the fields in a one-element screen list under a fixed Screen_src. Keys in `fields`
// overwrite the defaults, and a caller that gives no fields gets just the source id.
Json OneScreen(const Json& fields)
{
    Json screen = {{"Screen_src", "SC0101120000001"}};
    // Copying key by key merges the fields into the default record instead of replacing it.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        screen[it.key()] = it.value();
    return Json::array({screen});
}

// 48 half-hour levels: value v from slot a (inclusive) to b (exclusive).
QByteArray Levels(std::initializer_list<std::tuple<int, int, int>> runs)
{
    // 0xEE marks slots no run covers, so a gap in the runs shows up as a wrong byte instead of
    // passing as 0.
    QByteArray l(48, char(0xEE));
    for (auto [a, b, v] : runs)
        for (int i = a; i < b; ++i)
            l[i] = char(v);
    return l;
}

} // namespace

// Timed power sends a count of used slots, then the on and off time of each as hour and minute
// bytes. Only slots 1 to 3 are read, and an off time of 23:59 goes out as 24 00.
TEST(PayloadsScreen, TimerPower)
{
    struct Case {
        const char* what;
        Json screen;
        const char* expected;
    };
    // The "all three" row also sets slot 4, yet the count stays 03, so slot 4 is never sent. A use
    // flag of -1 or true counts as used, and Screen_PowertimeEnabled 0 does not turn the slots
    // off.
    const Case cases[] = {
        {"slot 1 to 23:59, others off",
         {{"Screen_Powertime1use", 1}, {"Screen_Powertime1on", "08:30"}, {"Screen_Powertime1off", "23:59"},
          {"Screen_Powertime2use", 0}, {"Screen_Powertime2on", "07:00"}, {"Screen_Powertime2off", "09:00"}},
         "A3 01 01 05 00 01 08 30 24 00"},
        {"no slot", {{"Screen_Powertime1use", 0}}, "A3 01 01 01 00 00"},
        {"slots 1 and 3, template flag -1 is true",
         {{"Screen_Powertime1use", -1}, {"Screen_Powertime1on", "7:05"}, {"Screen_Powertime1off", "12:00"},
          {"Screen_Powertime3use", true}, {"Screen_Powertime3on", "13:00"}, {"Screen_Powertime3off", "23:58"},
          {"Screen_PowertimeEnabled", 0}},
         "A3 01 01 09 00 02 07 05 12 00 13 00 23 58"},
        {"all three slots",
         {{"Screen_Powertime1use", 1}, {"Screen_Powertime1on", "00:00"}, {"Screen_Powertime1off", "01:00"},
          {"Screen_Powertime2use", 1}, {"Screen_Powertime2on", "02:00"}, {"Screen_Powertime2off", "03:00"},
          {"Screen_Powertime3use", 1}, {"Screen_Powertime3on", "04:00"}, {"Screen_Powertime3off", "23:59"},
          {"Screen_Powertime4use", 1}, {"Screen_Powertime4on", "05:00"}, {"Screen_Powertime4off", "06:00"}},
         "A3 01 01 0D 00 03 00 00 01 00 02 00 03 00 04 00 24 00"},
        {"a used slot without a time is refused", {{"Screen_Powertime2use", 1}, {"Screen_Powertime2on", "08:00"}},
         nullptr},
        {"hour 24 is refused",
         {{"Screen_Powertime1use", 1}, {"Screen_Powertime1on", "24:00"}, {"Screen_Powertime1off", "23:59"}}, nullptr},
    };
    // Each row is built as screen 0 of a one-screen list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandPayload out = kStale;
        QString error;
        const bool ok = BuildTimerPowerCmd(OneScreen(c.screen), 0, out, &error);
        if (c.expected) {
            ASSERT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(show(out), show(hex(c.expected)));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(out.isEmpty());
            EXPECT_FALSE(error.isEmpty());
        }
    }
    CommandPayload out = kStale;
    // A null error pointer is allowed: the call still fails and still empties the payload.
    EXPECT_FALSE(BuildTimerPowerCmd(OneScreen({}), 1, out, nullptr)) << "index past the list";
    EXPECT_TRUE(out.isEmpty());
}

TEST(PayloadsScreen, Brightness)
{
    // Builds the three keys of one brightness entry k, with "use" sent as 1 or 0.
    auto entry = [](int k, bool use, const char* time, int value) {
        const std::string n = std::to_string(k);
        return Json{{"Screen_LightTime" + n + "Use", use ? 1 : 0},
                    {"Screen_LightTime" + n, time},
                    {"Screen_LightValue" + n, value}};
    };
    // A timed-mode screen. All four entries are first filled in as unused at 06:30 with level 15,
    // and then the given entries replace them.
    auto timed = [&](std::initializer_list<Json> entries) {
        Json s = {{"Screen_AdjustLightMode", 1}, {"Screen_Light", 9}};
        for (int k = 1; k <= 4; ++k)
            s.update(entry(k, false, "06:30", 15));
        for (const Json& e : entries)
            s.update(e);
        return s;
    };
    // Header of the timed form; 48 level bytes follow, one for each half hour of the day.
    const QByteArray timedHeader = hex("A3 02 01 32 00 02 00");
    struct Case {
        const char* what;
        Json screen;
        QByteArray expected;
    };
    // In timed mode a time maps to slot hour*2 plus minute/30, so 08:00 is slot 16 and 20:00 is
    // slot 40. Each level holds from its slot up to the next entry, and the slots before the first
    // entry take the last entry's level, carried over from the previous day. With entries at 08:00
    // and 20:00, slots 0 to 15 get 3, 16 to 39 get 10, and 40 to 47 get 3. With no entry used, all
    // 48 levels are 15, not Screen_Light's 9.
    const Case cases[] = {
        {"manual", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 12}}, hex("A3 02 01 02 00 01 0C")},
        {"manual for any mode but 1", {{"Screen_AdjustLightMode", 2}, {"Screen_Light", 3}},
         hex("A3 02 01 02 00 01 03")},
        {"timed, two entries",
         timed({entry(1, true, "08:00", 10), entry(3, true, "20:00", 3)}),
         timedHeader + Levels({{0, 16, 3}, {16, 40, 10}, {40, 48, 3}})},
        {"timed, entries out of time order",
         timed({entry(1, true, "20:00", 3), entry(2, true, "06:30", 8), entry(4, true, "12:00", 11)}),
         timedHeader + Levels({{0, 13, 3}, {13, 24, 8}, {24, 40, 11}, {40, 48, 3}})},
        {"timed, single entry", timed({entry(2, true, "12:00", 7)}), timedHeader + Levels({{0, 48, 7}})},
        {"timed, entry at midnight and at 23:30",
         timed({entry(1, true, "00:00", 1), entry(2, true, "23:30", 2)}),
         timedHeader + Levels({{0, 47, 1}, {47, 48, 2}})},
        {"timed, no entry used", timed({}), timedHeader + QByteArray(48, char(15))},
        {"timed, two entries at the same time: the later entry wins",
         timed({entry(1, true, "08:00", 2), entry(2, true, "20:00", 4), entry(3, true, "08:00", 9)}),
         timedHeader + Levels({{0, 16, 4}, {16, 40, 9}, {40, 48, 4}})},
        {"timed, used entry with a bad time", timed({entry(1, true, "8 o'clock", 4)}), QByteArray()},
        // A level is 0 to 15 (what the dialog shows): 15 goes out, 16 is refused, never cut.
        {"manual 15", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 15}}, hex("A3 02 01 02 00 01 0F")},
        {"manual 16", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 16}}, QByteArray()},
        {"manual 271 (not 15)", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", 271}}, QByteArray()},
        {"manual -1", {{"Screen_AdjustLightMode", 0}, {"Screen_Light", -1}}, QByteArray()},
        {"timed, used level 16", timed({entry(2, true, "12:00", 16)}), QByteArray()},
        {"timed, used level -1", timed({entry(2, true, "12:00", -1)}), QByteArray()},
        {"timed, a level of an unused entry is not sent",
         timed({entry(1, false, "08:00", 99), entry(2, true, "12:00", 15)}), timedHeader + Levels({{0, 48, 15}})},
    };
    // Rows with an empty expected payload are refusals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandPayload out = kStale;
        QString error;
        const bool ok = BuildBrightnessCmd(OneScreen(c.screen), 0, out, &error);
        if (!c.expected.isEmpty()) {
            ASSERT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(show(out), show(c.expected));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(out.isEmpty());
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// SortTimeSlots sorts the first n times, descending when the flag is true and ascending when
// false. It moves each value along with its time, keeps entries with equal times in their order,
// and leaves elements past n alone.
TEST(PayloadsScreen, SortTimeSlotsKeepsEqualTimesInOrder)
{
    QStringList times{"12:00", "08:00", "20:00", "08:00", "23:30"};
    QList<int> values{1, 2, 3, 4, 5};
    // Only the first three are sorted, descending: 20:00, 12:00, 08:00, so the values become 3, 1,
    // 2. The second 08:00 and 23:30 stay in place.
    SortTimeSlots(times, 3, values, true); // the last element stays out
    EXPECT_EQ(times, (QStringList{"20:00", "12:00", "08:00", "08:00", "23:30"}));
    EXPECT_EQ(values, (QList<int>{3, 1, 2, 4, 5}));
    // Ascending over four: the two 08:00 entries keep values 2 then 4, their order from the
    // previous call.
    SortTimeSlots(times, 4, values, false);
    EXPECT_EQ(times, (QStringList{"08:00", "08:00", "12:00", "20:00", "23:30"}));
    EXPECT_EQ(values, (QList<int>{2, 4, 1, 3, 5}));
    // Compared as times, not as texts.
    QStringList t2{"9:00", "10:00"};
    QList<int> v2{1, 2};
    // As text, "10:00" would sort before "9:00". Here the order stays unchanged because 9 hours
    // comes before 10.
    SortTimeSlots(t2, 1, v2, false);
    EXPECT_EQ(t2, (QStringList{"9:00", "10:00"}));
}

namespace {

// A complete, valid network record. The refusal tests change one key at a time from it.
Json NetScreen(const char* src)
{
    return {{"Screen_src", src},
            {"Net_ConnnectMode", 2},
            {"Net_IP", "192.168.0.235"},
            {"Net_mark", "255.255.255.0"},
            {"Net_gateway", "192.168.0.1"},
            {"Net_port", 5005},
            {"Net_ServerMode", 1},
            {"Net_ServerIP", "10.0.0.2"},
            {"Net_ServerPort", 6001},
            {"Net_ServerAccessPassword", "abc"},
            {"Net_ServerHeartBeatInterval", 20},
            {"Network_ID", "QV1"},
            {"Net_mac", "00-FF-FE-AA-AB-1c"}};
}

} // namespace

// The network payload has fixed fields: connection mode, IP, mask, gateway, port, server mode,
// server IP, server port, an 8-byte password, heartbeat, and a 12-byte network id. Multi-byte
// numbers go low byte first: 5005 becomes 8D 13, 6001 becomes 71 17, 20 becomes 14 00.
TEST(PayloadsScreen, NetworkSet)
{
    // The password "abc" and the id "QV1" are padded with the character '0' (30), not with 00
    // bytes.
    const QByteArray expected = hex("A4 05 01 00 00"
                                    "02 C0 A8 00 EB FF FF FF 00 C0 A8 00 01 8D 13"
                                    "01 0A 00 00 02 71 17"
                                    "61 62 63 30 30 30 30 30 14 00"
                                    "51 56 31 30 30 30 30 30 30 30 30 30");
    // 49 = header 5 + 13 + 7 + 10 + 12 bytes of fields.
    ASSERT_EQ(expected.size(), 49);
    Json list = Json::array({NetScreen("SC1"), NetScreen("SC2")});
    CommandPayload out = kStale;
    QString error;
    // The id is given with spaces around it and still finds SC2, so it is trimmed before matching.
    ASSERT_TRUE(BuildNetworkSetCmd(list, " SC2 ", out, &error)) << error.toStdString();
    EXPECT_EQ(show(out), show(expected));

    // Full-length texts fill their fields exactly; the last screen with the id wins.
    Json third = NetScreen("SC2");
    third["Net_ServerAccessPassword"] = "12345678";
    third["Network_ID"] = "QV-NET000001";
    list.push_back(third);
    ASSERT_TRUE(BuildNetworkSetCmd(list, "SC2", out, &error));
    // Offset 27 is where the password starts, right after server IP and server port.
    EXPECT_EQ(out.mid(27, 8), QByteArray("12345678"));
    // Offset 37 is the network id, after the password and the two heartbeat bytes.
    EXPECT_EQ(out.mid(37, 12), QByteArray("QV-NET000001"));

    struct Refusal {
        const char* key;
        Json value;
    };
    // Each entry is one bad key: a malformed dotted address, a number past its field width, or a
    // text longer than its field. Each is refused instead of being wrapped or cut.
    const Refusal refusals[] = {
        {"Net_IP", "192.168.0"},        {"Net_IP", "192.168.0.256"}, {"Net_IP", "a.b.c.d"},
        {"Net_IP", "1.2.3.4.5"},        {"Net_IP", "1..3.4"},        {"Net_IP", "-1.2.3.4"},
        {"Net_mark", ""},               {"Net_gateway", "1.2.3. 4"}, {"Net_ServerIP", "1.2.3.0004"},
        {"Net_port", 70000},            {"Net_ServerPort", -1},      {"Net_ServerHeartBeatInterval", 65536},
        {"Net_port", 65536},            {"Net_ConnnectMode", 256},   {"Net_ServerMode", 256},
        {"Net_ConnnectMode", -1},
        {"Net_ServerAccessPassword", "1234567890"}, // longer than its 8 bytes: refused, not cut
        {"Network_ID", "QV-NET0000012"},
    };
    // Each refusal starts from a fresh valid screen, so exactly one key is wrong.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.key) + " = " + r.value.dump());
        Json s = NetScreen("SC9");
        s[r.key] = r.value;
        out = kStale;
        error.clear();
        EXPECT_FALSE(BuildNetworkSetCmd(Json::array({s}), "SC9", out, &error));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
    // The largest numbers the fields hold go out as they are.
    Json widest = NetScreen("SC9");
    widest["Net_ConnnectMode"] = 255;
    widest["Net_port"] = 65535;
    widest["Net_ServerMode"] = 255;
    widest["Net_ServerPort"] = 65535;
    widest["Net_ServerHeartBeatInterval"] = 65535;
    // The widest values must all pass.
    ASSERT_TRUE(BuildNetworkSetCmd(Json::array({widest}), "SC9", out, &error)) << error.toStdString();
    EXPECT_EQ(uint8_t(out[5]), 0xFF);
    // Port (bytes 18 and 19) and server mode (byte 20), which sit next to each other.
    EXPECT_EQ(out.mid(18, 3), hex("FF FF FF"));
    // Server port at bytes 25 and 26.
    EXPECT_EQ(out.mid(25, 2), hex("FF FF"));
    // Heartbeat at bytes 35 and 36.
    EXPECT_EQ(out.mid(35, 2), hex("FF FF"));
    out = kStale;
    // No record has the id SC7, so the build is refused.
    EXPECT_FALSE(BuildNetworkSetCmd(list, "SC7", out, &error)) << "no such screen";
    EXPECT_TRUE(out.isEmpty());
}

// The MAC address is six hex pairs split by '-'. Each part has one or two hex digits of either
// case, and spaces around the whole text are ignored. Any other count, separator, sign or digit is
// refused.
TEST(PayloadsScreen, MacSet)
{
    struct Case {
        const char* mac;
        const char* expected; // nullptr: refused
    };
    // One-digit parts are padded on the left: "a" becomes 0A and "C" becomes 0C.
    const Case cases[] = {
        {"00-FF-FE-AA-AB-1c", "A4 06 01 00 00 00 FF FE AA AB 1C"},
        {" 01-23-45-67-89-AB ", "A4 06 01 00 00 01 23 45 67 89 AB"},
        {"00-FF-FE-1A", nullptr},         // four pairs
        {"00-FF-FE-1A-00-00-00", nullptr}, // seven pairs
        {"00-FF-FE-1A-0G-00", nullptr},
        {"0-FF-FE-a-0-C", "A4 06 01 00 00 00 FF FE 0A 00 0C"}, // one digit, as the MAC dialog stores it
        {"00-FF-FE-1A-100-00", nullptr},  // three digits
        {"00-FF-FE-1A--00", nullptr},     // an empty part
        {"00-FF-FE-1A-+1-00", nullptr},
        {"00-FF-FE-1A-+-00", nullptr},
        {"00:FF:FE:1A:00:00", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        Json s = NetScreen("SC1");
        s["Net_mac"] = c.mac;
        CommandPayload out = kStale;
        QString error;
        const bool ok = BuildMacSetCmd(Json::array({s}), "SC1", out, &error);
        if (c.expected) {
            ASSERT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(show(out), show(hex(c.expected)));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(out.isEmpty());
            EXPECT_FALSE(error.isEmpty());
        }
    }
    CommandPayload out = kStale;
    // Only SC1 exists, so asking for SC2 fails, even with a null error pointer.
    EXPECT_FALSE(BuildMacSetCmd(Json::array({NetScreen("SC1")}), "SC2", out, nullptr));
    EXPECT_TRUE(out.isEmpty());
}

// The second dynamic zone is built from zone z of program p, and the sign record gives the screen
// size the zone must fit in.
TEST(PayloadsScreen, DynamicArea2)
{
    Json zone = {{"Area_X", 7},         {"Area_Y", 16},         {"Area_Width", 64},
                 {"Area_Height", 32},   {"AreaDY2_DataType", 1}, {"AreaDY2_FontType_PageCount", 3},
                 {"AreaDY2_Status", 2}, {"AreaDY2_TimeOut", 300}, {"Area_SingleLine", 2},
                 {"Area_LineSpace", 5}, {"Area_NewLine", 1},    {"Area_Showtime", 10}};
    // Zone 0 is an empty object, and zone 1 holds the real settings.
    Json programs = Json::array({{{"Pro_lstArea", Json::array({Json::object(), zone})}}});
    const Json sign = {{"Screen_Width", 128}, {"Screen_Height", 64}};
    CommandPayload out = kStale;
    QString error;
    // Bytes after the header: x field at 5 and 6, y at 7 and 8 (16 becomes 10 00), then width and
    // height fields, data type at 13, page count at 14, status at 15, timeout at 16 and 17 (300
    // becomes 2C 01), line settings at 18 to 20, show time at 21 and 22, then six 00 bytes.
    ASSERT_TRUE(BuildDynamicArea2Cmd(programs, sign, 0, 1, out, &error)) << error.toStdString();
    EXPECT_EQ(show(out), show(hex("A4 01 01 00 00 01 00 10 00 08 00 20 00 01 03 02 2C 01 02 05 01 0A 00"
                                  "00 00 00 00 00 00")));
    EXPECT_EQ(out.size(), 29);

    // The x field: 0 stays 0, otherwise (x + 1) div 8.
    for (auto [x, field] : {std::pair{0, 0}, {7, 1}, {8, 1}, {15, 2}, {1, 0}}) {
        // Traced: 7 gives 8 div 8 = 1, 8 gives 9 div 8 = 1, 15 gives 16 div 8 = 2, and 1 gives 2
        // div 8 = 0.
        programs[0]["Pro_lstArea"][1]["Area_X"] = x;
        ASSERT_TRUE(BuildDynamicArea2Cmd(programs, sign, 0, 1, out, &error));
        EXPECT_EQ(uint8_t(out[5]), field) << "Area_X " << x;
    }
    // Restores x so the following builds start from the original zone.
    programs[0]["Pro_lstArea"][1]["Area_X"] = 7;
    // A zone without keys reads as zeros.
    ASSERT_TRUE(BuildDynamicArea2Cmd(programs, sign, 0, 0, out, &error));
    // 24 zero bytes follow the header, 29 bytes in all as with the full zone.
    EXPECT_EQ(out, hex("A4 01 01 00 00") + QByteArray(24, char(0)));

    // Program 1 and zone 2 are past the ends of their lists, and negative indices are refused too.
    for (auto [p, z] : {std::pair{1, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        out = kStale;
        EXPECT_FALSE(BuildDynamicArea2Cmd(programs, sign, p, z, out, &error)) << p << "," << z;
        EXPECT_TRUE(out.isEmpty());
    }

    // Each setting: the largest value its field holds goes out as it is, one
    // more is refused with a reason naming the key, and nothing is sent (not
    // 70000 as 4464).
    struct Setting {
        const char* key;
        long long fits;
        int offset;
        const char* bytes;
        long long beyond;
    };
    const Setting settings[] = {
        {"AreaDY2_TimeOut", 65535, 16, "FF FF", 65536}, {"AreaDY2_TimeOut", 0, 16, "00 00", -1},
        {"AreaDY2_DataType", 255, 13, "FF", 256},        {"AreaDY2_FontType_PageCount", 255, 14, "FF", 256},
        {"AreaDY2_Status", 255, 15, "FF", 256},          {"Area_SingleLine", 255, 18, "FF", 256},
        {"Area_LineSpace", 255, 19, "FF", 256},          {"Area_NewLine", 255, 20, "FF", 256},
        {"Area_Showtime", 65535, 21, "FF FF", 65536},
    };
    // Each setting is built on its own copy of the programs, so a refused value never leaks into
    // the next row.
    for (const Setting& c : settings) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.fits));
        Json p = programs;
        p[0]["Pro_lstArea"][1][c.key] = c.fits;
        ASSERT_TRUE(BuildDynamicArea2Cmd(p, sign, 0, 1, out, &error)) << error.toStdString();
        EXPECT_EQ(show(out.mid(c.offset, hex(c.bytes).size())), show(hex(c.bytes)));
        p[0]["Pro_lstArea"][1][c.key] = c.beyond;
        out = kStale;
        EXPECT_FALSE(BuildDynamicArea2Cmd(p, sign, 0, 1, out, &error));
        EXPECT_TRUE(out.isEmpty());
        // The reason names the key, so a user can tell which setting to fix.
        EXPECT_TRUE(error.contains(QLatin1String(c.key))) << error.toStdString();
    }

    // The zone lies within the screen: up to its edges, not one pixel beyond.
    const struct {
        int x, y, w, h;
        bool inside;
    } places[] = {{64, 32, 64, 32, true}, {0, 0, 128, 64, true}, {65, 32, 64, 32, false},
                  {64, 33, 64, 32, false}, {0, 0, 8192, 64, false}, {-1, 0, 8, 8, false}};
    // With a 128 by 64 screen, x 64 plus width 64 reaches 128 exactly and is accepted, while x 65
    // goes one pixel past and is refused.
    for (const auto& at : places) {
        Json p = programs;
        Json& z = p[0]["Pro_lstArea"][1];
        z["Area_X"] = at.x;
        z["Area_Y"] = at.y;
        z["Area_Width"] = at.w;
        z["Area_Height"] = at.h;
        out = kStale;
        EXPECT_EQ(BuildDynamicArea2Cmd(p, sign, 0, 1, out, &error), at.inside)
            << at.x << "," << at.y << " " << at.w << "x" << at.h << ": " << error.toStdString();
        EXPECT_EQ(out.isEmpty(), !at.inside);
    }
}

// ReadFileBytes reads a whole file into the buffer and returns false, with a reason, when the path
// cannot be read as a file.
TEST(PayloadsScreen, ReadFileBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("f.bin");
    QByteArray bytes = "kept";
    QString error;
    // The file has not been written yet.
    EXPECT_FALSE(ReadFileBytes(path, bytes, &error));
    EXPECT_EQ(bytes, QByteArray("kept")) << "a missing file leaves the bytes as they were";
    EXPECT_FALSE(error.isEmpty());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(hex("00 01 A5 5A FF"));
    f.close();
    // The bytes include 00 and FF, so the read does not stop at a zero byte.
    EXPECT_TRUE(ReadFileBytes(path, bytes, &error));
    EXPECT_EQ(bytes, hex("00 01 A5 5A FF"));
    // A directory path fails even though the path exists.
    EXPECT_FALSE(ReadFileBytes(dir.path(), bytes, &error)) << "a folder is not a file";
}
