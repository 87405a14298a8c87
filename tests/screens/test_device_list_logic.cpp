// The logic of the parameters dialog without its widgets: the new-screen
// record, free addresses, the controller types' lists and size limits, and
// the tree of groups with the record side of its operations.
#include "link/SendEngine.h"
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"
#include "model/Language.h"
#include "model/ScreenList.h"
#include "screens/logic/NewScreen.h"
#include "screens/logic/ScreenGroups.h"
#include "screens/logic/TypeLists.h"
#include "support/SendTestKit.h"
#include "support/Translated.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Looks through the controller types of the built-in table's first protocol for the one whose
// ControllerName matches. Lookups by name keep the cases below readable, instead of depending on
// where a type sits in the list.
ControllerTypeRecord typeNamed(const QString& name)
{
    for (const Json& t : jArr(ControllerTypeTable::builtin().protocolList()[0], "Controller_Type_List"))
        if (jStr(t, "ControllerName") == name)
            return ControllerTypeRecord(&t);
    // ADD_FAILURE marks the test as failed but lets it run on. The empty record returned here lets
    // the caller continue, so one mistyped name does not abort a whole table of cases.
    ADD_FAILURE() << name.toStdString();
    return {};
}

// Each record carries only Com_address. These minimal lists are what the address helpers below are
// fed, so every case reads as a plain list of used addresses.
Json screensWithAddresses(std::initializer_list<int> addresses)
{
    Json list = Json::array();
    for (int a : addresses)
        list.push_back(Json{{"Com_address", a}});
    return list;
}

class Logic : public ::testing::Test {
protected:
    // Each test runs with a GUI application present and a fixed language, so texts built through
    // T() compare equal to the ones the code under test produces.
    void SetUp() override
    {
        EnsureGuiApp();
        SwitchLanguage(1);
    }
};

} // namespace

// ---- the new-screen record --------------------------------------------------------

TEST_F(Logic, ANewScreenWithoutModelTakesTheTemplateAndItsTypesDefaults)
{
    const ControllerTypeMatch def = DefaultControllerType(ControllerTypeTable::builtin());
    NewScreenInput in;
    // Addresses 1, 2 and 4 are taken, so the lowest free address is 3. That 3 then shows up in the
    // expected record as Screen_inner, Com_address and the name prefix, and inside the controller,
    // GPRS and network identities.
    in.address = NextFreeScreenAddress(screensWithAddresses({1, 2, 4}));
    ASSERT_EQ(in.address, 3);
    in.groupId = 7;
    in.type = def.record;
    in.sendMode = 2;
    in.comPort = 5;
    in.baudRate = BaudOfPosition(0);
    in.screenSrc = QStringLiteral("SC0512091530123");
    in.screenName = QStringLiteral("3-") + T("Screen");
    // A fixed timestamp makes the MAC suffix repeatable. The expected Net_mac below is built by
    // calling MakeMacSuffix with this same time.
    in.now = QDateTime(QDate(2024, 5, 12), QTime(9, 15, 30));
    const Json r = NewScreenRecord(in);

    // every key of the table, in its order
    std::vector<std::string> keys;
    // Key order is checked as well as content. The record's keys must come out in exactly the
    // sequence ScreenRecordKeys gives, so a record with the right keys in a different order fails
    // here.
    for (auto it = r.begin(); it != r.end(); ++it)
        keys.push_back(it.key());
    const auto expected = ScreenRecordKeys();
    ASSERT_EQ(keys, std::vector<std::string>(expected.begin(), expected.end()));

    // Values that follow the address come out like this: address 3 gives "LED00003" and the Net_IP
    // last octet 4, one more than the address. The other values come from the default type and
    // from the fields set on the input above.
    const Json want = {
        {"Screen_src", "SC0512091530123"}, {"Screen_SelectStatus", -1}, {"Screen_MuliSendSelectStatus", -1},
        {"ParentIndex", 7}, {"Screen_inner", 3}, {"Screen_controllerName", "LED00003"}, {"Screen_name", "3-Screen"},
        {"Screen_ProjectName", ""}, {"Screen_Memory", 2048}, {"Screen_Reality_Memory", 1740}, {"Screen_place", " "},
        {"Screen_control", 83}, {"Screen_Width", 384}, {"Screen_Height", 64}, {"Screen_color", 1},
        {"Screen_pixels", 1}, {"Screen_nPixType", 8}, {"Screen_roworder", 0}, {"Screen_MirrorMode", 0},
        {"Screen_FreqPar", 0}, {"Screen_oe", 1}, {"Screen_da", 0}, {"Screen_oefront", 0}, {"Screen_oewidth", 12},
        {"Screen_scanstyle", 4}, {"Screen_scandata", 0}, {"Screen_SendMode", 2}, {"Screen_ReadWaitTimeOut", 5},
        {"Screen_RealityReadWaitTimeOut", 2500}, {"Screen_ScanTime", 1}, {"Com_port", 5}, {"Com_baudrate", 9600},
        {"Com_address", 3}, {"Gprs_style", 0}, {"Gprs_ip", "192.168.0.235"}, {"Gprs_id", "QV-GP000003"},
        {"Gprs_sim", "00000000000"}, {"Gprs_port", 8000}, {"Gprs_level", 0}, {"Gprs_Unitsize", 900},
        {"Gprs_Unittime", 2000}, {"Net_IP", "192.168.0.4"}, {"Net_ConnnectMode", 0}, {"Net_ServerMode", 0},
        {"Net_ServerIP", "192.168.0.10"}, {"Net_ServerPort", 6001}, {"Net_ServerAccessPassword", ""},
        {"Net_ServerHeartBeatInterval", 20}, {"Net_mark", "255.255.255.0"}, {"Net_port", 5005},
        {"Net_gateway", "192.168.0.1"}, {"Network_ID", "QV-NET000003"},
        {"Net_mac", toStd(QStringLiteral("00-FF-FE") + MakeMacSuffix(in.now))},
        {"Screen_LightTime3", "16:30"}, {"Screen_LightTime4", "18:30"}, {"Screen_Powertime4use", 0},
        {"Screen_Powertime4on", "07:00"}, {"Screen_Powertime4off", "07:00"}, {"Screen_PA", 1},
        {"Screen_WiFi_NetPort", "5005"}, {"Screen_WiFi_Name", "ZO-ZuVa"}, {"Screen_WiFi_Gateway", "192.168.100.1"},
    };
    // Each entry of the expected table is compared on its own and tagged with its key, so a
    // failure names the field that differs rather than only reporting that the records differ.
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(r[it.key()], it.value()) << it.key();
    // Network_ID is also held to a fixed length of twelve characters.
    EXPECT_EQ(jStr(r, "Network_ID").size(), 12);
}

