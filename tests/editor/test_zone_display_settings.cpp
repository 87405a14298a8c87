// The display settings of the zone sheets as the operator works them: the
// effect group of every kind (effect, speed and hold time written together,
// the hold time preset of a newly chosen effect, a stored effect or speed
// the list cannot show kept), the owner-drawn effect lists, the voice
// panels, the time-out, the pages of a dynamic zone 2, and the lists after a
// change of language.
#include "test_zone_sheet_fixture.h"

#include "editor/controls/EffectListDelegate.h"

#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The effect group of a zone kind's sheet.
struct EffectGroup {
    const char* name;
    int kind;
    const char* effect;
    const char* speed;
    const char* stay;
    const char* files;
};

const EffectGroup kGroups[] = {
    {"Font", 1, "tntcbb_AreaTw_ShowStyle", "sptcombx_AreaTw_ShowSpeed", "rzspnedt_AreaTw_StayTime",
     "tntlst_AreaTw_FileList"},
    {"ImageText", 0, "cbb_TW2_ShowStyle", "cbb_TW2_ShowSpeed", "rzspnedt_TW2_StayTime", "lst_TW2_FileList"},
    {"Dynamic", 6, "tntcomb_AreaDY_ShowStyle", "tntcomb_AreaDY_ShowSpeed", "rzspnedt_AreaDY_StayTime",
     "tntlst_AreaDY_FileList"},
    {"Dynamic2", 7, "tntcbb_AreaDY2_ShowStyle", "tntcbb_AreaDY2_ShowSpeed", "rzspnedt_AreaDY2_StayTime",
     "tntlstbox_AreaDY2_FileList"},
};

void PrintTo(const EffectGroup& g, std::ostream* os) { *os << g.name; }

class EffectGroupTest : public ZoneSheetTest, public ::testing::WithParamInterface<EffectGroup> {
protected:
    // What the zone's effect keys hold on disk: effect, speed, hold time.
    std::tuple<Json, Json, Json> onDisk(TFrm_Main& w)
    {
        const Json z = zoneOnDisk(w, 0);
        return {z["Area_Stunt"], z["Area_Speed"], z["Area_Showtime"]};
    }
};

using Keys = std::tuple<Json, Json, Json>;

} // namespace

TEST_P(EffectGroupTest, ANewlyChosenEffectPresetsTheHoldTimeAndTheGroupIsStoredTogether)
{
    const EffectGroup& g = GetParam();
    auto w = withZone(g.kind);
    auto* stay = named<TRzSpinEditEx>(*w, g.stay);
    operate(stay, Input::type(QStringLiteral("40")));
    EXPECT_EQ(onDisk(*w), Keys(0, 0, 40));
    // Row 1 stays long, row 2 five seconds; the hold time is stored with the effect.
    PickFromPopup(named<QComboBox>(*w, g.effect), 1);
    EXPECT_EQ(onDisk(*w), Keys(1, 0, 255));
    EXPECT_EQ(stay->text(), QStringLiteral("255"));
    // The stored effect is the one shown: speed and hold time preset nothing.
    operate(stay, Input::type(QStringLiteral("40")));
    PickFromPopup(named<QComboBox>(*w, g.speed), 7);
    EXPECT_EQ(onDisk(*w), Keys(1, 7, 40));
    PickFromPopup(named<QComboBox>(*w, g.effect), 2);
    EXPECT_EQ(onDisk(*w), Keys(2, 7, 10));
    // Any other row keeps the hold time.
    operate(stay, Input::type(QStringLiteral("40")));
    PickFromPopup(named<QComboBox>(*w, g.effect), 4);
    EXPECT_EQ(onDisk(*w), Keys(4, 7, 40));
    // The hold time within 0..255.
    operate(stay, Input::type(QString()));
    EXPECT_EQ(onDisk(*w), Keys(4, 7, 0));
    EXPECT_EQ(stay->text(), QStringLiteral("0"));
    operate(stay, Input::type(QStringLiteral("300")));
    EXPECT_EQ(onDisk(*w), Keys(4, 7, 255));
    EXPECT_EQ(stay->text(), QStringLiteral("255"));
    // A file list without a selection: the change selects its first entry.
    auto* files = named<QListWidget>(*w, g.files);
    if (files->count() > 0) {
        files->setCurrentRow(-1);
        PickFromPopup(named<QComboBox>(*w, g.speed), 3);
        EXPECT_EQ(files->currentRow(), 0);
        EXPECT_EQ(onDisk(*w), Keys(4, 3, 255));
    }
    // Showing a zone whose stored effect is row 1 presets nothing.
    storeAndReshow(*w, {{"Area_Stunt", 1}, {"Area_Showtime", 30}});
    PickFromPopup(named<QComboBox>(*w, g.speed), 9);
    EXPECT_EQ(onDisk(*w), Keys(1, 9, 30));
}

