#pragma once
// What a running line should show, from Qt's own drawing of the document:
// the file drawn as one wide page, against which a running line's slices,
// joined one after another, are held. A running line shows each page as
// the layout draws it, side by side with nothing covered, so both light the
// same pixels, from the same first column.
#include "convert/TextRender.h"

#include <QtGlobal>

class QTextDocument;

namespace kestrova::test {

// Lit pixels (any colour the standard colours show, not black) and the
// first column that holds one (-1: none).
struct LitShape {
    qint64 litPixels = 0;
    qint64 firstLitColumn = -1;

    bool operator==(const LitShape& o) const { return litPixels == o.litPixels && firstLitColumn == o.firstLitColumn; }
};

// The document as one wide page: laid out as a running line on a W x H
// zone lays it out (at the zone's width), drawn by Qt's own document
// drawing on a canvas that holds it all, in the rows the zone shows of each
// page of the running line (the lines it shows together, as high as the
// zone at most), each row once. The first lit column is that of the first
// page that lights anything: where the running line's first lit column is
// when the pages before it take no room (a line of spaces does take room).
// What a running line cannot show as the page does: a background beyond the
// end of its paragraph's text, and letters reaching into the rows of
// another of its pages.
LitShape WidePageLit(QTextDocument& doc, int zoneWidth, int zoneHeight);

// A running line's slices joined: every slice as the given way draws it
// (the plain way draws every slice, dark ones too, so their columns count
// from the line's start; the quick way leaves dark ones out, so only its
// lit pixels count).
LitShape RunningLineLit(QTextDocument& doc, int zoneWidth, int zoneHeight, RenderWay way = RenderWay::Plain);

} // namespace kestrova::test
