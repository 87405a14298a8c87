#pragma once
// `ZoneTextFile`: the plain text files of font and dynamic zones as the
// program's text editor writes them: the byte-order mark FF FE, then the
// text in UTF-16 little-endian, lines separated by CR LF and no line break
// after the last line (an empty text is the two bytes of the mark).
//
// Reading takes the encoding from the first bytes: FF FE UTF-16
// little-endian, FE FF UTF-16 big-endian, EF BB BF UTF-8; without a mark,
// UTF-8 when the bytes are valid UTF-8, else the ANSI code page (GBK)
// (decodeTextFile, model/TextCodec.h). The mark is not part of the text.
#include <QByteArray>
#include <QString>

namespace kestrova {

// The file's bytes for a text whose lines are separated by "\n" (a CR LF,
// a lone CR and the paragraph and line separators U+2029 and U+2028 count
// as line breaks too).
QByteArray EncodeZoneTextFile(const QString& text);
// The text of a file's bytes, its lines separated by "\n". lossless: as
// decodeTextFile gives it (false when some bytes are not text).
QString DecodeZoneTextFile(const QByteArray& bytes, bool* lossless = nullptr);

// Reads the text of a file. False, with the reason, when there is no file
// of that name or it cannot be read.
bool ReadZoneTextFile(const QString& path, QString& text, QString* error = nullptr, bool* lossless = nullptr);
// Writes the text as a `ZoneTextFile` in one piece (a temporary file
// renamed over the file, so the file holds the old text or the new one),
// making its folder when it is missing. False, with the reason, when it
// could not be written; the file is then unchanged.
bool WriteZoneTextFile(const QString& path, const QString& text, QString* error = nullptr);

} // namespace kestrova
