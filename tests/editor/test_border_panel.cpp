// The border panel of the program sheet: switched on and off, its width
// taken from the pattern or the bitmap, the modes a screen offers, a bitmap
// chosen or not, and a colour the screen cannot show.
#include "test_sheet_fixture.h"

#include "convert/BorderPatterns.h"
#include "convert/ConvertTypes.h"
#include "convert/ProgramFile.h"
#include "editor/sheets/ProgramSheet.h"
#include "editor/surface/PanelImage.h"
#include "editor/surface/ProgramFrame.h"
#include "support/Translated.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRadioButton>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class BorderPanelTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        LoadBorderBitmaps(23, 47);
    }
    // A screen of that colour type with program 0 selected; its border block
    // as given.
    std::unique_ptr<TFrm_Main> withBorder(int screenColor, const KeyValues& frame)
    {
        auto w = open();
        QApplication::setActiveWindow(w.get());
        DocumentStore& st = w->store();
        EXPECT_TRUE(st.Edit(EditTarget::Screen(0), "Screen_color", screenColor).applied);
        layoutProgram(*w, 128, 64, 0, {{1, QRect(20, 20, 40, 20)}});
        KeyValues kv;
        for (const auto& [key, value] : frame)
            kv.emplace_back("/Pro_tagFrameSetting/0/" + key, value);
        EXPECT_TRUE(st.Edit(EditTarget::Program(0, 0), kv).applied);
        w->treeClickState() = TreeClickState{};
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        return w;
    }
    static Json frameOnDisk(TFrm_Main& w) { return programOnDisk(w)["Pro_tagFrameSetting"][0]; }
    QString bitmap(int width, int height)
    {
        const QString file = path(QStringLiteral("border_%1x%2.bmp").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(file, "BMP"));
        return file;
    }
};

} // namespace

TEST_F(BorderPanelTest, ASingleColourBorderIsAsDeepAsItsPatternAndOffWritesNoWidth)
{
    auto w = withBorder(1, {{"Pro_Frame_DispFlag", 0}, {"Pro_Frame_DispMode", 0}, {"Pro_Frame_DispLine", 15},
                            {"Pro_Frame_DispColor", 1}});
    // Off: the panel is disabled, the box is offered on every controller.
    EXPECT_TRUE(named(*w, "tntchk_Pro_Frame")->isEnabled());
    EXPECT_FALSE(named(*w, "tntcbb_Pro_FrameStunt")->isEnabled());
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    Json f = frameOnDisk(*w);
    EXPECT_EQ(f["Pro_Frame_DispFlag"], 1);
    EXPECT_EQ(f["Pro_Frame_DispLine"], 15);
    EXPECT_EQ(f["Pro_Frame_DispWidth"], SingleColorPatterns()[15].height());
    EXPECT_EQ(f["Pro_Frame_DispColor"], 1);
    // A single-colour screen has no multi-colour patterns.
    EXPECT_FALSE(named(*w, "tntradbtn_Pro_FrameMuliColor")->isEnabled());
    EXPECT_TRUE(named(*w, "tntcomb_Pro_FrameSingleColor")->isEnabled());
    const int depth = f["Pro_Frame_DispWidth"];
    EXPECT_EQ(w->DesignPanel->geometry().topLeft(), QPoint(depth, depth));
    // The zone inside the border keeps its place on the screen.
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(20, 20, 40, 20));
    // Off again: flag and width 0; mode, colour and pattern still written.
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    f = frameOnDisk(*w);
    EXPECT_EQ(f["Pro_Frame_DispFlag"], 0);
    EXPECT_EQ(f["Pro_Frame_DispWidth"], 0);
    EXPECT_EQ(f["Pro_Frame_DispMode"], 0);
    EXPECT_EQ(f["Pro_Frame_DispLine"], 15);
    EXPECT_EQ(w->DesignPanel->geometry().topLeft(), QPoint(0, 0));
}

