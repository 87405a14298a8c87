#pragma once
// Zone blocks of temperature and humidity zones: the zone's settings and a
// small bitmap font (digits, point, signs, unit and static text) drawn with
// the zone's static font, which the controller uses to show its reading.
#include "convert/ConvertTypes.h"

#include <QFont>

namespace kestrova {

// Colour code of a sensor zone colour value c. On a two-colour screen with
// the green-first pixel order red (1) and green (2) trade places.
int MapSensorColour(int c, int planeCount, int pixelOrder);

// The correction amount in tenths, rounded half to even, without its sign:
// the value of the correction byte, which refuses one above 255.
long long SensorCorrectionByte(double correction);

// The zone's static font: "Area_StaticFont" at "Area_StaticSize" points
// (96 dpi, bounded to 1..4096 pixels), no antialiasing. The styles
// ("Area_StaticBold", "Area_StaticItalic", "Area_StaticUnderline") count
// when non-zero, or, with stylesOnlyWhenOne, only when exactly 1.
QFont SensorStaticFont(const Json& zone, bool stylesOnlyWhenOne = false);

// The glyph table of a sensor zone (u32 length, u16 count, offset table,
// glyph records) for the given glyph texts, drawn with the zone's static
// font. Fails when a glyph is wider or taller than its one-byte field.
ConvertResult BuildDigitGlyphTable(const Json& zone, const QStringList& glyphs);

// programs is the screen's "Project" array; uiLanguage picks the unit
// glyph of a temperature zone (2 gives the degree sign).
ConvertResult BuildTemperatureAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                        const ScreenValues& screen, int uiLanguage);
ConvertResult BuildHumidityAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                     const ScreenValues& screen);

} // namespace kestrova
