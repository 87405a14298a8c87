// The design surface driven as the operator drives it: mouse and keys on the
// designer, with what reaches the program document on disk checked after
// every step.
#include "test_main_window_fixture.h"

#include "editor/controls/SpinEditEx.h"
#include "editor/surface/AreaImage.h"
#include "editor/surface/DesignSurface.h"
#include "editor/surface/ProgramFrame.h"
#include "model/FileUtil.h"

#include <QStackedWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class DesignerTest : public MainWindowTest {
protected:
    // A 128 x 32 screen without border: zone 0 at (10, 4) 20 x 10, zone 1 at (60, 4) 30 x 20.
    std::unique_ptr<TFrm_Main> twoZones(int border = 0)
    {
        auto w = open();
        layoutProgram(*w, 128, 32, border, {{1, QRect(10 + border, 4 + border, 20, 10)}, {1, QRect(60, 4 + border, 30, 20)}});
        clickNode(*w, programNode(*w)->child(0));
        return w;
    }
    QTreeWidgetItem* programNode(TFrm_Main& w) { return treeOf(w)->topLevelItem(0)->child(0); }
    QRect image(TFrm_Main& w, int z) { return w.AreaImages().value(z) ? w.AreaImages()[z]->geometry() : QRect(); }
    int saves = 0;
    void countSaves(TFrm_Main& w)
    {
        QObject::connect(&w.store(), &DocumentStore::documentChanged, &w.store(), [this](const DocumentChange& c) {
            if (c.kind == ChangeKind::Keys && c.saved)
                ++saves;
        });
    }
};

} // namespace

TEST_F(DesignerTest, ADragMovesTheZoneAndIsSavedOnceAtTheRelease)
{
    auto w = twoZones();
    countSaves(*w);
    const QByteArray before = documentBytes(*w);
    // Press inside zone 0, move in steps: the image follows, the file does not yet.
    pressOnSurface(*w, QPoint(15, 8));
    for (int i = 1; i <= 5; ++i)
        mouseOnSurface(*w, QEvent::MouseMove, QPoint(15 + 3 * i, 8 + i), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(image(*w, 0), QRect(25, 9, 20, 10));
    EXPECT_EQ(documentBytes(*w), before);
    releaseOnSurface(*w, QPoint(30, 13));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(25, 9, 20, 10));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(60, 4, 30, 20));
    // The tree shows the zone, its sheet the new place.
    EXPECT_EQ(treeOf(*w)->currentItem(), programNode(*w)->child(0));
    EXPECT_EQ(w->PropertyPage->currentIndex(), 3);
    EXPECT_EQ(w->rzspnedt_AreaTw_X->text(), QStringLiteral("25"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("9"));

    // A click without a move writes nothing.
    clickOnSurface(*w, QPoint(30, 12));
    EXPECT_EQ(saves, 1);
}

TEST_F(DesignerTest, MovesAndResizesStayInsideTheAreaPanel)
{
    auto w = twoZones(2); // border 2: the area panel is 124 x 28 and stands at (2, 2)
    ASSERT_EQ(w->AreaPanel->size(), QSize(124, 28));
    // Far to the top left: the zone stops at the panel's corner, stored at the border.
    dragOnSurface(*w, QPoint(15, 8), QPoint(-200, -200));
    EXPECT_EQ(image(*w, 0), QRect(0, 0, 20, 10));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(2, 2, 20, 10));
    // Far to the bottom right.
    dragOnSurface(*w, QPoint(5, 5), QPoint(500, 500));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(128 - 2 - 20, 32 - 2 - 10, 20, 10));

    // The bottom-right handle of zone 1 pulled beyond the panel: cut at its edge.
    clickOnSurface(*w, image(*w, 1).center());
    const QRect handle = w->LMDDesigner->handleRect(w->AreaImages()[1], TDesigner::BottomRight);
    ASSERT_FALSE(handle.isEmpty());
    dragOnSurface(*w, handle.center(), handle.center() + QPoint(300, 300));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(60, 6, 128 - 2 - 60, 32 - 2 - 6));
}

