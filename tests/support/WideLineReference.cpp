#include "WideLineReference.h"

#include "convert/BitPlanes.h"
#include "convert/TextRender.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kestrova::test {

// How the reference is made, and when it is exact.
//
// The document is laid out as the running line lays it out: at the zone's
// width (a ".txtf"/".txts" running line does not wrap, an ".rtf" or ".txt"
// one does). Each laid-out line is drawn alone by Qt's own document drawing
// (QAbstractTextDocumentLayout::draw, its clip on a band of rows that only
// that line's box holds: the layout draws the line, its paragraph's list
// mark, its pictures, its letters' backgrounds, wherever their ink goes),
// moved by whole pixels, and placed in the zone's rows: a line whose box
// fits is centred, a taller one starts at the zone's top (as a page taller
// than its zone is drawn). Its lit pixels in the zone's rows are added up.
//
// A running line that shows every line as laid out, moved by whole pixels
// (letters moved by a fraction of a pixel are drawn from other glyph images
// and at other pixels, and light others), side by side with nothing
// covered, lights exactly as many pixels, from the column the first line
// lights first. The comparison is made only where that cannot depend on
// what a running line is free to choose:
// - no tables, frames (but empty ones), rules, paragraph or page
//   backgrounds: they reach across the page's width, which a running line
//   does not have;
// - no list item of several lines (its mark is drawn with each of them);
// - every line's box holds rows no other line's box holds (else no drawing
//   shows that line alone: paragraphs pulled over each other by negative
//   margins);
// - a line whose box fits the zone has all its ink inside the zone's rows
//   where it is placed (then wherever a running line puts a line that fits,
//   it shows it whole); a taller one shows the zone's rows from its top;
// - the document's first line, where what lies above it (a margin of its
//   paragraph or of the page) moves it down, still fits the zone below that
//   (as the first page starts at the document's top, a running line may
//   keep it there);
// - no line's ink meets the next one's: what lies right of a line's text end
//   and what lies left of the next line's start (its indent and list mark
//   for a line aligned to the left, its text start for any other: a running
//   line may drop where centring or right alignment within the zone's width
//   puts a line) leave room between them; no ink lies before the first line's
//   start or after the last line's end, nor left of the page's edge in a
//   line aligned to the left (the page cuts it there).
// The first lit column is compared where the pixels are, when the
// document's first line lights anything, starts right of the page's left
// edge and is aligned to the left, left to right (a running line may drop
// the offset of any other alignment).
namespace {

// Text without a colour of its own is drawn red, as on the sign.
const QColor kTextColour(255, 0, 0);
// Rows looked at above and below the zone, to see ink that leaves it.
constexpr int kInkRows = 32;
// Pixels of one canvas a line is drawn in, a strip at a time.
constexpr qint64 kCanvasPixels = qint64(8) << 20;
// Lines looked at on either side for boxes that overlap a line's.
constexpr int kNeighbours = 32;

struct Line {
    QTextBlock block;
    int indexInBlock = 0;
    qreal top = 0, height = 0;          // its box in the document
    int boxTop = 0, boxHeight = 0;      // as the renderings round it
    qreal textLeft = 0, textRight = 0;  // where its text is drawn
    bool leftAligned = false;           // left to right, no offset from its alignment
    // What drawing it alone lit.
    qint64 lit = 0;
    qint64 inkLeft = LLONG_MAX, inkRight = LLONG_MIN; // in the zone's rows, document columns (right excluded)
    bool inkLeavesZone = false;
};

bool isLit(QRgb px) { return (px & 0xFFFFFF) != 0; }

// A band of rows in line i's box that no other line's box touches, or none.
bool bandOf(const QList<Line>& lines, int i, qreal& from, qreal& to)
{
    const Line& l = lines[i];
    constexpr qreal kHalf = 1.0 / 32, kKeep = 1.0 / 16;
    for (const qreal f : {0.5, 0.25, 0.75, 0.125, 0.875, 0.375, 0.625}) {
        const qreal c = l.top + l.height * f;
        bool free = true;
        for (int j = std::max(0, i - kNeighbours); free && j < std::min<int>(int(lines.size()), i + kNeighbours + 1); ++j)
            if (j != i && lines[j].top <= c + kHalf + kKeep && lines[j].top + lines[j].height >= c - kHalf - kKeep)
                free = false;
        if (free) {
            from = c - kHalf;
            to = c + kHalf;
            return true;
        }
    }
    return false;
}

// Draws line i alone, placed in the zone, and notes what it lights.
void drawAlone(QTextDocument& doc, Line& l, qreal bandFrom, qreal bandTo, int zoneHeight)
{
    const int placed = l.boxHeight <= zoneHeight ? (zoneHeight - l.boxHeight) / 2 : 0;
    const int rows = zoneHeight + 2 * kInkRows;
    const int pad = std::max(64, l.boxHeight);
    const qint64 from = qint64(std::floor(std::min<qreal>(0, l.textLeft))) - pad;
    const qint64 to = qint64(std::ceil(l.textRight)) + pad;
    const qint64 stripWidth = std::max<qint64>(64, kCanvasPixels / rows);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, kTextColour);
    ctx.clip = QRectF(-1e7, bandFrom, 2e7, bandTo - bandFrom);
    QImage canvas;
    for (qint64 x0 = from; x0 < to; x0 += stripWidth) {
        const int w = int(std::min(stripWidth, to - x0));
        if (canvas.width() != w)
            canvas = ZoneRaster::makeImage(w, rows);
        canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            PrepareRasterPainter(painter);
            painter.setClipRect(QRect(0, 0, w, rows));
            painter.translate(qreal(-x0), qreal(kInkRows + placed - l.boxTop));
            doc.documentLayout()->draw(&painter, ctx);
        }
        SnapToStandardColors(canvas);
        for (int y = 0; y < rows; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            const bool inZone = y >= kInkRows && y < kInkRows + zoneHeight;
            for (int x = 0; x < w; ++x) {
                if (!isLit(row[x]))
                    continue;
                if (!inZone) {
                    l.inkLeavesZone = true;
                    continue;
                }
                ++l.lit;
                l.inkLeft = std::min(l.inkLeft, x0 + x);
                l.inkRight = std::max(l.inkRight, x0 + x + 1);
            }
        }
    }
}

} // namespace

