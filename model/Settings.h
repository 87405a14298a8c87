#pragma once
// The two settings files beside the executable:
//  - "Setup.ini": the operator's system settings (SysParameter), the
//    file-name counters, the GPRS server address, the sensor-zone options and
//    the send style. Read at start, written back at exit.
//  - "SysSetup.ini" section "Main": the protocol header defaults that every
//    request starts from, and the password mixing key. Only ever read.
// Every function takes the program folder, so tests can use temporary folders.
#include <QString>

#include <array>
#include <cstdint>

namespace kestrova {

inline constexpr const char* kSetupIniName = "Setup.ini";
inline constexpr const char* kSysSetupIniName = "SysSetup.ini";

// A public time server; the program keeps it but never contacts it.
inline constexpr const char* kDefaultTimeServer = "pool.ntp.org";

// The system settings record of "Setup.ini". Only Language is used by the
// rest of the program (it is the interface language); the others are read at
// start and written back at exit unchanged.
struct SysParameter {
    QString ip = QStringLiteral("0.0.0.0");
    int port1 = 6001;
    int port2 = 6002;
    int port3 = 6003;
    int Language = 2;
    int sendtime = 2;
    int refresh = 100;
    bool useuser = false;
    QString urltime = QString::fromLatin1(kDefaultTimeServer);
    bool autotime = false;
    bool noblank = false;
    bool singalsend = true;
};

// The counters in the names of new zone text files ("Setup.ini" section "Other").
struct FileNameCounters {
    int ncurtxtfOrd = 0; // next new .txt / .txtf file
    int ncurtxtsOrd = 0; // next new .txts file
    int ncurtmOrd = 0;   // kept, no other use
    int ncurtbfOrd = 0;  // kept, no other use
};

QString SetupIniPath(const QString& folder);
QString SysSetupIniPath(const QString& folder);

// What ReadSysParameter found and did.
struct SysReadResult {
    bool existed = false;      // "Setup.ini" was there and was read
    bool created = false;      // it was missing and a new one with the defaults was written
    int storedLanguage = 2;    // "Language" as stored (0 automatic; a value outside 0..14 reads as 0)
    QString error;             // non-empty when the new file could not be written
};

// Stored "Language" as the program takes it: 0 to 14 as they are, anything
// else 0 (automatic choice).
int ClampStoredLanguage(int stored);

// Reads "Setup.ini" in the folder into sys and counters. When the file exists,
// every key is read with its default and a stored "Language" of 0 (or one
// outside 0..14) is resolved to the language of the system, so that
// sys.Language always holds 1..14 afterwards. When it is missing, sys and
// counters take their defaults and a new file is written with sections
// "Server", "Send", "NetTime" and "Other" (no counters).
SysReadResult ReadSysParameter(const QString& folder, SysParameter& sys, FileNameCounters& counters);

// Writes the record and the counters to "Setup.ini": "Other" the four
// counters; "Server" ip, port1..3, refresh; "Send" sendtime, singalsend;
// "NetTime" urltime, autotime; "Other" noblank, Language, useuser.
// False (with error) when the file could not be written.
bool SaveSysParameter(const QString& folder, const SysParameter& sys, const FileNameCounters& counters,
                      QString* error = nullptr);

// Writes the four counters to section "Other" of "Setup.ini".
bool SaveFileOrd(const QString& folder, const FileNameCounters& counters, QString* error = nullptr);

// The options the main window reads from "Setup.ini" when it is shown.
struct ShowOptions {
    bool existed = false;          // "Setup.ini" was there
    QString gprsServerIp;          // "ZI-DIRA" "ZI-DIRA_SERVER_IP"
    int gprsServerPort = 8000;     // "ZI-DIRA" "ZI-DIRA_SERVER_PORT"
    int netServerModePort = 6001;  // "QV-NET_SERVERMODE" "NetServerModePort" (kept, not used)
    bool showTemperature = false;  // "Advanvc_Area" "bShow_Area_Temperature"
    bool showHumidity = false;     // "Advanvc_Area" "bShow_Area_Humidity"
    bool showNoise = false;        // "Advanvc_Area" "bShow_Area_Noise"
    int sendStyle = 0;             // "SendStyle" "nSendStyle"
};

// Whether a number read from a settings file is a port a server can listen
// on: 1 to 65535.
inline bool IsServerPort(int port) { return port >= 1 && port <= 65535; }

// defaultServerIp is the PC's own address. Without the file every switch is
// off, the send style 0 and the server address and port their defaults.
ShowOptions ReadShowOptions(const QString& folder, const QString& defaultServerIp);

// The GPRS server address of section "ZI-DIRA".
struct GprsServerSetting {
    bool existed = false; // "Setup.ini" was there (the screen sheet shows "" and 0 without it)
    QString ip;
    int port = 8000;
};
GprsServerSetting ReadGprsServerSetting(const QString& folder, const QString& defaultServerIp);
// The writers do nothing (and answer false) when "Setup.ini" does not exist:
// the parameters dialog never creates the file.
bool WriteGprsServerIp(const QString& folder, const QString& ip);
bool WriteGprsServerPort(const QString& folder, int port);

// The sensor-zone switches of section "Advanvc_Area" (sensor options dialog).
struct SensorZoneOptions {
    bool temperature = false;
    bool humidity = false;
    bool noise = false;
};
SensorZoneOptions ReadSensorZoneOptions(const QString& folder);
bool WriteSensorZoneOptions(const QString& folder, const SensorZoneOptions& options, QString* error = nullptr);

// "SysSetup.ini" section "Main": the values the request template starts from.
// Keys are read in this order; a missing file or key gives the default.
struct ProtocolHeaderValues {
    int DstAddr = 1;
    int SrcAddr = 0;
    int ProtocolVer = 2;
    int ProtecolType = 0;
    int DeviceType = 0;
    int PHYType = 0;
    int MsgSeq = 1;
    int DataLen = 512;  // a value below 1 reads as 512 (it sizes the transfer pieces)
    int Reserved1 = 0;
    int Reserved2 = 0;
};
ProtocolHeaderValues ReadProtocolHeaderValues(const QString& folder);

// The 6-byte constant mixed with a screen's password ("SysSetup.ini" section
// "Main" key "PasswordKey": 12 hexadecimal digits). A missing key or a text
// that is not exactly 12 hexadecimal digits gives the default.
inline constexpr const char* kDefaultPasswordKeyText = "5A3C96E1B74D";
inline constexpr std::array<uint8_t, 6> kDefaultPasswordKey{0x5A, 0x3C, 0x96, 0xE1, 0xB7, 0x4D};
std::array<uint8_t, 6> ReadPasswordKeyConstant(const QString& folder);
// The 6 bytes of a 12-digit hexadecimal text; false for any other text.
bool ParsePasswordKeyText(const QString& text, std::array<uint8_t, 6>& key);

} // namespace kestrova
