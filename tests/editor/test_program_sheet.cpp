// The program sheet: its table walked as the operator works it (keys on
// disk, controls after a reload), the end date repair, dates that form no
// date, the date and time checks, one dynamic program per screen, the
// content type switches, and the program file bytes of a schedule.
#include "test_sheet_fixture.h"

#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "editor/sheets/ProgramSheet.h"
#include "model/Programs.h"
#include "support/Translated.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QDate kToday(2030, 1, 15);

class ProgramSheetTest : public MainWindowTest {
protected:
    // A full-colour screen; program 0 plays on every day (start 15 January,
    // end 15 January 2031) and holds one font zone. The program is selected.
    std::unique_ptr<TFrm_Main> withProgram(const KeyValues& program = {})
    {
        auto w = open();
        QApplication::setActiveWindow(w.get());
        w->programSheet()->setToday([] { return kToday; });
        DocumentStore& st = w->store();
        EXPECT_TRUE(st.Edit(EditTarget::Screen(0), {{"Screen_color", 3}}).applied);
        layoutProgram(*w, 128, 64, 0, {{1, QRect(0, 0, 64, 32)}});
        KeyValues kv = {{"Pro_playDay_Year", 65535}, {"Pro_playDay_Month", 1}, {"Pro_playDay_Day", 15},
                        {"Pro_endDay_Year", 2031},   {"Pro_endDay_Month", 1},  {"Pro_endDay_Day", 15}};
        kv.insert(kv.end(), program.begin(), program.end());
        EXPECT_TRUE(st.Edit(EditTarget::Program(0, 0), kv).applied);
        selectProgram(*w);
        return w;
    }
    void selectProgram(TFrm_Main& w, int program = 0)
    {
        w.treeClickState() = TreeClickState{};
        clickNode(w, treeOf(w)->topLevelItem(0)->child(program));
    }
    static Json frameOnDisk(TFrm_Main& w, int program = 0) { return programOnDisk(w, program)["Pro_tagFrameSetting"][0]; }
};

// One row of the program sheet's table: the program before, what the
// operator does, the key it stores.
struct ProgramRow {
    const char* name;
    KeyValues given;
    const char* control;
    Input input;
    const char* key;
    Json stored;
};
void PrintTo(const ProgramRow& r, std::ostream* os) { *os << r.name; }

const char* const kFrame = "/Pro_tagFrameSetting/0/";
std::string frameKey(const char* key) { return std::string(kFrame) + key; }

