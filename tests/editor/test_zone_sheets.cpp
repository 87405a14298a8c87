// The zone sheets: selecting a zone shows the sheet of its kind; each
// sheet's table walked as the operator works it (the key on disk, the
// control after a reload); filling a sheet stores nothing; stored values
// outside a control's range; a kind without a sheet; a colour the screen
// cannot show; a save that fails.
#include "test_zone_sheet_fixture.h"

#include <QListWidget>
#include <QStackedWidget>

#include <deque>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// One row of a sheet's table as the test walks it.
struct Step {
    // Object name of the sheet control the row works; named() looks it up by this name, and it is
    // also the trace label when a row fails.
    const char* control;
    // How operate() works the control, and what expectShows() checks the control shows after the
    // reload; a StepUp input also has its spin value compared with stored.
    Input input;
    // Key read with valueAt() from the zone as written on disk, right after the row is worked.
    const char* key;
    // Value the key must hold, which need not be the input's own number: choosing item 0 of a line
    // mode stores 1, a colour's item 1 stores 2, and stepping the page number up by 2 stores 3.
    Json stored;
};

// One sheet to walk: name labels the test, kind is the zone kind given to withZone(), page is the
// PropertyPage index its sheet must take, and steps are worked in order.
struct SheetCase {
    const char* name;
    int kind;
    int page;
    std::vector<Step> steps;
};

// The voice panel's rows (the screen's controller has voice).
std::vector<Step> voiceSteps(const char* p)
{
    // Builds a control name by putting the panel's prefix in place of %1, so
    // "chk_%1SoundPlayVoice" with "TW" becomes "chk_TWSoundPlayVoice".
    auto n = [p](const char* part) {
        // Step keeps only a const char*, so the built strings must outlive this call; a deque does
        // not move its elements on push_back, so every pointer handed out earlier stays valid for
        // the Font and Dynamic tables alike.
        static std::deque<std::string> keep;
        keep.push_back(QString::fromLatin1(part).arg(QLatin1String(p)).toStdString());
        return keep.back().c_str();
    };
    // The same seven voice rows serve every panel prefix, because the fixture's screen has a
    // controller with voice.
    return {{n("chk_%1SoundPlayVoice"), Input::click(), "PlayVoice", 1},
            {n("cbb_%1SoundType"), Input::choose(3), "SoundType", 3},
            {n("cbb_%1SoundVolume"), Input::choose(0), "SoundVolume", 1},
            {n("cbb_%1SoundSpeed"), Input::choose(2), "SoundSpeed", 2},
            {n("cbb_%1SoundMode"), Input::choose(1), "SoundMode", 2},
            {n("cbb_%1SoundTimes"), Input::choose(15), "SoundTimes", 15},
            {n("mmo_%1SoundData"), Input::type(QStringLiteral("Doors open")), "SoundData", "Doors open"}};
}

