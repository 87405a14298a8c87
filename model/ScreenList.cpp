/*
 * Builds and writes the screen list document: the empty and default documents, the default screen
 * record with its shared tail of brightness, power, password, reserved and WiFi keys, and group
 * records. DefaultScreenRecord fills the leading keys from the catalogue's default controller type
 * and the caller's input, then hands the record to AppendScreenRecordTail, so the two must stay in
 * step with kScreenKeys. Screen identities ("Screen_src") are kept apart by NewScreenSrc, which
 * MakeScreenSrcsDistinct calls for each screen it replaces. The network id helpers turn a
 * "Network_ID" into its fixed 12-character field and decide whether a controller's announced id
 * belongs to a screen.
 */
#include "model/ScreenList.h"

#include "model/ControllerCatalogue.h"
#include "model/FileUtil.h"
#include "model/IdStamp.h"
#include "model/Programs.h"

#include <QCoreApplication>
#include <QSet>
#include <array>

namespace kestrova {

namespace {

// Key list returned by ScreenRecordKeys; its length of 127 is fixed by the array type, so adding a
// key to the records means changing the count here as well.
constexpr std::array<const char*, 127> kScreenKeys = {
    "Screen_src", "Screen_SelectStatus", "Screen_MuliSendSelectStatus", "ParentIndex", "Screen_inner",
    "Screen_controllerName", "Screen_name", "Screen_ProjectName", "Screen_Memory", "Screen_Reality_Memory",
    "Screen_place", "Screen_control", "Screen_Width", "Screen_Height", "Screen_color", "Screen_pixels",
    "Screen_nPixType", "Screen_roworder", "Screen_MirrorMode", "Screen_FreqPar", "Screen_oe", "Screen_da",
    "Screen_oefront", "Screen_oewidth", "Screen_scanstyle", "Screen_scandata", "Screen_SendMode",
    "Screen_ReadWaitTimeOut", "Screen_RealityReadWaitTimeOut", "Screen_ScanTime", "Com_port", "Com_baudrate",
    "Com_address", "Gprs_style", "Gprs_ip", "Gprs_id", "Gprs_sim", "Gprs_port", "Gprs_level", "Gprs_Unitsize",
    "Gprs_Unittime", "Net_IP", "Net_ConnnectMode", "Net_ServerMode", "Net_ServerIP", "Net_ServerPort",
    "Net_ServerAccessPassword", "Net_ServerHeartBeatInterval", "Net_mark", "Net_port", "Net_gateway", "Network_ID",
    "Net_mac", "Screen_Modifytime", "Screen_AdjustLigthtime", "Screen_AdjustLigthresult", "Screen_AdjustPowertime",
    "Screen_AdjustPowerresult", "Screen_AdjustSetuptime", "Screen_AdjustSetupresult", "Screen_AdjustClocktime",
    "Screen_AdjustClockresult", "Screen_programCount", "Screen_Light", "Screen_AdjustLightMode",
    "Screen_LightTime1Use", "Screen_LightTime1", "Screen_LightValue1", "Screen_LightTime2Use", "Screen_LightTime2",
    "Screen_LightValue2", "Screen_LightTime3Use", "Screen_LightTime3", "Screen_LightValue3", "Screen_LightTime4Use",
    "Screen_LightTime4", "Screen_LightValue4", "Screen_Power", "Screen_Powerstate", "Screen_PowertimeEnabled",
    "Screen_Powertime1use", "Screen_Powertime1on", "Screen_Powertime1off", "Screen_Powertime2use",
    "Screen_Powertime2on", "Screen_Powertime2off", "Screen_Powertime3use", "Screen_Powertime3on",
    "Screen_Powertime3off", "Screen_Powertime4use", "Screen_Powertime4on", "Screen_Powertime4off", "Screen_PA",
    "Screen_PA1", "Screen_PA2", "Screen_LockScreen", "Screen_LockProgram", "Screen_Reserved1", "Screen_Reserved2",
    "Screen_Reserved3", "Screen_Reserved4", "Screen_Reserved5", "Screen_Reserved6", "Screen_Reserved7",
    "Screen_Reserved8", "Screen_WiFi_EnWiFIMode", "Screen_WiFi_WorkMode", "Screen_WiFi_Baudrate",
    "Screen_WiFi_DataBits", "Screen_WiFi_StopBits", "Screen_WiFi_ComParity", "Screen_WiFi_ComFC",
    "Screen_WiFi_ComAF", "Screen_WiFi_NetMode", "Screen_WiFi_NetProType", "Screen_WiFi_NetPort",
    "Screen_WiFi_NetServIP", "Screen_WiFi_AP_STD", "Screen_WiFi_AP_CH", "Screen_WiFi_STA_NetMode",
    "Screen_WiFi_Name", "Screen_WiFi_AUTH", "Screen_WiFi_ENC", "Screen_WiFi_Password", "Screen_WiFi_NetIP",
    "Screen_WiFi_NetSubMark", "Screen_WiFi_Gateway",
};

// The keys MakeGroupRecord sets, in the same order it sets them.
constexpr std::array<const char*, 6> kGroupKeys = {"Level", "AbsoluteIndex", "ParentIndex", "Grp_SelectStatus", "Text", "Screenid"};

// Stamp for a record that has never been modified or adjusted; every time key of the tail starts
// with it.
const char* const kNeverTime = "2000-01-01 00:00:00";
// Both the on and the off time of each power group start at this same value.
const char* const kPowerTime = "07:00";

} // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const char* const> ScreenRecordKeys() { return kScreenKeys; }
std::span<const char* const> GroupRecordKeys() { return kGroupKeys; }

Json EmptyScreenListDocument(const QString& programVersion)
{
    // Starts with both lists empty; DefaultScreenListDocument then pushes its one screen into
    // kScreenListKey.
    Json doc = Json::object();
    doc[kProgramVersionKey] = toStd(programVersion);
    doc[kScreenListKey] = Json::array();
    doc[kGroupScreenListKey] = Json::array();
    return doc;
}

void AppendScreenRecordTail(Json& s, const ScreenRecordTail& tail)
{
    // Writes every key from "Screen_Modifytime" on, after the caller has set the leading keys;
    // each adjustment time starts at kNeverTime with its result 0.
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
    // Four brightness levels, all unused and at value 15; only their start times come from
    // tail.lightTimes, at index i - 1 (level 1 takes lightTimes[0]).
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        s["Screen_LightTime" + n + "Use"] = 0;
        s["Screen_LightTime" + n] = tail.lightTimes[size_t(i - 1)];
        s["Screen_LightValue" + n] = 15;
    }
    s["Screen_Power"] = 0;
    s["Screen_Powerstate"] = 0;
    s["Screen_PowertimeEnabled"] = 0;
    // Three power groups, or four when tail.fourthPowerGroup is set; the default screen passes
    // false, so its record lacks the three "Screen_Powertime4" keys.
    for (int i = 1; i <= (tail.fourthPowerGroup ? 4 : 3); ++i) {
        const std::string n = std::to_string(i);
        s["Screen_Powertime" + n + "use"] = 0;
        s["Screen_Powertime" + n + "on"] = kPowerTime;
        s["Screen_Powertime" + n + "off"] = kPowerTime;
    }
    // Stored as the integer of the enum, 1 for PasswordModeNormal, with both password texts empty.
    s["Screen_PA"] = int(PasswordModeNormal);
    s["Screen_PA1"] = "";
    s["Screen_PA2"] = "";
    s["Screen_LockScreen"] = 0;
    s["Screen_LockProgram"] = "";
    // Reserved1 to 4 hold the number 0, while Reserved5 to 8 hold an empty text.
    for (int i = 1; i <= 4; ++i)
        s["Screen_Reserved" + std::to_string(i)] = 0;
    for (int i = 5; i <= 8; ++i)
        s["Screen_Reserved" + std::to_string(i)] = "";
    // WiFi settings are stored as texts, numeric ones included (baud rate, data bits, port).
    s["Screen_WiFi_EnWiFIMode"] = "AP";
    s["Screen_WiFi_WorkMode"] = "Through";
    s["Screen_WiFi_Baudrate"] = "57600";
    s["Screen_WiFi_DataBits"] = "8";
    s["Screen_WiFi_StopBits"] = "1";
    s["Screen_WiFi_ComParity"] = "None";
    s["Screen_WiFi_ComFC"] = "NFC";
    s["Screen_WiFi_ComAF"] = "disable";
    s["Screen_WiFi_NetMode"] = "Server";
    s["Screen_WiFi_NetProType"] = "TCP";
    s["Screen_WiFi_NetPort"] = "5005";
    s["Screen_WiFi_NetServIP"] = "192.168.0.1";
    s["Screen_WiFi_AP_STD"] = "11BGN";
    s["Screen_WiFi_AP_CH"] = "Auto";
    s["Screen_WiFi_STA_NetMode"] = "Static";
    s["Screen_WiFi_Name"] = "ZO-ZuVa";
    s["Screen_WiFi_AUTH"] = "OPEN";
    s["Screen_WiFi_ENC"] = "NONE";
    s["Screen_WiFi_Password"] = "";
    s["Screen_WiFi_NetIP"] = "192.168.100.1";
    s["Screen_WiFi_NetSubMark"] = "255.255.255.0";
    s["Screen_WiFi_Gateway"] = "192.168.100.1";
}

