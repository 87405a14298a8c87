// Payload builders of the commands with fixed bytes and of the commands
// that carry a short name. The screen-record commands live in
// PayloadsScreen.cpp, the password commands in PayloadsPassword.cpp.
#include "link/Payloads.h"
#include "link/PayloadsInternal.h"
#include "convert/DynamicData.h"
#include "model/FieldWriter.h"

#include <QCoreApplication>

namespace kestrova {

namespace payload_detail {

// Every failing builder returns through here. It leaves out empty, and the reason reaches the
// caller only when error is not null.
bool Fail(CommandPayload& out, QString* error, const QString& reason)
{
    out.clear();
    if (error)
        *error = reason;
    return false;
}

// Clears the reason on success, so a caller that reuses one string never sees a stale reason.
bool Done(QString* error)
{
    if (error)
        error->clear();
    return true;
}

// Low byte first: 1234h gives 34 12. Bits above the sixteenth are dropped.
void PutU16(QByteArray& b, long long v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Four bytes, low byte first. Bits above the thirty-second are dropped.
void PutU32(QByteArray& b, long long v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Overwrites four bytes in place, so b must already hold offset + 4 bytes. It sets a length that
// is known only after the body is built.
void PutU32At(QByteArray& b, int offset, long long v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((v >> (8 * i)) & 0xFF);
}

// Each character from 20h to 7Eh becomes one byte, and the rest of the width is filled with 00:
// "AB" at width 4 gives 41 42 00 00. An empty, too long or unprintable name returns false.
bool NameBytes(const QString& name, int width, QByteArray& bytes, QString* reason)
{
    bytes.clear();
    if (name.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("Kestrova", "The name is empty.");
        return false;
    }
    if (name.size() > width) {
        if (reason)
            *reason = QCoreApplication::translate("Kestrova", "The name \"%1\" is longer than %2 characters.")
                          .arg(name).arg(width);
        return false;
    }
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            if (reason)
                *reason = QCoreApplication::translate("Kestrova", "The name \"%1\" holds a character that cannot be sent.")
                              .arg(name);
            return false;
        }
        bytes.append(char(c.unicode()));
    }
    while (bytes.size() < width)
        bytes.append(char(0));
    return true;
}

// Clears out before appending. Builders that add bytes after this call pass a null error and call
// Done themselves.
bool FixedPayload(std::initializer_list<uint8_t> bytes, CommandPayload& out, QString* error)
{
    out.clear();
    for (uint8_t b : bytes)
        out.append(char(b));
    return Done(error);
}

} // namespace payload_detail

using namespace payload_detail;

bool BuildFormatCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA1, 0x00, 0x01, 0x00, 0x00}, out, error); }
bool BuildPingCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x00, 0x01, 0x00, 0x00}, out, error); }
bool BuildSystemResetCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x01, 0x01, 0x00, 0x00}, out, error); }
bool BuildScreenStatusCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x02, 0x01, 0x00, 0x00}, out, error); }
bool BuildFirmwareQueryCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x04, 0x01, 0x05, 0x00}, out, error); }
// These two payloads are four bytes long, not five.
bool BuildFormatExternalFlashCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x09, 0x00, 0x00}, out, error); }
bool BuildReadBannerCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA2, 0x0B, 0x00, 0x00}, out, error); }
bool BuildReadCopyrightCmd(CommandPayload& out, QString* error) { return BuildReadBannerCmd(out, error); }
bool BuildTimerPowerCancelCmd(CommandPayload& out, QString* error) { return FixedPayload({0xA3, 0x08, 0x01, 0x00, 0x00}, out, error); }
bool BuildDeleteDynamicArea2Cmd(CommandPayload& out, QString* error) { return FixedPayload({0xA4, 0x04, 0x01, 0x00, 0x00}, out, error); }

bool BuildDeleteFileCmd(const QString& name, CommandPayload& out, QString* error)
{
    out.clear();
    QByteArray n;
    QString reason;
    // The name is checked before any byte is written, so a refused name leaves out empty.
    if (!NameBytes(name, 4, n, &reason))
        return Fail(out, error, reason);
    FixedPayload({0xA1, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00}, out, nullptr);
    out.append(n);
    return Done(error);
}

