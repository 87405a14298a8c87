#include "RunningLineReference.h"

#include "convert/BitPlanes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kestrova::test {

// How the reference is made.
//
// The document is laid out at the zone's width and cut into pages as high as
// the zone, as the paged rendering cuts it (TextPageLayout). Each page is
// drawn by Qt's own document drawing (QAbstractTextDocumentLayout::draw), its
// rows as the paged rendering shows them (as many as the zone holds), on a
// canvas as wide as everything it draws (in pieces with margins where it is
// wide), not cut at the zone's width. Its lit pixels are added up, and its
// first lit column noted. The wide page starts, as every page on the zone
// does, at the layout's left edge: what is drawn left of it is on no page,
// nor on a running line, each of whose pages starts at that edge. Where in
// the zone's rows a page stands (centred, at the top or the bottom) does not
// change what it lights: the rows a page shows are all in the zone.
//
// Why a running line must light the same: it shows every line as laid out,
// in the rows of its page, from the layout's left edge to as far as its
// lines reach, pages side by side. Its pages may group the lines otherwise
// than the zone's pages do (a page as high as its tallest line), so the
// pixels are the same only where nothing depends on that grouping nor on
// where a page ends on the right. The conditions, each checked on Qt's
// drawing (the first that does not hold is named in pixelsNotComparable):
// - nothing is drawn across the page's width: no background or border of the
//   page, no paragraph background that lights, no rule, no table or frame
//   with a border or a background, nothing floating beside the text. A
//   running line has no page width: it shows them only as far as the text
//   they stand behind reaches (a page shows a paragraph's background to the
//   zone's edge; a running line shows it behind its text and goes on with
//   the next paragraph, as it always did);
// - no two lines share rows (paragraphs pulled over each other by negative
//   margins, cells of a table of several lines side by side), but for lines
//   one right after another in the same rows no taller than the zone (the
//   cells of a table row), which every grouping keeps on one page;
// - every line lies within the rows its page shows, or starts a page as
//   high as the zone (a line taller than the zone shows its top, as on a
//   page). A page ends where the next begins, the last where the document
//   ends, though Qt draws the letters of lines lower than their letters
//   (line heights under 100 %) below that; a running line's page ends where
//   its lines end, and shows them whole;
// - the ink of every line no taller than the zone lies within its own rows
//   (a running line may show it on a page of its own, whose rows end where
//   its box ends) and left of where its text ends (a running line ends the
//   line's page there, a column later at most); the same for what a page of
//   a line taller than the zone draws, list mark included;
// - no ink reaches the edge of what the reference draws around a line or a
//   page (it would be ink beyond what is looked at).
// The first lit column is that of the first page, where it lights, when
// that column is lit in the rows of the document's first line and none of
// the conditions on lines fails for that page: the first page of a running
// line holds that line, and starts at the first column (pages before the
// first that lights take room on a running line, as do lines before the
// first that lights).
namespace {

// Text without a colour of its own is drawn red, as on the sign.
const QColor kTextColour(255, 0, 0);
// The widest canvas drawn at once.
constexpr qint64 kPiece = 8192;

// Draws a band of the document, columns [x0, x1) and rows [y0, y1), in
// pieces of at most kPiece columns, each with `margin` columns more on either
// side that are not looked at (the painter leaves out letters whose box lies
// outside what it may draw); `draw` draws in document coordinates. `visit`
// gets every pixel the standard colours show lit.
template <typename Draw, typename Visit>
void forEachLitPixel(qint64 x0, qint64 x1, int y0, int y1, qint64 margin, const Draw& draw, const Visit& visit)
{
    if (x1 <= x0 || y1 <= y0)
        return;
    QImage canvas;
    for (qint64 px = x0; px < x1; px += kPiece) {
        const qint64 w = std::min(kPiece, x1 - px);
        const int cw = int(w + 2 * margin), ch = y1 - y0;
        if (canvas.width() != cw || canvas.height() != ch)
            canvas = ZoneRaster::makeImage(cw, ch);
        else
            canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            PrepareRasterPainter(painter);
            painter.translate(qreal(margin - px), qreal(-y0));
            draw(painter, QRectF(qreal(px - margin), y0, cw, ch));
        }
        SnapToStandardColors(canvas);
        for (int y = 0; y < ch; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (qint64 x = margin; x < margin + w; ++x)
                if (row[x] & 0xFFFFFF)
                    visit(px + x - margin, y0 + y);
        }
    }
}

