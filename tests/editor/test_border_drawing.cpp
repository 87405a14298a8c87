// The program border of the design surface, pixel for pixel against the
// pattern bitmaps: each edge shows the pattern tiled every 32 pixels and
// turned so that its top row lies on the outer edge.
#include "editor/surface/ProgramFrame.h"

#include "convert/BitPlanes.h"
#include "convert/BorderPatterns.h"
#include "model/Tables.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

class BorderDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadBorderBitmaps(23, 47); }

    static Json program(int mode, int line, int width, int colour = 1, int flag = 1)
    {
        Json frame = {{"Pro_Frame_DispFlag", flag},  {"Pro_Frame_DispMode", mode}, {"Pro_Frame_DispLine", line},
                      {"Pro_Frame_DispWidth", width}, {"Pro_Frame_DispColor", colour}};
        return Json{{"Pro_tagFrameSetting", Json::array({frame})}};
    }

    // The picture the edges must show, from the strip's pixels strip(x, y)
    // (32 x h), by the rule of each edge, later edges over earlier ones.
    static QImage expected(int width, int height, int h, const std::function<QRgb(int, int)>& strip)
    {
        QImage out(width, height, QImage::Format_RGB32);
        out.fill(Qt::black);
        for (int y = 0; y < std::min(h, height); ++y) // top
            for (int x = 0; x < width; ++x)
                out.setPixel(x, y, strip(x % 32, y));
        for (int y = 0; y < height; ++y) // right: the outermost column is the strip's top row
            for (int i = 0; i < h && width - h + i >= 0; ++i)
                out.setPixel(width - h + i, y, strip(y % 32, h - 1 - i));
        for (int j = 0; j < h && height - h + j >= 0; ++j) // bottom
            for (int x = 0; x < width; ++x)
                out.setPixel(x, height - h + j, strip(31 - x % 32, h - 1 - j));
        for (int y = 0; y < height; ++y) // left
            for (int i = 0; i < std::min(h, width); ++i)
                out.setPixel(i, y, strip(31 - y % 32, i));
        return out;
    }

    static QImage resourcePattern(const char* name)
    {
        QImage p(QStringLiteral(":/borders/%1.bmp").arg(QLatin1String(name)));
        EXPECT_FALSE(p.isNull()) << name;
        return p.convertToFormat(QImage::Format_RGB32);
    }

    static int differences(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
};

} // namespace

