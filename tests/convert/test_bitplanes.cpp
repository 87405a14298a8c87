/*
 * Tests the packing of a zone's raster into bit planes, where each colour plane gets one bit per
 * pixel, cleared when that plane's component is at least 128 and set otherwise, with blank pixels
 * padding each row out to the row unit. Fixed cases give the expected bytes, and referencePack
 * restates the rules bit by bit for random rasters. Each packer from AvailablePlanePackers is
 * compared with the plain packer on the bytes, on the allDark flag and on the bytes past the
 * buffer, and RasterIsDark must agree with that flag. Further tests cover snapping colours to the
 * sixteen standard colours, the black ZoneRaster and the length-prefixed page records.
 */
#include "convert/AreaPreview.h"
#include "convert/BitPlaneKernels.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

using namespace kestrova;

namespace {

// An RGB32 raster of that size in one colour, the canvas for most cases.
QImage filled(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Expected bytes are written as hex text, so each case reads as the bytes it compares.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

} // namespace

// Row length is the left edge's remainder in the row unit, plus the width, plus blank pixels up to
// the next multiple of the unit. x 3, w 10, a 8 gives 3 + 10 + 3 = 16; x 13 gives 5 + 10 + 1 = 16;
// x 0, w 13, a 12 gives 0 + 13 + 11 = 24; a zero width gives 0.
TEST(BitPlanes, RowLengthAndBufferSize)
{
    struct Case {
        int x, w, a;
        quint32 length;
    } cases[] = {
        {0, 32, 8, 32},  {3, 10, 8, 16}, {13, 10, 8, 16}, {8, 8, 8, 8},    {0, 1, 8, 8},
        {5, 20, 16, 32}, {0, 0, 8, 0},   {0, 12, 12, 12}, {0, 13, 12, 24},
        {3, 10, 0, 16},  // a row unit of 0 is read as 8
        {3, 10, 4, 16},  // as is anything up to 8
        {-5, 10, 8, 16}, // a negative left edge counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaddedRowLength(c.x, c.w, c.a), c.length) << c.x << " " << c.w << " " << c.a;

    // Buffer size is row length times rows over 8, once per plane: 32 × 3 / 8 = 12 bytes for one
    // plane, 24 for two.
    EXPECT_EQ(PlaneBufferSize(32, 3, 1), 12u);
    EXPECT_EQ(PlaneBufferSize(32, 3, 2), 24u);
    EXPECT_EQ(PlaneBufferSize(32, 3, 3), 36u);
    EXPECT_EQ(PlaneBufferSize(12, 1, 1), 1u);  // the last 4 bits do not make a byte
    EXPECT_EQ(PlaneBufferSize(32, 3, 0), 12u); // a colour count outside 1..3 is read as 1
    EXPECT_EQ(PlaneBufferSize(32, 3, 7), 12u);
    EXPECT_EQ(PlaneBufferSize(32, 0, 3), 0u);
    EXPECT_EQ(PlaneBufferSize(32, -4, 3), 0u);
}

// The expected bytes invert the lit pixels: a pixel whose plane component is at least 128 writes 0
// and any other writes 1, with the first pixel in the top bit. For mixed with red then green, red
// is lit at pixels 1 and 3, giving 1010 1111 = af, and green at pixels 0 and 3, giving 0110 1111 =
// 6f. With three planes, blue is lit only at pixel 2, giving 1101 1111 = df. The planes alternate
// byte by byte.
TEST(BitPlanes, PackingExamples)
{
    // A raster 8 wide: pixel 0 green, pixel 1 red, pixel 2 blue, pixel 3 yellow, the rest black.
    QImage mixed = filled(8, 1, kBlack);
    mixed.setPixel(0, 0, kGreen);
    mixed.setPixel(1, 0, kRed);
    mixed.setPixel(2, 0, kBlue);
    mixed.setPixel(3, 0, qRgb(255, 255, 0));

    QImage stripe = filled(10, 2, kRed);

    // dark is the expected allDark output: true only when no pixel of the zone lights any plane.
    // Blue packed with one or two planes is an example, since those planes read only red, or red
    // and green.
    struct Case {
        const char* name;
        QImage canvas;
        int x, w, h, n, order, a;
        QByteArray expected;
        bool dark;
    } cases[] = {
        {"32x3 red, one colour", filled(32, 3, kRed), 0, 32, 3, 1, 1, 8, QByteArray(12, '\0'), false},
        {"32x3 black, one colour", filled(32, 3, kBlack), 0, 32, 3, 1, 1, 8, QByteArray(12, char(0xFF)), true},
        {"green only is dark on one colour", filled(16, 2, kGreen), 0, 16, 2, 1, 1, 8, QByteArray(4, char(0xFF)),
         true},
        {"blue only is dark on two colours", filled(8, 1, kBlue), 0, 8, 1, 2, 1, 8, hex("ffff"), true},
        {"blue counts on three colours", filled(8, 1, kBlue), 0, 8, 1, 3, 1, 8, hex("ffff00"), false},
        // Red, green (pixel order 1): red bits of pixels 1 and 3, green bits of 0 and 3.
        {"two colours, red first", mixed, 0, 8, 1, 2, 1, 8, hex("af6f"), false},
        {"two colours, green first", mixed, 0, 8, 1, 2, 2, 8, hex("6faf"), false},
        {"three colours ignore the order", mixed, 0, 8, 1, 3, 2, 8, hex("af6fdf"), false},
        {"one colour forces order 1", mixed, 0, 8, 1, 1, 2, 8, hex("af"), false},
        // X = 3, w = 10, a = 8: 3 blank, 10 lit, 3 blank per row.
        {"zone not on a row unit", stripe, 3, 10, 2, 1, 1, 8, hex("e007e007"), false},
        // X = 13: 13 mod 8 = 5 blank, 10 lit, 1 blank.
        {"left edge 13", stripe, 13, 10, 1, 1, 1, 8, hex("f801"), false},
        // X = 5, a = 16: 5 blank, 10 lit, 1 blank.
        {"row unit 16", stripe, 5, 10, 1, 1, 1, 16, hex("f801"), false},
        {"row unit 16, wider", filled(20, 1, kRed), 5, 20, 1, 1, 1, 16, hex("f800007f"), false},
        {"row unit 0 read as 8", stripe, 3, 10, 1, 1, 1, 0, hex("e007"), false},
        {"colour count 0 read as 1", filled(8, 1, kRed), 0, 8, 1, 0, 2, 8, hex("00"), false},
        {"colour count 5 read as 1", filled(8, 1, kRed), 0, 8, 1, 5, 1, 8, hex("00"), false},
        // Rows 12 pixels long run on across bytes; the last 4 bits are dropped.
        {"rows not on byte boundaries", filled(12, 3, kRed), 0, 12, 3, 1, 1, 12, hex("00000000"), false},
        // Pixels outside the canvas count as black.
        {"canvas smaller than the zone", filled(4, 1, kRed), 0, 8, 2, 1, 1, 8, hex("0fff"), false},
        {"dark halves stay off", filled(8, 1, qRgb(127, 127, 127)), 0, 8, 1, 3, 1, 8, hex("ffffff"), true},
        {"128 is on", filled(8, 1, qRgb(128, 128, 128)), 0, 8, 1, 3, 1, 8, hex("000000"), false},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected value, so a packer that leaves it untouched
        // fails.
        bool dark = !c.dark;
        const QByteArray out = PackBitPlanes(c.canvas, c.x, c.w, c.h, PlaneFormat{c.n, c.order, c.a, 0}, &dark);
        EXPECT_EQ(out.toHex(), c.expected.toHex()) << c.name;
        EXPECT_EQ(dark, c.dark) << c.name;
        // The returned size must match PlaneBufferSize after normalising: a colour count of 5
        // counts as one plane, and a row unit of 0 counts as 8.
        const PlaneFormat f = NormalizedPlaneFormat(PlaneFormat{c.n, c.order, c.a, 0});
        EXPECT_EQ(quint32(out.size()), PlaneBufferSize(PaddedRowLength(c.x, c.w, f.rowUnit), c.h, f.planeCount))
            << c.name;
    }
}

// The fourth PlaneFormat field must not change the bytes. The overload that writes into a caller's
// buffer must reject a buffer one byte short, and an empty canvas must still yield planes of blank
// bits.
TEST(BitPlanes, ControllerTypeHasNoEffectAndCallerBuffersAreChecked)
{
    QImage img = filled(16, 4, kBlack);
    img.setPixel(5, 2, kRed);
    img.setPixel(9, 3, kGreen);
    const QByteArray a = PackBitPlanes(img, 0, 16, 4, PlaneFormat{2, 1, 8, 0});
    const QByteArray b = PackBitPlanes(img, 0, 16, 4, PlaneFormat{2, 1, 8, 0x55});
    EXPECT_EQ(a, b);

    // The buffer has exactly the packed size and is prefilled with 11, so any byte left unwritten
    // would show.
    QByteArray buffer(a.size(), '\x11');
    bool dark = true;
    EXPECT_TRUE(PackBitPlanes(img, reinterpret_cast<uchar*>(buffer.data()), buffer.size(), 0, 16, 4,
                              PlaneFormat{2, 1, 8, 0}, &dark));
    EXPECT_EQ(buffer, a);
    // Pixel (5,2) is red and lit on the red plane, so the raster is not dark.
    EXPECT_FALSE(dark);

    // One byte short: nothing is written.
    QByteArray small(a.size() - 1, '\x11');
    EXPECT_FALSE(PackBitPlanes(img, reinterpret_cast<uchar*>(small.data()), small.size(), 0, 16, 4,
                               PlaneFormat{2, 1, 8, 0}, &dark));
    EXPECT_EQ(small, QByteArray(a.size() - 1, '\x11'));

    // Any input format is read by its colours.
    const QImage indexed = img.convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(PackBitPlanes(indexed, 0, 16, 4, PlaneFormat{2, 1, 8, 0}), a);

    // Nothing to pack: empty planes, no crash.
    EXPECT_TRUE(PackBitPlanes(QImage(), 0, 0, 0, PlaneFormat{}).isEmpty());
    // With no canvas every pixel counts as black, so the single 8-pixel row packs to all ones, ff.
    EXPECT_EQ(PackBitPlanes(QImage(), 0, 8, 1, PlaneFormat{}).toHex(), QByteArray("ff"));
}

// SnapToStandardColor must return the nearest of the sixteen standard colours: grey 100 goes to
// grey 128, and grey 170 goes to 192.
TEST(BitPlanes, SnappingToTheSixteenColours)
{
    struct Case {
        QRgb in, out;
    } cases[] = {
        {qRgb(255, 0, 0), qRgb(255, 0, 0)},     {qRgb(250, 10, 5), qRgb(255, 0, 0)},
        {qRgb(100, 100, 100), qRgb(128, 128, 128)}, {qRgb(200, 50, 130), qRgb(128, 0, 128)},
        {qRgb(20, 20, 20), qRgb(0, 0, 0)},      {qRgb(230, 230, 230), qRgb(255, 255, 255)},
        {qRgb(170, 170, 170), qRgb(192, 192, 192)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapToStandardColor(c.in), c.out) << std::hex << c.in;

    // An ARGB32 image comes back as RGB32 with each pixel snapped; (0,0,60) lies nearest to black.
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgb(250, 10, 5));
    img.setPixel(1, 0, qRgb(0, 0, 60));
    SnapToStandardColors(img);
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 0));
}

