#pragma once
// Bit-plane packing: everything the controller shows as a picture (a border
// pattern, a zone page, a placeholder, a dot picture) reaches it as 1, 2 or 3
// inverted bit planes packed from a zone-size raster.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

class QPainter;

namespace kestrova {

// The colour settings of a screen as the packing reads them.
struct PlaneFormat {
    int planeCount = 1;     // "Screen_color": 1 single colour, 2 two colours, 3 full colour
    int pixelOrder = 1;     // "Screen_pixels": 1 red plane first, any other value green first
    int rowUnit = 8;        // "Screen_nPixType": rows are padded to a multiple of this
    int controllerType = 0; // "Screen_control": carried along, no effect on the bytes
};

// The corrections applied to stored screen values before packing:
// a colour count outside 1..3 is read as 1, the pixel order is 1 for a single
// colour, a row unit up to 8 (0 and negatives included) is read as 8.
int NormalizedPlaneCount(int planeCount);
int NormalizedRowUnit(int rowUnit);
PlaneFormat NormalizedPlaneFormat(PlaneFormat format);

// The standard 16-colour palette every raster snaps to.
const QList<QRgb>& StandardColors16();
// The nearest of the 16 by squared distance (the first of equally near
// ones), answered from a table.
QRgb SnapToStandardColor(QRgb colour);
// The same rule worked out colour by colour: what the table is checked against.
QRgb NearestStandardColor(QRgb colour);
// Converts to Format_RGB32 when needed and snaps every pixel.
void SnapToStandardColors(QImage& image);

// Antialiasing and smooth scaling off, as for a 16-colour canvas.
void PrepareRasterPainter(QPainter& painter);

// An off-screen zone-size raster: black when made, drawn on with QPainter
// (antialiasing off), snapped to the 16 standard colours before packing.
// Its resolution is 96 dpi so that point sizes come out as on the sign.
class ZoneRaster {
public:
    ZoneRaster() = default;
    ZoneRaster(int width, int height);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool isNull() const { return m_image.isNull(); }
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

    void fillBlack();
    // Fills black and stretches the picture over the whole raster (nearest pixel).
    void stretchFrom(const QImage& picture);
    void snapToStandardColors() { SnapToStandardColors(m_image); }

    static QImage makeImage(int width, int height); // black, RGB32, 96 dpi

private:
    QImage m_image;
};

// Row length L of a packed raster: (X mod a) + w + p, p padding X + w up to a
// multiple of the (corrected) row unit a.
quint32 PaddedRowLength(int leadingColumns, int width, int rowUnit);
// Byte size of the packed planes: ((L * h) div 8) * n, n corrected.
quint32 PlaneBufferSize(quint32 rowLength, int height, int planeCount);

// Packs the raster's top-left width x height pixels (pixels outside the image
// count as black) into PlaneBufferSize bytes. A component is on when its 8-bit
// value is 128 or more and is stored as a 0 bit; bit 7 of byte k holds pixel
// 8k of the stream; the planes are interleaved byte by byte (red, green; or
// green, red for the other pixel order; red, green, blue for three planes).
// allDark: no counted component of any pixel is on. The format is corrected
// with NormalizedPlaneFormat first. An empty result means nothing to pack.
// The work is done by the fastest packer this processor offers
// (BitPlaneKernels.h); they all give the same bytes.
QByteArray PackBitPlanes(const QImage& canvas, int leadingColumns, int width, int height,
                         const PlaneFormat& format, bool* allDark = nullptr);
// The same into a caller-provided buffer; false (and nothing written) when
// the buffer is smaller than PlaneBufferSize for the corrected format.
bool PackBitPlanes(const QImage& canvas, uchar* output, qsizetype outputSize, int leadingColumns,
                   int width, int height, const PlaneFormat& format, bool* allDark = nullptr);

// One packed page of zone content: u32 byte count (little-endian), then the planes.
struct PageRecord {
    // Each record is the planes' byte count (4 bytes, little-endian), then the planes.
    static constexpr qsizetype kCountBytes = 4;
    QByteArray planes;

    QByteArray toBytes() const;
    static void appendTo(QByteArray& out, const QByteArray& planes);
    // Splits concatenated records; false when the counts do not add up.
    static bool split(const QByteArray& records, QList<QByteArray>& pages);
};

// The planes of a picture file drawn at zone size: BMP, JPEG or GIF stretched
// over a W x H raster; a missing file gives "NIL" in red on black. A file that
// is there but is no picture that decodes gives no planes and, in *error, a
// text naming the file: it is never sent as a black page. No byte count in front.
QByteArray PictureFileToPlanes(const QString& path, int zoneWidth, int zoneHeight, int leadingColumns,
                               const PlaneFormat& format, QString* error = nullptr);

} // namespace kestrova
