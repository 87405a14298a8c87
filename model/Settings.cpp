/*
 * Reads and writes the program's INI settings kept in a folder: the setup file holds the system
 * parameter record, the file name counters, show options, the GPRS server and the sensor zone
 * flags, while the sys setup file supplies protocol header values and the password key. Every read
 * passes its own default value to the IniFile. Writes that touch several keys go through
 * beginBatch and finish, which ends the batch and hands back the file's last error. Booleans are
 * written as 1 or 0 and any non-zero integer reads back as true.
 */
#include "model/Settings.h"

#include "model/IniFile.h"
#include "model/Language.h"

#include <QDir>
#include <QFileInfo>

namespace kestrova {

namespace {

const QString kServer = QStringLiteral("Server");
const QString kSend = QStringLiteral("Send");
const QString kNetTime = QStringLiteral("NetTime");
const QString kOther = QStringLiteral("Other");
const QString kZiDira = QStringLiteral("ZI-DIRA");
const QString kAdvancedArea = QStringLiteral("Advanvc_Area");
const QString kMain = QStringLiteral("Main");

// The default is passed to the integer read as 1 or 0, and the result is compared with zero.
bool readBool(const IniFile& ini, const QString& section, const QString& key, bool def)
{
    return ini.readInteger(section, key, def ? 1 : 0) != 0;
}

// The four counters live in section "Other" and default to 0; writeCounters writes the same four
// keys, so the two must stay in step.
void readCounters(const IniFile& ini, FileNameCounters& c)
{
    c.ncurtxtfOrd = ini.readInteger(kOther, QStringLiteral("ncurtxtfOrd"), 0);
    c.ncurtxtsOrd = ini.readInteger(kOther, QStringLiteral("ncurtxtsOrd"), 0);
    c.ncurtmOrd = ini.readInteger(kOther, QStringLiteral("ncurtmOrd"), 0);
    c.ncurtbfOrd = ini.readInteger(kOther, QStringLiteral("ncurtbfOrd"), 0);
}

void writeCounters(IniFile& ini, const FileNameCounters& c)
{
    ini.writeInteger(kOther, QStringLiteral("ncurtxtfOrd"), c.ncurtxtfOrd);
    ini.writeInteger(kOther, QStringLiteral("ncurtxtsOrd"), c.ncurtxtsOrd);
    ini.writeInteger(kOther, QStringLiteral("ncurtmOrd"), c.ncurtmOrd);
    ini.writeInteger(kOther, QStringLiteral("ncurtbfOrd"), c.ncurtbfOrd);
}

// The record in the order of a new file (and of the second half of a save).
void writeRecord(IniFile& ini, const SysParameter& s)
{
    // Language is written as sys.Language holds it; ReadSysParameter keeps the clamped stored
    // value apart in storedLanguage.
    ini.writeString(kServer, QStringLiteral("ip"), s.ip);
    ini.writeInteger(kServer, QStringLiteral("port1"), s.port1);
    ini.writeInteger(kServer, QStringLiteral("port2"), s.port2);
    ini.writeInteger(kServer, QStringLiteral("port3"), s.port3);
    ini.writeInteger(kServer, QStringLiteral("refresh"), s.refresh);
    ini.writeInteger(kSend, QStringLiteral("sendtime"), s.sendtime);
    ini.writeInteger(kSend, QStringLiteral("singalsend"), s.singalsend ? 1 : 0);
    ini.writeString(kNetTime, QStringLiteral("urltime"), s.urltime);
    ini.writeInteger(kNetTime, QStringLiteral("autotime"), s.autotime ? 1 : 0);
    ini.writeInteger(kOther, QStringLiteral("noblank"), s.noblank ? 1 : 0);
    ini.writeInteger(kOther, QStringLiteral("Language"), s.Language);
    ini.writeInteger(kOther, QStringLiteral("useuser"), s.useuser ? 1 : 0);
}

bool finish(IniFile& ini, QString* error)
{
    // The batch is ended either way; error may be null and is only set on failure.
    bool ok = ini.endBatch();
    if (!ok && error)
        *error = ini.lastError();
    return ok;
}

} // namespace

QString SetupIniPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kSetupIniName));
}

QString SysSetupIniPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kSysSetupIniName));
}

int ClampStoredLanguage(int stored)
{
    // Values outside 0..kLanguageCount - 1 fall back to 0: a stored -1, or kLanguageCount itself,
    // reads as 0.
    return (stored >= 0 && stored < kLanguageCount) ? stored : 0;
}

