#include "model/IdStamp.h"

#include <limits>
#include <mutex>

namespace kestrova {

QString IdStampOf(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    return QString::asprintf("%.2d%.2d%.2d%.2d%.2d%.3d", d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec());
}

QString NextIdStamp(const QDateTime& now, qint64& lastWallMs)
{
    // The local date and time read as if they were UTC: milliseconds of the
    // wall clock, which only moves forward here.
    qint64 wall = QDateTime(now.date(), now.time(), Qt::UTC).toMSecsSinceEpoch();
    if (wall <= lastWallMs)
        wall = lastWallMs + 1;
    lastWallMs = wall;
    return IdStampOf(QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC));
}

QString IdStamp()
{
    static std::mutex mutex;
    static qint64 last = std::numeric_limits<qint64>::min();
    std::lock_guard<std::mutex> lock(mutex);
    return NextIdStamp(QDateTime::currentDateTime(), last);
}

} // namespace kestrova