// A new ZoneRaster is black down to its last pixel and reports 96 dpi, while a zero width gives a
// null raster.
TEST(BitPlanes, ZoneRasterIsBlackAt96Dpi)
{
    ZoneRaster r(20, 10);
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(r.image().pixel(19, 9), qRgb(0, 0, 0));
    EXPECT_EQ(r.image().logicalDpiX(), 96);
    EXPECT_TRUE(ZoneRaster(0, 10).isNull());

    // Stretching is by nearest pixel: a 2 x 1 red/green picture over 8 x 2.
    QImage pic(2, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, kRed);
    pic.setPixel(1, 0, kGreen);
    // Two source pixels spread over eight target columns: columns 0 to 3 take pixel 0 and columns
    // 4 to 7 take pixel 1, on every row.
    ZoneRaster s(8, 2);
    s.stretchFrom(pic);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(s.image().pixel(x, 1), x < 4 ? kRed : kGreen) << x;
}

// The hex shows each page stored as its length in four bytes, low byte first, followed by its
// bytes: 02000000 0102, then 01000000 03. appendTo and toBytes produce the same layout.
TEST(BitPlanes, PageRecords)
{
    QByteArray records;
    PageRecord::appendTo(records, hex("0102"));
    records.append(PageRecord{hex("03")}.toBytes());
    EXPECT_EQ(records.toHex(), QByteArray("0200000001020100000003"));
    QList<QByteArray> pages;
    ASSERT_TRUE(PageRecord::split(records, pages));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], hex("0102"));
    EXPECT_EQ(pages[1], hex("03"));
    // Dropping the last byte leaves a record shorter than its stated length, so split fails. A
    // length of ffffffff with one byte behind it also fails. Empty input splits into no pages and
    // leaves the list empty.
    EXPECT_FALSE(PageRecord::split(records.left(records.size() - 1), pages));
    EXPECT_FALSE(PageRecord::split(hex("ffffffff00"), pages));
    EXPECT_TRUE(PageRecord::split(QByteArray(), pages));
    EXPECT_TRUE(pages.isEmpty());
}

