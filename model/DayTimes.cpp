/*
 * Converts between "H:MM"-style text and minutes after midnight. Parsing checks digits and ranges
 * strictly; formatting wraps any integer into a single day.
 */
#include "model/DayTimes.h"

#include <QStringList>

namespace kestrova {

bool ParseTimeOfDay(const QString& text, int& minutes)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    int v[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p.isEmpty() || p.size() > 2)
            return false;
        for (QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        v[i] = p.toInt();
    }
    // Hours must be 0..23 and minutes and seconds 0..59. Seconds are checked but dropped:
    // "7:05:59" gives 425.
    if (v[0] > 23 || v[1] > 59 || v[2] > 59)
        return false;
    minutes = v[0] * 60 + v[1];
    return true;
}

QString FormatTimeOfDay(int minutes)
{
    const int day = 24 * 60;
    // The double modulo keeps negative input in range: -30 becomes 1410, which is "23:30".
    const int m = ((minutes % day) + day) % day;
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace kestrova
