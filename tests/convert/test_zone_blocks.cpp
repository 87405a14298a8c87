// Zone blocks: image/text and font zones (header, sound part, contents of
// every file kind) and the sensor zones (header and glyph table).
#include "convert/BitPlanes.h"
#include "convert/SensorBlocks.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"
#include "model/ZoneTextFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTextDocument>

#include <limits>

#include "support/ConvertFixtures.h"
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_zone_blocks"));

using test::hex;

quint32 u32At(const QByteArray& b, qsizetype at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 u16At(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

Json zone(int kind, int x, int y, int w, int h) { return test::MakeZoneRecord(kind, x, y, w, h, "Zone-1"); }

Json fileEntry(const QString& path, int style, int showStyle = 0)
{
    return test::MakeZoneFileEntry(path, style, showStyle);
}

Json programsWith(const Json& z, int type = 1)
{
    Json p = Json::object();
    p["Pro_Type"] = type;
    p["Pro_lstArea"] = Json::array({z});
    return Json::array({p});
}

struct Blocks : ::testing::Test {
    QTemporaryDir dir;
    QObject owner;
    ConversionContext context{&owner, QString()};
    ScreenValues screen; // single colour, row unit 8

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(writeFileAtomic(path, bytes));
        return path;
    }
    QByteArray block(const Json& z, int programType = 1)
    {
        const ConvertResult r = BuildImageTextAreaBlock(programsWith(z, programType), 0, 0, screen, programType, context);
        EXPECT_TRUE(r.ok) << r.reason.toStdString();
        return r.bytes;
    }
    // Checks the graphic-program content of a block without sound: the
    // content length, the page count and that every page record holds the
    // planes of one zone-size raster. Returns the page count.
    int checkPages(const QByteArray& b, const Json& z)
    {
        const quint32 length = u32At(b, 23);
        EXPECT_EQ(length, quint32(b.size() - 27));
        const int pages = u16At(b, 27);
        QList<QByteArray> records;
        EXPECT_TRUE(PageRecord::split(b.mid(29), records));
        EXPECT_EQ(records.size(), pages);
        const quint32 size = PlaneBufferSize(PaddedRowLength(jInt(z, "Area_X"), jInt(z, "Area_Width"), 8),
                                             jInt(z, "Area_Height"), screen.planeCount);
        for (const QByteArray& r : records)
            EXPECT_EQ(quint32(r.size()), size);
        return pages;
    }
};

} // namespace

TEST_F(Blocks, HeaderLeftEdgeAndEffect)
{
    // Left edge in units of 8: (x + 1) div 8, and 0 for x = 0.
    const std::pair<int, QByteArray> lefts[] = {{0, hex("00 00")}, {8, hex("01 00")}, {7, hex("01 00")}, {6, hex("00 00")}};
    for (const auto& [x, bytes] : lefts)
        EXPECT_EQ(block(zone(0, x, 0, 32, 8)).mid(1, 2), bytes) << x;

    Json z = zone(1, 16, 3, 40, 12);
    z["Area_Stunt"] = 0;
    z["Area_OutsStunt"] = 2;
    z["Area_Speed"] = 4;
    z["Area_Showtime"] = 9;
    z["Area_LineSpace"] = 3;
    z["Area_SingleLine"] = 1;
    z["Area_NewLine"] = 2;
    z["PlayVoice"] = 0;
    z["Area_lstfile"] = Json::array({fileEntry(write("e.txt", ""), FileStyleTxt)});
    EXPECT_EQ(block(z, 0), hex("00 02 00 03 00 05 00 0C 00 FF" // left (16+1) div 8, top 3, 40 div 8, 12
                               "03 00 00 00"                   // line spacing (font program)
                               "00 00 00"                      // no sound, 00 00
                               "01 02"                         // single-line, new-line
                               "01 02 04 09"                   // effect 0 + 1 at offset 19, exit, speed, stay
                               "00 00 00 00"));                // empty text: content length 0
}

