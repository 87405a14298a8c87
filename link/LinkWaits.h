#pragma once
// The waits of a send end early when the thread that runs it (a send task)
// was asked to stop (QThread::requestInterruption).
#include <QThread>

#include <algorithm>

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

} // namespace kestrova