bool BuildFirmwareActivateCmd(const QString& name, CommandPayload& out, QString* error)
{
    out.clear();
    QByteArray n;
    QString reason;
    if (!NameBytes(name, 4, n, &reason))
        return Fail(out, error, reason);
    FixedPayload({0xA2, 0x05, 0x01, 0x09, 0x00}, out, nullptr);
    out.append(n);
    return Done(error);
}

// The tens digit goes into the high nibble and the units into the low one, so 23 gives 23h. Digits
// above the tens are dropped (123 gives 23h), which is why callers keep the value to 0 to 99.
uint8_t ToBcd(int value)
{
    return uint8_t(((value / 10) % 10) << 4 | (value % 10));
}

bool BuildTimeCorrectCmd(int year, int month, int day, int hour, int minute, int second, int weekday,
                         CommandPayload& out, QString* error)
{
    out.clear();
    if (year < 0 || year > 9999)
        return Fail(out, error, QCoreApplication::translate("Kestrova", "The year %1 cannot be sent.").arg(year));
    // The six values share one range check and are written in this order after the year.
    const int fields[] = {month, day, hour, minute, second, weekday};
    for (int v : fields) {
        if (v < 0 || v > 99)
            return Fail(out, error, QCoreApplication::translate("Kestrova", "The time value %1 cannot be sent.").arg(v));
    }
    FixedPayload({0xA2, 0x03, 0x01, 0x08, 0x00}, out, nullptr);
    // The low two digits of the year come first: year 1234 writes 34h, then 12h.
    out.append(char(ToBcd(year % 100)));
    out.append(char(ToBcd(year / 100)));
    for (int v : fields)
        out.append(char(ToBcd(v)));
    return Done(error);
}

bool BuildReadParametersCmd(int code, CommandPayload& out, QString* error)
{
    out.clear();
    // High byte first, the reverse of PutU16: A20Ah gives A2 0A.
    out.append(char((code >> 8) & 0xFF));
    out.append(char(code & 0xFF));
    out.append(char(0x01));
    out.append(char(0x00));
    out.append(char(0x00));
    return Done(error);
}

bool BuildScanTimeCmd(int value, CommandPayload& out, QString* error)
{
    FixedPayload({0xA2, 0x0C, 0x02, 0x00}, out, nullptr);
    // Appends to the four fixed bytes. A value the byte cannot hold makes the builder fail, and
    // Fail clears out.
    FieldWriter w(out);
    if (!w.u8(value, QStringLiteral("Screen_ScanTime")).ok())
        return Fail(out, error, w.reason());
    return Done(error);
}

bool BuildLockScreenCmd(int lock, int secondFlag, CommandPayload& out, QString* error)
{
    FixedPayload({0xA2, 0x0D, 0x02, 0x00}, out, nullptr);
    // The second flag comes before the lock flag. Any value other than 1 writes 00.
    out.append(char(secondFlag == 1 ? 1 : 0));
    out.append(char(lock == 1 ? 1 : 0));
    return Done(error);
}

bool BuildLockProgramCmd(const QString& name, int lock, int secondFlag, CommandPayload& out, QString* error)
{
    out.clear();
    QByteArray n;
    QString reason;
    if (!NameBytes(name, 4, n, &reason))
        return Fail(out, error, reason);
    // Same flag order as the screen lock, followed by the four name bytes.
    FixedPayload({0xA3, 0x04, 0x01, 0x06, 0x00}, out, nullptr);
    out.append(char(secondFlag == 1 ? 1 : 0));
    out.append(char(lock == 1 ? 1 : 0));
    out.append(n);
    return Done(error);
}

bool BuildPowerSwitchCmd(uint8_t state, CommandPayload& out, QString* error)
{
    FixedPayload({0xA3, 0x00, 0x01, 0x01, 0x00}, out, nullptr);
    // The state byte is written as given, with no range check.
    out.append(char(state));
    return Done(error);
}

bool BuildDeleteDynamicArea2PageCmd(int page, CommandPayload& out, QString* error)
{
    out.clear();
    // The same page numbers as the page update (A402h) can name.
    QString reason;
    // The page must pass DynamicArea2PageFits before any byte is written. Otherwise its reason is
    // passed on.
    if (!DynamicArea2PageFits(page, reason))
        return Fail(out, error, reason);
    FixedPayload({0xA4, 0x09, 0x01, 0x00, 0x00}, out, nullptr);
    out.append(char(page));
    return Done(error);
}

} // namespace kestrova
