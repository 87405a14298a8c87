#pragma once
// What a running line must light, from Qt's own drawing of the document as
// one wide page: laid out at the zone's width, cut into the pages the paged
// rendering cuts (as high as the zone), each page drawn whole by Qt's
// document drawing, however far left or right it reaches. A running line
// shows every line of the document as laid out (its indent and list mark
// included), page after page side by side with nothing covered, so its
// slices joined light as many pixels as those pages, from the column their
// first page lights first. The reference is worked out from the document
// alone: it knows nothing of how a running line groups its lines or places
// its pages.
//
// That is exact only where what a running line shows of each line does not
// depend on where its page ends; the reference says where it is not, and
// why (see the .cpp for every condition).
#include "convert/TextRender.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace kestrova::test {

// Lit pixels (any colour the standard colours show, not black) and the
// first column that holds one (-1: none), counted from the line's first
// column (the layout's left edge).
struct LitShape {
    qint64 litPixels = 0;
    qint64 firstLitColumn = -1;

    bool operator==(const LitShape& o) const { return litPixels == o.litPixels && firstLitColumn == o.firstLitColumn; }
};

struct WidePage {
    LitShape lit;
    // Why a running line need not light lit.litPixels, and why it need not
    // start lighting at lit.firstLitColumn (empty: it must).
    QString pixelsNotComparable;
    QString firstColumnNotComparable;

    bool pixelsComparable() const { return pixelsNotComparable.isEmpty(); }
    bool firstColumnComparable() const { return firstColumnNotComparable.isEmpty(); }
};

// The document (just loaded as a running line's, not yet laid out or laid
// out at this width) drawn as one wide page for a zoneWidth x zoneHeight zone.
WidePage WidePageLit(QTextDocument& doc, int zoneWidth, int zoneHeight);

// Adds up the slices of a running line, given one after another from the
// first (the plain way gives every slice, dark ones too, so their columns
// count from the line's start; the quick way leaves dark ones out, so only
// the lit pixels of what it gives count).
class RunningLineLitCounter {
public:
    void add(const QImage& slice);
    const LitShape& lit() const { return m_lit; }

private:
    LitShape m_lit;
    qint64 m_left = 0;
};

// A running line's slices joined, as the given way draws them.
LitShape RunningLineLit(QTextDocument& doc, int zoneWidth, int zoneHeight, RenderWay way = RenderWay::Plain);

} // namespace kestrova::test