const ProgramRow kProgramRows[] = {
    {"Name", {}, "tntedtPro_Name", Input::type(QStringLiteral("Morning")), "Pro_name", "Morning"},
    {"PlayTimes", {{"Pro_length", 0}}, "rzspnedt_Pro_PlayTimes", Input::type(QStringLiteral("7")), "Pro_times", 7},
    // Time play starts with 255 seconds (and one run).
    {"TimePlay", {{"Pro_length", 0}, {"Pro_times", 9}}, "tntrabtn_Pro_TimespanLength", Input::click(), "Pro_length",
     255},
    {"PlayLength", {{"Pro_length", 30}}, "rzspnedt_Pro_TimespanLength", Input::type(QStringLiteral("90")), "Pro_length",
     90},
    {"OrderPlay", {{"Pro_length", 30}}, "tntrabtn_Pro_TimeSpanAuto", Input::click(), "Pro_length", 0},
    {"PlayDates", {}, "tntchk_Pro_Lifespan", Input::click(), "Pro_playDay_Year", 2030},
    {"Weekly", {}, "tntchk_Pro_Week", Input::click(), "Pro_bEditweek", 1},
    {"Monday", {{"Pro_bEditweek", 1}, {"Pro_playweek", 0xFE}}, "tntchk_Pro_Mon", Input::click(), "Pro_playweek", 0xFC},
    {"Period", {}, "tntchk_Pro_PlayPeriodSetting", Input::click(), "Pro_lstPeriodSetting",
     Json::array({MakePeriodSetting(0, 0, 0, 23, 59, 59)})},
    {"Dynamic", {}, "tntcomb_ProgramType", Input::choose(1), "Pro_showstyle", 24},
    {"BorderOn", {}, "tntchk_Pro_Frame", Input::click(), "/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
    {"BorderEffect", {{frameKey("Pro_Frame_DispFlag"), 1}}, "tntcbb_Pro_FrameStunt", Input::choose(3),
     "/Pro_tagFrameSetting/0/Pro_Frame_DispStype", 3},
    {"BorderSpeed", {{frameKey("Pro_Frame_DispFlag"), 1}}, "sptcombx_Pro_FrameSpeed", Input::choose(7),
     "/Pro_tagFrameSetting/0/Pro_Frame_DispSpeed", 7},
    {"BorderStep", {{frameKey("Pro_Frame_DispFlag"), 1}}, "tntcbb_Pro_FrameStep", Input::choose(2),
     "/Pro_tagFrameSetting/0/Pro_Frame_MoveStep", 3},
    {"Suit", {{frameKey("Pro_Frame_DispFlag"), 1}, {frameKey("Pro_Frame_DispMode"), 0}}, "tntradbtn_Pro_FrameMuliColor",
     Input::click(), "/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
    {"MultiPattern", {{frameKey("Pro_Frame_DispFlag"), 1}, {frameKey("Pro_Frame_DispMode"), 1}},
     "tntcomb_Pro_FrameMuliColor", Input::choose(8), "/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 8},
    {"SinglePattern", {{frameKey("Pro_Frame_DispFlag"), 1}, {frameKey("Pro_Frame_DispMode"), 0}},
     "tntcomb_Pro_FrameSingleColor", Input::choose(15), "/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 15},
    {"SingleColour", {{frameKey("Pro_Frame_DispFlag"), 1}, {frameKey("Pro_Frame_DispMode"), 0},
                      {frameKey("Pro_Frame_DispColor"), 1}},
     "colcomb_Pro_FrameSingleColor", Input::choose(2), "/Pro_tagFrameSetting/0/Pro_Frame_DispColor", 3},
};

class ProgramSheetTable : public ProgramSheetTest, public ::testing::WithParamInterface<ProgramRow> {};

} // namespace

TEST_P(ProgramSheetTable, TheRowStoresItsKeyAndShowsItAfterAReload)
{
    const ProgramRow& r = GetParam();
    LoadBorderBitmaps(23, 47);
    QString shown;
    {
        auto w = withProgram(r.given);
        ASSERT_EQ(w->PropertyPage->currentIndex(), 2);
        operate(named(*w, r.control), r.input);
        EXPECT_EQ(valueAt(programOnDisk(*w), r.key), r.stored);
        shown = controlState(named(*w, r.control));
    }
    // A new run of the program reads it from disk.
    auto w = open();
    w->programSheet()->setToday([] { return kToday; });
    selectProgram(*w);
    EXPECT_EQ(controlState(named(*w, r.control)), shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramSheetTable, ::testing::ValuesIn(kProgramRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramSheetTest, WhatTheSheetStoresShowsInTheTreeTheCaptionAndTheSurface)
{
    LoadBorderBitmaps(23, 47);
    auto w = withProgram();
    operate(named(*w, "tntrabtn_Pro_TimespanLength"), Input::click());
    EXPECT_EQ(programOnDisk(*w)["Pro_times"], 1);
    EXPECT_FALSE(named(*w, "rzspnedt_Pro_PlayTimes")->isEnabled());
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Morning")));
    EXPECT_EQ(treeOf(*w)->topLevelItem(0)->child(0)->text(0), QStringLiteral("Morning"));
    EXPECT_EQ(w->tntlbl_Attirb_Name->text(), QStringLiteral("Morning"));
    operate(named(*w, "tntcomb_ProgramType"), Input::choose(1));
    EXPECT_EQ(nodeKind(treeOf(*w)->topLevelItem(0)->child(0)), NodeKind::ProgramDynamic);
    EXPECT_TRUE(named(*w, "tntbtn_Send_DynamicProgram")->isVisible());
    // The border: as deep as its pattern; the design area inside it.
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    operate(named(*w, "tntradbtn_Pro_FrameMuliColor"), Input::click());
    operate(named(*w, "tntcomb_Pro_FrameMuliColor"), Input::choose(8));
    const int depth = MuliColorPatterns()[8].height();
    EXPECT_EQ(programOnDisk(*w)["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"], depth);
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(depth, depth, 128 - 2 * depth, 64 - 2 * depth));
    EXPECT_EQ(w->rzspnedt_AreaTw_X->Min(), depth);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(depth, depth, 64, 32)); // pushed inside the border
}

TEST_F(ProgramSheetTest, TheButtonOfThePlayModeTheProgramHasKeepsItsTimeAndCount)
{
    // A program that plays 600 seconds by time (and keeps 9 runs for order play).
    auto w = withProgram({{"Pro_length", 600}, {"Pro_times", 9}});
    auto* timed = named<QRadioButton>(*w, "tntrabtn_Pro_TimespanLength");
    auto* order = named<QRadioButton>(*w, "tntrabtn_Pro_TimeSpanAuto");
    ASSERT_TRUE(timed->isChecked());
    // "Time Play" pressed with Space, then clicked: the play time and count
    // stay, nothing is asked.
    focusControl(timed);
    SendKey(timed, Qt::Key_Space, QStringLiteral(" "));
    pump();
    EXPECT_EQ(programOnDisk(*w)["Pro_length"], 600);
    EXPECT_EQ(programOnDisk(*w)["Pro_times"], 9);
    operate(timed, Input::click());
    EXPECT_EQ(programOnDisk(*w)["Pro_length"], 600);
    EXPECT_EQ(programOnDisk(*w)["Pro_times"], 9);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(named<TRzSpinEditEx>(*w, "rzspnedt_Pro_TimespanLength")->text(), QStringLiteral("600"));
    EXPECT_EQ(named<TRzSpinEditEx>(*w, "rzspnedt_Pro_PlayTimes")->text(), QStringLiteral("9"));
    // The controller gets 600 seconds (58 02) and 9 runs after the 10 header bytes.
    ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(file.ok) << file.reason.toStdString();
    EXPECT_EQ(file.bytes.mid(10, 3).toHex(), QByteArray("580209"));

    // Order play, clicked twice, keeps the count.
    operate(order, Input::click());
    operate(order, Input::click());
    EXPECT_EQ(programOnDisk(*w)["Pro_length"], 0);
    EXPECT_EQ(programOnDisk(*w)["Pro_times"], 9);
    // Back to time play: a change of the play mode starts at 255 seconds and one run.
    operate(timed, Input::click());
    EXPECT_EQ(programOnDisk(*w)["Pro_length"], 255);
    EXPECT_EQ(programOnDisk(*w)["Pro_times"], 1);
    file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.bytes.mid(10, 3).toHex(), QByteArray("ff0001"));
}

TEST_F(ProgramSheetTest, FillingTheSheetStoresNothing)
{
    auto w = withProgram();
    const QByteArray before = documentBytes(*w);
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectProgram(*w);
    EXPECT_EQ(documentBytes(*w), before);
    EXPECT_FALSE(w->editContext().loading);
    // Without play dates the start shows this year's day, and the week box is
    // ticked only by exactly 1.
    EXPECT_EQ(named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStart")->date(), QDate(2030, 1, 15));
    EXPECT_FALSE(named(*w, "tntdtmpckr_Pro_LifespanStart")->isEnabled());
    ASSERT_TRUE(w->store().Edit(EditTarget::Program(0, 0), {{"Pro_bEditweek", -1}, {"Pro_playweek", 0x82}}).applied);
    selectProgram(*w);
    EXPECT_FALSE(named<QCheckBox>(*w, "tntchk_Pro_Week")->isChecked());
    EXPECT_FALSE(named(*w, "tntchk_Pro_Mon")->isEnabled());
    const char* days[] = {"tntchk_Pro_Mon", "tntchk_Pro_Tues", "tntchk_Pro_Wed", "tntchk_Pro_Thu",
                          "tntchk_Pro_Fri", "tntchk_Pro_Sat", "tntchk_Pro_Sun"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(named<QCheckBox>(*w, days[d])->isChecked(), d == 0 || d == 6) << days[d];
    // No period: 00:00:00 to 23:59:59, off.
    EXPECT_EQ(named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStart")->time(), QTime(0, 0, 0));
    EXPECT_FALSE(named(*w, "tntdtmpckr_Pro_PlayPeriodSettingStop")->isEnabled());
}

TEST_F(ProgramSheetTest, AnEndDateThatIsNoDateOrBeforeTheStartBecomesTheStartAYearLater)
{
    struct Case {
        int startYear, startMonth, startDay, endYear, endMonth, endDay;
        QDate shownEnd;
    };
    const Case cases[] = {
        {2024, 3, 1, 2024, 2, 1, QDate(2025, 3, 1)},
        {2024, 2, 29, 2024, 2, 30, QDate(2025, 2, 28)},
        {2024, 4, 30, 2024, 4, 31, QDate(2025, 4, 30)},
        {65535, 5, 10, 2030, 5, 9, QDate(2031, 5, 10)}, // without dates: this year's 10 May
        {2024, 6, 1, 2024, 6, 1, QDate(2024, 6, 1)},    // equal: kept
    };
    auto w = withProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownEnd.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(w->store()
                        .Edit(EditTarget::Program(0, 0),
                              {{"Pro_playDay_Year", c.startYear}, {"Pro_playDay_Month", c.startMonth},
                               {"Pro_playDay_Day", c.startDay}, {"Pro_endDay_Year", c.endYear},
                               {"Pro_endDay_Month", c.endMonth}, {"Pro_endDay_Day", c.endDay}})
                        .applied);
        selectProgram(*w);
        EXPECT_EQ(named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStop")->date(), c.shownEnd);
        const Json p = programOnDisk(*w);
        EXPECT_EQ(QDate(p["Pro_endDay_Year"], p["Pro_endDay_Month"], p["Pro_endDay_Day"]), c.shownEnd);
        EXPECT_EQ(p["Pro_playDay_Year"], c.startYear); // the start is never repaired
    }
}

TEST_F(ProgramSheetTest, AStoredStartOrTimeThatIsNoDateShowsTheNearestAndIsWrittenOnlyByAnEdit)
{
    auto w = withProgram({{"Pro_playDay_Year", 2031},
                          {"Pro_playDay_Month", 13},
                          {"Pro_playDay_Day", 40},
                          {"Pro_endDay_Year", 2032},
                          {"Pro_lstPeriodSetting", Json::array({MakePeriodSetting(25, 61, 7, 30, 0, 0)})},
                          {"Pro_name", "Late"}});
    // The loader finished: every control filled, loading clear.
    EXPECT_FALSE(w->editContext().loading);
    EXPECT_EQ(named<QLineEdit>(*w, "tntedtPro_Name")->text(), QStringLiteral("Late"));
    EXPECT_EQ(named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStart")->date(), QDate(2031, 12, 31));
    EXPECT_EQ(named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStart")->time(), QTime(23, 59, 7));
    EXPECT_EQ(programOnDisk(*w)["Pro_playDay_Month"], 13);
    // An edit of another field leaves them as stored.
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Later")));
    Json p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_name"], "Later");
    EXPECT_EQ(p["Pro_playDay_Month"], 13);
    EXPECT_EQ(p["Pro_playDay_Day"], 40);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_staHour"], 25);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_EndHour"], 30);
    // An edit of the start date stores it as the sheet shows it; the start
    // time likewise, and the stop time stays.
    operate(named(*w, "tntchk_Pro_Lifespan"), Input::click());
    auto* from = named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStart");
    focusControl(from);
    from->setCurrentSection(QDateTimeEdit::HourSection);
    SendKey(from, Qt::Key_Down);
    pump();
    p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_playDay_Year"], 65535);
    EXPECT_EQ(p["Pro_playDay_Month"], 12);
    EXPECT_EQ(p["Pro_playDay_Day"], 31);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_staHour"], 22);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_staMinute"], 59);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_EndHour"], 30);
}

TEST_F(ProgramSheetTest, AStartAfterTheEndIsRefusedByMovingTheStart)
{
    auto w = withProgram({{"Pro_playDay_Year", 2030}});
    auto* stop = named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStop");
    ASSERT_TRUE(stop->isEnabled());
    // The stop date two years back: before the start.
    focusControl(stop);
    stop->setCurrentSection(QDateTimeEdit::YearSection);
    SendKey(stop, Qt::Key_Down);
    SendKey(stop, Qt::Key_Down);
    pump();
    EXPECT_TRUE(prompt.messages.contains(QStringLiteral("The begin date must be earlier than the end date!")));
    EXPECT_EQ(named<QDateEdit>(*w, "tntdtmpckr_Pro_LifespanStart")->date(), QDate(2029, 1, 15));
    Json p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_playDay_Year"], 2029);
    EXPECT_EQ(p["Pro_endDay_Year"], 2029);
    // The period's times likewise.
    prompt.messages.clear();
    operate(named(*w, "tntchk_Pro_PlayPeriodSetting"), Input::click());
    auto* to = named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStop");
    focusControl(to);
    to->setCurrentSection(QDateTimeEdit::HourSection);
    to->setTime(QTime(5, 0, 0)); // what typing "05" into the hours gives
    pump();
    ASSERT_EQ(prompt.messages.size(), 0); // 00:00:00 to 05:00:00 is in order
    auto* from = named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStart");
    focusControl(from);
    from->setCurrentSection(QDateTimeEdit::HourSection);
    for (int i = 0; i < 6; ++i)
        SendKey(from, Qt::Key_Up);
    pump();
    EXPECT_TRUE(prompt.messages.contains(QStringLiteral("The begin time must be earlier than the end time!")));
    EXPECT_EQ(from->time(), QTime(5, 0, 0));
    p = programOnDisk(*w);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_staHour"], 5);
    EXPECT_EQ(p["Pro_lstPeriodSetting"][0]["Period_EndHour"], 5);
}

TEST_F(ProgramSheetTest, AScreenKeepsOneDynamicProgram)
{
    auto w = withProgram();
    DocumentStore& st = w->store();
    const AddResult second = st.AddProgram(0);
    ASSERT_TRUE(second.added);
    ASSERT_TRUE(st.Edit(EditTarget::Program(0, second.program), "Pro_showstyle", 24).applied);
    w->ReadDeviceSP();
    selectProgram(*w);
    auto* type = named<QComboBox>(*w, "tntcomb_ProgramType");
    // Cancel: nothing changes, the list goes back to "Normal".
    prompt.confirmAnswers = {false};
    operate(type, Input::choose(1));
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(programOnDisk(*w, 0)["Pro_showstyle"], 7);
    EXPECT_EQ(programOnDisk(*w, 1)["Pro_showstyle"], 24);
    // OK: the other program becomes normal in the same save.
    prompt.confirmAnswers = {true};
    operate(type, Input::choose(1));
    EXPECT_EQ(programOnDisk(*w, 0)["Pro_showstyle"], 24);
    EXPECT_EQ(programOnDisk(*w, 1)["Pro_showstyle"], 7);
    EXPECT_EQ(nodeKind(treeOf(*w)->topLevelItem(0)->child(1)), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeKind(treeOf(*w)->topLevelItem(0)->child(0)), NodeKind::ProgramDynamic);
    // Asking again for the program that is the dynamic one asks nothing.
    prompt.messages.clear();
    operate(type, Input::choose(0));
    operate(type, Input::choose(1));
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(ProgramSheetTest, AProgramWithZonesOfOneContentTypeKeepsIt)
{
    auto w = withProgram();
    // The font zone refuses the graphic type; the font button is checked again.
    auto* graphic = named<QRadioButton>(*w, "radbtn_GraphicProgram");
    {
        const QSignalBlocker hold(graphic);
        graphic->setChecked(true);
    }
    w->programSheet()->radbtn_GraphicProgramClick();
    EXPECT_TRUE(prompt.messages.contains(T("The program contains the font area, please delete font area "
                                           "of the program, and then switch to graphic program type.")));
    EXPECT_TRUE(named<QRadioButton>(*w, "radbtn_FontProgram")->isChecked());
    EXPECT_EQ(programOnDisk(*w)["Pro_Type"], 0);
}

TEST_F(ProgramSheetTest, TheScheduleReachesTheProgramFile)
{
    auto w = withProgram({{"Pro_playDay_Year", 2030}, {"Pro_bEditweek", 1}, {"Pro_playweek", 0xFE}});
    operate(named(*w, "tntrabtn_Pro_TimespanLength"), Input::click());
    operate(named(*w, "rzspnedt_Pro_TimespanLength"), Input::type(QStringLiteral("300")));
    for (const char* day : {"tntchk_Pro_Tues", "tntchk_Pro_Wed", "tntchk_Pro_Thu", "tntchk_Pro_Fri", "tntchk_Pro_Sat"})
        operate(named(*w, day), Input::click());
    operate(named(*w, "tntchk_Pro_PlayPeriodSetting"), Input::click());
    auto* from = named<QTimeEdit>(*w, "tntdtmpckr_Pro_PlayPeriodSettingStart");
    focusControl(from);
    from->setCurrentSection(QDateTimeEdit::HourSection);
    for (int i = 0; i < 8; ++i)
        SendKey(from, Qt::Key_Up);
    pump();
    const ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(file.ok) << file.reason.toStdString();
    // After the 10 header bytes: length 300, one run, 15 Jan 2030 to 15 Jan
    // 2031 in BCD, Monday and Sunday, one period 08:00:00 to 23:59:59.
    const QByteArray expected = QByteArray::fromHex("2c0101" "30200115" "31200115" "82" "0101" "080000" "235959");
    EXPECT_EQ(file.bytes.mid(10, expected.size()).toHex(), expected.toHex());
    // Without play dates the start year is FF FF.
    operate(named(*w, "tntchk_Pro_Lifespan"), Input::click());
    const ConvertResult off = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(off.ok);
    EXPECT_EQ(off.bytes.mid(13, 4).toHex(), QByteArray("ffff0115"));
}
