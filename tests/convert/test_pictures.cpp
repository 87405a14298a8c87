/*
 * Unit tests for picture handling. A hand-built BMP writer (makeBmp and its helpers) produces
 * byte-exact files that feed ReadBmpPicture and LoadBmpRows, and temporary files on disk feed
 * DrawImageFile, LoadPictureFile and PictureFileToPlanes. Further tests cover RecolorCanvas, the
 * border pattern tables that LoadBorderBitmaps loads from resources, and the colour types of
 * DrawAreaPreview. Row padding is always EEh, so a decoder that reads padding as pixels shows up
 * as wrong colours. A GUI test environment is registered globally before any test runs.
 */
#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"
#include "convert/BorderPatterns.h"
#include "convert/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "support/ConvertFixtures.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Static initialisation registers the environment with GoogleTest, which takes ownership of it;
// the pointer is kept only so that the call runs before main.
const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_pictures", /*deleteAtEnd=*/true));

// Appends v as two little-endian bytes; the quint16 cast keeps only the low 16 bits.
void put16(QByteArray& b, int v)
{
    char c[2];
    qToLittleEndian<quint16>(quint16(v), c);
    b.append(c, 2);
}
// Appends the low 32 bits of v little-endian, so negative widths and heights come out in two's
// complement.
void put32(QByteArray& b, qint64 v)
{
    char c[4];
    qToLittleEndian<quint32>(quint32(v), c);
    b.append(c, 4);
}

// A BMP file: the rows are given top row first, each row already encoded
// (its unpadded bytes); padding bytes are EEh so that reading them shows.
struct BmpLayout {
    int width = 0;
    int height = 0; // as written in the header (negative: top-down)
    int bpp = 24;
    // Written to the header's compression field; 3 is used together with masks for bit fields.
    int compression = 0;
    // Unpadded encoded rows, always top row first whatever the sign of height; makeBmp reorders
    // them for storage.
    QList<QByteArray> rowsTopFirst;
    // Written as four-byte B,G,R,0 entries after the masks; its size also becomes the header's
    // colours-used count.
    QList<QRgb> palette;
    // Each mask is written as four bytes straight after the 40-byte info header, before the
    // palette.
    QList<quint32> masks;
    // A value of zero or more replaces the computed pixel data offset.
    qint64 offsetOverride = -1;
};

// Builds a file with a 14-byte file header, the 40-byte info header, masks and palette, then the
// pixel rows. The header fields sit at fixed offsets (10 offset, 18 width, 22 height, 28 depth, 30
// compression), which BmpHeadersAreChecked patches directly.
QByteArray makeBmp(const BmpLayout& s)
{
    QByteArray extra;
    for (quint32 m : s.masks)
        put32(extra, m);
    for (QRgb c : s.palette) {
        extra.append(char(qBlue(c)));
        extra.append(char(qGreen(c)));
        extra.append(char(qRed(c)));
        extra.append('\0');
    }
    QByteArray pixels;
    const int rows = s.rowsTopFirst.size();
    for (int i = 0; i < rows; ++i) {
        // A positive height means bottom-up storage, so the first stored row is the last in
        // rowsTopFirst; with three rows, i=0 picks row 2.
        const QByteArray& row = s.height < 0 ? s.rowsTopFirst[i] : s.rowsTopFirst[rows - 1 - i];
        QByteArray padded = row;
        // Pads each row to a multiple of four bytes; a 9-byte row gets three EEh bytes.
        while (padded.size() % 4)
            padded.append(char(0xEE));
        pixels.append(padded);
    }
    // By default the pixels start right after the headers, masks and palette: 54 bytes plus 4 per
    // mask and 4 per palette entry.
    const qint64 offset = s.offsetOverride >= 0 ? s.offsetOverride : 14 + 40 + extra.size();
    QByteArray out("BM");
    put32(out, 14 + 40 + extra.size() + pixels.size());
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, s.width);
    put32(out, s.height);
    put16(out, 1);
    put16(out, s.bpp);
    put32(out, s.compression);
    put32(out, pixels.size());
    put32(out, 3780);
    put32(out, 3780);
    // Colours used is the palette count, so a table shorter than 2^bpp is declared as such.
    put32(out, s.palette.size());
    put32(out, 0);
    out.append(extra);
    out.append(pixels);
    return out;
}

