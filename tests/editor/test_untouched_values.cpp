// Stored values a sheet's field cannot show (a number beyond its range, a
// flag other than 0 and 1, a day mask with bits no day box shows, a date
// that does not exist, a text beyond the field's length) stay as stored
// when the operator edits something else on the sheet, and the conversion
// refuses those it cannot send with its reason; editing the field itself
// stores the value it holds, as before.
#include "test_zone_sheet_fixture.h"

#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "editor/sheets/ProgramSheet.h"
#include "model/Programs.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const char* const kFrame = "/Pro_tagFrameSetting/0/";
std::string frameKey(const char* key) { return std::string(kFrame) + key; }

// What the operator does with one control.
struct Action {
    const char* control;
    Input input;
};

// One stored value a field cannot show: the object before, an edit of
// another control, the keys that must stand, what the conversion says, and
// an edit of the field itself with the value it stores.
struct KeptCase {
    const char* name;
    int kind; // the zone kind; -1: the program sheet
    KeyValues stored;
    Action other;
    std::vector<std::string> keys;
    const char* refusal; // what the conversion's reason names; nullptr: not checked
    std::function<void(TFrm_Main&)> editField;
    std::string fieldKey;
    Json held;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

Action rename() { return {"tntedtPro_Name", Input::type(QStringLiteral("Evening"))}; }
std::function<void(TFrm_Main&)> doing(const char* control, Input input)
{
    return [control, input](TFrm_Main& w) { operate(named(w, control), input); };
}

const QDate kToday(2030, 1, 15);

std::vector<KeptCase> ProgramCases()
{
    const int line = 3;
    return {
        {"PlayLength", -1, {{"Pro_length", 70000}}, rename(), {"Pro_length"}, "play length",
         doing("rzspnedt_Pro_TimespanLength", Input::type(QStringLiteral("70000"))), "Pro_length", 65535},
        {"PlayTimes", -1, {{"Pro_length", 0}, {"Pro_times", 300}}, rename(), {"Pro_times"}, "\"Pro_times\"",
         doing("rzspnedt_Pro_PlayTimes", Input::type(QStringLiteral("300"))), "Pro_times", 255},
        {"WeekDays", -1, {{"Pro_bEditweek", 1}, {"Pro_playweek", 511}}, rename(), {"Pro_playweek"}, "\"Pro_playweek\"",
         doing("tntchk_Pro_Mon", Input::click()), "Pro_playweek", 0xFC},
        {"WeekSwitch", -1, {{"Pro_bEditweek", 2}}, rename(), {"Pro_bEditweek"}, nullptr,
         doing("tntchk_Pro_Week", Input::click()), "Pro_bEditweek", 1},
        // 30 February 2031 shows as the 28th; 2031-13-40 as 31 December.
        {"StartDate", -1,
         {{"Pro_playDay_Year", 2031}, {"Pro_playDay_Month", 2}, {"Pro_playDay_Day", 30}, {"Pro_endDay_Year", 2032}},
         rename(), {"Pro_playDay_Year", "Pro_playDay_Month", "Pro_playDay_Day"}, "\"Pro_playDay_Day\"",
         doing("tntchk_Pro_Lifespan", Input::click()), "Pro_playDay_Day", 28},
        {"StartMonth", -1,
         {{"Pro_playDay_Year", 2031}, {"Pro_playDay_Month", 13}, {"Pro_playDay_Day", 40}, {"Pro_endDay_Year", 2032}},
         rename(), {"Pro_playDay_Month", "Pro_playDay_Day"}, "\"Pro_playDay_Month\"",
         doing("tntchk_Pro_Lifespan", Input::click()), "Pro_playDay_Month", 12},
        // A stop hour of 120 shows as 23.
        {"PeriodEnd", -1, {{"Pro_lstPeriodSetting", Json::array({MakePeriodSetting(8, 0, 0, 120, 0, 0)})}}, rename(),
         {"Pro_lstPeriodSetting"}, "\"Period_EndHour\"",
         [](TFrm_Main& w) {
             auto* stop = named<QTimeEdit>(w, "tntdtmpckr_Pro_PlayPeriodSettingStop");
             focusControl(stop);
             stop->setCurrentSection(QDateTimeEdit::HourSection);
             SendKey(stop, Qt::Key_Down);
             pump();
         },
         "/Pro_lstPeriodSetting/0/Period_EndHour", 22},
        // 25:00 to 30:00 shows as 23:00 to 23:00.
        {"PeriodStart", -1, {{"Pro_lstPeriodSetting", Json::array({MakePeriodSetting(25, 0, 0, 30, 0, 0)})}}, rename(),
         {"Pro_lstPeriodSetting"}, "\"Period_staHour\"", nullptr, "", Json()},
        {"ProgramType", -1, {{"Pro_showstyle", 5}}, rename(), {"Pro_showstyle"}, nullptr,
         doing("tntcomb_ProgramType", Input::choose(1)), "Pro_showstyle", 24},
        {"ContentType", -1, {{"Pro_Type", 5}}, rename(), {"Pro_Type"}, "unknown program type", nullptr, "", Json()},
        {"Name", -1, {{"Pro_name", std::string(80, 'n')}}, {"tntchk_Pro_Week", Input::click()}, {"Pro_name"}, nullptr,
         doing("tntedtPro_Name", Input::type(QStringLiteral("Short"))), "Pro_name", "Short"},
        // A border flag of 2 shows the border off; the controller draws it.
        {"BorderFlag", -1,
         {{frameKey("Pro_Frame_DispFlag"), 2}, {frameKey("Pro_Frame_DispMode"), 0},
          {frameKey("Pro_Frame_DispLine"), line}, {frameKey("Pro_Frame_DispColor"), 1},
          {frameKey("Pro_Frame_DispWidth"), 3}},
         rename(), {frameKey("Pro_Frame_DispFlag"), frameKey("Pro_Frame_DispWidth")}, nullptr,
         doing("tntchk_Pro_Frame", Input::click()), frameKey("Pro_Frame_DispFlag"), 1},
        // A width other than its pattern's height; another pattern gives its own.
        {"BorderWidth", -1,
         {{frameKey("Pro_Frame_DispFlag"), 1}, {frameKey("Pro_Frame_DispMode"), 0},
          {frameKey("Pro_Frame_DispLine"), line}, {frameKey("Pro_Frame_DispColor"), 1},
          {frameKey("Pro_Frame_DispWidth"), 0}},
         rename(), {frameKey("Pro_Frame_DispWidth")}, nullptr,
         [](TFrm_Main& w) {
             operate(named(w, "tntcomb_Pro_FrameSingleColor"), Input::choose(5));
             EXPECT_EQ(programOnDisk(w)["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"],
                       SingleColorPatterns()[5].height());
         },
         frameKey("Pro_Frame_DispLine"), 5},
    };
}

std::vector<KeptCase> ZoneCases()
{
    const Action unit{"tntcbb_AreaTmp_Unit", Input::choose(1)};
    std::vector<KeptCase> cases = {
        {"TemperatureThreshold", 3, {{"Area_TemperatureThresh", 9999}}, unit, {"Area_TemperatureThresh"},
         "\"Area_TemperatureThresh\"", doing("rzspnedt_AreaTmp_Threshold", Input::type(QStringLiteral("150"))),
         "Area_TemperatureThresh", 100},
        {"HumidityThreshold", 4, {{"Area_HumidityThresh", 9999}},
         {"tntcbb_AreaHum_Case", Input::choose(1)}, {"Area_HumidityThresh"}, "\"Area_HumidityThresh\"",
         doing("rzspnedt_AreaHum_Threshold", Input::type(QStringLiteral("150"))), "Area_HumidityThresh", 100},
        {"NoiseThreshold", 5, {{"Area_NoiseThresh", 9999}}, {"tntcbb_AreaNos_Case", Input::choose(1)},
         {"Area_NoiseThresh"}, nullptr, doing("rzspnedt_AreaNos_Threshold", Input::type(QStringLiteral("150"))),
         "Area_NoiseThresh", 100},
        {"StaticSize", 3, {{"Area_StaticSize", 200}}, unit, {"Area_StaticSize"}, nullptr,
         doing("rzspnedt_AreaTmp_StaticSize", Input::type(QStringLiteral("200"))), "Area_StaticSize", 128},
        {"StaticBold", 4, {{"Area_StaticBold", 2}}, {"tntcbb_AreaHum_Case", Input::choose(1)}, {"Area_StaticBold"},
         nullptr, doing("spbbtn_AreaHum_Bold", Input::click()), "Area_StaticBold", 1},
        {"StaticText", 5, {{"Area_StaticText", std::string(80, 't')}}, {"tntcbb_AreaNos_Case", Input::choose(1)},
         {"Area_StaticText"}, nullptr, doing("tntedt_AreaNos_Static", Input::type(QStringLiteral("T"))),
         "Area_StaticText", "T"},
    };
    // The hold time of every sheet with an effect group, beside a change of speed.
    const std::tuple<const char*, int, const char*, const char*, const char*> groups[] = {
        {"FontHoldTime", 1, "sptcombx_AreaTw_ShowSpeed", "rzspnedt_AreaTw_StayTime", "\"Area_Showtime\""},
        {"ImageTextHoldTime", 0, "cbb_TW2_ShowSpeed", "rzspnedt_TW2_StayTime", "\"Area_Showtime\""},
        {"DynamicHoldTime", 6, "tntcomb_AreaDY_ShowSpeed", "rzspnedt_AreaDY_StayTime", nullptr},
        {"Dynamic2HoldTime", 7, "tntcbb_AreaDY2_ShowSpeed", "rzspnedt_AreaDY2_StayTime", nullptr},
    };
    for (const auto& [name, kind, speed, stay, refusal] : groups)
        cases.push_back({name, kind, {{"Area_Showtime", 300}}, {speed, Input::choose(6)}, {"Area_Showtime"}, refusal,
                         doing(stay, Input::type(QStringLiteral("300"))), "Area_Showtime", 255});
    return cases;
}

class UntouchedValuesTest : public ZoneSheetTest, public ::testing::WithParamInterface<KeptCase> {
protected:
    void SetUp() override
    {
        ZoneSheetTest::SetUp();
        LoadBorderBitmaps(23, 47);
    }
    // The sheet of the case's object, shown with the stored values.
    std::unique_ptr<TFrm_Main> shown(const KeptCase& c)
    {
        if (c.kind >= 0) {
            auto w = withZone(c.kind);
            storeAndReshow(*w, c.stored);
            return w;
        }
        auto w = open();
        QApplication::setActiveWindow(w.get());
        w->programSheet()->setToday([] { return kToday; });
        DocumentStore& st = w->store();
        EXPECT_TRUE(st.Edit(EditTarget::Screen(0), {{"Screen_color", 3}}).applied);
        layoutProgram(*w, 128, 64, 0, {{1, QRect(0, 0, 64, 32)}});
        KeyValues kv = {{"Pro_playDay_Year", 65535}, {"Pro_playDay_Month", 1}, {"Pro_playDay_Day", 15},
                        {"Pro_endDay_Year", 2031},   {"Pro_endDay_Month", 1},  {"Pro_endDay_Day", 15}};
        kv.insert(kv.end(), c.stored.begin(), c.stored.end());
        EXPECT_TRUE(st.Edit(EditTarget::Program(0, 0), kv).applied);
        w->treeClickState() = TreeClickState{};
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        return w;
    }
    static Json onDisk(TFrm_Main& w, int kind) { return kind >= 0 ? zoneOnDisk(w, 0) : programOnDisk(w); }
};

} // namespace

