#pragma once
// The waits of a send end early when the thread that runs it (a send task)
// was asked to stop (QThread::requestInterruption).
#include "link/ReplyLedger.h"

#include <QThread>

#include <algorithm>
#include <functional>
#include <utility>

namespace kestrova {

inline bool StopRequested()
{
    QThread* t = QThread::currentThread();
    return t && t->isInterruptionRequested();
}

// Sleeps ms in slices of 20 ms; a stop request ends it early.
inline void SleepInterruptible(int ms)
{
    for (int left = ms; left > 0 && !StopRequested(); left -= 20)
        QThread::msleep(ulong(std::min(left, 20)));
}

// The reader of a connection that can only be looked at, not waited on (a
// GPRS device, a server-mode connection): one look per read; when it brought
// nothing, the pause of the read before the next.
inline ReplyReader PollingReader(std::function<QByteArray()> look)
{
    return [look = std::move(look)](QByteArray& out, int waitMs) {
        const QByteArray got = look();
        out.append(got);
        if (got.isEmpty() && waitMs > 0)
            SleepInterruptible(waitMs);
        return true;
    };
}

} // namespace kestrova
