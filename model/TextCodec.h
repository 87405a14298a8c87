#pragma once
// Text conversion between UTF-16 and the "ANSI code page", which is GBK here.
#include <QByteArray>
#include <QString>

namespace kestrova {

// A character GBK cannot hold becomes '?'.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
// Text of a file: a BOM (FF FE, FE FF, EF BB BF) decides; without one,
// valid UTF-8 is taken as UTF-8, anything else as GBK.
QString decodeTextFile(const QByteArray& bytes);
// Text of a zone's ".txt" file: a BOM decides, without one the text is GBK.
QString decodeZoneText(const QByteArray& bytes);

} // namespace kestrova
