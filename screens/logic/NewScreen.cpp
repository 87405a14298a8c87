/*
 * Makes the record of a new screen and the values it needs: the first free address, and the send
 * mode and baud rate by list position. NewScreenRecord writes its keys in a fixed sequence. Panel
 * and scan values come from the model screen when it has the key, otherwise from the controller
 * type, while addresses and ids get defaults derived from the screen address. The tail from
 * AppendScreenRecordTail is appended last.
 */
#include "screens/logic/NewScreen.h"

#include "model/ScreenList.h"
#include "screens/logic/NetworkChecks.h"

#include <QSet>

namespace kestrova {

namespace {

QString padded(const char* prefix, int value, int width)
{
    // ("QV-NET", 7, 6) gives "QV-NET000007"; a value wider than the width is not cut.
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

int NextFreeScreenAddress(const Json& screenList)
{
    QSet<long long> used;
    // Zero, negative or duplicate addresses do not change the result: used addresses {1, 2, 4}
    // give 3.
    for (const Json& s : screenList)
        used.insert(jInt64(s, "Com_address"));
    int n = 1;
    while (used.contains(n))
        ++n;
    return n;
}

int NewScreenSendMode(const ControllerTypeRecord& type, int position)
{
    const int count = int(type.communicationList().size());
    // A position at or past the end of the type's list falls back to the position of the type's
    // default mode.
    if (position >= count)
        position = IndexOfCommunication(type, type.defaultCommunicationMode());
    return CommunicationAt(type, position);
}

int BaudOfPosition(int position)
{
    // Position 1 and every other value, -1 included, give 57600.
    switch (position) {
    case 0: return 9600;
    case 2: return 115200;
    default: return 57600;
    }
}

Json NewScreenRecord(const NewScreenInput& in)
{
    const ControllerTypeRecord& t = in.type;
    const int a = in.address;
    const Json* m = in.model;
    // m / x: the model screen's value when there is one, else x.
    auto mi = [m](const char* key, Json fallback) -> Json {
        if (m && jFind(*m, key))
            return (*m)[key];
        return fallback;
    };

    Json s = Json::object();
    s["Screen_src"] = toStd(in.screenSrc);
    s["Screen_SelectStatus"] = -1;
    s["Screen_MuliSendSelectStatus"] = -1;
    s["ParentIndex"] = in.groupId;
    s["Screen_inner"] = a;
    s["Screen_controllerName"] = toStd(ControllerNameOfAddress(a));
    s["Screen_name"] = toStd(in.screenName);
    s["Screen_ProjectName"] = "";
    s["Screen_Memory"] = t.flashAll();
    s["Screen_Reality_Memory"] = t.flashReality();
    s["Screen_place"] = " ";
    s["Screen_control"] = ControllerTypeCode(t);
    s["Screen_Width"] = mi("Screen_Width", t.defaultWidth());
    s["Screen_Height"] = mi("Screen_Height", t.defaultHeight());
    s["Screen_color"] = mi("Screen_color", t.defaultScreenType());
    // A pixel order list without a selection stores the first order.
    s["Screen_pixels"] = in.pixelPosition >= 0 ? in.pixelPosition + 1 : 1;
    s["Screen_nPixType"] = 8;
    s["Screen_roworder"] = mi("Screen_roworder", 0);
    s["Screen_MirrorMode"] = mi("Screen_MirrorMode", 0);
    s["Screen_FreqPar"] = mi("Screen_FreqPar", 0);
    s["Screen_oe"] = mi("Screen_oe", 1);
    s["Screen_da"] = mi("Screen_da", 0);
    s["Screen_oefront"] = 0;
    s["Screen_oewidth"] = 12;
    s["Screen_scanstyle"] = mi("Screen_scanstyle", t.defaultScanStyle());
    s["Screen_scandata"] = mi("Screen_scandata", t.defaultScanData());
    s["Screen_SendMode"] = in.sendMode;
    s["Screen_ReadWaitTimeOut"] = 5;
    s["Screen_RealityReadWaitTimeOut"] = 2500;
    s["Screen_ScanTime"] = 1;
    s["Com_port"] = in.comPort;
    s["Com_baudrate"] = in.baudRate;
    s["Com_address"] = a;
    s["Gprs_style"] = 0;
    s["Gprs_ip"] = "192.168.0.235";
    s["Gprs_id"] = toStd(padded("QV-GP", a, 6));
    s["Gprs_sim"] = "00000000000";
    s["Gprs_port"] = 8000;
    s["Gprs_level"] = 0;
    s["Gprs_Unitsize"] = 900;
    s["Gprs_Unittime"] = 2000;
    s["Net_IP"] = toStd(QStringLiteral("192.168.0.%1").arg(qint64(a) + 1));
    s["Net_ConnnectMode"] = mi("Net_ConnnectMode", 0);
    s["Net_ServerMode"] = mi("Net_ServerMode", 0);
    s["Net_ServerIP"] = mi("Net_ServerIP", "192.168.0.10");
    s["Net_ServerPort"] = mi("Net_ServerPort", 6001);
    s["Net_ServerAccessPassword"] = "";
    s["Net_ServerHeartBeatInterval"] = mi("Net_ServerHeartBeatInterval", 20);
    s["Net_mark"] = "255.255.255.0";
    s["Net_port"] = 5005;
    s["Net_gateway"] = "192.168.0.1";
    s["Network_ID"] = toStd(padded("QV-NET", a, 6));
    // The MAC is derived from in.now, which defaults to the time the input was made.
    s["Net_mac"] = toStd(MakeAutoMac(in.now));
    AppendScreenRecordTail(s, ScreenRecordTail{{"06:30", "10:30", "16:30", "18:30"}, true});
    return s;
}

} // namespace kestrova
