#include "convert/BitPlanes.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <limits>
#include <vector>

namespace kestrova {

namespace {

constexpr int kDotsPerMeter96 = 3780; // 96 dpi
// Packed planes larger than this are refused rather than allocated.
constexpr quint64 kMaxPlaneBytes = 0x7FFFFFF0ull;

quint64 planeBytes64(quint32 rowLength, int height, int planeCount)
{
    if (height <= 0)
        return 0;
    return (quint64(rowLength) * quint64(height)) / 8u * quint64(NormalizedPlaneCount(planeCount));
}

// Rows that start on a byte boundary (the usual case: a row unit that is a
// multiple of 8): each row is laid out with its blank columns in a scratch
// row, then 8 pixels at a time become one byte per plane.
template <int N>
void packAlignedRows(const QImage& canvas, int lead, int visible, int height, quint32 rowLength,
                     const int shift[3], quint32 counted, uchar* out, quint32& lit)
{
    std::vector<QRgb> row(rowLength, 0u);
    const int s0 = shift[0], s1 = shift[1], s2 = shift[2];
    quint32 seen = 0;
    for (int i = 0; i < height; ++i) {
        if (i < canvas.height())
            std::memcpy(row.data() + lead, canvas.constScanLine(i), size_t(visible) * sizeof(QRgb));
        else
            std::fill(row.begin() + lead, row.begin() + lead + visible, 0u);
        const QRgb* p = row.data();
        quint32 g = 0;
#if defined(__SSE2__)
        // Four pixels a lane each: the component's top bit is moved to the
        // lane's sign bit and gathered with movemask; lanes are taken in
        // reverse so that the first pixel lands in bit 7.
        __m128i seenv = _mm_setzero_si128();
        auto gather = [](__m128i hi, __m128i lo, int s) {
            const int left = 31 - s;
            const int a = _mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(hi, _mm_cvtsi32_si128(left))));
            const int b = _mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(lo, _mm_cvtsi32_si128(left))));
            return uchar(~((a << 4) | b));
        };
        for (; g < rowLength / 8; ++g, p += 8) {
            const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
            seenv = _mm_or_si128(seenv, _mm_or_si128(v0, v1));
            const __m128i r0 = _mm_shuffle_epi32(v0, 0x1B);
            const __m128i r1 = _mm_shuffle_epi32(v1, 0x1B);
            *out++ = gather(r0, r1, s0);
            if constexpr (N > 1)
                *out++ = gather(r0, r1, s1);
            if constexpr (N > 2)
                *out++ = gather(r0, r1, s2);
        }
        {
            alignas(16) quint32 lanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes), seenv);
            seen |= lanes[0] | lanes[1] | lanes[2] | lanes[3];
        }
#endif
        for (; g < rowLength / 8; ++g, p += 8) {
            quint32 a0 = 0, a1 = 0, a2 = 0;
            for (int k = 0; k < 8; ++k) {
                const quint32 q = p[k];
                seen |= q;
                a0 = (a0 << 1) | ((q >> s0) & 1u);
                if constexpr (N > 1)
                    a1 = (a1 << 1) | ((q >> s1) & 1u);
                if constexpr (N > 2)
                    a2 = (a2 << 1) | ((q >> s2) & 1u);
            }
            // Stored inverted: a component that is on is a 0 bit.
            *out++ = uchar(~a0);
            if constexpr (N > 1)
                *out++ = uchar(~a1);
            if constexpr (N > 2)
                *out++ = uchar(~a2);
        }
    }
    lit |= seen & counted;
}

} // namespace

int NormalizedPlaneCount(int planeCount)
{
    return (planeCount >= 1 && planeCount <= 3) ? planeCount : 1;
}

int NormalizedRowUnit(int rowUnit)
{
    return rowUnit <= 8 ? 8 : rowUnit;
}

PlaneFormat NormalizedPlaneFormat(PlaneFormat format)
{
    format.planeCount = NormalizedPlaneCount(format.planeCount);
    if (format.planeCount == 1)
        format.pixelOrder = 1;
    format.rowUnit = NormalizedRowUnit(format.rowUnit);
    return format;
}