SysReadResult ReadSysParameter(const QString& folder, SysParameter& sys, FileNameCounters& counters)
{
    SysReadResult result;
    IniFile ini(SetupIniPath(folder));
    const SysParameter def;
    // Counters are reset before either branch, so a new file leaves them at their defaults.
    counters = FileNameCounters();
    // Without a file, the defaults are taken and written as a new file: the record only, no
    // counters. created reports whether that write succeeded, with its reason in error, and
    // existed stays false.
    if (!ini.exists()) {
        sys = def;
        result.storedLanguage = sys.Language;
        ini.beginBatch();
        writeRecord(ini, sys);
        QString err;
        result.created = finish(ini, &err);
        result.error = err;
        return result;
    }
    result.existed = true;
    readCounters(ini, counters);
    sys.ip = ini.readString(kServer, QStringLiteral("ip"), def.ip);
    sys.port1 = ini.readInteger(kServer, QStringLiteral("port1"), def.port1);
    sys.port2 = ini.readInteger(kServer, QStringLiteral("port2"), def.port2);
    sys.port3 = ini.readInteger(kServer, QStringLiteral("port3"), def.port3);
    sys.refresh = ini.readInteger(kServer, QStringLiteral("refresh"), def.refresh);
    sys.sendtime = ini.readInteger(kSend, QStringLiteral("sendtime"), def.sendtime);
    sys.singalsend = readBool(ini, kSend, QStringLiteral("singalsend"), def.singalsend);
    sys.urltime = ini.readString(kNetTime, QStringLiteral("urltime"), def.urltime);
    sys.autotime = readBool(ini, kNetTime, QStringLiteral("autotime"), def.autotime);
    sys.noblank = readBool(ini, kOther, QStringLiteral("noblank"), def.noblank);
    // The stored choice is clamped and kept in storedLanguage, while sys.Language takes whatever
    // ResolveUiLanguage makes of it.
    result.storedLanguage = ClampStoredLanguage(ini.readInteger(kOther, QStringLiteral("Language"), def.Language));
    sys.Language = ResolveUiLanguage(result.storedLanguage);
    sys.useuser = readBool(ini, kOther, QStringLiteral("useuser"), def.useuser);
    return result;
}

bool SaveSysParameter(const QString& folder, const SysParameter& sys, const FileNameCounters& counters,
                      QString* error)
{
    IniFile ini(SetupIniPath(folder));
    // Counters first, then the record, in one batch, so a failure is reported once by finish.
    ini.beginBatch();
    writeCounters(ini, counters);
    writeRecord(ini, sys);
    return finish(ini, error);
}

bool SaveFileOrd(const QString& folder, const FileNameCounters& counters, QString* error)
{
    // Writes only the counters, leaving the record keys as they are.
    IniFile ini(SetupIniPath(folder));
    ini.beginBatch();
    writeCounters(ini, counters);
    return finish(ini, error);
}

ShowOptions ReadShowOptions(const QString& folder, const QString& defaultServerIp)
{
    ShowOptions o;
    o.gprsServerIp = defaultServerIp;
    IniFile ini(SetupIniPath(folder));
    // Without a file only the GPRS server address is set, to defaultServerIp, and existed stays
    // false; the other fields keep the struct's initial values.
    if (!ini.exists())
        return o;
    o.existed = true;
    o.gprsServerIp = ini.readString(kZiDira, QStringLiteral("ZI-DIRA_SERVER_IP"), defaultServerIp);
    // Port defaults: 8000 for the GPRS server and 6001 for server mode, the same numbers a new
    // screen record carries in "Gprs_port" and "Net_ServerPort".
    o.gprsServerPort = ini.readInteger(kZiDira, QStringLiteral("ZI-DIRA_SERVER_PORT"), 8000);
    o.netServerModePort = ini.readInteger(QStringLiteral("QV-NET_SERVERMODE"), QStringLiteral("NetServerModePort"), 6001);
    o.showTemperature = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Temperature"), false);
    o.showHumidity = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Humidity"), false);
    o.showNoise = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Noise"), false);
    o.sendStyle = ini.readInteger(QStringLiteral("SendStyle"), QStringLiteral("nSendStyle"), 0);
    return o;
}

GprsServerSetting ReadGprsServerSetting(const QString& folder, const QString& defaultServerIp)
{
    IniFile ini(SetupIniPath(folder));
    GprsServerSetting s;
    // Reads whether or not the file exists; existed lets the caller tell stored values from
    // defaults.
    s.existed = ini.exists();
    s.ip = ini.readString(kZiDira, QStringLiteral("ZI-DIRA_SERVER_IP"), defaultServerIp);
    s.port = ini.readInteger(kZiDira, QStringLiteral("ZI-DIRA_SERVER_PORT"), 8000);
    return s;
}