// Takes a by value so the caller's list is copied, then appends b; it joins a kind's own rows with
// its voice rows.
std::vector<Step> concat(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One case per zone kind that has a sheet; kind 2 has none and is tested on its own below. Rows
// run in table order, so a row that changes what later rows see, like the data type of dynamic
// zone 2, must come last.
const SheetCase kCases[] = {
    {"Font", 1, 3,
     concat({{"tntedtAreaTw_Name", Input::type(QStringLiteral("Welcome")), "Area_Name", "Welcome"},
             {"tntcbb_AreaTw_ShowStyle", Input::choose(3), "Area_Stunt", 3},
             {"sptcombx_AreaTw_ShowSpeed", Input::choose(5), "Area_Speed", 5},
             {"rzspnedt_AreaTw_StayTime", Input::type(QStringLiteral("40")), "Area_Showtime", 40},
             {"tntcomb_AreaTW_SingleLine", Input::choose(0), "Area_SingleLine", 1},
             {"tntcomb_AreaTW_NewLine", Input::choose(0), "Area_NewLine", 1},
             {"rzspnedt_AreaTW_LineSpace", Input::stepUp(3), "Area_LineSpace", 3}},
            voiceSteps("TW"))},
    {"ImageText", 0, 9,
     {{"edt_TW2_Name", Input::type(QStringLiteral("Logo")), "Area_Name", "Logo"},
      {"cbb_TW2_ShowStyle", Input::choose(4), "Area_Stunt", 4},
      {"cbb_TW2_ShowSpeed", Input::choose(23), "Area_Speed", 23},
      {"rzspnedt_TW2_StayTime", Input::type(QStringLiteral("255")), "Area_Showtime", 255}}},
    {"Dynamic", 6, 7,
     concat({{"tntedtAreaDY_Name", Input::type(QStringLiteral("Queue")), "Area_Name", "Queue"},
             {"tntcomb_AreaDY_ShowStyle", Input::choose(5), "Area_Stunt", 5},
             {"tntcomb_AreaDY_ShowSpeed", Input::choose(1), "Area_Speed", 1},
             {"rzspnedt_AreaDY_StayTime", Input::type(QStringLiteral("7")), "Area_Showtime", 7},
             {"tntcomb_AreaDY_SingleLine", Input::choose(0), "Area_SingleLine", 1},
             {"tntcomb_AreaDY_NewLine", Input::choose(0), "Area_NewLine", 1},
             {"rzspnedt_AreaDY_LineSpace", Input::stepUp(2), "Area_LineSpace", 2},
             {"tntcbb_AreaDY_Status", Input::choose(2), "AreaDY_Status", 2},
             {"rzspnedt_AreaDY_WaitOutTm", Input::type(QStringLiteral("30")), "AreaDY_TimeOut", 30}},
            voiceSteps("Dy"))},
    {"Dynamic2", 7, 8,
     {{"tntedt_AreaDY2_Name", Input::type(QStringLiteral("Board")), "Area_Name", "Board"},
      {"tntcbb_AreaDY2_ShowStyle", Input::choose(2), "Area_Stunt", 2},
      {"tntcbb_AreaDY2_ShowSpeed", Input::choose(9), "Area_Speed", 9},
      {"rzspnedt_AreaDY2_StayTime", Input::type(QStringLiteral("12")), "Area_Showtime", 12},
      {"tntcbb_AreaDY2_SingleLine", Input::choose(0), "Area_SingleLine", 1},
      {"tntcbb_AreaDY2_NewLine", Input::choose(0), "Area_NewLine", 1},
      {"rzspnedt_AreaDY2_LineSpace", Input::stepUp(4), "Area_LineSpace", 4},
      {"rzspnedt_AreaDY2_PageNumber", Input::stepUp(2), "AreaDY2_FontType_PageCount", 3},
      {"tntcbb_AreaDY2_Status", Input::choose(1), "AreaDY2_Status", 1},
      {"rzspnedt_AreaDY2_WaitOutTm", Input::type(QStringLiteral("9")), "AreaDY2_TimeOut", 9},
      // Another data type starts with no entries: last, as it empties the page list.
      {"tntcbb_AreaDY2_DataType", Input::choose(1), "AreaDY2_DataType", 1}}},
    {"Temperature", 3, 4,
     {{"tntedtAreaTmp_Name", Input::type(QStringLiteral("Outside")), "Area_Name", "Outside"},
      {"tntcbb_AreaTmp_SensorType", Input::choose(1), "Area_SensorType", 1},
      {"tntcbb_AreaTmp_Unit", Input::choose(1), "Area_TemperatureUnit", 1},
      {"tntcbb_AreaTmp_Mode", Input::choose(1), "Area_TemperatureMode", 1},
      {"tntcbb_AreaTmp_Case", Input::choose(1), "Area_TemperatureThreshPol", 1},
      {"rzspnedt_AreaTmp_Threshold", Input::type(QStringLiteral("35")), "Area_TemperatureThresh", 35},
      {"clcombx_AreaTmp_Color", Input::choose(1), "Area_TemperatureColor", 2},
      {"clcombx_AreaTmp_Threshold", Input::choose(2), "Area_TemperatureErrColor", 3},
      {"tntedt_AreaTmp_Static", Input::type(QStringLiteral("Outside ")), "Area_StaticText", "Outside "},
      {"tntcbb_AreaTmp_Font", Input::type(QStringLiteral("My Face")), "Area_StaticFont", "My Face"},
      {"rzspnedt_AreaTmp_StaticSize", Input::type(QStringLiteral("20")), "Area_StaticSize", 20},
      {"spbbtn_AreaTmp_Bold", Input::click(), "Area_StaticBold", 1},
      {"spbbtn_AreaTmp_Italic", Input::click(), "Area_StaticItalic", 1},
      {"spbbtn_AreaTmp_Underline", Input::click(), "Area_StaticUnderline", 1}}},
    {"Humidity", 4, 5,
     {{"tntedtAreaHum_Name", Input::type(QStringLiteral("Air")), "Area_Name", "Air"},
      {"tntcbb_AreaHum_Mode", Input::choose(1), "Area_HumidityMode", 1},
      {"tntcbb_AreaHum_Case", Input::choose(1), "Area_HumidityThreshPol", 1},
      {"rzspnedt_AreaHum_Threshold", Input::type(QStringLiteral("80")), "Area_HumidityThresh", 80},
      {"clcombx_AreaHum_Color", Input::choose(2), "Area_HumidityColor", 3},
      {"clcombx_AreaHum_Threshold", Input::choose(0), "Area_HumidityErrColor", 1},
      {"tntedt_AreaHum_Static", Input::type(QStringLiteral("RH")), "Area_StaticText", "RH"},
      {"rzspnedt_AreaHum_StaticSize", Input::type(QStringLiteral("9")), "Area_StaticSize", 9},
      {"spbbtn_AreaHum_Italic", Input::click(), "Area_StaticItalic", 1}}},
    {"Noise", 5, 6,
     {{"tntedtAreaNos_Name", Input::type(QStringLiteral("Hall")), "Area_Name", "Hall"},
      {"tntcbb_AreaNos_Unit", Input::choose(1), "Area_NoiseUnit", 1},
      {"tntcbb_AreaNos_Case", Input::choose(1), "Area_NoiseCondition", 1},
      {"rzspnedt_AreaNos_Threshold", Input::type(QStringLiteral("60")), "Area_NoiseThresh", 60},
      {"clcombx_AreaNos_Color", Input::choose(1), "Area_NoiseColor", 2},
      {"clcombx_AreaNos_Threshold", Input::choose(1), "Area_NoiseErrColor", 2},
      {"tntedt_AreaNos_Static", Input::type(QStringLiteral("dB ")), "Area_StaticText", "dB "},
      {"rzspnedt_AreaNos_StaticSize", Input::type(QStringLiteral("16")), "Area_StaticSize", 16},
      {"spbbtn_AreaNos_Underline", Input::click(), "Area_StaticUnderline", 1}}},
};

// The case's name in the test's output.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// Adds the gtest parameter to ZoneSheetTest, so each case gets withZone(), selectZone() and the
// other helpers.
class ZoneSheetTable : public ZoneSheetTest, public ::testing::WithParamInterface<SheetCase> {};

} // namespace

