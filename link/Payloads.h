#pragma once
// Controller command payloads: one small builder per command.
//
// Every builder follows one convention:
//     bool BuildXxxCmd(arguments..., CommandPayload& out, QString* error = nullptr)
// `out` is always cleared first, so it never carries bytes of an earlier
// call. On success it holds the whole payload and the builder returns true.
// A builder given a value it cannot encode (an address that is not four
// numbers 0 to 255, a MAC that is not six hexadecimal pairs, a text longer
// than its field, a number its field cannot hold, a screen that is not
// there) returns false, leaves `out` empty and puts a translated reason into
// *error when error is not null. Nothing is ever cut to fit a field.
//
// All builders are pure and may be called from any thread.
#include "model/DayTimes.h"
#include "model/Json.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kestrova {

// The bytes of one controller command (group byte, command byte, the rest).
using CommandPayload = QByteArray;

// The 16-bit code of a request handed to StartSend: group * 256 + command
// for single commands, plus the codes of the composite requests.
namespace CommandId {
inline constexpr int Format = 0xA100;
inline constexpr int DeleteFile = 0xA101;
inline constexpr int ReadBack104 = 0xA104;       // read-back of the parameters dialog
inline constexpr int WriteFile = 0xA105;         // parameter, scan, firmware or logo file
inline constexpr int ReadBack106 = 0xA106;       // read-back of the parameters dialog
inline constexpr int FactoryFirmware = 0xA1FB;   // write firmware, activate as "F000"
inline constexpr int FontFile = 0xA1FE;
inline constexpr int ProgramSend = 0xA1FF;       // convert and write the programs (no payload)
inline constexpr int Ping = 0xA200;
inline constexpr int SystemReset = 0xA201;
inline constexpr int ScreenStatus = 0xA202;
inline constexpr int TimeCorrect = 0xA203;
inline constexpr int FirmwareQuery = 0xA204;
inline constexpr int FirmwareActivate = 0xA205;
inline constexpr int Brightness = 0xA207;
inline constexpr int FormatExternalFlash = 0xA209;
inline constexpr int ReadParameters = 0xA20A;
inline constexpr int ReadBanner = 0xA20B;        // the copyright text
inline constexpr int ReadCopyright = ReadBanner;
inline constexpr int ScanTime = 0xA20C;
inline constexpr int LockScreen = 0xA20D;
inline constexpr int LockProgram = 0xA20E;
inline constexpr int SetPassword = 0xA210;
inline constexpr int ClearPassword = 0xA211;
inline constexpr int FactoryReset = 0xA2E3;      // activate "F000", wait, firmware query
inline constexpr int PolaritySwitch = 0xA2E4;    // payload of BuildFirmwareQueryCmd
inline constexpr int PowerSwitch = 0xA300;
inline constexpr int TimerPower = 0xA301;
inline constexpr int DynamicAreaData = 0xA306;
inline constexpr int TimerPowerCancel = 0xA308;
inline constexpr int DynamicArea2 = 0xA401;
inline constexpr int DynamicArea2PageData = 0xA402;
inline constexpr int DynamicArea2DotData = 0xA403;
inline constexpr int DeleteDynamicArea2 = 0xA404;
inline constexpr int NetworkSet = 0xA405;
inline constexpr int MacSet = 0xA406;
inline constexpr int NetworkBroadcastA407 = 0xA407; // always sent by broadcast, like A405h/A406h
inline constexpr int DeleteDynamicArea2Page = 0xA409;
} // namespace CommandId

// The sub-mode byte of a request, kept in the send slot beside the CommandId.
namespace SendKind {
inline constexpr uint8_t None = 255;            // every single command, logo and font files
inline constexpr uint8_t Program = 0;           // program send or dynamic zone data
inline constexpr uint8_t ParameterFile = 1;     // "C000"
inline constexpr uint8_t ScanFile = 2;          // "S000"
inline constexpr uint8_t Firmware = 4;          // activate the firmware after writing it
inline constexpr uint8_t DynamicPrograms = 6;   // program send of the dynamic programs only
inline constexpr uint8_t Logo = 255;
} // namespace SendKind

// The password key constant (6 bytes), read from the settings by the caller.
using PasswordKey = std::array<uint8_t, 6>;

// ---- Commands without variable bytes ---------------------------------------
bool BuildFormatCmd(CommandPayload& out, QString* error = nullptr);              // A1 00 01 00 00
bool BuildPingCmd(CommandPayload& out, QString* error = nullptr);                // A2 00 01 00 00
bool BuildSystemResetCmd(CommandPayload& out, QString* error = nullptr);         // A2 01 01 00 00
bool BuildScreenStatusCmd(CommandPayload& out, QString* error = nullptr);        // A2 02 01 00 00
bool BuildFirmwareQueryCmd(CommandPayload& out, QString* error = nullptr);       // A2 04 01 05 00
bool BuildFormatExternalFlashCmd(CommandPayload& out, QString* error = nullptr); // A2 09 00 00
bool BuildReadBannerCmd(CommandPayload& out, QString* error = nullptr);          // A2 0B 00 00
bool BuildReadCopyrightCmd(CommandPayload& out, QString* error = nullptr);       // same as ReadBanner
bool BuildTimerPowerCancelCmd(CommandPayload& out, QString* error = nullptr);    // A3 08 01 00 00
bool BuildDeleteDynamicArea2Cmd(CommandPayload& out, QString* error = nullptr);  // A4 04 01 00 00

