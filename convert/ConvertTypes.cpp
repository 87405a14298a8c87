/*
 * Reads a screen's colour and size settings with the packing corrections applied, checks a zone's
 * rectangle against the screen, and looks up programs and zones in the project JSON. Each lookup
 * that fails leaves a translated reason. zoneAt calls programAt first, so a missing program is
 * reported as a missing program rather than as a missing zone.
 */
#include "convert/ConvertTypes.h"

namespace kestrova {

ScreenValues ReadScreenValues(const Json& screen)
{
    ScreenValues v;
    // The four colour settings pass through NormalizedPlaneFormat, so ScreenValues carries the
    // same corrections the packer applies. Width and height are copied as they were read.
    const PlaneFormat f = NormalizedPlaneFormat(PlaneFormat{jInt(screen, "Screen_color"), jInt(screen, "Screen_pixels"),
                                                            jInt(screen, "Screen_nPixType"),
                                                            jInt(screen, "Screen_control")});
    v.planeCount = f.planeCount;
    v.pixelOrder = f.pixelOrder;
    v.rowUnit = f.rowUnit;
    v.controllerType = f.controllerType;
    v.width = jInt(screen, "Screen_Width");
    v.height = jInt(screen, "Screen_Height");
    return v;
}

bool ZoneInsideScreen(const Json& zone, long long screenWidth, long long screenHeight, QString& reason)
{
    const long long x = jInt64(zone, "Area_X"), y = jInt64(zone, "Area_Y");
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    // Each value on its own first, so that the sums cannot overflow.
    const FieldRange across{0, std::max(0LL, screenWidth)}, down{0, std::max(0LL, screenHeight)};
    // Example: on a screen 64 wide, x = 40 and w = 30 each lie within the range, but 40 + 30 = 70
    // exceeds 64, so the zone is refused.
    if (across.holds(x) && across.holds(w) && x + w <= across.max && down.holds(y) && down.holds(h)
        && y + h <= down.max)
        return true;
    reason = convert_detail::tr("The zone \"%1\" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.")
                 .arg(jStr(zone, "Area_Name"))
                 .arg(x)
                 .arg(y)
                 .arg(w)
                 .arg(h)
                 .arg(screenWidth)
                 .arg(screenHeight);
    return false;
}

} // namespace kestrova

namespace kestrova::convert_detail {

const Json* programAt(const Json& programs, int programIndex, QString& reason)
{
    if (!programs.is_array() || programIndex < 0 || size_t(programIndex) >= programs.size() ||
        !programs[size_t(programIndex)].is_object()) {
        // The program number in the message counts from 1.
        reason = tr("The program %1 does not exist.").arg(programIndex + 1);
        return nullptr;
    }
    return &programs[size_t(programIndex)];
}

const Json* zoneAt(const Json& programs, int programIndex, int zoneIndex, QString& reason)
{
    const Json* program = programAt(programs, programIndex, reason);
    if (!program)
        return nullptr;
    const Json& zones = jArr(*program, "Pro_lstArea");
    if (zoneIndex < 0 || size_t(zoneIndex) >= zones.size() || !zones[size_t(zoneIndex)].is_object()) {
        reason = tr("The zone %1 of the program %2 does not exist.").arg(zoneIndex + 1).arg(programIndex + 1);
        return nullptr;
    }
    return &zones[size_t(zoneIndex)];
}

bool zoneFieldsFitU16(const Json& zone, std::initializer_list<long long> values, QString& reason)
{
    for (long long v : values) {
        if (!fitsU16(v)) {
            reason = tr("The position or size of the zone \"%1\" is out of range.").arg(jStr(zone, "Area_Name"));
            return false;
        }
    }
    return true;
}

bool zoneRasterFits(const Json& zone, long long width, long long height, QString& reason)
{
    // Negative sizes are refused before the product is taken. Since 1 << 24 is 16,777,216 pixels,
    // 4096 x 4096 passes and 4097 x 4096 fails.
    if (width < 0 || height < 0 || width * height > (1LL << 24)) {
        reason = tr("The zone \"%1\" is too large.").arg(jStr(zone, "Area_Name"));
        return false;
    }
    return true;
}

} // namespace kestrova::convert_detail