// The trimmed ids of all screens form the used set, so " SC1" and "SC1" count as one; a list that
// is not an array gives an empty set, and the first stamp drawn is returned.
QString NewScreenSrc(const Json& screenList)
{
    QSet<QString> used;
    if (screenList.is_array())
        for (const Json& s : screenList)
            used.insert(jStr(s, "Screen_src").trimmed());
    QString src;
    do
        src = QStringLiteral("SC") + IdStamp();
    while (used.contains(src));
    return src;
}

// Walks the list in order, keeping in seen the trimmed ids already claimed; the first screen with
// a given non-empty id keeps it, and any later screen with that id, or any screen with an empty
// one, gets a fresh id.
std::vector<ReplacedScreenSrc> MakeScreenSrcsDistinct(Json& screenList)
{
    std::vector<ReplacedScreenSrc> replaced;
    if (!screenList.is_array())
        return replaced;
    QSet<QString> seen;
    for (size_t i = 0; i < screenList.size(); ++i) {
        Json& screen = screenList[i];
        // Entries that are not objects are passed over, neither added to seen nor reported, but i
        // still counts them, so a reported position is the index in the array.
        if (!screen.is_object())
            continue;
        const QString src = jStr(screen, "Screen_src");
        const QString key = src.trimmed();
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            continue;
        }
        // NewScreenSrc scans the list as it stands, ids already replaced in this loop included, so
        // two fresh ids never coincide; adding the fresh id to seen also stops a later record
        // carrying the same text from keeping it.
        const QString fresh = NewScreenSrc(screenList);
        screen["Screen_src"] = toStd(fresh);
        seen.insert(fresh);
        // The previous text is reported untrimmed, as stored. Example: ids "A", "A", "" give two
        // entries, for positions 1 and 2.
        replaced.push_back({int(i), src});
    }
    return replaced;
}