TEST_F(BorderDrawingTest, ASingleColourPatternIsPaintedInTheBorderColour)
{
    // Pattern 16, 7 pixels high, red on black; the border green (colour 2),
    // on a screen 100 wide so that the last tile is cut to 4 pixels.
    const QImage pattern = resourcePattern("SingleColor_16");
    ASSERT_EQ(pattern.size(), QSize(32, 7));
    const QRgb green = qRgb(0, 255, 0); // colour 2
    auto strip = [&](int x, int y) { return qRed(pattern.pixel(x, y)) >= 128 ? green : SnapToStandardColor(pattern.pixel(x, y)); };
    const QImage drawn = DrawProgramFrameImage(program(0, 15, 7, 2), 100, 32, QString());
    EXPECT_EQ(differences(drawn, expected(100, 32, 7, strip)), 0);
    // The edges as the surface shows them: right edge x = 93..99, bottom y = 25..31.
    EXPECT_EQ(drawn.pixel(50, 16), qRgb(0, 0, 0)); // the middle stays black
    int lit = 0;
    for (int x = 0; x < 100; ++x)
        lit += drawn.pixel(x, 0) == green;
    EXPECT_GT(lit, 0);
    // Colour 0 paints the lit parts black: nothing shows.
    QImage black(100, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(differences(DrawProgramFrameImage(program(0, 15, 7, 0), 100, 32, QString()), black), 0);
}

TEST_F(BorderDrawingTest, AMultiColourPatternKeepsItsColoursAtTwoBorderWidths)
{
    // Pattern 7 is 3 pixels high. At a border of 3 it is copied; at 6 each
    // row is shown twice, as the controller shows it.
    const QImage pattern = resourcePattern("MuliColor_7");
    ASSERT_EQ(pattern.height(), 3);
    for (int depth : {3, 6}) {
        auto strip = [&](int x, int y) { return SnapToStandardColor(pattern.pixel(x, y * 3 / depth)); };
        const QImage drawn = DrawProgramFrameImage(program(1, 6, depth), 96, 32, QString());
        EXPECT_EQ(differences(drawn, expected(96, 32, depth, strip)), 0) << depth;
        // What the surface shows along the top is the raster the program file carries.
        EXPECT_EQ(drawn.copy(32, 0, 32, depth), ProgramFrameStrip(ProgramFramePattern(program(1, 6, depth)["Pro_tagFrameSetting"][0], QString()), depth))
            << depth;
    }
}

TEST_F(BorderDrawingTest, BorderOffUnknownModesAndSubstitutes)
{
    QImage black(64, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(differences(DrawProgramFrameImage(program(1, 6, 3, 1, 0), 64, 32, QString()), black), 0); // off
    EXPECT_EQ(differences(DrawProgramFrameImage(program(3, 0, 3), 64, 32, QString()), black), 0);       // mode 3
    EXPECT_EQ(differences(DrawProgramFrameImage(Json::object(), 64, 32, QString()), black), 0);          // no block
    // A missing manual file gives a black strip.
    QTemporaryDir dir;
    Json manual = program(2, 0, 4);
    manual["Pro_tagFrameSetting"][0]["Pro_Frame_DispOtherFile"] = "/no/such/border.bmp";
    EXPECT_EQ(differences(DrawProgramFrameImage(manual, 64, 32, dir.path()), black), 0);

    // A pattern number outside the list: a red segment over x = 0 to 14 of
    // every tile, in the border colour (yellow) in single-colour mode.
    const QImage drawn = DrawProgramFrameImage(program(0, 40, 1, 3), 64, 32, QString());
    for (int x : {1, 14, 32, 46}) // (x = 0 is the left edge's corner)
        EXPECT_EQ(drawn.pixel(x, 0), qRgb(255, 255, 0)) << x;
    for (int x : {15, 31, 47})
        EXPECT_EQ(drawn.pixel(x, 0), qRgb(0, 0, 0)) << x;
    const QImage multi = DrawProgramFrameImage(program(1, 99, 1), 64, 32, QString());
    EXPECT_EQ(multi.pixel(5, 0), qRgb(255, 0, 0));
}

TEST_F(BorderDrawingTest, AManualBitmapIsSqueezedIntoTheStrip)
{
    QTemporaryDir dir;
    QImage bitmap(64, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    for (int y = 0; y < 3; ++y) // the first rows lit: the first row of the strip samples them
        for (int x = 0; x < 64; ++x)
            bitmap.setPixel(x, y, x < 32 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("edge.bmp"));
    ASSERT_TRUE(bitmap.save(path, "BMP"));
    Json manual = program(2, 0, 8);
    manual["Pro_tagFrameSetting"][0]["Pro_Frame_DispOtherFile"] = path.toStdString();
    const QImage drawn = DrawProgramFrameImage(manual, 96, 32, dir.path());
    // 64 x 20 into 32 x 8: the white half on x 0..15 of each tile, the blue half on 16..31.
    EXPECT_EQ(drawn.pixel(8, 0), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.pixel(40, 0), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.pixel(20, 0), qRgb(0, 0, 255));
    EXPECT_EQ(drawn.pixel(20, 5), qRgb(0, 0, 0));
}

TEST_F(BorderDrawingTest, AStoredWidthBeyondEightIsDrawnEightRowsDeep)
{
    // What a document may hold: 9 to 1,000,000 rows are drawn as 8, none
    // and below as no border. The stored number never sizes a bitmap.
    QTemporaryDir dir;
    auto frameOf = [](Json& p) -> Json& { return p["Pro_tagFrameSetting"][0]; };
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Json eight = program(mode, 6, 8, 2);
        frameOf(eight)["Pro_Frame_DispOtherFile"] = "/no/such/border.bmp";
        const QImage expected = DrawProgramFrameImage(eight, 96, 32, dir.path());
        for (int stored : {9, 1000000, 2147483647}) {
            SCOPED_TRACE(stored);
            Json deep = eight;
            frameOf(deep)["Pro_Frame_DispWidth"] = stored;
            EXPECT_LE(ProgramFramePattern(frameOf(deep), dir.path()).height(), 8);
            EXPECT_EQ(differences(DrawProgramFrameImage(deep, 96, 32, dir.path()), expected), 0);
        }
    }
    Json three = program(1, 6, 3);
    EXPECT_EQ(ProgramFrameStrip(ProgramFramePattern(frameOf(three), QString()), 1000000).size(), QSize(32, 8));
    QImage black(96, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(differences(DrawProgramFrameImage(program(1, 6, -1000000), 96, 32, QString()), black), 0);
}