TEST_F(Blocks, SoundPart)
{
    Json z = zone(1, 0, 0, 32, 8);
    z["PlayVoice"] = 1;
    z["SoundMode"] = 2;
    z["SoundType"] = 3;
    z["SoundTimes"] = 2;
    z["SoundVolume"] = 10;
    z["SoundSpeed"] = 5;
    z["SoundData"] = "Hello";
    // mode, type + times x 16, volume, speed, then the spoken text with its count.
    EXPECT_EQ(BuildSoundPart(z).bytes, hex("02 23 0A 05 05 00 00 00 48 65 6C 6C 6F"));
    z["SoundMode"] = 1;
    EXPECT_EQ(BuildSoundPart(z).bytes, hex("01 23 0A 05"));
    // Type and play times share a byte, four bits each: 15 is the most either holds.
    z["SoundType"] = 15;
    z["SoundTimes"] = 15;
    EXPECT_EQ(BuildSoundPart(z).bytes, hex("01 FF 0A 05"));
    for (const char* key : {"SoundTimes", "SoundType"}) {
        Json over = z;
        over[key] = 16; // one more would spill into the other half, or out of the byte
        const ConvertResult r = BuildSoundPart(over);
        EXPECT_FALSE(r.ok) << key;
        EXPECT_TRUE(r.bytes.isEmpty()) << key;
        EXPECT_TRUE(r.reason.contains(QLatin1String(key))) << r.reason.toStdString();
    }
    z["SoundType"] = 3;
    z["SoundTimes"] = 2;
    z["PlayVoice"] = -1; // only 1 speaks
    EXPECT_EQ(BuildSoundPart(z).bytes, hex("00"));

    z["PlayVoice"] = 1;
    z["SoundMode"] = 2;
    const QByteArray b = block(z, 0);
    EXPECT_EQ(b.mid(14, 13), hex("02 23 0A 05 05 00 00 00 48 65 6C 6C 6F"));
    EXPECT_EQ(quint8(b[14 + 13 + 4]), 1); // the effect byte moves behind the sound part
}

TEST_F(Blocks, PlainTextBytes)
{
    const struct {
        const char* what;
        QByteArray file;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 LE with mark, lone LF", hex("FF FE 41 00 42 00 0A 00 43 00 44 00"), hex("41 42 0D 0A 43 44")},
        {"UTF-16 BE with mark, lone CR", hex("FE FF 00 41 00 0D 00 42"), hex("41 0D 0A 42")},
        {"UTF-8 with mark, CR LF kept, nothing added", hex("EF BB BF 41 0D 0A E4 B8 AD 0D 0A"), hex("41 0D 0A D6 D0 0D 0A")},
        {"no mark: the ANSI code page", hex("D6 D0 31"), hex("D6 D0 31")},
        {"no mark, valid UTF-8: UTF-8", hex("43 61 66 C3 A9 20 E2 82 AC 35"),
         toAnsi(QString::fromUtf8("Caf\u00e9 \u20ac5"))},
        {"inline codes go through unchanged", QByteArray("\\FO001\\C2Hi"), QByteArray("\\FO001\\C2Hi")},
    };
    int n = 0;
    for (const auto& c : cases)
        EXPECT_EQ(ZoneTextFileBytes(write(QString("t%1.txt").arg(n++), c.file)), c.bytes) << c.what;
    EXPECT_EQ(ZoneTextFileBytes(dir.path() + "/missing.txt"), QByteArray("\\FO000\\C1NULL"));
}

// A zone's ".txt" file in UTF-8 without a mark is sent as its text: the
// block is the one the same text in a UTF-16 file gives.
TEST_F(Blocks, AUtf8TextFileGoesOutAsItsText)
{
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5");
    Json utf8 = zone(1, 0, 0, 64, 16);
    Json utf16 = utf8;
    utf8["Area_lstfile"] = Json::array({fileEntry(write("cafe.txt", hex("43 61 66 C3 A9 20 E2 82 AC 35")), FileStyleTxt)});
    utf16["Area_lstfile"] = Json::array({fileEntry(write("cafe16.txt", EncodeZoneTextFile(text)), FileStyleTxt)});
    for (int type : {0, 1})
        EXPECT_EQ(block(utf8, type), block(utf16, type)) << type;
    EXPECT_TRUE(block(utf8, 0).endsWith(toAnsi(text)));
}

TEST_F(Blocks, GraphicZoneWithoutFilesGetsPlaceholderPage)
{
    const Json z = zone(0, 3, 0, 10, 4); // rows of 16 pixels: 3 blank, 10, 3 blank
    const QByteArray b = block(z);
    EXPECT_EQ(b.mid(23, 6), hex("0E 00 00 00 01 00")); // one record of 4 + 8 bytes, + 2; one page
    EXPECT_EQ(checkPages(b, z), 1);
    // The name is drawn in red: something is lit, and the padding never is.
    const QByteArray planes = b.mid(33);
    bool lit = false;
    for (int row = 0; row < 4; ++row) {
        const quint16 bits = quint16(quint8(planes[row * 2]) << 8 | quint8(planes[row * 2 + 1]));
        EXPECT_EQ(bits & 0xE007, 0xE007) << row;
        lit = lit || (bits & 0x1FF8) != 0x1FF8;
    }
    EXPECT_TRUE(lit);
}