// A plain bit-by-bit reading of the packing rules, for random rasters.
static QByteArray referencePack(const QImage& img, int x, int w, int h, int n, int order, int a)
{
    // lead is the left edge's offset within its row unit. Only these blank pixels come before the
    // zone, because the canvas holds the zone starting at its own column 0.
    const int lead = x % a;
    const int rest = (x + w) % a;
    // L pads the row end to the next multiple of a: x 13, w 10, a 8 gives lead 5, rest 7 and L = 5
    // + 10 + 1 = 16.
    const int L = lead + w + (rest ? a - rest : 0);
    // The shift of the component each plane reads, by plane count: red only; red and green,
    // swapped when the order is not 1; red, green and blue.
    const int comps[3][3] = {{16, 0, 0}, {order == 1 ? 16 : 8, order == 1 ? 8 : 16, 0}, {16, 8, 0}};
    QByteArray out;
    // The bits run on across rows as one stream of L × h bits. Each byte index k yields one byte
    // per plane in turn, and a trailing partial byte is dropped.
    for (qint64 k = 0; k < qint64(L) * h / 8; ++k)
        for (int plane = 0; plane < n; ++plane) {
            uchar byte = 0;
            for (int b = 0; b < 8; ++b) {
                const qint64 s = k * 8 + b;
                const int row = int(s / L), col = int(s % L) - lead;
                QRgb px = 0;
                // Blank padding and anything past the canvas's width or height stay px 0, which
                // lights nothing.
                if (col >= 0 && col < w && col < img.width() && row < img.height())
                    px = img.pixel(col, row);
                const bool on = ((px >> comps[n - 1][plane]) & 0xFF) >= 128;
                // A lit component writes 0 and an unlit one writes 1, with the first pixel landing
                // in the top bit.
                byte = uchar((byte << 1) | (on ? 0 : 1));
            }
            out.append(char(byte));
        }
    return out;
}