TEST_F(Logic, ANewScreenBesideAModelTakesItsPanelScanAndServerModeValues)
{
    // Screen_oefront, Screen_oewidth and Screen_pixels are set in the model on purpose. The checks
    // further down show that the new record ignores them and uses its own values instead.
    Json model = {{"Screen_Width", 1024}, {"Screen_Height", 48}, {"Screen_color", 2}, {"Screen_roworder", 2},
                  {"Screen_MirrorMode", 1}, {"Screen_FreqPar", 3}, {"Screen_oe", 0}, {"Screen_da", 1},
                  {"Screen_scanstyle", 8}, {"Screen_scandata", 5}, {"Net_ConnnectMode", 2}, {"Net_ServerMode", 1},
                  {"Net_ServerIP", "10.1.2.3"}, {"Net_ServerPort", 7001}, {"Net_ServerHeartBeatInterval", 45},
                  {"Screen_oefront", 2}, {"Screen_oewidth", 9}, {"Screen_pixels", 2}};
    NewScreenInput in;
    in.address = 255;
    in.model = &model;
    in.type = typeNamed(QStringLiteral("QV-M15"));
    // With no pixel order selected, the record takes the first order, which is why Screen_pixels
    // comes out as 1 below even though the model holds 2.
    in.pixelPosition = -1; // nothing selected: the first order
    const Json r = NewScreenRecord(in);
    for (const char* key : {"Screen_Width", "Screen_Height", "Screen_color", "Screen_roworder", "Screen_MirrorMode",
                            "Screen_FreqPar", "Screen_oe", "Screen_da", "Screen_scanstyle", "Screen_scandata",
                            "Net_ConnnectMode", "Net_ServerMode", "Net_ServerIP", "Net_ServerPort",
                            "Net_ServerHeartBeatInterval"})
        EXPECT_EQ(r[key], model[key]) << key;
    // these never come from the model
    EXPECT_EQ(r["Screen_oefront"], 0);
    EXPECT_EQ(r["Screen_oewidth"], 12);
    EXPECT_EQ(r["Screen_pixels"], 1);
    EXPECT_EQ(r["Screen_control"], 81);
    EXPECT_EQ(r["Screen_Memory"], 1024);
    // The last octet is the address plus one and is not clamped. So address 255 gives 256, and the
    // test pins that behaviour.
    EXPECT_EQ(r["Net_IP"], "192.168.0.256"); // built for any address
    // The address is zero-padded to five digits: 255 gives "LED00255", just as 3 gave "LED00003"
    // in the previous test.
    EXPECT_EQ(r["Screen_controllerName"], "LED00255");
}

