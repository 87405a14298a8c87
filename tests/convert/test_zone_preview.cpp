// Zone previews: page 1 of what the conversion sends (the planes of the zone
// block drawn back) for every text format, pictures in the screen's colours,
// and the sensor previews.
#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"
#include "convert/SensorPreview.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "support/ConvertFixtures.h"

#include <gtest/gtest.h>

using namespace kestrova;
using test::LitPixels;

namespace {

[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_zone_preview"));

quint32 u32At(const QByteArray& b, qsizetype at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// The planes of one page drawn back as the sign lights them: the first plane
// red, the second green, the third blue (a 0 bit is lit).
QImage drawBack(const QByteArray& planes, int x, int w, int h, int planeCount)
{
    const int lead = x % 8;
    const int rowLength = int(PaddedRowLength(x, w, 8));
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < w; ++c) {
            const qint64 bit = qint64(y) * rowLength + lead + c;
            int comp[3] = {0, 0, 0};
            for (int p = 0; p < planeCount; ++p) {
                const qint64 at = bit / 8 * planeCount + p;
                if (at < planes.size() && !((uchar(planes[at]) >> (7 - bit % 8)) & 1))
                    comp[p] = 255;
            }
            out.setPixel(c, y, qRgb(comp[0], comp[1], comp[2]));
        }
    return out;
}

struct ScreenCase {
    const char* name;
    int color;
    int pixels;
};
const ScreenCase kScreens[] = {{"single colour", 1, 1}, {"two colours, green first", 2, 2}, {"full colour", 3, 1}};

class OneRenderer : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QObject owner;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFileAtomic(path, bytes));
        return path;
    }

    // A text of several pages in yellow, green and red, at the bottom of its zone.
    QString richText(const QString& name)
    {
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QTextCursor cursor(&doc);
        const QColor colours[] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)};
        for (int line = 0; line < 9; ++line) {
            QTextCharFormat f;
            f.setForeground(colours[line % 3]);
            f.setFontPointSize(line == 0 ? 14 : 9);
            if (line > 0)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("Line %1 WWW").arg(line), f);
        }
        SetDocumentVShift(doc, 2);
        return write(name, ZoneRichTextBytes(doc));
    }

    // Two pages, the first only green: a single-colour sign gets the second as its first.
    QString greenFirst(const QString& name)
    {
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QTextCursor cursor(&doc);
        QTextCharFormat f;
        f.setFontPointSize(20);
        f.setForeground(QColor(0, 255, 0));
        cursor.insertText(QStringLiteral("Green"), f);
        cursor.insertBlock();
        f.setForeground(QColor(255, 0, 0));
        cursor.insertText(QStringLiteral("Red"), f);
        return write(name, ZoneRichTextBytes(doc));
    }

    // Page 1 of the zone's content as the conversion packs it, drawn back.
    QImage convertedFirstPage(const Json& zone, const ScreenCase& sc)
    {
        ConversionContext context(&owner, QString());
        ScreenValues screen;
        screen.planeCount = sc.color;
        screen.pixelOrder = sc.pixels;
        Json program = Json::object();
        program["Pro_Type"] = 1;
        program["Pro_lstArea"] = Json::array({zone});
        const ConvertResult r = BuildImageTextAreaBlock(Json::array({program}), 0, 0, screen, 1, context);
        EXPECT_TRUE(r.ok) << r.reason.toStdString();
        // Without sound the content length is at 23 and the page count at 27.
        QList<QByteArray> pages;
        EXPECT_TRUE(PageRecord::split(r.bytes.mid(29, qsizetype(u32At(r.bytes, 23)) - 2), pages));
        if (pages.isEmpty())
            return QImage();
        return drawBack(pages[0], jInt(zone, "Area_X"), jInt(zone, "Area_Width"), jInt(zone, "Area_Height"),
                        sc.color);
    }
};

} // namespace

