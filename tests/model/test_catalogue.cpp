// The controller type catalogue compiled into the program and its lookups.
#include "model/ControllerCatalogue.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Each caller checks that the compiled-in table loaded, so a resource that fails to parse shows up
// as a failure in the test that used it.
const ControllerTypeTable& cat()
{
    const ControllerTypeTable& t = ControllerTypeTable::builtin();
    EXPECT_TRUE(t.isLoaded());
    return t;
}

// The names are in catalogue order, so index i matches GetControllerType(cat(), 0, i).
const char* const kNames[9] = {"QV-M15", "QV-M17", "QV-M19", "QV-M20", "QV-M16", "QV-M18", "QV-M21", "QV-M22", "QV-M23"};

} // namespace

TEST(Catalogue, ResourceParsesWithCommentsAndTrailingCommas)
{
    QFile f(QStringLiteral(":/catalogue/CONTROLLERLIST.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The resource keeps its block comments and trailing commas; a strict parse refuses it.
    EXPECT_TRUE(text.contains("/*"));
    EXPECT_TRUE(text.contains("},\n      ]"));
    // Json::accept rejects the raw text, so loadFromText has to drop the comments and trailing
    // commas before it parses.
    EXPECT_FALSE(Json::accept(text.toStdString()));

    ControllerTypeTable t;
    QString error;
    ASSERT_TRUE(t.loadFromText(text, &error)) << error.toStdString();
    EXPECT_EQ(jInt(t.root(), "DefProtocolVerIndex"), 0);
    EXPECT_EQ(jInt(t.root(), "AllUSBControllerCount"), 28);
    EXPECT_EQ(jStr(t.root(), "ProgramVersion"), QStringLiteral("2.11.12.28"));
    // The resource has a single protocol entry, version 2, with 9 types and default type index 3.
    ASSERT_EQ(t.protocolList().size(), 1u);
    const Json& entry = t.protocolList()[0];
    EXPECT_EQ(jInt(entry, "ProtocolVer"), 2);
    EXPECT_EQ(jInt(entry, "DefControllerIndex"), 3);
    ASSERT_EQ(jArr(entry, "Controller_Type_List").size(), 9u);
}

TEST(Catalogue, CommentsInAChineseCodePageAreSkipped)
{
    // GBK bytes inside a block comment, as the catalogue was once written.
    QByteArray text = "{\"DefProtocolVerIndex\": 0, /* \xbf\xd8\xd6\xc6\xc6\xf7 */ \"ProtocolVer_List\": [],}";
    ControllerTypeTable t;
    // loadFromText skips comment bytes that are not UTF-8 and also takes the trailing comma before
    // the closing brace.
    EXPECT_TRUE(t.loadFromText(text));
    // A missing value fails, and so does a top-level array, because the root must be an object.
    EXPECT_FALSE(t.loadFromText("{\"a\": }"));
    EXPECT_FALSE(t.loadFromText("[1, 2]")); // not an object
}

TEST(Catalogue, NineTypesAsTheTableGivesThem)
{
    struct Row {
        int code, wtype, area1, area2, area3, width1, width3, height1, height3, defW, defH, typeCount, flash, reality;
        bool dy2, sound;
        QList<int> comm;
    };
    // For the first six types WController_Type equals the code; the last three add a multiple of
    // 256: 353 = 97 + 256, 609 = 98 + 512, 865 = 99 + 768.
    const Row rows[9] = {
        {81, 81, 49152, 24576, 0, 2048, 0, 64, 0, 512, 32, 2, 1024, 704, false, false, {0, 1}},
        {88, 88, 73728, 36864, 0, 2048, 0, 256, 0, 512, 32, 2, 1024, 704, false, false, {0, 1}},
        {84, 84, 73728, 36864, 0, 2048, 0, 64, 0, 768, 32, 2, 1024, 704, true, false, {0, 1, 2}},
        {83, 83, 73728, 36864, 0, 2048, 0, 256, 0, 384, 64, 2, 2048, 1740, true, false, {0, 1, 2, 4}},
        {92, 92, 73728, 36864, 24576, 2048, 1344, 256, 64, 384, 64, 3, 2048, 1740, true, true, {0, 1, 2, 4}},
        {93, 93, 49152, 24576, 16384, 2048, 1536, 32, 32, 512, 32, 3, 1024, 704, false, false, {0, 1}},
        {97, 353, 32768, 32768, 32768, 512, 512, 64, 64, 512, 32, 3, 1024, 704, false, false, {0, 1, 2}},
        {98, 609, 131072, 98304, 65536, 2048, 2048, 64, 64, 768, 32, 3, 1024, 704, true, false, {0, 1, 2}},
        {99, 865, 131072, 98304, 65536, 2048, 2048, 128, 128, 384, 64, 3, 2048, 1740, true, false, {0, 1, 2, 4}},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(kNames[i]);
        // Arguments: the table, protocol entry index 0 and type index i.
        const ControllerTypeMatch m = GetControllerType(cat(), 0, i);
        const ControllerTypeRecord& r = m.record;
        const Row& w = rows[i];
        EXPECT_EQ(r.name(), QString::fromLatin1(kNames[i]));
        EXPECT_EQ(m.typeCode, w.code);
        EXPECT_EQ(ControllerTypeCode(r), w.code);
        EXPECT_EQ(m.protocolVer, 2);
        EXPECT_EQ(r.wControllerType(), w.wtype);
        EXPECT_EQ(r.maxArea(1), w.area1);
        EXPECT_EQ(r.maxArea(2), w.area2);
        EXPECT_EQ(r.maxArea(3), w.area3);
        // Max_Width_3 exists only for types that have a third area.
        EXPECT_EQ(r.json().contains("Max_Width_3"), w.area3 != 0);
        EXPECT_EQ(r.maxWidth(1), w.width1);
        EXPECT_EQ(r.maxWidth(3), w.width3);
        EXPECT_EQ(r.maxHeight(1), w.height1);
        EXPECT_EQ(r.maxHeight(3), w.height3);
        EXPECT_EQ(r.defaultWidth(), w.defW);
        EXPECT_EQ(r.defaultHeight(), w.defH);
        EXPECT_EQ(r.screenTypeCount(), w.typeCount);
        EXPECT_EQ(r.flashAll(), w.flash);
        EXPECT_EQ(r.flashReality(), w.reality);
        EXPECT_EQ(r.dynamic2AreaValid(), w.dy2);
        EXPECT_EQ(r.sound(), w.sound);
        EXPECT_EQ(r.json().contains("Sound"), w.sound);
        EXPECT_EQ(r.communicationList(), w.comm);
        // The keys every type carries with the same value.
        EXPECT_EQ(r.minWidth(), 32);
        EXPECT_EQ(r.widthIncrement(), 8);
        EXPECT_EQ(r.heightIncrement(), 8);
        EXPECT_EQ(r.defaultScreenType(), 1);
        EXPECT_EQ(r.defaultScanStyle(), 4);
        EXPECT_EQ(r.programMax(), 32);
        EXPECT_EQ(r.areaMax(), 32);
        EXPECT_EQ(r.firmwareCount(), 1);
        EXPECT_EQ(r.firmwareUpdateTime(), 20000);
        EXPECT_TRUE(r.dynamic1AreaValid());
        EXPECT_FALSE(r.tempSensor() || r.tempHumSensor() || r.noiseSensor() || r.serverModeValid() || r.smartScan());
        EXPECT_EQ(r.serialBaudList(), (QStringList{"9600", "57600", "115200"}));
        EXPECT_EQ(r.frequencyList(), (QStringList{"Default", "4.0MHz", "3.3MHz", "2.8MHz", "2.5MHz"}));
        EXPECT_EQ(r.defaultFrequency(), QStringLiteral("Default"));
        EXPECT_EQ(r.stuntList(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // Parameter_Info_Visible is false for indices 3, 4 and 8, the same types whose performance
        // text lists temperature and humidity sensors.
        EXPECT_EQ(r.flag("Parameter_Info_Visible"), i != 3 && i != 4 && i != 8);
        const size_t perf = r.list("Controller_Performance").size();
        EXPECT_GE(perf, 24u);
        EXPECT_LE(perf, 33u);
    }
}

TEST(Catalogue, FindControllerTypeAndItsFallbacks)
{
    struct Case {
        int code;
        const char* name;
        int protocol;
        bool found;
    };
    // Unknown codes fall back to QV-M20, the type at DefControllerIndex 3, with found false; 353
    // is QV-M21's WController_Type but is no type code.
    const Case cases[] = {
        {83, "QV-M20", 2, true},
        {81, "QV-M15", 2, true},
        {99, "QV-M23", 2, true},
        {85, "QV-M20", 2, false},  // no such type: the default
        {353, "QV-M20", 2, false}, // low byte is QV-M21's 97, high byte 1 matches no type
        {0, "QV-M20", 2, false},
        {-1, "QV-M20", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ControllerTypeMatch m = FindControllerType(cat(), c.code);
        EXPECT_EQ(m.record.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(m.protocolVer, c.protocol);
        EXPECT_EQ(m.found, c.found);
    }
    // The overload without a table uses the built-in catalogue.
    EXPECT_EQ(FindControllerType(83).record, FindControllerType(cat(), 83).record); // the built-in overloads

    // Lookup by WController_Type: 609 finds QV-M22, code 98, while 98 matches no WController_Type
    // and gives the default.
    ControllerTypeMatch m = FindControllerByWType(cat(), 609);
    EXPECT_EQ(m.record.name(), QStringLiteral("QV-M22"));
    EXPECT_EQ(m.typeCode, 98);
    m = FindControllerByWType(cat(), 98);
    EXPECT_EQ(m.record.name(), QStringLiteral("QV-M20"));
    EXPECT_EQ(m.typeCode, 83);
    EXPECT_FALSE(m.found);

    // Type index 9 lies past the 9 types and protocol index 1 past the single entry; both give the
    // default.
    EXPECT_EQ(GetControllerType(cat(), 0, 9).record.name(), QStringLiteral("QV-M20"));
    EXPECT_EQ(GetControllerType(cat(), 1, 0).record.name(), QStringLiteral("QV-M20"));

    // Unknown codes 85 and 353 give 3, the index of the default type.
    EXPECT_EQ(IndexOfControllerType(cat(), 81), 0);
    EXPECT_EQ(IndexOfControllerType(cat(), 99), 8);
    EXPECT_EQ(IndexOfControllerType(cat(), 85), 3);
    EXPECT_EQ(IndexOfControllerType(cat(), 353), 3);

    std::uint8_t lo = 0, hi = 0;
    // 353 = 1 * 256 + 97.
    SplitU16(353, lo, hi);
    EXPECT_EQ(lo, 97);
    EXPECT_EQ(hi, 1);
}

TEST(Catalogue, ProtocolVersionZeroBelowCode64)
{
    // Type code 40 is below 64, so the lookup by code reports protocol 0; the lookup by
    // WController_Type reports the entry's version, 2. New's 326 equals both its WController_Type
    // and 70 + 256 * 1.
    const QByteArray text = R"({"DefProtocolVerIndex": 0, "ProtocolVer_List": [{"ProtocolVer": 2, "DefControllerIndex": 1,
        "Controller_Type_List": [{"ControllerName": "Old", "Type_Value_1": 40, "Type_Value_2": 0, "WController_Type": 40},
                                 {"ControllerName": "New", "Type_Value_1": 70, "Type_Value_2": 1, "WController_Type": 326}]}]})";
    ControllerTypeTable t;
    ASSERT_TRUE(t.loadFromText(text));
    ControllerTypeMatch m = FindControllerType(t, 40);
    EXPECT_EQ(m.record.name(), QStringLiteral("Old"));
    EXPECT_EQ(m.protocolVer, 0);
    EXPECT_EQ(GetControllerType(t, 0, 0).protocolVer, 0);
    EXPECT_EQ(FindControllerByWType(t, 40).protocolVer, 2); // by type: the entry's version
    m = FindControllerType(t, 326);
    EXPECT_EQ(m.record.name(), QStringLiteral("New"));
    EXPECT_EQ(m.typeCode, 326);
    EXPECT_EQ(m.protocolVer, 2);
}

TEST(Catalogue, DefaultTypeFallsBackToEntryZeroAndTypeZero)
{
    // A default protocol index of 5 or -1 falls back to entry 0, whose DefControllerIndex 1 picks
    // B, code 71, protocol 3.
    const char* texts[] = {
        // "DefProtocolVerIndex" past the list: entry 0.
        R"({"DefProtocolVerIndex": 5, "ProtocolVer_List": [{"ProtocolVer": 3, "DefControllerIndex": 1,
            "Controller_Type_List": [{"ControllerName": "A", "Type_Value_1": 70}, {"ControllerName": "B", "Type_Value_1": 71}]}]})",
        // negative index: entry 0.
        R"({"DefProtocolVerIndex": -1, "ProtocolVer_List": [{"ProtocolVer": 3, "DefControllerIndex": 1,
            "Controller_Type_List": [{"ControllerName": "A", "Type_Value_1": 70}, {"ControllerName": "B", "Type_Value_1": 71}]}]})",
    };
    for (const char* text : texts) {
        ControllerTypeTable t;
        ASSERT_TRUE(t.loadFromText(text));
        const ControllerTypeMatch m = DefaultControllerType(t);
        EXPECT_EQ(m.record.name(), QStringLiteral("B"));
        EXPECT_EQ(m.protocolVer, 3);
        EXPECT_EQ(m.typeCode, 71);
    }
    // "DefControllerIndex" past the type list: type 0.
    ControllerTypeTable t;
    // DefControllerIndex 9 lies past a one-type list, so A is chosen, and the unknown code 1234
    // falls back to A as well.
    ASSERT_TRUE(t.loadFromText(R"({"DefProtocolVerIndex": 0, "ProtocolVer_List": [{"ProtocolVer": 2, "DefControllerIndex": 9,
        "Controller_Type_List": [{"ControllerName": "A", "Type_Value_1": 70}]}]})"));
    EXPECT_EQ(DefaultControllerType(t).record.name(), QStringLiteral("A"));
    EXPECT_EQ(FindControllerType(t, 1234).record.name(), QStringLiteral("A"));

    // An empty catalogue answers an empty record that reads every key as missing.
    ControllerTypeTable empty;
    // With no entries, every numeric key reads 0, every list is empty, and CommunicationAt returns
    // 0.
    const ControllerTypeMatch m = FindControllerType(empty, 83);
    EXPECT_FALSE(m.record.isValid());
    EXPECT_EQ(m.record.programMax(), 0);
    EXPECT_TRUE(m.record.name().isEmpty());
    EXPECT_TRUE(m.record.communicationList().isEmpty());
    EXPECT_EQ(CommunicationAt(m.record, 0), 0);
}