// ---- Commands with arguments ----------------------------------------------
// A1 01 01 00 00 01 00 + name (1 to 4 printable ASCII characters, each one
// byte, a shorter name padded with 00).
bool BuildDeleteFileCmd(const QString& name, CommandPayload& out, QString* error = nullptr);
// A2 05 01 09 00 + name (4 characters): "F000" or "F001".
bool BuildFirmwareActivateCmd(const QString& name, CommandPayload& out, QString* error = nullptr);
// A2 03 01 08 00 + BCD of: the last two digits of the year, the first two
// digits of the year, month, day, hour, minute, second, weekday (1 Monday
// ... 7 Sunday). Refused when the year is not 0 to 9999 or another value is
// not 0 to 99.
bool BuildTimeCorrectCmd(int year, int month, int day, int hour, int minute, int second, int weekday,
                         CommandPayload& out, QString* error = nullptr);
// high byte of code + low byte of code + 01 00 00 (A2 0A 01 00 00 for A20Ah).
bool BuildReadParametersCmd(int code, CommandPayload& out, QString* error = nullptr);
// A2 0C 02 00 + value (the screen's "Screen_ScanTime", 0 to 255).
bool BuildScanTimeCmd(int value, CommandPayload& out, QString* error = nullptr);
// A2 0D 02 00 + (second flag = 1 ? 01 : 00) + (lock = 1 ? 01 : 00).
bool BuildLockScreenCmd(int lock, int secondFlag, CommandPayload& out, QString* error = nullptr);
// A3 04 01 06 00 + (second flag = 1 ? 01 : 00) + (lock = 1 ? 01 : 00) + name
// (1 to 4 characters, padded with 00). CommandId A20Eh.
bool BuildLockProgramCmd(const QString& name, int lock, int secondFlag, CommandPayload& out,
                         QString* error = nullptr);
// A3 00 01 01 00 + state (1 on; 2 or 0 off).
bool BuildPowerSwitchCmd(uint8_t state, CommandPayload& out, QString* error = nullptr);
// A4 09 01 00 00 + page index (the page's position in the zone's list, 0 to
// 255, as the page update A402h numbers it).
bool BuildDeleteDynamicArea2PageCmd(int page, CommandPayload& out, QString* error = nullptr);

// ---- Password commands (key: the password key constant of the settings) ---
// A2 10 0C 00 + (old XOR key) + (new XOR key). Each password is taken as six
// bytes (a shorter one padded with 00, as MixPasswordKey does); a password
// longer than six characters or with a character outside printable ASCII is
// refused.
bool BuildSetPasswordCmd(const QString& oldPassword, const QString& newPassword, const PasswordKey& key,
                         CommandPayload& out, QString* error = nullptr);
// A2 11 06 00 + ("Screen_PA1" of ScreenList[screenIndex] XOR key).
bool BuildClearPasswordCmd(const Json& screenList, int screenIndex, const PasswordKey& key,
                           CommandPayload& out, QString* error = nullptr);

// ---- Commands built from a screen record (screenList: the "ScreenList" array) --
// Manual ("Screen_AdjustLightMode" other than 1): A3 02 01 02 00 01 + level.
// Timed (mode 1): A3 02 01 32 00 02 00 + 48 levels, one per half hour from
// 00:00. Refused when the index is out of range, a used entry's time is not
// a time of day, or a level sent is not 0 to 15.
bool BuildBrightnessCmd(const Json& screenList, int screenIndex, CommandPayload& out, QString* error = nullptr);
// A3 01 01 + u16(1 + 4n) + n + n entries (BCD on hour, on minute, off hour,
// off minute; an off time of 23:59 is written 24 00).
bool BuildTimerPowerCmd(const Json& screenList, int screenIndex, CommandPayload& out, QString* error = nullptr);
// A4 05 01 00 00 + 44 bytes of the screen whose trimmed "Screen_src" equals
// the trimmed id (the last one when several do).
bool BuildNetworkSetCmd(const Json& screenList, const QString& screenId, CommandPayload& out,
                        QString* error = nullptr);
// A4 06 01 00 00 + the six bytes of "Net_mac" (six hexadecimal numbers of one or two digits joined
// by "-").
bool BuildMacSetCmd(const Json& screenList, const QString& screenId, CommandPayload& out, QString* error = nullptr);
// A4 01 01 00 00 + 24 bytes of zone zoneIndex of program programIndex
// (programs: a screen's "Project" array; screenRecord: that screen, whose
// size the zone must lie within).
bool BuildDynamicArea2Cmd(const Json& programs, const Json& screenRecord, int programIndex, int zoneIndex,
                          CommandPayload& out, QString* error = nullptr);

// ---- Helpers of the unit -----------------------------------------------
// ParseTimeOfDay (model/DayTimes.h) reads the times of the screen records.
// Sorts times[0..highIndex] as times of day (ascending, or latest first when
// descending) and moves values[0..highIndex] with them. A bubble sort that
// swaps neighbours only when strictly out of order, so equal times keep
// their order. A text that is not a time sorts as midnight.
void SortTimeSlots(QStringList& times, int highIndex, QList<int>& values, bool descending);
// The whole content of the file. When it does not exist or cannot be read,
// bytes are left as they were and false is returned with the reason.
bool ReadFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
// BCD of 0 to 99 (23 gives 23h).
uint8_t ToBcd(int value);

} // namespace kestrova