TEST_F(Blocks, PicturesOfEveryKindAddAPage)
{
    QImage red(8, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString bmp = dir.path() + "/r.bmp";
    const QString jpg = dir.path() + "/r.jpg";
    const QString gif = dir.path() + "/r.gif";
    ASSERT_TRUE(red.save(bmp, "BMP"));
    ASSERT_TRUE(red.save(jpg, "JPEG"));
    // Qt writes no GIF: a 1 x 1 GIF whose one pixel is colour 0 (red) of its table.
    ASSERT_TRUE(writeFileAtomic(gif, hex("47 49 46 38 39 61 01 00 01 00 80 00 00 FF 00 00 00 00 00"
                                         "2C 00 00 00 00 01 00 01 00 00 02 02 44 01 00 3B")));
    Json z = zone(0, 0, 0, 8, 2);
    z["Area_lstfile"] = Json::array({fileEntry(bmp, FileStyleBmp), fileEntry(jpg, FileStyleJpg),
                                     fileEntry(jpg, FileStyleJpeg), fileEntry(dir.path() + "/none.bmp", FileStyleBmp),
                                     fileEntry(gif, FileStyleGif)});
    const QByteArray b = block(z);
    EXPECT_EQ(checkPages(b, z), 5);
    EXPECT_EQ(b.mid(29, 6), hex("02 00 00 00 00 00")); // the BMP: 8 x 2 red, all lit
    // The GIF is decoded (not drawn black): stretched red, all lit as well.
    EXPECT_EQ(b.right(6), hex("02 00 00 00 00 00"));
    // A font program carries no page count but the same records.
    const QByteArray font = block(z, 0);
    EXPECT_EQ(u32At(font, 23), quint32(font.size() - 27));
    EXPECT_EQ(font.mid(27), b.mid(29));
}

TEST_F(Blocks, APictureThatDoesNotDecodeFailsTheZoneWithItsName)
{
    // Cut short, damaged inside, or no picture at all: never a black page.
    QImage red(8, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString good = dir.path() + "/good.jpg";
    ASSERT_TRUE(red.save(good, "JPEG"));
    QByteArray jpeg;
    ASSERT_TRUE(readWholeFile(good, jpeg));
    struct Case {
        const char* name;
        int style;
        QByteArray bytes;
    } cases[] = {
        {"cut.jpg", FileStyleJpg, jpeg.left(4)},
        {"words.jpeg", FileStyleJpeg, "these are words"},
        {"empty.bmp", FileStyleBmp, ""},
        {"cut.bmp", FileStyleBmp, hex("42 4D 36 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 40 00 00 00")},
        {"noise.gif", FileStyleGif, "GIF89a\x01"},
    };
    for (const Case& c : cases) {
        const QString path = write(c.name, c.bytes);
        Json z = zone(0, 0, 0, 8, 2);
        z["Area_lstfile"] = Json::array({fileEntry(good, FileStyleJpg), fileEntry(path, c.style)});
        const ConvertResult r = BuildImageTextAreaBlock(programsWith(z), 0, 0, screen, 1, context);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.reason.contains(QDir::toNativeSeparators(path))) << r.reason.toStdString();
    }
}

TEST_F(Blocks, TextDocumentsBecomePageRecords)
{
    // A missing document and an .rtf without its signature are drawn as "NIL".
    Json z = zone(0, 0, 0, 32, 16);
    z["Area_lstfile"] = Json::array({fileEntry(dir.path() + "/none.txtf", FileStyleTxtf),
                                     fileEntry(write("plain.rtf", "not rtf"), FileStyleRtf)});
    EXPECT_EQ(checkPages(block(z), z), 2);

    // A real RTF document with several lines in a low zone gives several pages.
    const QString rtf = write("lines.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;\\red255\\green0\\blue0;}"
                                           "\\f0\\fs18\\cf1 One\\par Two\\par Three\\par}");
    z = zone(0, 8, 0, 64, 12);
    z["Area_lstfile"] = Json::array({fileEntry(rtf, FileStyleRtf)});
    const int paged = checkPages(block(z), z);
    EXPECT_EQ(paged, 3);

    // Our own rich-text format (".txtf") pages the same way; a page that
    // draws nothing (black text) is dropped and not counted.
    QTextDocument doc;
    doc.setHtml("<p style=\"color:#ff0000\">One</p><p style=\"color:#000000\">Two</p>"
                "<p style=\"color:#ff0000\">Three</p>");
    const QString txtf = dir.path() + "/lines.txtf";
    ASSERT_TRUE(SaveZoneRichText(doc, txtf));
    Json t = zone(0, 8, 0, 64, 12);
    t["Area_lstfile"] = Json::array({fileEntry(txtf, FileStyleTxtf)});
    EXPECT_EQ(checkPages(block(t), t), 2);

    // The same document scrolled (effect 7) is cut into bands of the zone height.
    z["Area_Stunt"] = 7;
    EXPECT_GE(checkPages(block(z), z), 2);

    // One running line (".txts", show style 1): slices of the zone width.
    const QString txts = write("line.txts", "<p style=\"color:#ff0000\">A line of text that is much longer than the zone</p>");
    z = zone(0, 0, 0, 32, 16);
    z["Area_lstfile"] = Json::array({fileEntry(txts, FileStyleTxts, 1)});
    EXPECT_GE(checkPages(block(z), z), 3);

    // Files of kinds that are not carried add nothing.
    z["Area_lstfile"] = Json::array({fileEntry(write("x.doc", "x"), 4), fileEntry(write("y.avi", "y"), 0)});
    EXPECT_EQ(block(z).mid(23), hex("02 00 00 00 00 00"));
}

TEST_F(Blocks, PagesKeptForTheBatchAreThePagesThatWouldBeMade)
{
    // One text document and one picture shared by zones that differ in
    // everything the pages depend on; some zones repeat another exactly.
    QTextDocument doc;
    doc.setHtml("<p style=\"color:#ff0000\">One two three</p><p style=\"color:#00ff00\">four five six seven</p>");
    const QString txtf = dir.path() + "/shared.txtf";
    ASSERT_TRUE(SaveZoneRichText(doc, txtf));
    QImage picture(24, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x)
            picture.setPixel(x, y, qRgb(x * 10, y * 25, (x * y) % 256));
    const QString bmp = dir.path() + "/shared.bmp";
    ASSERT_TRUE(picture.save(bmp, "BMP"));

    struct Variant {
        int x, w, h, stunt, showStyle, colours, order, unit;
    } variants[] = {
        {0, 64, 12, 0, 0, 1, 1, 8},  {64, 64, 12, 0, 0, 1, 1, 8}, // the same pages at another whole unit
        {3, 64, 12, 0, 0, 1, 1, 8},  {0, 48, 12, 0, 0, 1, 1, 8},  {0, 64, 20, 0, 0, 1, 1, 8},
        {0, 64, 12, 7, 0, 1, 1, 8},  {0, 64, 12, 0, 1, 1, 1, 8},  {0, 64, 12, 0, 0, 2, 1, 8},
        {0, 64, 12, 0, 0, 2, 2, 8},  {0, 64, 12, 0, 0, 3, 1, 8},  {0, 64, 12, 0, 0, 3, 1, 16},
        {8, 64, 12, 0, 0, 3, 1, 16}, {0, 64, 12, 0, 0, 1, 1, 8},
    };
    ZoneContentCache kept;
    ConversionContext batch{&owner, QString(), &kept};
    for (const Variant& v : variants) {
        Json z = zone(0, v.x, 0, v.w, v.h);
        z["Area_Stunt"] = v.stunt;
        z["Area_lstfile"] = Json::array({fileEntry(txtf, FileStyleTxtf, v.showStyle), fileEntry(bmp, FileStyleBmp)});
        ScreenValues s;
        s.planeCount = v.colours;
        s.pixelOrder = v.order;
        s.rowUnit = v.unit;
        QString reason;
        ZoneContent made, fromBatch;
        ASSERT_TRUE(BuildZoneContent(z, s, context, ZoneContentRules::ZoneBlock, made, reason));
        ASSERT_TRUE(BuildZoneContent(z, s, batch, ZoneContentRules::ZoneBlock, fromBatch, reason));
        EXPECT_EQ(fromBatch.bytes, made.bytes) << v.x << " " << v.w << " " << v.h << " " << v.stunt << " "
                                               << v.showStyle << " " << v.colours << " " << v.order << " " << v.unit;
        EXPECT_EQ(fromBatch.pageCount, made.pageCount);
    }
    // Repeats were taken from what was kept: fewer entries than zones x files.
    EXPECT_LT(kept.size(), std::size(variants) * 2);
}

// A batch keeps the pages a file gave one zone for the zones after it that
// show the file alike, and loads every text file into one layout document in
// turn. The content of every zone of a batch is what each of its files gives
// on its own, drawn in a document of its own: for files of every kind (the
// scripts of the interface languages with marks above and below letters and
// a face that is not installed, the largest letters, pictures inline and in
// tables, page breaks, running lines, RTF, plain text, pictures, missing
// files, a file that is not a picture, one name in two folders), in zones of
// every size from one pixel, at every lead within the row unit, with every
// effect and colour type, one after another in one batch.
TEST_F(Blocks, ZoneContentOfABatchIsWhatEachFileGivesOnItsOwn)
{
    auto richText = [&](const QString& name, const QString& html) {
        return write(name, "<html><head><meta name=\"kestrova-vshift\" content=\"0\" /></head><body>" + html.toUtf8()
                               + "</body></html>");
    };
    QImage picture(24, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x)
            picture.setPixel(x, y, qRgb(x * 11, 127 + (y & 1), (x * y) % 256)); // components either side of 128
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString bmp = dir.path() + "/p.bmp", jpg = dir.path() + "/p.jpg", gif = dir.path() + "/p.gif";
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(jpg, "JPG"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("Documents") && QDir(dir.path()).mkpath("other"));

    QTextDocument bottom;
    bottom.setHtml("<p align=\"center\" style=\"color:#ff0000; font-size:14pt\">Bottom WWW</p>"
                   "<p style=\"color:#ffff00\">two</p><p style=\"color:#00ff00\">three</p>");
    SetDocumentVShift(bottom, 2);
    const QString vshifted = dir.path() + "/bottom.txtf";
    ASSERT_TRUE(SaveZoneRichText(bottom, vshifted));

    write("Documents/same.txtf", "<p style=\"color:#ff0000\">in Documents</p>");
    const QString sameElsewhere = write("other/same.txtf", "<p style=\"color:#00ff00\">in another folder, longer</p>");

    struct FileRow {
        QString stored; // "File_Name"
        int style;
        int showStyle;
    };
    const FileRow files[] = {
        {vshifted, FileStyleTxtf, 0},
        {richText("scripts.txtf",
                  QString::fromUtf8("<p>English Fran\xC3\xA7" "ais Deutsch Espa\xC3\xB1ol Portugu\xC3\xAAs \xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9</p>"
                                    "<p style=\"color:#00ff00\">Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xE1\xBB\xA3 \xE1\xBA\xAD Latvie\xC5\xA1u \xC4\x81 \xC4\xB7 \xC4\xBC \xC5\x86</p>"
                                    "<p dir=\"rtl\" align=\"right\">\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x85\xD9\x8E\xD8\xB1\xD9\x92\xD8\xAD\xD9\x8E\xD8\xA8\xD8\xA7\xD9\x8B</p>"
                                    "<p>\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 \xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB9\x88 \xE0\xB8\x9B\xE0\xB8\xB8\xE0\xB9\x8B</p>"
                                    "<p style=\"color:#ffff00\">\xE4\xB8\xAD\xE6\x96\x87 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4</p>"
                                    "<p><span style=\"font-family:'No Such Face Anywhere'\">fallback \xE4\xB8\xAD</span></p>")),
         FileStyleTxtf, 0},
        {richText("huge.txtf", "<p><span style=\"font-size:500pt; color:#ff0000\">W</span><span style=\"font-size:9pt\">ab</span></p>"),
         FileStyleTxtf, 0},
        {richText("inline.txtf", "<p>pic <img src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64())
                                     + "\" /> and text</p><table border=\"1\"><tr><td>a</td><td style=\"background-color:#0000ff\">b</td></tr>"
                                       "<tr><td colspan=\"2\">cell WW</td></tr></table><p style=\"background-color:#00ff00\">band</p>"),
         FileStyleTxtf, 0},
        {richText("breaks.txtf", "<p>first</p><p style=\"page-break-before:always\">second page</p><ul><li>item</li></ul>"),
         FileStyleTxtf, 0},
        {vshifted, FileStyleTxtf, 1}, // the same file as one running line
        {richText("line.txts", "<p style=\"color:#ff0000\">A running line much longer than any zone of the table</p>"),
         FileStyleTxts, 1},
        {write("doc.rtf", "{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}\\qc\\fs28\\cf1 "
                          "Centred\\tab tabbed\\par\\ql\\cf2 green line\\par\\qr\\fs16 right\\par}"),
         FileStyleRtf, 0},
        {write("plain.txt", "plain text\r\nsecond line"), FileStyleTxt, 0},
        {bmp, FileStyleBmp, 0},
        {jpg, FileStyleJpg, 0},
        {gif, FileStyleGif, 0}, // not there: "NIL"
        {dir.path() + "/gone.txtf", FileStyleTxtf, 0},
        // One name in two folders (the first found among the media folders): each is its own file.
        {QStringLiteral("D:\\old\\same.txtf"), FileStyleTxtf, 0},
        {sameElsewhere, FileStyleTxtf, 0},
        {write("broken.bmp", "not a picture"), FileStyleBmp, 0},
    };
    const int fileCount = int(std::size(files));

    struct ZoneRow {
        int x, w, h, effect, colours, order, unit;
    } zones[] = {
        {0, 64, 16, 0, 1, 1, 8},  {8, 64, 16, 1, 1, 1, 8},   {3, 64, 16, 0, 1, 1, 8},   {0, 1, 1, 0, 3, 1, 8},
        {13, 7, 5, 7, 2, 2, 8},   {0, 192, 32, 7, 3, 1, 16}, {5, 61, 40, 25, 2, 1, 8},  {16, 8, 64, 0, 3, 1, 32},
        {0, 64, 16, 0, 3, 1, 8},  {24, 64, 16, 5, 1, 1, 8},  {1, 1, 40, 7, 1, 1, 8},    {7, 33, 1, 3, 2, 2, 8},
    };

    const QString programFolder = dir.path();
    auto zoneWith = [&](const ZoneRow& v, std::initializer_list<int> rows) {
        Json z = zone(0, v.x, 0, v.w, v.h);
        z["Area_Stunt"] = v.effect;
        for (int r : rows)
            z["Area_lstfile"].push_back(fileEntry(files[r].stored, files[r].style, files[r].showStyle));
        return z;
    };
    ZoneContentCache kept;
    ConversionContext batch{&owner, programFolder, &kept};
    int zoneIndex = 0;
    for (const ZoneRow& v : zones) {
        ScreenValues s;
        s.planeCount = v.colours;
        s.pixelOrder = v.order;
        s.rowUnit = v.unit;
        for (int f = 0; f < fileCount; ++f, ++zoneIndex) {
            // Two files a zone, the second another file each time round.
            const int second = (f + 1 + zoneIndex / fileCount) % fileCount;
            ZoneContent expected;
            QString expectedReason;
            bool expectedOk = true;
            for (int r : {f, second}) {
                ConversionContext own{&owner, programFolder}; // a document of its own, nothing kept
                ZoneContent one;
                if (!BuildZoneContent(zoneWith(v, {r}), s, own, ZoneContentRules::ZoneBlock, one, expectedReason)) {
                    expectedOk = false;
                    break;
                }
                expected.bytes += one.bytes;
                expected.pageCount += one.pageCount;
            }
            ZoneContent got;
            QString reason;
            const bool ok = BuildZoneContent(zoneWith(v, {f, second}), s, batch, ZoneContentRules::ZoneBlock, got, reason);
            const auto where = [&] {
                return testing::Message() << files[f].stored.toStdString() << " then " << files[second].stored.toStdString()
                                          << " in " << v.w << "x" << v.h << " at " << v.x << ", effect " << v.effect
                                          << ", colours " << v.colours << "/" << v.order << "/" << v.unit;
            };
            ASSERT_EQ(ok, expectedOk) << where();
            if (!ok) {
                EXPECT_EQ(reason, expectedReason) << where();
                continue;
            }
            EXPECT_EQ(got.pageCount, expected.pageCount) << where();
            EXPECT_TRUE(got.bytes == expected.bytes) << where();
        }
    }
    // Zones that show a file alike took its pages from the batch.
    EXPECT_LT(kept.size(), size_t(std::size(zones)) * size_t(fileCount));
}

TEST_F(Blocks, ZoneThatDoesNotFitItsFieldsIsRefused)
{
    for (const Json& z : {zone(0, -1, 0, 32, 8), zone(0, 0, 70000, 32, 8), zone(0, 0, 0, 60000, 60000)}) {
        const ConvertResult r = BuildImageTextAreaBlock(programsWith(z), 0, 0, screen, 1, context);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.isEmpty());
    }
    EXPECT_FALSE(BuildImageTextAreaBlock(programsWith(zone(0, 0, 0, 8, 8)), 0, 3, screen, 1, context).ok);
}

