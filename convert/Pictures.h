#pragma once
// Picture routines shared by the conversion and the previews: a checked BMP
// reader, picture files (BMP, JPEG) drawn stretched into a canvas, and the
// recolouring of single-colour border patterns.
#include "model/Json.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

class QIODevice;
class QTextDocument;

namespace kestrova {

// Paints in the colour of the index every pixel of (0, 0)-(width, height)
// whose red part is 128 or more; every other pixel stays. Index 0 is black,
// any other index the colour ColorIndexToColor gives.
// A canvas in another format than RGB32/ARGB32 is converted first.
void RecolorCanvas(QImage& canvas, int width, int height, int colorIndex);

// How the pixel rows of a BMP are laid out beyond their depth.
struct BmpRowLayout {
    bool topDown = false;    // negative height in the header: top row first
    QList<QRgb> palette;     // colour table of 1-, 4- and 8-bit files
    quint32 redMask = 0, greenMask = 0, blueMask = 0; // BI_BITFIELDS; 0 = the usual layout
};

// Row byte count of a depth, before padding to four bytes (0 for a depth
// that is not read: anything but 1, 4, 8, 15, 16, 24, 32).
int BmpRowBytes(int width, int bitsPerPixel);

// Reads the pixel rows of an uncompressed BMP from the stream into the
// bitmap (sized width x height, RGB32, black first): rows padded to four
// bytes, bottom row first unless the layout says top-down, starting at
// pixelOffset. A depth that is not read sizes the bitmap and reads nothing.
// False when a row could not be read in full (that row and later ones stay black).
bool LoadBmpRows(QIODevice& stream, int width, int height, QImage& bitmap, qint64 pixelOffset, int bitsPerPixel,
                 const BmpRowLayout& layout = BmpRowLayout());

// A whole BMP file, headers checked: a size, depth, colour table or pixel
// offset the file cannot hold is refused (null image, reason in *error).
// RLE-compressed files are decoded by Qt's reader.
QImage ReadBmpPicture(QIODevice& file, QString* error = nullptr);

enum class PictureKind { Missing, Bmp, Jpeg, Gif, Other };

// A picture file by its signature ("BM", FF D8, or "GIF87a"/"GIF89a", of
// which the first frame is taken), in RGB32 over black. A file of any other
// kind, or one that does not decode, gives a null image.
QImage LoadPictureFile(const QString& path, PictureKind* kind = nullptr, QString* error = nullptr);

// Draws the picture named by "File_Name" of the file entry (an AreaFileItem)
// stretched into (0, 0)-(width, height) of the target. A file that cannot be
// opened or is of another kind draws black.
void DrawImageFile(const Json& fileEntry, int width, int height, QImage& target);
void DrawImageFile(const QString& fileName, int width, int height, QImage& target);

// The zone-size raster of a picture file as the conversion packs it: the
// picture stretched over W x H on black and snapped to the standard colours;
// a missing file gives "NIL" in red. A null image for a zone without width or
// height, and for a file that is there but does not decode (with, in *error,
// a text naming the file).
QImage ZonePictureRaster(const QString& path, int zoneWidth, int zoneHeight, QString* error = nullptr);

// The picture a text document draws for the image named `name`, as its
// layout asks the document for it; a null image when it gives none.
QImage DocumentPicture(QTextDocument& doc, const QString& name);

// Whether a picture drawn on black leaves it black: every pixel fully
// transparent or black. A null picture lights nothing either.
bool PictureLightsNothing(const QImage& picture);

} // namespace kestrova