TEST_F(DesignerTest, HandlesResizeFromTheirSideAndEscPutsTheZoneBack)
{
    auto w = twoZones();
    clickOnSurface(*w, image(*w, 1).center());
    TDesigner* d = w->LMDDesigner;
    // Every handle shows; the top-left one moves the corner and keeps the opposite one.
    for (int h = TDesigner::TopLeft; h <= TDesigner::Left; ++h)
        EXPECT_FALSE(d->handleRect(w->AreaImages()[1], TDesigner::Handle(h)).isEmpty()) << h;
    QRect handle = d->handleRect(w->AreaImages()[1], TDesigner::TopLeft);
    dragOnSurface(*w, handle.center(), handle.center() + QPoint(-6, 2));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(54, 6, 36, 18));
    // The right edge: width only.
    handle = d->handleRect(w->AreaImages()[1], TDesigner::Right);
    dragOnSurface(*w, handle.center(), handle.center() + QPoint(10, 7));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(54, 6, 46, 18));
    // A handle cannot fold the zone over: at least one pixel stays.
    handle = d->handleRect(w->AreaImages()[1], TDesigner::Bottom);
    dragOnSurface(*w, handle.center(), handle.center() + QPoint(0, -100));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(54, 6, 46, 1));

    // Esc during a drag: the zone goes back, nothing is stored.
    const QByteArray before = documentBytes(*w);
    pressOnSurface(*w, QPoint(15, 8));
    mouseOnSurface(*w, QEvent::MouseMove, QPoint(40, 12), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(image(*w, 0), QRect(35, 8, 20, 10));
    keyOnSurface(*w, Qt::Key_Escape);
    releaseOnSurface(*w, QPoint(40, 12));
    EXPECT_EQ(image(*w, 0), QRect(10, 4, 20, 10));
    EXPECT_EQ(documentBytes(*w), before);
}

TEST_F(DesignerTest, ARubberBandOverTwoZonesLeavesTheFirstSelected)
{
    auto w = twoZones();
    clickOnSurface(*w, image(*w, 1).center()); // zone 1 selected and on top
    const QByteArray before = documentBytes(*w);
    dragOnSurface(*w, QPoint(2, 30), QPoint(100, 1));
    const QList<QWidget*> sel = w->LMDDesigner->selection();
    ASSERT_EQ(sel.size(), 1);
    EXPECT_EQ(sel[0], w->AreaImages()[0]);
    EXPECT_EQ(w->SelectedAreaImage(), w->AreaImages()[0]);
    EXPECT_EQ(treeOf(*w)->currentItem(), programNode(*w)->child(0));
    EXPECT_EQ(w->editContext().zone, 0);
    EXPECT_EQ(documentBytes(*w), before);

    // A click on the empty panel while a zone node is selected: the program's sheet.
    clickOnSurface(*w, QPoint(110, 28));
    EXPECT_EQ(treeOf(*w)->currentItem(), programNode(*w));
    EXPECT_EQ(w->PropertyPage->currentIndex(), 2);
    EXPECT_EQ(documentBytes(*w), before);
}

TEST_F(DesignerTest, ArrowKeysMoveAZoneUpToItsNeighbourOrTheEdge)
{
    auto w = open();
    // Zone 0 between zone 1 on its right and nothing on its left; zone 2 touches zone 0's bottom.
    layoutProgram(*w, 128, 32, 0,
                  {{1, QRect(20, 0, 20, 10)}, {1, QRect(70, 5, 10, 10)}, {1, QRect(25, 10, 10, 10)}});
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    keyOnSurface(*w, Qt::Key_Right);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(50, 0, 20, 10)); // stops at zone 1
    keyOnSurface(*w, Qt::Key_Left);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(0, 0, 20, 10)); // to the edge, never by one pixel
    keyOnSurface(*w, Qt::Key_Right);
    keyOnSurface(*w, Qt::Key_Down); // zone 2 no longer below it: to the bottom
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(50, 22, 20, 10));
    keyOnSurface(*w, Qt::Key_Up); // zone 1 only touches its right edge: no obstacle
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(50, 0, 20, 10));

    // A zone whose edge lies on the moving zone's edge blocks it: zone 2 stays
    // under zone 0 rather than pass through it.
    clickOnSurface(*w, QPoint(30, 15));
    ASSERT_EQ(w->editContext().zone, 2);
    w->store().Edit(EditTarget::Zone(0, 0, 0), {{"Area_X", 20}, {"Area_Y", 0}});
    keyOnSurface(*w, Qt::Key_Up);
    EXPECT_EQ(geometryOnDisk(*w, 2), QRect(25, 10, 10, 10));
    // The tool buttons do the same.
    action(*w, "tnttlbtn_Hleft")->trigger();
    EXPECT_EQ(geometryOnDisk(*w, 2), QRect(0, 10, 10, 10));
}

