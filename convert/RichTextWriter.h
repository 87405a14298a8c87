#pragma once
// Our rich-text format written from a document: Qt's rich text (HTML),
// written from the document's formats. The writer walks the document (its
// paragraphs, lists, tables with their rows, spans and cells, other
// frames, runs of letters and pictures) and writes every property of every
// format as the markup Qt's reader (QTextDocument::setHtml, as
// ReadZoneRichText reads) maps back to exactly that property: one table of
// markup for letter formats and one for paragraph formats (RichTextWriter.cpp),
// worked out from what the reader makes of each piece of markup. Each
// paragraph is written where the reader puts it: the writer follows the
// reader's state (which paragraph the next paragraph element goes into) as
// it writes. So a written text reads back into the formats it was written
// from; what no markup reads back as (a format property the table has no
// markup for, a paragraph the reader makes itself, after a table, with
// formats of its own) is found by reading the written text back and
// comparing it with the document (RichTextDifferences, RichTextCompare.h),
// which WriteZoneRichText does.
#include "convert/RichTextCompare.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kestrova {

class ZoneTextDocument;

// The document as our rich text; the vertical placement is written by the
// caller (ZoneRichTextBytes).
QString RichTextHtml(const QTextDocument& doc);

// A zone document written as our rich text (ZoneRichTextBytes), and what
// the file shows otherwise than the document when it is read back as the
// conversion reads it (ReadZoneRichText, what it names looked for from the
// document's file folder, the document's bounds): 0 when it reads back as
// the document.
struct ZoneRichTextWrite {
    QByteArray bytes;
    RichTextAspects lost = 0;
};
ZoneRichTextWrite WriteZoneRichText(const ZoneTextDocument& doc);

// Whether a zone document read from a file's bytes (`read`) now draws
// otherwise than the file: the bytes read again as the document read them
// (what they name looked for from its file folder, its bounds) and compared
// by what is drawn (RichTextDifferences). False for a document not modified
// since it was read, and for one whose edits were undone or taken back by
// hand. The rich-text editor writes nothing when it is false: the file
// keeps its own bytes.
bool ZoneRichTextChanged(const ZoneTextDocument& doc, const QByteArray& read);

} // namespace kestrova