WideLineReference ReferenceForRunningLine(QTextDocument& doc, int zoneWidth, int zoneHeight)
{
    WideLineReference out;
    auto notComparable = [&](const QString& why) {
        out.pixelsWhyNot = why;
        out.firstColumnWhyNot = why;
        return out;
    };
    if (zoneWidth <= 0 || zoneHeight <= 0)
        return notComparable(QStringLiteral("no zone"));
    TextPageLayout layout(doc); // lays the document out as the renderings do
    layout.FormatDocumentPages(zoneWidth, INT_MAX, false);
    if (DocumentVShift(doc) < 0 || DocumentVShift(doc) > 2)
        return notComparable(QStringLiteral("a vertical placement that draws nothing"));

    QTextFrame* root = doc.rootFrame();
    const QTextFrameFormat rootFormat = root->frameFormat();
    // Tables and frames beside the text; an empty frame in the flow without
    // a border or a background (the parser makes one for a picture now and
    // then) draws nothing.
    for (QTextFrame* frame : root->childFrames()) {
        const QTextFrameFormat f = frame->frameFormat();
        if (frame->lastPosition() >= frame->firstPosition() || f.position() != QTextFrameFormat::InFlow
            || f.border() > 0 || f.background().style() != Qt::NoBrush)
            return notComparable(QStringLiteral("tables or frames"));
    }
    if (rootFormat.background().style() != Qt::NoBrush)
        return notComparable(QStringLiteral("a page background"));

    QList<Line> lines;
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* tl = block.layout();
        if (!tl || !block.isVisible())
            continue;
        const QTextBlockFormat bf = block.blockFormat();
        if (bf.background().style() != Qt::NoBrush)
            return notComparable(QStringLiteral("paragraph backgrounds"));
        if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return notComparable(QStringLiteral("rules"));
        if (block.textList() && tl->lineCount() > 1)
            return notComparable(QStringLiteral("a list item of several lines"));
        const QPointF origin = docLayout->blockBoundingRect(block).topLeft();
        const bool ltr = block.textDirection() == Qt::LeftToRight;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            Line l;
            l.block = block;
            l.indexInBlock = i;
            l.top = origin.y() + line.y();
            l.height = line.height();
            l.boxTop = qRound(l.top);
            l.boxHeight = std::max(0, qRound(l.top + l.height) - l.boxTop);
            const QRectF text = line.naturalTextRect();
            l.textLeft = origin.x() + text.left();
            l.textRight = l.textLeft + text.width();
            l.leftAligned = ltr && std::abs(text.left() - line.x()) < 1.0 / 64;
            lines.append(l);
        }
    }

    for (int i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        if (l.boxHeight <= 0 || l.height <= 0)
            continue;
        qreal from = 0, to = 0;
        if (!bandOf(lines, i, from, to))
            return notComparable(QStringLiteral("lines drawn over each other"));
        drawAlone(doc, l, from, to, zoneHeight);
    }

    // Where the lines meet, and where they are placed.
    const Line* firstLine = nullptr;
    for (const Line& l : lines)
        if (l.boxHeight > 0) {
            firstLine = &l;
            break;
        }
    const Line* previous = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.boxHeight <= 0)
            continue;
        // The document's first line is where the text starts: what lies
        // above it (a margin of its paragraph or of the page) may move it
        // down, as it moves the first page's.
        if (&l == firstLine && l.lit > 0 && (l.boxTop < 0 || (l.boxTop > 0 && l.boxTop + l.boxHeight > zoneHeight)))
            return notComparable(QStringLiteral("the first line moved down by what lies above it"));
        if (l.boxHeight <= zoneHeight && l.inkLeavesZone)
            return notComparable(QStringLiteral("ink beyond the zone's rows of a line that fits"));
        out.light.litPixels += l.lit;
        if (l.lit == 0)
            continue;
        const qreal boxLeft = l.leftAligned ? std::min<qreal>(0, l.textLeft) : l.textLeft;
        const qreal lead = qreal(l.inkLeft) - boxLeft;
        if (l.leftAligned && l.inkLeft < 0)
            return notComparable(QStringLiteral("ink left of the page's edge"));
        if (!previous && lead < 0)
            return notComparable(QStringLiteral("ink before the first line's start"));
        if (previous && (previous->textRight - qreal(previous->inkRight)) + lead < 0)
            return notComparable(QStringLiteral("ink of a line meets the next line's"));
        previous = &l;
    }
    if (previous && qreal(previous->inkRight) > previous->textRight)
        return notComparable(QStringLiteral("ink after the last line's end"));
    out.pixelsComparable = true;

    // The first column: the document's first line, aligned to the left.
    const Line* first = firstLine;
    if (!first || first->lit == 0) {
        out.firstColumnWhyNot = QStringLiteral("the first line lights nothing");
    } else if (!first->leftAligned) {
        out.firstColumnWhyNot = QStringLiteral("the first line is not aligned to the left, left to right");
    } else if (first->textLeft < 0) {
        out.firstColumnWhyNot = QStringLiteral("the first line starts left of the page's edge");
    } else {
        out.light.firstLitColumn = first->inkLeft;
        out.firstColumnComparable = true;
    }
    if (out.light.litPixels == 0)
        out.light.firstLitColumn = -1;
    return out;
}

void RunningLineLightCounter::add(const QImage& slice)
{
    for (int y = 0; y < slice.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(slice.constScanLine(y));
        for (int x = 0; x < slice.width(); ++x) {
            if (!isLit(row[x]))
                continue;
            ++m_light.litPixels;
            if (m_light.firstLitColumn < 0 || m_left + x < m_light.firstLitColumn)
                m_light.firstLitColumn = m_left + x;
        }
    }
    m_left += slice.width();
}

} // namespace kestrova::test