// The preview of a text zone is page 1 of its converted planes, drawn back,
// for the four text formats and the three colour types (the plain text, which
// the controller gets as text, is laid out by the same page rasterisation).
TEST_F(OneRenderer, TextPreviewIsPageOneOfTheConvertedPlanes)
{
    const QString txtf = richText("Text1_0.txtf");
    const QString txts = richText("Subtitle1_0.txts");
    const QString green = greenFirst("Text1_2.txtf");
    const QString rtf = write("colours.rtf", "{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}"
                                             "\\fs28\\cf1 Yellow first line\\par\\cf2 green second line\\par"
                                             "\\cf1 third\\par fourth\\par fifth line\\par}");
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : QStringLiteral("Plain text\r\nof three\r\nlines in all"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const QString txt = write("Text1_1.txt", utf16);

    struct FileCase {
        QString path;
        int style;
        int showStyle;
        int effect;
    };
    const FileCase files[] = {
        {txtf, FileStyleTxtf, 0, 0}, {txtf, FileStyleTxtf, 0, 7}, {txts, FileStyleTxts, 1, 0},
        {rtf, FileStyleRtf, 0, 0},   {rtf, FileStyleRtf, 0, 7},   {green, FileStyleTxtf, 0, 0},
    };
    for (const ScreenCase& sc : kScreens) {
        for (const FileCase& f : files) {
            Json zone = test::MakeZoneRecord(0, 3, 0, 61, 40);
            zone["Area_Stunt"] = f.effect;
            zone["Area_lstfile"] = Json::array({test::MakeZoneFileEntry(f.path, f.style, f.showStyle)});
            const QImage preview = RenderZoneFilePreview(f.path, f.style, f.showStyle, f.effect, 61, 40, sc.color,
                                                         sc.pixels);
            const QImage sent = convertedFirstPage(zone, sc);
            ASSERT_FALSE(sent.isNull()) << sc.name << " " << f.path.toStdString();
            EXPECT_GT(LitPixels(preview), 20) << sc.name << " " << f.path.toStdString();
            EXPECT_EQ(preview.convertToFormat(QImage::Format_RGB32), sent)
                << sc.name << " " << f.path.toStdString() << " effect " << f.effect;
        }
        // Plain text: the page rasterisation of the document the file loads into.
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, txt, FileStyleTxt);
        const RenderedPages pages = RenderText(doc, TextRendering::Paged, 61, 20, 3, PreviewPlaneFormat(sc.color, sc.pixels));
        QList<QByteArray> records;
        ASSERT_TRUE(PageRecord::split(pages.records, records));
        ASSERT_GE(records.size(), 1);
        EXPECT_EQ(RenderZoneFilePreview(txt, FileStyleTxt, 0, 0, 61, 20, sc.color, sc.pixels),
                  drawBack(records[0], 3, 61, 20, sc.color))
            << sc.name << " plain text";
    }
}

TEST_F(OneRenderer, PicturesAndMissingFilesAsTheyAreSent)
{
    // A yellow and dark grey picture: red and black on a single-colour sign,
    // yellow and black on a two-colour one whose planes are green first
    // (yellow has both), the same raster the conversion packs.
    QImage pic(8, 4, QImage::Format_RGB32);
    pic.fill(qRgb(255, 255, 0));
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 4; ++y)
            pic.setPixel(x, y, qRgb(60, 60, 60));
    const QString bmp = dir.filePath("pic.bmp");
    ASSERT_TRUE(pic.save(bmp, "BMP"));
    const QImage one = RenderZoneFilePreview(bmp, FileStyleBmp, 0, 0, 16, 8, 1, 1);
    EXPECT_EQ(one.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(one.pixel(12, 1), qRgb(0, 0, 0));
    EXPECT_EQ(RenderZoneFilePreview(bmp, FileStyleBmp, 0, 0, 16, 8, 2, 2).pixel(1, 1), qRgb(255, 255, 0));
    const QByteArray sent = PictureFileToPlanes(bmp, 16, 8, 0, PlaneFormat{3, 1, 8, 0});
    EXPECT_EQ(RenderZoneFilePreview(bmp, FileStyleBmp, 0, 0, 16, 8, 3, 1), drawBack(sent, 0, 16, 8, 3));
    // A missing picture shows "NIL" as it is sent; a missing text "NIL" too.
    EXPECT_GT(LitPixels(RenderZoneFilePreview(dir.filePath("gone.jpg"), FileStyleJpg, 0, 0, 40, 16, 1, 1)), 0);
    EXPECT_GT(LitPixels(RenderZoneFilePreview(dir.filePath("gone.txtf"), FileStyleTxtf, 0, 0, 40, 16, 1, 1)), 0);
    // A style without a preview, and a zone without size, give nothing.
    EXPECT_TRUE(RenderZoneFilePreview(bmp, 4, 0, 0, 16, 8, 1, 1).isNull());
    EXPECT_TRUE(RenderZoneFilePreview(bmp, FileStyleBmp, 0, 0, 0, 8, 1, 1).isNull());
}

