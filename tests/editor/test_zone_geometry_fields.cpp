// The position and size fields of the zone sheets, typed into as the
// operator types: the text is corrected into the room inside the screen and
// its border, the zone on disk and its image follow, and values a loader
// puts into the fields are never written back.
#include "test_sheet_fixture.h"

#include "editor/controls/LoadingScope.h"
#include "editor/controls/SpinEditEx.h"
#include "model/FileUtil.h"

#include <QLineEdit>
#include <QStackedWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class GeometryFieldsTest : public MainWindowTest {
protected:
    std::unique_ptr<TFrm_Main> shown(int width, int height, int border, const QList<ZonePlan>& zones)
    {
        auto w = open();
        QApplication::setActiveWindow(w.get());
        layoutProgram(*w, width, height, border, zones);
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
        return w;
    }
    TRzSpinEditEx* field(TFrm_Main& w, const char* name) { return named<TRzSpinEditEx>(w, name); }
    // Focus into the field, select its text and type over it (an empty text
    // clears it with Backspace).
    void typeInto(TRzSpinEditEx* f, const QString& text)
    {
        operate(f, Input::type(text));
        pump();
    }
};

} // namespace

TEST_F(GeometryFieldsTest, AFontZoneIsKeptInsideTheScreen)
{
    // 64 x 32 without border, a font zone 20 wide.
    auto w = shown(64, 32, 0, {{1, QRect(0, 0, 20, 10)}});
    ASSERT_EQ(w->PropertyPage->currentIndex(), 3);
    typeInto(field(*w, "rzspnedt_AreaTw_X"), QStringLiteral("50"));
    EXPECT_EQ(w->rzspnedt_AreaTw_X->text(), QStringLiteral("44"));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(44, 0, 20, 10));
    EXPECT_EQ(w->AreaImages()[0]->geometry(), QRect(44, 0, 20, 10));

    typeInto(field(*w, "rzspnedt_AreaTw_Height"), QStringLiteral("70"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Height->text(), QStringLiteral("32"));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(44, 0, 20, 32));
    EXPECT_EQ(w->AreaImages()[0]->geometry(), QRect(44, 0, 20, 32));

    // The width is held to what the position leaves: 64 - 44.
    typeInto(field(*w, "rzspnedt_AreaTw_Width"), QStringLiteral("30"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Width->text(), QStringLiteral("20"));
    EXPECT_EQ(geometryOnDisk(*w, 0).width(), 20);
    EXPECT_EQ(w->rzspnedt_AreaTw_Width->Max(), 64);
}

TEST_F(GeometryFieldsTest, AnEmptiedFieldTakesItsMinimumAndTheBorderBoundsIt)
{
    // An image/text zone with a border of 2 on 64 x 32.
    auto w = shown(64, 32, 2, {{0, QRect(10, 10, 20, 10)}});
    ASSERT_EQ(w->PropertyPage->currentIndex(), 9);
    typeInto(field(*w, "rzspnedt_TW2_X"), QString());
    EXPECT_EQ(w->rzspnedt_TW2_X->text(), QStringLiteral("2"));
    EXPECT_EQ(geometryOnDisk(*w, 0).x(), 2);
    EXPECT_EQ(w->AreaImages()[0]->geometry().topLeft(), QPoint(0, 8));

    // The limits of every sheet follow the screen and the border.
    struct Limit {
        const char* name;
        int min, max;
    };
    const Limit limits[] = {{"rzspnedt_TW2_X", 2, 62},       {"rzspnedt_TW2_Y", 2, 30},
                            {"rzspnedt_TW2_Width", 1, 62},   {"rzspnedt_TW2_Height", 1, 30},
                            {"rzspnedt_AreaNos_X", 2, 62},   {"rzspnedt_AreaTmp_Height", 1, 30},
                            {"rzspnedt_AreaDY_X", 2, 62},    {"rzspnedt_AreaDY_Width", 1, 62},
                            {"rzspnedt_AreaDY2_Y", 2, 30},   {"rzspnedt_AreaDY2_Width", 1, 62}};
    for (const Limit& l : limits) {
        EXPECT_EQ(field(*w, l.name)->Min(), l.min) << l.name;
        EXPECT_EQ(field(*w, l.name)->Max(), l.max) << l.name;
    }
    // "10" typed with a minimum of 2: the "1" waits for the "0".
    typeInto(field(*w, "rzspnedt_TW2_X"), QStringLiteral("10"));
    EXPECT_EQ(w->rzspnedt_TW2_X->text(), QStringLiteral("10"));
    EXPECT_EQ(geometryOnDisk(*w, 0).x(), 10);
    // A width text of 60 with X = 10 becomes 52 (62 - 10).
    {
        const QSignalBlocker hold(w->rzspnedt_TW2_Width);
        w->rzspnedt_TW2_Width->setText(QStringLiteral("60"));
    }
    w->SetAreaInputVaild(1, 0, 0);
    EXPECT_EQ(w->rzspnedt_TW2_Width->text(), QStringLiteral("52"));
}

