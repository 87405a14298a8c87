// Templates of the documents: the default screen, programs, borders, zones
// and the small routines they use.
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Zones.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Returns the keys in the order the Json iterator yields them. The tests compare these vectors
// with the key tables element by element, so a key in the wrong place fails just as a missing key
// does.
std::vector<std::string> keysOf(const Json& o)
{
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it)
        k.push_back(it.key());
    return k;
}

// Copies a span of C strings into std::string values so it can be compared with keysOf output by
// EXPECT_EQ, and so both sides print readably on failure.
std::vector<std::string> toVector(std::span<const char* const> keys) { return {keys.begin(), keys.end()}; }

// Only the kind is set and every other field keeps its default, so results built from this show
// what depends on the kind alone.
AreaTemplateInput inputOf(int kind)
{
    AreaTemplateInput in;
    in.kind = kind;
    return in;
}

} // namespace

// The set built from the same keys must also have 127 entries, which proves there are no
// duplicates. The first, 52nd and last names pin the order at three points, and the group keys are
// compared as one complete ordered list.
TEST(ScreenRecord, KeySetsAreComplete)
{
    const auto keys = toVector(ScreenRecordKeys());
    EXPECT_EQ(keys.size(), 127u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 127u);
    EXPECT_EQ(keys.front(), "Screen_src");
    EXPECT_EQ(keys[51], "Network_ID");
    EXPECT_EQ(keys.back(), "Screen_WiFi_Gateway");
    EXPECT_EQ(toVector(GroupRecordKeys()), (std::vector<std::string>{"Level", "AbsoluteIndex", "ParentIndex", "Grp_SelectStatus", "Text", "Screenid"}));
}