// The same rules are checked on 200 random cases: widths 1 to 70, up to 6 rows, left edges up to
// 39, and row units that include values not a multiple of 8.
TEST(BitPlanes, MatchesTheRulesOnRandomRasters)
{
    quint32 seed = 7;
    // A fixed-seed linear congruential generator, so every run draws the same cases; the low 8
    // bits are shifted away.
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + int(next() % 70), h = 1 + int(next() % 6);
        // In about one round in three the canvas is narrower than the zone by less than w, so at
        // least one column remains.
        QImage img(w - int(next() % 3 == 0 ? next() % w : 0), h, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, next() | 0xFF000000u);
        const int x = int(next() % 40);
        const int n = 1 + int(next() % 3);
        const int order = 1 + int(next() % 2);
        const int units[] = {8, 16, 12, 20, 32};
        const int a = units[next() % 5];
        // Plane counts stay within 1..3 and every unit here is 8 or more, so the reference gets no
        // normalisation to do.
        const QByteArray expected = referencePack(img, x, w, h, n, n == 1 ? 1 : order, a);
        EXPECT_EQ(PackBitPlanes(img, x, w, h, PlaneFormat{n, order, a, 0}).toHex(), expected.toHex())
            << "w=" << w << " h=" << h << " x=" << x << " n=" << n << " order=" << order << " a=" << a;
    }
}