TEST_F(Logic, FreeScreenAddressesSendModeAndBaudOfANewScreen)
{
    // The search returns the lowest unused address starting from 1. An empty list gives 1, a gap
    // at 1 gives 1, and a full run 1..3 gives 4.
    EXPECT_EQ(NextFreeScreenAddress(Json::array()), 1);
    EXPECT_EQ(NextFreeScreenAddress(screensWithAddresses({2, 3})), 1);
    EXPECT_EQ(NextFreeScreenAddress(screensWithAddresses({1, 2, 3})), 4);

    const ControllerTypeRecord m15 = typeNamed(QStringLiteral("QV-M15")); // 0, 1
    const ControllerTypeRecord m20 = typeNamed(QStringLiteral("QV-M20")); // 0, 1, 2, 4
    // QV-M15 offers two send modes, so position 3 is past the end and the type's default mode is
    // used. For QV-M20 at the line below, position 3 selects its fourth mode, 4.
    EXPECT_EQ(NewScreenSendMode(m15, 3), 0);  // past the list: the type's default
    EXPECT_EQ(NewScreenSendMode(m15, -1), 0); // none selected: the first
    EXPECT_EQ(NewScreenSendMode(m15, 1), 1);
    EXPECT_EQ(NewScreenSendMode(m20, 3), 4);
    // Positions 0, 1 and 2 map to the three listed rates. Anything outside that range, whether 3
    // or -1, falls back to 57600 rather than to the first entry.
    const std::pair<int, int> bauds[] = {{0, 9600}, {1, 57600}, {2, 115200}, {3, 57600}, {-1, 57600}};
    for (auto [position, baud] : bauds)
        EXPECT_EQ(BaudOfPosition(position), baud) << position;
}

// ---- lists and limits ------------------------------------------------------------------

