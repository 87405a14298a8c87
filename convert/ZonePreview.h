#pragma once
// What a zone's file looks like on the sign, for the previews of the design
// surface: page 1 of exactly what the conversion sends for that file (the
// same document loading, the same choice of rendering, the same page
// rasters and pictures), turned into the colours the screen can light.
#include "convert/BitPlanes.h"
#include "model/ZoneFiles.h" // FileStyleOfName

#include <QImage>
#include <QString>
#include <QStringList>

namespace kestrova {

// The raster of the first page the conversion keeps for the file at zone
// size W x H, before the screen's colours are applied: text documents
// (".txtf", ".txts", ".rtf") by the rendering that "File_ShowStyle" and the
// effect choose, plain text laid out as a document the same way, pictures
// (".bmp", ".jpg", ".jpeg", ".gif") stretched as the conversion packs them.
// A black raster when no page lights anything; a null image for a style
// that has no preview or a zone without width or height; a black raster
// for a text file the text checker refuses, too. With boundsCut, it is
// given what the program notes of the file, sentences for the operator
// (why it was refused; that the search for a page that lights stopped at
// the bound on drawing dark pages): empty when it is shown as written.
QImage ZoneFileFirstPage(const QString& path, int fileStyle, int showStyle, int effect, int zoneWidth,
                         int zoneHeight, const PlaneFormat& format, QStringList* boundsCut = nullptr);

// The preview of the file for a screen of the colour type ("Screen_color")
// and pixel order ("Screen_pixels"): ZoneFileFirstPage, then DrawAreaPreview.
QImage RenderZoneFilePreview(const QString& path, int fileStyle, int showStyle, int effect, int zoneWidth,
                             int zoneHeight, int colorType, int pixelOrder, QStringList* boundsCut = nullptr);

} // namespace kestrova
