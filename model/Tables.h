#pragma once
// The fixed display name tables from which the lists of the main window and of
// the parameters dialog are filled, and small conversion and checking
// routines shared by many parts of the program.
//
// The tables hold English source texts; a list shown to the operator passes
// each entry through the translation when it is filled (TranslatedNames), so
// the entries are also the translation keys. The nine WiFi tables are values
// of a screen's "Screen_WiFi_..." keys and are never translated.
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace kestrova {

const QStringList& FrameStuntNameTable();       // border effects (7)
const QStringList& SpeedNameTable();            // "1(Fastest)", "2".."23", "24(Slowest)"
const QStringList& CommunicationNameTable();    // first fill of the send-mode list
const QStringList& ColorTypeNameTable();        // position + 1 = "Screen_color"
const QStringList& DataPolarityNameTable();
const QStringList& OEPolarityNameTable();
const QStringList& RowOrderNameTable();
const QStringList& DataFlowNameTable();
const QStringList& QuickScanNameTable();
const QStringList& TemperatureUnitNameTable();
const QStringList& NumberModeNameTable();
const QStringList& SensorCompareNameTable();
const QStringList& HumidityUnitNameTable();
const QStringList& OEFrontNameTable();          // position = "Screen_oefront"
const QStringList& SendModeNameTable();         // SendMode 0..4
const QStringList& StuntNameTable();            // entry effects by "Stunt" code
// Not translated:
const QStringList& WifiStandardTable();
const QStringList& BaudRateTable();
const QStringList& ParityNameTable();
const QStringList& WifiNetModeTable();
const QStringList& WifiProtocolTable();
const QStringList& WifiChannelTable();
const QStringList& WifiAuthTable();
const QStringList& WifiEncryptionTable();
const QStringList& WifiAddressModeTable();

// Every entry of a table translated in the context "Kestrova".
QStringList TranslatedNames(const QStringList& table);
// The translated effect name of a "Stunt" code; the code as a number when the
// table has no entry for it.
QString TranslatedStuntName(int stuntCode);

// The pieces of a text between occurrences of the separator: a text without
// the separator gives one piece, an empty text one empty piece, a text ending
// with the separator an empty last piece. An empty separator never occurs.
QStringList SplitString(const QString& text, const QString& separator);

// The display colour of a colour index as a colour value with red in the low
// byte: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white; any other index red.
uint32_t ColorIndexToColor(int colorIndex);
// The same colour as a QColor.
QColor ColorIndexToQColor(int colorIndex);

// "Screen_color" to colour plane mask: 2 -> 3, 3 -> 7, anything else 1.
int ScreenColorToMask(int screenColor);
// Colour plane mask to "Screen_color": 3 -> 2, 7 -> 3, anything else 1.
int MaskToScreenColor(int mask);

// When start is true, starts a new process of the program's own executable
// (no arguments, the current folder) and returns at once; the caller ends the
// running instance. program replaces the executable (tests). Returns whether a
// process was started.
bool RestartProgram(bool start, const QString& program = QString());

// The days of that month of that year: 28, 29 (February of a leap year:
// every fourth year, not every hundredth, every four hundredth), 30 or 31;
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// True when the day exists in that month of that year: day 1 up to 28, 29, 30
// or 31; false for a day below 1 and for a month outside 1..12.
bool IsValidDay(int year, int month, int day);

// True when the text is a dotted IPv4 address: only digits and ".", exactly
// three ".", four parts from 0 to 255. Unless allowEdgeValues, a last part
// whose text is "0" or "255" is refused ("00" and "000" are not "0").
bool IsValidIPText(const QString& text, bool allowEdgeValues);
// IsValidIPText; when the text is not valid, onInvalid receives the translated
// message "Enter the IP address information is invalid, please re-enter!" so
// the caller shows it (error icon, caption "Prompt") and focuses the edit.
bool CheckIPText(const QString& text, bool allowEdgeValues,
                 const std::function<void(const QString& message)>& onInvalid = {});

} // namespace kestrova