TEST(Catalogue, ListLookups)
{
    const ControllerTypeRecord m15 = FindControllerType(cat(), 81).record;
    const ControllerTypeRecord m20 = FindControllerType(cat(), 83).record;
    // 6 is not in the stunt list 0 to 5, so its index is 0, while 4 sits at index 4.
    EXPECT_EQ(IndexOfStunt(m15, 6), 0);
    EXPECT_EQ(IndexOfStunt(m15, 4), 4);
    // QV-M15 has two interfaces, so positions 3 and -1 give 0; QV-M20's list 0, 1, 2, 4 has 4 at
    // position 3, and QV-M15 lacks 4, so it gives 0.
    EXPECT_EQ(CommunicationAt(m15, 3), 0);
    EXPECT_EQ(CommunicationAt(m15, -1), 0);
    EXPECT_EQ(CommunicationAt(m20, 3), 4);
    EXPECT_EQ(IndexOfCommunication(m20, 4), 3);
    EXPECT_EQ(IndexOfCommunication(m15, 4), 0);
    EXPECT_EQ(IndexOfOEFront(4), 2);
    EXPECT_EQ(IndexOfOEFront(2), 1);
    EXPECT_EQ(IndexOfOEFront(1), 0);
}

TEST(Catalogue, WidthTableOfAlgorithmOne)
{
    ControllerTypeTable t;
    ASSERT_TRUE(t.loadFromText(R"({"ProtocolVer_List": [{"ProtocolVer": 2, "Controller_Type_List": [{
        "curMAX_Width_Algorithm": 1, "Screen_MaxArea_2": [{"Max_Height": 16, "Max_Width": 1024}, {"Max_Height": 32, "Max_Width": 512}],
        "Max_Area_4_2": 777, "Max_Width_5_1": 888}]}]})"));
    // Algorithm 1 takes the first Screen_MaxArea_2 row whose Max_Height reaches the height: 8
    // gives 1024, 17 gives 512, and 33 exceeds every row and gives 0.
    const ControllerTypeRecord r = DefaultControllerType(t).record;
    EXPECT_EQ(r.widthAlgorithm(), 1);
    EXPECT_EQ(r.maxWidthForHeight(2, 8), 1024);
    EXPECT_EQ(r.maxWidthForHeight(2, 17), 512);
    EXPECT_EQ(r.maxWidthForHeight(2, 33), 0);
    // The two-argument forms read the suffixed keys Max_Area_4_2 and Max_Width_5_1.
    EXPECT_EQ(r.maxArea(4, 2), 777);
    EXPECT_EQ(r.maxWidth(5, 1), 888);
}