TEST_F(Logic, FreeAddressesOfferTheOwnAmongTheLowestFreeOnes)
{
    struct Case {
        int own;
        std::initializer_list<int> used;
        QList<int> expected;
    };
    // The result always has five addresses in ascending order, and the screen's own address is
    // always among them. With own 9 and 1..4 used, the result is 5, 6, 7, 8 plus 9. With own 20,
    // the 20 takes the fifth place that 9 would otherwise have filled. An own address of 0 adds
    // nothing, so the five lowest free addresses are offered.
    const Case cases[] = {
        {3, {1, 2, 3, 4}, {3, 5, 6, 7, 8}},
        {9, {1, 2, 3, 4, 9}, {5, 6, 7, 8, 9}},
        {20, {1, 2, 3, 4, 20}, {5, 6, 7, 8, 20}},
        {0, {2, 4}, {1, 3, 5, 6, 7}},
        {0, {}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeAddresses(c.own, screensWithAddresses(c.used)), c.expected) << c.own;
}

TEST_F(Logic, SizeLimitsOfEveryControllerType)
{
    struct Case {
        const char* type;
        int color;
        int maxHeight;
        int widthAt16;
        int widthAtMaxHeight;
    };
    // From the catalogue: pixel count, largest width and height per colour type.
    const Case cases[] = {
        {"QV-M15", 1, 64, 2048, 768},   {"QV-M15", 2, 64, 1536, 384},
        {"QV-M17", 1, 256, 2048, 288},  {"QV-M17", 2, 256, 2048, 144},
        {"QV-M19", 1, 64, 2048, 1152},  {"QV-M19", 2, 64, 2048, 576},
        {"QV-M20", 1, 256, 2048, 288},  {"QV-M20", 2, 256, 2048, 144},
        {"QV-M16", 1, 256, 2048, 288},  {"QV-M16", 2, 256, 2048, 144},  {"QV-M16", 3, 64, 1344, 384},
        {"QV-M18", 1, 32, 2048, 1536},  {"QV-M18", 2, 32, 1536, 768},   {"QV-M18", 3, 32, 1024, 512},
        {"QV-M21", 1, 64, 512, 512},    {"QV-M21", 2, 64, 512, 512},    {"QV-M21", 3, 64, 512, 512},
        {"QV-M22", 1, 64, 2048, 2048},  {"QV-M22", 2, 64, 2048, 1536},  {"QV-M22", 3, 64, 2048, 1024},
        {"QV-M23", 1, 128, 2048, 1024}, {"QV-M23", 2, 128, 2048, 768},  {"QV-M23", 3, 128, 2048, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " colour " + std::to_string(c.color));
        const ControllerTypeRecord t = typeNamed(QString::fromLatin1(c.type));
        // The third argument turns the type's own limits on; the block below passes false to see
        // the values used without them. Every catalogue type shares a minimum width of 32 and
        // steps of 8.
        const SizeLimits l = SizeLimitsFor(t, c.color, true);
        EXPECT_TRUE(l.heightMaxSet);
        EXPECT_EQ(l.heightMax, c.maxHeight);
        EXPECT_EQ(l.widthMin, 32);
        EXPECT_EQ(l.widthStep, 8);
        EXPECT_EQ(l.heightStep, 8);
        // The two width checks show how the maximum width shrinks as height grows. For example,
        // QV-M15 in colour type 1 allows 2048 at height 16 but only 768 at its full height of 64.
        EXPECT_EQ(MaxWidthFor(t, c.color, 16, true), c.widthAt16);
        EXPECT_EQ(MaxWidthFor(t, c.color, c.maxHeight, true), c.widthAtMaxHeight);
    }
    // the display modes QV-M15 lists, and heights between the steps of 16
    const ControllerTypeRecord m15 = typeNamed(QStringLiteral("QV-M15"));
    EXPECT_EQ(ComputeMaxWidth(0, 1, 32, m15), 1536u);
    EXPECT_EQ(ComputeMaxWidth(0, 1, 48, m15), 1024u);
    // A height between rows is rounded up to the next row of 16. So height 20 gets the same 1536
    // as height 32, and in colour type 2, height 33 is limited as for 48, giving 512.
    EXPECT_EQ(ComputeMaxWidth(0, 1, 20, m15), 1536u);
    EXPECT_EQ(ComputeMaxWidth(0, 2, 33, m15), 512u);
    // Any height above the type's maximum of 64 gives 0 instead of a width.
    EXPECT_EQ(ComputeMaxWidth(0, 2, 65, m15), 0u); // taller than the type allows
    // without the type; colour types without limits change no maximum
    const SizeLimits free = SizeLimitsFor(m15, 1, false);
    EXPECT_FALSE(free.heightMaxSet);
    EXPECT_EQ(free.heightMax, 512);
    EXPECT_EQ(MaxWidthFor(m15, 1, 64, false), 8192);
    EXPECT_FALSE(SizeLimitsFor(m15, 4, true).heightMaxSet);
}

TEST_F(Logic, LimitsOfATypeBeyondTheCatalogueStayUsable)
{
    // This record is built to test the edges: a height table with two rows, a height limit far
    // above any real screen, and nothing at all for colour type 2.
    const Json odd = Json::parse(R"({
        "curMAX_Width_Algorithm": 1, "Default_Width": 320, "Default_Height": 40,
        "Screen_MaxArea_1": [{"Max_Height": 32, "Max_Width": 640}, {"Max_Height": 96, "Max_Width": 200}],
        "Max_Height_1": 900000, "Min_Width": 32, "Width_Increment": 8, "Height_Increment": 8})");
    const ControllerTypeRecord t(&odd);
    // The first row whose Max_Height is at least the requested height decides the width. Height 16
    // fits the 32 row, giving 640, and height 64 fits the 96 row, giving 200.
    EXPECT_EQ(MaxWidthFor(t, 1, 16, true), 640);  // the height table
    EXPECT_EQ(MaxWidthFor(t, 1, 64, true), 200);
    EXPECT_EQ(MaxWidthFor(t, 1, 100, true), 320); // no row fits: the type's default width
    // The limit of 900000 is cut down to kLargestScreenSide.
    EXPECT_EQ(SizeLimitsFor(t, 1, true).heightMax, kLargestScreenSide);
    EXPECT_EQ(SizeLimitsFor(t, 2, true).heightMax, 40); // no limits for the colour type: its default height
    EXPECT_EQ(MaxWidthFor(t, 2, 16, true), 320);
}