// Encodes pixels as B,G,R byte triples with no padding, three bytes per pixel.
QByteArray row24(const QList<QRgb>& pixels)
{
    QByteArray r;
    for (QRgb p : pixels) {
        r.append(char(qBlue(p)));
        r.append(char(qGreen(p)));
        r.append(char(qRed(p)));
    }
    return r;
}

// A 24-bit BMP of a picture.
QByteArray bmpOf(const QImage& img)
{
    BmpLayout s;
    s.width = img.width();
    // A positive height makes makeBmp store the rows bottom-up.
    s.height = img.height();
    for (int y = 0; y < img.height(); ++y) {
        QList<QRgb> px;
        for (int x = 0; x < img.width(); ++x)
            px.append(img.pixel(x, y));
        s.rowsTopFirst.append(row24(px));
    }
    return makeBmp(s);
}

// True only if the file opens and every byte is written.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Runs ReadBmpPicture over an in-memory buffer; error, when given, receives the reader's message.
QImage decode(const QByteArray& data, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadBmpPicture(buffer, error);
}

} // namespace

// Each case recolours the top-left 4 x 1 zone of a 5 x 2 picture with one colour index. Only the
// pixels whose red part is 128 or more may change (255 and 128 do, 127 does not), and the fifth
// column and the second row keep their colours.
TEST(Pictures, RecolorCanvas)
{
    const QList<QRgb> row = {qRgb(255, 0, 0), qRgb(128, 5, 5), qRgb(127, 255, 255), qRgb(0, 255, 0),
                             qRgb(255, 255, 255)};
    struct Case {
        int index;
        QRgb colour;
    } cases[] = {{0, qRgb(0, 0, 0)}, {2, qRgb(0, 255, 0)}, {6, qRgb(0, 255, 255)}, {9, qRgb(255, 0, 0)}};
    for (const Case& c : cases) {
        QImage img(row.size(), 2, QImage::Format_RGB32);
        for (int x = 0; x < row.size(); ++x) {
            img.setPixel(x, 0, row[x]);
            img.setPixel(x, 1, row[x]);
        }
        RecolorCanvas(img, 4, 1, c.index); // the last column and the second row are outside
        EXPECT_EQ(img.pixel(0, 0), c.colour) << c.index;
        EXPECT_EQ(img.pixel(1, 0), c.colour) << c.index;
        EXPECT_EQ(img.pixel(2, 0), row[2]) << c.index; // red part 127
        EXPECT_EQ(img.pixel(3, 0), row[3]) << c.index; // pure green is never recoloured
        EXPECT_EQ(img.pixel(4, 0), row[4]) << c.index;
        EXPECT_EQ(img.pixel(0, 1), row[0]) << c.index;
    }
}

