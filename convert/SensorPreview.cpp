/*
 * Builds the preview of a sensor zone: SensorSampleText picks a sample reading and unit from the
 * zone's mode and unit keys, and RenderSensorPreview measures the static text and the sample with
 * SensorPreviewFont. It then draws them side by side on one image sized to fit both.
 */
#include "convert/SensorPreview.h"

#include "convert/BitPlanes.h"
#include "convert/SensorBlocks.h"
#include "model/Tables.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kestrova {

namespace {

// The longest side a preview is drawn with; a larger font is cut to it.
constexpr int kMaxPreviewSide = 8192;

} // namespace

QString SensorSampleText(const Json& zone, int areaType, int uiLanguage)
{
    if (areaType == AreaTemperature) {
        // A non-zero mode adds one decimal to the sample.
        QString text = jInt64(zone, "Area_TemperatureMode") != 0 ? QStringLiteral(" +25.0") : QStringLiteral(" +25");
        const bool celsius = jInt64(zone, "Area_TemperatureUnit") == 0;
        if (uiLanguage == 2)
            text += celsius ? QStringLiteral("\u2103") : QStringLiteral("\u2109");
        else
            text += celsius ? QStringLiteral(" C") : QStringLiteral(" F");
        return text;
    }
    if (areaType == AreaHumidity)
        return (jInt64(zone, "Area_HumidityMode") != 0 ? QStringLiteral(" 25.0") : QStringLiteral(" 25"))
            + QStringLiteral("%RH");
    return QString();
}

QFont SensorPreviewFont(const Json& zone) { return SensorStaticFont(zone, true); }

QImage RenderSensorPreview(const Json& zone, int areaType, int uiLanguage)
{
    const QString sample = SensorSampleText(zone, areaType, uiLanguage);
    if (sample.isEmpty())
        return QImage();
    const QString staticText = jStr(zone, "Area_StaticText");
    const QFont font = SensorPreviewFont(zone);
    // The metrics are taken on a raster of the kind drawn on, so the measured widths match the
    // drawn text.
    QImage measure = ZoneRaster::makeImage(1, 1);
    const QFontMetrics fm(font, &measure);
    const int w1 = std::max(0, fm.horizontalAdvance(staticText));
    const int w2 = std::max(0, fm.horizontalAdvance(sample));
    const int h = std::max(1, fm.height());
    // The width is w1 + w2 held to 1..8192 (for example 40 + 30 gives 70), and the height is at
    // most 8192; any text beyond is cut.
    QImage picture = ZoneRaster::makeImage(std::clamp(w1 + w2, 1, kMaxPreviewSide), std::min(h, kMaxPreviewSide));
    QPainter p(&picture);
    PrepareRasterPainter(p);
    p.setFont(font);
    p.setPen(ColorIndexToQColor(jInt(zone, "Area_StaticColor")));
    // The baseline sits at the ascent, so the text's top is at row 0.
    p.drawText(0, fm.ascent(), staticText);
    // Only humidity can reach here besides temperature, since any other kind returned early.
    const char* colorKey = areaType == AreaTemperature ? "Area_TemperatureColor" : "Area_HumidityColor";
    p.setPen(ColorIndexToQColor(jInt(zone, colorKey)));
    p.drawText(w1, fm.ascent(), sample);
    return picture;
}

} // namespace kestrova
