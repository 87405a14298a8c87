/*
 * Makes the design surface's preview of a zone file. ZoneFileFirstPage loads a text file, plain
 * ".txt" included, into its own document and takes the first page by the same rendering choice the
 * conversion uses; pictures are rasterized at zone size. RenderZoneFilePreview derives the plane
 * format from the screen's colour type and pixel order, then recolours the page with
 * DrawAreaPreview. Notes for the operator are collected in boundsCut.
 */
#include "convert/ZonePreview.h"

#include "convert/AreaPreview.h"
#include "convert/Pictures.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"
#include "model/Translate.h"

#include <QFileInfo>
#include <QTextDocument>

namespace kestrova {

QImage ZoneFileFirstPage(const QString& path, int fileStyle, int showStyle, int effect, int zoneWidth,
                         int zoneHeight, const PlaneFormat& format, QStringList* boundsCut)
{
    // Cleared first, so notes from an earlier file do not linger.
    if (boundsCut)
        boundsCut->clear();
    // A zone without area gives a null image before any file is read.
    if (zoneWidth <= 0 || zoneHeight <= 0)
        return QImage();
    switch (fileStyle) {
    case FileStyleTxtf:
    case FileStyleTxts:
    case FileStyleTxt:
    case FileStyleRtf: {
        // A local document is used, not a conversion's shared one, so a preview never disturbs a
        // send's layout.
        ZoneTextDocument doc;
        // A missing or unreadable document is drawn as "NIL", as it is sent;
        // one the text checker refuses shows nothing, and why.
        if (!LoadZoneTextDocument(doc, path, fileStyle, showStyle, zoneWidth) && !doc.refusal().isEmpty()) {
            if (boundsCut)
                *boundsCut = QStringList{doc.refusal()};
            return ZoneRaster::makeImage(zoneWidth, zoneHeight);
        }
        bool drawingBeyondLimit = false;
        QImage page = FirstTextPage(doc, ChooseTextRendering(showStyle, effect), zoneWidth, zoneHeight, format,
                                    RenderWay::Quick, &drawingBeyondLimit);
        // The page found so far is still returned, with the note added after any earlier one.
        if (drawingBeyondLimit && boundsCut)
            boundsCut->append(ktr("The preview stopped looking for a page that lights: laying out and drawing its "
                                 "pages took more than %1 ms of processor time.")
                                  .arg(kMaxTextDrawingMs));
        return page;
    }
    case FileStyleBmp:
    case FileStyleJpg:
    case FileStyleGif:
    case FileStyleJpeg:
        return ZonePictureRaster(path, zoneWidth, zoneHeight);
    default:
        return QImage();
    }
}

QImage RenderZoneFilePreview(const QString& path, int fileStyle, int showStyle, int effect, int zoneWidth,
                             int zoneHeight, int colorType, int pixelOrder, QStringList* boundsCut)
{
    QImage picture = ZoneFileFirstPage(path, fileStyle, showStyle, effect, zoneWidth, zoneHeight,
                                       PreviewPlaneFormat(colorType, pixelOrder), boundsCut);
    // Null images, from styles without a preview, are returned without recolouring.
    if (!picture.isNull())
        DrawAreaPreview(zoneWidth, zoneHeight, picture, pixelOrder, colorType);
    return picture;
}

} // namespace kestrova