const QList<QRgb>& StandardColors16()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QRgb SnapToStandardColor(QRgb colour)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    int best = std::numeric_limits<int>::max();
    QRgb bestColour = qRgb(0, 0, 0);
    for (QRgb c : StandardColors16()) {
        const int dr = r - qRed(c), dg = g - qGreen(c), db = b - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            bestColour = c;
        }
    }
    return bestColour;
}

void SnapToStandardColors(QImage& image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QRgb lastIn = 0xFF000000u, lastOut = 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x] | 0xFF000000u;
            if (px != lastIn) {
                lastIn = px;
                lastOut = SnapToStandardColor(px);
            }
            line[x] = lastOut;
        }
    }
}

void PrepareRasterPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

ZoneRaster::ZoneRaster(int width, int height) : m_image(makeImage(width, height)) {}

QImage ZoneRaster::makeImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())
        return img;
    img.fill(qRgb(0, 0, 0));
    img.setDotsPerMeterX(kDotsPerMeter96);
    img.setDotsPerMeterY(kDotsPerMeter96);
    return img;
}

void ZoneRaster::fillBlack()
{
    if (!m_image.isNull())
        m_image.fill(qRgb(0, 0, 0));
}

void ZoneRaster::stretchFrom(const QImage& picture)
{
    fillBlack();
    if (m_image.isNull() || picture.isNull())
        return;
    QPainter p(&m_image);
    PrepareRasterPainter(p);
    p.drawImage(QRect(0, 0, m_image.width(), m_image.height()), picture);
}

quint32 PaddedRowLength(int leadingColumns, int width, int rowUnit)
{
    const qint64 a = NormalizedRowUnit(rowUnit);
    const qint64 x = leadingColumns < 0 ? 0 : leadingColumns;
    const qint64 w = width < 0 ? 0 : width;
    const qint64 rest = (x + w) % a;
    const qint64 pad = rest ? a - rest : 0;
    return quint32((x % a) + w + pad);
}

quint32 PlaneBufferSize(quint32 rowLength, int height, int planeCount)
{
    const quint64 size = planeBytes64(rowLength, height, planeCount);
    return size > kMaxPlaneBytes ? 0u : quint32(size);
}

