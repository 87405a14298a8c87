#pragma once
// The preview of a temperature or humidity zone: one line of text, the
// zone's static text followed by a sample reading with its unit, in the
// zone's static font and colours on black, as wide and as high as the text.
#include "model/Json.h"
#include "model/Zones.h" // AreaType

#include <QFont>
#include <QImage>
#include <QString>

namespace kestrova {

// The sample reading and its unit. Temperature: " +25", or " +25.0" when
// "Area_TemperatureMode" is non-zero, then with UiLanguage 2 "℃" or "℉",
// with any other language " C" or " F" ("Area_TemperatureUnit" 0 Celsius).
// Humidity: " 25" or " 25.0" by "Area_HumidityMode", then "%RH". Empty
// for any other kind.
QString SensorSampleText(const Json& zone, int areaType, int uiLanguage);

// The zone's static font as the conversion draws its glyphs with it
// (SensorStaticFont), each of "Area_StaticBold", "Area_StaticItalic" and
// "Area_StaticUnderline" only when it is exactly 1.
QFont SensorPreviewFont(const Json& zone);

// The whole preview: (w1 + w2) x h, the static text at (0, 0) in
// "Area_StaticColor", the sample at (w1, 0) in the reading's colour
// ("Area_TemperatureColor" / "Area_HumidityColor"), w1 and w2 the widths of
// the two texts and h the text height. A null image for another kind.
QImage RenderSensorPreview(const Json& zone, int areaType, int uiLanguage);

} // namespace kestrova
