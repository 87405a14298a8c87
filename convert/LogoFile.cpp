#include "convert/LogoFile.h"

#include "convert/Crc16.h"
#include "convert/ZoneBlocks.h"
#include "model/TextCodec.h"

namespace kestrova {

using namespace convert_detail;

ConvertResult BuildLogoFile(const Json& screen)
{
    const long long screenWidth = jInt64(screen, "Screen_Width");
    const long long screenHeight = jInt64(screen, "Screen_Height");
    // A screen without an area shows no logo: no file is made for it.
    if (screenWidth <= 0 || screenHeight <= 0)
        return ConvertResult::Failure(tr("The screen \"%1\" has a size of %2 x %3: no start logo can be made for it.")
                                          .arg(jStr(screen, "Screen_name"))
                                          .arg(screenWidth)
                                          .arg(screenHeight));
    const long long logoWidth = jInt64(screen, "Screen_LOGO_Width");
    const long long logoHeight = jInt64(screen, "Screen_LOGO_Height");
    const long long x = screenWidth - logoWidth;
    if (logoWidth < 0 || !fitsU16(x) || !fitsU16(logoWidth / 8) || !fitsU16(logoHeight))
        return ConvertResult::Failure(tr("The start logo does not fit the screen."));

    const QByteArray text = toAnsi(jStr(screen, "Screen_LOGOInfo"));

    QByteArray zone;
    FieldWriter w(zone, ScreenOwner(screen));
    w.byte(0);
    AppendZonePlace(w, x, 0, logoWidth, logoHeight); // at the right edge, at the top
    w.byte(0xFF);
    w.byte(0);               // line spacing
    w.raw(QByteArray(3, '\0'));
    w.byte(0);               // no sound
    w.raw(QByteArray(2, '\0'));
    w.byte(1);               // single-line setting
    w.byte(1);               // new-line setting
    w.byte(2);               // entry effect
    w.byte(0);               // exit effect
    w.byte(0);               // speed
    w.keyU8(screen, "Screen_LOGOHoldtime");
    if (!w.ok())
        return ConvertResult::Failure(w.reason());
    putU32(zone, text.size());
    zone.append(text);

    QByteArray file;
    file.append('\0');
    file.append("LOGO", 4);
    putU32(file, 0);         // length, patched below
    file.append('\xFF');
    file.append("\x00\x00", 2); // program length
    file.append('\x01');    // play times
    file.append("\xFF\xFF\x01\x01", 4); // start date: no year limit
    file.append("\xFF\xFF\x01\x01", 4); // end date
    file.append('\xFF');    // every week day
    file.append('\0');      // no play periods
    file.append('\0');      // no border
    file.append('\x01');    // one zone
    putU32(file, zone.size());
    file.append(zone);
    patchU32(file, 5, file.size() + 2);
    AppendFileCrc16(file);
    return ConvertResult::Success(file);
}

} // namespace kestrova