// ---- Sensor zones ------------------------------------------------------------------

namespace {

Json sensorZone(int kind)
{
    Json z = zone(kind, 8, 16, 64, 16);
    z["Area_RimLeft"] = 0x81;
    z["Area_RimRight"] = 0x82;
    z["Area_RimTop"] = 0x83;
    z["Area_RimBottom"] = 0x84;
    z["Area_SensorType"] = 1;
    z["Area_StaticFont"] = "DejaVu Sans";
    z["Area_StaticSize"] = 12;
    z["Area_StaticText"] = "";
    return z;
}

// Walks a glyph table: u32 length, u16 count, u32 offsets, records. Returns
// the records.
QList<QByteArray> glyphRecords(const QByteArray& table, int expectedCount)
{
    QList<QByteArray> records;
    EXPECT_EQ(u32At(table, 0), quint32(table.size() - 4));
    const int count = u16At(table, 4);
    EXPECT_EQ(count, expectedCount);
    const qsizetype base = 6 + qsizetype(count) * 4;
    qsizetype at = base;
    for (int g = 0; g < count; ++g) {
        EXPECT_EQ(u32At(table, 6 + g * 4), quint32(at - base)) << g;
        const int rowBytes = quint8(table[at]), w = quint8(table[at + 1]), h = quint8(table[at + 2]);
        EXPECT_EQ(rowBytes, (w + 7) / 8) << g;
        EXPECT_GT(h, 0) << g;
        records << table.mid(at, 3 + rowBytes * h);
        at += 3 + rowBytes * h;
    }
    EXPECT_EQ(at, table.size());
    return records;
}

} // namespace

