#include "convert/SensorBlocks.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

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

long long SensorCorrectionByte(double correction)
{
    // Half goes to the even neighbour, as the controller's tools round.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(correction * 10.0);
    std::fesetround(saved);
    if (std::isnan(r))
        return 0;
    // Compared on the double: a magnitude too large for an integer must not
    // be converted with undefined results. It stays too large for the byte.
    const double magnitude = std::fabs(r);
    return magnitude < 9.0e18 ? (long long)magnitude : std::numeric_limits<long long>::max();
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
    putU16(table, glyphs.size()); // the digits, signs and the static text: a handful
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
        table.append(char(rasterWidth / 8)); // all three below 256, as tested above
        table.append(char(w));
        table.append(char(h));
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
bool appendGeometry(FieldWriter& fw, const Json& zone, QString& reason)
{
    const long long x = jInt64(zone, "Area_X"), y = jInt64(zone, "Area_Y");
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    if (!zoneFieldsFitU16(zone, {x, y, w, h}, reason))
        return false;
    for (const char* key : {"Area_X", "Area_Y", "Area_Width", "Area_Height"})
        fw.keyU16(zone, key);
    for (const char* key : {"Area_RimLeft", "Area_RimRight", "Area_RimTop", "Area_RimBottom"})
        fw.keyU8(zone, key);
    reason = fw.reason();
    return fw.ok();
}

// Starts a sensor block with the block kind and the zone's geometry; false
// (with the reason) when a value is out of range.
bool beginSensorBlock(FieldWriter& fw, int kind, const Json& zone, QString& reason)
{
    fw.byte(uint8_t(kind));
    return appendGeometry(fw, zone, reason);
}

// The correction amount in tenths without its sign, in one byte.
void appendCorrection(FieldWriter& fw, const Json& zone, const char* key)
{
    fw.u8(SensorCorrectionByte(jDouble(zone, key)), QString::fromLatin1(key));
}

// Ends a sensor block: whether a static text follows, then the glyph table of
// the digits, the block's own signs and the static text.
ConvertResult finishSensorBlock(QByteArray b, const Json& zone, const QStringList& signs)
{
    const QString staticText = jStr(zone, "Area_StaticText");
    b.append(char(staticText.isEmpty() ? 0 : 1));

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
    const Json* zp = zoneAt(programs, programIndex, zoneIndex, reason);
    if (!zp)
        return ConvertResult::Failure(reason);
    const Json& zone = *zp;
    FieldWriter fw(b, ZoneOwner(zone));
    if (!beginSensorBlock(fw, 3, zone, reason))
        return ConvertResult::Failure(reason);
    const int unit = jInt(zone, "Area_TemperatureUnit");
    fw.keyU8(zone, "Area_SensorType");
    fw.keyU8(zone, "Area_TemperatureUnit");
    fw.keyU8(zone, "Area_TemperatureMode");
    fw.keyU8(zone, "Area_TemperatureCorrectionPol");
    appendCorrection(fw, zone, "Area_TemperatureCondition");
    const long long thresh = jInt64(zone, "Area_TemperatureThresh");
    int flags = 0;
    if (thresh < 0)
        flags |= 1;
    if (jInt64(zone, "Area_TemperatureThreshPol") > 0)
        flags |= 2;
    fw.byte(uint8_t(flags));
    // A threshold below 0 goes as its two's-complement byte, flagged above.
    if (fw.admits(thresh, QStringLiteral("Area_TemperatureThresh"), {-128, 255}))
        fw.byte(uint8_t(thresh & 0xFF));
    fw.byte(uint8_t(MapSensorColour(jInt(zone, "Area_TemperatureColor"), screen.planeCount, screen.pixelOrder)));
    fw.byte(uint8_t(MapSensorColour(jInt(zone, "Area_TemperatureErrColor"), screen.planeCount, screen.pixelOrder)));
    if (!fw.ok())
        return ConvertResult::Failure(fw.reason());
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
    const Json* zp = zoneAt(programs, programIndex, zoneIndex, reason);
    if (!zp)
        return ConvertResult::Failure(reason);
    const Json& zone = *zp;
    FieldWriter fw(b, ZoneOwner(zone));
    if (!beginSensorBlock(fw, 4, zone, reason))
        return ConvertResult::Failure(reason);
    fw.keyU8(zone, "Area_SensorType");
    fw.keyU8(zone, "Area_HumidityMode");
    fw.keyU8(zone, "Area_HumidityConditionPol");
    appendCorrection(fw, zone, "Area_HumidityCondition");
    // The threshold in the low seven bits, the comparison in bit 7.
    const long long thresh = jInt64(zone, "Area_HumidityThresh");
    if (fw.admits(thresh, QStringLiteral("Area_HumidityThresh"), BitsRange(7)))
        fw.byte(uint8_t(thresh | (jInt64(zone, "Area_HumidityThreshPol") > 0 ? 0x80 : 0)));
    fw.byte(uint8_t(MapSensorColour(jInt(zone, "Area_HumidityColor"), screen.planeCount, screen.pixelOrder)));
    fw.byte(uint8_t(MapSensorColour(jInt(zone, "Area_HumidityErrColor"), screen.planeCount, screen.pixelOrder)));
    if (!fw.ok())
        return ConvertResult::Failure(fw.reason());
    return finishSensorBlock(b, zone, {QStringLiteral("%RH")});
}

} // namespace kestrova