QString ControllerNameOfAddress(int address)
{
    // Address 1 gives "LED00001"; the field width is a minimum, so a longer address is not cut to
    // five digits.
    return QStringLiteral("LED%1").arg(address, 5, 10, QLatin1Char('0'));
}

Json DefaultScreenRecord(const ControllerTypeTable& catalogue, const DefaultScreenInput& input)
{
    // The catalogue's default controller type supplies memory, size, colour, scan style, scan data
    // and the type code; every other leading key is a constant or comes from input.
    const ControllerTypeMatch def = DefaultControllerType(catalogue);
    const ControllerTypeRecord& r = def.record;
    // Address 1 drives "Com_address", the controller name, "Gprs_id" ("QV-GP000001") and
    // "Network_ID" ("QV-NET000001", exactly the 12 characters of kNetworkIdWidth, so its field
    // form needs no padding).
    const int address = 1;
    // An empty input.screenSrc means a fresh stamp; unlike NewScreenSrc, no list is checked
    // against it here.
    const QString src = input.screenSrc.isEmpty() ? QStringLiteral("SC") + IdStamp() : input.screenSrc;
    // Name "1-" followed by the translation of "Screen" in context "Kestrova".
    const QString name = QStringLiteral("%1-").arg(1) + QCoreApplication::translate("Kestrova", "Screen");

    Json s = Json::object();
    s["Screen_src"] = toStd(src);
    s["Screen_SelectStatus"] = -1;
    s["Screen_MuliSendSelectStatus"] = -1;
    s["ParentIndex"] = 0;
    s["Screen_inner"] = 1;
    s["Screen_controllerName"] = toStd(ControllerNameOfAddress(address));
    s["Screen_name"] = toStd(name);
    s["Screen_ProjectName"] = "";
    s["Screen_Memory"] = r.flashAll();
    s["Screen_Reality_Memory"] = r.flashReality();
    s["Screen_place"] = " ";
    s["Screen_control"] = def.typeCode;
    s["Screen_Width"] = r.defaultWidth();
    s["Screen_Height"] = r.defaultHeight();
    s["Screen_color"] = r.defaultScreenType();
    s["Screen_pixels"] = 1;
    s["Screen_nPixType"] = 8;
    s["Screen_roworder"] = 0;
    s["Screen_MirrorMode"] = 0;
    s["Screen_FreqPar"] = 0;
    s["Screen_oe"] = 0;
    s["Screen_da"] = 0;
    s["Screen_oefront"] = 0;
    s["Screen_oewidth"] = 12;
    s["Screen_scanstyle"] = r.defaultScanStyle();
    s["Screen_scandata"] = r.defaultScanData();
    s["Screen_SendMode"] = 0;
    // Only the read timeout is set; "Screen_RealityReadWaitTimeOut" is one of the four keys left
    // out, which keeps the default record at 123 of the 127 keys.
    s["Screen_ReadWaitTimeOut"] = 5;
    s["Screen_ScanTime"] = 1;
    // The digits of the first port name: the default "COM0" gives 0, "COM12" gives 12.
    s["Com_port"] = DigitsToInt(input.firstComPortName);
    s["Com_baudrate"] = 57600;
    s["Com_address"] = address;
    s["Gprs_style"] = 0;
    s["Gprs_ip"] = "192.168.0.235";
    s["Gprs_id"] = toStd(QStringLiteral("QV-GP%1").arg(address, 6, 10, QLatin1Char('0')));
    s["Gprs_sim"] = "00000000000";
    s["Gprs_port"] = 8000;
    s["Gprs_level"] = 0;
    s["Gprs_Unitsize"] = 900;
    s["Gprs_Unittime"] = 2000;
    s["Net_IP"] = "192.168.0.235";
    s["Net_ConnnectMode"] = 0;
    s["Net_ServerMode"] = 0;
    s["Net_ServerIP"] = "192.168.0.1";
    s["Net_ServerPort"] = 6001;
    s["Net_ServerAccessPassword"] = "";
    s["Net_ServerHeartBeatInterval"] = 20;
    s["Net_mark"] = "255.255.255.0";
    s["Net_port"] = 5005;
    s["Net_gateway"] = "192.168.0.1";
    s["Network_ID"] = toStd(QStringLiteral("QV-NET%1").arg(address, 6, 10, QLatin1Char('0')));
    // A fixed prefix and the nine characters of MakeMacSuffix for input.now, 17 characters in all.
    s["Net_mac"] = toStd(QStringLiteral("00-FF-FE") + MakeMacSuffix(input.now));
    // The four brightness start times of the default screen, and no fourth power group.
    AppendScreenRecordTail(s, ScreenRecordTail{{"06:30", "10:30", "12:30", "17:30"}, false});
    return s;
}

