#pragma once
// A text zone's file loaded into a QTextDocument for the page renderings and
// the previews, chosen by the file's "File_Style": ".txtf" and ".txts" (our
// rich-text format: Qt rich text HTML written by our editors), ".txt" (read
// as decodeTextFile reads text files, model/TextCodec.h) and ".rtf" (our RTF
// reader).
#include "model/ZoneFiles.h" // FileStyleValue

#include <QString>

class QTextDocument;

namespace kestrova {

// Clears the document and gives it the settings every zone document has:
// no margins, the default face at 12 points without antialiasing, wrapping
// on, vertical placement centred.
void PrepareZoneDocument(QTextDocument& doc);

// The document shown for a file that is missing or cannot be read:
// one paragraph "NIL" in red, 9 points.
void MakeNilDocument(QTextDocument& doc);

// Loads the file into the document by its style. showStyle 1 (one running
// line) turns wrapping off for ".txtf"/".txts". Returns false, leaving the
// "NIL" document, when the file is missing, unreadable, of another style, an
// ".rtf" without the "{\rtf" signature, or a ".txtf"/".txts" that is not our
// rich text.
bool LoadZoneTextDocument(QTextDocument& doc, const QString& path, int fileStyle, int showStyle = 0);

// Our rich-text format: the document as Qt rich text HTML (UTF-8) with its
// vertical placement kept in a meta element. Written atomically.
QByteArray ZoneRichTextBytes(const QTextDocument& doc);
bool SaveZoneRichText(const QTextDocument& doc, const QString& path, QString* error = nullptr);
// Reads our rich-text format into the document; false when the bytes are not rich text.
bool ReadZoneRichText(const QByteArray& bytes, QTextDocument& doc);

} // namespace kestrova
