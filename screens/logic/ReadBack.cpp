#include "screens/logic/ReadBack.h"

#include "model/ControllerCatalogue.h"
#include "model/ScreenList.h"
#include "model/Tables.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

int u8At(const QByteArray& b, int i) { return uint8_t(b[i]); }
int u16At(const QByteArray& b, int i) { return u8At(b, i) | (u8At(b, i + 1) << 8); }

} // namespace

ReadBackValues DecodeReadBackReply(const QByteArray& reply)
{
    ReadBackValues v;
    const int n = int(reply.size());
    v.length = n;
    auto byteField = [&](std::optional<int>& field, int offset) {
        if (n >= offset + 1)
            field = u8At(reply, offset);
    };
    auto wordField = [&](std::optional<int>& field, int offset) {
        if (n >= offset + 2)
            field = u16At(reply, offset);
    };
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
    default: return 0;
    }
}

QString BaudCodeText(int baudCode)
{
    if (baudCode == 0)
        return QCoreApplication::translate("Kestrova", "Auto");
    const int baud = BaudOfCode(baudCode);
    return baud ? QString::number(baud) : QString();
}

ReadBackExport ExportReadBack(const ReadBackValues& v, Json& screenList, int s)
{
    ReadBackExport out;
    if (!screenList.is_array() || s < 0 || size_t(s) >= screenList.size())
        return out;
    if (v.address) {
        for (size_t i = 0; i < screenList.size(); ++i) {
            if (int(i) != s && jInt(screenList[i], "Com_address") == *v.address) {
                out.conflictScreenName = jStr(screenList[i], "Screen_name");
                return out;
            }
        }
    }
    Json& screen = screenList[size_t(s)];
    if (v.address) {
        screen["Com_address"] = *v.address;
        jSet(screen, "Screen_controllerName", ControllerNameOfAddress(*v.address));
    }
    if (v.typeCode)
        screen["Screen_control"] = *v.typeCode;
    if (v.baudCode && BaudOfCode(*v.baudCode))
        screen["Com_baudrate"] = BaudOfCode(*v.baudCode);
    if (v.width)
        screen["Screen_Width"] = *v.width;
    if (v.height)
        screen["Screen_Height"] = *v.height;
    if (v.colorMask)
        screen["Screen_color"] = MaskToScreenColor(*v.colorMask);
    const std::pair<const char*, const std::optional<int>*> bytes[] = {
        {"Screen_da", &v.dataPolarity},      {"Screen_oe", &v.oePolarity},
        {"Screen_FreqPar", &v.frequency},    {"Screen_roworder", &v.rowOrder},
        {"Screen_MirrorMode", &v.dataFlow},
    };
    for (const auto& [key, value] : bytes)
        if (*value)
            screen[key] = **value;
    if (v.lineBlanking)
        screen["Screen_oefront"] = IndexOfOEFront(*v.lineBlanking);
    if (jInt(screen, "Screen_control") > 63) {
        if (v.scanStyle)
            screen["Screen_scanstyle"] = *v.scanStyle;
        if (v.scanItem)
            screen["Screen_scandata"] = *v.scanItem;
    }
    out.stored = true;
    return out;
}

} // namespace kestrova