bool WriteGprsServerIp(const QString& folder, const QString& ip)
{
    IniFile ini(SetupIniPath(folder));
    // A missing file is not created: the write is refused and false returned.
    if (!ini.exists())
        return false;
    return ini.writeString(kZiDira, QStringLiteral("ZI-DIRA_SERVER_IP"), ip);
}

bool WriteGprsServerPort(const QString& folder, int port)
{
    IniFile ini(SetupIniPath(folder));
    if (!ini.exists())
        return false;
    return ini.writeInteger(kZiDira, QStringLiteral("ZI-DIRA_SERVER_PORT"), port);
}

SensorZoneOptions ReadSensorZoneOptions(const QString& folder)
{
    IniFile ini(SetupIniPath(folder));
    SensorZoneOptions o;
    o.temperature = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Temperature"), false);
    o.humidity = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Humidity"), false);
    o.noise = readBool(ini, kAdvancedArea, QStringLiteral("bShow_Area_Noise"), false);
    return o;
}

bool WriteSensorZoneOptions(const QString& folder, const SensorZoneOptions& options, QString* error)
{
    IniFile ini(SetupIniPath(folder));
    // No existence check here, unlike the two writers above; the three flags go out in one batch.
    ini.beginBatch();
    ini.writeInteger(kAdvancedArea, QStringLiteral("bShow_Area_Temperature"), options.temperature ? 1 : 0);
    ini.writeInteger(kAdvancedArea, QStringLiteral("bShow_Area_Humidity"), options.humidity ? 1 : 0);
    ini.writeInteger(kAdvancedArea, QStringLiteral("bShow_Area_Noise"), options.noise ? 1 : 0);
    return finish(ini, error);
}

ProtocolHeaderValues ReadProtocolHeaderValues(const QString& folder)
{
    IniFile ini(SysSetupIniPath(folder));
    ProtocolHeaderValues v;
    // Each field starts at the struct's initial value, which is also the default passed to its
    // read.
    v.DstAddr = ini.readInteger(kMain, QStringLiteral("DstAddr"), v.DstAddr);
    v.SrcAddr = ini.readInteger(kMain, QStringLiteral("SrcAddr"), v.SrcAddr);
    v.ProtocolVer = ini.readInteger(kMain, QStringLiteral("ProtocolVer"), v.ProtocolVer);
    v.ProtecolType = ini.readInteger(kMain, QStringLiteral("ProtecolType"), v.ProtecolType);
    v.DeviceType = ini.readInteger(kMain, QStringLiteral("DeviceType"), v.DeviceType);
    v.PHYType = ini.readInteger(kMain, QStringLiteral("PHYType"), v.PHYType);
    v.MsgSeq = ini.readInteger(kMain, QStringLiteral("MsgSeq"), v.MsgSeq);
    // DataLen only replaces the initial value when positive: a stored 0 or negative length keeps
    // it.
    const int dataLen = ini.readInteger(kMain, QStringLiteral("DataLen"), v.DataLen);
    if (dataLen > 0)
        v.DataLen = dataLen;
    v.Reserved1 = ini.readInteger(kMain, QStringLiteral("Reserved1"), v.Reserved1);
    v.Reserved2 = ini.readInteger(kMain, QStringLiteral("Reserved2"), v.Reserved2);
    return v;
}

// Accepts exactly 12 hexadecimal digits after trimming, in either case, two per byte with the
// first as the high nibble. Example: "0A1B2C3D4E5F" gives bytes 0Ah, 1Bh, 2Ch, 3Dh, 4Eh, 5Fh. Any
// other length or character returns false and leaves key unchanged.
bool ParsePasswordKeyText(const QString& text, std::array<uint8_t, 6>& key)
{
    const QString t = text.trimmed();
    if (t.size() != 12)
        return false;
    std::array<uint8_t, 6> out{};
    for (int i = 0; i < 12; ++i) {
        const ushort c = t[i].unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // out starts zeroed, so out[i / 2] holds d1 after the first digit of a pair and d1 * 16 +
        // d2 after the second; no value exceeds a byte.
        out[i / 2] = uint8_t((out[i / 2] << 4) | d);
    }
    key = out;
    return true;
}

std::array<uint8_t, 6> ReadPasswordKeyConstant(const QString& folder)
{
    IniFile ini(SysSetupIniPath(folder));
    std::array<uint8_t, 6> key = kDefaultPasswordKey;
    // A missing key yields the default text, and a text that does not parse falls back to
    // kDefaultPasswordKey, so a six-byte key is returned in every case.
    const QString text = ini.readString(kMain, QStringLiteral("PasswordKey"), QString::fromLatin1(kDefaultPasswordKeyText));
    if (!ParsePasswordKeyText(text, key))
        key = kDefaultPasswordKey;
    return key;
}

} // namespace kestrova
