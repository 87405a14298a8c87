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

} // namespace kestrova
