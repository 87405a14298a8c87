/*
 * Holds the name lists behind combo boxes and code-to-text lookups, plus small helpers for
 * colours, dates, IP texts and restarting. Each table is built once, on first use, as a
 * function-local static. The entries stay untranslated and are marked for extraction under the
 * "Kestrova" context. TranslatedNames and TranslatedStuntName translate them through that same
 * context each time they are called, so they follow the current translator.
 */
#include "model/Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <initializer_list>

namespace kestrova {

namespace {

QStringList makeTable(std::initializer_list<const char*> entries)
{
    QStringList list;
    list.reserve(int(entries.size()));
    for (const char* e : entries)
        list << QString::fromUtf8(e);
    return list;
}

// The context must match the one used by N and QT_TRANSLATE_NOOP. Otherwise the marked strings
// would not be found, and the source text would come back unchanged.
QString translate(const QString& source)
{
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate("Kestrova", utf8.constData());
}

} // namespace

// Each table function returns a reference to a static list built once on its first call. Entries
// written without N are never translated, such as "+1" and "-1", the baud rates and the Wi-Fi
// codes.
#define KESTROVA_TABLE(name, ...)                              \
    const QStringList& name()                                  \
    {                                                          \
        static const QStringList table = makeTable({__VA_ARGS__}); \
        return table;                                          \
    }

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

KESTROVA_TABLE(FrameStuntNameTable, N("Flicker"), N("Clockwise rotation"), N("Counterclockwise rotation"),
               N("Flicker and clockwise rotation"), N("Flicker and counterclockwise rotation"),
               N("Colors alternating"), N("Static"))
KESTROVA_TABLE(CommunicationNameTable, N("Serial communication"), N("Network Communication"),
               N("GPRS Communication"))
KESTROVA_TABLE(ColorTypeNameTable, N("Single color"), N("Two colors"), N("Three colors"))
KESTROVA_TABLE(DataPolarityNameTable, N("Negative"), N("Positive"))
KESTROVA_TABLE(OEPolarityNameTable, N("Low"), N("High"))
KESTROVA_TABLE(RowOrderNameTable, N("Normal"), "+1", "-1")
KESTROVA_TABLE(DataFlowNameTable, N("Normal"), N("Mirror"))
KESTROVA_TABLE(QuickScanNameTable, N("Indoor (0.0)"), N("Outdoor P10 (2.8)"), N("Outdoor P16 (2.9)"))
KESTROVA_TABLE(TemperatureUnitNameTable, N("Degrees Celsius"), N("Degree Fahrenheit"))
KESTROVA_TABLE(NumberModeNameTable, N("Integer"), N("Float"))
KESTROVA_TABLE(SensorCompareNameTable, N("Less than"), N("Greater than"))
KESTROVA_TABLE(HumidityUnitNameTable, N("Relative humidity(%RH)"))
KESTROVA_TABLE(OEFrontNameTable, N("Normal"), N("Mode1"), N("Mode2"))
KESTROVA_TABLE(SendModeNameTable, N("Serial communication"), N("GPRS communication"), N("Network communication"),
               N("USB storage device"), N("WiFi communication"))
KESTROVA_TABLE(StuntNameTable, N("Static"), N("Direct show"), N("Move Left"), N("Move Right"), N("Move Up"),
               N("Move Down"), N("Continuous move left"))
KESTROVA_TABLE(WifiStandardTable, "11B", "11G", "11BG", "11N", "11BGN")
KESTROVA_TABLE(BaudRateTable, "50", "75", "110", "134", "150", "200", "300", "600", "1200", "1800", "2400",
               "4800", "9600", "19200", "38400", "57600", "115200", "230400", "345600", "460800")
KESTROVA_TABLE(ParityNameTable, "None", "Odd", "Even", "Mark", "Space")
KESTROVA_TABLE(WifiNetModeTable, "Server", "Client")
KESTROVA_TABLE(WifiProtocolTable, "TCP", "UDP")
KESTROVA_TABLE(WifiChannelTable, "Auto", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9", "CH10",
               "CH11", "CH12", "CH13", "CH14")
KESTROVA_TABLE(WifiAuthTable, "OPEN", "SHARED", "WPAPSK", "WPA2PSK")
KESTROVA_TABLE(WifiEncryptionTable, "NONE", "WEP-HEX", "WEP-ASCII", "TKIP", "AES", "TEIPAES")
KESTROVA_TABLE(WifiAddressModeTable, "DHCP", "Static")

#undef N
#undef KESTROVA_TABLE

const QStringList& SpeedNameTable()
{
    // The entries run from "1(Fastest)" through "2".."23" to "24(Slowest)", 24 entries in all, so
    // entry i stands for speed i + 1.
    static const QStringList table = [] {
        QStringList t;
        t << QString::fromLatin1(QT_TRANSLATE_NOOP("Kestrova", "1(Fastest)"));
        for (int i = 2; i <= 23; ++i)
            t << QString::number(i);
        t << QString::fromLatin1(QT_TRANSLATE_NOOP("Kestrova", "24(Slowest)"));
        return t;
    }();
    return table;
}

QStringList TranslatedNames(const QStringList& table)
{
    QStringList out;
    out.reserve(table.size());
    for (const QString& s : table)
        out << translate(s);
    return out;
}

// A code with no entry comes back as its number. StuntNameTable has 7 entries, so code 7 gives
// "7".
QString TranslatedStuntName(int stuntCode)
{
    const QStringList& t = StuntNameTable();
    if (stuntCode < 0 || stuntCode >= t.size())
        return QString::number(stuntCode);
    return translate(t[stuntCode]);
}

// An empty separator gives the whole text as a single item. Empty parts are kept, so "a,,b" split
// on "," gives "a", "" and "b".
QStringList SplitString(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return QStringList{text};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// The values are laid out as 0xBBGGRR, with red in the low byte, as ColorIndexToQColor reads them.
// Index 1 (0x0000FF) is red, and index 4 (0xFF0000) is blue. An unknown index gives red.
uint32_t ColorIndexToColor(int colorIndex)
{
    switch (colorIndex) {
    case 0: return 0x000000;
    case 1: return 0x0000FF;
    case 2: return 0x00FF00;
    case 3: return 0x00FFFF;
    case 4: return 0xFF0000;
    case 5: return 0xFF00FF;
    case 6: return 0xFFFF00;
    case 7: return 0xFFFFFF;
    default: return 0x0000FF;
    }
}

QColor ColorIndexToQColor(int colorIndex)
{
    const uint32_t c = ColorIndexToColor(colorIndex);
    // Example: index 2 gives 0x00FF00, which becomes QColor(0, 255, 0), green.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Colour types 1, 2 and 3 map to masks 1, 3 and 7, and MaskToScreenColor maps them back. Any other
// value on either side becomes 1.
int ScreenColorToMask(int screenColor)
{
    switch (screenColor) {
    case 2: return 3;
    case 3: return 7;
    default: return 1;
    }
}

int MaskToScreenColor(int mask)
{
    switch (mask) {
    case 3: return 2;
    case 7: return 3;
    default: return 1;
    }
}

// It returns false without starting anything when start is false. An empty program restarts this
// executable in the current directory, and the result is whether the detached start succeeded.
bool RestartProgram(bool start, const QString& program)
{
    if (!start)
        return false;
    const QString exe = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    if (exe.isEmpty())
        return false;
    return QProcess::startDetached(exe, QStringList(), QDir::currentPath());
}

// A month outside 1..12 gives 0, so IsValidDay rejects every day of it. February has 29 days in a
// year divisible by 4, except a year divisible by 100 and not by 400.
int DaysInMonth(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 0;
    }
}

bool IsValidDay(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

// Only digits and exactly three dots are accepted. Leading zeros are dropped down to one digit
// before the range check, so "007" reads as 7 and "000" as 0, while "1234" fails on length.
// Without allowEdgeValues, a last part written as "0" or "255" is refused.
bool IsValidIPText(const QString& text, bool allowEdgeValues)
{
    int dots = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            ++dots;
        else if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    if (dots != 3)
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (const QString& p : parts) {
        if (p.isEmpty())
            return false;
        int i = 0;
        while (i < p.size() - 1 && p[i] == QLatin1Char('0'))
            ++i;
        const QString digits = p.mid(i);
        if (digits.size() > 3 || digits.toInt() > 255)
            return false;
    }
    if (!allowEdgeValues && (parts[3] == QLatin1String("0") || parts[3] == QLatin1String("255")))
        return false;
    return true;
}

// On failure onInvalid, when set, receives the translated message. The result is the same as
// IsValidIPText's.
bool CheckIPText(const QString& text, bool allowEdgeValues, const std::function<void(const QString&)>& onInvalid)
{
    if (IsValidIPText(text, allowEdgeValues))
        return true;
    if (onInvalid)
        onInvalid(QCoreApplication::translate("Kestrova", "Enter the IP address information is invalid, please re-enter!"));
    return false;
}

} // namespace kestrova
