#pragma once
// Our own reader of the RTF files operators give to text zones: paragraphs,
// alignment, indents and spacing, font face and size, bold, italic,
// underline, strike-out, the colour table (text and highlight colours),
// \uN characters and \'hh bytes in the document's (or the font's) code page.
// Groups it does not know are skipped; nothing in a file is fatal. Spacing,
// indents and font sizes are held to the ranges of convert/LayoutLimits.h;
// page sizes and margins of the page are not read (the zone sizes the page).
#include "convert/LayoutLimits.h" // TextBounds

#include <QByteArray>
#include <QStringList>

class QTextDocument;

namespace kestrova {

// Whether the bytes start with the RTF signature "{\rtf".
bool LooksLikeRtf(const QByteArray& data);

// Replaces the document's content with the RTF text. Returns false (leaving
// the document empty) when the data does not start with "{\rtf". With the
// bounds off, sizes are taken as the file gives them. *boundsCut tells what
// the bounds changed, each a sentence for the operator.
bool ImportRtf(const QByteArray& data, QTextDocument& doc, TextBounds bounds = TextBounds::On,
               QStringList* boundsCut = nullptr);

} // namespace kestrova
