/*
 * Turns the status reply's bytes into translated field texts at the offsets the header lists, and
 * names weekdays 1 to 7. Each field is decoded only when the reply is long enough to hold its
 * byte.
 */
#include "maintenance/dialogs/ScreenStatusReply.h"

#include "model/Translate.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

// Reads a byte as an unsigned value from 0 to 255; callers check the length before asking.
int byteAt(const QByteArray& b, int i) { return uint8_t(b[i]); }
// Gives two upper-case hex digits with a leading zero, so a BCD byte shows its decimal digits:
// 0x09 gives "09" and 0x23 gives "23".
QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

QString WeekdayText(int weekday)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Kestrova", "Mon."), QT_TRANSLATE_NOOP("Kestrova", "Tues."),
        QT_TRANSLATE_NOOP("Kestrova", "Wed."), QT_TRANSLATE_NOOP("Kestrova", "Thur."),
        QT_TRANSLATE_NOOP("Kestrova", "Fri."), QT_TRANSLATE_NOOP("Kestrova", "Sat."),
        QT_TRANSLATE_NOOP("Kestrova", "Sun."),
    };
    // Out-of-range values such as 0 or 8 give an empty text rather than reading outside the table.
    return weekday >= 1 && weekday <= 7 ? ktr(names[weekday - 1]) : QString();
}

ScreenStatusView DecodeScreenStatus(const QByteArray& reply)
{
    ScreenStatusView v;
    const int n = int(reply.size());
    // Each test makes sure the byte read lies inside the reply: index 5 needs at least 6 bytes.
    if (n >= 6)
        v.power = byteAt(reply, 5) == 2 ? ktr("Power off") : ktr("Power on");
    if (n >= 7)
        v.brightness = QString::number(byteAt(reply, 6));
    if (n >= 8)
        v.fontLibrary = byteAt(reply, 7) == 2 ? ktr("Font library error") : ktr("Normal", "state: working properly");
    if (n >= 9)
        v.firmware = byteAt(reply, 8) == 2 ? ktr("Firmware error") : ktr("Normal", "state: working properly");
    if (n >= 30) {
        // Binary-coded decimal: the hexadecimal digits are the decimal date and time.
        const int year = byteAt(reply, 22) | (byteAt(reply, 23) << 8);
        v.clock = QStringLiteral("%1-%2-%3 %4:%5:%6,%7")
                      .arg(QStringLiteral("%1").arg(year, 4, 16, QLatin1Char('0')).toUpper(), hex2(byteAt(reply, 24)),
                           hex2(byteAt(reply, 25)), hex2(byteAt(reply, 26)), hex2(byteAt(reply, 27)),
                           hex2(byteAt(reply, 28)), WeekdayText(byteAt(reply, 29)));
    }
    return v;
}

} // namespace kestrova