TEST_F(BorderPanelTest, TheModesAScreenOffersAndTheStepStoredFromOne)
{
    auto w = withBorder(2, {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 1}, {"Pro_Frame_DispLine", 0},
                            {"Pro_Frame_DispWidth", 1}});
    EXPECT_TRUE(named(*w, "tntradbtn_Pro_FrameMuliColor")->isEnabled());
    EXPECT_TRUE(named<QRadioButton>(*w, "tntradbtn_Pro_FrameMuliColor")->isChecked());
    EXPECT_FALSE(named(*w, "tntcomb_Pro_FrameSingleColor")->isEnabled());
    operate(named(*w, "tntcbb_Pro_FrameStep"), Input::choose(0));
    operate(named(*w, "tntcbb_Pro_FrameStunt"), Input::choose(0));
    operate(named(*w, "sptcombx_Pro_FrameSpeed"), Input::choose(0));
    const Json f = frameOnDisk(*w);
    EXPECT_EQ(f["Pro_Frame_MoveStep"], 1);
    EXPECT_EQ(f["Pro_Frame_DispStype"], 0);
    EXPECT_EQ(f["Pro_Frame_DispSpeed"], 0);
    EXPECT_EQ(f["Pro_Frame_DispWidth"], MuliColorPatterns()[0].height());
}

TEST_F(BorderPanelTest, AManualBorderTakesTheBitmapsHeightUpToEight)
{
    auto w = withBorder(3, {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 0}, {"Pro_Frame_DispLine", 0}});
    // A bitmap 20 high: width 8.
    const QString tall = bitmap(64, 20);
    prompt.fileAnswers = {tall};
    operate(named(*w, "tntradbtn_Pro_FrameOther"), Input::click());
    Json f = frameOnDisk(*w);
    EXPECT_EQ(f["Pro_Frame_DispMode"], 2);
    EXPECT_EQ(f["Pro_Frame_DispWidth"], 8);
    EXPECT_EQ(jStr(f, "Pro_Frame_DispOtherFile"), tall);
    EXPECT_TRUE(named(*w, "tntspnbtn_Pro_FrameOther")->isEnabled());
    // The radio again reuses the stored file without asking.
    operate(named(*w, "tntradbtn_Pro_FrameSingleColor"), Input::click());
    prompt.fileAnswers.clear();
    operate(named(*w, "tntradbtn_Pro_FrameOther"), Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispMode"], 2);
    // "..." always asks: a bitmap 5 high gives 5.
    prompt.fileAnswers = {bitmap(32, 5)};
    operate(named(*w, "tntspnbtn_Pro_FrameOther"), Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispWidth"], 5);
    // A cancelled choice falls back to single colour.
    prompt.fileAnswers.clear();
    operate(named(*w, "tntspnbtn_Pro_FrameOther"), Input::click());
    f = frameOnDisk(*w);
    EXPECT_EQ(f["Pro_Frame_DispMode"], 0);
    EXPECT_TRUE(named<QRadioButton>(*w, "tntradbtn_Pro_FrameSingleColor")->isChecked());
    EXPECT_FALSE(named(*w, "tntedt_Pro_FrameOther")->isEnabled());
}

TEST_F(BorderPanelTest, AColourTheScreenCannotShowIsKeptUntilTheSingleColourBorderIsSwitchedOn)
{
    // Blue stored on a two-colour screen (red, green, yellow): no selection.
    auto w = withBorder(2, {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 0}, {"Pro_Frame_DispColor", 4},
                            {"Pro_Frame_DispLine", 2}});
    EXPECT_EQ(named<QComboBox>(*w, "colcomb_Pro_FrameSingleColor")->currentIndex(), -1);
    operate(named(*w, "tntcbb_Pro_FrameStunt"), Input::choose(2));
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Edge")));
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 4);
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispStype"], 2);
    // Switching the single-colour border on picks the first colour the screen has.
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 4); // off: kept
    operate(named(*w, "tntchk_Pro_Frame"), Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 1);
    EXPECT_EQ(named<QComboBox>(*w, "colcomb_Pro_FrameSingleColor")->currentIndex(), 0);
}

TEST_F(BorderPanelTest, AClickOnTheModeTheBorderHasKeepsAColourTheScreenCannotShow)
{
    auto w = withBorder(2, {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 0}, {"Pro_Frame_DispColor", 4},
                            {"Pro_Frame_DispLine", 2}});
    auto* single = named<QRadioButton>(*w, "tntradbtn_Pro_FrameSingleColor");
    ASSERT_TRUE(single->isChecked());
    operate(single, Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 4);
    EXPECT_EQ(named<QComboBox>(*w, "colcomb_Pro_FrameSingleColor")->currentIndex(), -1);
    // A change from "Suit" to single colour takes the first colour the screen has.
    operate(named(*w, "tntradbtn_Pro_FrameMuliColor"), Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 4);
    operate(single, Input::click());
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispMode"], 0);
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispColor"], 1);
}