// Works every row in one window, then opens a second window from disk and checks each control
// shows what was worked.
TEST_P(ZoneSheetTable, EveryRowStoresItsKeyAndShowsItAfterAReload)
{
    const SheetCase& c = GetParam();
    {
        auto w = withZone(c.kind);
        // Asserted first, because every row looks its control up by name on this page.
        ASSERT_EQ(w->PropertyPage->currentIndex(), c.page);
        ASSERT_TRUE(w->PropertyPage->currentWidget()->isEnabled());
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.control);
            // The disk is read after each row, so a control that only stores its key at some later
            // save fails on its own row.
            operate(named(*w, s.control), s.input);
            EXPECT_EQ(valueAt(zoneOnDisk(*w, 0), s.key), s.stored);
        }
        // The static text of a sensor follows the normal colour.
        for (const Step& s : c.steps) {
            // Matches only the normal-colour rows (clcombx_*_Color of temperature, humidity and
            // noise); the threshold colour rows end in "_Threshold" and are skipped. For
            // temperature, Area_StaticColor must then be 2.
            if (QByteArray(s.control).endsWith("_Color")) {
                EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticColor"], s.stored);
            }
        }
        // A new data type of a dynamic zone 2 starts without entries, on its page.
        if (c.kind == 7) {
            EXPECT_TRUE(zoneOnDisk(*w, 0)["Area_lstfile"].empty());
            EXPECT_EQ(named<QStackedWidget>(*w, "tntpgcntrl_AreaDY2")->currentWidget()->objectName(),
                      QStringLiteral("tntbsht_AreaDY2_Dot"));
        }
        clickNode(*w, treeOf(*w)->topLevelItem(0));
    }
    // A new run of the program reads it from disk.
    auto w = open();
    selectZone(*w);
    ASSERT_EQ(w->PropertyPage->currentIndex(), c.page);
    for (const Step& s : c.steps) {
        SCOPED_TRACE(s.control);
        // For text, choice and click rows this check alone holds; a stepped spin is also checked
        // against the number it stored, since the stepped amount alone does not say where it
        // ended.
        expectShows(named(*w, s.control), s.input);
        if (s.input.kind == Input::StepUp) {
            EXPECT_EQ(named<TRzSpinEditEx>(*w, s.control)->value(), s.stored.get<int>());
        }
    }
}