Json DefaultScreenListDocument(const ControllerTypeTable& catalogue, const DefaultScreenInput& input)
{
    Json doc = EmptyScreenListDocument(input.programVersion);
    doc[kScreenListKey].push_back(DefaultScreenRecord(catalogue, input));
    return doc;
}

// Level, index and parent are taken as given; nothing ties parentIndex to an existing group.
Json MakeGroupRecord(int level, int absoluteIndex, int parentIndex, const QString& text)
{
    Json g = Json::object();
    g["Level"] = level;
    g["AbsoluteIndex"] = absoluteIndex;
    g["ParentIndex"] = parentIndex;
    g["Grp_SelectStatus"] = -1;
    g["Text"] = toStd(text);
    g["Screenid"] = -1;
    return g;
}

int NextFreeGroupIndex(const Json& groupList)
{
    // Tries 1, 2, 3 and so on, scanning the whole list for each, so it ends at most at the list
    // size plus one. Example: indices 1, 2, 4 give 3; an empty or non-array list gives 1.
    for (int n = 1;; ++n) {
        bool used = false;
        if (groupList.is_array())
            for (const Json& g : groupList)
                if (jInt64(g, "AbsoluteIndex") == n) {
                    used = true;
                    break;
                }
        if (!used)
            return n;
    }
}

