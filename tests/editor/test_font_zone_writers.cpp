// The writers the font zone sheet shares with the sensor sheets: the limits
// of the position and size fields for a screen and border, the write-back of
// a zone the designer moved, a zone renamed at each keystroke, and the
// packed rim values.
#include "test_file_list_fixture.h"

#include "editor/controls/SpinEditEx.h"
#include "editor/preview/ZoneImageDraw.h"
#include "editor/surface/Designer.h"

#include <QLabel>
#include <QLineEdit>

using namespace kestrova;
using namespace kestrova::test;

// With a border of 2 on the resized 128 x 64 screen, the fields allow width up to 128 - 2*2 = 124
// and height up to 64 - 2*2 = 60, and x and y no lower than 2; the same limits must hold on all
// four sheets.
TEST_F(FileListTest, SetAreaProperBoundsTheFieldsByScreenAndBorder)
{
    auto w = zoneOf(1, QRect(2, 2, 40, 16));
    // The screen is resized in the store after the zone was laid out, so the limits checked below
    // can only come from the size SetAreaProper reads at its call.
    ASSERT_TRUE(w->store().Edit(EditTarget::Screen(0), {{"Screen_Width", 128}, {"Screen_Height", 64}}).applied);
    w->SetAreaProper(0, 2);
    for (ZoneSheet sheet : {ZoneSheet::TW, ZoneSheet::Temperature, ZoneSheet::Humidity, ZoneSheet::Noise}) {
        TZoneGeometryFields* g = w->geometryFields(sheet);
        EXPECT_EQ(g->field(GeometryField::Width)->Max(), 124);
        EXPECT_EQ(g->field(GeometryField::Height)->Max(), 60);
        EXPECT_EQ(g->field(GeometryField::X)->Min(), 2);
        EXPECT_EQ(g->field(GeometryField::Y)->Min(), 2);
        EXPECT_EQ(g->field(GeometryField::Width)->Min(), 1);
    }
}

// The screen border is 3, so the image moved to (10, 0) on the designer is stored as (13, 3): the
// border is added to each coordinate, while the 30 x 10 size is stored unchanged.
TEST_F(FileListTest, AZoneMovedInTheDesignerIsStoredWithTheBorderAdded)
{
    auto w = open();
    layoutProgram(*w, 128, 32, 3, {{1, QRect(20, 10, 30, 10)}});
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    QWidget* image = w->AreaImages().value(0);
    ASSERT_NE(image, nullptr);
    image->move(10, 0);
    w->ModiAreaSizeProper(0, 0, 0, image);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(13, 3, 30, 10));
}

TEST_F(FileListTest, RenamingAZoneRenamesItsNodeAndHeadingAtEachKeystroke)
{
    auto w = zoneOf(1);
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("tntedtAreaTw_Name"));
    ASSERT_NE(name, nullptr);
    // The field takes focus and its text is selected first, so the first key replaces the old name
    // and the typed names read "D", then "Do".
    name->setFocus(Qt::MouseFocusReason);
    pump();
    name->selectAll();
    QTreeWidgetItem* node = treeOf(*w)->topLevelItem(0)->child(0)->child(0);
    for (const QString& typed : {QStringLiteral("D"), QStringLiteral("Do")}) {
        QTest::keyClick(name, typed.back().toLatin1());
        pump();
        EXPECT_EQ(node->text(0), typed);
        EXPECT_EQ(w->tntlbl_Attirb_Name->text(), typed);
        // The stored name must already match after each key, not only once the field loses focus.
        EXPECT_EQ(jStr(zoneOnDisk(*w, 0), "Area_Name"), typed);
    }
}

// As the cases show, 128 is the on value, thickness counts in steps of 8 and the colour index
// fills the low three bits: 136 = 128 + 1*8 + 0, and 255 = 128 + 15*8 + 7.
TEST(AreaRimValue, PackedAndUnpacked)
{
    const struct {
        long long value;
        bool on;
        int thickness;
        int colour;
    } cases[] = {{136, true, 1, 0}, {3, true, 0, 3}, {0, false, 0, 0}, {128 + 15 * 8 + 7, true, 15, 7}};
    for (const auto& c : cases) {
        const AreaRim rim = GetAreaFrameValue(c.value);
        EXPECT_EQ(rim.on, c.on) << c.value;
        EXPECT_EQ(rim.thickness, c.thickness) << c.value;
        EXPECT_EQ(rim.colorIndex, c.colour) << c.value;
    }
    EXPECT_EQ(SetAreaFrameValue(true, 1, 0), 136);
    EXPECT_EQ(SetAreaFrameValue(true, 15, 7), 255);
    // A rim that is off packs to 0 whatever thickness and colour are given.
    EXPECT_EQ(SetAreaFrameValue(false, 3, 2), 0);
    // Values outside their ranges do not spill into the other bits.
    EXPECT_EQ(SetAreaFrameValue(true, 16, 8), 128);
}
