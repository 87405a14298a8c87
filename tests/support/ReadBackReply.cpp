/*
 * Builds the read-parameters reply from a ReadBackFields, and fills the fields either from a
 * screen's JSON record or from a parameter file. The data is a little-endian 16-bit address, then
 * type and baud bytes, little-endian width and height, then nine single bytes. Each value keeps
 * only its low byte or bytes.
 */
#include "support/ReadBackReply.h"

#include "model/ControllerCatalogue.h"
#include "model/Tables.h"

namespace kestrova::test {

namespace {

// Low byte first: 384 gives 0x80 then 0x01.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Reads past the end give 0, so a short parameter file yields zero fields instead of reading out
// of range.
int u8At(const QByteArray& b, int i) { return i < b.size() ? uint8_t(b[i]) : 0; }
int u16At(const QByteArray& b, int i) { return u8At(b, i) | (u8At(b, i + 1) << 8); }

} // namespace

QByteArray ReadBackData(const ReadBackFields& f)
{
    QByteArray b;
    // 2 + 1 + 1 + 2 + 2 + 9 bytes make the 17.
    put16(b, f.address);
    for (int v : {f.typeCode, f.baudCode})
        b.append(char(v & 0xFF));
    put16(b, f.width);
    put16(b, f.height);
    for (int v : {f.colorMask, f.dataPolarity, f.oePolarity, f.frequency, f.rowOrder, f.dataFlow, f.lineBlanking,
                  f.scanStyle, f.scanItem})
        b.append(char(v & 0xFF));
    return b;
}

// The fixed five-byte head goes before the data, making 22 bytes.
QByteArray ReadBackReply(const ReadBackFields& f) { return QByteArray("\xA0\x00\x00\xA2\x0A", 5) + ReadBackData(f); }

ReadBackFields ReadBackFieldsOfScreen(const Json& s)
{
    ReadBackFields f;
    f.address = jInt(s, "Com_address");
    f.typeCode = jInt(s, "Screen_control");
    const int baud = jInt(s, "Com_baudrate");
    // Any other rate gives code 0. For example, 19200 maps to 0.
    f.baudCode = baud == 9600 ? 1 : baud == 57600 ? 2 : baud == 115200 ? 3 : 0;
    f.width = jInt(s, "Screen_Width");
    f.height = jInt(s, "Screen_Height");
    f.colorMask = ScreenColorToMask(jInt(s, "Screen_color"));
    f.dataPolarity = jInt(s, "Screen_da");
    f.oePolarity = jInt(s, "Screen_oe");
    f.frequency = jInt(s, "Screen_FreqPar");
    f.rowOrder = jInt(s, "Screen_roworder");
    f.dataFlow = jInt(s, "Screen_MirrorMode");
    const int oeFront = jInt(s, "Screen_oefront");
    // An index outside 0..2 gives 0 without touching the table.
    f.lineBlanking = oeFront >= 0 && oeFront < 3 ? OEFrontValues[size_t(oeFront)] : 0;
    f.scanStyle = jInt(s, "Screen_scanstyle");
    f.scanItem = jInt(s, "Screen_scandata");
    return f;
}

// Fields are read from offset 17 on, and byte 30 is not read. In this file, dataFlow comes before
// the two polarities, while the reply puts it after rowOrder.
ReadBackFields ReadBackFieldsFromParameterFile(const QByteArray& c000, int typeCode, int scanStyle, int scanItem)
{
    ReadBackFields f;
    f.address = u16At(c000, 17);
    f.typeCode = typeCode;
    f.baudCode = u8At(c000, 19);
    f.width = u16At(c000, 20);
    f.height = u16At(c000, 22);
    f.colorMask = u8At(c000, 24);
    f.dataFlow = u8At(c000, 25);
    f.oePolarity = u8At(c000, 26);
    f.dataPolarity = u8At(c000, 27);
    f.rowOrder = u8At(c000, 28);
    f.frequency = u8At(c000, 29);
    f.lineBlanking = u8At(c000, 31);
    f.scanStyle = scanStyle;
    f.scanItem = scanItem;
    return f;
}

} // namespace kestrova::test