struct Line {
    QTextLine line;
    QTextBlock block;
    QPointF origin;        // where the layout draws its paragraph
    int top = 0;           // its box, as the renderings round it
    int height = 0;
    qreal textLeft = 0;    // where its text is drawn
    qreal textRight = 0;
    int page = 0;
    qint64 firstLit = LLONG_MAX; // the first column its own drawing lights
};

// What of the document is drawn across the page's width, or "".
QString drawnAcrossThePage(QTextDocument& doc)
{
    auto lights = [](const QBrush& brush) {
        return brush.style() != Qt::NoBrush
               && !(brush.style() == Qt::SolidPattern && SnapToStandardColor(brush.color().rgb()) == qRgb(0, 0, 0));
    };
    QTextFrame* root = doc.rootFrame();
    if (lights(root->frameFormat().background()) || root->frameFormat().border() > 0)
        return QStringLiteral("a page background or border");
    QList<QTextFrame*> frames = root->childFrames();
    for (qsizetype k = 0; k < frames.size(); ++k) {
        QTextFrame* frame = frames[k];
        frames.append(frame->childFrames());
        const QTextFrameFormat f = frame->frameFormat();
        if (f.position() != QTextFrameFormat::InFlow)
            return QStringLiteral("pictures or tables beside the text");
        if (f.border() > 0 || lights(f.background()))
            return QStringLiteral("tables or frames with borders or backgrounds");
        if (QTextTable* table = qobject_cast<QTextTable*>(frame)) {
            // A cell's background, and the edges it has of its own.
            static constexpr QTextFormat::Property kEdges[][2] = {
                {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
                {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
                {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle},
                {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle},
            };
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextCharFormat cf = table->cellAt(r, c).format();
                    if (lights(cf.background()))
                        return QStringLiteral("tables or frames with borders or backgrounds");
                    for (const auto& edge : kEdges)
                        if (cf.doubleProperty(edge[0]) > 0
                            && (!cf.hasProperty(edge[1])
                                || cf.intProperty(edge[1]) != QTextFrameFormat::BorderStyle_None))
                            return QStringLiteral("tables or frames with borders or backgrounds");
                }
            }
        }
    }
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        if (lights(f.background()))
            return QStringLiteral("paragraph backgrounds");
        if (f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return QStringLiteral("rules");
    }
    return QString();
}

} // namespace