// The name lambda makes each case's name part of the test name, e.g. ".../Font".
INSTANTIATE_TEST_SUITE_P(Sheets, ZoneSheetTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneSheetTest, FillingASheetStoresNothingAndShowsTheZone)
{
    // Every kind that has a sheet; kind 2 has none.
    for (int kind : {0, 1, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        // A fresh folder per kind, declared before the window so the window is destroyed first and
        // the document bytes compared belong to this kind alone.
        QTemporaryDir folder;
        auto w = withZone(kind, folder.path());
        const QByteArray before = documentBytes(*w);
        // Away and back again: the sheet is filled twice, nothing is written.
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        selectZone(*w);
        // Equal bytes after two fills prove that showing a zone writes nothing to disk.
        EXPECT_EQ(documentBytes(*w), before);
        EXPECT_EQ(w->tntlbl_Attirb_Name->text(), jStr(w->store().area(0, 0, 0), "Area_Name"));
        // The loading flag must be back off once the sheet is filled, and the edit context must
        // name the zone.
        EXPECT_FALSE(w->editContext().loading);
        EXPECT_EQ(w->editContext().zone, 0);
    }
}

TEST_F(ZoneSheetTest, StoredValuesOutsideTheControlsShowTheirNearestAndOnlyExactlyOneTicks)
{
    auto w = withZone(3);
    // Values outside what the controls offer: a threshold over the spin's top, tick values of -1
    // and 2, and a fractional correction.
    ASSERT_TRUE(w->store()
                    .Edit(EditTarget::Zone(0, 0, 0),
                          {{"Area_TemperatureThresh", 150}, {"Area_StaticBold", -1}, {"Area_StaticItalic", 2},
                           {"Area_TemperatureCondition", -2.5}})
                    .applied);
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectZone(*w);
    // 150 lies above the spin's range and is shown as the nearest value it can take, 100.
    EXPECT_EQ(named<TRzSpinEditEx>(*w, "rzspnedt_AreaTmp_Threshold")->value(), 100);
    // Only a stored 1 ticks a button: -1 and 2 both leave it unticked.
    EXPECT_FALSE(named<QAbstractButton>(*w, "spbbtn_AreaTmp_Bold")->isChecked());
    EXPECT_FALSE(named<QAbstractButton>(*w, "spbbtn_AreaTmp_Italic")->isChecked());
    // The value stored under Area_TemperatureCondition is shown in the correction field as text,
    // fraction kept.
    EXPECT_EQ(named<QLineEdit>(*w, "tntedt_AreaTmp_Correction")->text(), QStringLiteral("-2.5"));
    // A line mode of 2 is "Multi-line", a volume of 1 the item "1".
    QTemporaryDir other;
    // A second window in its own folder, so its document does not mix with the first.
    auto font = withZone(1, other.path());
    ASSERT_TRUE(font->store().Edit(EditTarget::Zone(0, 0, 0), {{"Area_SingleLine", 2}, {"SoundVolume", 1}}).applied);
    clickNode(*font, treeOf(*font)->topLevelItem(0));
    selectZone(*font);
    EXPECT_EQ(named<QComboBox>(*font, "tntcomb_AreaTW_SingleLine")->currentText(), QStringLiteral("Multi-line"));
    EXPECT_EQ(named<QComboBox>(*font, "cbb_TWSoundVolume")->currentText(), QStringLiteral("1"));
}

TEST_F(ZoneSheetTest, AZoneWithoutFilesHasItsEffectsOff)
{
    auto w = withZone(1);
    // The file list is emptied, then the zone is shown again so the sheet is filled from it.
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 0), "Area_lstfile", Json::array()).applied);
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectZone(*w);
    EXPECT_EQ(named<QListWidget>(*w, "tntlst_AreaTw_FileList")->count(), 0);
    // Without files, every effect control of the font sheet is disabled.
    for (const char* name : {"tntcbb_AreaTw_ShowStyle", "sptcombx_AreaTw_ShowSpeed", "rzspnedt_AreaTw_StayTime",
                             "tntcbb_AreaTw_ClearStyle", "rzspnedt_AreaTw_RepeatTimes"})
        EXPECT_FALSE(named(*w, name)->isEnabled()) << name;
    // With a file: effect, speed and hold time on, the clearing style stays off.
    QTemporaryDir other;
    auto files = withZone(1, other.path());
    EXPECT_EQ(named<QListWidget>(*files, "tntlst_AreaTw_FileList")->count(), 1);
    EXPECT_EQ(named<QListWidget>(*files, "tntlst_AreaTw_FileList")->currentRow(), 0);
    EXPECT_TRUE(named(*files, "tntcbb_AreaTw_ShowStyle")->isEnabled());
    EXPECT_TRUE(named(*files, "rzspnedt_AreaTw_StayTime")->isEnabled());
    EXPECT_FALSE(named(*files, "tntcbb_AreaTw_ClearStyle")->isEnabled());
    // The fixture's font zone holds one file entry, and with it the file list has its first row
    // selected and the text button is shown.
    EXPECT_TRUE(files->tnttlbtn_AreaBmpText_Text->isVisible());
}

