// The screen parameter file "C000", the scan setting file "S000" and the
// font file.
#include "link/ParamFiles.h"
#include "link/LinkFrame.h"
#include "link/PayloadsInternal.h"
#include "model/FieldWriter.h"
#include "model/ScreenList.h"
#include "model/Tables.h"

#include <QCoreApplication>

namespace kestrova {

using namespace payload_detail;

namespace {

// Looks the text up in the translation context "Kestrova", the context the payload builders use
// too.
QString tr(const char* text)
{
    return QCoreApplication::translate("Kestrova", text);
}

// Writes the nine-byte head that every setting file shares: the type byte, the four name bytes and
// the length as four bytes, low byte first. Each builder's length counts the whole file, head and
// CRC included.
void PutHeader(QByteArray& b, uint8_t type, const QByteArray& name4, long long length)
{
    b.append(char(type));
    b.append(name4);
    PutU32(b, length);
}

} // namespace

bool BuildScreenParameterFile(const Json& screenList, const QString& screenId, int uiLanguage, CommandPayload& out,
                              QString* error)
{
    out.clear();
    // The first matching screen wins. A screenList that is not an array leaves s null, so it is
    // reported as a screen not found.
    const Json* s = nullptr;
    if (screenList.is_array()) {
        const QString id = screenId.trimmed();
        for (const Json& item : screenList) {
            if (jStr(item, "Screen_src").trimmed() == id) {
                s = &item;
                break;
            }
        }
    }
    if (!s)
        return Fail(out, error, tr("The screen was not found."));

    const QString name = jStr(*s, "Screen_controllerName");
    QByteArray nameBytes;
    // The controller name fills eight bytes, zero padded.
    if (!ZeroPaddedText(name, 8, nameBytes))
        return Fail(out, error,
                    tr("The controller name \"%1\" must be at most 8 printable characters.").arg(name));
    // Screen_oefront 0, 1 or 2 is sent as the code 0, 2 or 4, so 1 writes 2. The range check below
    // keeps the index inside this table.
    static const int oeFrontCodes[] = {0, 2, 4};
    const int oeFront = jInt(*s, "Screen_oefront");
    if (oeFront < 0 || oeFront > 2)
        return Fail(out, error, tr("The line blanking value %1 is not valid.").arg(oeFront));

    // The 46 bytes add up as head 9, name 8, address 2, baud 1, width 2, height 2, colour 1, the
    // four single keys 4, frequency 1, oe width 1, oe front 1, a zero, read wait 1, two zeros,
    // language 1, seven zeros and the CRC 2.
    QByteArray b;
    PutHeader(b, 0x01, "C000", kScreenParameterFileSize);
    b.append(nameBytes);
    FieldWriter w(b, ScreenOwner(*s));
    w.keyU16(*s, "Com_address");
    // Only 9600 gives 1; any other rate gives 2.
    w.byte(jInt(*s, "Com_baudrate") == 9600 ? 1 : 2);
    w.keyU16(*s, "Screen_Width");
    w.keyU16(*s, "Screen_Height");
    w.byte(uint8_t(ScreenColorToMask(jInt(*s, "Screen_color"))));
    for (const char* key : {"Screen_MirrorMode", "Screen_oe", "Screen_da", "Screen_roworder"})
        w.keyU8(*s, key);
    // A negative frequency stands for the default code 2.
    const long long freq = jInt64(*s, "Screen_FreqPar");
    w.u8(freq < 0 ? 2 : freq, QStringLiteral("Screen_FreqPar"));
    w.keyU8(*s, "Screen_oewidth");
    w.byte(uint8_t(oeFrontCodes[oeFront]));
    w.byte(0);
    // One byte; the byte after it stays 0.
    w.keyU8(*s, "Screen_ReadWaitTimeOut");
    w.raw(QByteArray(2, char(0)));
    w.byte(uiLanguage == 2 ? 0 : 1);
    w.raw(QByteArray(7, char(0)));
    // The writer's failures are checked once, after every field, and its reason is passed on.
    if (!w.ok())
        return Fail(out, error, w.reason());
    AppendCrc16(b);
    out = b;
    return Done(error);
}

bool BuildScanSettingFile(const tagScreenFlowItem& item, int position, CommandPayload& out, QString* error)
{
    out.clear();
    // The position goes into a single byte.
    if (position < 0 || position > 255)
        return Fail(out, error, tr("The scan item position %1 cannot be sent.").arg(position));
    QByteArray b;
    // The length is written as 0 here and set further down, once the size is known.
    PutHeader(b, 0x02, "S000", 0);
    b.append(char(item.Kind));
    b.append(char(position));
    // Only the first six bytes of GroupA and the first five of GroupB go into the file.
    b.append(reinterpret_cast<const char*>(item.GroupA.data()), 6);
    b.append(reinterpret_cast<const char*>(item.GroupB.data()), 5);
    b.append(char(item.DataCount));
    // DataCount is a byte, so at most 255 bytes are read from the 256-byte Data.
    b.append(reinterpret_cast<const char*>(item.Data.data()), item.DataCount);
    // Offset 5 is the length field after the type byte and the name, and the 2 counts the CRC
    // still to come. With n = 10: head 9 + fixed items 14 + data 10 = 33, plus 2 gives 35, which
    // is 25 + n.
    PutU32At(b, 5, b.size() + 2);
    AppendCrc16(b);
    out = b;
    return Done(error);
}

bool BuildFontFile(const QString& fontFilePath, const QString& typeText, int number, int width, int height,
                   int encoding, CommandPayload& out, QString* error)
{
    out.clear();
    const QString type = typeText.trimmed();
    // The type must be one character from 21h to 7Eh, so a space is refused here, unlike in
    // NameBytes.
    if (type.size() != 1 || type[0].unicode() <= 0x20 || type[0].unicode() > 0x7E)
        return Fail(out, error, tr("The font type \"%1\" is not valid.").arg(typeText));
    if (number < 0 || number > 999)
        return Fail(out, error, tr("The font number %1 is not valid.").arg(number));
    if (width < 1 || width > 256 || height < 1 || height > 256)
        return Fail(out, error, tr("The font size %1 x %2 is not valid.").arg(width).arg(height));
    if (encoding < 0 || encoding > 2)
        return Fail(out, error, tr("The font encoding %1 is not valid.").arg(encoding));
    QByteArray font;
    QString reason;
    if (!ReadFileBytes(fontFilePath, font, &reason))
        return Fail(out, error, reason);
    // Keeps L + 14 within a positive 32-bit int.
    if (font.size() > 0x7FFFFFFF - 14)
        return Fail(out, error, tr("The font file is too large."));

    // Type E with number 7 gives the name E007. The range check keeps the number to three digits,
    // so the name is four bytes.
    QByteArray name = type.toLatin1() + QByteArray::number(number).rightJustified(3, '0');
    QByteArray b;
    // The 14 counts the head 9, width and height 2, the encoding 1 and the CRC 2.
    PutHeader(b, 0x03, name, font.size() + 14);
    // Only the low byte is kept, so a size of 256 is written as 0.
    b.append(char(width & 0xFF));
    b.append(char(height & 0xFF));
    b.append(font);
    b.append(char(encoding));
    AppendCrc16(b);
    out = b;
    return Done(error);
}

} // namespace kestrova