WidePage WidePageLit(QTextDocument& doc, int zoneWidth, int zoneHeight)
{
    WidePage out;
    if (zoneWidth <= 0 || zoneHeight <= 0) {
        out.pixelsNotComparable = out.firstColumnNotComparable = QStringLiteral("no zone");
        return out;
    }
    const int H = zoneHeight;
    // The document's pages on the zone, as the paged rendering cuts them.
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(zoneWidth, H);
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    QImage device = ZoneRaster::makeImage(1, 1); // measures at 96 dpi

    QList<Line> lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* tl = block.layout();
        if (!tl || !block.isVisible() || tl->lineCount() == 0)
            continue;
        const QPointF origin = docLayout->blockBoundingRect(block).topLeft();
        for (int i = 0; i < tl->lineCount(); ++i) {
            Line l;
            l.line = tl->lineAt(i);
            l.block = block;
            l.origin = origin;
            const QRectF text = l.line.naturalTextRect();
            l.textLeft = origin.x() + text.left();
            l.textRight = origin.x() + text.right();
            lines.append(l);
        }
    }
    const QList<TextPageLayout::Item>& items = layout.items();
    if (items.size() != lines.size()) {
        out.pixelsNotComparable = out.firstColumnNotComparable = QStringLiteral("lines the layout does not keep");
        return out;
    }
    const int pages = layout.pageCount();
    // Why a page's lines may show otherwise on a running line, by page; and
    // why only its pixels may.
    QList<QString> pageWhy(pages + 1), pagePixelsWhy(pages + 1);
    QList<QList<int>> pageLines(pages + 1);
    for (int q = 1; q <= pages; ++q) {
        const int first = layout.pageFirstItem(q);
        const int end = q < pages ? layout.pageFirstItem(q + 1) : int(items.size());
        for (int i = std::max(first, 0); i < end; ++i) {
            lines[i].page = q;
            lines[i].top = items[i].top;
            lines[i].height = items[i].height;
            pageLines[q].append(i);
        }
    }
    auto note = [&](int page, const QString& why) {
        if (pageWhy[page].isEmpty())
            pageWhy[page] = why;
    };
    auto notePixels = [&](int page, const QString& why) {
        if (pagePixelsWhy[page].isEmpty())
            pagePixelsWhy[page] = why;
    };

    // Lines that share rows. Lines one right after another in the same rows
    // (cells of a table row) are on one page however the lines are grouped,
    // as long as a page holds them. A line without text (an empty paragraph,
    // which the layout puts into the edge of a table beside it) shows
    // nothing on a running line, whatever rows it shares.
    QList<QPair<int, int>> bands; // runs of lines in the same rows: first, end
    for (int i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.height <= 0 || (l.line.naturalTextWidth() <= 0 && !(l.block.textList() && l.line.lineNumber() == 0)))
            continue;
        const int prev = bands.isEmpty() ? -1 : bands.last().second - 1;
        if (prev >= 0 && prev == i - 1 && lines[prev].top == lines[i].top && lines[prev].height == lines[i].height) {
            bands.last().second = i + 1;
            if (lines[i].height > H)
                note(lines[i].page, QStringLiteral("lines side by side taller than the zone"));
        } else {
            bands.append({i, i + 1});
        }
    }
    std::stable_sort(bands.begin(), bands.end(), [&](const QPair<int, int>& a, const QPair<int, int>& b) {
        return lines[a.first].top < lines[b.first].top;
    });
    qint64 lowest = LLONG_MIN;
    int lowestLine = -1;
    for (const auto& [first, end] : std::as_const(bands)) {
        const Line& l = lines[first];
        if (l.top < lowest) {
            note(l.page, QStringLiteral("lines sharing rows (pulled over each other, side by side)"));
            note(lines[lowestLine].page, QStringLiteral("lines sharing rows (pulled over each other, side by side)"));
        }
        if (qint64(l.top) + l.height > lowest) {
            lowest = qint64(l.top) + l.height;
            lowestLine = first;
        }
    }

    // Each line no taller than the zone, drawn alone by the layout's drawing
    // of a line: its glyphs, pictures, decorations and letter backgrounds.
    for (Line& l : lines) {
        if (l.height <= 0 || l.height > H)
            continue;
        const int pad = 8 + l.height / 4;
        const qint64 x0 = qint64(std::floor(l.textLeft)) - pad, x1 = qint64(std::ceil(l.textRight)) + pad;
        const int y0 = l.top - pad, y1 = l.top + l.height + pad;
        const qint64 textEnd = qint64(std::ceil(l.textRight));
        forEachLitPixel(
            x0, x1, y0, y1, l.height + 16,
            [&](QPainter& painter, const QRectF&) {
                painter.setPen(kTextColour);
                l.line.draw(&painter, l.origin);
            },
            [&](qint64 x, int y) {
                if (x < 0)
                    return; // left of the layout's edge: on no page
                l.firstLit = std::min(l.firstLit, x);
                if ((x == x0 && x0 > 0) || x == x1 - 1 || y == y0 || y == y1 - 1)
                    note(l.page, QStringLiteral("ink far beyond its line"));
                else if (y < l.top || y >= l.top + l.height)
                    note(l.page, QStringLiteral("ink beyond the rows of its line"));
                else if (x >= textEnd)
                    note(l.page, QStringLiteral("ink right of the end of its text"));
            });
    }

    // Each page drawn whole.
    qint64 firstPageLeft = LLONG_MAX;
    bool firstInFirstLine = false;
    for (int q = 1; q <= pages; ++q) {
        const QList<int>& own = pageLines[q];
        const int from = layout.pageTop(q);
        const int rows = std::min(layout.pageContentHeight(q), H);
        if (rows <= 0)
            continue;
        // A line beyond the rows its page shows: the page ends where the
        // next begins or the document ends, a running line's page where its
        // lines end. (A line taller than a page of the zone's height shows
        // its top in both.)
        for (int i : own)
            if (lines[i].height > 0
                && (lines[i].top < from || (lines[i].top + lines[i].height > from + rows && rows < H)))
                note(q, QStringLiteral("a line beyond the rows its page shows"));
        // How far it may draw: its lines' text, the mark of a list item
        // beside its first line (as wide as its text and a line or two).
        qreal left = 0, right = 0;
        int tallest = 0;
        for (int i : own) {
            const Line& l = lines[i];
            left = std::min(left, l.textLeft);
            right = std::max(right, l.textRight);
            tallest = std::max(tallest, l.height);
            if (QTextList* list = l.block.textList(); list && l.line.lineNumber() == 0) {
                const QFontMetricsF metrics(l.block.charFormat().font(), &device);
                const qreal mark = metrics.horizontalAdvance(list->itemText(l.block)) + 2 * metrics.lineSpacing();
                if (l.block.textDirection() == Qt::RightToLeft)
                    right = std::max(right, l.textRight + mark);
                else
                    left = std::min(left, l.textLeft - mark);
            }
        }
        const int pad = 8 + tallest / 4;
        const qint64 x0 = qint64(std::floor(left)) - pad, x1 = qint64(std::ceil(right)) + pad;
        const bool aloneAndTall = own.size() == 1 && lines[own[0]].height > H;
        const qint64 textEnd = aloneAndTall ? qint64(std::ceil(lines[own[0]].textRight)) : LLONG_MAX;
        const Line* firstLine = q == 1 && !own.isEmpty() ? &lines[own[0]] : nullptr;
        qint64 pageLeft = LLONG_MAX;
        bool leftInFirstLine = false;
        forEachLitPixel(
            x0, x1, from, from + rows, std::min<qint64>(std::max(tallest, H) + 16, 4096),
            [&](QPainter& painter, const QRectF& clip) {
                QAbstractTextDocumentLayout::PaintContext ctx;
                ctx.palette.setColor(QPalette::Text, kTextColour);
                ctx.clip = clip;
                docLayout->draw(&painter, ctx);
            },
            [&](qint64 x, int y) {
                if (x < 0)
                    return; // left of the layout's edge: on no page
                ++out.lit.litPixels;
                if (x == x1 - 1)
                    notePixels(q, QStringLiteral("ink far beyond its page's text"));
                else if (x >= textEnd)
                    note(q, QStringLiteral("ink right of the end of its text"));
                // The first page: whether its first lit column is lit in the
                // rows of its first line.
                const bool inFirstLine = firstLine && y >= firstLine->top && y < firstLine->top + firstLine->height;
                if (x < pageLeft) {
                    pageLeft = x;
                    leftInFirstLine = inFirstLine;
                } else if (x == pageLeft && inFirstLine) {
                    leftInFirstLine = true;
                }
            });
        if (q == 1) {
            firstPageLeft = pageLeft;
            firstInFirstLine = leftInFirstLine;
        }
        if (out.lit.firstLitColumn < 0 && pageLeft != LLONG_MAX)
            out.lit.firstLitColumn = pageLeft;
    }

    const QString across = drawnAcrossThePage(doc);
    out.pixelsNotComparable = across;
    for (int q = 1; q <= pages && out.pixelsNotComparable.isEmpty(); ++q)
        out.pixelsNotComparable = !pageWhy[q].isEmpty() ? pageWhy[q] : pagePixelsWhy[q];
    // Where nothing lights, a running line lights from no column either.
    if (out.lit.litPixels > 0) {
        if (pages < 1 || firstPageLeft == LLONG_MAX)
            out.firstColumnNotComparable = QStringLiteral("the first page lights nothing");
        else if (!pageWhy[1].isEmpty())
            out.firstColumnNotComparable = pageWhy[1];
        else if (!firstInFirstLine)
            out.firstColumnNotComparable = QStringLiteral("the first page lights first outside its first line");
        // What is drawn across the page (a rule, a cell's border) shows on
        // a running line only as far as the text of its page reaches: the
        // first page must light first where its lines' own drawing does.
        else if (!across.isEmpty()) {
            qint64 linesLeft = LLONG_MAX;
            for (int i : std::as_const(pageLines[1]))
                linesLeft = std::min(linesLeft, lines[i].firstLit);
            if (firstPageLeft < linesLeft)
                out.firstColumnNotComparable = across;
        }
    }
    return out;
}

void RunningLineLitCounter::add(const QImage& slice)
{
    for (int y = 0; y < slice.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(slice.constScanLine(y));
        for (int x = 0; x < slice.width(); ++x) {
            if (!(row[x] & 0xFFFFFF))
                continue;
            ++m_lit.litPixels;
            if (m_lit.firstLitColumn < 0 || m_left + x < m_lit.firstLitColumn)
                m_lit.firstLitColumn = m_left + x;
        }
    }
    m_left += slice.width();
}

LitShape RunningLineLit(QTextDocument& doc, int zoneWidth, int zoneHeight, RenderWay way)
{
    RunningLineLitCounter counter;
    RenderTextRasters(
        doc, TextRendering::SingleLine, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            counter.add(raster.image());
            return true;
        },
        way);
    return counter.lit();
}

} // namespace kestrova::test