TEST_F(BorderPanelTest, StoredValuesTheListsCannotShowAreKeptAndReachTheController)
{
    struct Case {
        const char* name;
        KeyValues frame;
    };
    const Case cases[] = {
        {"effect, speed and step",
         {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 1}, {"Pro_Frame_DispLine", 3},
          {"Pro_Frame_DispWidth", MuliColorPatterns()[3].height()}, {"Pro_Frame_DispStype", 9},
          {"Pro_Frame_DispSpeed", 30}, {"Pro_Frame_MoveStep", 12}}},
        {"single-colour pattern",
         {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 0}, {"Pro_Frame_DispLine", 99},
          {"Pro_Frame_DispColor", 2}, {"Pro_Frame_DispWidth", 1}, {"Pro_Frame_DispStype", 2},
          {"Pro_Frame_DispSpeed", 4}, {"Pro_Frame_MoveStep", 3}}},
        {"multi-colour pattern of a border that is off",
         {{"Pro_Frame_DispFlag", 0}, {"Pro_Frame_DispMode", 1}, {"Pro_Frame_DispLine", 99},
          {"Pro_Frame_DispWidth", 0}}},
        {"width of a bitmap border whose file is gone",
         {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 2}, {"Pro_Frame_DispOtherFile", "/no/such/border.bmp"},
          {"Pro_Frame_DispWidth", 7}, {"Pro_Frame_DispStype", 1}, {"Pro_Frame_DispSpeed", 5},
          {"Pro_Frame_MoveStep", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = withBorder(3, c.frame);
        const Json stored = programOnDisk(*w);
        const ConvertResult block =
            BuildBorderBlock(stored, ReadScreenValues(w->store().screen(0)), w->programFolder());
        ASSERT_TRUE(block.ok) << block.reason.toStdString();
        // The operator renames the program: the writer reads the whole sheet back.
        operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Edge")));
        const Json after = programOnDisk(*w);
        ASSERT_EQ(after["Pro_name"], "Edge");
        EXPECT_EQ(after["Pro_tagFrameSetting"], stored["Pro_tagFrameSetting"]);
        // What the controller gets is the stored border (effect, speed, width, planes).
        const ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
        ASSERT_TRUE(file.ok) << file.reason.toStdString();
        EXPECT_TRUE(file.bytes.contains(block.bytes)) << block.bytes.left(4).toHex().toStdString();
    }
}

TEST_F(BorderPanelTest, AStoredBorderOfAMillionRowsIsDrawnAndInsetAtMostEightDeep)
{
    // A bitmap border whose file is gone, 1,000,000 rows deep as the document holds it.
    QElapsedTimer clock;
    clock.start();
    auto w = withBorder(3, {{"Pro_Frame_DispFlag", 1}, {"Pro_Frame_DispMode", 2},
                            {"Pro_Frame_DispOtherFile", "/no/such/border.bmp"}, {"Pro_Frame_DispWidth", 1000000}});
    EXPECT_EQ(w->ScreenPanel->Glyph().size(), QSize(128, 64));
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(8, 8, 112, 48));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(20, 20, 40, 20));
    // An accepted edit: the stored width stays; the design area, the limits
    // of the position fields and the zone are those of a border of 8.
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Edge")));
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispWidth"], 1000000);
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(8, 8, 112, 48));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(20, 20, 40, 20));
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    EXPECT_EQ(w->rzspnedt_AreaTw_X->Min(), 8);
    // A new zone starts inside that border.
    const AddResult added = w->store().AddArea(0, 0, 1);
    ASSERT_TRUE(added.added);
    EXPECT_EQ(geometryOnDisk(*w, added.zone).topLeft(), QPoint(8, 8));
    // With a pattern, the screen shows the edges of a border 8 rows deep.
    ASSERT_TRUE(w->store()
                    .Edit(EditTarget::Program(0, 0),
                          {{"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1}, {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 6}})
                    .applied);
    Json eight = w->store().program(0, 0);
    eight["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"] = 8;
    EXPECT_EQ(w->ScreenPanel->Glyph(), DrawProgramFrameImage(eight, 128, 64, w->programFolder()));
    EXPECT_EQ(frameOnDisk(*w)["Pro_Frame_DispWidth"], 1000000);
    // The sign would show a border deeper than the one on screen: the
    // conversion refuses it and says why.
    const ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    EXPECT_FALSE(file.ok);
    EXPECT_EQ(file.reason, T("The border width of the program \"%1\" is out of range.").arg("Edge"));
    // Showing and editing took no time worth speaking of (a drawing that
    // grows with the stored number takes many seconds and hundreds of MiB).
    EXPECT_LT(clock.elapsed(), 60000);
}
