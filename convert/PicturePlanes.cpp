// The planes of a zone's picture file (image zones, dynamic zone 2 pictures).
#include "convert/BitPlanes.h"
#include "convert/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace kestrova {

QByteArray PictureFileToPlanes(const QString& path, int zoneWidth, int zoneHeight, int leadingColumns,
                               const PlaneFormat& format, QString* error)
{
    if (error)
        error->clear();
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull())
        return QByteArray();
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
        // A picture that is there but does not decode is not sent as a black page.
        const QImage picture = LoadPictureFile(path);
        if (picture.isNull()) {
            if (error)
                *error = QCoreApplication::translate("Kestrova", "The picture \"%1\" cannot be decoded.")
                             .arg(QDir::toNativeSeparators(path));
            return QByteArray();
        }
        raster.stretchFrom(picture);
    }
    raster.snapToStandardColors();
    return PackBitPlanes(raster.image(), leadingColumns, zoneWidth, zoneHeight, format);
}

} // namespace kestrova
