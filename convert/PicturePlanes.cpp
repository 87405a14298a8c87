// The planes of a zone's picture file (image zones, dynamic zone 2 pictures).
#include "convert/BitPlanes.h"
#include "convert/Pictures.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace kestrova {

QImage ZonePictureRaster(const QString& path, int zoneWidth, int zoneHeight)
{
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull())
        return QImage();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // A missing picture shows as "NIL" in red, so the operator sees it on the sign.
        QPainter p(&raster.image());
        PrepareRasterPainter(p);
        QFont font;
        font.setPointSize(9);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(0, 0, zoneWidth, zoneHeight), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("NIL"));
    } else {
        // Any kind of file other than BMP or JPEG, or one that does not decode, is black.
        raster.stretchFrom(LoadPictureFile(path));
    }
    raster.snapToStandardColors();
    return raster.image();
}

QByteArray PictureFileToPlanes(const QString& path, int zoneWidth, int zoneHeight, int leadingColumns,
                               const PlaneFormat& format)
{
    const QImage raster = ZonePictureRaster(path, zoneWidth, zoneHeight);
    if (raster.isNull())
        return QByteArray();
    return PackBitPlanes(raster, leadingColumns, zoneWidth, zoneHeight, format);
}

} // namespace kestrova