TEST_F(Logic, TheTypesListsFollowItsKeys)
{
    const ControllerTypeTable& cat = ControllerTypeTable::builtin();
    // Nine controller types are listed, and the selection starts on QV-M20.
    const ListFill controllers = ControllerListFill(cat);
    EXPECT_EQ(controllers.items.size(), 9);
    EXPECT_EQ(controllers.items.value(controllers.selected), QStringLiteral("QV-M20"));

    const ControllerTypeRecord m15 = typeNamed(QStringLiteral("QV-M15"));
    const ControllerTypeRecord m20 = typeNamed(QStringLiteral("QV-M20"));
    // QV-M15 offers only modes 0 and 1, so the stored mode 2 is not in its list and the selection
    // falls to the type's default at index 0. For QV-M20, mode 4 sits at index 3.
    ListFill modes = SendModeListFill(m15, 2); // not offered: the default
    EXPECT_EQ(modes.items, (QStringList{T("Serial communication"), T("GPRS communication")}));
    EXPECT_EQ(modes.selected, 0);
    EXPECT_TRUE(modes.enabled);
    EXPECT_EQ(SendModeListFill(m20, 4).selected, 3);
    // a type whose list lacks its own default: the first entry
    const Json noDefault = Json::parse(R"({"Communication_List": [{"Communication": 2}, {"Communication": 4}],
                                          "Default_Communication_Mode": 1})");
    // The type's default mode 1 is not in its own list, so the first entry is selected. The test
    // also expects this list to come out disabled.
    EXPECT_EQ(SendModeListFill(ControllerTypeRecord(&noDefault), 0).selected, 0);
    EXPECT_FALSE(SendModeListFill(ControllerTypeRecord(&noDefault), 0).enabled);

    EXPECT_EQ(BaudListFill(m15, 57600).selected, 1);
    // Unlike the send mode list, the baud list has no fallback: a stored rate that is not offered,
    // such as 4800, leaves nothing selected.
    EXPECT_EQ(BaudListFill(m15, 4800).selected, -1);
    // two colour types offered, three stored: the type's default colour type
    const ListFill colors = ColorListFill(m15, 3);
    EXPECT_EQ(colors.items, (QStringList{T("Single color"), T("Two colors")}));
    EXPECT_EQ(colors.selected, 0);
    EXPECT_EQ(ColorListFill(m15, 2).selected, 1);
    // frequencies are not editable in this catalogue: the default is shown
    const ListFill freq = FrequencyListFill(m15, 3);
    EXPECT_EQ(freq.items.size(), 5);
    EXPECT_EQ(freq.selected, 0);
    EXPECT_EQ(OEFrontListFill(2).selected, 2);
    // Stored value 2 selects index 2. Value 5 is out of range and falls back to index 0.
    EXPECT_EQ(OEFrontListFill(5).selected, 0);
}

// ---- groups and the tree ------------------------------------------------------------------

