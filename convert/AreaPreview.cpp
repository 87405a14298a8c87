/*
 * Builds zone previews and the dark-page test from QImage pixels, using one 128 threshold per
 * component. DrawAreaPreview rewrites a picture in place. PreviewPlaneFormat and RasterIsDark go
 * through NormalizedPlaneFormat and NormalizedPlaneCount, so their plane counts match the
 * packing's.
 */
#include "convert/AreaPreview.h"

namespace kestrova {

namespace {

inline int on(int component)
{
    // 127 gives 0 and 128 gives 255, so a component is either fully lit or dark.
    return component >= 128 ? 255 : 0;
}

} // namespace

void DrawAreaPreview(int zoneWidth, int zoneHeight, QImage& picture, int pixelOrder, int colorType)
{
    if (picture.isNull() || zoneWidth <= 0 || zoneHeight <= 0)
        return;
    // The loop reads pixels as 32-bit QRgb, so other formats are converted first, even for colour
    // type 4.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    if (colorType == 4)
        return; // the picture as it is
    // Only the part of the zone that the picture covers; a zone larger than
    // the picture has nothing more to show.
    const int w = qMin(zoneWidth, picture.width());
    const int h = qMin(zoneHeight, picture.height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[x];
            const int r = qRed(px), g = qGreen(px), b = qBlue(px);
            QRgb out;
            switch (colorType) {
            case 1:
                out = qRgb(on(r), 0, 0);
                break;
            case 2:
                // With any order other than 1, red and green trade places: pixel (200, 50, 90)
                // becomes (0, 255, 0).
                out = pixelOrder == 1 ? qRgb(on(r), on(g), 0) : qRgb(on(g), on(r), 0);
                break;
            case 3:
                out = qRgb(on(r), on(g), on(b));
                break;
            case 5:
                out = qRgb(r, g, 0);
                break;
            default:
                out = qRgb(0, 0, 0);
                break;
            }
            line[x] = out;
        }
    }
}

PlaneFormat PreviewPlaneFormat(int colorType, int pixelOrder)
{
    // The last two fields are fixed at 8 and 0; only type and order vary.
    return NormalizedPlaneFormat(PlaneFormat{colorType, pixelOrder, 8, 0});
}

bool RasterIsDark(const QImage& raster, const PlaneFormat& format)
{
    const int planes = NormalizedPlaneCount(format.planeCount);
    // Reads in place when already 32-bit, else a converted copy, leaving the caller's raster
    // unchanged.
    const QImage image = raster.format() == QImage::Format_RGB32 || raster.format() == QImage::Format_ARGB32
                             ? raster
                             : raster.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb px = line[x];
            // The first lit pixel ends the scan; an empty raster counts as dark.
            if (qRed(px) >= 128 || (planes >= 2 && qGreen(px) >= 128) || (planes >= 3 && qBlue(px) >= 128))
                return false;
        }
    }
    return true;
}

} // namespace kestrova