// Every setting of a zone block and of the sensor blocks: the largest value
// its field holds goes out as it is, one more is refused with a reason that
// names the key, and no block is made.
TEST_F(Blocks, ASettingBeyondItsFieldIsRefusedNotCut)
{
    enum Kind { FontZone, Temperature, Humidity };
    struct Case {
        Kind kind;
        const char* key;
        Json fits;
        int offset;      // of its byte in the block
        int byte;        // what the fitting value gives there
        Json beyond;
    };
    const Case cases[] = {
        {FontZone, "Area_LineSpace", 255, 10, 0xFF, 256},
        {FontZone, "Area_SingleLine", 255, 17, 0xFF, 256},
        {FontZone, "Area_NewLine", 255, 18, 0xFF, 256},
        {FontZone, "Area_Stunt", 254, 19, 0xFF, 255}, // sent as code + 1
        {FontZone, "Area_Stunt", -1, 19, 0x00, -2},
        {FontZone, "Area_OutsStunt", 255, 20, 0xFF, 256},
        {FontZone, "Area_Speed", 255, 21, 0xFF, 256},
        {FontZone, "Area_Showtime", 255, 22, 0xFF, 256},
        {FontZone, "Area_Showtime", 0, 22, 0x00, -1},
        {Temperature, "Area_RimLeft", 255, 9, 0xFF, 256},
        {Temperature, "Area_RimBottom", 255, 12, 0xFF, 256},
        {Temperature, "Area_SensorType", 255, 13, 0xFF, 256},
        {Temperature, "Area_TemperatureUnit", 255, 14, 0xFF, 256},
        {Temperature, "Area_TemperatureMode", 255, 15, 0xFF, 256},
        {Temperature, "Area_TemperatureCorrectionPol", 255, 16, 0xFF, 256},
        {Temperature, "Area_TemperatureCondition", 25.5, 17, 0xFF, 25.6},
        {Temperature, "Area_TemperatureThresh", 255, 19, 0xFF, 256},
        {Temperature, "Area_TemperatureThresh", -128, 19, 0x80, -129}, // two's complement, flagged
        {Humidity, "Area_HumidityMode", 255, 14, 0xFF, 256},
        {Humidity, "Area_HumidityConditionPol", 255, 15, 0xFF, 256},
        {Humidity, "Area_HumidityCondition", -25.5, 16, 0xFF, -25.6},
        {Humidity, "Area_HumidityThresh", 127, 17, 0x7F, 128}, // bit 7 is the comparison
        {Humidity, "Area_HumidityThresh", 0, 17, 0x00, -1},
    };
    auto build = [&](Kind kind, const Json& z) {
        switch (kind) {
        case FontZone: return BuildImageTextAreaBlock(programsWith(z, 0), 0, 0, screen, 0, context);
        case Temperature: return BuildTemperatureAreaBlock(programsWith(z), 0, 0, screen, 1);
        default: return BuildHumidityAreaBlock(programsWith(z), 0, 0, screen);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.fits.dump());
        Json z = c.kind == FontZone ? zone(1, 0, 0, 32, 8) : sensorZone(c.kind == Temperature ? 3 : 4);
        z[c.key] = c.fits;
        const ConvertResult fits = build(c.kind, z);
        ASSERT_TRUE(fits.ok) << fits.reason.toStdString();
        EXPECT_EQ(quint8(fits.bytes[c.offset]), c.byte);
        z[c.key] = c.beyond;
        const ConvertResult beyond = build(c.kind, z);
        EXPECT_FALSE(beyond.ok);
        EXPECT_TRUE(beyond.bytes.isEmpty());
        EXPECT_TRUE(beyond.reason.contains(QLatin1String(c.key))) << beyond.reason.toStdString();
        EXPECT_TRUE(beyond.reason.contains(jStr(z, "Area_Name"))) << beyond.reason.toStdString();
    }
}