TEST(ScreenRecord, DefaultScreenKeysAndValues)
{
    DefaultScreenInput in;
    in.programVersion = QStringLiteral("9.8.7.6");
    in.firstComPortName = QStringLiteral("COM12");
    in.now = QDateTime(QDate(2010, 1, 1), QTime(0, 0, 5));
    // The builtin controller table is passed in together with the input, so the screen's defaults
    // are drawn from that table plus the version, port name and time set above.
    const Json doc = DefaultScreenListDocument(ControllerTypeTable::builtin(), in);
    EXPECT_EQ(keysOf(doc), (std::vector<std::string>{"ProgramVersion", "ScreenList", "GroupScreenList"}));
    EXPECT_EQ(doc["ProgramVersion"], "9.8.7.6");
    EXPECT_TRUE(doc["GroupScreenList"].empty());
    ASSERT_EQ(doc["ScreenList"].size(), 1u);
    const Json& s = doc["ScreenList"][0];

    // 123 keys: the table's order without the four the default screen leaves out.
    std::vector<std::string> expectedKeys;
    // The expected order is derived from the table itself rather than written out again.
    // rfind(prefix, 0) == 0 is a starts-with test, so every key beginning with Screen_Powertime4
    // is dropped along with Screen_RealityReadWaitTimeOut.
    for (const char* k : ScreenRecordKeys()) {
        const std::string key(k);
        if (key != "Screen_RealityReadWaitTimeOut" && key.rfind("Screen_Powertime4", 0) != 0)
            expectedKeys.push_back(key);
    }
    // This guards the filter: if the table gains or loses a key, the test stops here instead of
    // reporting a confusing order mismatch.
    ASSERT_EQ(expectedKeys.size(), 123u);
    EXPECT_EQ(keysOf(s), expectedKeys);

    // Screen_src is stamped when the record is made, so only its shape is checked: SC followed by
    // exactly 13 digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SC\\d{13}$")).match(jStr(s, "Screen_src")).hasMatch());
    // The literal holds every key except Screen_src, which is checked by pattern above. Com_port
    // 12 comes from the digits of "COM12", and the Net_mac ending -AA-AA-AB matches what
    // MakeMacSuffix gives for five seconds past 2010-01-01 in the test below. The timestamp fields
    // stay fixed and do not follow in.now.
    const Json expected = Json::parse(R"({
      "Screen_SelectStatus": -1, "Screen_MuliSendSelectStatus": -1, "ParentIndex": 0, "Screen_inner": 1,
      "Screen_controllerName": "LED00001", "Screen_name": "1-Screen", "Screen_ProjectName": "",
      "Screen_Memory": 2048, "Screen_Reality_Memory": 1740, "Screen_place": " ", "Screen_control": 83,
      "Screen_Width": 384, "Screen_Height": 64, "Screen_color": 1, "Screen_pixels": 1, "Screen_nPixType": 8,
      "Screen_roworder": 0, "Screen_MirrorMode": 0, "Screen_FreqPar": 0, "Screen_oe": 0, "Screen_da": 0,
      "Screen_oefront": 0, "Screen_oewidth": 12, "Screen_scanstyle": 4, "Screen_scandata": 0, "Screen_SendMode": 0,
      "Screen_ReadWaitTimeOut": 5, "Screen_ScanTime": 1, "Com_port": 12, "Com_baudrate": 57600, "Com_address": 1,
      "Gprs_style": 0, "Gprs_ip": "192.168.0.235", "Gprs_id": "QV-GP000001", "Gprs_sim": "00000000000",
      "Gprs_port": 8000, "Gprs_level": 0, "Gprs_Unitsize": 900, "Gprs_Unittime": 2000, "Net_IP": "192.168.0.235",
      "Net_ConnnectMode": 0, "Net_ServerMode": 0, "Net_ServerIP": "192.168.0.1", "Net_ServerPort": 6001,
      "Net_ServerAccessPassword": "", "Net_ServerHeartBeatInterval": 20, "Net_mark": "255.255.255.0",
      "Net_port": 5005, "Net_gateway": "192.168.0.1", "Network_ID": "QV-NET000001", "Net_mac": "00-FF-FE-AA-AA-AB",
      "Screen_Modifytime": "2000-01-01 00:00:00", "Screen_AdjustLigthtime": "2000-01-01 00:00:00",
      "Screen_AdjustLigthresult": 0, "Screen_AdjustPowertime": "2000-01-01 00:00:00", "Screen_AdjustPowerresult": 0,
      "Screen_AdjustSetuptime": "2000-01-01 00:00:00", "Screen_AdjustSetupresult": 0,
      "Screen_AdjustClocktime": "2000-01-01 00:00:00", "Screen_AdjustClockresult": 0, "Screen_programCount": 0,
      "Screen_Light": 15, "Screen_AdjustLightMode": 0,
      "Screen_LightTime1Use": 0, "Screen_LightTime1": "06:30", "Screen_LightValue1": 15,
      "Screen_LightTime2Use": 0, "Screen_LightTime2": "10:30", "Screen_LightValue2": 15,
      "Screen_LightTime3Use": 0, "Screen_LightTime3": "12:30", "Screen_LightValue3": 15,
      "Screen_LightTime4Use": 0, "Screen_LightTime4": "17:30", "Screen_LightValue4": 15,
      "Screen_Power": 0, "Screen_Powerstate": 0, "Screen_PowertimeEnabled": 0,
      "Screen_Powertime1use": 0, "Screen_Powertime1on": "07:00", "Screen_Powertime1off": "07:00",
      "Screen_Powertime2use": 0, "Screen_Powertime2on": "07:00", "Screen_Powertime2off": "07:00",
      "Screen_Powertime3use": 0, "Screen_Powertime3on": "07:00", "Screen_Powertime3off": "07:00",
      "Screen_PA": 1, "Screen_PA1": "", "Screen_PA2": "", "Screen_LockScreen": 0, "Screen_LockProgram": "",
      "Screen_Reserved1": 0, "Screen_Reserved2": 0, "Screen_Reserved3": 0, "Screen_Reserved4": 0,
      "Screen_Reserved5": "", "Screen_Reserved6": "", "Screen_Reserved7": "", "Screen_Reserved8": "",
      "Screen_WiFi_EnWiFIMode": "AP", "Screen_WiFi_WorkMode": "Through", "Screen_WiFi_Baudrate": "57600",
      "Screen_WiFi_DataBits": "8", "Screen_WiFi_StopBits": "1", "Screen_WiFi_ComParity": "None",
      "Screen_WiFi_ComFC": "NFC", "Screen_WiFi_ComAF": "disable", "Screen_WiFi_NetMode": "Server",
      "Screen_WiFi_NetProType": "TCP", "Screen_WiFi_NetPort": "5005", "Screen_WiFi_NetServIP": "192.168.0.1",
      "Screen_WiFi_AP_STD": "11BGN", "Screen_WiFi_AP_CH": "Auto", "Screen_WiFi_STA_NetMode": "Static",
      "Screen_WiFi_Name": "ZO-ZuVa", "Screen_WiFi_AUTH": "OPEN", "Screen_WiFi_ENC": "NONE",
      "Screen_WiFi_Password": "", "Screen_WiFi_NetIP": "192.168.100.1", "Screen_WiFi_NetSubMark": "255.255.255.0",
      "Screen_WiFi_Gateway": "192.168.100.1"})");
    // 122 is 123 minus Screen_src. A key dropped from the literal, or one written twice, would
    // shrink this count and be caught here.
    ASSERT_EQ(expected.size(), 122u);
    // The loop walks the expected values rather than the record, so each mismatch is reported
    // under its own key name; key order was already checked above.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(s[it.key()], it.value()) << it.key();

    // Without a usable serial port the default screen has port 0.
    in.firstComPortName = QStringLiteral("COM0");
    // "COM0" has the digits 0, so this goes through the same digit parsing and yields port 0.
    // DefaultScreenRecord returns the bare record without the surrounding document.
    EXPECT_EQ(DefaultScreenRecord(ControllerTypeTable::builtin(), in)["Com_port"], 0);
}