// Each packer that AvailablePlanePackers lists, with the plain one first, must match the plain
// packer's bytes and allDark flag on 600 random cases. The packer in use must be among them.
TEST(BitPlanes, EveryPackerMatchesThePlainOneOnRandomRasters)
{
    const QList<PlanePacker> packers = AvailablePlanePackers();
    ASSERT_EQ(packers.first(), PlanePacker::Plain);
    EXPECT_TRUE(packers.contains(ChosenPlanePacker()));

    quint32 seed = 2024;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const QRgb darkish[] = {qRgb(0, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(127, 127, 127)};
    const int units[] = {8, 16, 24, 32, 12, 20};
    for (int round = 0; round < 600; ++round) {
        const PlaneFormat format{1 + int(next() % 3), 1 + int(next() % 2), units[next() % 6], 0};
        const int a = NormalizedRowUnit(format.rowUnit);
        // Often a width and left edge on the row unit: rows without blank pixels.
        const bool whole = next() % 3 == 0;
        const int w = whole ? a * (1 + int(next() % 12)) : 1 + int(next() % 300), h = 1 + int(next() % 5);
        // The canvas may be narrower or shorter than what is packed, and of either 32-bit format.
        const int cw = next() % 4 == 0 ? int(next() % (w + 1)) : w;
        const int ch = next() % 4 == 0 ? int(next() % (h + 1)) : h;
        QImage img(qMax(cw, 1), qMax(ch, 1), next() % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A zero side cannot make a QImage, so the canvas becomes null and every pixel then counts
        // as black.
        if (cw == 0 || ch == 0)
            img = QImage();
        const bool dark = next() % 5 == 0; // colours that leave a single-colour raster dark
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = dark ? darkish[next() % 4] : QRgb(next() ^ (next() << 24));
        }
        // When whole is set, the lead is also a multiple of the unit, so no blank pixels come
        // before the row.
        const int lead = whole ? a * int(next() % 3) : int(next() % 70);
        const PlaneFormat f = NormalizedPlaneFormat(format);
        // The size comes from the normalised format, as the packers compute it.
        const qsizetype size = PlaneBufferSize(PaddedRowLength(lead, w, f.rowUnit), h, f.planeCount);

        QByteArray expected(size, '\0');
        bool expectedDark = false;
        // The plain packer's output is the expectation for all the others.
        ASSERT_TRUE(PackBitPlanesUsing(PlanePacker::Plain, img, reinterpret_cast<uchar*>(expected.data()), size,
                                       lead, w, h, format, &expectedDark));
        for (PlanePacker packer : packers) {
            // Bytes after the planes must stay as they were.
            QByteArray buffer(size + 16, '\x5A');
            // The flag starts opposite to the expected one, so a packer that never sets it fails.
            bool gotDark = !expectedDark;
            ASSERT_TRUE(PackBitPlanesUsing(packer, img, reinterpret_cast<uchar*>(buffer.data()), size, lead, w, h,
                                           format, &gotDark));
            const auto where = [&] {
                return testing::Message() << PlanePackerName(packer) << " w=" << w << " h=" << h << " canvas="
                                          << cw << "x" << ch << " lead=" << lead << " n=" << format.planeCount
                                          << " order=" << format.pixelOrder << " a=" << format.rowUnit;
            };
            EXPECT_EQ(buffer.left(size).toHex(), expected.toHex()) << where();
            EXPECT_EQ(buffer.mid(size), QByteArray(16, '\x5A')) << where();
            EXPECT_EQ(gotDark, expectedDark) << where();
        }
    }
}

// Where the vector packers change step, every one against the plain packer:
// row lengths either side of 8, 16 and 64 pixels, leads within and beyond the
// row unit, every plane count, pixel order and row unit (also the stored
// values the packing corrects), canvases narrower, wider, shorter and taller
// than what is packed, canvases whose rows are padded or lie in memory of
// their own, and components either side of the 128 threshold. The preview
// finds dark pages without packing them (RasterIsDark): it agrees with the
// packers' allDark.
TEST(BitPlanes, EveryPackerMatchesThePlainOneAtItsEdges)
{
    // 14 formats × 18 widths × 10 leads × 7 canvas kinds give 17640 cases; ASSERT stops at the
    // first mismatch.
    const QList<PlanePacker> packers = AvailablePlanePackers();
    const PlaneFormat formats[] = {
        {1, 1, 8, 0},  {2, 1, 8, 0},  {2, 2, 8, 0},   {3, 1, 8, 0},  {3, 2, 8, 0},  {0, 2, 0, 0},  {4, 1, -4, 0},
        {1, 1, 12, 0}, {2, 2, 16, 0}, {3, 1, 24, 0},  {2, 1, 32, 0}, {3, 1, 64, 0}, {1, 1, 20, 0}, {2, 7, 1, 0},
    };
    const int widths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129};
    const int leads[] = {0, 1, 7, 8, 9, 15, 16, 63, 64, 65};
    enum Canvas { Exact, Narrower, Wider, Shorter, Taller, PaddedRows, OtherFormat, kCanvases };
    // Component values just on either side of the 128 threshold, plus the extremes.
    const uchar levels[] = {0x00, 0x7F, 0x80, 0xFF};

    quint32 seed = 4242;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int cases = 0;
    for (const PlaneFormat& format : formats) {
        const PlaneFormat f = NormalizedPlaneFormat(format);
        for (int w : widths) {
            for (int lead : leads) {
                for (int kind = 0; kind < kCanvases; ++kind) {
                    // Row counts cycle through 1, 2, 3 as the cases advance.
                    const int h = 1 + cases % 3;
                    ++cases;
                    // Narrower halves the width, which gives 0 for width 1, and Shorter drops a
                    // row, which gives 0 for one row; such canvases stay null.
                    const int cw = kind == Narrower ? w / 2 : kind == Wider ? w + 13 : w;
                    const int ch = kind == Shorter ? h - 1 : kind == Taller ? h + 2 : h;
                    // Pixels of the canvas: often only colours that light nothing
                    // for the format, else components either side of the threshold.
                    const bool darkOnly = next() % 4 == 0;
                    auto pixel = [&] {
                        const quint32 alpha = quint32(next() & 0xFF) << 24;
                        // Red only ever takes 00 or 7F, so it is never lit. Green and blue are
                        // held below 128 only when the normalised format has a plane reading them,
                        // so the whole canvas lights nothing.
                        if (darkOnly) {
                            const uchar red = levels[next() % 2], green = f.planeCount >= 2 ? levels[next() % 2] : levels[next() % 4];
                            const uchar blue = f.planeCount >= 3 ? levels[next() % 2] : levels[next() % 4];
                            return alpha | qRgb(red, green, blue);
                        }
                        if (next() % 3 == 0)
                            return alpha | (next() & 0xFFFFFF);
                        return alpha | qRgb(levels[next() % 4], levels[next() % 4], levels[next() % 4]);
                    };
                    // Declared before canvas so that it outlives the QImage built over its memory,
                    // which the QImage does not own.
                    std::vector<QRgb> memory; // rows of their own, padded with lit pixels that are not the canvas's
                    QImage canvas;
                    if (cw > 0 && ch > 0) {
                        if (kind == PaddedRows) {
                            // Each row gets five extra pixels, left white, so a packer that read
                            // past cw would light bits the plain packer does not.
                            const int stride = cw + 5;
                            memory.assign(size_t(stride) * size_t(ch), qRgb(255, 255, 255));
                            canvas = QImage(reinterpret_cast<uchar*>(memory.data()), cw, ch, stride * 4,
                                            QImage::Format_RGB32);
                        } else {
                            canvas = QImage(cw, ch, next() % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
                        }
                        for (int y = 0; y < ch; ++y) {
                            QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
                            for (int x = 0; x < cw; ++x)
                                line[x] = pixel();
                        }
                        // RGB888 is a 24-bit format, so the packers must also handle something
                        // other than the 32-bit formats.
                        if (kind == OtherFormat)
                            canvas = canvas.convertToFormat(QImage::Format_RGB888);
                    }
                    const qsizetype size = PlaneBufferSize(PaddedRowLength(lead, w, f.rowUnit), h, f.planeCount);
                    QByteArray expected(size, '\0');
                    bool expectedDark = false;
                    ASSERT_TRUE(PackBitPlanesUsing(PlanePacker::Plain, canvas, reinterpret_cast<uchar*>(expected.data()),
                                                   size, lead, w, h, format, &expectedDark));
                    const auto where = [&](const char* packer) {
                        return testing::Message() << packer << " w=" << w << " h=" << h << " lead=" << lead
                                                  << " canvas " << kind << " " << cw << "x" << ch
                                                  << " n=" << format.planeCount << " order=" << format.pixelOrder
                                                  << " unit=" << format.rowUnit;
                    };
                    for (PlanePacker packer : packers) {
                        // 64 sentinel bytes after the planes catch any write past size.
                        QByteArray buffer(size + 64, '\x5A');
                        bool dark = !expectedDark;
                        ASSERT_TRUE(PackBitPlanesUsing(packer, canvas, reinterpret_cast<uchar*>(buffer.data()), size,
                                                       lead, w, h, format, &dark));
                        ASSERT_EQ(buffer.left(size).toHex(), expected.toHex()) << where(PlanePackerName(packer));
                        ASSERT_EQ(buffer.mid(size), QByteArray(64, '\x5A')) << where(PlanePackerName(packer));
                        ASSERT_EQ(dark, expectedDark) << where(PlanePackerName(packer));
                    }
                    // The packed area of the canvas, as a preview holds it.
                    const QImage shown = canvas.isNull() ? QImage() : canvas.copy(0, 0, std::min(cw, w), std::min(ch, h));
                    ASSERT_EQ(RasterIsDark(shown, format), expectedDark) << where("RasterIsDark");
                }
            }
        }
    }
}

TEST(BitPlanes, SnapTableAgreesWithTheNearestColourEverywhere)
{
    int mismatches = 0;
    // Runs over all 16,777,216 opaque colours; every mismatch is counted, but only the first five
    // are reported.
    for (quint32 c = 0; c < (1u << 24); ++c) {
        const QRgb colour = 0xFF000000u | c;
        if (SnapToStandardColor(colour) != NearestStandardColor(colour) && ++mismatches <= 5)
            ADD_FAILURE() << std::hex << colour;
    }
    EXPECT_EQ(mismatches, 0);
    // Alpha does not count.
    EXPECT_EQ(SnapToStandardColor(qRgba(250, 10, 5, 0)), qRgb(255, 0, 0));

    // Whole images: runs of one colour (as rasters have them) and single
    // pixels, any alpha, rows of any width.
    quint32 seed = 5;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 80; ++round) {
        QImage img(1 + int(next() % 37), 1 + int(next() % 5), QImage::Format_RGB32);
        QRgb colour = 0;
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (next() % 6 == 0) {
                    // A standard colour, components of standard colours in other mixes, or anything.
                    static const int levels[] = {0, 128, 192, 255};
                    const quint32 pick = next() % 3;
                    colour = pick == 0   ? StandardColors16()[int(next() % 16)]
                             : pick == 1 ? qRgb(levels[next() % 4], levels[next() % 4], levels[next() % 4])
                                         : QRgb(next());
                }
                // One pixel in nine has its alpha cleared to 0, which must not change the snap.
                line[x] = next() % 9 == 0 ? (colour & 0x00FFFFFFu) : colour;
            }
        }
        // Each snapping path the machine supports must equal NearestStandardColor pixel by pixel;
        // paths it does not support are skipped.
        for (SnapPath path : {SnapPath::Plain, SnapPath::Sse2, SnapPath::Avx2}) {
            if (!SnapPathAvailable(path))
                continue;
            QImage snapped = img;
            SnapToStandardColorsUsing(path, snapped);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    ASSERT_EQ(snapped.pixel(x, y), NearestStandardColor(img.pixel(x, y)))
                        << int(path) << " " << x << "," << y;
        }
        // The default entry point must leave the image in RGB32.
        QImage snapped = img;
        SnapToStandardColors(snapped);
        EXPECT_EQ(snapped.format(), QImage::Format_RGB32);
    }
}