TEST_F(DesignerTest, DeleteSpaceAndTabOnTheSurface)
{
    auto w = twoZones();
    // Space does nothing.
    const QByteArray before = documentBytes(*w);
    keyOnSurface(*w, Qt::Key_Space);
    EXPECT_EQ(documentBytes(*w), before);

    // Tab selects the next zone, whose tree node is clicked.
    keyOnSurface(*w, Qt::Key_Tab);
    EXPECT_EQ(w->LMDDesigner->firstSelected(), w->AreaImages()[1]);
    EXPECT_EQ(treeOf(*w)->currentItem(), programNode(*w)->child(1));
    EXPECT_EQ(w->editContext().zone, 1);
    EXPECT_EQ(w->treeClickState().currentKind, nodeKind(programNode(*w)->child(1)));

    // Delete asks, then removes the zone from the file, the tree and the surface.
    prompt.confirmAnswers = {false};
    keyOnSurface(*w, Qt::Key_Delete);
    EXPECT_EQ(w->store().areaCount(0, 0), 2);
    keyOnSurface(*w, Qt::Key_Delete);
    EXPECT_EQ(prompt.messages.last(), QCoreApplication::translate("Kestrova", "Continue to delete this item?"));
    EXPECT_EQ(zoneOnDisk(*w, 1), Json::object());
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(10, 4, 20, 10));
    EXPECT_EQ(programNode(*w)->childCount(), 1);
    EXPECT_EQ(w->AreaImages().size(), 1);
}

TEST_F(DesignerTest, ASharedProgramRefusesMovesSizesAndAlignment)
{
    auto w = open();
    layoutProgram(*w, 128, 32, 0, {{1, QRect(10, 4, 20, 10)}});
    ASSERT_TRUE(w->store().Edit(EditTarget::Program(0, 0), "Pro_showstyle", 8).saved);
    w->ReadDeviceSP();
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    ASSERT_TRUE(w->LMDDesigner->isLocked());
    const QByteArray before = documentBytes(*w);
    dragOnSurface(*w, QPoint(15, 8), QPoint(50, 20));
    EXPECT_EQ(image(*w, 0), QRect(10, 4, 20, 10));
    const QRect handle = w->LMDDesigner->handleRect(w->AreaImages()[0], TDesigner::BottomRight);
    dragOnSurface(*w, handle.center(), handle.center() + QPoint(20, 10));
    keyOnSurface(*w, Qt::Key_Right);
    EXPECT_FALSE(w->LMDDesigner->moveComponent(w->AreaImages()[0], QPoint(40, 4)));
    EXPECT_EQ(image(*w, 0), QRect(10, 4, 20, 10));
    EXPECT_EQ(documentBytes(*w), before);
    // The zone can still be selected; a normal program unlocks again.
    EXPECT_EQ(w->LMDDesigner->firstSelected(), w->AreaImages()[0]);
    w->store().Edit(EditTarget::Program(0, 0), "Pro_showstyle", 7);
    w->ReadDeviceSP();
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    EXPECT_FALSE(w->LMDDesigner->isLocked());
    dragOnSurface(*w, QPoint(15, 8), QPoint(25, 8));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(20, 4, 20, 10));
}

TEST_F(DesignerTest, ReusedImagesTakeTheKindOfTheirNewZone)
{
    auto w = open();
    DocumentStore& st = w->store();
    // Program 0: temperature, font, font, font, font. Program 1: font, temperature, font.
    layoutProgram(*w, 128, 32, 0,
                  {{3, QRect(0, 0, 20, 10)}, {1, QRect(20, 0, 10, 10)}, {1, QRect(30, 0, 10, 10)},
                   {1, QRect(40, 0, 10, 10)}, {1, QRect(50, 0, 10, 10)}});
    ASSERT_TRUE(st.AddProgram(0, 7).added);
    layoutProgram(*w, 128, 32, 0, {{1, QRect(0, 0, 30, 12)}, {3, QRect(40, 0, 20, 10)}, {1, QRect(70, 0, 10, 10)}},
                  0, 1);
    QTreeWidgetItem* screen = treeOf(*w)->topLevelItem(0);
    clickNode(*w, screen->child(0));
    ASSERT_EQ(w->AreaImages().size(), 5);
    QWidget* first = w->AreaImages()[0];
    clickNode(*w, screen->child(1));
    // Images 3 and 4 are freed, 0 to 2 reused under their new names and kinds.
    ASSERT_EQ(w->AreaImages().size(), 3);
    EXPECT_EQ(w->AreaImages()[0], first);
    QSet<QString> names;
    for (int z = 0; z < 3; ++z) {
        auto* img = static_cast<TAreaImage*>(w->AreaImages()[z]);
        EXPECT_EQ(img->Tag(), jInt(st.area(0, 1, z), "Area_type")) << z;
        EXPECT_EQ(img->objectName(), QStringLiteral("Image_0_1_%1_%1").arg(z));
        names << img->objectName();
    }
    EXPECT_EQ(names.size(), 3);
    // The font zone in the image that showed a temperature zone keeps its
    // size when it is drawn and moved.
    dragOnSurface(*w, QPoint(5, 5), QPoint(8, 7));
    EXPECT_EQ(geometryOnDisk(*w, 0, 0, 1), QRect(3, 2, 30, 12));
}