// For each depth, the row length from BmpRowBytes is checked. Three rows are stored bottom first
// after seven junk bytes, decoded by LoadBmpRows at offset 7 and compared pixel by pixel. A buffer
// one byte short must then fail.
TEST(Pictures, LoadBmpRowsStridesByDepth)
{
    struct Case {
        // rowBytes is the unpadded row length, e.g. 9 for three 24-bit pixels rather than the
        // padded 12.
        int bpp, width, rowBytes;
        std::function<QByteArray(int k)> row;      // encoded row k (top first)
        std::function<QRgb(int x, int k)> expected;
        QList<QRgb> palette;
    };
    const QList<QRgb> pal4 = {qRgb(0, 0, 0), qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(1, 2, 3)};
    const Case cases[] = {
        {24, 3, 9,
         [](int k) { return row24({qRgb(1, 2 + k, 3), qRgb(4, 5 + k, 6), qRgb(7, 8 + k, 9)}); },
         [](int x, int k) { return qRgb(1 + 3 * x, 2 + 3 * x + k, 3 + 3 * x); }, {}},
        {32, 3, 12,
         [](int k) {
             QByteArray r;
             // Bytes are blue, green, red, then a fourth byte 77h that the expected colour
             // ignores.
             for (int x = 0; x < 3; ++x)
                 r.append(char(9 + x)).append(char(k)).append(char(200 - x)).append(char(0x77));
             return r;
         },
         [](int x, int k) { return qRgb(200 - x, k, 9 + x); }, {}},
        {16, 3, 6,
         [](int k) {
             QByteArray r;
             for (int x = 0; x < 3; ++x)
                 put16(r, (x % 2 ? 0x001F : 0x7C00) | (k % 2 ? 0x03E0 : 0));
             return r;
         },
         [](int x, int k) { return qRgb(x % 2 ? 0 : 255, k % 2 ? 255 : 0, x % 2 ? 255 : 0); }, {}},
        {8, 5, 5,
         [](int k) {
             QByteArray r;
             // Palette indices cycle through the four entries, shifted by one per row.
             for (int x = 0; x < 5; ++x)
                 r.append(char((x + k) % 4));
             return r;
         },
         [pal4](int x, int k) { return pal4[(x + k) % 4]; }, pal4},
        {4, 3, 2, [](int k) { return QByteArray::fromHex(k % 2 ? "1230" : "3210"); },
         [pal4](int x, int k) { return pal4[(k % 2 ? QList<int>{1, 2, 3} : QList<int>{3, 2, 1})[x]]; }, pal4},
        {1, 10, 2, [](int k) { return QByteArray::fromHex(k % 2 ? "a5c0" : "5a40"); },
         [](int x, int k) {
             // Ten one-bit pixels, most significant bit first; a set bit selects palette entry 1
             // (yellow), a clear bit entry 0 (blue).
             const quint16 bits = k % 2 ? 0xA5C0 : 0x5A40;
             return (bits >> (15 - x)) & 1 ? qRgb(255, 255, 0) : qRgb(0, 0, 255);
         },
         {qRgb(0, 0, 255), qRgb(255, 255, 0)}},
    };
    // In the 4-bit case, rows 3210h and 1230h are read high nibble first, so on even rows x=0 is
    // index 3, x=1 index 2 and x=2 index 1.
    const int height = 3;
    for (const Case& c : cases) {
        EXPECT_EQ(BmpRowBytes(c.width, c.bpp), c.rowBytes) << c.bpp;
        // Pixel data at offset 7 behind some junk, bottom row first, rows padded with EEh.
        QByteArray data(7, char(0x55));
        // k runs down from the top row's index, so the bottom row is written first, as in a
        // bottom-up file.
        for (int k = height - 1; k >= 0; --k) {
            QByteArray r = c.row(k);
            ASSERT_EQ(r.size(), c.rowBytes) << c.bpp;
            while (r.size() % 4)
                r.append(char(0xEE));
            data.append(r);
        }
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImage img;
        BmpRowLayout layout;
        layout.palette = c.palette;
        ASSERT_TRUE(LoadBmpRows(buffer, c.width, height, img, 7, c.bpp, layout)) << c.bpp;
        ASSERT_EQ(img.size(), QSize(c.width, height));
        for (int k = 0; k < height; ++k)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(img.pixel(x, k), c.expected(x, k) | 0xFF000000u) << c.bpp << " x=" << x << " k=" << k;

        // One byte short: the top row cannot be read in full.
        QByteArray shortData = data.left(data.size() - 1 - (4 - c.rowBytes % 4) % 4);
        // The cut drops the top row's padding, (4 - rowBytes % 4) % 4 bytes, plus one pixel byte:
        // 3 + 1 = 4 bytes for 24 bits, 0 + 1 for 32 bits.
        QBuffer shortBuffer(&shortData);
        shortBuffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(LoadBmpRows(shortBuffer, c.width, height, img, 7, c.bpp, layout)) << c.bpp;
    }

    // A depth that is not read: the bitmap is sized and black, nothing is read.
    QByteArray data(64, char(0xFF));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImage img;
    // Depth 2 is accepted here, unlike by ReadBmpPicture in BmpHeadersAreChecked: the image is
    // sized and left black, and the buffer position stays at 0.
    EXPECT_TRUE(LoadBmpRows(buffer, 5, 4, img, 0, 2, BmpRowLayout()));
    EXPECT_EQ(img.size(), QSize(5, 4));
    EXPECT_EQ(img.pixel(4, 3), qRgb(0, 0, 0));
    EXPECT_EQ(buffer.pos(), 0);
    EXPECT_EQ(BmpRowBytes(5, 2), 0);
}