TEST_P(UntouchedValuesTest, AnEditOfAnotherFieldKeepsTheStoredValueAndTheFieldItselfStoresWhatItHolds)
{
    const KeptCase& c = GetParam();
    auto w = shown(c);
    const Json before = onDisk(*w, c.kind);
    for (const std::string& key : c.keys)
        ASSERT_FALSE(valueAt(before, key).is_null()) << key;

    // The operator edits another field: it is stored, the values stand.
    const QByteArray bytes = documentBytes(*w);
    operate(named(*w, c.other.control), c.other.input);
    ASSERT_NE(documentBytes(*w), bytes) << "the other edit is stored";
    const Json after = onDisk(*w, c.kind);
    for (const std::string& key : c.keys)
        EXPECT_EQ(valueAt(after, key), valueAt(before, key)) << key;

    // The conversion refuses what its field cannot take, naming it.
    if (c.refusal) {
        const ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
        EXPECT_FALSE(file.ok);
        EXPECT_TRUE(file.reason.contains(QString::fromLatin1(c.refusal))) << file.reason.toStdString();
    }

    // The field itself edited: it stores the value it holds.
    if (c.editField) {
        c.editField(*w);
        EXPECT_EQ(valueAt(onDisk(*w, c.kind), c.fieldKey), c.held) << c.fieldKey;
    }
}

