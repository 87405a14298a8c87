// Payload builders that read a screen record or a zone object: brightness,
// timed power, network and MAC settings, the second dynamic zone. Also the
// time-slot sort of the brightness command and the whole-file reader.
#include "link/Payloads.h"
#include "link/PayloadsInternal.h"
#include "convert/ConvertTypes.h"
#include "convert/ZoneBlocks.h"
#include "model/BrightnessRules.h"
#include "model/ScreenList.h"
#include "model/FieldWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kestrova {

using namespace payload_detail;

namespace {

// Translates under the "Kestrova" context, the same context the password builders use for their
// messages.
QString tr(const char* text)
{
    return QCoreApplication::translate("Kestrova", text);
}

// Returns null for a list that is not an array or for an index outside 0 to size-1. Each builder
// turns a null result into "The screen was not found."
const Json* ScreenAt(const Json& screenList, int index)
{
    if (!screenList.is_array() || index < 0 || index >= int(screenList.size()))
        return nullptr;
    return &screenList[size_t(index)];
}

// The last screen whose trimmed "Screen_src" equals the trimmed id.
const Json* LastScreenById(const Json& screenList, const QString& screenId)
{
    if (!screenList.is_array())
        return nullptr;
    const QString id = screenId.trimmed();
    const Json* found = nullptr;
    // The loop always runs to the end and overwrites found on each match. So when two records
    // carry the same id, the one nearer the end of the list is used.
    for (const Json& s : screenList) {
        if (jStr(s, "Screen_src").trimmed() == id)
            found = &s;
    }
    return found;
}

// An IPv4 address of four decimal numbers 0 to 255 joined by ".".
bool DottedQuad(const QString& text, QByteArray& bytes)
{
    // Splitting keeps empty parts. "1..2.3" gives an empty part, which is refused below, and
    // "1.2.3.4." gives five parts, which is refused here.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    // The four bytes are collected in a local buffer, so a refused address appends nothing to
    // bytes. Only a whole valid address is appended.
    QByteArray b;
    for (const QString& p : parts) {
        // At most three digits, so toInt cannot overflow and "0001" is refused. The digit check
        // also refuses signs and spaces inside a part.
        if (p.isEmpty() || p.size() > 3)
            return false;
        for (QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // Read as decimal, so "010" gives 10. "255" gives the byte FFh and "256" is refused.
        const int v = p.toInt();
        if (v > 255)
            return false;
        b.append(char(v));
    }
    bytes.append(b);
    return true;
}

// Returns -1 for anything that is not a hexadecimal digit. Callers test the result with >= 0
// before they use it.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// A time that does not parse counts as 0 minutes. Compared with any parsed time after midnight, an
// unparsed one sorts first in ascending order and last in descending order.
int TimeCompare(const QString& a, const QString& b)
{
    int ma = 0, mb = 0;
    if (!ParseTimeOfDay(a, ma))
        ma = 0;
    if (!ParseTimeOfDay(b, mb))
        mb = 0;
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

} // namespace

// A bubble sort on times that makes the same swap in values, so each level stays paired with its
// time.
void SortTimeSlots(QStringList& times, int highIndex, QList<int>& values, bool descending)
{
    // With highIndex 3 and eight times and eight values, last is 3, so only entries 0 to 3 are
    // sorted. With highIndex 10 and five entries, last is 4. A negative highIndex or an empty list
    // gives last <= 0, and no pass runs.
    const int last = std::min<int>(highIndex, int(std::min(times.size(), values.size())) - 1);
    for (int pass = 0; pass < last; ++pass) {
        bool swapped = false;
        // Each pass moves the latest time (the earliest when descending) to position last-pass, so
        // every later pass can stop one entry sooner.
        for (int i = 0; i < last - pass; ++i) {
            const int c = TimeCompare(times[i], times[i + 1]);
            // Equal times compare as 0 and are never swapped, so slots with the same time keep
            // their order.
            if (descending ? c < 0 : c > 0) {
                times.swapItemsAt(i, i + 1);
                values.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

bool ReadFileBytes(const QString& path, QByteArray& bytes, QString* error)
{
    QFile f(path);
    // A missing path and a directory both get "does not exist" before any open is tried, not an
    // open error.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = tr("The file \"%1\" does not exist.").arg(path);
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The file \"%1\" cannot be read: %2").arg(path, f.errorString());
        return false;
    }
    QByteArray data = f.readAll();
    // readAll can stop short on a read error. The error is checked after it, and bytes is assigned
    // only on success, so the caller's buffer is left as it was after any failure.
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = tr("The file \"%1\" cannot be read: %2").arg(path, f.errorString());
        return false;
    }
    bytes = data;
    if (error)
        error->clear();
    return true;
}

bool BuildBrightnessCmd(const Json& screenList, int screenIndex, CommandPayload& out, QString* error)
{
    out.clear();
    const Json* s = ScreenAt(screenList, screenIndex);
    if (!s)
        return Fail(out, error, tr("The screen was not found."));

    // A level is one of the 16 the dialog offers; the byte could hold more,
    // but the controller knows no other.
    constexpr FieldRange levelRange{0, kBrightnessMaxLevel};
    // Any mode other than 1 sends one fixed level. The body is a six-byte header and then
    // Screen_Light as one byte.
    if (jInt(*s, "Screen_AdjustLightMode") != 1) {
        FixedPayload({0xA3, 0x02, 0x01, 0x02, 0x00, 0x01}, out, nullptr);
        FieldWriter w(out, ScreenOwner(*s));
        // keyU8 with levelRange refuses a level outside 0 to kBrightnessMaxLevel, and FieldWriter
        // supplies the reason.
        if (!w.keyU8(*s, "Screen_Light", levelRange).ok())
            return Fail(out, error, w.reason());
        return Done(error);
    }

    // Mode 1 builds a table of levels from the rows whose use flag is set.
    QList<BrightnessStart> used;
    for (int row = 0; row < kBrightnessRows; ++row) {
        if (!jBool(*s, BrightnessUseKey(row)))
            continue;
        const QString t = jStr(*s, BrightnessTimeKey(row));
        int minutes = 0;
        // A used row with an unreadable time fails the whole command; the row is not dropped.
        if (!ParseTimeOfDay(t, minutes))
            return Fail(out, error, tr("The brightness time \"%1\" is not a time of day.").arg(t));
        const std::string valueKey = BrightnessValueKey(row);
        const long long level = jInt64(*s, valueKey);
        // The range is checked by hand here because the key differs for each row. The message
        // names that row's key and the screen that owns it.
        if (!levelRange.holds(level))
            return Fail(out, error,
                        ValueDoesNotFitReason(level, QString::fromStdString(valueKey), levelRange, ScreenOwner(*s)));
        used << BrightnessStart{minutes, int(level)};
    }
    // BrightnessSlotLevels turns the start times and levels into the slot table. Its bytes go, as
    // they are, after the seven-byte header.
    const auto table = BrightnessSlotLevels(used);
    const QByteArray levels(reinterpret_cast<const char*>(table.data()), int(table.size()));
    FixedPayload({0xA3, 0x02, 0x01, 0x32, 0x00, 0x02, 0x00}, out, nullptr);
    out.append(levels);
    return Done(error);
}

bool BuildTimerPowerCmd(const Json& screenList, int screenIndex, CommandPayload& out, QString* error)
{
    out.clear();
    const Json* s = ScreenAt(screenList, screenIndex);
    if (!s)
        return Fail(out, error, tr("The screen was not found."));
    QByteArray entries;
    int n = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string key = "Screen_Powertime" + std::to_string(k);
        if (!jBool(*s, key + "use"))
            continue;
        const QString onText = jStr(*s, key + "on");
        const QString offText = jStr(*s, key + "off");
        int on = 0, off = 0;
        if (!ParseTimeOfDay(onText, on))
            return Fail(out, error, tr("The power time \"%1\" is not a time of day.").arg(onText));
        if (!ParseTimeOfDay(offText, off))
            return Fail(out, error, tr("The power time \"%1\" is not a time of day.").arg(offText));
        // A time of 7:30 is 450 minutes: hour 450/60 = 7 and minute 450%60 = 30, each passed
        // through ToBcd.
        entries.append(char(ToBcd(on / 60)));
        entries.append(char(ToBcd(on % 60)));
        // An off time of 23:59 (1439 minutes) is sent as the bytes 24h and 00h, not as hour 23 and
        // minute 59.
        if (off == 23 * 60 + 59) {
            entries.append(char(0x24));
            entries.append(char(0x00));
        } else {
            entries.append(char(ToBcd(off / 60)));
            entries.append(char(ToBcd(off % 60)));
        }
        ++n;
    }
    FixedPayload({0xA3, 0x01, 0x01}, out, nullptr);
    // The length counts one count byte plus four bytes for each entry. Two used entries give 9,
    // then the count 2, then eight entry bytes. With none used, the command still goes out with
    // length 1 and count 0.
    PutU16(out, 1 + 4 * n);
    out.append(char(n));
    out.append(entries);
    return Done(error);
}

bool BuildNetworkSetCmd(const Json& screenList, const QString& screenId, CommandPayload& out, QString* error)
{
    out.clear();
    const Json* s = LastScreenById(screenList, screenId);
    if (!s)
        return Fail(out, error, tr("The screen was not found."));

    // FieldWriter and DottedQuad both append to b. The order of the calls below is therefore the
    // order of the fields in the body.
    QByteArray b;
    FieldWriter w(b, ScreenOwner(*s));
    if (!w.keyU8(*s, "Net_ConnnectMode").ok())
        return Fail(out, error, w.reason());
    // The second member of each pair is only marked for translation. It is translated by tr(what)
    // when a refusal message is built.
    const std::pair<const char*, const char*> addresses[] = {
        {"Net_IP", QT_TRANSLATE_NOOP("Kestrova", "IP address")},
        {"Net_mark", QT_TRANSLATE_NOOP("Kestrova", "subnet mask")},
        {"Net_gateway", QT_TRANSLATE_NOOP("Kestrova", "gateway")}};
    for (const auto& [key, what] : addresses) {
        const QString text = jStr(*s, key);
        if (!DottedQuad(text, b))
            return Fail(out, error, tr("The %1 \"%2\" is not a valid address.").arg(tr(what), text));
    }
    // The chain is checked once through ok(). The reason reported is the one the writer recorded.
    if (!w.keyU16(*s, "Net_port").keyU8(*s, "Net_ServerMode").ok())
        return Fail(out, error, w.reason());
    const QString serverIp = jStr(*s, "Net_ServerIP");
    if (!DottedQuad(serverIp, b))
        return Fail(out, error, tr("The %1 \"%2\" is not a valid address.").arg(tr("server IP address"), serverIp));
    if (!w.keyU16(*s, "Net_ServerPort").ok())
        return Fail(out, error, w.reason());
    // The server access password takes a fixed eight-byte field. When it cannot be written, the
    // message tells the operator it must be at most 8 printable characters.
    if (!ZeroPaddedText(jStr(*s, "Net_ServerAccessPassword"), 8, b))
        return Fail(out, error, tr("The server access password must be at most 8 printable characters."));
    if (!w.keyU16(*s, "Net_ServerHeartBeatInterval").ok())
        return Fail(out, error, w.reason());
    // The very form server mode matches the controller's announcement against.
    if (!NetworkIdField(jStr(*s, "Network_ID"), b))
        return Fail(out, error, tr("The network id must be at most 12 printable characters."));

    // The five-byte header is prepended only after the whole body has been built, so any failure
    // above leaves no header in out.
    FixedPayload({0xA4, 0x05, 0x01, 0x00, 0x00}, out, nullptr);
    out.append(b);
    return Done(error);
}

bool BuildMacSetCmd(const Json& screenList, const QString& screenId, CommandPayload& out, QString* error)
{
    out.clear();
    const Json* s = LastScreenById(screenList, screenId);
    if (!s)
        return Fail(out, error, tr("The screen was not found."));
    const QString mac = jStr(*s, "Net_mac");
    // The parts must be separated by "-". Any other separator leaves one part, which is refused.
    const QStringList parts = mac.trimmed().split(QLatin1Char('-'));
    QByteArray b;
    bool valid = parts.size() == 6;
    // The loop stops at the first part that is not valid. b is then discarded, because valid stays
    // false.
    for (int i = 0; valid && i < 6; ++i) {
        const QString& p = parts[i];
        // One or two hexadecimal digits, as the MAC dialog stores them ("0", "a", "1C").
        valid = (p.size() == 1 || p.size() == 2) && HexDigit(p[0]) >= 0 && HexDigit(p.back()) >= 0;
        // "1C" gives 1*16+12 = 28, which is 1Ch, and "a" gives 10. For a single digit, p[0] and
        // p.back() are the same character.
        if (valid)
            b.append(char(p.size() == 1 ? HexDigit(p[0]) : HexDigit(p[0]) * 16 + HexDigit(p[1])));
    }
    if (!valid)
        return Fail(out, error, tr("The MAC address \"%1\" is not six hexadecimal pairs.").arg(mac));
    FixedPayload({0xA4, 0x06, 0x01, 0x00, 0x00}, out, nullptr);
    out.append(b);
    return Done(error);
}

bool BuildDynamicArea2Cmd(const Json& programs, const Json& screenRecord, int programIndex, int zoneIndex,
                          CommandPayload& out, QString* error)
{
    out.clear();
    if (!programs.is_array() || programIndex < 0 || programIndex >= int(programs.size()))
        return Fail(out, error, tr("The program was not found."));
    const Json& zones = jArr(programs[size_t(programIndex)], "Pro_lstArea");
    // If Pro_lstArea is empty, every zoneIndex falls outside the range and is refused.
    if (zoneIndex < 0 || zoneIndex >= int(zones.size()))
        return Fail(out, error, tr("The zone was not found."));
    const Json& z = zones[size_t(zoneIndex)];
    QString reason;
    // The zone is checked against the screen's width and height before anything is written. The
    // geometry written below relies on that check.
    if (!ZoneInsideScreen(z, jInt64(screenRecord, "Screen_Width"), jInt64(screenRecord, "Screen_Height"), reason))
        return Fail(out, error, reason);

    FixedPayload({0xA4, 0x01, 0x01, 0x00, 0x00}, out, nullptr);
    FieldWriter w(out, ZoneOwner(z));
    // Inside the screen the geometry fits its fields; the left edge and the
    // width go in units of 8 pixels.
    AppendZonePlace(w, jInt64(z, "Area_X"), jInt64(z, "Area_Y"), jInt64(z, "Area_Width"), jInt64(z, "Area_Height"));
    // Each write goes on in the wire order, whatever the writes before it did. Errors are looked
    // at only once, through ok() below.
    w.keyU8(z, "AreaDY2_DataType");
    w.keyU8(z, "AreaDY2_FontType_PageCount");
    w.keyU8(z, "AreaDY2_Status");
    w.keyU16(z, "AreaDY2_TimeOut");
    w.keyU8(z, "Area_SingleLine");
    w.keyU8(z, "Area_LineSpace");
    w.keyU8(z, "Area_NewLine");
    w.keyU16(z, "Area_Showtime");
    // Six zero bytes close the body.
    w.raw(QByteArray(6, char(0)));
    if (!w.ok())
        return Fail(out, error, w.reason());
    return Done(error);
}

} // namespace kestrova