bool PackBitPlanes(const QImage& canvasIn, uchar* output, qsizetype outputSize, int leadingColumns,
                   int width, int height, const PlaneFormat& formatIn, bool* allDark)
{
    if (allDark)
        *allDark = true;
    const PlaneFormat format = NormalizedPlaneFormat(formatIn);
    const int n = format.planeCount;
    const int w = width < 0 ? 0 : width;
    const int h = height < 0 ? 0 : height;
    const quint32 L = PaddedRowLength(leadingColumns, w, format.rowUnit);
    const quint64 total = planeBytes64(L, h, n);
    if (total > kMaxPlaneBytes || qsizetype(total) > outputSize || (total && !output))
        return false;
    if (total == 0)
        return true;

    const QImage canvas = (canvasIn.format() == QImage::Format_RGB32 || canvasIn.format() == QImage::Format_ARGB32)
                              ? canvasIn
                              : canvasIn.convertToFormat(QImage::Format_RGB32);
    const int lead = int((leadingColumns < 0 ? 0 : leadingColumns) % NormalizedRowUnit(format.rowUnit));
    const int visible = qMax(0, qMin(w, canvas.width()));

    // Which component feeds each output byte of a group, as a bit mask of the pixel.
    quint32 masks[3] = {0x800000u, 0, 0};
    if (n == 2) {
        masks[0] = format.pixelOrder == 1 ? 0x800000u : 0x008000u;
        masks[1] = format.pixelOrder == 1 ? 0x008000u : 0x800000u;
    } else if (n == 3) {
        masks[0] = 0x800000u;
        masks[1] = 0x008000u;
        masks[2] = 0x000080u;
    }
    const quint32 counted = n == 1 ? 0x800000u : n == 2 ? 0x808000u : 0x808080u;
    const int shifts[3] = {23, 15, 7};
    int shift[3] = {0, 0, 0};
    for (int k = 0; k < n; ++k)
        shift[k] = masks[k] == 0x800000u ? shifts[0] : masks[k] == 0x008000u ? shifts[1] : shifts[2];

    quint32 lit = 0;
    if (L % 8 == 0) {
        if (n == 1)
            packAlignedRows<1>(canvas, lead, visible, h, L, shift, counted, output, lit);
        else if (n == 2)
            packAlignedRows<2>(canvas, lead, visible, h, L, shift, counted, output, lit);
        else
            packAlignedRows<3>(canvas, lead, visible, h, L, shift, counted, output, lit);
        if (allDark)
            *allDark = lit == 0;
        return true;
    }

    // Rows that run on across bytes: one bit stream, pixel by pixel.
    const quint64 groups = total / quint64(n);
    quint64 written = 0;
    quint32 acc[3] = {0, 0, 0};
    int bits = 0;
    uchar* out = output;

    auto push = [&](quint32 px) {
        // Inverted: a component that is on is stored as 0.
        const quint32 inv = ~px;
        acc[0] = (acc[0] << 1) | ((inv >> shift[0]) & 1u);
        if (n > 1)
            acc[1] = (acc[1] << 1) | ((inv >> shift[1]) & 1u);
        if (n > 2)
            acc[2] = (acc[2] << 1) | ((inv >> shift[2]) & 1u);
        if (++bits == 8) {
            bits = 0;
            if (written < groups) {
                for (int k = 0; k < n; ++k)
                    *out++ = uchar(acc[k]);
                ++written;
            }
            acc[0] = acc[1] = acc[2] = 0;
        }
    };

    for (int i = 0; i < h; ++i) {
        const QRgb* line = i < canvas.height() ? reinterpret_cast<const QRgb*>(canvas.constScanLine(i)) : nullptr;
        quint32 j = 0;
        for (; j < quint32(lead); ++j)
            push(0);
        if (line) {
            for (int x = 0; x < visible; ++x) {
                const quint32 px = line[x];
                lit |= px & counted;
                push(px);
            }
            j += quint32(visible);
        }
        for (; j < L; ++j)
            push(0);
    }
    if (allDark)
        *allDark = lit == 0;
    return true;
}

QByteArray PackBitPlanes(const QImage& canvas, int leadingColumns, int width, int height,
                         const PlaneFormat& format, bool* allDark)
{
    const PlaneFormat f = NormalizedPlaneFormat(format);
    const quint32 size = PlaneBufferSize(PaddedRowLength(leadingColumns, width, f.rowUnit), height, f.planeCount);
    QByteArray out(qsizetype(size), char(0xFF));
    if (!PackBitPlanes(canvas, reinterpret_cast<uchar*>(out.data()), out.size(), leadingColumns, width, height, f,
                       allDark))
        return QByteArray();
    return out;
}

QByteArray PageRecord::toBytes() const
{
    QByteArray out;
    appendTo(out, planes);
    return out;
}

void PageRecord::appendTo(QByteArray& out, const QByteArray& planes)
{
    uchar count[4];
    qToLittleEndian<quint32>(quint32(planes.size()), count);
    out.append(reinterpret_cast<const char*>(count), 4);
    out.append(planes);
}

bool PageRecord::split(const QByteArray& records, QList<QByteArray>& pages)
{
    pages.clear();
    qsizetype pos = 0;
    while (pos < records.size()) {
        if (records.size() - pos < 4)
            return false;
        const quint32 count = qFromLittleEndian<quint32>(records.constData() + pos);
        pos += 4;
        if (quint64(count) > quint64(records.size() - pos))
            return false;
        pages.append(records.mid(pos, qsizetype(count)));
        pos += qsizetype(count);
    }
    return true;
}

} // namespace kestrova
