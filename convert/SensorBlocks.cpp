#include "convert/SensorBlocks.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace kestrova {

using namespace convert_detail;

int MapSensorColour(int c, int planeCount, int pixelOrder)
{
    const bool swapped = planeCount == 2 && pixelOrder == 2;
    switch (c) {
    case 0:
        return 0;
    case 1:
        return swapped ? 2 : 1;
    case 2:
        return swapped ? 1 : 2;
    case 3: case 4: case 5: case 6: case 7:
        return c;
    default:
        return 1;
    }
}

int SensorCorrectionByte(double correction)
{
    // Half goes to the even neighbour, as the controller's tools round.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(correction * 10.0);
    std::fesetround(saved);
    if (!std::isfinite(r))
        return 0;
    // The low byte of the magnitude (taken on the double: a stored value too
    // large for an integer must not be converted with undefined results).
    return int(std::fmod(std::fabs(r), 256.0));
}

QFont SensorStaticFont(const Json& zone, bool stylesOnlyWhenOne)
{
    QFont f(jStr(zone, "Area_StaticFont"));
    // Sizes are points at 96 dots per inch.
    // A size beyond any glyph the controller takes is bounded here, not wrapped
    // round; the glyph table then refuses it as too large.
    const double pixels = std::round(double(jInt64(zone, "Area_StaticSize")) * 96.0 / 72.0);
    f.setPixelSize(int(std::clamp(std::isfinite(pixels) ? pixels : 1.0, 1.0, 4096.0)));
    auto on = [&](const char* key) { return stylesOnlyWhenOne ? jInt64(zone, key) == 1 : jBool(zone, key); };
    f.setBold(on("Area_StaticBold"));
    f.setItalic(on("Area_StaticItalic"));
    f.setUnderline(on("Area_StaticUnderline"));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

ConvertResult BuildDigitGlyphTable(const Json& zone, const QStringList& glyphs)
{
    const QFont font = SensorStaticFont(zone);
    const QFontMetrics fm(font);

    QByteArray table;
    putU16(table, glyphs.size());
    const qsizetype offsetsAt = table.size();
    table.append(QByteArray(glyphs.size() * 4, '\0'));
    const qsizetype recordsAt = table.size();

    for (int g = 0; g < glyphs.size(); ++g) {
        const QString& text = glyphs[g];
        int w = fm.horizontalAdvance(text);
        if (w == 0)
            w = 8;
        const int h = fm.height();
        if (w > 0xFF || h > 0xFF) {
            return ConvertResult::Failure(
                tr("The text \"%1\" of the zone \"%2\" is too large for the controller's font.")
                    .arg(text, jStr(zone, "Area_Name")));
        }
        const int rasterWidth = (w + 7) / 8 * 8;
        QImage raster(rasterWidth, h, QImage::Format_RGB32);
        raster.fill(Qt::black);
        {
            QPainter p(&raster);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.setPen(QColor(255, 0, 0));
            p.drawText(0, fm.ascent(), text);
        }
        patchU32(table, offsetsAt + g * 4, table.size() - recordsAt);
        putU8(table, rasterWidth / 8);
        putU8(table, w);
        putU8(table, h);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
            for (int bx = 0; bx < rasterWidth / 8; ++bx) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) {
                    const bool lit = qRed(line[bx * 8 + k]) >= 128;
                    if (!lit)
                        byte |= uint8_t(0x80 >> k);
                }
                table.append(char(byte));
            }
        }
    }

    QByteArray out;
    putU32(out, table.size());
    out.append(table);
    return ConvertResult::Success(out);
}