// Decodes whole files through ReadBmpPicture, covering row order taken from the sign of the
// height, colour tables read from the file, and 16-bit bit fields given by masks.
TEST(Pictures, BmpFilesDecodeWithTheirRealColours)
{
    // Top-down: the first row in the file is the top row.
    BmpLayout top;
    top.width = 2;
    top.height = -2;
    top.rowsTopFirst = {row24({qRgb(255, 0, 0), qRgb(0, 255, 0)}), row24({qRgb(0, 0, 255), qRgb(9, 9, 9)})};
    QImage img = decode(makeBmp(top));
    ASSERT_EQ(img.size(), QSize(2, 2));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(0, 1), qRgb(0, 0, 255));

    // Same top-first rows but a positive height: makeBmp stores them reversed, so the decoded
    // picture must match the top-down one.
    BmpLayout bottom = top;
    bottom.height = 2;
    img = decode(makeBmp(bottom));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(0, 1), qRgb(0, 0, 255));

    // 8 bits with a colour table of its own, not the standard palette.
    BmpLayout pal;
    pal.width = 3;
    pal.height = 1;
    pal.bpp = 8;
    pal.palette = {qRgb(12, 34, 56), qRgb(250, 128, 7), qRgb(0, 200, 100)};
    pal.rowsTopFirst = {QByteArray::fromHex("020100")};
    img = decode(makeBmp(pal));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 200, 100));
    EXPECT_EQ(img.pixel(1, 0), qRgb(250, 128, 7));
    EXPECT_EQ(img.pixel(2, 0), qRgb(12, 34, 56));

    // 4 bits, colour table.
    BmpLayout nib = pal;
    nib.bpp = 4;
    // Nibbles 1,0,2,0 taken high nibble first give indices 1, 0, 2 for the three pixels; the last
    // nibble is filler.
    nib.rowsTopFirst = {QByteArray::fromHex("1020")};
    img = decode(makeBmp(nib));
    EXPECT_EQ(img.pixel(0, 0), qRgb(250, 128, 7));
    EXPECT_EQ(img.pixel(1, 0), qRgb(12, 34, 56));
    EXPECT_EQ(img.pixel(2, 0), qRgb(0, 200, 100));

    // 16 bits with 5-6-5 bit fields.
    BmpLayout bf;
    bf.width = 2;
    bf.height = 1;
    bf.bpp = 16;
    // Compression 3 with three masks after the header: red is the top five bits, green the middle
    // six and blue the low five.
    bf.compression = 3;
    bf.masks = {0xF800, 0x07E0, 0x001F};
    QByteArray r;
    put16(r, 0xF800);
    put16(r, 0x07E0);
    bf.rowsTopFirst = {r};
    img = decode(makeBmp(bf));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 255, 0));
}