TEST_F(GeometryFieldsTest, ThePositionCorrectionEndsWhereTheWidthLeavesNoRoom)
{
    // The zone fills the inner width: there is no room for another X than the minimum.
    auto w = shown(64, 32, 2, {{1, QRect(2, 6, 60, 10)}});
    typeInto(field(*w, "rzspnedt_AreaTw_X"), QStringLiteral("9"));
    EXPECT_EQ(w->rzspnedt_AreaTw_X->text(), QStringLiteral("2"));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(2, 6, 60, 10));
    // A number below the minimum left in the field is corrected when the field is left.
    typeInto(field(*w, "rzspnedt_AreaTw_Y"), QStringLiteral("1"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("1"));
    EXPECT_EQ(geometryOnDisk(*w, 0).y(), 6);
    w->TntTree_Project->setFocus(Qt::MouseFocusReason);
    pump();
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("2"));
    EXPECT_EQ(geometryOnDisk(*w, 0).y(), 2);
}

// The dynamic zones stay inside the screen and its border like every other
// zone: a width of 8192 on a 64 x 32 screen with a border of 2 is held to
// what the position leaves, and X 0 (under the border) becomes 2.
TEST_F(GeometryFieldsTest, TheDynamicSheetsKeepTheirZonesInsideTheScreen)
{
    for (auto [kind, page, prefix] : {std::tuple{6, 7, "AreaDY"}, std::tuple{7, 8, "AreaDY2"}}) {
        SCOPED_TRACE(prefix);
        auto w = shown(64, 32, 2, {{kind, QRect(10, 10, 20, 10)}});
        ASSERT_EQ(w->PropertyPage->currentIndex(), page);
        auto name = [&](const char* f) { return QStringLiteral("rzspnedt_%1_%2").arg(prefix, f).toLatin1(); };

        typeInto(field(*w, name("Width")), QStringLiteral("8192"));
        EXPECT_EQ(field(*w, name("Width"))->text(), QStringLiteral("52")); // 62 - 10
        EXPECT_EQ(geometryOnDisk(*w, 0), QRect(10, 10, 52, 10));
        EXPECT_EQ(w->AreaImages()[0]->geometry(), QRect(8, 8, 52, 10));

        typeInto(field(*w, name("Height")), QStringLiteral("8192"));
        EXPECT_EQ(field(*w, name("Height"))->text(), QStringLiteral("20")); // 30 - 10
        EXPECT_EQ(geometryOnDisk(*w, 0), QRect(10, 10, 52, 20));

        // X 0 waits while typed (the minimum is 2) and is corrected when the field is left.
        typeInto(field(*w, name("X")), QStringLiteral("0"));
        w->TntTree_Project->setFocus(Qt::MouseFocusReason);
        pump();
        EXPECT_EQ(field(*w, name("X"))->text(), QStringLiteral("2"));
        EXPECT_EQ(geometryOnDisk(*w, 0), QRect(2, 10, 52, 20));
        // The right edge stays at the border: X may not pass 62 - 52.
        typeInto(field(*w, name("X")), QStringLiteral("40"));
        EXPECT_EQ(field(*w, name("X"))->text(), QStringLiteral("10"));
        EXPECT_EQ(geometryOnDisk(*w, 0), QRect(10, 10, 52, 20));
        const QRect inner(2, 2, 60, 28);
        EXPECT_TRUE(inner.contains(geometryOnDisk(*w, 0)));
    }
}

TEST_F(GeometryFieldsTest, ValuesALoaderSetsAreNotWritten)
{
    auto w = shown(64, 32, 0, {{1, QRect(4, 4, 20, 10)}});
    const QByteArray before = documentBytes(*w);
    // The sheet was filled by the click: the fields show the zone, the file is as it was.
    EXPECT_EQ(w->rzspnedt_AreaTw_X->text(), QStringLiteral("4"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Width->text(), QStringLiteral("20"));
    // A text the program sets while it loads moves nothing and stores nothing.
    {
        const LoadingScope loading(w->editContext().loading);
        w->rzspnedt_AreaTw_X->setText(QStringLiteral("30"));
    }
    pump();
    EXPECT_EQ(documentBytes(*w), before);
    EXPECT_EQ(w->AreaImages()[0]->geometry(), QRect(4, 4, 20, 10));
    // A drag on the surface shows in the fields.
    dragOnSurface(*w, QPoint(10, 8), QPoint(16, 10));
    EXPECT_EQ(w->rzspnedt_AreaTw_X->text(), QStringLiteral("10"));
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("6"));
}