TEST(ScreenRecord, GroupsAndWriter)
{
    // With two groups the next free index is 2, and with no groups it is 1, so group indices start
    // at 1.
    Json groups = Json::array({MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")), MakeGroupRecord(1, 3, 1, QStringLiteral("Gate"))});
    EXPECT_EQ(keysOf(groups[0]), toVector(GroupRecordKeys()));
    // Both the selection status and Screenid of a new group start at -1.
    EXPECT_EQ(groups[0]["Grp_SelectStatus"], -1);
    EXPECT_EQ(groups[0]["Screenid"], -1);
    EXPECT_EQ(NextFreeGroupIndex(groups), 2);
    EXPECT_EQ(NextFreeGroupIndex(Json::array()), 1);

    // QTemporaryDir deletes the folder and the written file when the test ends.
    QTemporaryDir dir;
    Json doc = EmptyScreenListDocument(QStringLiteral("1.0"));
    doc["GroupScreenList"] = groups;
    doc["GroupScreenList"][0]["Text"] = "Halle \xC3\xBC"; // non-ASCII is written escaped
    const QString path = dir.filePath(QStringLiteral("screenlist.json"));
    ASSERT_TRUE(WriteScreenListDocument(doc, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\\u00fc"));
    for (char c : bytes)
        EXPECT_TRUE((unsigned char)c < 128);
    // The written file carries no group or other read or write permission bits.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    // Writing into a folder that does not exist returns false; the writer does not create the
    // folder.
    EXPECT_FALSE(WriteScreenListDocument(doc, dir.filePath(QStringLiteral("missing/screenlist.json"))));
}

TEST(SmallRoutines, MacSuffixAndDigits)
{
    const QDate d(2010, 1, 1);
    // 0 and 4 seconds fall within the same five-second step, so the suffix first changes at 5
    // seconds.
    EXPECT_EQ(MakeMacSuffix(QDateTime(d, QTime(0, 0, 0))), QStringLiteral("-AA-AA-AA"));
    EXPECT_EQ(MakeMacSuffix(QDateTime(d, QTime(0, 0, 4))), QStringLiteral("-AA-AA-AA"));
    EXPECT_EQ(MakeMacSuffix(QDateTime(d, QTime(0, 0, 5))), QStringLiteral("-AA-AA-AB"));
    // 2011-01-01: 31536000 s / 5 = 6307200 = 0x603D80 -> CA-97-2A
    EXPECT_EQ(MakeMacSuffix(QDateTime(QDate(2011, 1, 1), QTime(0, 0))), QStringLiteral("-CA-97-2A"));
    // A time before 2010-01-01 still yields a string of the usual nine-character form.
    EXPECT_EQ(MakeMacSuffix(QDateTime(QDate(2009, 12, 31), QTime(23, 59))).size(), 9);

    struct Case {
        const char* text;
        int value;
    };
    // DigitsToInt reads only the digit characters: "a1b2c3" gives 123, text with no digit gives 0,
    // and an eleven-digit run is clamped to 2147483647 rather than wrapping.
    for (const Case& c : {Case{"COM12", 12}, Case{"COM0", 0}, Case{"", 0}, Case{"COM", 0}, Case{"a1b2c3", 123},
                          Case{"99999999999", 2147483647}}) {
        EXPECT_EQ(DigitsToInt(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(Programs, BorderTableByColourAndHeight)
{
    struct Case {
        int color, height, line, mode;
    };
    const Case cases[] = {
        {1, 16, 0, 0}, {1, 17, 2, 0}, {1, 32, 2, 0}, {1, 33, 11, 0},
        {2, 8, 0, 1}, {2, 24, 2, 1}, {2, 64, 12, 1},
        {3, 16, 24, 1}, {3, 32, 25, 1}, {3, 33, 35, 1},
        {4, 16, 0, 0}, {4, 64, 0, 0}, {0, 64, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "color " << c.color << " height " << c.height);
        const Json screen = {{"Screen_color", c.color}, {"Screen_Height", c.height}, {"Screen_Width", 128}};
        const Json f = DefaultFrameSetting(screen);
        EXPECT_EQ(f["Pro_Frame_DispLine"], c.line);
        EXPECT_EQ(f["Pro_Frame_DispMode"], c.mode);
    }
}

TEST(Programs, DefaultProgramItem)
{
    const Json screen = {{"Screen_color", 1}, {"Screen_Height", 32}, {"Screen_Width", 128}};
    // Pro_idname is "PJ" followed by the given stamp. Starting on 2024-02-29, the end date one
    // year later becomes 2025-02-28 because 2025 has no February 29.
    const Json p = DefaultProgramItem(screen, 2, QStringLiteral("Program-3"), 7, QDate(2024, 2, 29), QStringLiteral("0307142530045"));
    EXPECT_EQ(keysOf(p), toVector(ProgramItemKeys()));
    // The expected literal below has 23 keys; the 24th, Pro_tagFrameSetting, is checked on its own
    // afterwards.
    EXPECT_EQ(ProgramItemKeys().size(), 24u);
    const Json expected = Json::parse(R"({
      "Pro_id": 2, "Pro_Shared": 0, "Pro_SelectStatus": -1, "Pro_showstyle": 7, "Pro_Type": 0, "Pro_Dynamic": false,
      "Pro_Priority": 0, "Pro_name": "Program-3", "Pro_idname": "PJ0307142530045", "Pro_length": 0, "Pro_times": 1,
      "Pro_bEditweek": 0, "Pro_playweek": 255, "Pro_useyear": false, "Pro_playDay_Year": 65535,
      "Pro_playDay_Month": 2, "Pro_playDay_Day": 29, "Pro_endDay_Year": 2025, "Pro_endDay_Month": 2, "Pro_endDay_Day": 28,
      "Pro_lstPeriodSetting": [], "Pro_lstArea": [], "Pro_ShareList": []})");
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(p[it.key()], it.value()) << it.key();

    // The frame setting is an array holding exactly one object. With colour 1 and height 32, its
    // DispLine 2 and DispMode 0 match the border table row {1, 32, 2, 0}.
    ASSERT_EQ(p["Pro_tagFrameSetting"].size(), 1u);
    const Json& f = p["Pro_tagFrameSetting"][0];
    EXPECT_EQ(keysOf(f), toVector(FrameSettingKeys()));
    const Json frame = Json::parse(R"({"Pro_Frame_DispFlag": 0, "Pro_Frame_Reserved1": 0, "Pro_Frame_Reserved2": 0,
      "Pro_Frame_Reserved3": 0, "Pro_Frame_Reserved4": 0, "Pro_Frame_Reserved5": 0, "Pro_Frame_Reserved6": 0,
      "Pro_Frame_Reserved7": 0, "Pro_Frame_DispLine": 2, "Pro_Frame_DispOtherFile": "", "Pro_Frame_DispStype": 1,
      "Pro_Frame_DispWidth": 0, "Pro_Frame_DispSpeed": 5, "Pro_Frame_MoveStep": 1, "Pro_Frame_DispColor": 1,
      "Pro_Frame_DispMode": 0})");
    EXPECT_EQ(f, frame);

    // An ordinary date runs to the same day a year later; the stamp is made when not given.
    const Json q = DefaultProgramItem(screen, 0, QStringLiteral("x"), 8, QDate(2023, 7, 14));
    EXPECT_EQ(q["Pro_endDay_Year"], 2024);
    EXPECT_EQ(q["Pro_endDay_Month"], 7);
    EXPECT_EQ(q["Pro_endDay_Day"], 14);
    EXPECT_EQ(q["Pro_showstyle"], 8);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^PJ\\d{13}$")).match(jStr(q, "Pro_idname")).hasMatch());

    // The third and sixth arguments end up as the start and end seconds of the period.
    const Json period = MakePeriodSetting(8, 30, 0, 18, 0, 59);
    EXPECT_EQ(keysOf(period), toVector(PeriodSettingKeys()));
    EXPECT_EQ(period["Period_StaSecond"], 0);
    EXPECT_EQ(period["Period_EndSecond"], 59);

    // The shared entry has 28 keys and carries Screen_control over from the screen object passed
    // in.
    const Json shared = SharedProgramEntry(p, Json{{"Screen_control", 83}, {"Screen_Width", 128}, {"Screen_Height", 32}, {"Screen_color", 1}});
    EXPECT_EQ(shared.size(), 28u);
    EXPECT_EQ(shared["Screen_control"], 83);

    // Names are numbered from one, so index 0 gives "-1". When the second argument is 8, the name
    // gets the "Shared " prefix.
    EXPECT_EQ(DefaultProgramName(0, 7), QStringLiteral("Program-1"));
    EXPECT_EQ(DefaultProgramName(2, 8), QStringLiteral("Shared Program-3"));
}

TEST(Programs, NextFreeProgramId)
{
    auto withIds = [](std::initializer_list<int> ids) {
        Json a = Json::array();
        for (int id : ids)
            a.push_back({{"Pro_id", id}});
        return a;
    };
    // The result is the smallest id not in use, counting from 0. Gaps are reused ({0,1,3} gives 2,
    // {1,2} gives 0), and an unbroken run from 0 gives its own length.
    EXPECT_EQ(NextFreeProgramId(Json::array()), 0);
    EXPECT_EQ(NextFreeProgramId(withIds({0, 1, 3})), 2);
    EXPECT_EQ(NextFreeProgramId(withIds({1, 2})), 0);
    EXPECT_EQ(NextFreeProgramId(withIds({0, 1, 2})), 3);
    Json text = Json::array({{{"Pro_id", "0"}}, {{"Pro_id", 1}}}); // a number stored as text counts
    EXPECT_EQ(NextFreeProgramId(text), 2);
    // 999 consecutive ids from 0 to 998 give 999, so no limit applies below that.
    Json all = Json::array();
    for (int i = 0; i < 999; ++i)
        all.push_back({{"Pro_id", i}});
    EXPECT_EQ(NextFreeProgramId(all), 999);
}

TEST(Zones, TemplatesOfEveryKind)
{
    struct Case {
        int kind;
        int keys;
        const char* name;
        const char* idPrefix;
        int nodeKind;
        int heightLimit;
    };
    // Each row gives the kind, key count, default name, id prefix, node kind and height limit. The
    // sensor kinds 3 to 5 have a height limit of 16, the others 64.
    const Case cases[] = {
        {0, 23, "Image/Text-1", "bmptext", 10, 64}, {1, 30, "Font-1", "font", 13, 64},
        {6, 30, "Dynamic-1", "dy", 25, 64},          {7, 25, "Dynamic 2-1", "dy2", 26, 64},
        {3, 44, "Temperature-1", "tmp", 14, 16},    {4, 44, "Humidity-1", "hum", 15, 16},
        {5, 42, "Noise-1", "nse", 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const AreaKindInfo info = AreaKind(c.kind);
        EXPECT_EQ(info.keyCount, c.keys);
        EXPECT_EQ(info.nodeKind, c.nodeKind);
        EXPECT_EQ(AreaNodeKind(c.kind), c.nodeKind);
        EXPECT_EQ(info.heightLimit, c.heightLimit);
        AreaTemplateInput in;
        in.kind = c.kind;
        in.idStamp = QStringLiteral("0307142530045");
        // The comma operator sets the four position and size fields in a single statement.
        in.x = 2, in.y = 3, in.width = 44, in.height = 12;
        // The font name only appears in the sensor kinds, as Area_StaticFont.
        in.staticFont = QStringLiteral("SimSun");
        const Json a = DefaultAreaItem(in);
        EXPECT_EQ(int(a.size()), c.keys);
        EXPECT_EQ(keysOf(a), toVector(AreaItemKeys(c.kind)));
        EXPECT_EQ(a["Area_type"], c.kind);
        EXPECT_EQ(a["Area_Id"], 0);
        EXPECT_EQ(jStr(a, "Area_Name"), QString::fromUtf8(c.name));
        // The id name is the kind's prefix followed by the stamp, with nothing in between.
        EXPECT_EQ(jStr(a, "Area_Idname"), QString::fromLatin1(c.idPrefix) + QStringLiteral("0307142530045"));
        EXPECT_EQ(a["Area_X"], 2);
        EXPECT_EQ(a["Area_Y"], 3);
        EXPECT_EQ(a["Area_Width"], 44);
        EXPECT_EQ(a["Area_Height"], 12);
        for (const char* rim : {"Area_RimTop", "Area_RimLeft", "Area_RimRight", "Area_RimBottom"})
            EXPECT_EQ(a[rim], 0);
        EXPECT_EQ(a["Area_Showtime"], 10);
        EXPECT_EQ(a["Area_Encoding"], 1);
        EXPECT_EQ(a["Area_SingleLine"], 2);
        EXPECT_EQ(a["Area_NewLine"], 2);
        EXPECT_EQ(a["Area_Speed"], 0);
        // Kind 7 uses its own AreaDY2_ fields and has no AreaDY_Status; every other kind carries
        // AreaDY_TimeOut instead.
        if (c.kind == 7) {
            EXPECT_FALSE(a.contains("AreaDY_Status"));
            EXPECT_EQ(a["AreaDY2_FontType_PageCount"], 1);
            EXPECT_EQ(a["AreaDY2_TimeOut"], 2);
        } else {
            EXPECT_EQ(a["AreaDY_TimeOut"], 2);
        }
        // The file list is present exactly when AreaHasFileList says so for that kind.
        EXPECT_EQ(a.contains("Area_lstfile"), AreaHasFileList(c.kind));
        // Only kinds 1 and 6 get the voice fields, and in them SoundData is always the last key.
        EXPECT_EQ(a.contains("PlayVoice"), c.kind == 1 || c.kind == 6);
        if (a.contains("PlayVoice")) {
            EXPECT_EQ(a["SoundSpeed"], 5);
            EXPECT_EQ(a["SoundVolume"], 10);
            EXPECT_EQ(a["SoundMode"], 1);
            EXPECT_EQ(a["SoundData"], "");
            EXPECT_EQ(keysOf(a).back(), "SoundData");
        }
        if (c.kind >= 3 && c.kind <= 5) {
            EXPECT_EQ(a["Area_SensorType"], 0);
            EXPECT_EQ(a["Area_StaticFont"], "SimSun");
            EXPECT_EQ(a["Area_StaticSize"], 12);
            EXPECT_EQ(a["Area_StaticColor"], 1);
            EXPECT_EQ(keysOf(a).back(), "Area_Reserved6");
        }
    }
    // Kind 2 has no template: AreaKind reports kind -1, DefaultAreaItem returns an empty object,
    // and AreaNodeKind returns the number 2 unchanged.
    EXPECT_EQ(AreaKind(2).kind, -1);
    EXPECT_TRUE(DefaultAreaItem(inputOf(2)).empty());
    EXPECT_EQ(AreaNodeKind(2), 2);

    // The sensor blocks in the order and with the defaults of their kind.
    const Json temp = DefaultAreaItem(inputOf(3));
    const auto tk = keysOf(temp);
    // The nine temperature keys must follow one another in this order, starting at
    // Area_SensorType.
    const auto at = std::find(tk.begin(), tk.end(), "Area_SensorType");
    ASSERT_NE(at, tk.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 9),
              (std::vector<std::string>{"Area_SensorType", "Area_TemperatureUnit", "Area_TemperatureMode",
                                        "Area_TemperatureCorrectionPol", "Area_TemperatureCondition",
                                        "Area_TemperatureThreshPol", "Area_TemperatureThresh", "Area_TemperatureColor",
                                        "Area_TemperatureErrColor"}));
    EXPECT_EQ(temp["Area_TemperatureErrColor"], 1);
    EXPECT_EQ(temp["Area_TemperatureThresh"], 0);
    const Json noise = DefaultAreaItem(inputOf(5));
    // The noise block has no threshold polarity key, yet it still has colour and condition
    // defaults of 1 and 0.
    EXPECT_FALSE(noise.contains("Area_NoiseThreshPol"));
    EXPECT_EQ(noise["Area_NoiseColor"], 1);
    EXPECT_EQ(noise["Area_NoiseCondition"], 0);
}

TEST(Zones, NextFreeAreaIdCountsOnlyItsKind)
{
    Json programs = Json::array({Json{{"Pro_lstArea", Json::array()}}, Json{{"Pro_lstArea", Json::array()}}});
    // The arguments are the program list, a program index and an area kind. An empty area list
    // gives 0.
    EXPECT_EQ(NextFreeAreaId(programs, 0, 1), 0);
    Json& areas = programs[1]["Pro_lstArea"];
    areas.push_back({{"Area_type", 1}, {"Area_Id", 0}});
    areas.push_back({{"Area_type", 1}, {"Area_Id", 2}});
    areas.push_back({{"Area_type", 5}, {"Area_Id", 0}});
    // Ids are counted per kind within one program: kind 1 uses 0 and 2, so 1 is free; kind 5 uses
    // 0, so 1 is free; kind 3 has none, so 0.
    EXPECT_EQ(NextFreeAreaId(programs, 1, 1), 1);
    EXPECT_EQ(NextFreeAreaId(programs, 1, 5), 1);
    EXPECT_EQ(NextFreeAreaId(programs, 1, 3), 0);
    // A program index past the end of the list gives 0 rather than failing.
    EXPECT_EQ(NextFreeAreaId(programs, 7, 3), 0); // no such program
    Json full = Json::array({Json{{"Pro_lstArea", Json::array()}}});
    for (int i = 0; i < 100; ++i)
        full[0]["Pro_lstArea"].push_back({{"Area_type", 6}, {"Area_Id", i}});
    // 100 consecutive ids of one kind give 100, so no cap applies at that size.
    EXPECT_EQ(NextFreeAreaId(full, 0, 6), 100);
}

TEST(Files, FindMediaFileSearchOrder)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // Creates any missing parent folders first, then writes a one-byte file.
    auto touch = [&](const QString& rel) {
        QDir().mkpath(QFileInfo(root + rel).path());
        QFile f(root + rel);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // The same name in every folder: the order decides.
    const char* order[] = {"Documents/", "Documents/Movie/", "projectlist/", "projectlist/Config/", "AutoFit/"};
    for (const char* sub : order)
        touch(QString::fromLatin1(sub) + QStringLiteral("a.bmp"));
    // The stored Windows path does not exist here, so only the name a.bmp is used in the search.
    const QString stored = QStringLiteral("C:\\Old\\Place\\Documents\\a.bmp"); // written on another system
    // Each pass must find the first folder that still holds the file, then deletes it so the next
    // pass falls through to the next folder in the order.
    for (const char* sub : order) {
        const FoundMedia f = FindMediaFile(root, stored);
        ASSERT_TRUE(f.found) << sub;
        EXPECT_EQ(f.path, root + QString::fromLatin1(sub) + QStringLiteral("a.bmp"));
        QFile::remove(f.path);
    }
    // Once every copy is gone, found is false and the path is empty.
    EXPECT_FALSE(FindMediaFile(root, stored).found);
    EXPECT_TRUE(FindMediaFile(root, stored).path.isEmpty());

    // A file at the stored path wins; a relative path is taken from the program folder.
    touch(QStringLiteral("Documents/b.txt"));
    touch(QStringLiteral("elsewhere/b.txt"));
    // An existing absolute path is returned as it stands, even though Documents/b.txt also exists.
    EXPECT_EQ(FindMediaFile(root, root + QStringLiteral("elsewhere/b.txt")).path, root + QStringLiteral("elsewhere/b.txt"));
    EXPECT_EQ(FindMediaFile(root, QStringLiteral("elsewhere/b.txt")).path, root + QStringLiteral("elsewhere/b.txt"));
    // A missing absolute path falls back to the name search, which finds the copy in Documents.
    EXPECT_EQ(FindMediaFile(root, QStringLiteral("/gone/b.txt")).path, root + QStringLiteral("Documents/b.txt"));
    // A folder of that name is no file; an empty name finds nothing.
    QDir().mkpath(root + QStringLiteral("Documents/c.bmp"));
    // A directory named c.bmp does not count as a match.
    EXPECT_FALSE(FindMediaFile(root, QStringLiteral("/x/c.bmp")).found);
    EXPECT_FALSE(FindMediaFile(root, QString()).found);
    // A path ending in a separator has an empty file name, so nothing is found.
    EXPECT_FALSE(FindMediaFile(root, QStringLiteral("C:\\dir\\")).found);
}