TEST(SensorBlocks, TemperatureHeaderAndGlyphs)
{
    Json z = sensorZone(3);
    z["Area_TemperatureUnit"] = 0;
    z["Area_TemperatureMode"] = 1;
    z["Area_TemperatureCorrectionPol"] = 1;
    z["Area_TemperatureCondition"] = -1.3;
    z["Area_TemperatureThresh"] = -5;
    z["Area_TemperatureThreshPol"] = 1;
    z["Area_TemperatureColor"] = 1;
    z["Area_TemperatureErrColor"] = 2;
    ScreenValues twoColoursGreenFirst;
    twoColoursGreenFirst.planeCount = 2;
    twoColoursGreenFirst.pixelOrder = 2;
    const ConvertResult r = BuildTemperatureAreaBlock(programsWith(z), 0, 0, twoColoursGreenFirst, 1);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.left(23), hex("03"
                                    "08 00 10 00 40 00 10 00" // x, y, width, height in pixels
                                    "81 82 83 84"             // rims: left, right, top, bottom
                                    "01 00 01 01"             // sensor, unit, mode, correction sign
                                    "0D"                      // 1.3 x 10 = 13 without its sign
                                    "03"                      // threshold below 0, compared "greater than"
                                    "FB"                      // -5 as its low byte
                                    "02 01"                   // red and green trade places (G+R order)
                                    "00"));                   // no static text
    const QList<QByteArray> glyphs = glyphRecords(r.bytes.mid(23), 15);
    ASSERT_EQ(glyphs.size(), 15);
    // The empty static text is still there, 8 pixels wide and dark.
    EXPECT_EQ(quint8(glyphs[14][1]), 8);
    EXPECT_EQ(glyphs[14].mid(3), QByteArray(glyphs[14].size() - 3, '\xFF'));
    // The unit on a UI in language 1 is " C" (space, C); digits are lit somewhere.
    EXPECT_EQ(glyphs[13], glyphRecords(BuildDigitGlyphTable(z, {QStringLiteral(" C")}).bytes, 1).value(0));
    EXPECT_NE(glyphs[1].mid(3), QByteArray(glyphs[1].size() - 3, '\xFF'));
    // Fahrenheit, and the degree glyph on a UI in language 2.
    z["Area_TemperatureUnit"] = 1;
    const ConvertResult f = BuildTemperatureAreaBlock(programsWith(z), 0, 0, ScreenValues(), 2);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(glyphRecords(f.bytes.mid(23), 15).value(13),
              glyphRecords(BuildDigitGlyphTable(z, {QStringLiteral("\u2109")}).bytes, 1).value(0));
}

