#pragma once
// Text conversion between UTF-16 and the "ANSI code page", which is GBK here.
#include <QByteArray>
#include <QString>

namespace kestrova {

// A character GBK cannot hold becomes '?'.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
// Text of a file: a BOM (FF FE, FE FF, EF BB BF) decides; without one,
// valid UTF-8 is taken as UTF-8, anything else as GBK. The one reading of
// text files: settings, and the zones' plain text files in the editor, the
// previews and the conversion alike.
// lossless, when given, tells whether the text holds the file whole: false
// when some bytes are not text in the encoding read (they become U+FFFD,
// and written back they would be gone).
QString decodeTextFile(const QByteArray& bytes, bool* lossless = nullptr);

} // namespace kestrova