TEST_P(EffectGroupTest, AStoredEffectOrSpeedTheListCannotShowStaysUntilAnotherIsChosen)
{
    const EffectGroup& g = GetParam();
    auto w = withZone(g.kind);
    // 29 is no effect of the controller ("Stunt_List" 0 to 5): the list shows its first row.
    storeAndReshow(*w, {{"Area_Stunt", 29}, {"Area_Speed", 4}, {"Area_Showtime", 20}});
    EXPECT_EQ(named<QComboBox>(*w, g.effect)->currentIndex(), 0);
    PickFromPopup(named<QComboBox>(*w, g.speed), 6);
    EXPECT_EQ(onDisk(*w), Keys(29, 6, 20));
    operate(named(*w, g.stay), Input::type(QStringLiteral("12")));
    EXPECT_EQ(onDisk(*w), Keys(29, 6, 12));
    // A speed outside the list (no row shown) stays as well.
    storeAndReshow(*w, {{"Area_Speed", 30}});
    EXPECT_EQ(named<QComboBox>(*w, g.speed)->currentIndex(), -1);
    operate(named(*w, g.stay), Input::type(QStringLiteral("14")));
    EXPECT_EQ(onDisk(*w), Keys(29, 30, 14));
    // Choosing an effect stores it.
    PickFromPopup(named<QComboBox>(*w, g.effect), 3);
    EXPECT_EQ(onDisk(*w), Keys(3, 30, 14));
}

INSTANTIATE_TEST_SUITE_P(Sheets, EffectGroupTest, ::testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneSheetTest, TheDynamic2EffectsStoreTheirCodesAndShowByTheController)
{
    auto w = withZone(7);
    auto* effects = named<QComboBox>(*w, "tntcbb_AreaDY2_ShowStyle");
    ASSERT_EQ(effects->count(), 41);
    EXPECT_EQ(effects->itemText(27), QStringLiteral("Horizontal Blinds"));
    PickFromPopup(effects, 27);
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Stunt"], 29);
    PickFromPopup(effects, 39);
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_Stunt"], 2);
    // Shown again: the row of the code in the controller's list ("Horizontal
    // Blinds" is not there, so row 0).
    PickFromPopup(effects, 27);
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectZone(*w);
    EXPECT_EQ(effects->currentIndex(), 0);
}