// Starts from a valid 4 x 2 file and patches single header fields at their byte offsets; each
// broken file must yield a null image and a non-empty error.
TEST(Pictures, BmpHeadersAreChecked)
{
    BmpLayout good;
    good.width = 4;
    good.height = 2;
    good.rowsTopFirst = {row24({0, 0, 0, 0}), row24({0, 0, 0, 0})};
    ASSERT_FALSE(decode(makeBmp(good)).isNull());

    // Overwrites bytes little-endian from offset at; negative values keep their two's complement
    // bytes through the arithmetic shift.
    auto withHeader = [&](int at, qint64 value, int bytes = 4) {
        QByteArray d = makeBmp(good);
        for (int i = 0; i < bytes; ++i)
            d[at + i] = char((value >> (8 * i)) & 0xFF);
        return d;
    };
    // The good file is 54 header bytes plus two 12-byte rows; the truncated case keeps the first
    // row and 5 bytes of the second, 71 bytes in all.
    struct Case {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"truncated pixel data", makeBmp(good).left(14 + 40 + 12 + 5)},
        {"height larger than the file", withHeader(22, 300)},
        {"width larger than the file", withHeader(18, 70000)},
        {"huge size", withHeader(18, 0x7FFFFFFF)},
        {"zero width", withHeader(18, 0)},
        {"negative width", withHeader(18, -4)},
        {"zero height", withHeader(22, 0)},
        {"depth 2", withHeader(28, 2, 2)},
        {"depth 7", withHeader(28, 7, 2)},
        {"embedded JPEG", withHeader(30, 4)},
        {"pixel offset past the end", withHeader(10, 5000)},
        {"pixel offset inside the header", withHeader(10, 2)},
        {"header cut short", makeBmp(good).left(30)},
        {"not a BMP", QByteArray("PK\x03\x04 not a picture at all, not even close")},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(decode(c.data, &error).isNull()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

// Writes a 64 x 32 picture, left half red and right half green, and draws it scaled into the
// top-left 32 x 16 of a white 40 x 20 target; unreadable or missing paths must leave that
// rectangle black.
TEST(Pictures, DrawImageFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage pic(64, 32, QImage::Format_RGB32);
    pic.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            pic.setPixel(x, y, qRgb(0, 255, 0));
    const QString bmp = dir.filePath("half.bmp");
    ASSERT_TRUE(writeFile(bmp, bmpOf(pic)));
    const QString text = dir.filePath("notes.bmp");
    ASSERT_TRUE(writeFile(text, "just some words, not a picture\r\n"));

    // 64 x 32 into 32 x 16: halved.
    QImage target(40, 20, QImage::Format_RGB32);
    target.fill(qRgb(255, 255, 255));
    // Drawing from a JSON entry takes the path from File_Name; the calls further down pass the
    // path directly.
    Json entry = {{"File_Name", bmp.toStdString()}, {"File_Style", 7}};
    DrawImageFile(entry, 32, 16, target);
    // Halving maps source columns 0..31 to target columns 0..15, so row 8 turns green at column
    // 16.
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(target.pixel(x, 8), x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0)) << x;
    EXPECT_EQ(target.pixel(35, 8), qRgb(255, 255, 255)); // outside the rectangle
    EXPECT_EQ(target.pixel(5, 17), qRgb(255, 255, 255));

    // A text file named .bmp, a missing file: black.
    for (const QString& path : {text, dir.filePath("missing.bmp"), QString()}) {
        // Covers a text file, an absent file and an empty path; both corners of the rectangle must
        // be black.
        target.fill(qRgb(255, 255, 255));
        DrawImageFile(path, 32, 16, target);
        EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0)) << path.toStdString();
        EXPECT_EQ(target.pixel(31, 15), qRgb(0, 0, 0)) << path.toStdString();
    }

    // JPEG by its signature, whatever the name.
    if (QImageWriter::supportedImageFormats().contains("jpeg")) {
        // The name ends in .dat, so recognition must rest on the file's content; this part runs
        // only when Qt can write JPEG.
        const QString jpg = dir.filePath("photo.dat");
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        ASSERT_TRUE(red.save(jpg, "JPEG", 95));
        PictureKind kind = PictureKind::Missing;
        EXPECT_FALSE(LoadPictureFile(jpg, &kind).isNull());
        EXPECT_EQ(kind, PictureKind::Jpeg);
        target.fill(qRgb(0, 0, 0));
        DrawImageFile(jpg, 8, 8, target);
        // JPEG is lossy, so red is checked against loose bounds rather than an exact value.
        EXPECT_GT(qRed(target.pixel(4, 4)), 200);
        EXPECT_LT(qGreen(target.pixel(4, 4)), 60);
    }
}