namespace {

// What the design surface shows: every zone image (its name, kind, place,
// picture), the order the images lie on one another, and the area panel as
// drawn.
struct SurfaceShown {
    QStringList images;
    QList<QImage> pictures;
    QStringList stacking;
    QImage drawn;
};

SurfaceShown surfaceShown(TFrm_Main& w)
{
    pump();
    SurfaceShown s;
    for (QWidget* widget : w.AreaImages()) {
        auto* img = static_cast<TAreaImage*>(widget);
        const QRect g = img->geometry();
        s.images << QStringLiteral("%1 kind %2 at %3,%4 %5x%6 %7")
                        .arg(img->objectName())
                        .arg(img->Tag())
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(img->isVisible() ? "shown" : "hidden");
        s.pictures << img->Picture;
    }
    for (QObject* child : w.AreaPanel->children())
        if (auto* img = qobject_cast<TAreaImage*>(child))
            s.stacking << img->objectName();
    s.drawn = w.AreaPanel->grab().toImage();
    return s;
}

} // namespace

// Showing a program reuses the zone images of the program shown before (the
// surplus goes, the rest take their new zone). The surface then shows what
// it shows when it starts from no images: for programs of more, fewer and no
// zones, of other kinds, zones that overlap, after a zone of the program
// before was selected (and brought to the front).
TEST_F(DesignerTest, AProgramShownInTheImagesOfTheOneBeforeLooksAsShownAfresh)
{
    auto w = open();
    DocumentStore& st = w->store();
    const QList<QList<ZonePlan>> programs = {
        {{3, QRect(0, 0, 24, 12)}, {1, QRect(30, 0, 20, 10)}, {1, QRect(60, 4, 30, 20)}, {1, QRect(100, 0, 10, 10)},
         {4, QRect(0, 16, 30, 12)}},
        {{1, QRect(0, 0, 40, 20)}, {1, QRect(20, 8, 40, 20)}, {3, QRect(50, 0, 30, 14)}}, // zones 0 and 1 overlap
        {},
        {{1, QRect(0, 0, 10, 10)}, {1, QRect(5, 5, 10, 10)}, {1, QRect(10, 10, 10, 10)}, {1, QRect(40, 0, 60, 32)},
         {1, QRect(45, 4, 20, 8)}, {3, QRect(100, 0, 28, 16)}},
        {{0, QRect(0, 0, 64, 32)}, {0, QRect(32, 8, 64, 16)}}, // image/text zones of a graphic program, overlapping
    };
    for (int p = 0; p < programs.size(); ++p) {
        if (p > 0) {
            ASSERT_TRUE(st.AddProgram(0, 7).added);
        }
        layoutProgram(*w, 128, 32, p == 3 ? 2 : 0, programs[p], 0, p);
    }
    // Every program after every other, with each zone of the one before selected in turn.
    for (int a = 0; a < programs.size(); ++a) {
        for (int b = 0; b < programs.size(); ++b) {
            for (int selected = -1; selected < int(programs[a].size()); ++selected) {
                w->ShowFirstProject(0, a);
                w->SelectAreaImage(selected);
                w->ShowFirstProject(0, b);
                w->SelectAreaImage(-1);
                const SurfaceShown reused = surfaceShown(*w);
                w->ClearAllAreaImage();
                w->ShowFirstProject(0, b);
                w->SelectAreaImage(-1);
                const SurfaceShown fresh = surfaceShown(*w);
                const auto where = [&] {
                    return testing::Message() << "program " << b << " after program " << a << " with zone "
                                              << selected << " selected";
                };
                EXPECT_EQ(reused.images, fresh.images) << where();
                EXPECT_EQ(reused.stacking, fresh.stacking) << where();
                EXPECT_TRUE(reused.pictures == fresh.pictures) << where();
                EXPECT_TRUE(reused.drawn == fresh.drawn) << where();
            }
        }
    }
}