TEST_F(ZoneSheetTest, TheEffectListsOfThreeSheetsAreDrawnBlueAndBlackByRow)
{
    // Rows 3 to 9 and 18 to 29 blue, the others black.
    for (int row : {3, 9, 18, 29})
        EXPECT_EQ(EffectRowTextColor(row), QColor(0, 0, 255)) << row;
    for (int row : {0, 2, 10, 17, 30, 40})
        EXPECT_EQ(EffectRowTextColor(row), QColor(0, 0, 0)) << row;

    auto w = withZone(7);
    auto* list = named<QComboBox>(*w, "tntcbb_AreaDY2_ShowStyle");
    // Each row drawn as the pop-up draws it: its text in its colour, on the
    // row's background (a selected row keeps its highlight).
    auto draw = [&](int row, bool selected) {
        QImage image(160, 20, QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = list->view()->palette();
        option.font = list->font();
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        QPainter p(&image);
        list->itemDelegate()->paint(&p, option, list->model()->index(row, 0));
        p.end();
        return image;
    };
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    ASSERT_NE(qobject_cast<TEffectListDelegate*>(list->itemDelegate()), nullptr);
    for (int row : {3, 27}) {
        const QImage image = draw(row, false);
        EXPECT_GT(count(image, qRgb(0, 0, 255)), 0) << row;
        EXPECT_EQ(count(image, qRgb(0, 0, 0)), 0) << row;
        EXPECT_EQ(image.pixel(image.width() - 2, 1), list->view()->palette().color(QPalette::Base).rgb());
        EXPECT_EQ(image.pixel(1, image.height() - 1), qRgb(128, 128, 128)) << "the bottom pixel row is left";
    }
    for (int row : {0, 12}) {
        const QImage image = draw(row, true);
        EXPECT_GT(count(image, qRgb(0, 0, 0)), 0) << row;
        EXPECT_EQ(image.pixel(image.width() - 2, 1), list->view()->palette().color(QPalette::Highlight).rgb());
    }
    // The closed list shows its row in the same colour, also a row a loader selected.
    PickFromPopup(list, 5);
    list->grab();
    EXPECT_EQ(list->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    PickFromPopup(list, 1);
    list->grab();
    EXPECT_EQ(list->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    storeAndReshow(*w, {{"Area_Stunt", 4}});
    list->grab();
    EXPECT_EQ(list->palette().color(QPalette::ButtonText), QColor(0, 0, 255));

    // The dynamic and image/text sheets' lists (and the hidden clearing
    // style); not the font zone's.
    for (const char* name : {"tntcomb_AreaDY_ShowStyle", "cbb_TW2_ShowStyle", "cbb_TW2_ClearStyle"})
        EXPECT_NE(qobject_cast<TEffectListDelegate*>(named<QComboBox>(*w, name)->itemDelegate()), nullptr) << name;
    EXPECT_EQ(qobject_cast<TEffectListDelegate*>(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle")->itemDelegate()),
              nullptr);
}

TEST_F(ZoneSheetTest, TheVoicePanelsStoreTheirNumbersAndTextAsTheListsShowThem)
{
    for (auto [kind, p] : {std::pair{1, "TW"}, std::pair{6, "Dy"}}) {
        SCOPED_TRACE(p);
        QTemporaryDir folder;
        auto w = withZone(kind, folder.path());
        auto name = [p = QString::fromLatin1(p)](const char* part) {
            return QString::fromLatin1(part).arg(p).toLatin1();
        };
        auto list = [&](const char* part) { return named<QComboBox>(*w, name(part).constData()); };
        storeAndReshow(*w, {{"SoundType", 2}, {"SoundSpeed", 7}, {"SoundVolume", 4}});
        const struct {
            const char* list;
            int row;
            const char* key;
            int stored;
        } picks[] = {{"cbb_%1SoundVolume", 9, "SoundVolume", 10}, {"cbb_%1SoundVolume", 0, "SoundVolume", 1},
                     {"cbb_%1SoundTimes", 15, "SoundTimes", 15},  {"cbb_%1SoundTimes", 0, "SoundTimes", 0},
                     {"cbb_%1SoundMode", 1, "SoundMode", 2},      {"cbb_%1SoundSpeed", 10, "SoundSpeed", 10},
                     {"cbb_%1SoundType", 5, "SoundType", 5}};
        for (const auto& pick : picks) {
            if (list(pick.list)->currentIndex() == pick.row)
                PickFromPopup(list(pick.list), pick.row == 0 ? 1 : 0);
            PickFromPopup(list(pick.list), pick.row);
            EXPECT_EQ(zoneOnDisk(*w, 0)[pick.key], pick.stored) << pick.list << " " << pick.row;
        }
        EXPECT_EQ(list("cbb_%1SoundTimes")->currentText(), QStringLiteral("1"));
        // Ticking and unticking "Play voice" changes that key only.
        auto* play = named<QCheckBox>(*w, name("chk_%1SoundPlayVoice").constData());
        operate(play, Input::click());
        EXPECT_EQ(zoneOnDisk(*w, 0)["PlayVoice"], 1);
        Json before = zoneOnDisk(*w, 0);
        operate(play, Input::click());
        Json after = zoneOnDisk(*w, 0);
        EXPECT_EQ(after["PlayVoice"], 0);
        before.erase("PlayVoice");
        after.erase("PlayVoice");
        EXPECT_EQ(after, before);
        // The memo stores its whole text at every keystroke, lines joined with CR LF.
        auto* memo = named<QPlainTextEdit>(*w, name("mmo_%1SoundData").constData());
        focusControl(memo);
        QTest::keyClicks(memo, QStringLiteral("Gate"));
        EXPECT_EQ(zoneOnDisk(*w, 0)["SoundData"], "Gate");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("4"));
        EXPECT_EQ(zoneOnDisk(*w, 0)["SoundData"], "Gate\r\n4");
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        EXPECT_EQ(zoneOnDisk(*w, 0)["SoundData"], "");
    }
}

// The time-out fields hold 0 to 255 like their spin buttons: a typed number
// beyond is shown and stored as 255, what the controller then gets.
TEST_F(ZoneSheetTest, ATypedTimeOutIsHeldTo255LikeItsSpinButtons)
{
    for (auto [kind, name, key] : {std::tuple{6, "rzspnedt_AreaDY_WaitOutTm", "AreaDY_TimeOut"},
                                   std::tuple{7, "rzspnedt_AreaDY2_WaitOutTm", "AreaDY2_TimeOut"}}) {
        SCOPED_TRACE(key);
        auto w = withZone(kind);
        auto* timeout = named<TRzSpinEditEx>(*w, name);
        for (const char* typed : {"300", "70000"}) {
            operate(timeout, Input::type(QString::fromLatin1(typed)));
            EXPECT_EQ(timeout->text(), QStringLiteral("255")) << typed;
            EXPECT_EQ(zoneOnDisk(*w, 0)[key], 255) << typed;
        }
        operate(timeout, Input::type(QStringLiteral("250")));
        EXPECT_EQ(zoneOnDisk(*w, 0)[key], 250);
        operate(timeout, Input::stepUp(10));
        EXPECT_EQ(zoneOnDisk(*w, 0)[key], 255);
        operate(timeout, Input::type(QString()));
        EXPECT_EQ(zoneOnDisk(*w, 0)[key], 0);
        EXPECT_EQ(timeout->text(), QStringLiteral("0"));
    }
}

TEST_F(ZoneSheetTest, ADynamicZone2ChangesItsDataTypeAndPageCount)
{
    auto w = withZone(7);
    const Json page = w->store().area(0, 0, 0)["Area_lstfile"][0];
    storeAndReshow(*w, {{"Area_lstfile", Json::array({page, page, page, page, page})}});
    auto* pages = named<QListWidget>(*w, "tntlstbox_AreaDY2_FileList");
    auto* inner = named<QStackedWidget>(*w, "tntpgcntrl_AreaDY2");
    auto* type = named<QComboBox>(*w, "tntcbb_AreaDY2_DataType");
    ASSERT_EQ(pages->count(), 5);
    // Dot data: no pages, the picture's page.
    PickFromPopup(type, 1);
    Json zone = zoneOnDisk(*w, 0);
    EXPECT_EQ(zone["AreaDY2_DataType"], 1);
    EXPECT_TRUE(zone["Area_lstfile"].empty());
    EXPECT_EQ(pages->count(), 0);
    EXPECT_EQ(inner->currentWidget()->objectName(), QStringLiteral("tntbsht_AreaDY2_Dot"));
    // A picture chosen, then font data again: the picture goes, the path shown stays.
    auto* dot = named<QLineEdit>(*w, "tntedt_AreaDY2_DotFile");
    dot->setText(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 0), "Area_lstfile", Json::array({page})).applied);
    PickFromPopup(type, 0);
    zone = zoneOnDisk(*w, 0);
    EXPECT_EQ(zone["AreaDY2_DataType"], 0);
    EXPECT_TRUE(zone["Area_lstfile"].empty());
    EXPECT_EQ(inner->currentWidget()->objectName(), QStringLiteral("tntbsht_AreaDY2_Font"));
    EXPECT_EQ(dot->text(), QStringLiteral("pic.bmp"));
    // The number of pages: spin buttons and arrow keys within 1..16, no typing.
    auto* count = named<TRzSpinEditEx>(*w, "rzspnedt_AreaDY2_PageNumber");
    operate(count, Input::stepUp(20));
    EXPECT_EQ(zoneOnDisk(*w, 0)["AreaDY2_FontType_PageCount"], 16);
    SendKey(count, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(count->text(), QStringLiteral("16"));
    SendKey(count, Qt::Key_Down);
    EXPECT_EQ(zoneOnDisk(*w, 0)["AreaDY2_FontType_PageCount"], 15);
    // A type changed through another path: the inner page follows.
    treeOf(*w)->setFocus();
    pump();
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 0), "AreaDY2_DataType", 1).applied);
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(inner->currentWidget()->objectName(), QStringLiteral("tntbsht_AreaDY2_Dot"));
}