// Converts picture files into plane buffers. A red BMP and a GIF both give 16 zero bytes, a file
// that is no picture gives an empty result with an error naming its path, and a missing file draws
// NIL in red.
TEST(Pictures, PictureFileToPlanes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString bmp = dir.filePath("red.bmp");
    ASSERT_TRUE(writeFile(bmp, bmpOf(red)));
    const QString text = dir.filePath("words.jpg");
    ASSERT_TRUE(writeFile(text, "words"));

    const PlaneFormat one{1, 1, 8, 0};
    // The picture is stretched over the whole zone.
    EXPECT_EQ(PictureFileToPlanes(bmp, 16, 8, 0, one), QByteArray(16, '\0'));
    // A file that is there but no picture: no planes, and a reason naming it (never a black page).
    QString error;
    EXPECT_TRUE(PictureFileToPlanes(text, 16, 8, 0, one, &error).isEmpty());
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(text))) << error.toStdString();
    // A later successful call clears the error left by the failed one.
    EXPECT_EQ(PictureFileToPlanes(bmp, 16, 8, 0, one, &error), QByteArray(16, '\0'));
    EXPECT_TRUE(error.isEmpty());
    // A GIF (whatever its name) is decoded: its first frame, here one red pixel, stretched.
    const QString gif = dir.filePath("red.pic");
    ASSERT_TRUE(writeFile(gif, QByteArray::fromHex("474946383961010001008000"
                                                   "00FF00000000002C000000000100010000020244"
                                                   "01003B")));
    // The file is named .pic, so the Gif kind must come from its content.
    PictureKind kind = PictureKind::Missing;
    EXPECT_EQ(LoadPictureFile(gif, &kind).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(kind, PictureKind::Gif);
    EXPECT_EQ(PictureFileToPlanes(gif, 16, 8, 0, one), QByteArray(16, '\0'));

    // A missing file: "NIL" in red, somewhere at the top left.
    const PlaneFormat full{3, 2, 8, 0};
    const QByteArray nil = PictureFileToPlanes(dir.filePath("gone.bmp"), 40, 16, 3, full);
    // The result is exactly as large as PlaneBufferSize reports for rows padded by
    // PaddedRowLength(3, 40, 8), 16 rows and the same 3.
    ASSERT_EQ(quint32(nil.size()), PlaneBufferSize(PaddedRowLength(3, 40, 8), 16, 3));
    // Bytes are taken three at a time; the first of each group belongs to the red plane, and any
    // such byte that is not FFh counts as lit.
    QList<int> litRed;
    for (int i = 0; i < nil.size(); i += 3)
        if (uchar(nil[i]) != 0xFF)
            litRed.append(i / 3);
    EXPECT_FALSE(litRed.isEmpty());
    for (int i = 1; i < nil.size(); i += 3) // green and blue planes stay dark
        EXPECT_EQ(uchar(nil[i]), 0xFF);
    // No size, no planes.
    EXPECT_TRUE(PictureFileToPlanes(bmp, 0, 8, 0, one).isEmpty());
}

// Loads 23 single-colour and 47 multi-colour patterns and checks each one's height and the depth
// stored at byte 28 of its resource file. Every entry of a table must be lit somewhere and differ
// from all the others.
TEST(Pictures, BorderPatternsLoadFromTheResources)
{
    LoadBorderBitmaps(23, 47);
    ASSERT_EQ(SingleColorPatterns().size(), 23);
    ASSERT_EQ(MuliColorPatterns().size(), 47);

    struct Range {
        int kind, first, last, height, bpp;
    } ranges[] = {
        {0, 1, 2, 1, 24},   {0, 3, 5, 2, 24},   {0, 6, 11, 3, 24},  {0, 12, 15, 4, 24}, {0, 16, 21, 7, 24},
        {0, 22, 23, 7, 4},  {1, 1, 2, 1, 24},   {1, 3, 6, 2, 24},   {1, 7, 12, 3, 24},  {1, 13, 16, 4, 24},
        {1, 17, 22, 7, 24}, {1, 23, 24, 7, 4},  {1, 40, 47, 7, 4},  {1, 25, 25, 1, 4},  {1, 26, 29, 2, 4},
        {1, 30, 35, 3, 4},  {1, 36, 39, 4, 4},
    };
    // Counts the patterns visited: the ranges cover 23 + 47 = 70 entries, so a gap or an overlap
    // in the table changes the count.
    int checked = 0;
    for (const Range& r : ranges) {
        for (int n = r.first; n <= r.last; ++n, ++checked) {
            // Pattern numbers start at 1, table indices at 0.
            const QImage& img = (r.kind == 0 ? SingleColorPatterns() : MuliColorPatterns())[n - 1];
            ASSERT_FALSE(img.isNull()) << r.kind << " " << n;
            EXPECT_EQ(img.size(), QSize(32, r.height)) << r.kind << " " << n;
            QFile f(BorderPatternResource(r.kind, n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray head = f.read(30);
            // Offset 28 of a BMP file is the 16-bit bits-per-pixel field, the same one makeBmp
            // writes.
            EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 28), r.bpp) << r.kind << " " << n;
        }
    }
    EXPECT_EQ(checked, 70);

    // Single-colour patterns are red on black; every pattern of a table differs.
    for (int kind = 0; kind < 2; ++kind) {
        QSet<QByteArray> seen;
        const QList<QImage>& table = kind == 0 ? SingleColorPatterns() : MuliColorPatterns();
        for (const QImage& img : table) {
            bool lit = false;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    lit = lit || p != qRgb(0, 0, 0);
                    if (kind == 0) {
                        EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 0, 0));
                    }
                }
            EXPECT_TRUE(lit);
            // Converting to RGB32 gives every pattern the same byte layout, so equal pictures give
            // equal byte strings in the set.
            const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
            seen.insert(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
        }
        EXPECT_EQ(seen.size(), table.size());
    }

    // More entries than resources: the missing ones stay empty for the fallback.
    LoadBorderBitmaps(25, 0);
    EXPECT_FALSE(SingleColorPatterns()[22].isNull());
    EXPECT_TRUE(SingleColorPatterns()[23].isNull());
    EXPECT_TRUE(MuliColorPatterns().isEmpty());
}