TEST_F(Logic, TheTreePlacesEveryScreenAsTheProjectTreeDoes)
{
    Json doc = EmptyScreenListDocument(QStringLiteral("1"));
    Json& groups = doc["GroupScreenList"];
    groups.push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    groups.push_back(MakeGroupRecord(2, 2, 1, QStringLiteral("no level 1")));
    groups.push_back(MakeGroupRecord(0, 3, 0, QStringLiteral("Yard")));
    // Screens point to the top level (0), to Hall (1), to the level-2 group that cannot be reached
    // (2), to a group that does not exist (9), and to Yard (3).
    for (auto [name, parent] : {std::pair{"top", 0}, {"in hall", 1}, {"in level 2", 2}, {"nowhere", 9}, {"yard", 3}})
        doc["ScreenList"].push_back(Json{{"Screen_name", name}, {"ParentIndex", parent}});

    const DeviceTreeLayout t = BuildDeviceTreeLayout(doc);
    ASSERT_EQ(t.groups.size(), 2u); // the level-2 group needs a level 1 to be reached
    EXPECT_EQ(t.groups[0].text, QStringLiteral("Hall"));
    EXPECT_EQ(t.groups[1].text, QStringLiteral("Yard"));
    // every screen, placed as the project tree places it: a screen whose
    // group has no node stands at the top level
    const ProjectTreeLayout project = BuildProjectTreeLayout(doc);
    // Each value is an index into t.groups, with -1 meaning the top level. Screens pointing at
    // groups 2 and 9 get -1 because neither group has a node.
    const int expectedParent[] = {-1, 0, -1, -1, 1};
    ASSERT_EQ(t.screens.size(), 5u);
    for (size_t i = 0; i < t.screens.size(); ++i) {
        EXPECT_EQ(t.screens[i].screen, int(i));
        EXPECT_EQ(t.screens[i].parentNode, expectedParent[i]) << i;
        EXPECT_EQ(t.screens[i].parentNode, project.screenParent[i]) << i;
    }

    // without groups: every screen at the top level, in order
    Json flat = EmptyScreenListDocument(QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        flat["ScreenList"].push_back(Json{{"ParentIndex", 0}});
    const DeviceTreeLayout f = BuildDeviceTreeLayout(flat);
    ASSERT_EQ(f.screens.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.screens[size_t(i)].screen, i);
}

TEST_F(Logic, NewGroupRecordsTakeTheSmallestFreeId)
{
    Json groups = Json::array();
    EXPECT_EQ(NextFreeGroupId(groups), 1);
    // With ids 1, 2 and 4 in use, the next record takes 3. Once 3 is added, the smallest free id
    // becomes 5.
    for (int id : {1, 2, 4})
        groups.push_back(MakeGroupRecord(0, id, 0, QStringLiteral("G%1").arg(id)));
    const Json added = NewGroupRecord(groups, 1, 2, QStringLiteral("DefaultGroup1"));
    EXPECT_EQ(added, (Json{{"Level", 1}, {"AbsoluteIndex", 3}, {"ParentIndex", 2}, {"Grp_SelectStatus", -1},
                           {"Text", "DefaultGroup1"}, {"Screenid", -1}}));
    groups.push_back(added);
    EXPECT_EQ(jInt(NewGroupRecord(groups, 0, 0, QStringLiteral("next")), "AbsoluteIndex"), 5);
    EXPECT_EQ(FindGroupRecordIndex(groups, 42), -1);
    // Id 4 is stored at array position 2. The search returns that position, not the id, and
    // returns -1 for an id that is not present.
    EXPECT_EQ(FindGroupRecordIndex(groups, 4), 2);
    // This erases the record at position 1, which is id 2, so id 2 becomes free again.
    groups.erase(1);
    EXPECT_EQ(NextFreeGroupId(groups), 2); // a deleted group's id is used again
}

TEST_F(Logic, RemovingAScreenKeepsRecordsDocumentsAndSlotsInStep)
{
    QTemporaryDir dir;
    DocumentStore store(dir.path());
    // The first read sets up the store's starting screen. The two copies added below get empty
    // document names, and after saving and reading again the test expects three documents, one for
    // each screen.
    store.ReadDeviceSP();
    Json second = store.screen(0);
    for (int i = 1; i <= 2; ++i) {
        second["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
        second["Com_address"] = i + 1;
        second["Screen_ProjectName"] = "";
        store.screenList().push_back(second);
    }
    ASSERT_TRUE(store.saveScreenList());
    store.ReadDeviceSP();
    ASSERT_EQ(store.documentCount(), 3);
    const QString firstDoc = jStr(store.screen(0), "Screen_ProjectName");
    const QString thirdDoc = jStr(store.screen(2), "Screen_ProjectName");
    // The marker tags the third screen's document, so after the removal the test can see that the
    // document moved down to index 1 along with its screen.
    store.projectDocument(2)["marker"] = 3;

    SendStateList slots;
    // Slots are built in the same order as the screens, so removing SC1 must remove slot 1 and
    // shift SC2's slot into its place.
    slots.rebuild({jStr(store.screen(0), "Screen_src"), QStringLiteral("SC1"), QStringLiteral("SC2")});

    EXPECT_EQ(RemoveScreen(store, slots, QStringLiteral("SC1")), RemoveScreenResult::Removed);
    EXPECT_EQ(store.screenCount(), 2);
    EXPECT_EQ(store.documentCount(), 2);
    EXPECT_EQ(slots.count(), 2);
    EXPECT_EQ(slots.slot(1).screenId, QStringLiteral("SC2"));
    EXPECT_EQ(jInt(store.projectDocument(1), "marker"), 3); // the third screen's document moved with it
    EXPECT_EQ(jStr(store.screen(1), "Screen_ProjectName"), thirdDoc);
    // Removing the second screen leaves the first screen's document file on disk.
    EXPECT_TRUE(QFileInfo::exists(firstDoc));
    // a screen that is gone is not looked for at any position
    EXPECT_EQ(RemoveScreen(store, slots, QStringLiteral("SC1")), RemoveScreenResult::NotFound);
    EXPECT_EQ(store.screenCount(), 2);
    EXPECT_EQ(slots.count(), 2);
}
