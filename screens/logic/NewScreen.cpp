#include "screens/logic/NewScreen.h"

#include "model/ScreenList.h"

#include <QSet>

namespace kestrova {

namespace {

const char* const kNeverTime = "2000-01-01 00:00:00";
const char* const kPowerTime = "07:00";

QString padded(const char* prefix, int value, int width)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

int NextFreeScreenAddress(const Json& screenList)
{
    QSet<long long> used;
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
    if (position >= count)
        position = IndexOfCommunication(type, type.defaultCommunicationMode());
    return CommunicationAt(type, position);
}

int BaudOfPosition(int position)
{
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
    auto mi = [m](const char* key, int fallback) -> Json {
        if (m && jFind(*m, key))
            return (*m)[key];
        return fallback;
    };
    auto ms = [m](const char* key, const char* fallback) -> Json {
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
    s["Screen_controllerName"] = toStd(padded("LED", a, 5));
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
    s["Net_ServerIP"] = ms("Net_ServerIP", "192.168.0.10");
    s["Net_ServerPort"] = mi("Net_ServerPort", 6001);
    s["Net_ServerAccessPassword"] = "";
    s["Net_ServerHeartBeatInterval"] = mi("Net_ServerHeartBeatInterval", 20);
    s["Net_mark"] = "255.255.255.0";
    s["Net_port"] = 5005;
    s["Net_gateway"] = "192.168.0.1";
    s["Network_ID"] = toStd(padded("QV-NET", a, 6));
    s["Net_mac"] = toStd(QStringLiteral("00-FF-FE") + MakeMacSuffix(in.now));
    s["Screen_Modifytime"] = kNeverTime;
    s["Screen_AdjustLigthtime"] = kNeverTime;
    s["Screen_AdjustLigthresult"] = 0;
    s["Screen_AdjustPowertime"] = kNeverTime;
    s["Screen_AdjustPowerresult"] = 0;
    s["Screen_AdjustSetuptime"] = kNeverTime;
    s["Screen_AdjustSetupresult"] = 0;
    s["Screen_AdjustClocktime"] = kNeverTime;
    s["Screen_AdjustClockresult"] = 0;
    s["Screen_programCount"] = 0;
    s["Screen_Light"] = 15;
    s["Screen_AdjustLightMode"] = 0;
    const char* lightTimes[4] = {"06:30", "10:30", "16:30", "18:30"};
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        s["Screen_LightTime" + n + "Use"] = 0;
        s["Screen_LightTime" + n] = lightTimes[i - 1];
        s["Screen_LightValue" + n] = 15;
    }
    s["Screen_Power"] = 0;
    s["Screen_Powerstate"] = 0;
    s["Screen_PowertimeEnabled"] = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        s["Screen_Powertime" + n + "use"] = 0;
        s["Screen_Powertime" + n + "on"] = kPowerTime;
        s["Screen_Powertime" + n + "off"] = kPowerTime;
    }
    s["Screen_PA"] = int(PasswordModeNormal);
    s["Screen_PA1"] = "";
    s["Screen_PA2"] = "";
    s["Screen_LockScreen"] = 0;
    s["Screen_LockProgram"] = "";
    for (int i = 1; i <= 4; ++i)
        s["Screen_Reserved" + std::to_string(i)] = 0;
    for (int i = 5; i <= 8; ++i)
        s["Screen_Reserved" + std::to_string(i)] = "";
    const std::pair<const char*, const char*> wifi[] = {
        {"Screen_WiFi_EnWiFIMode", "AP"},        {"Screen_WiFi_WorkMode", "Through"},
        {"Screen_WiFi_Baudrate", "57600"},       {"Screen_WiFi_DataBits", "8"},
        {"Screen_WiFi_StopBits", "1"},           {"Screen_WiFi_ComParity", "None"},
        {"Screen_WiFi_ComFC", "NFC"},            {"Screen_WiFi_ComAF", "disable"},
        {"Screen_WiFi_NetMode", "Server"},       {"Screen_WiFi_NetProType", "TCP"},
        {"Screen_WiFi_NetPort", "5005"},         {"Screen_WiFi_NetServIP", "192.168.0.1"},
        {"Screen_WiFi_AP_STD", "11BGN"},         {"Screen_WiFi_AP_CH", "Auto"},
        {"Screen_WiFi_STA_NetMode", "Static"},   {"Screen_WiFi_Name", "ZO-ZuVa"},
        {"Screen_WiFi_AUTH", "OPEN"},            {"Screen_WiFi_ENC", "NONE"},
        {"Screen_WiFi_Password", ""},            {"Screen_WiFi_NetIP", "192.168.100.1"},
        {"Screen_WiFi_NetSubMark", "255.255.255.0"}, {"Screen_WiFi_Gateway", "192.168.100.1"},
    };
    for (const auto& [key, value] : wifi)
        s[key] = value;
    return s;
}

} // namespace kestrova