// Draws each preview type over a 6 x 1 zone of a 7 x 2 picture holding yellow, grey, red, green,
// blue and a mixed colour; the column and row outside the zone keep the mixed colour.
TEST(AreaPreview, ColourTypes)
{
    const QRgb yellow = qRgb(255, 255, 0), grey = qRgb(100, 100, 100), red = qRgb(255, 0, 0),
               green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), mix = qRgb(200, 50, 130);
    const QList<QRgb> source = {yellow, grey, red, green, blue, mix};
    struct Case {
        // From the expected rows: type 1 turns red-bearing colours pure red and the rest black.
        // Type 2 keeps yellow, red and green, and order 2 swaps pure red and green. Type 3 adds
        // blue and turns the mix magenta, type 4 copies, type 5 clears blue, and types 0 and 6
        // paint black.
        int type, order;
        QList<QRgb> expected;
    } cases[] = {
        {1, 1, {red, 0, red, 0, 0, red}},
        {1, 2, {red, 0, red, 0, 0, red}},
        {2, 1, {yellow, 0, red, green, 0, red}},
        {2, 2, {yellow, 0, green, red, 0, green}},
        {3, 1, {yellow, 0, red, green, blue, qRgb(255, 0, 255)}},
        {3, 2, {yellow, 0, red, green, blue, qRgb(255, 0, 255)}},
        {4, 1, {yellow, grey, red, green, blue, mix}},
        {5, 1, {yellow, qRgb(100, 100, 0), red, green, 0, qRgb(200, 50, 0)}},
        {0, 1, {0, 0, 0, 0, 0, 0}},
        {6, 1, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        QImage pic(source.size() + 1, 2, QImage::Format_RGB888); // 24 bits per pixel
        for (int x = 0; x < source.size(); ++x)
            pic.setPixel(x, 0, source[x]);
        pic.setPixel(source.size(), 0, mix);
        pic.setPixel(0, 1, mix);
        DrawAreaPreview(int(source.size()), 1, pic, c.order, c.type);
        // The zeros in expected carry no alpha, so opaque alpha is OR'd in before comparing.
        for (int x = 0; x < source.size(); ++x)
            EXPECT_EQ(pic.pixel(x, 0), c.expected[x] | 0xFF000000u) << c.type << "/" << c.order << " x=" << x;
        // Outside the zone nothing changes.
        EXPECT_EQ(pic.pixel(source.size(), 0), mix) << c.type;
        EXPECT_EQ(pic.pixel(0, 1), mix) << c.type;
    }
    // A zone larger than the picture, an empty picture: no crash.
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(mix);
    // The zone is clipped to the 2 x 2 picture, whose mixed colour becomes red under type 1.
    DrawAreaPreview(10, 10, small, 1, 1);
    EXPECT_EQ(small.pixel(1, 1), red);
    QImage none;
    DrawAreaPreview(4, 4, none, 1, 3);
    EXPECT_TRUE(none.isNull());
}
