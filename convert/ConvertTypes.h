#pragma once
// What the conversions into controller files share: the result every
// conversion entry point returns, the corrected screen values that drive
// the packing, and little-endian byte appenders.
#include "convert/BitPlanes.h"
#include "model/FieldWriter.h"
#include "model/Json.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

namespace kestrova {

// What the program notes of a zone file it shows otherwise than as written:
// its path and a sentence for the operator on each thing, in the interface
// language (a file the text checker refused, a bound of the drawing met).
struct FileBoundsCut {
    QString path;
    QStringList what;
};

// Result of a conversion: the bytes on success, a translated reason
// otherwise. A failed conversion never carries a partial file.
struct ConvertResult {
    bool ok = false;
    QString reason;
    QByteArray bytes;

    static ConvertResult Success(QByteArray data)
    {
        ConvertResult r;
        r.ok = true;
        r.bytes = std::move(data);
        return r;
    }
    static ConvertResult Failure(QString why)
    {
        ConvertResult r;
        r.reason = std::move(why);
        return r;
    }
    explicit operator bool() const { return ok; }
};

// The screen values a conversion packs for, with the corrections every
// converter applies (those of NormalizedPlaneFormat): colour 0 is read as 1,
// the pixel order is 1 on a single-colour screen, and a row unit up to 8 is
// read as 8.
struct ScreenValues {
    int planeCount = 1;     // "Screen_color"
    int pixelOrder = 1;     // "Screen_pixels"
    int rowUnit = 8;        // "Screen_nPixType"
    int controllerType = 0; // "Screen_control"
    int width = 0;          // "Screen_Width"
    int height = 0;         // "Screen_Height"

    PlaneFormat format() const { return PlaneFormat{planeCount, pixelOrder, rowUnit, controllerType}; }
};

ScreenValues ReadScreenValues(const Json& screenRecord);

// Whether a zone's rectangle ("Area_X", "Area_Y", "Area_Width",
// "Area_Height") lies within a screen of the given size; false, with a
// reason that names the zone, when any part of it lies outside.
bool ZoneInsideScreen(const Json& zone, long long screenWidth, long long screenHeight, QString& reason);

namespace convert_detail {

inline QString tr(const char* english) { return QCoreApplication::translate("Kestrova", english); }

// Lengths the conversion counts itself (values of documents go through a
// FieldWriter, which refuses what does not fit).
inline void putU16(QByteArray& b, long long v)
{
    b.append(char(uint8_t(v & 0xFF)));
    b.append(char(uint8_t((v >> 8) & 0xFF)));
}
inline void putU32(QByteArray& b, long long v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(uint8_t((v >> (8 * i)) & 0xFF)));
}
inline void patchU32(QByteArray& b, qsizetype at, long long v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(uint8_t((v >> (8 * i)) & 0xFF));
}
inline void patchU16(QByteArray& b, qsizetype at, long long v)
{
    b[at] = char(uint8_t(v & 0xFF));
    b[at + 1] = char(uint8_t((v >> 8) & 0xFF));
}
inline bool fitsU16(long long v) { return kU16.holds(v); }
inline bool fitsU8(long long v) { return kU8.holds(v); }

// The program at programIndex of a "Project" array, or null with a reason.
const Json* programAt(const Json& programs, int programIndex, QString& reason);
// The zone at zoneIndex of that program's "Pro_lstArea", or null with a reason.
const Json* zoneAt(const Json& programs, int programIndex, int zoneIndex, QString& reason);
// Checks that each value fits a u16 field; the reason names the zone.
bool zoneFieldsFitU16(const Json& zone, std::initializer_list<long long> values, QString& reason);
// Checks that a zone's raster stays within what a conversion draws (16M pixels).
bool zoneRasterFits(const Json& zone, long long width, long long height, QString& reason);

} // namespace convert_detail
} // namespace kestrova