TEST(SensorBlocks, HumidityHeaderAndGlyphs)
{
    Json z = sensorZone(4);
    z["Area_HumidityMode"] = 0;
    z["Area_HumidityConditionPol"] = 0;
    z["Area_HumidityCondition"] = 0.25;
    z["Area_HumidityThresh"] = 60;
    z["Area_HumidityThreshPol"] = 1;
    z["Area_HumidityColor"] = 1;
    z["Area_HumidityErrColor"] = 9;
    z["Area_StaticText"] = "Hum";
    const ConvertResult r = BuildHumidityAreaBlock(programsWith(z), 0, 0, ScreenValues());
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.left(21), hex("04 08 00 10 00 40 00 10 00 81 82 83 84"
                                    "01 00 00"
                                    "02"    // 0.25 x 10 = 2.5 goes to the even 2
                                    "BC"    // 60 with bit 7 for "greater than"
                                    "01 01" // colour 9 is not a colour: 1
                                    "01")); // static text present
    const QList<QByteArray> glyphs = glyphRecords(r.bytes.mid(21), 13);
    EXPECT_EQ(glyphs.value(11), glyphRecords(BuildDigitGlyphTable(z, {QStringLiteral("%RH")}).bytes, 1).value(0));
    EXPECT_EQ(glyphs.value(12), glyphRecords(BuildDigitGlyphTable(z, {QStringLiteral("Hum")}).bytes, 1).value(0));

    // A static text wider than the glyph width byte is refused, not cut.
    z["Area_StaticText"] = QString(60, QLatin1Char('W')).toStdString();
    const ConvertResult wide = BuildHumidityAreaBlock(programsWith(z), 0, 0, ScreenValues());
    EXPECT_FALSE(wide.ok);
    EXPECT_FALSE(wide.reason.isEmpty());
}