TEST(Catalogue, PerformanceText)
{
    const QString m15 = ControllerPerformanceText(FindControllerType(cat(), 81).record);
    EXPECT_EQ(m15,
              QStringLiteral("1.Maximum pixels:\n"
                             "   Single-color 48 dots( 49152 )\n"
                             "   Two-colors 24K dots( 24576 )\n"
                             "2.Display Mode:\n"
                             "   Single-color\n"
                             "   2048*16, 1536*32\n"
                             "   1024*48, 768*64\n"
                             "   Two-colors\n"
                             "   1536*16, 768*32\n"
                             "   512*48, 384*64\n"
                             "3.Communication interface: RS232/RS485\n"
                             "4.Timer support\n"
                             "5.Support full-screen test\n"));
    // Every type: its pixel counts, its interfaces, sensors only where the table says.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(kNames[i]);
        const ControllerTypeRecord r = GetControllerType(cat(), 0, i).record;
        const QString text = ControllerPerformanceText(r);
        // Each of the type's screen types contributes its maximum pixel count in parentheses.
        for (int c = 1; c <= r.screenTypeCount(); ++c)
            EXPECT_TRUE(text.contains(QStringLiteral("( %1 )").arg(r.maxArea(c))));
        const QList<int> comm = r.communicationList();
        EXPECT_EQ(text.contains(QStringLiteral("/100M Network")), comm.contains(2));
        EXPECT_EQ(text.contains(QStringLiteral("/WiFi")), comm.contains(4));
        EXPECT_EQ(text.contains(QStringLiteral("Sensors: Temperature/Humidity")), i == 3 || i == 4 || i == 8);
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        const int last = lines.size();
        // The sensor line adds one numbered item for indices 3, 4 and 8, so the closing timer and
        // full-screen items are numbered 5 and 6 rather than 4 and 5.
        const int n = (i == 3 || i == 4 || i == 8) ? 6 : 5;
        EXPECT_EQ(lines[last - 2], QStringLiteral("%1.Timer support").arg(n - 1));
        EXPECT_EQ(lines[last - 1], QStringLiteral("%1.Support full-screen test").arg(n));
    }
}
