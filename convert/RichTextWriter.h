#pragma once
// Our rich-text format written from a document: Qt's rich text (HTML), mended
// where Qt's reader would read back otherwise what Qt's writer wrote.
//
// Qt's writer leaves out letter spacing; leaves it to the reader's defaults
// whether a link is underlined; writes a size given relative to the
// document's only where no size in points is set, which the document lets
// win; writes a paragraph that is not wrapped as <pre>, whose letters the
// reader sets in a fixed-pitch face, and marks the whole file as its own,
// for which the reader wraps every paragraph; writes a heading as <h1>..<h6>,
// whose letters the reader makes large and bold where the paragraph gives
// them no size or weight; writes left and right alignment as attributes,
// which the reader takes as absolute; writes a list item's letter format in
// a style of the item, which every letter of the item without a format of
// its own then takes on, and its paragraph format in a second style
// attribute; gives a cell's first paragraph a tag of its own, which the
// reader paints with the cell's background (beyond the cell, where a line is
// longer than the cell is wide); leaves out the empty paragraph before a
// table the text or a cell begins with, which the reader makes again in the
// body's or the cell's face and size and without the rule it may hold;
// writes a rule with its width alone, which the reader makes with margins of
// its own, in the face and size around it; and leaves the face and size of
// a paragraph that holds a line break to the reader, which takes those
// around the paragraph (a line that begins with a line break, and the empty
// line after one that ends the paragraph, is at least as high as the
// paragraph's own face and size make it); and writes the document's face
// and size on the body, whose style the reader gives every run of letters,
// and leaves out of a run a face, size, weight or style that is the
// document's own, so that a run that names it and one beside it that names
// none read back as one run, which the layout sets otherwise (it shapes a
// run's letters together, and a line that holds any of them is as high as
// all the run's faces make it). The writer here writes each of
// these so that the reader reads back what the document holds. What else a
// document written and read back would show otherwise is told by
// RichTextDifferences (RichTextCompare.h), which WriteZoneRichText runs.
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