TEST(SensorBlocks, ColourCodesAndCorrection)
{
    // colour, planes, pixel order -> code
    const int table[][4] = {{0, 2, 2, 0}, {1, 2, 2, 2}, {2, 2, 2, 1}, {1, 2, 1, 1}, {2, 3, 2, 2},
                            {3, 2, 2, 3}, {7, 1, 1, 7}, {8, 1, 1, 1}, {-1, 3, 1, 1}};
    for (const auto& row : table)
        EXPECT_EQ(MapSensorColour(row[0], row[1], row[2]), row[3]) << row[0] << " " << row[1] << " " << row[2];
    const std::pair<double, int> corrections[] = {{-1.3, 0x0D}, {0.25, 2}, {0.35, 4}, {0.45, 4}, {1.0, 10}, {0.0, 0}};
    for (const auto& [value, byte] : corrections)
        EXPECT_EQ(SensorCorrectionByte(value), byte) << value;
    // The whole magnitude: one beyond the byte is the block's to refuse, not cut.
    EXPECT_EQ(SensorCorrectionByte(-25.5), 255);
    EXPECT_EQ(SensorCorrectionByte(-25.7), 257);
    EXPECT_EQ(SensorCorrectionByte(25.6), 256);
    for (double wild : {1e300, -1e300, std::numeric_limits<double>::infinity()})
        EXPECT_GT(SensorCorrectionByte(wild), 255) << wild;
    EXPECT_EQ(SensorCorrectionByte(std::numeric_limits<double>::quiet_NaN()), 0);

    // A static size far beyond a glyph's one-byte height is refused, not
    // wrapped round into a tiny font.
    Json z = sensorZone(4);
    z["Area_StaticSize"] = 2147483647;
    const ConvertResult huge = BuildHumidityAreaBlock(programsWith(z), 0, 0, ScreenValues());
    EXPECT_FALSE(huge.ok);
    EXPECT_FALSE(huge.reason.isEmpty());
}