TEST_F(ZoneSheetTest, ADynamicZone2ShowsItsPagesOrItsPicture)
{
    auto w = withZone(7);
    EXPECT_EQ(named<QListWidget>(*w, "tntlstbox_AreaDY2_FileList")->count(), 1);
    EXPECT_EQ(named<QStackedWidget>(*w, "tntpgcntrl_AreaDY2")->currentWidget()->objectName(),
              QStringLiteral("tntbsht_AreaDY2_Font"));
    // Dot data: the picture's name, the dot page, no pages in the list.
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 0), "AreaDY2_DataType", 1).applied);
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectZone(*w);
    EXPECT_EQ(named<QListWidget>(*w, "tntlstbox_AreaDY2_FileList")->count(), 0);
    EXPECT_EQ(named<QLineEdit>(*w, "tntedt_AreaDY2_DotFile")->text(), path(QStringLiteral("Documents/a.txt")));
    EXPECT_EQ(named<QStackedWidget>(*w, "tntpgcntrl_AreaDY2")->currentWidget()->objectName(),
              QStringLiteral("tntbsht_AreaDY2_Dot"));
    // The show style stays enabled on the dot page, though the page list is empty.
    EXPECT_TRUE(named(*w, "tntcbb_AreaDY2_ShowStyle")->isEnabled());
}

