/*
 * Turns picture files into 32-bit RGB images for zones, and works on those images afterwards.
 * LoadPictureFile picks a decoder from the file's first bytes, not its name. A BMP goes to
 * ReadBmpPicture, which checks the header, colour table and bit masks before LoadBmpRows converts
 * the rows one at a time. Run-length BMPs, JPEG and GIF are decoded by Qt's readers and then
 * flattened onto black. DrawImageFile stretches a loaded file over a black area of a target.
 * RecolorCanvas and PictureLightsNothing work on images that are already built.
 */
#include "convert/Pictures.h"

#include "convert/BitPlanes.h"
#include "model/Tables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>
#include <QtEndian>

#include <bit>

namespace kestrova {

namespace {

// Largest picture decoded from a BMP (pixels); beyond it the file is refused.
constexpr qint64 kMaxBmpPixels = 64ll * 1024 * 1024;

// BMP fields are little-endian and may sit at any byte offset, so these helpers read them the same
// way on any host.
quint16 u16(const uchar* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const uchar* p)
{
    return qFromLittleEndian<quint32>(p);
}
qint32 i32(const uchar* p)
{
    return qFromLittleEndian<qint32>(p);
}

// Value of a masked field scaled to 8 bits.
inline int maskedComponent(quint32 value, quint32 mask)
{
    if (!mask)
        return 0;
    // The field's shift and width come from the mask, and the field is scaled to 0..255 with
    // rounding. For the 5-bit mask 0x7C00 with a field of 16: (16*255+15)/31 = 132. A field of 31
    // gives 255. The 64-bit product keeps 32-bit fields from overflowing.
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const quint32 v = (value & mask) >> shift;
    const quint32 max = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u);
    return int((quint64(v) * 255u + max / 2) / max);
}

// Used only when a BMP of 8 bits or fewer has no colour table: 1 bit gives black and white, 4 bits
// the standard sixteen colours, 8 bits a grey ramp.
QList<QRgb> defaultPalette(int bitsPerPixel)
{
    if (bitsPerPixel == 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    if (bitsPerPixel == 4)
        return StandardColors16();
    QList<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey.append(qRgb(i, i, i));
    return grey;
}

// A picture with transparency is painted onto opaque black, so its transparent parts turn black.
// Any other picture is only converted. A null picture is returned as it is.
QImage overBlack(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(qRgb(0, 0, 0));
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

} // namespace

// Each pixel in the top-left width×height area whose red is 128 or more becomes the colour of
// colorIndex, and index 0 gives black. Other pixels stay as they are. The area is clipped to the
// canvas, and other formats are converted first because pixels are written as 32-bit values.
void RecolorCanvas(QImage& canvas, int width, int height, int colorIndex)
{
    if (canvas.isNull())
        return;
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32)
        canvas = canvas.convertToFormat(QImage::Format_RGB32);
    const QRgb colour = colorIndex == 0 ? qRgb(0, 0, 0) : ColorIndexToQColor(colorIndex).rgb();
    const int w = qMin(width, canvas.width());
    const int h = qMin(height, canvas.height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (qRed(line[x]) >= 128)
                line[x] = colour;
    }
}

// Bytes of one row before padding, for example width 10 at 4 bits: (10+1)/2 = 5. An unknown depth
// gives 0, which callers treat as unsupported.
int BmpRowBytes(int width, int bitsPerPixel)
{
    const qint64 w = qMax(0, width);
    switch (bitsPerPixel) {
    case 1: return int((w + 7) / 8);
    case 4: return int((w + 1) / 2);
    case 8: return int(w);
    case 15:
    case 16: return int(2 * w);
    case 24: return int(3 * w);
    case 32: return int(4 * w);
    default: return 0;
    }
}

bool LoadBmpRows(QIODevice& stream, int width, int height, QImage& bitmap, qint64 pixelOffset, int bitsPerPixel,
                 const BmpRowLayout& layout)
{
    width = qMax(0, width);
    height = qMax(0, height);
    bitmap = ZoneRaster::makeImage(width, height);
    const int r = BmpRowBytes(width, bitsPerPixel);
    if (r == 0 || bitmap.isNull())
        return true;
    // Rows in the file are padded to a multiple of 4 bytes, so 5 bytes become 8.
    const qint64 stride = (qint64(r) + 3) / 4 * 4;
    // A palette taken from the file wins. Depths of 8 or fewer without one use the default
    // palette.
    const QList<QRgb> palette = layout.palette.isEmpty() && bitsPerPixel <= 8 ? defaultPalette(bitsPerPixel)
                                                                              : layout.palette;
    auto paletteColour = [&](int index) -> QRgb {
        // An index past the end of the palette gives black, and palette colours are made opaque.
        return index < palette.size() ? (palette[index] | 0xFF000000u) : qRgb(0, 0, 0);
    };
    const bool masked = layout.redMask || layout.greenMask || layout.blueMask;
    QByteArray row(r, '\0');
    bool complete = true;
    for (int k = 0; k < height; ++k) {
        // In a bottom-up file the first stored row is the bottom row of the picture.
        const qint64 fileRow = layout.topDown ? k : (height - 1 - k);
        // Seeking to each row skips its padding. A failed seek or short read stops the loop, and
        // false is returned with the rows already converted left in the bitmap.
        if (!stream.seek(pixelOffset + stride * fileRow) || stream.read(row.data(), r) != r) {
            complete = false;
            break;
        }
        const uchar* src = reinterpret_cast<const uchar*>(row.constData());
        QRgb* dst = reinterpret_cast<QRgb*>(bitmap.scanLine(k));
        switch (bitsPerPixel) {
        case 1:
            for (int x = 0; x < width; ++x)
                dst[x] = paletteColour((src[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            for (int x = 0; x < width; ++x)
                dst[x] = paletteColour((x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4));
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                dst[x] = paletteColour(src[x]);
            break;
        case 15:
        case 16:
            for (int x = 0; x < width; ++x) {
                const quint32 v = u16(src + 2 * x);
                if (masked)
                    dst[x] = qRgb(maskedComponent(v, layout.redMask), maskedComponent(v, layout.greenMask),
                                  maskedComponent(v, layout.blueMask));
                else
                    dst[x] = qRgb(maskedComponent(v, 0x7C00), maskedComponent(v, 0x03E0), maskedComponent(v, 0x001F));
            }
            break;
        case 24:
            for (int x = 0; x < width; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        case 32:
            for (int x = 0; x < width; ++x) {
                const quint32 v = u32(src + 4 * x);
                if (masked)
                    dst[x] = qRgb(maskedComponent(v, layout.redMask), maskedComponent(v, layout.greenMask),
                                  maskedComponent(v, layout.blueMask));
                else
                    dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            }
            break;
        default:
            break;
        }
    }
    return complete;
}

QImage ReadBmpPicture(QIODevice& file, QString* error)
{
    // Each refusal sets the message, if asked for, and returns a null image.
    auto refuse = [&](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    const qint64 fileSize = file.size();
    if (!file.seek(0))
        return refuse(QCoreApplication::translate("Kestrova", "The picture file cannot be read."));
    // Reads the 14-byte file header plus up to 124 bytes of info header. Only the 12-byte core
    // header has to be present.
    const QByteArray head = file.read(14 + 124);
    const uchar* h = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 14 + 12 || h[0] != 'B' || h[1] != 'M')
        return refuse(QCoreApplication::translate("Kestrova", "The picture file is not a BMP picture."));
    const quint32 pixelOffset = u32(h + 10);
    const quint32 infoSize = u32(h + 14);
    qint64 width = 0, height = 0;
    int bpp = 0;
    quint32 compression = 0, coloursUsed = 0;
    int paletteEntryBytes = 4;
    BmpRowLayout layout;
    // A 12-byte core header has 16-bit sizes and 3-byte colour table entries. Its height is read
    // as signed so that top-down rows are still recognised.
    if (infoSize == 12) {
        width = u16(h + 18);
        height = qint16(u16(h + 20));
        bpp = u16(h + 24);
        paletteEntryBytes = 3;
    } else if (infoSize >= 40 && head.size() >= 14 + 40) {
        width = i32(h + 18);
        height = i32(h + 22);
        bpp = u16(h + 28);
        compression = u32(h + 30);
        coloursUsed = u32(h + 46);
    } else {
        return refuse(QCoreApplication::translate("Kestrova", "The picture file's header is damaged."));
    }
    // The smallest 32-bit height is refused because it cannot be negated.
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return refuse(QCoreApplication::translate("Kestrova", "The picture file's header is damaged."));
    if (height < 0) {
        layout.topDown = true;
        height = -height;
    }
    // The product fits in 64 bits, since both sides are below 2^31.
    if (width * height > kMaxBmpPixels)
        return refuse(QCoreApplication::translate("Kestrova", "The picture is too large."));

    // Compressed rows: Qt's reader knows the run-length encodings.
    if (compression == 1 || compression == 2) {
        // The header has already been read, so the reader is handed the file from its start.
        if (!file.seek(0))
            return refuse(QCoreApplication::translate("Kestrova", "The picture file cannot be read."));
        QImageReader reader(&file, "bmp");
        const QImage img = reader.read();
        if (img.isNull())
            return refuse(QCoreApplication::translate("Kestrova", "The picture file's pixel data is damaged."));
        return overBlack(img);
    }
    if (compression != 0 && compression != 3)
        return refuse(QCoreApplication::translate("Kestrova", "The picture file uses a compression that is not supported."));
    // A depth of 15 is refused here, even though BmpRowBytes accepts it.
    if (BmpRowBytes(int(width), bpp) == 0 || bpp == 15)
        return refuse(QCoreApplication::translate("Kestrova", "The picture file's colour depth is not supported."));

    qint64 tableStart = 14 + qint64(infoSize);
    if (compression == 3) {
        if (bpp != 16 && bpp != 32)
            return refuse(QCoreApplication::translate("Kestrova", "The picture file's header is damaged."));
        // An info header of 52 bytes or more holds the masks at byte 54. A shorter one is followed
        // by them, which moves the colour table 12 bytes further on.
        const qint64 maskAt = infoSize >= 52 ? 14 + 40 : tableStart;
        if (infoSize < 52) {
            tableStart += 12;
        }
        if (!file.seek(maskAt))
            return refuse(QCoreApplication::translate("Kestrova", "The picture file's header is damaged."));
        const QByteArray masks = file.read(12);
        if (masks.size() != 12)
            return refuse(QCoreApplication::translate("Kestrova", "The picture file's header is damaged."));
        const uchar* m = reinterpret_cast<const uchar*>(masks.constData());
        layout.redMask = u32(m);
        layout.greenMask = u32(m + 4);
        layout.blueMask = u32(m + 8);
    }
    if (bpp <= 8) {
        // Zero or too many declared colours means the full 2^bpp entries. Fewer are read when the
        // gap before the pixels is smaller. For 8 bits, a 40-byte header and pixels at 1078:
        // (1078-54)/4 = 256 entries.
        const qint64 maxEntries = qint64(1) << bpp;
        const qint64 entries = (coloursUsed == 0 || coloursUsed > maxEntries) ? maxEntries : coloursUsed;
        const qint64 available = (qint64(pixelOffset) - tableStart) / paletteEntryBytes;
        const qint64 count = qMin(entries, available);
        if (count > 0) {
            if (!file.seek(tableStart))
                return refuse(QCoreApplication::translate("Kestrova", "The picture file's colour table is damaged."));
            const QByteArray table = file.read(count * paletteEntryBytes);
            if (table.size() != count * paletteEntryBytes)
                return refuse(QCoreApplication::translate("Kestrova", "The picture file's colour table is damaged."));
            const uchar* t = reinterpret_cast<const uchar*>(table.constData());
            for (qint64 i = 0; i < count; ++i) {
                const uchar* e = t + i * paletteEntryBytes;
                // Entries are stored in blue, green, red order, and the fourth byte of a 4-byte
                // entry is skipped.
                layout.palette.append(qRgb(e[2], e[1], e[0]));
            }
        }
    }

    const qint64 stride = (qint64(BmpRowBytes(int(width), bpp)) + 3) / 4 * 4;
    // The last row needs only its unpadded bytes. For width 10 at 4 bits, 3 rows starting at 118:
    // 118 + 8*2 + 5 = 139.
    const qint64 lastRowEnd = qint64(pixelOffset) + stride * (height - 1) + BmpRowBytes(int(width), bpp);
    if (pixelOffset < 14 || lastRowEnd > fileSize)
        return refuse(QCoreApplication::translate("Kestrova", "The picture file is shorter than its header says."));
    QImage bitmap;
    if (!LoadBmpRows(file, int(width), int(height), bitmap, pixelOffset, bpp, layout))
        return refuse(QCoreApplication::translate("Kestrova", "The picture file cannot be read."));
    return bitmap;
}

QImage LoadPictureFile(const QString& path, PictureKind* kind, QString* error)
{
    // The kind is Missing until a signature is recognised, so a file that cannot be opened reports
    // it that way.
    if (kind)
        *kind = PictureKind::Missing;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("Kestrova", "The picture file cannot be opened.");
        return QImage();
    }
    const QByteArray sig = file.peek(2);
    if (sig == "BM") {
        if (kind)
            *kind = PictureKind::Bmp;
        return ReadBmpPicture(file, error);
    }
    // The two bytes FF D8 start every JPEG file.
    if (sig.size() == 2 && uchar(sig[0]) == 0xFF && uchar(sig[1]) == 0xD8) {
        if (kind)
            *kind = PictureKind::Jpeg;
        QImageReader reader(&file, "jpeg");
        // Orientation data stored in the file is not applied, so the pixels are used as stored.
        reader.setAutoTransform(false);
        const QImage img = reader.read();
        if (img.isNull() && error)
            *error = QCoreApplication::translate("Kestrova", "The picture file cannot be decoded.");
        return overBlack(img);
    }
    // Zones carry ".gif" files as pictures too: the first frame, transparent parts black.
    const QByteArray gif = file.peek(6);
    if (gif == "GIF87a" || gif == "GIF89a") {
        if (kind)
            *kind = PictureKind::Gif;
        QImageReader reader(&file, "gif");
        const QImage img = reader.read();
        if (img.isNull() && error)
            *error = QCoreApplication::translate("Kestrova", "The picture file cannot be decoded.");
        return overBlack(img);
    }
    // Anything else is refused with Other as its kind.
    if (kind)
        *kind = PictureKind::Other;
    if (error)
        *error = QCoreApplication::translate("Kestrova", "The file is not a BMP or JPEG picture.");
    return QImage();
}

void DrawImageFile(const QString& fileName, int width, int height, QImage& target)
{
    if (target.isNull() || width <= 0 || height <= 0)
        return;
    // Palette and one-bit targets are converted so that colour pictures can be painted onto them.
    if (target.format() == QImage::Format_Indexed8 || target.format() == QImage::Format_Mono ||
        target.format() == QImage::Format_MonoLSB)
        target = target.convertToFormat(QImage::Format_RGB32);
    const QImage picture = LoadPictureFile(fileName);
    QPainter p(&target);
    PrepareRasterPainter(p);
    // The area is filled black first, so a file that cannot be loaded leaves a black area.
    // Otherwise the picture is stretched to width×height.
    p.fillRect(QRect(0, 0, width, height), Qt::black);
    if (!picture.isNull())
        p.drawImage(QRect(0, 0, width, height), picture);
}

void DrawImageFile(const Json& fileEntry, int width, int height, QImage& target)
{
    // Draws the file named by the entry's "File_Name".
    DrawImageFile(jStr(fileEntry, "File_Name"), width, height, target);
}

QImage DocumentPicture(QTextDocument& doc, const QString& name)
{
    // The document may hold the resource as a QImage or a QPixmap. Anything else, or no resource
    // at all, gives a null image.
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return QImage();
}

bool PictureLightsNothing(const QImage& picture)
{
    // Returns true when every pixel is fully transparent or black, and also for an empty picture.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 0 && (row[x] & 0xFFFFFFu) != 0)
                return false;
    }
    return true;
}

} // namespace kestrova
