#pragma once
// Our own reader of the RTF files operators give to text zones: paragraphs,
// alignment, indents and spacing, font face and size, bold, italic,
// underline, strike-out, the colour table (text and highlight colours),
// \uN characters and \'hh bytes in the document's (or the font's) code page.
// Groups it does not know are skipped; nothing in a file is fatal. Page
// sizes and margins of the page are not read (the zone sizes the page).
#include <QByteArray>

class QTextDocument;

namespace kestrova {

// Whether the bytes start with the RTF signature "{\rtf".
bool LooksLikeRtf(const QByteArray& data);

// Replaces the document's content with the RTF text, sizes as the file
// gives them. Returns false (leaving the document empty) when the data does
// not start with "{\rtf".
bool ImportRtf(const QByteArray& data, QTextDocument& doc);

} // namespace kestrova