TEST(ZonePreview, FileStyleByExtension)
{
    const std::pair<const char*, int> cases[] = {
        {"a.txtf", 2}, {"A.TXTS", 3}, {"b.Txt", 5}, {"c.rtf", 6},  {"d.bmp", 7},     {"e.JPG", 8},
        {"f.gif", 9},  {"g.jpeg", 10}, {"h.png", 0}, {"noext", 0}, {"dir.txt/x", 0}, {"x.txt.bak", 0}};
    for (const auto& [name, style] : cases)
        EXPECT_EQ(FileStyleOfName(QString::fromLatin1(name)), style) << name;
}

TEST(ZonePreview, ARasterIsDarkByTheColoursItsPlanesCount)
{
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    EXPECT_TRUE(RasterIsDark(green, PreviewPlaneFormat(1, 1)));
    EXPECT_FALSE(RasterIsDark(green, PreviewPlaneFormat(2, 1)));
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 128));
    EXPECT_TRUE(RasterIsDark(blue, PreviewPlaneFormat(2, 2)));
    EXPECT_FALSE(RasterIsDark(blue, PreviewPlaneFormat(3, 1)));
    // Colour types the conversion packs as one plane.
    EXPECT_TRUE(RasterIsDark(green, PreviewPlaneFormat(4, 1)));
}

// ---- sensor previews ----------------------------------------------------------------

namespace {

Json sensorZone(int kind)
{
    Json z = test::MakeZoneRecord(kind, 0, 0, 10, 10);
    z["Area_StaticText"] = "In:";
    z["Area_StaticFont"] = "DejaVu Sans";
    z["Area_StaticSize"] = 9;
    z["Area_StaticColor"] = 2;
    z["Area_TemperatureColor"] = 3;
    z["Area_HumidityColor"] = 6;
    return z;
}

} // namespace

TEST(SensorPreview, SampleTextByKindModeUnitAndLanguage)
{
    struct Case {
        int kind;
        int mode;
        int unit;
        int language;
        QString text;
    };
    const Case cases[] = {
        {3, 0, 0, 1, " +25 C"},         {3, 1, 1, 1, " +25.0 F"}, {3, 0, 0, 2, " +25\u2103"},
        {3, 2, 1, 2, " +25.0\u2109"},   {4, 0, 0, 2, " 25%RH"},   {4, 1, 0, 1, " 25.0%RH"},
        {5, 0, 0, 1, QString()},
    };
    for (const Case& c : cases) {
        Json z = sensorZone(c.kind);
        z["Area_TemperatureMode"] = c.mode;
        z["Area_HumidityMode"] = c.mode;
        z["Area_TemperatureUnit"] = c.unit;
        EXPECT_EQ(SensorSampleText(z, c.kind, c.language), c.text) << c.kind << " " << c.mode << " " << c.language;
    }
}

TEST(SensorPreview, TextsSideBySideInTheirColours)
{
    Json z = sensorZone(3);
    const QFont font = SensorPreviewFont(z);
    QImage measure = ZoneRaster::makeImage(1, 1);
    const QFontMetrics fm(font, &measure);
    const int w1 = fm.horizontalAdvance(QStringLiteral("In:"));
    const int w2 = fm.horizontalAdvance(QStringLiteral(" +25 C"));
    const QImage pic = RenderSensorPreview(z, 3, 1);
    ASSERT_EQ(pic.size(), QSize(w1 + w2, fm.height()));
    // The static text in green left of w1, the reading in yellow right of it.
    bool green = false, yellow = false, other = false;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const QRgb p = pic.pixel(x, y) & 0xFFFFFF;
            if (!p)
                continue;
            if (x < w1 && p == 0x00FF00)
                green = true;
            else if (x >= w1 && p == 0xFFFF00)
                yellow = true;
            else
                other = true;
        }
    EXPECT_TRUE(green);
    EXPECT_TRUE(yellow);
    EXPECT_FALSE(other);
    EXPECT_TRUE(RenderSensorPreview(z, 5, 1).isNull());
}

TEST(SensorPreview, AStyleCountsOnlyWhenItIsExactlyOne)
{
    Json z = sensorZone(4);
    for (const char* key : {"Area_StaticBold", "Area_StaticItalic", "Area_StaticUnderline"})
        z[key] = 2;
    QFont f = SensorPreviewFont(z);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_FALSE(f.underline());
    for (const char* key : {"Area_StaticBold", "Area_StaticItalic", "Area_StaticUnderline"})
        z[key] = 1;
    f = SensorPreviewFont(z);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_EQ(f.pixelSize(), 12); // 9 points at 96 dpi
    z["Area_StaticSize"] = 1000000;
    EXPECT_EQ(SensorPreviewFont(z).pixelSize(), 4096);
}
