/*
 * Builds the payloads that carry dynamic-zone content to the controller: the settings and content
 * of every type-6 zone of a screen in one payload, the text of one page, or the picture planes of
 * one file. The screen payload starts with a five-byte head whose last two bytes are a
 * little-endian length of everything after it, patched in once the body is complete. Each builder
 * checks every count and length against the byte or 16-bit field it goes into, and returns a
 * translated Failure rather than a cut-short payload.
 */
#include "convert/DynamicData.h"

#include "convert/ProgramFile.h"
#include "convert/ZoneBlocks.h"
#include "model/DocumentStore.h"
#include "model/TextCodec.h"

namespace kestrova {

using namespace convert_detail;

// The page index goes into one byte; the reason shows it counted from 1.
bool DynamicArea2PageFits(long long page, QString& reason)
{
    if (kU8.holds(page))
        return true;
    reason = tr("The page %1 cannot be sent: the controller numbers at most 256 pages.").arg(page + 1);
    return false;
}

ConvertResult BuildDynamicAreaBody(const Json& zone, int zoneNumber, const ScreenValues& screen,
                                   ConversionContext& context)
{
    QString reason;
    const long long x = jInt64(zone, "Area_X"), y = jInt64(zone, "Area_Y");
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    // The screen check runs first, so a zone outside the screen is reported as such. The u16 check
    // then bounds w and h before zoneRasterFits multiplies them.
    if (!ZoneInsideScreen(zone, screen.width, screen.height, reason)
        || !zoneFieldsFitU16(zone, {x, y, w, h}, reason) || !zoneRasterFits(zone, w, h, reason))
        return ConvertResult::Failure(reason);

    // The settings first: a value that does not fit refuses the zone before
    // its content is laid out.
    QByteArray b;
    FieldWriter fw(b, ZoneOwner(zone));
    fw.byte(6);
    AppendZonePlace(fw, x, y, w, h);
    fw.byte(uint8_t(zoneNumber)); // below the zone count, which fits its byte
    fw.keyU8(zone, "Area_LineSpace");
    fw.keyU8(zone, "AreaDY_Status");
    fw.keyU16(zone, "AreaDY_TimeOut");
    // A failing sound part is returned as it is, with its own reason.
    const ConvertResult sound = BuildSoundPart(zone);
    if (!sound)
        return sound;
    fw.raw(sound.bytes);
    fw.raw(QByteArray(2, '\0'));
    if (!AppendZoneEffects(fw, zone, false))
        return ConvertResult::Failure(fw.reason());

    ZoneContent content;
    if (!BuildZoneContent(zone, screen, context, ZoneContentRules::DynamicZone, content, reason))
        return ConvertResult::Failure(reason);
    // The content comes after its byte count, written as a little-endian u32.
    putU32(b, content.bytes.size());
    b.append(content.bytes);
    return ConvertResult::Success(b);
}

ConvertResult BuildDynamicAreaData(const Json& screenRecord, const Json& programs, bool deleteAll,
                                   const QString& programFolder)
{
    QByteArray b;
    // Bytes 3 and 4 are a u16 that counts everything after these five bytes.
    b.append("\xA3\x06\x01\x00\x00", 5); // the count is patched below
    if (deleteAll) {
        b.append("\xFF\x00", 2);
        // For delete-all the body is only FF 00, so the length patched in is 2.
        patchU16(b, 3, b.size() - 5);
        return ConvertResult::Success(b);
    }

    const ScreenValues screen = ReadScreenValues(screenRecord);
    QList<const Json*> dynamicZones;
    // Zones are collected program by program, in zone order. A programs value that is not an array
    // yields no zones.
    if (programs.is_array()) {
        for (const Json& program : programs) {
            for (const Json& zone : jArr(program, "Pro_lstArea")) {
                if (jInt(zone, "Area_type") == 6)
                    dynamicZones << &zone;
            }
        }
    }
    // The zone count is written into a single byte.
    if (!fitsU8(dynamicZones.size()))
        return ConvertResult::Failure(tr("The screen has more dynamic zones than the controller can take."));

    // A single context is shared by every zone in this payload.
    ConversionContext context(TFrm_parent::instance(), programFolder);
    b.append('\0');
    b.append(char(dynamicZones.size()));
    // Each body follows its own u16 length, and the whole list follows a zero byte and the zone
    // count.
    for (int n = 0; n < dynamicZones.size(); ++n) {
        ConvertResult body = BuildDynamicAreaBody(*dynamicZones[n], n, screen, context);
        if (!body)
            return body;
        if (!fitsU16(body.bytes.size()))
            return ConvertResult::Failure(tr("The content of the dynamic zone \"%1\" is too large to be sent.")
                                              .arg(jStr(*dynamicZones[n], "Area_Name")));
        putU16(b, body.bytes.size());
        b.append(body.bytes);
    }
    // The data goes out as one frame, whose payload length is 16 bits.
    if (!fitsU16(b.size()))
        return ConvertResult::Failure(tr("The dynamic zones of the screen hold too much content to be sent at once."));
    // Example: with no dynamic zones, b is the head followed by 00 00, so the length patched in is
    // 7 - 5 = 2.
    patchU16(b, 3, b.size() - 5);
    return ConvertResult::Success(b);
}

ConvertResult BuildDynamicAreaData(const DocumentStore& store, int screenIndex, bool deleteAll)
{
    if (!store.isScreenValid(screenIndex))
        return ConvertResult::Failure(tr("The screen %1 does not exist.").arg(screenIndex + 1));
    return BuildDynamicAreaData(store.screen(screenIndex), store.programList(screenIndex), deleteAll,
                                store.programFolder());
}

namespace {

// Resolves the program, the zone and the file in that order; the reason names the first one that
// is missing.
const Json* fileAt(const Json& programs, int programIndex, int zoneIndex, int fileIndex, QString& reason)
{
    const Json* zone = zoneAt(programs, programIndex, zoneIndex, reason);
    if (!zone)
        return nullptr;
    const Json& files = jArr(*zone, "Area_lstfile");
    if (fileIndex < 0 || size_t(fileIndex) >= files.size()) {
        reason = tr("The zone \"%1\" has no file %2.").arg(jStr(*zone, "Area_Name")).arg(fileIndex + 1);
        return nullptr;
    }
    return &files[size_t(fileIndex)];
}

} // namespace

ConvertResult BuildDynamicArea2PageData(const Json& programs, int programIndex, int zoneIndex, int fileIndex,
                                        const QString& programFolder)
{
    QString reason;
    const Json* file = fileAt(programs, programIndex, zoneIndex, fileIndex, reason);
    if (!file)
        return ConvertResult::Failure(reason);
    // Runs after the lookup, so a missing file is reported ahead of an index that is too large for
    // the page byte.
    if (!DynamicArea2PageFits(fileIndex, reason))
        return ConvertResult::Failure(reason);
    const QByteArray text = ZoneTextFileBytes(ResolveMediaPath(programFolder, jStr(*file, "File_Name")));

    QByteArray b;
    b.append("\xA4\x02\x01\x00\x00", 5);
    b.append(char(fileIndex));
    // Eight bytes come before the text: the five-byte head, the page byte and the two-byte length.
    // The longest text accepted is therefore 65535 - 8 = 65527 bytes.
    if (!fitsU16(text.size()) || !fitsU16(b.size() + 2 + text.size()))
        return ConvertResult::Failure(tr("The text of the page %1 is too long to be sent.").arg(fileIndex + 1));
    putU16(b, text.size());
    b.append(text);
    return ConvertResult::Success(b);
}

ConvertResult BuildDynamicArea2DotData(const Json& programs, const Json& screenRecord, int programIndex,
                                       int zoneIndex, int fileIndex, const QString& programFolder)
{
    QString reason;
    const Json* file = fileAt(programs, programIndex, zoneIndex, fileIndex, reason);
    if (!file)
        return ConvertResult::Failure(reason);
    // This lookup cannot fail, because fileAt has just resolved the same zone.
    const Json& zone = *zoneAt(programs, programIndex, zoneIndex, reason);
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    // X is checked along with the size because it becomes the leading columns of the packing.
    if (!zoneFieldsFitU16(zone, {jInt64(zone, "Area_X"), w, h}, reason) || !zoneRasterFits(zone, w, h, reason))
        return ConvertResult::Failure(reason);

    // The same corrections as a program file (colour 0 read as 1, one pixel
    // order on a single-colour screen, row unit at least 8).
    const ScreenValues screen = ReadScreenValues(screenRecord);
    const QByteArray planes = PictureFileToPlanes(ResolveMediaPath(programFolder, jStr(*file, "File_Name")), int(w), int(h),
                                                  jInt(zone, "Area_X"), screen.format(), &reason);
    // Failure is read from the reason rather than from empty planes. A file that exists but does
    // not decode sets the reason, while a missing file still gives planes.
    if (!reason.isEmpty())
        return ConvertResult::Failure(reason);
    // These planes go out with no head or byte count in front of them.
    return ConvertResult::Success(planes);
}

} // namespace kestrova