INSTANTIATE_TEST_SUITE_P(Program, UntouchedValuesTest, ::testing::ValuesIn(ProgramCases()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Zones, UntouchedValuesTest, ::testing::ValuesIn(ZoneCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a handler sets on the operator's behalf is stored, also where the
// field showed that number already for a stored one it cannot show.
TEST_F(UntouchedValuesTest, ValuesAHandlerSetsForTheOperatorAreStoredWhereTheFieldShowedThemAlready)
{
    {
        // A newly chosen effect starts with its hold time: 255 for row 1, where 300 showed as 255.
        auto w = withZone(1);
        storeAndReshow(*w, {{"Area_Showtime", 300}});
        PickFromPopup(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle"), 1);
        EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Stunt"], 1);
        EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Showtime"], 255);
    }
    {
        // "Time Play" starts with 255 seconds and one run, where a count of 0 showed as 1.
        KeptCase c{};
        c.kind = -1;
        c.stored = {{"Pro_length", 0}, {"Pro_times", 0}};
        auto w = shown(c);
        operate(named(*w, "tntrabtn_Pro_TimespanLength"), Input::click());
        EXPECT_EQ(programOnDisk(*w)["Pro_length"], 255);
        EXPECT_EQ(programOnDisk(*w)["Pro_times"], 1);
    }
}

// A first play period or border block that is no object (a damaged file):
// an edit of the sheet stores the edit, and the period or border the sheet
// shows when the operator turns it on.
TEST_F(UntouchedValuesTest, APeriodOrBorderThatIsNoObjectTakesAnEditWithoutFailing)
{
    KeptCase c{};
    c.kind = -1;
    c.stored = {{"Pro_lstPeriodSetting", Json::array({5})}, {"Pro_tagFrameSetting", Json::array({"none"})}};
    auto w = shown(c);
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Evening")));
    Json p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_name"], "Evening");
    EXPECT_EQ(p["Pro_lstPeriodSetting"], Json::array({5}));
    EXPECT_EQ(p["Pro_tagFrameSetting"], Json::array({"none"}));
    // The period box shows the element as a period: a new stop time stores the whole period.
    auto* stop = named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStop");
    focusControl(stop);
    stop->setCurrentSection(QDateTimeEdit::HourSection);
    SendKey(stop, Qt::Key_Up);
    pump();
    p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_lstPeriodSetting"], Json::array({MakePeriodSetting(0, 0, 0, 1, 0, 0)}));
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_tagFrameSetting"][0]["Pro_Frame_DispFlag"], 1);
    EXPECT_EQ(p["Pro_tagFrameSetting"].size(), 1u);
}