TEST_F(ZoneSheetTest, ALanguageSwitchRefillsTheListsInTheLanguageAndKeepsWhatTheyShow)
{
    auto w = withZone(1);
    PickFromPopup(named<QComboBox>(*w, "sptcombx_AreaTw_ShowSpeed"), 5);
    PickFromPopup(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle"), 3);
    auto* frameStunt = named<QComboBox>(*w, "tntcbb_Pro_FrameStunt");
    {
        const QSignalBlocker hold(frameStunt);
        frameStunt->setCurrentIndex(-1);
    }
    const QByteArray before = documentBytes(*w);
    named<QAction>(*w, "tntmntm_Language_German")->trigger();
    pump();
    auto tr = [](const char* text) { return QCoreApplication::translate("Kestrova", text); };
    ASSERT_EQ(tr("1(Fastest)"), QStringLiteral("1(Am schnellsten)"));
    const struct {
        const char* list;
        int row;
        const char* text;
    } shown[] = {{"sptcombx_AreaTw_ShowSpeed", 0, "1(Fastest)"}, {"tntcomb_AreaDY_ShowSpeed", 23, "24(Slowest)"},
                 {"cbb_TW2_ShowSpeed", 0, "1(Fastest)"},         {"tntcbb_AreaDY2_ShowSpeed", 0, "1(Fastest)"},
                 {"sptcombx_Pro_FrameSpeed", 0, "1(Fastest)"},   {"tntcbb_AreaTw_ShowStyle", 1, "Direct show"},
                 {"tntcomb_AreaDY_ShowStyle", 0, "Static"},      {"cbb_TW2_ShowStyle", 2, "Move Left"},
                 {"tntcbb_AreaDY2_ShowStyle", 27, "Horizontal Blinds"},
                 {"tntcbb_Pro_FrameStunt", 0, "Flicker"},        {"tntcbb_AreaTmp_Unit", 0, "Degrees Celsius"},
                 {"tntcbb_AreaHum_Unit", 0, "Relative humidity(%RH)"},
                 {"tntcbb_AreaTmp_Mode", 1, "Float"},            {"tntcbb_AreaHum_Case", 1, "Greater than"},
                 {"tntcomb_AreaTW_SingleLine", 1, "Multi-line"}, {"cbb_TWSoundMode", 1, "Play the following"}};
    for (const auto& s : shown) {
        EXPECT_EQ(named<QComboBox>(*w, s.list)->itemText(s.row), tr(s.text)) << s.list;
        EXPECT_NE(tr(s.text), QString::fromUtf8(s.text)) << s.text;
    }
    // The sheet still shows the zone's choices; the border effect list its first entry.
    EXPECT_EQ(named<QComboBox>(*w, "sptcombx_AreaTw_ShowSpeed")->currentIndex(), 5);
    EXPECT_EQ(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle")->currentIndex(), 3);
    EXPECT_EQ(frameStunt->currentIndex(), 0);
    EXPECT_EQ(named<QLabel>(*w, "tntcbb_AreaTw_ShowStyle_Label")->text(), tr("Display method"));
    EXPECT_EQ(w->windowTitle(), tr("Kestrova 2016"));
    // Nothing of the zone was written by the switch.
    EXPECT_EQ(zoneOnDisk(*w, 0), Json::parse(before.toStdString())["Project"][0]["Pro_lstArea"][0]);
    // And back.
    named<QAction>(*w, "tntmntm_Language_English")->trigger();
    pump();
    EXPECT_EQ(named<QComboBox>(*w, "sptcombx_AreaTw_ShowSpeed")->itemText(0), QStringLiteral("1(Fastest)"));
    EXPECT_EQ(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle")->itemText(1), QStringLiteral("Direct show"));
}

TEST_F(ZoneSheetTest, TheEffectListsFollowTheControllerOfTheScreen)
{
    auto w = withZone(1);
    const QStringList expected = {QStringLiteral("Static"),    QStringLiteral("Direct show"),
                                  QStringLiteral("Move Left"), QStringLiteral("Move Right"),
                                  QStringLiteral("Move Up"),   QStringLiteral("Move Down")};
    auto items = [&](const char* name) {
        QStringList out;
        auto* list = named<QComboBox>(*w, name);
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    };
    for (const char* name : {"tntcbb_AreaTw_ShowStyle", "tntcomb_AreaDY_ShowStyle", "cbb_TW2_ShowStyle"})
        EXPECT_EQ(items(name), expected) << name;
    // The dynamic zone 2 keeps its own list.
    w->FillShowStyleLists(jInt(w->store().screen(0), "Screen_control"));
    EXPECT_EQ(items("tntcbb_AreaDY2_ShowStyle").size(), 41);
    EXPECT_EQ(items("tntcbb_AreaDY2_ShowStyle").first(), QStringLiteral("Random"));
}
