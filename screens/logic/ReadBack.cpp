/*
 * Turns a controller's read-back reply into optional values, then turns those into key/value
 * updates for one screen. DecodeReadBackReply fills a field only when the reply is long enough to
 * hold it, so a short reply yields only its leading fields. ExportReadBack refuses in a fixed
 * order: an address another screen uses, an unknown type code, a colour type the type does not
 * offer, then a size outside the allowed range. Only when none of these applies does it list the
 * values read and set stored.
 */
#include "screens/logic/ReadBack.h"

#include "model/ControllerCatalogue.h"
#include "model/ScreenList.h"
#include "model/Tables.h"
#include "screens/logic/TypeLists.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

int u8At(const QByteArray& b, int i) { return uint8_t(b[i]); }
// Little-endian: the bytes 0x34 0x12 give 0x1234.
int u16At(const QByteArray& b, int i) { return u8At(b, i) | (u8At(b, i + 1) << 8); }

} // namespace

ReadBackValues DecodeReadBackReply(const QByteArray& reply)
{
    ReadBackValues v;
    const int n = int(reply.size());
    // length keeps the full reply size even when fields are missing.
    v.length = n;
    auto byteField = [&](std::optional<int>& field, int offset) {
        // A byte at offset k needs k+1 bytes and a word needs k+2: the address at 5 needs 7, so a
        // 6-byte reply has no address.
        if (n >= offset + 1)
            field = u8At(reply, offset);
    };
    auto wordField = [&](std::optional<int>& field, int offset) {
        if (n >= offset + 2)
            field = u16At(reply, offset);
    };
    // Offsets 0 to 4 are not read; the type byte at 7 follows the two address bytes.
    wordField(v.address, 5);
    byteField(v.typeCode, 7);
    byteField(v.baudCode, 8);
    wordField(v.width, 9);
    wordField(v.height, 11);
    byteField(v.colorMask, 13);
    byteField(v.dataPolarity, 14);
    byteField(v.oePolarity, 15);
    byteField(v.frequency, 16);
    byteField(v.rowOrder, 17);
    byteField(v.dataFlow, 18);
    byteField(v.lineBlanking, 19);
    byteField(v.scanStyle, 20);
    byteField(v.scanItem, 21);
    return v;
}

int BaudOfCode(int baudCode)
{
    switch (baudCode) {
    case 1: return 9600;
    case 2: return 57600;
    case 3: return 115200;
    // Every other code, 0 included, gives 0, which marks no known rate.
    default: return 0;
    }
}

QString BaudCodeText(int baudCode)
{
    // Code 0 is shown as the translated "Auto"; an unknown code gives an empty text.
    if (baudCode == 0)
        return QCoreApplication::translate("Kestrova", "Auto");
    const int baud = BaudOfCode(baudCode);
    return baud ? QString::number(baud) : QString();
}

ReadBackExport ExportReadBack(const ReadBackValues& v, const Json& screenList, int s,
                              const ControllerTypeTable& catalogue)
{
    ReadBackExport out;
    // A bad list or index returns the export as default-constructed, with no message and nothing
    // listed.
    if (!screenList.is_array() || s < 0 || size_t(s) >= screenList.size())
        return out;
    if (v.address) {
        for (size_t i = 0; i < screenList.size(); ++i) {
            // Only the first other screen with the same address is named, and nothing else is
            // checked or exported.
            if (int(i) != s && jInt(screenList[i], "Com_address") == *v.address) {
                out.conflictScreenName = jStr(screenList[i], "Screen_name");
                return out;
            }
        }
    }
    const Json& screen = screenList[size_t(s)];

    // What the screen would be: a type the catalogue knows, a size its fields allow.
    const int typeCode = v.typeCode ? *v.typeCode : jInt(screen, "Screen_control");
    const ControllerTypeMatch type = FindControllerType(catalogue, typeCode);
    if (v.typeCode && !type.found) {
        out.refusal = QCoreApplication::translate("Kestrova", "The controller reports the controller type code %1, "
                                                              "which no controller type has; nothing was exported.")
                          .arg(*v.typeCode);
        return out;
    }
    // A colour type the type does not offer (the one read, else the stored one).
    const int color = v.colorMask ? MaskToScreenColor(*v.colorMask) : jInt(screen, "Screen_color");
    // The colour test runs only when the type or the colour was read: with a type offering 2
    // colour types, colour 3 is refused.
    if ((v.typeCode || v.colorMask) && color > type.record.screenTypeCount()) {
        const QString name = ColorTypeName(color);
        out.refusal = QCoreApplication::translate("Kestrova", "The controller type %1 does not offer the color type "
                                                              "\"%2\"; nothing was exported.")
                          .arg(type.record.name(), name.isEmpty() ? QString::number(color) : name);
        return out;
    }
    // The size is checked when anything it depends on was read, mixing read and stored values, so
    // a read height alone is checked against the stored width.
    if (v.typeCode || v.width || v.height || v.colorMask) {
        const int width = v.width ? *v.width : jInt(screen, "Screen_Width");
        const int height = v.height ? *v.height : jInt(screen, "Screen_Height");
        const SizeRange allowed = AllowedSizeRange(type.record, color, height);
        if (!allowed.contains(width, height)) {
            out.refusal = QCoreApplication::translate("Kestrova", "A screen of %1 x %2 does not fit the controller "
                                                                  "type %3 (width %4 to %5, height %6 to %7); "
                                                                  "nothing was exported.")
                              .arg(width)
                              .arg(height)
                              .arg(type.record.name())
                              .arg(allowed.minWidth)
                              .arg(allowed.maxWidth)
                              .arg(allowed.minHeight)
                              .arg(allowed.maxHeight);
            return out;
        }
    }

    KeyValues& kv = out.values;
    if (v.address) {
        kv.emplace_back("Com_address", *v.address);
        kv.emplace_back("Screen_controllerName", toStd(ControllerNameOfAddress(*v.address)));
    }
    if (v.typeCode)
        kv.emplace_back("Screen_control", *v.typeCode);
    // A baud code with no known rate (0 or unknown) is not exported.
    if (v.baudCode && BaudOfCode(*v.baudCode))
        kv.emplace_back("Com_baudrate", BaudOfCode(*v.baudCode));
    if (v.width)
        kv.emplace_back("Screen_Width", *v.width);
    if (v.height)
        kv.emplace_back("Screen_Height", *v.height);
    if (v.colorMask)
        kv.emplace_back("Screen_color", MaskToScreenColor(*v.colorMask));
    // These five bytes go into their keys unchanged; dataFlow is stored as "Screen_MirrorMode".
    const std::pair<const char*, const std::optional<int>*> bytes[] = {
        {"Screen_da", &v.dataPolarity},      {"Screen_oe", &v.oePolarity},
        {"Screen_FreqPar", &v.frequency},    {"Screen_roworder", &v.rowOrder},
        {"Screen_MirrorMode", &v.dataFlow},
    };
    for (const auto& [key, value] : bytes)
        if (*value)
            kv.emplace_back(key, **value);
    if (v.lineBlanking)
        kv.emplace_back("Screen_oefront", IndexOfOEFront(*v.lineBlanking));
    // Scan values are exported only for type codes above 63, using the read code when there is one
    // and otherwise the stored one.
    if (typeCode > 63) {
        if (v.scanStyle)
            kv.emplace_back("Screen_scanstyle", *v.scanStyle);
        if (v.scanItem)
            kv.emplace_back("Screen_scandata", *v.scanItem);
    }
    out.stored = true;
    return out;
}

} // namespace kestrova