TEST_F(ZoneSheetTest, AKindWithoutASheetGetsAnEmptyDisabledPage)
{
    auto w = withZone(1);
    ASSERT_EQ(w->PropertyPage->currentIndex(), 3);
    // A second zone whose kind no sheet shows.
    DocumentStore& st = w->store();
    // Zone 1 added to program 0 of screen 0, next to the font zone.
    const AddResult r = st.AddArea(0, 0, 1);
    ASSERT_TRUE(r.added);
    // No case in the table has kind 2, so no sheet shows it.
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 1), {{"Area_type", 2}, {"Area_Name", "Odd"}}).applied);
    w->ReadDeviceSP();
    selectZone(*w);
    // The designer's selection shows the zone's sheet (the tree has no node kind for it).
    w->SelectAreaImage(1);
    pump();
    // The empty page is disabled, so nothing on it can be worked, while the edit context names
    // zone 1.
    EXPECT_EQ(w->PropertyPage->currentWidget()->objectName(), QStringLiteral("tntbsht_None"));
    EXPECT_FALSE(w->PropertyPage->currentWidget()->isEnabled());
    EXPECT_EQ(w->editContext().zone, 1);
    // Nothing of the font zone's sheet can reach the odd zone.
    const QByteArray before = documentBytes(*w);
    auto* name = named<QLineEdit>(*w, "tntedtAreaTw_Name");
    // The font sheet's name field is on a page that is not current, so it is hidden, and the
    // document bytes show nothing was written.
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(documentBytes(*w), before);
}

TEST_F(ZoneSheetTest, AColourTheScreenCannotShowStaysWhenAnotherControlIsEdited)
{
    auto w = withZone(3);
    // A single-colour screen offers red only; the stored blue has no item.
    ASSERT_TRUE(w->store().Edit(EditTarget::Screen(0), "Screen_color", 1).applied);
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 0), {{"Area_TemperatureColor", 4}, {"Area_StaticColor", 4}}).applied);
    w->ReadDeviceSP();
    selectZone(*w);
    // Index -1: no item is selected, as none matches the stored colour.
    EXPECT_EQ(named<QComboBox>(*w, "clcombx_AreaTmp_Color")->currentIndex(), -1);
    // Editing other controls on the same sheet must not store the unselected colour list's state
    // over the stored colours.
    operate(named(*w, "rzspnedt_AreaTmp_Threshold"), Input::type(QStringLiteral("12")));
    operate(named(*w, "tntedt_AreaTmp_Static"), Input::type(QStringLiteral("T")));
    const Json zone = zoneOnDisk(*w, 0);
    EXPECT_EQ(zone["Area_TemperatureThresh"], 12);
    EXPECT_EQ(zone["Area_TemperatureColor"], 4);
    EXPECT_EQ(zone["Area_StaticColor"], 4);
}

TEST_F(ZoneSheetTest, AFailedSaveIsToldOnceAndTheChangeStaysInMemory)
{
    auto w = withZone(1);
    // The document's folder is a file: no save can succeed.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The working project name is kept so the later save can succeed.
    const QString real = jStr(w->store().screen(0), "Screen_ProjectName");
    w->store().screen(0)["Screen_ProjectName"] = toStd(path(QStringLiteral("blocker/doc.pj")));
    // Cleared so the count below holds only what this edit raised.
    prompt.messages.clear();
    operate(named(*w, "tntedtAreaTw_Name"), Input::type(QStringLiteral("Abc")));
    // One message for the failed save, while the new name stays in the document in memory.
    EXPECT_EQ(prompt.messages.size(), 1) << prompt.messages.join('|').toStdString();
    EXPECT_EQ(jStr(w->store().area(0, 0, 0), "Area_Name"), QStringLiteral("Abc"));
    // The tree shows the name the document holds in memory.
    EXPECT_EQ(treeOf(*w)->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Abc"));
    // The next save that works writes it.
    w->store().screen(0)["Screen_ProjectName"] = toStd(real);
    // Another control's edit saves the whole zone, so the name kept in memory is written with the
    // new speed.
    operate(named(*w, "sptcombx_AreaTw_ShowSpeed"), Input::choose(2));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Name"], "Abc");
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Speed"], 2);
    // The save that works adds no message: the count is still the one from the failure.
    EXPECT_EQ(prompt.messages.size(), 1);
}
