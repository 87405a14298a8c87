#include "model/IdStamp.h"

#include <mutex>

namespace kestrova {

QString IdStampOf(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    return QString::asprintf("%.2d%.2d%.2d%.2d%.2d%.3d", d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec());
}

QString IdStamp()
{
    static std::mutex mutex;
    static qint64 last = 0;
    std::lock_guard<std::mutex> lock(mutex);
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now <= last)
        now = last + 1;
    last = now;
    return IdStampOf(QDateTime::fromMSecsSinceEpoch(now));
}

} // namespace kestrova
