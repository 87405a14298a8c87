#pragma once
#include <QDateTime>
#include <QString>

namespace kestrova {

// The 13-digit time text behind program and zone identifiers: month, day,
// hour, minute, second (two digits each) and milliseconds (three digits).
// One generator for the whole program: a stamp is never given twice in a
// run (when the clock has not moved on, the millisecond part advances).
QString IdStamp();
// The text of one moment, without the uniqueness rule.
QString IdStampOf(const QDateTime& local);
// The uniqueness rule on its own: the stamp for the local time `now`, given
// the last moment handed out (local wall-clock time in milliseconds, kept by
// the caller and updated here). The rule works on the wall clock the text
// shows, so the hour that repeats when daylight saving ends, or a clock set
// back, still gives new stamps.
QString NextIdStamp(const QDateTime& now, qint64& lastWallMs);

} // namespace kestrova