namespace {

QStringList digitGlyphs()
{
    QStringList g;
    for (int i = 0; i < 10; ++i)
        g << QString::number(i);
    g << QStringLiteral(".");
    return g;
}

// Geometry and rims common to both sensor blocks (offsets 1 to 12).
bool appendGeometry(QByteArray& b, const Json& zone, QString& reason)
{
    const long long x = jInt64(zone, "Area_X"), y = jInt64(zone, "Area_Y");
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    if (!zoneFieldsFitU16(zone, {x, y, w, h}, reason))
        return false;
    putU16(b, x);
    putU16(b, y);
    putU16(b, w);
    putU16(b, h);
    putU8(b, jInt64(zone, "Area_RimLeft"));
    putU8(b, jInt64(zone, "Area_RimRight"));
    putU8(b, jInt64(zone, "Area_RimTop"));
    putU8(b, jInt64(zone, "Area_RimBottom"));
    return true;
}

// Finds the zone and starts its block with the block kind and the zone's
// geometry; none (with the reason) when the zone is missing or out of range.
const Json* beginSensorBlock(QByteArray& b, int kind, const Json& programs, int programIndex, int zoneIndex,
                             QString& reason)
{
    const Json* zone = zoneAt(programs, programIndex, zoneIndex, reason);
    if (!zone)
        return nullptr;
    putU8(b, kind);
    if (!appendGeometry(b, *zone, reason))
        return nullptr;
    return zone;
}

// Ends a sensor block: whether a static text follows, then the glyph table of
// the digits, the block's own signs and the static text.
ConvertResult finishSensorBlock(QByteArray b, const Json& zone, const QStringList& signs)
{
    const QString staticText = jStr(zone, "Area_StaticText");
    putU8(b, staticText.isEmpty() ? 0 : 1);

    QStringList glyphs = digitGlyphs();
    glyphs << signs << staticText;
    ConvertResult table = BuildDigitGlyphTable(zone, glyphs);
    if (!table)
        return table;
    b.append(table.bytes);
    return ConvertResult::Success(b);
}

} // namespace

ConvertResult BuildTemperatureAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                        const ScreenValues& screen, int uiLanguage)
{
    QString reason;
    QByteArray b;
    const Json* zp = beginSensorBlock(b, 3, programs, programIndex, zoneIndex, reason);
    if (!zp)
        return ConvertResult::Failure(reason);
    const Json& zone = *zp;
    const int unit = jInt(zone, "Area_TemperatureUnit");
    putU8(b, jInt64(zone, "Area_SensorType"));
    putU8(b, unit);
    putU8(b, jInt64(zone, "Area_TemperatureMode"));
    putU8(b, jInt64(zone, "Area_TemperatureCorrectionPol"));
    putU8(b, SensorCorrectionByte(jDouble(zone, "Area_TemperatureCondition")));
    const long long thresh = jInt64(zone, "Area_TemperatureThresh");
    int flags = 0;
    if (thresh < 0)
        flags |= 1;
    if (jInt64(zone, "Area_TemperatureThreshPol") > 0)
        flags |= 2;
    putU8(b, flags);
    putU8(b, thresh);
    putU8(b, MapSensorColour(jInt(zone, "Area_TemperatureColor"), screen.planeCount, screen.pixelOrder));
    putU8(b, MapSensorColour(jInt(zone, "Area_TemperatureErrColor"), screen.planeCount, screen.pixelOrder));
    QStringList signs{QStringLiteral("+"), QStringLiteral("-")};
    if (unit == 0)
        signs << (uiLanguage == 2 ? QStringLiteral("\u2103") : QStringLiteral(" C"));
    else
        signs << (uiLanguage == 2 ? QStringLiteral("\u2109") : QStringLiteral(" F"));
    return finishSensorBlock(b, zone, signs);
}

ConvertResult BuildHumidityAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                     const ScreenValues& screen)
{
    QString reason;
    QByteArray b;
    const Json* zp = beginSensorBlock(b, 4, programs, programIndex, zoneIndex, reason);
    if (!zp)
        return ConvertResult::Failure(reason);
    const Json& zone = *zp;
    putU8(b, jInt64(zone, "Area_SensorType"));
    putU8(b, jInt64(zone, "Area_HumidityMode"));
    putU8(b, jInt64(zone, "Area_HumidityConditionPol"));
    putU8(b, SensorCorrectionByte(jDouble(zone, "Area_HumidityCondition")));
    int thresh = int(jInt64(zone, "Area_HumidityThresh") & 0xFF);
    if (jInt64(zone, "Area_HumidityThreshPol") > 0)
        thresh |= 0x80;
    putU8(b, thresh);
    putU8(b, MapSensorColour(jInt(zone, "Area_HumidityColor"), screen.planeCount, screen.pixelOrder));
    putU8(b, MapSensorColour(jInt(zone, "Area_HumidityErrColor"), screen.planeCount, screen.pixelOrder));
    return finishSensorBlock(b, zone, {QStringLiteral("%RH")});
}

} // namespace kestrova