QByteArray ScreenListDocumentBytes(const Json& document) { return dumpJsonBytes(document); }

bool WriteScreenListDocument(const Json& document, const QString& path, QString* error)
{
    return writeFileAtomic(path, ScreenListDocumentBytes(document), error, true);
}

QString MakeMacSuffix(const QDateTime& t)
{
    // Both moments are read as wall-clock times, so daylight saving does not shift the count.
    const QDateTime base(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime wall(t.date(), t.time(), Qt::UTC);
    const qint64 s = base.secsTo(wall);
    // Floor division by 5, also for moments before the base: s = -6 gives -((6 + 4) / 5) = -2, not
    // the -1 plain division would give.
    const qint64 u = s >= 0 ? s / 5 : -((-s + 4) / 5);
    QString out;
    // Only the low 24 bits of the count are used, highest byte first. Example: 2010-01-01 00:00:10
    // gives s = 10 and u = 2, bytes 00 00 02, written "-AA-AA-A8".
    for (int shift : {16, 8, 0}) {
        const int b = int(((quint64)u >> shift) & 0xFF) ^ 0xAA;
        out += QStringLiteral("-%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// ---- Network ids ------------------------------------------------------------------

bool ZeroPaddedText(const QString& text, int width, QByteArray& bytes)
{
    // The length is checked first, in UTF-16 units, then each character must lie in 20h..7Eh; on
    // any failure bytes is left untouched.
    if (text.size() > width)
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    // Every character is ASCII by now, so the Latin-1 conversion keeps one byte each. Example:
    // "NET42" with width 12 appends "NET420000000".
    QByteArray b = text.toLatin1();
    while (b.size() < width)
        b.append('0');
    bytes.append(b);
    return true;
}

bool NetworkIdField(const QString& id, QByteArray& bytes) { return ZeroPaddedText(id, kNetworkIdWidth, bytes); }

QByteArray NetworkIdKey(const QString& id)
{
    QByteArray key;
    // An empty id and an id NetworkIdField rejects both leave key empty, since the field appends
    // nothing on failure.
    if (!id.isEmpty())
        NetworkIdField(id, key);
    return key;
}

NetworkIdMatch MatchNetworkIdField(const QString& announcedId, const QString& screenId, const QString& screenField)
{
    // An empty screenField stands for a screen id that is empty or too long for the field; such a
    // screen matches nothing, not even an announced id equal to it.
    if (screenField.isEmpty() || announcedId.isEmpty())
        return NetworkIdMatch::None;
    // Example for screen id "NET42" (field "NET420000000"): "NET42" is Exact, "NET420000000" is
    // Padded, and "NET420" is None, being neither the id itself nor 12 characters long.
    if (announcedId == screenId)
        return NetworkIdMatch::Exact;
    // Only a whole field can carry the padding the program writes.
    if (announcedId.size() == kNetworkIdWidth && announcedId == screenField)
        return NetworkIdMatch::Padded;
    return NetworkIdMatch::None;
}

NetworkIdMatch MatchNetworkId(const QString& announcedId, const QString& screenId)
{
    return MatchNetworkIdField(announcedId, screenId, QString::fromLatin1(NetworkIdKey(screenId)));
}

bool NetworkIdMatches(const QString& announcedId, const QString& screenId)
{
    return MatchNetworkId(announcedId, screenId) != NetworkIdMatch::None;
}

} // namespace kestrova
