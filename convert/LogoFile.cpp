#include "convert/LogoFile.h"

#include "convert/Crc16.h"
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
    putU8(zone, 0);
    putU16(zone, x == 0 ? 0 : (x + 1) / 8);
    putU16(zone, 0);
    putU16(zone, logoWidth / 8);
    putU16(zone, logoHeight);
    putU8(zone, 0xFF);
    putU8(zone, 0);          // line spacing
    zone.append(3, '\0');
    putU8(zone, 0);          // no sound
    zone.append(2, '\0');
    putU8(zone, 1);          // single-line setting
    putU8(zone, 1);          // new-line setting
    putU8(zone, 2);          // entry effect
    putU8(zone, 0);          // exit effect
    putU8(zone, 0);          // speed
    putU8(zone, jInt64(screen, "Screen_LOGOHoldtime"));
    putU32(zone, text.size());
    zone.append(text);

    QByteArray file;
    putU8(file, 0);
    file.append("LOGO", 4);
    putU32(file, 0);         // length, patched below
    putU8(file, 0xFF);
    putU16(file, 0);         // program length
    putU8(file, 1);          // play times
    file.append("\xFF\xFF\x01\x01", 4); // start date: no year limit
    file.append("\xFF\xFF\x01\x01", 4); // end date
    putU8(file, 0xFF);       // every week day
    putU8(file, 0);          // no play periods
    putU8(file, 0);          // no border
    putU8(file, 1);          // one zone
    putU32(file, zone.size());
    file.append(zone);
    patchU32(file, 5, file.size() + 2);
    AppendFileCrc16(file);
    return ConvertResult::Success(file);
}

} // namespace kestrova
