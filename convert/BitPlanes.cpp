/*
 * Corrects stored screen colour settings, makes the black 96-dpi rasters that zone content is
 * drawn on, works out the row length and byte size of packed bit planes, and frames packed pages
 * with a little-endian byte count. The QByteArray form of PackBitPlanes corrects the format, sizes
 * a buffer from PaddedRowLength and PlaneBufferSize, and passes it to the buffer form, which hands
 * the work to whichever packer ChosenPlanePacker names. PageRecord::appendTo writes records in the
 * layout that split reads back.
 */
#include "convert/BitPlanes.h"

#include "convert/BitPlaneKernels.h"

#include <QPainter>
#include <QtEndian>

namespace kestrova {

namespace {

constexpr int kDotsPerMeter96 = 3780; // 96 dpi
// Packed planes larger than this are refused rather than allocated.
constexpr quint64 kMaxPlaneBytes = 0x7FFFFFF0ull;

// The product is taken in 64 bits so that L * h cannot overflow, and the division by 8 comes
// before the plane count: L = 24, h = 3, n = 3 gives (72 / 8) * 3 = 27 bytes. A height of zero or
// less gives 0.
quint64 planeBytes64(quint32 rowLength, int height, int planeCount)
{
    if (height <= 0)
        return 0;
    return (quint64(rowLength) * quint64(height)) / 8u * quint64(NormalizedPlaneCount(planeCount));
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
    // With one plane the pixel order is set to 1, whatever value was stored.
    if (format.planeCount == 1)
        format.pixelOrder = 1;
    format.rowUnit = NormalizedRowUnit(format.rowUnit);
    return format;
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
    // Black is filled in explicitly, because a newly made QImage does not initialise its pixels.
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
    // Cleared first, so a null picture leaves a black raster rather than the previous content.
    fillBlack();
    if (m_image.isNull() || picture.isNull())
        return;
    QPainter p(&m_image);
    PrepareRasterPainter(p);
    p.drawImage(QRect(0, 0, m_image.width(), m_image.height()), picture);
}

// Negative inputs are clamped to 0. Example: X = 5, w = 10, a = 8 gives rest = 15 % 8 = 7, pad =
// 1, and L = 5 + 10 + 1 = 16.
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
    // A size over the limit gives 0 instead of a value that would be too large to allocate.
    return size > kMaxPlaneBytes ? 0u : quint32(size);
}

bool PackBitPlanes(const QImage& canvas, uchar* output, qsizetype outputSize, int leadingColumns, int width,
                   int height, const PlaneFormat& format, bool* allDark)
{
    return PackBitPlanesUsing(ChosenPlanePacker(), canvas, output, outputSize, leadingColumns, width, height, format,
                              allDark);
}

QByteArray PackBitPlanes(const QImage& canvas, int leadingColumns, int width, int height,
                         const PlaneFormat& format, bool* allDark)
{
    const PlaneFormat f = NormalizedPlaneFormat(format);
    const quint32 size = PlaneBufferSize(PaddedRowLength(leadingColumns, width, f.rowUnit), height, f.planeCount);
    // Every byte starts at 0xFF, which in these inverted planes means all components are off. The
    // buffer is returned only when the packer reports success; otherwise the result is empty.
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
    uchar count[kCountBytes];
    // The count covers only the plane bytes, not its own 4 bytes.
    qToLittleEndian<quint32>(quint32(planes.size()), count);
    out.append(reinterpret_cast<const char*>(count), kCountBytes);
    out.append(planes);
}

bool PageRecord::split(const QByteArray& records, QList<QByteArray>& pages)
{
    pages.clear();
    qsizetype pos = 0;
    // An empty input gives true and no pages. Example: 02 00 00 00 AA BB gives one page, AA BB. On
    // false, pages keeps the records that were read before the fault.
    while (pos < records.size()) {
        if (records.size() - pos < kCountBytes)
            return false;
        const quint32 count = qFromLittleEndian<quint32>(records.constData() + pos);
        pos += kCountBytes;
        // The comparison is made in 64 bits, so a count close to 4G cannot wrap around.
        if (quint64(count) > quint64(records.size() - pos))
            return false;
        pages.append(records.mid(pos, qsizetype(count)));
        pos += qsizetype(count);
    }
    return true;
}

} // namespace kestrova