TEST_F(DesignerTest, TheScreenPanelShowsTheBorderAndTheZonesSitInsideIt)
{
    auto w = open();
    layoutProgram(*w, 96, 32, 3, {{1, QRect(3, 3, 20, 10)}});
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
    EXPECT_EQ(w->ScreenPanel->size(), QSize(96, 32));
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(3, 3, 90, 26));
    EXPECT_EQ(image(*w, 0), QRect(0, 0, 20, 10));
    const QImage expected =
        DrawProgramFrameImage(w->store().program(0, 0), 96, 32, w->programFolder());
    EXPECT_EQ(w->ScreenPanel->Glyph(), expected);
    int lit = 0;
    for (int x = 0; x < 96; ++x)
        lit += expected.pixel(x, 0) != qRgb(0, 0, 0);
    EXPECT_GT(lit, 0); // the pattern shows along the top edge

    // The border goes off: the glyph is black and the area panel fills the screen.
    w->store().Edit(EditTarget::Program(0, 0), "/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 0);
    EXPECT_EQ(w->DesignPanel->geometry(), QRect(0, 0, 96, 32));
    QImage black(96, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(w->ScreenPanel->Glyph(), black);
}

TEST_F(DesignerTest, ModiProgramAllAreaLocateAndSizePushesZonesInsideAGrownBorder)
{
    auto w = open();
    layoutProgram(*w, 64, 32, 0, {{1, QRect(0, 0, 64, 10)}, {1, QRect(50, 20, 14, 12)}});
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
    w->store().Edit(EditTarget::Program(0, 0), {{"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                                {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 4}});
    w->ModiProgramAllAreaLocateAndSize(0, 0);
    // Wider than the room: at 0, cut to the room; the other pushed in from the corner.
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(4, 4, 56, 10));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(46, 16, 14, 12));
}

TEST_F(DesignerTest, TheOutlineRedrawNeedsASelectedZone)
{
    auto w = twoZones();
    clickNode(*w, programNode(*w)); // no zone selected
    ASSERT_EQ(w->SelectedAreaImage(), nullptr);
    w->WMRedrawAreaOutline(); // nothing to draw on, nothing breaks
    clickNode(*w, programNode(*w)->child(1));
    auto* img = static_cast<TAreaImage*>(w->SelectedAreaImage());
    ASSERT_NE(img, nullptr);
    img->Picture.fill(Qt::black);
    w->WMRedrawAreaOutline();
    // A dotted white line: every other pixel of the top row.
    const QRgb a = img->Picture.pixel(2, 0), b = img->Picture.pixel(3, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == qRgb(255, 255, 255) || b == qRgb(255, 255, 255));
    EXPECT_EQ(img->Picture.pixel(5, 5), qRgb(0, 0, 0));
}

TEST_F(DesignerTest, NoProgramAndAFreedSelectedImageLeaveNothingBehind)
{
    auto w = twoZones();
    clickNode(*w, programNode(*w)->child(1));
    ASSERT_EQ(w->SelectedAreaImage(), w->AreaImages()[1]);
    // The selected zone deleted: the zone before it is selected now, a live image.
    action(*w, "tnttlbtn_Delete")->trigger();
    ASSERT_EQ(w->AreaImages().size(), 1);
    EXPECT_EQ(w->SelectedAreaImage(), w->AreaImages()[0]);
    // Freed images leave no selected image behind them.
    w->ClearAllAreaImage();
    EXPECT_EQ(w->SelectedAreaImage(), nullptr);
    EXPECT_TRUE(w->LMDDesigner->selection().isEmpty());
    w->WMRedrawAreaOutline();
    // A program that is not there shows the screen alone; no zone step runs.
    w->ShowFirstProject(0, -1);
    EXPECT_TRUE(w->AreaImages().isEmpty());
    EXPECT_EQ(w->ScreenPanel->size(), QSize(128, 32));
    w->ShowFirstProject(0, 7);
    EXPECT_TRUE(w->AreaImages().isEmpty());
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(10, 4, 20, 10));
}
