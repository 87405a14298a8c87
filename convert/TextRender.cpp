#include "convert/TextRender.h"

#include "convert/AreaPreview.h"
#include "convert/PictureGrid.h"
#include "convert/Pictures.h"
#include "convert/RunningLine.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QSet>
#include <QVarLengthArray>

#include <atomic>
#include <climits>
#include <cmath>
#include <ctime>
#include <optional>

namespace kestrova {

namespace {

constexpr const char* kVShiftProperty = "kestrovaVShift";

// Documents are measured as on a 96 dpi canvas, whatever the screen says.
QPaintDevice* layoutDevice()
{
    static QImage device = ZoneRaster::makeImage(1, 1);
    return &device;
}

int ceilPx(qreal v)
{
    return int(std::ceil(v - 0.001));
}

// Default colour of text that names none: the first colour of every sign.
const QColor kDefaultTextColour(255, 0, 0);

// Paragraphs of at least this many lines are drawn by search.
constexpr int kSearchLines = 16;

// A measure of the layout in its own unit, 64ths of a pixel (exact for the
// values the layout keeps).
qint64 fixed(qreal v)
{
    return qRound64(v * 64);
}

// A length in that unit as the layout takes one from a real number: cut
// towards zero. Empty when it does not fit the layout's numbers.
std::optional<qint64> fromReal(qreal v)
{
    const qreal scaled = v * 64;
    if (!(scaled > qreal(INT_MIN) && scaled < qreal(INT_MAX)))
        return std::nullopt;
    return qint64(int(scaled));
}

// Whether a colour, drawn as it is, lights nothing on a screen of `planes`
// planes. The painter draws with antialiasing off, so every pixel a plain
// colour draws has that colour: a wholly transparent one draws nothing, and
// an opaque one lights nothing where the standard colour it snaps to has no
// component the planes count (128 or more). A colour partly transparent
// mixes with what lies under it, and is taken as lighting.
bool colourLightsNothing(const QColor& colour, int planes)
{
    if (!colour.isValid())
        return false;
    if (colour.alpha() == 0)
        return true;
    if (colour.alpha() != 255)
        return false;
    const QRgb snapped = SnapToStandardColor(colour.rgb());
    return qRed(snapped) < 128 && (planes < 2 || qGreen(snapped) < 128) && (planes < 3 || qBlue(snapped) < 128);
}

// Whether a brush fills nothing, or fills with one such colour.
bool brushLightsNothing(const QBrush& brush, int planes)
{
    return brush.style() == Qt::NoBrush
           || (brush.style() == Qt::SolidPattern && colourLightsNothing(brush.color(), planes));
}

// Whether a border drawn with this brush lights nothing, in any style. The
// styles drawn as if raised or sunk draw some of their edges in a lighter
// colour; edges are drawn smoothed, mixing their colour with what lies under
// them. A border without a brush of its own is taken as lighting.
bool borderLightsNothing(const QBrush& brush, int planes)
{
    if (brush.style() != Qt::SolidPattern)
        return false;
    const QColor colour = brush.color();
    return colourLightsNothing(colour, planes) && colourLightsNothing(colour.lighter(), planes);
}

// The edges of a table cell: the style and the brush of each, where the
// cell has them of its own.
constexpr QTextFormat::Property kCellEdges[][2] = {
    {QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorderBrush},
    {QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
};

// Whether a table, with every table within its cells, draws nothing that
// lights on its own (its paragraphs and their lines light as any others):
// its background and border, the backgrounds of its cells and the borders
// a cell has of its own, all in colours that light nothing. Other frames
// are taken as lighting.
bool tableLightsNothing(QTextFrame* frame, int planes)
{
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table)
        return false;
    const QTextTableFormat f = table->format();
    if (!brushLightsNothing(f.background(), planes))
        return false;
    if ((f.border() != 0 || f.borderCollapse()) && !borderLightsNothing(f.borderBrush(), planes))
        return false;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c)
                continue;
            const QTextCharFormat cf = cell.format();
            if (!brushLightsNothing(cf.background(), planes))
                return false;
            // A cell's edge with a style of its own is drawn in its own brush.
            for (const auto& edge : kCellEdges) {
                if (cf.hasProperty(edge[0])
                    && !borderLightsNothing(cf.brushProperty(edge[1]), planes))
                    return false;
            }
        }
    }
    for (QTextFrame* child : frame->childFrames())
        if (!tableLightsNothing(child, planes))
            return false;
    return true;
}

// Whether the letters of a run of this format light nothing, with all the
// run draws beside its glyphs: the background behind them, the outline
// around them, lines under, over and through them. Letters without a colour
// of their own are drawn in the default colour, decorations in the letters'
// colour unless an underline has one of its own; a wavy underline is drawn
// smoothed, mixing its colour with what lies under it.
bool lettersLightNothing(const QTextCharFormat& f, int planes)
{
    const QBrush text = f.foreground();
    if (text.style() == Qt::NoBrush ? !colourLightsNothing(kDefaultTextColour, planes)
                                    : !brushLightsNothing(text, planes))
        return false;
    if (!brushLightsNothing(f.background(), planes))
        return false;
    if (f.hasProperty(QTextFormat::TextOutline)) {
        const QPen pen = f.textOutline();
        if (pen.style() != Qt::NoPen && !brushLightsNothing(pen.brush(), planes))
            return false;
    }
    const QTextCharFormat::UnderlineStyle underline = f.underlineStyle();
    if (underline == QTextCharFormat::WaveUnderline || underline == QTextCharFormat::SpellCheckUnderline)
        return false;
    if ((f.fontUnderline() || underline != QTextCharFormat::NoUnderline) && f.underlineColor().isValid()
        && !colourLightsNothing(f.underlineColor(), planes))
        return false;
    return true;
}

// Whether a face draws glyphs in colours of its own (emoji), whatever the
// colour of the letters.
bool drawsInItsOwnColours(const QRawFont& font)
{
    // Letters in no face draw nothing of their own.
    if (!(font.pixelSize() > 0))
        return false;
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QString key = RawFontFamily(font) + QChar(0) + font.styleName();
    QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    bool coloured = false;
    for (const char* table : {"COLR", "CBDT", "sbix", "SVG "})
        coloured = coloured || !font.fontTable(table).isEmpty();
    known.insert(key, coloured);
    return coloured;
}

// Where the layout puts the paragraph's lines: the positions of the frames
// (and table cells) it is in, added to its own.
QPointF blockOrigin(QAbstractTextDocumentLayout* docLayout, const QTextBlock& block)
{
    return docLayout->blockBoundingRect(block).topLeft();
}

// How far from the layout's left edge what line `i` of the paragraph shows
// reaches, the paragraph's lines starting at `left`: the end of its text, and
// the mark of a list item, which the layout draws a space before the first
// line's text (after it in a paragraph right to left), as wide as its number
// or a third of a line (a bullet), as high as its font. A line that shows
// neither reaches nowhere (0).
int lineReach(const QTextBlock& block, const QTextLayout& layout, int i, qreal left)
{
    const QTextLine line = layout.lineAt(i);
    const QRectF text = line.naturalTextRect().translated(left, 0);
    std::optional<qreal> right;
    if (line.naturalTextWidth() > 0)
        right = text.right();
    if (QTextList* list = block.textList(); list && i == 0) {
        const QFontMetrics metrics(QFont(block.charFormat().font(), layoutDevice()));
        const int space = metrics.horizontalAdvance(QLatin1Char(' '));
        // A pixel more, for what the painter rounds.
        const qreal markEnd =
            block.textDirection() == Qt::RightToLeft
                ? text.right() + space
                      + std::max({metrics.height(), metrics.lineSpacing() / 3,
                                  metrics.horizontalAdvance(list->itemText(block))})
                      + 1
                : text.left() - space + 1;
        right = std::max(right.value_or(markEnd), markEnd);
    }
    return right ? std::max(0, ceilPx(*right)) : 0;
}

// The rows an interval of reals touches, widened by `pad` rows.
QPair<qint64, qint64> rowsOf(qreal top, qreal bottom, qreal pad)
{
    return {qint64(std::floor(top - pad)), qint64(std::ceil(bottom + pad))};
}

// The items of the root frame's flow, in order, with where the layout's flow
// stands after each at least (in 64ths of a pixel), and the rectangle where
// the layout draws each frame. The layout tells where a table is only
// shifted down to its first cell's text (frameBoundingRect), so a table's
// top is taken from the flow before it.
struct FlowItem {
    QTextBlock block;
    QTextFrame* frame = nullptr;
    QRectF frameRect;          // a frame's, as drawn (a table's reaching up to the flow before it)
    qint64 flowEndAtLeast = 0; // where the flow stands after the item, at least
};

QList<FlowItem> rootFlow(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    QTextFrame* rootFrame = doc.rootFrame();
    QList<FlowItem> flow;
    for (QTextFrame::iterator it = rootFrame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame())
            flow.append(FlowItem{QTextBlock(), frame, {}, 0});
        else
            flow.append(FlowItem{it.currentBlock(), nullptr, {}, 0});
    }
    qint64 flowAtLeast = 0; // the flow starts at the root frame's top, at or below 0
    for (qsizetype k = 0; k < flow.size(); ++k) {
        FlowItem& item = flow[k];
        if (item.frame) {
            const QRectF r = docLayout->frameBoundingRect(item.frame);
            if (qobject_cast<QTextTable*>(item.frame)) {
                const qreal top = std::min(r.top(), qreal(flowAtLeast) / 64);
                item.frameRect = QRectF(r.left(), top, r.width(), r.bottom() - top);
                flowAtLeast = std::max(flowAtLeast, flowAtLeast + fixed(r.height()));
            } else {
                item.frameRect = r;
                flowAtLeast = std::max(flowAtLeast, fixed(r.bottom()));
            }
            item.flowEndAtLeast = flowAtLeast;
            continue;
        }
        const QTextBlock& block = item.block;
        const QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible()) {
            item.flowEndAtLeast = flowAtLeast;
            continue;
        }
        // The layout's own steps over the paragraph's lines: each as high as
        // its height for the paragraph's line spacing, and never above the
        // bottom of the last.
        const QTextBlockFormat f = block.blockFormat();
        qint64 y = fixed(layout->position().y()), bottom = y;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal raw = std::ceil(line.ascent() + line.descent() + line.leading());
            const std::optional<qint64> step = fromReal(f.lineHeight(raw, 1));
            const std::optional<qint64> below = fromReal(f.lineHeight(line.height(), 1));
            if (!step || !below) {
                y = bottom = fixed(layout->position().y());
                break;
            }
            bottom = y + *below;
            y += *step;
        }
        y = std::max(y, bottom) - 64; // a pixel less, for what the layout rounds
        // An empty paragraph before a table, one after it and one after it
        // that starts with a line break are put into the table's edge.
        const bool byTable = (k + 1 < flow.size() && flow[k + 1].frame && block.length() == 1)
                             || (k > 0 && flow[k - 1].frame);
        if (byTable)
            y = std::min(y, flowAtLeast - fixed(layout->lineCount() > 0 ? layout->lineAt(0).height() : 0) - 64);
        item.flowEndAtLeast = y;
        flowAtLeast = y;
    }
    return flow;
}

} // namespace

QString RawFontFamily(const QRawFont& font)
{
    return font.pixelSize() > 0 ? font.familyName() : QString();
}

int DocumentVShift(const QTextDocument& doc)
{
    const QVariant v = doc.property(kVShiftProperty);
    bool ok = false;
    const int value = v.toInt(&ok);
    return ok ? value : 0;
}

void SetDocumentVShift(QTextDocument& doc, int vshift)
{
    doc.setProperty(kVShiftProperty, vshift);
}

// ---- the paragraphs drawn by search ---------------------------------------------------------

// What the layout's own drawing of a clip does, as far as it is known
// without walking every line: the paragraphs of the root frame that may be
// drawn by search, and everything else the drawing may visit there.
struct TextPageLayout::Search {
    bool usable = false;
    QRectF root;       // the root frame, where the layout draws it
    QRectF lineClip;   // what the lines of its paragraphs are clipped to
    QBrush background; // of the root frame: none or one plain colour
    QPointF backgroundOrigin;

    struct Paragraph {
        QTextBlock block;
        int firstItem = 0; // its first line's index in items()
        const QTextLayout* layout = nullptr;
        QPointF position; // where its lines are drawn from
        QRectF rect;      // what the layout tests against the clip
        QBrush background;
        // Where the layout's flow stood before the paragraph (at most) and
        // after it (at least), in its own unit.
        qint64 flowStartAtMost = 0;
        qint64 flowEndAtLeast = LLONG_MAX;
        // The tops and bottoms of its lines, in that unit, as the layout
        // tests them; the highest top so far at each line; and the lowest
        // bottom of every run of kBottomRun lines.
        static constexpr int kBottomRun = 64;
        QList<qint64> tops, bottoms, highestTop, lowestBottom;
    };
    QList<Paragraph> paragraphs;
    QList<int> paragraphsByTop; // indices, by the top of their rect
    QList<qreal> paragraphTops, paragraphBottomsSoFar;
    // Everything else the layout may draw in the root frame: its other
    // paragraphs and its frames, by top, with the lowest bottom so far.
    QList<qreal> otherTops, otherBottomsSoFar;
};

// The rows of a line (counted from its top) that what it draws may light,
// and those it draws anything in, whatever the colour; none measured yet
// while `lit` is empty the wrong way round.
struct TextPageLayout::LineInk {
    QPair<qreal, qreal> lit{1, 0};
    QPair<qreal, qreal> drawn{1, 0};
    // The columns of the layout what the line may light reaches; every
    // column unless all of it is glyphs measured where they stand.
    QPair<qreal, qreal> litColumns{-1e12, 1e12};
    // Whether `drawn` holds every row drawn in: the glyphs of letters that
    // light nothing are not measured (a glyph's box costs what drawing it
    // costs, milliseconds for huge letters).
    bool drawnKnown = true;
    bool measured() const { return lit.first <= lit.second; }
};

// What drawing the document may light on a screen of `planes` planes, in
// document rows.
struct TextPageLayout::Lit {
    int planes = 3;
    bool everywhere = false;
    // Rows lit by something other than the glyphs of lines (backgrounds,
    // rules, list marks, frames, decorations and pictures in lines),
    // sorted and apart.
    QList<QPair<qint64, qint64>> other;
    // The rows each line may light and draws in, measured when first
    // asked; the rows all lines together may light (sorted, apart),
    // gathered when first needed.
    mutable QList<LineInk> ink;
    mutable QList<QPair<qint64, qint64>> lineSpans;
    mutable bool lineSpansGathered = false;
    mutable bool lineSpansEverywhere = false;
    mutable int formatsOf = -1;
    mutable QList<QTextLayout::FormatRange> blockFormats;
    mutable int textOf = -1;
    mutable QString blockText;
    // What a picture in a line draws: nothing (every pixel wholly
    // transparent), nothing that lights on the screen, or what may light.
    enum Picture : int { DrawsNothing, LightsNothing, MayLight };
    mutable QHash<QString, int> pictures; // by name
};

namespace {

void mergeSpans(QList<QPair<qint64, qint64>>& spans)
{
    std::sort(spans.begin(), spans.end());
    QList<QPair<qint64, qint64>> merged;
    for (const auto& span : std::as_const(spans)) {
        if (!merged.isEmpty() && span.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, span.second);
        else
            merged.append(span);
    }
    spans = merged;
}

// Whether sorted, apart spans reach into [from, to).
bool spansReach(const QList<QPair<qint64, qint64>>& spans, qint64 from, qint64 to)
{
    const auto span = std::lower_bound(spans.cbegin(), spans.cend(), from,
                                       [](const QPair<qint64, qint64>& s, qint64 row) { return s.second <= row; });
    return span != spans.cend() && span->first < to;
}

// The first row from `row` on that sorted, apart spans reach.
qint64 firstRowOfSpans(const QList<QPair<qint64, qint64>>& spans, qint64 row)
{
    const auto span = std::lower_bound(spans.cbegin(), spans.cend(), row,
                                       [](const QPair<qint64, qint64>& s, qint64 r) { return s.second <= r; });
    return span == spans.cend() ? LLONG_MAX : std::max(row, span->first);
}

// Intervals by their tops, with the lowest bottom of all up to each: those
// that reach into [top, bottom] are found by search. `order`, when asked,
// gets the interval's index at each place.
void sortIntervals(const QList<QPair<qreal, qreal>>& intervals, QList<qreal>& tops, QList<qreal>& bottomsSoFar,
                   QList<int>* order = nullptr)
{
    QList<int> byTop(intervals.size());
    for (int i = 0; i < byTop.size(); ++i)
        byTop[i] = i;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](int a, int b) { return intervals[a].first < intervals[b].first; });
    tops.clear();
    bottomsSoFar.clear();
    qreal lowest = -std::numeric_limits<qreal>::infinity();
    for (int i : std::as_const(byTop)) {
        tops.append(intervals[i].first);
        lowest = std::max(lowest, intervals[i].second);
        bottomsSoFar.append(lowest);
    }
    if (order)
        *order = std::move(byTop);
}

// Whether any interval reaches into [top, bottom] (edges touching count).
bool anyReaches(const QList<qreal>& tops, const QList<qreal>& bottomsSoFar, qreal top, qreal bottom)
{
    const qsizetype n = std::upper_bound(tops.cbegin(), tops.cend(), bottom) - tops.cbegin();
    return n > 0 && bottomsSoFar[n - 1] >= top;
}

// The tops and bottoms of a paragraph's lines in the layout's own unit, as
// the layout tests them against a clip; the highest top so far at each
// line; and the lowest bottom of every run of kBottomRun lines.
template <typename Paragraph>
void measureLines(Paragraph& p)
{
    const QTextLayout* layout = p.layout;
    const int n = layout->lineCount();
    p.tops.resize(n);
    p.bottoms.resize(n);
    p.highestTop.resize(n);
    qint64 highest = LLONG_MIN;
    for (int i = 0; i < n; ++i) {
        const QTextLine line = layout->lineAt(i);
        const qint64 leading = line.leadingIncluded() ? std::max<qint64>(0, fixed(line.leading())) : 0;
        p.tops[i] = fixed(line.y());
        p.bottoms[i] = p.tops[i] + fixed(line.ascent()) + fixed(line.descent()) + leading;
        highest = std::max(highest, p.tops[i]);
        p.highestTop[i] = highest;
    }
    p.lowestBottom.clear();
    for (int i = 0; i < n; i += Paragraph::kBottomRun) {
        qint64 lowest = LLONG_MAX;
        for (int j = i; j < std::min(n, i + Paragraph::kBottomRun); ++j)
            lowest = std::min(lowest, p.bottoms[j]);
        p.lowestBottom.append(lowest);
    }
}

// The lines of a paragraph drawn from `position` that the layout draws for
// a clip: from the last one wholly above it to the last one before the
// first that starts below it. Empty when the clip does not fit the layout's
// numbers.
template <typename Paragraph>
std::optional<QPair<int, int>> linesDrawn(const Paragraph& p, const QRectF& lineClip)
{
    const std::optional<qint64> top = fromReal(lineClip.y() - p.position.y());
    const std::optional<qint64> height = fromReal(lineClip.height());
    if (!top || !height)
        return std::nullopt;
    const qint64 end = *top + *height;
    const int last = int(std::upper_bound(p.highestTop.cbegin(), p.highestTop.cend(), end) - p.highestTop.cbegin());
    int first = 0;
    for (int run = (last - 1) / Paragraph::kBottomRun; last > 0 && run >= 0; --run) {
        if (p.lowestBottom[run] >= *top)
            continue;
        const int runStart = run * Paragraph::kBottomRun;
        int j = std::min(last, runStart + Paragraph::kBottomRun) - 1;
        while (j >= runStart && p.bottoms[j] >= *top)
            --j;
        if (j >= runStart) {
            first = j;
            break;
        }
    }
    return QPair<int, int>{first, last};
}

} // namespace

TextPageLayout::TextPageLayout(QTextDocument& doc) : m_doc(doc) {}

TextPageLayout::~TextPageLayout() = default;

void TextPageLayout::FormatDocumentPages(int width, int pageHeight, bool pageBreaks)
{
    m_width = qMax(1, width);
    if (pageHeight <= 0)
        pageHeight = INT_MAX;
    if ((m_laidOutWidth != m_width || m_laidOutRevision != m_doc.revision()) && !collectLines()) {
        // Stopped at the limit on the work's time: no pages.
        m_items.clear();
        m_lines.clear();
        m_breakBefore.clear();
        m_pageFirstItem.clear();
        m_pageTop.clear();
        return;
    }

    // Pages break at line boundaries: a line that does not fit below the
    // page's top starts the next page, unless it is the page's first line.
    m_pageFirstItem.clear();
    m_pageTop.clear();
    m_pageTop.append(0);
    m_pageFirstItem.append(m_items.isEmpty() ? -1 : 0);
    for (int i = 1; i < m_items.size(); ++i) {
        const Item& it = m_items[i];
        const qint64 bottom = qint64(it.top) + it.height;
        if (bottom - m_pageTop.last() > pageHeight || (pageBreaks && m_breakBefore[i])) {
            m_pageTop.append(it.top);
            m_pageFirstItem.append(i);
        }
    }
}

int TextPageLayout::itemLength(int item) const
{
    if (item < 0 || item >= m_lines.size())
        return 0;
    const LineRef& ref = m_lines[item];
    return ref.layout->lineAt(ref.line).textLength();
}

// The width Qt gives a tab depends on the glyphs of the text before it on
// its line, and where the line begins inside a run of text it reads them by
// letter, past the run's own glyphs: into those of the runs after it once
// they have been shaped. Paragraphs keep their shaping between drawings, so
// a tab would be drawn as wide as whatever had been drawn or measured before
// it: the bands of a scroll could show one line differently, and so could
// any two ways of drawing it. Shaping every line of a paragraph that holds a
// tab once, right after the layout, gives each tab one width, whatever is
// drawn or measured afterwards and in whatever order.
bool TextPageLayout::settleTabs()
{
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!layout || !block.text().contains(QLatin1Char('\t')))
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            (void)layout->lineAt(i).glyphRuns();
            if (stopped())
                return false;
        }
    }
    return true;
}

bool TextPageLayout::stopped() const
{
    return m_work && !m_work->goOn();
}

namespace {

// How many letters of the document apart its layout is asked for while it
// is laid out step by step.
constexpr int kLayoutStepLetters = 256;

} // namespace

bool TextPageLayout::collectLines()
{
    m_items.clear();
    m_lines.clear();
    m_breakBefore.clear();
    m_blockFirstItem.clear();
    m_search.reset();
    m_cells.reset();
    m_lit.reset();
    m_litAnyScreen.reset();
    m_itemsInOrder = true;

    QAbstractTextDocumentLayout* docLayout = m_doc.documentLayout();
    if (docLayout->paintDevice() != layoutDevice())
        docLayout->setPaintDevice(layoutDevice());
    // Pages, bands and slices are canvases that cut what they show of a
    // picture; it is drawn where a canvas holding it whole draws it.
    KeepPicturesOnTheirPixels(m_doc);
    if (m_doc.documentMargin() != 0)
        m_doc.setDocumentMargin(0);
    m_doc.setTextWidth(m_width);
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
        if (b.layout()) b.layout()->setCacheEnabled(true);
    // Qt lays a document out a step of some thousand letters at a time, as
    // far as it is asked for: asked for it a few hundred letters further
    // each time, the work's limit is looked at between its steps (Qt takes
    // the same steps, in the same order, as when asked for all of it at
    // once; a table is one step, laid out whole).
    if (m_work) {
        int next = 0;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            if (b.position() < next)
                continue;
            (void)docLayout->blockBoundingRect(b);
            if (stopped())
                return false;
            next = b.position() + kLayoutStepLetters;
        }
    }
    const QSizeF size = m_doc.size(); // lays the whole document out
    if (!settleTabs())
        return false;
    m_documentHeight = qMax(0, ceilPx(size.height()));
    m_textBottom = 0;

    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible() || layout->lineCount() == 0)
            continue;
        if (stopped())
            return false;
        // Each line where the layout draws it: the paragraph's position in
        // the frames (and cells) it is in, its own, the line's.
        const QPointF origin = blockOrigin(docLayout, block);
        const bool pageBreak = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        m_blockFirstItem.insert(block.blockNumber(), int(m_items.size()));
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            Item item;
            item.width = qMax(0, ceilPx(line.naturalTextWidth()));
            // Rounded edges, so that lines that touch still touch.
            const qreal y = origin.y() + line.y();
            item.top = qRound(y);
            item.height = qMax(0, qRound(y + line.height()) - item.top);
            item.reach = lineReach(block, *layout, i, origin.x());
            if (!m_items.isEmpty()
                && (item.top < m_items.last().top
                    || qint64(item.top) + item.height < qint64(m_items.last().top) + m_items.last().height))
                m_itemsInOrder = false;
            m_items.append(item);
            m_lines.append(LineRef{layout, i, block, origin});
            m_breakBefore.append(pageBreak && i == 0);
            m_textBottom = qMax(m_textBottom, item.top + item.height);
        }
    }
    m_laidOutWidth = m_width;
    m_laidOutRevision = m_doc.revision();
    return true;
}

int TextPageLayout::pageTop(int page) const
{
    return (page >= 1 && page <= pageCount()) ? m_pageTop[page - 1] : 0;
}

int TextPageLayout::pageFirstItem(int page) const
{
    return (page >= 1 && page <= pageCount()) ? m_pageFirstItem[page - 1] : -1;
}

int TextPageLayout::pageContentHeight(int page) const
{
    const int n = pageCount();
    if (page < 1 || page > n)
        return 0;
    if (n == 1)
        return m_documentHeight;
    if (page < n)
        return m_pageTop[page] - m_pageTop[page - 1];
    return qMax(0, m_documentHeight - m_pageTop[page - 1]);
}

int TextPageLayout::pageLinesBottom(int page) const
{
    const int first = pageFirstItem(page);
    if (first < 0)
        return pageTop(page);
    const int end = page < pageCount() ? m_pageFirstItem[page] : int(m_items.size());
    qint64 bottom = pageTop(page);
    for (int i = first; i < end; ++i)
        bottom = std::max(bottom, qint64(m_items[i].top) + m_items[i].height);
    return int(std::min<qint64>(bottom, INT_MAX));
}

void TextPageLayout::drawPage(QPainter& painter, int page, int left, int top, int height) const
{
    if (page < 1 || page > pageCount() || height <= 0)
        return;
    drawRows(painter, pageTop(page), qMin(pageContentHeight(page), height), left, top);
}

void TextPageLayout::drawRows(QPainter& painter, int from, int count, int left, int top) const
{
    if (count <= 0)
        return;
    // Only those rows are drawn, and only those on the device.
    int clipTop = top, clipBottom = top + count;
    if (painter.device()) {
        clipTop = qMax(clipTop, 0);
        clipBottom = qMin(clipBottom, painter.device()->height());
    }
    if (clipBottom <= clipTop)
        return;
    const int deviceWidth = painter.device() ? painter.device()->width() : INT_MAX / 4;

    painter.save();
    painter.setClipRect(QRect(0, clipTop, deviceWidth, clipBottom - clipTop), Qt::IntersectClip);
    painter.translate(left, top - from);
    drawDocument(painter, QRectF(-left - 1, from + (clipTop - top), deviceWidth + 2, clipBottom - clipTop));
    painter.restore();
}

void TextPageLayout::drawDocument(QPainter& painter, const QRectF& clip) const
{
    if (m_linesBySearch && drawLinesBySearch(painter, clip))
        return;
    if (m_linesBySearch && m_onBlack && drawCellLinesBySearch(painter, clip))
        return;
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
    ctx.clip = clip;
    m_doc.documentLayout()->draw(&painter, ctx);
}

namespace {

// A background of one plain colour or none: it draws the same wherever
// the drawing starts.
bool plainBrush(const QBrush& b)
{
    return b.style() == Qt::NoBrush || b.style() == Qt::SolidPattern;
}

// Whether a table's borders, and the edges its cells have of their own,
// draw the same wherever the drawing starts: in one plain colour, in a
// style that fills its edges whole. A dotted or dashed edge is stroked
// with a pattern that starts where the painter first meets the edge, so
// the same edge drawn from another row lights other pixels.
bool bordersDrawAlike(const QTextTable* table)
{
    auto whole = [](int style) {
        switch (QTextFrameFormat::BorderStyle(style)) {
        case QTextFrameFormat::BorderStyle_Dotted:
        case QTextFrameFormat::BorderStyle_Dashed:
        case QTextFrameFormat::BorderStyle_DotDash:
        case QTextFrameFormat::BorderStyle_DotDotDash:
            return false;
        default:
            return true;
        }
    };
    const QTextTableFormat f = table->format();
    if (!plainBrush(f.borderBrush()) || !whole(f.borderStyle()))
        return false;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextCharFormat cf = table->cellAt(r, c).format();
            for (const auto& edge : kCellEdges) {
                if ((cf.hasProperty(edge[0]) && !whole(cf.intProperty(edge[0])))
                    || (cf.hasProperty(edge[1]) && !plainBrush(cf.brushProperty(edge[1]))))
                    return false;
            }
        }
    }
    return true;
}

// Whether the column where the layout starts the paragraphs of a table's
// cell lies within the cell, and the cell within what the layout takes for
// it when it tells whether a drawing meets it: none of the cell's
// paddings, the table's border or the cell's own edges is below zero (such
// values move the paragraphs out of the cell, or the cell's edges in).
bool paragraphsStartInTheirCell(const QTextTable* table, const QTextTableCell& cell)
{
    const QTextTableFormat f = table->format();
    if (!(f.cellPadding() >= 0) || !(f.border() >= 0))
        return false;
    const QTextCharFormat cf = cell.format();
    for (const QTextFormat::Property property :
         {QTextFormat::TableCellLeftPadding, QTextFormat::TableCellTopPadding, QTextFormat::TableCellRightPadding,
          QTextFormat::TableCellBottomPadding, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
          QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder}) {
        if (cf.hasProperty(property) && !(cf.doubleProperty(property) >= 0))
            return false;
    }
    return true;
}

// Whether the layout draws the root frame's flow in the document's own
// rows, so that its lines can be drawn by search: the root frame at the
// origin (`root`, where the layout puts it), without margins beside its
// text or a border, with a background of one plain colour or none, laid out
// at 96 dpi, and nothing beside the text (frames floating left or right are
// drawn after all of it, wherever they are anchored).
bool rootFlowInPlace(const QTextDocument& doc, const QRectF& root)
{
    QTextFrame* rootFrame = doc.rootFrame();
    const QTextFrameFormat f = rootFrame->frameFormat();
    if (root.topLeft() != QPointF(0, 0) || f.leftMargin() != 0 || f.rightMargin() != 0 || f.border() > 0
        || !plainBrush(f.background()) || layoutDevice()->logicalDpiY() != 96)
        return false;
    for (QTextFrame* frame : rootFrame->childFrames())
        if (frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    return true;
}

} // namespace

const TextPageLayout::Search& TextPageLayout::search() const
{
    if (m_search)
        return *m_search;
    m_search = std::make_unique<Search>();
    Search& s = *m_search;
    QAbstractTextDocumentLayout* docLayout = m_doc.documentLayout();
    QTextFrame* rootFrame = m_doc.rootFrame();
    const QTextFrameFormat rootFormat = rootFrame->frameFormat();

    // The root frame where the layout draws it, its lines clipped to it.
    // Only a frame at the origin, without margins beside its text, without
    // a border, and with no background or one of a plain colour is drawn
    // here: the layout's marks of its progress are then in the document's
    // own rows.
    s.root = docLayout->frameBoundingRect(rootFrame);
    s.lineClip = s.root;
    s.background = rootFormat.background();
    if (!rootFlowInPlace(m_doc, s.root))
        return s;
    s.backgroundOrigin = s.root.topLeft() + QPointF(rootFormat.leftMargin(), rootFormat.topMargin());
    // The items of the root frame's flow, in order.
    const QList<FlowItem> flow = rootFlow(m_doc);
    for (qsizetype k = 0; k < flow.size(); ++k) {
        if (flow[k].frame)
            continue;
        const QTextBlock& block = flow[k].block;
        if (!block.isVisible() || !block.layout())
            return s;
        // The layout's flow only goes down: no paragraph takes it back.
        const QTextBlockFormat f = block.blockFormat();
        if (f.topMargin() < 0 || f.bottomMargin() < 0 || f.lineHeight() < 0)
            return s;
        // A paragraph after a table that starts with a line break is moved
        // up into the table.
        if (k > 0 && flow[k - 1].frame && block.text().startsWith(QChar::LineSeparator))
            return s;
    }

    QList<QPair<qreal, qreal>> others, paragraphs;
    for (qsizetype k = 0; k < flow.size(); ++k) {
        // Stopped at the work's limit: the layout draws.
        if (stopped())
            return s;
        const FlowItem& item = flow[k];
        if (item.frame) {
            // The layout rounds where it draws a frame; a pixel more on either
            // side is taken as drawn.
            others.append({item.frameRect.top() - 1, item.frameRect.bottom() + 1});
            continue;
        }
        const QTextBlock& block = item.block;
        const QTextLayout* layout = block.layout();
        const QTextBlockFormat f = block.blockFormat();
        const QPointF position = s.root.topLeft() + layout->position();
        const QRectF rect = layout->boundingRect().translated(position);
        const QBrush background = f.background();
        const bool plain = !block.textList() && !f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
                           && (background.style() == Qt::NoBrush || background.style() == Qt::SolidPattern);
        if (!plain || layout->lineCount() < kSearchLines) {
            others.append({rect.top(), rect.bottom()});
            continue;
        }
        Search::Paragraph p;
        p.block = block;
        p.firstItem = m_blockFirstItem.value(block.blockNumber(), -1);
        if (p.firstItem < 0 || p.firstItem + layout->lineCount() > m_items.size()) {
            others.append({rect.top(), rect.bottom()});
            continue;
        }
        p.layout = layout;
        p.position = position;
        p.rect = rect;
        p.background = background;
        // The flow stood at the paragraph's top before its space above was
        // added; after it, where the next item starts, less the space above
        // that one the layout added.
        p.flowStartAtMost = fixed(layout->position().y());
        if (k + 1 < flow.size()) {
            const FlowItem& next = flow[k + 1];
            if (next.frame) {
                p.flowEndAtLeast = item.flowEndAtLeast;
            } else {
                const qreal margin = std::max(next.block.blockFormat().topMargin(), f.bottomMargin());
                p.flowEndAtLeast = fixed(next.block.layout()->position().y()) - (margin > 0 ? fixed(margin) + 1 : 0);
            }
        }
        measureLines(p);
        paragraphs.append({rect.top(), rect.bottom()});
        s.paragraphs.append(p);
    }
    if (s.paragraphs.isEmpty())
        return s;
    sortIntervals(others, s.otherTops, s.otherBottomsSoFar);
    sortIntervals(paragraphs, s.paragraphTops, s.paragraphBottomsSoFar, &s.paragraphsByTop);
    s.usable = true;
    return s;
}

bool TextPageLayout::drawLinesBySearch(QPainter& painter, const QRectF& clip) const
{
    const Search& s = search();
    if (!s.usable || !clip.isValid())
        return false;
    // Nothing is drawn of a root frame the clip misses.
    const QRectF& root = s.root;
    if (root.top() > clip.bottom() || root.top() + root.height() < clip.top() || root.left() > clip.right()
        || root.left() + root.width() < clip.left())
        return true;
    // The layout draws by search only where it would draw nothing but
    // paragraphs found here: none of its other items reaches the clip.
    if (anyReaches(s.otherTops, s.otherBottomsSoFar, clip.top(), clip.bottom()))
        return false;
    QVarLengthArray<int, 4> drawn;
    const qsizetype n = std::upper_bound(s.paragraphTops.cbegin(), s.paragraphTops.cend(), clip.bottom())
                        - s.paragraphTops.cbegin();
    for (qsizetype i = n - 1; i >= 0 && s.paragraphBottomsSoFar[i] >= clip.top(); --i) {
        const int index = s.paragraphsByTop[i];
        if (s.paragraphs[index].rect.bottom() >= clip.top())
            drawn.append(index);
    }
    if (drawn.isEmpty())
        return false;
    std::sort(drawn.begin(), drawn.end());
    // The layout starts drawing at the last mark of its progress above the
    // clip and stops at the first at or below it: a paragraph is surely
    // drawn when the flow reached it before the clip's bottom and left it
    // after the clip's top.
    const std::optional<qint64> clipTop = fromReal(clip.top()), clipBottom = fromReal(clip.bottom());
    if (!clipTop || !clipBottom)
        return false;
    for (int index : drawn) {
        const Search::Paragraph& p = s.paragraphs[index];
        if (!(p.flowStartAtMost + 64 < *clipBottom && p.flowEndAtLeast >= *clipTop + 64))
            return false;
    }

    // The lines of each paragraph the layout draws: from the last one
    // wholly above the clip to the last one before the first that starts
    // below it.
    const QRectF lineClip = clip & s.lineClip;
    if (!lineClip.isValid())
        return false; // the layout would draw every line; never asked to here
    QVarLengthArray<QPair<int, int>, 4> lines;
    for (int index : drawn) {
        const std::optional<QPair<int, int>> found = linesDrawn(s.paragraphs[index], lineClip);
        if (!found)
            return false;
        lines.append(*found);
    }

    // As the layout draws: the root frame's background, then each
    // paragraph's background and lines.
    if (s.background.style() != Qt::NoBrush) {
        painter.save();
        painter.setBrushOrigin(s.backgroundOrigin);
        painter.fillRect(clip, s.background);
        painter.restore();
    }
    for (qsizetype k = 0; k < drawn.size(); ++k) {
        const Search::Paragraph& p = s.paragraphs[drawn[k]];
        if (p.background.style() != Qt::NoBrush) {
            painter.save();
            painter.setBrushOrigin(p.rect.topLeft());
            painter.fillRect(p.rect, p.background);
            painter.restore();
        }
        const QPen pen = painter.pen();
        painter.setPen(kDefaultTextColour);
        for (int i = lines[k].first; i < lines[k].second; ++i) {
            // A line none of whose glyphs reaches the rows drawn draws
            // nothing there (where that is known already).
            const int item = p.firstItem + i;
            if (const QPair<qreal, qreal>* ink = knownDrawnRows(item);
                ink && (!(ink->first < ink->second) || ink->first + m_items[item].top >= clip.bottom() + 1
                        || ink->second + m_items[item].top <= clip.top() - 1))
                continue;
            p.layout->lineAt(i).draw(&painter, p.position);
        }
        painter.setPen(pen);
    }
    return true;
}

// ---- the lines of a table's one cell drawn by search ----------------------------------------

namespace {

// A device that draws nothing and keeps where text is drawn on it: the
// position of every run of letters, in the painter's own coordinates.
class TextPositionEngine : public QPaintEngine {
public:
    TextPositionEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem&) override { positions.append(p); }
    Type type() const override { return QPaintEngine::User; }
    QList<QPointF> positions;
};

class TextPositionDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<QPointF>& positions() { return m_engine.positions; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 24;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    mutable TextPositionEngine m_engine;
};

// The most pixels a band of pages drawn at once holds.
constexpr qint64 kBandPixels = 1 << 20;

} // namespace

// Tables of one cell in the root frame's flow whose cell holds many lines:
// the rows where the layout draws nothing but such a table, the paragraphs
// of its cell where the layout draws them, and the band last drawn of what
// the layout draws there besides them.
struct TextPageLayout::Cells {
    struct Table {
        QTextTable* table = nullptr;
        QList<QTextBlock> blocks; // the cell's shown paragraphs, in order
        QList<Search::Paragraph> paragraphs;
        QList<int> byTop;
        QList<qreal> tops, bottomsSoFar;
        qreal contentTop = 0, contentBottom = 0; // the rows of the cell's paragraphs
        // The column where the layout starts every paragraph of the cell,
        // within the cell.
        qreal contentLeft = 0;
        // Every other item of the root frame's flow, by top.
        QList<qreal> otherTops, otherBottomsSoFar;
        // The band: what the layout draws of rows [bandTop, bandTop + band
        // height) with the cell's paragraphs hidden, the layout's left edge
        // at bandLeft.
        QImage band;
        int bandTop = 0;
        int bandLeft = 0;
        int bandsDrawn = 0;
    };
    bool usable = false;
    QRectF lineClip;
    QList<Table> tables;
};

TextPageLayout::Cells& TextPageLayout::cells() const
{
    if (m_cells)
        return *m_cells;
    m_cells = std::make_unique<Cells>();
    Cells& c = *m_cells;
    QAbstractTextDocumentLayout* docLayout = m_doc.documentLayout();
    // As for the root frame's paragraphs (rootFlowInPlace); and backgrounds
    // of one plain colour or none (the table's, the cell's) and borders
    // that fill their edges whole (bordersDrawAlike), which draw the same
    // in a band as on a page. Any other table is drawn by the layout.
    const QRectF root = docLayout->frameBoundingRect(m_doc.rootFrame());
    if (!rootFlowInPlace(m_doc, root))
        return c;
    c.lineClip = root;

    const QList<FlowItem> flow = rootFlow(m_doc);
    QList<QPair<qreal, qreal>> items; // every item of the flow, as drawn
    for (const FlowItem& item : flow) {
        if (item.frame) {
            items.append({item.frameRect.top() - 1, item.frameRect.bottom() + 1});
        } else if (item.block.layout() && item.block.isVisible()) {
            const QRectF r = item.block.layout()->boundingRect().translated(item.block.layout()->position());
            items.append({r.top() - 1, r.bottom() + 1});
        } else {
            items.append({1, 0});
        }
    }
    for (qsizetype k = 0; k < flow.size(); ++k) {
        // Stopped at the work's limit: the layout draws the tables left.
        if (stopped())
            break;
        auto* table = qobject_cast<QTextTable*>(flow[k].frame);
        if (!table || table->rows() != 1 || table->columns() != 1 || !table->childFrames().isEmpty()
            || !plainBrush(table->format().background()) || !bordersDrawAlike(table))
            continue;
        Cells::Table t;
        t.table = table;
        const QTextTableCell cell = table->cellAt(0, 0);
        if (!plainBrush(cell.format().background()) || !paragraphsStartInTheirCell(table, cell))
            continue;
        int lines = 0;
        bool plain = true;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd() && plain; ++it) {
            const QTextBlock block = it.currentBlock();
            if (it.currentFrame() || !block.isValid() || !block.layout()) {
                plain = false;
                break;
            }
            const QTextBlockFormat f = block.blockFormat();
            const QBrush background = f.background();
            plain = !block.textList() && !f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
                    && (background.style() == Qt::NoBrush || background.style() == Qt::SolidPattern);
            if (block.isVisible())
                t.blocks.append(block);
            lines += block.layout()->lineCount();
        }
        if (!plain || t.blocks.isEmpty() || (lines < kSearchLines && t.blocks.size() < kSearchLines))
            continue;
        // Where the layout draws the cell's paragraphs: where it tells they
        // are, moved as it moves the table to whole pixels when it draws it.
        // That move is found by drawing a line of the cell both ways on a
        // device that keeps where text is drawn.
        std::optional<QPointF> shift;
        for (const QTextBlock& block : std::as_const(t.blocks)) {
            const QTextLayout* layout = block.layout();
            if (!block.isVisible() || layout->lineCount() == 0)
                continue;
            const QPointF told = docLayout->blockBoundingRect(block).topLeft();
            for (int i = 0; i < layout->lineCount() && !shift; ++i) {
                const QTextLine line = layout->lineAt(i);
                if (line.textLength() == 0 || line.height() < 2)
                    continue;
                const qreal middle = told.y() + line.y() + line.height() / 2;
                const QRectF probe(root.left() - 1, middle - 0.25, root.width() + 2, 0.5);
                TextPositionDevice drawn, ours;
                {
                    QPainter painter(&drawn);
                    QAbstractTextDocumentLayout::PaintContext ctx;
                    ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
                    ctx.clip = probe;
                    docLayout->draw(&painter, ctx);
                }
                {
                    QPainter painter(&ours);
                    layout->draw(&painter, told - layout->position(), {}, probe & root);
                }
                if (drawn.positions().isEmpty() || drawn.positions().size() != ours.positions().size())
                    break;
                const QPointF d = drawn.positions().first() - ours.positions().first();
                bool same = std::abs(d.x()) <= 0.5 && std::abs(d.y()) <= 0.5;
                for (qsizetype j = 1; j < drawn.positions().size() && same; ++j)
                    same = drawn.positions()[j] - ours.positions()[j] == d;
                if (same)
                    shift = d;
                break;
            }
            break;
        }
        if (!shift)
            continue;
        QList<QPair<qreal, qreal>> rects;
        t.contentTop = std::numeric_limits<qreal>::infinity();
        t.contentBottom = -std::numeric_limits<qreal>::infinity();
        std::optional<qreal> contentLeft;
        bool oneColumn = true;
        for (const QTextBlock& block : std::as_const(t.blocks)) {
            Search::Paragraph p;
            p.block = block;
            p.layout = block.layout();
            if (block.isVisible() && p.layout->lineCount() > 0) {
                p.position = docLayout->blockBoundingRect(block).topLeft() + *shift;
                oneColumn = oneColumn && (!contentLeft || *contentLeft == p.position.x());
                contentLeft = p.position.x();
                p.rect = p.layout->boundingRect().translated(p.position);
                p.background = block.blockFormat().background();
                if (p.layout->lineCount() >= kSearchLines)
                    measureLines(p);
                t.contentTop = std::min(t.contentTop, p.rect.top());
                t.contentBottom = std::max(t.contentBottom, p.rect.bottom());
                rects.append({p.rect.top(), p.rect.bottom()});
            } else {
                p.layout = nullptr;
                rects.append({1, 0}); // never drawn
            }
            t.paragraphs.append(p);
        }
        if (!contentLeft || !oneColumn)
            continue;
        t.contentLeft = *contentLeft;
        sortIntervals(rects, t.tops, t.bottomsSoFar, &t.byTop);
        QList<QPair<qreal, qreal>> others = items;
        others.removeAt(k);
        sortIntervals(others, t.otherTops, t.otherBottomsSoFar);
        c.tables.append(t);
    }
    c.usable = !c.tables.isEmpty();
    return c;
}

bool TextPageLayout::drawCellLinesBySearch(QPainter& painter, const QRectF& clip) const
{
    Cells& c = cells();
    if (!c.usable || !clip.isValid())
        return false;
    // The clip as drawRows gives it: whole rows, the device's columns and one
    // more on either side.
    const int left = int(-clip.x()) - 1, width = int(clip.width()) - 2;
    const int clipTop = int(clip.top()), clipBottom = int(clip.bottom());
    if (clip.x() != -left - 1 || clip.width() != width + 2 || clip.top() != clipTop || clip.bottom() != clipBottom
        || width <= 0)
        return false;
    // Drawn by search only where the layout draws nothing but the table: its
    // cell's paragraphs all around, no other item of the flow near; and only
    // where it surely draws the cell's paragraphs. The layout draws them
    // only where the clip meets the cell: a line that reaches out of the
    // cell (moved left by a negative indent) is drawn nowhere else, so a
    // zone narrower than the cell's inner edge shows none of it. The clip
    // meets the cell where it holds the column where the cell's paragraphs
    // start (paragraphsStartInTheirCell).
    Cells::Table* found = nullptr;
    for (Cells::Table& t : c.tables) {
        if (clip.top() - 2 >= t.contentTop && clip.bottom() + 2 <= t.contentBottom
            && clip.left() < t.contentLeft && t.contentLeft < clip.right()
            && !anyReaches(t.otherTops, t.otherBottomsSoFar, clip.top() - 2, clip.bottom() + 2)) {
            found = &t;
            break;
        }
    }
    if (!found)
        return false;
    Cells::Table& t = *found;

    // The band holding the clip, drawn by the layout with the cell's
    // paragraphs hidden: a few pages first (a preview needs one), then more.
    if (t.band.isNull() || t.bandLeft != left || t.band.width() != width || clipTop < t.bandTop
        || clipBottom > t.bandTop + t.band.height()) {
        const qint64 wanted = std::min<qint64>(qint64(clipBottom - clipTop) << std::min(t.bandsDrawn, 10),
                                               std::max<qint64>(1, kBandPixels / width));
        int bandBottom = int(std::min<qint64>(qint64(clipTop) + std::max<qint64>(wanted, clipBottom - clipTop),
                                              qint64(std::floor(t.contentBottom)) - 2));
        if (bandBottom < clipBottom
            || anyReaches(t.otherTops, t.otherBottomsSoFar, clipTop - 2, bandBottom + 2))
            bandBottom = clipBottom;
        if (t.band.width() != width || t.band.height() != bandBottom - clipTop)
            t.band = ZoneRaster::makeImage(width, bandBottom - clipTop);
        else
            t.band.fill(qRgb(0, 0, 0));
        if (t.band.isNull())
            return false;
        t.bandTop = clipTop;
        t.bandLeft = left;
        ++t.bandsDrawn;
        QPainter band(&t.band);
        PrepareRasterPainter(band);
        band.setClipRect(QRect(0, 0, width, t.band.height()), Qt::IntersectClip);
        band.translate(left, -clipTop);
        for (QTextBlock& block : t.blocks)
            block.setVisible(false);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
        ctx.clip = QRectF(-left - 1, clipTop, width + 2, t.band.height());
        m_doc.documentLayout()->draw(&band, ctx);
        for (QTextBlock& block : t.blocks)
            block.setVisible(true);
    }
    {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(-left, clipTop), t.band, QRectF(0, clipTop - t.bandTop, width, clipBottom - clipTop));
        painter.restore();
    }

    // The cell's paragraphs the layout draws, in order, as it draws them.
    QVarLengthArray<int, 8> drawn;
    const qsizetype n =
        std::upper_bound(t.tops.cbegin(), t.tops.cend(), clip.bottom()) - t.tops.cbegin();
    for (qsizetype i = n - 1; i >= 0 && t.bottomsSoFar[i] >= clip.top(); --i) {
        const int index = t.byTop[i];
        const Search::Paragraph& p = t.paragraphs[index];
        if (p.layout && p.rect.bottom() >= clip.top())
            drawn.append(index);
    }
    std::sort(drawn.begin(), drawn.end());
    const QRectF lineClip = clip & c.lineClip;
    const QPen pen = painter.pen();
    for (int index : drawn) {
        const Search::Paragraph& p = t.paragraphs[index];
        if (p.background.style() != Qt::NoBrush) {
            painter.save();
            painter.setBrushOrigin(p.rect.topLeft());
            painter.fillRect(p.rect, p.background);
            painter.restore();
        }
        painter.setPen(kDefaultTextColour);
        if (p.tops.isEmpty()) {
            p.layout->draw(&painter, p.position - p.layout->position(), {}, lineClip);
        } else if (const std::optional<QPair<int, int>> lines = linesDrawn(p, lineClip); lines) {
            for (int i = lines->first; i < lines->second; ++i)
                p.layout->lineAt(i).draw(&painter, p.position);
        } else {
            p.layout->draw(&painter, p.position - p.layout->position(), {}, lineClip);
        }
        painter.setPen(pen);
    }
    return true;
}

// ---- what drawing may light -----------------------------------------------------------------

void TextPageLayout::setScreenPlanes(int planes)
{
    planes = std::clamp(planes, 1, 3);
    if (planes == m_planes)
        return;
    m_planes = planes;
    m_lit.reset();
    m_litAnyScreen.reset();
}

void TextPageLayout::setDrawingWork(DrawingWork* work)
{
    m_work = work && work->bounded() ? work : nullptr;
}

void TextPageLayout::setColumnsShown(qint64 from, qint64 to)
{
    if (from == m_columnsFrom && to == m_columnsTo)
        return;
    m_columnsFrom = from;
    m_columnsTo = to;
    // The rows all lines light are gathered from the lines the columns show.
    m_lit.reset();
    m_litAnyScreen.reset();
}

const TextPageLayout::Lit& TextPageLayout::lit(bool onAnyScreen) const
{
    std::unique_ptr<Lit>& made = onAnyScreen && m_planes != 3 ? m_litAnyScreen : m_lit;
    if (made)
        return *made;
    made = std::make_unique<Lit>();
    Lit& l = *made;
    l.planes = onAnyScreen ? 3 : m_planes;
    QAbstractTextDocumentLayout* docLayout = m_doc.documentLayout();
    QTextFrame* rootFrame = m_doc.rootFrame();
    const QTextFrameFormat rootFormat = rootFrame->frameFormat();
    // The document's own background and border are drawn over every row.
    if (!brushLightsNothing(rootFormat.background(), l.planes) || rootFormat.border() > 0) {
        l.everywhere = true;
        return l;
    }
    // Frames (tables, pictures beside the text) light their own rows, and
    // the rows of their borders; frames in frames lie within them. A table
    // whose background, borders and cells light nothing lights no rows of
    // its own.
    QSet<QTextFrame*> inFlow;
    for (const FlowItem& item : rootFlow(m_doc)) {
        if (!item.frame)
            continue;
        inFlow.insert(item.frame);
        if (tableLightsNothing(item.frame, l.planes))
            continue;
        const QTextFrameFormat f = item.frame->frameFormat();
        l.other.append(rowsOf(item.frameRect.top(), item.frameRect.bottom(),
                              2 + std::max(0.0, f.border()) + std::max(0.0, f.margin())));
    }
    // Pictures floating beside the text are frames the flow does not pass.
    for (QTextFrame* frame : rootFrame->childFrames()) {
        if (inFlow.contains(frame) || tableLightsNothing(frame, l.planes))
            continue;
        // Beside the text: a table there is taken to reach as high above
        // where the layout tells as its own height.
        const QRectF r = docLayout->frameBoundingRect(frame);
        const QTextFrameFormat f = frame->frameFormat();
        const qreal above = qobject_cast<QTextTable*>(frame) ? r.height() : 0;
        l.other.append(rowsOf(r.top() - above, r.bottom(), 2 + std::max(0.0, f.border()) + std::max(0.0, f.margin())));
    }
    // Paragraphs: their backgrounds, rules and list marks.
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            continue;
        // Stopped at the work's limit: taken as lighting every row.
        if (stopped()) {
            l.everywhere = true;
            return l;
        }
        const QTextBlockFormat f = block.blockFormat();
        const bool filled = !brushLightsNothing(f.background(), l.planes);
        const bool rule = f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        const bool marked = block.textList() != nullptr;
        if (!filled && !rule && !marked)
            continue;
        // The layout draws them from the rectangle of the paragraph's lines,
        // where it draws them.
        const int firstItem = m_blockFirstItem.value(block.blockNumber(), -1);
        const QPointF origin = firstItem >= 0 ? m_lines[firstItem].origin : blockOrigin(docLayout, block);
        const QRectF r = layout->boundingRect().translated(origin);
        // A rule is a line one pixel wide at the bottom of its paragraph (in
        // the middle of an empty one), its background the rule's colour.
        if (rule) {
            const qreal y = block.length() == 1 ? r.top() + r.height() / 2 : r.bottom();
            l.other.append(rowsOf(y, y, 2));
        } else if (filled) {
            l.other.append(rowsOf(r.top(), r.bottom(), 1));
        }
        // A list mark stands beside the first line, as high as its font.
        if (marked) {
            const QFontMetricsF metrics(QFont(block.charFormat().font(), layoutDevice()));
            const qreal top = origin.y() + layout->lineAt(0).y();
            l.other.append(rowsOf(top, top + metrics.height(), metrics.lineSpacing() / 6 + 4));
        }
    }
    mergeSpans(l.other);
    return l;
}

const TextPageLayout::LineInk& TextPageLayout::inkRows(const Lit& l, int item) const
{
    if (l.ink.size() != m_lines.size())
        l.ink = QList<LineInk>(m_lines.size()); // none measured yet
    LineInk& ink = l.ink[item];
    if (!ink.measured())
        ink = lineInkRows(l, item);
    return ink;
}

const QPair<qreal, qreal>* TextPageLayout::knownDrawnRows(int item) const
{
    const Lit& l = lit();
    if (item < 0 || item >= l.ink.size() || !l.ink[item].measured() || !l.ink[item].drawnKnown)
        return nullptr;
    return &l.ink[item].drawn;
}

bool TextPageLayout::rowsMayLight(int top, int bottom, bool onAnyScreen) const
{
    const Lit& l = lit(onAnyScreen);
    if (l.everywhere)
        return true;
    const qint64 from = qint64(top) - 1, to = qint64(bottom) + 1;
    if (spansReach(l.other, from, to))
        return true;
    if (m_items.isEmpty())
        return false;
    // Most often one of the lines in those rows lights them.
    if (m_itemsInOrder) {
        auto first = std::lower_bound(m_items.cbegin(), m_items.cend(), from,
                                      [](const Item& it, qint64 row) { return qint64(it.top) + it.height < row; });
        for (auto it = first; it != m_items.cend() && it->top <= to; ++it) {
            // A line wholly within the rows that has letters to show in a
            // colour that lights is taken as lighting them without
            // measuring its glyphs: a page taken as lit is drawn, and
            // dropped when it shows nothing.
            const int item = int(it - m_items.cbegin());
            if (it->top >= from && qint64(it->top) + it->height <= to && lineShowsLitLetters(l, item))
                return true;
            const LineInk& ink = inkRows(l, item);
            if (ink.lit.first < ink.lit.second && ink.lit.first + it->top < to && ink.lit.second + it->top > from
                && columnsShown(ink))
                return true;
        }
    }
    // Otherwise a line further up or down may reach into them (marks piled
    // high, letters taller than their lines, lines out of order).
    return nextRowThatMayLight(from, onAnyScreen) < to;
}

qint64 TextPageLayout::nextRowThatMayLight(qint64 row, bool onAnyScreen) const
{
    const Lit& l = lit(onAnyScreen);
    if (l.everywhere)
        return row;
    const qint64 next = firstRowOfSpans(l.other, row);
    if (next == row)
        return row;
    // What every line lights, gathered once.
    if (!l.lineSpansGathered) {
        l.lineSpansGathered = true;
        for (int i = 0; i < m_items.size(); ++i) {
            // Stopped at the work's limit: taken as lighting every row.
            if (stopped()) {
                l.lineSpansEverywhere = true;
                break;
            }
            const LineInk& measured = inkRows(l, i);
            if (!columnsShown(measured))
                continue;
            const QPair<qreal, qreal>& ink = measured.lit;
            if (ink.first <= -1e11 || ink.second >= 1e11) {
                l.lineSpansEverywhere = true;
                break;
            }
            if (ink.first < ink.second)
                l.lineSpans.append({qint64(std::floor(ink.first)) + m_items[i].top,
                                    qint64(std::ceil(ink.second)) + m_items[i].top});
        }
        mergeSpans(l.lineSpans);
    }
    if (l.lineSpansEverywhere)
        return row;
    return std::min(next, firstRowOfSpans(l.lineSpans, row));
}

// Whether what a line may light reaches the columns shown (a column more
// on either side, as for rows).
bool TextPageLayout::columnsShown(const LineInk& ink) const
{
    return ink.litColumns.first < qreal(m_columnsTo) + 1 && ink.litColumns.second > qreal(m_columnsFrom) - 1;
}

bool TextPageLayout::lineShowsLitLetters(const Lit& l, int item) const
{
    const LineRef& ref = m_lines[item];
    if (l.textOf != ref.block.blockNumber()) {
        l.textOf = ref.block.blockNumber();
        l.blockText = ref.block.text();
    }
    if (l.formatsOf != ref.block.blockNumber()) {
        l.formatsOf = ref.block.blockNumber();
        l.blockFormats = ref.block.textFormats();
    }
    const QTextLine line = ref.layout->lineAt(ref.line);
    const int from = line.textStart(), to = from + line.textLength();
    auto range = std::lower_bound(l.blockFormats.cbegin(), l.blockFormats.cend(), from,
                                  [](const QTextLayout::FormatRange& r, int at) { return r.start + r.length <= at; });
    for (; range != l.blockFormats.cend() && range->start < to; ++range) {
        const QTextCharFormat& f = range->format;
        if (f.isImageFormat())
            continue;
        const QBrush text = f.foreground();
        if (text.style() == Qt::NoBrush ? colourLightsNothing(kDefaultTextColour, l.planes)
                                        : brushLightsNothing(text, l.planes))
            continue;
        const int start = std::max(from, range->start), end = std::min(to, range->start + range->length);
        const QStringView letters = QStringView(l.blockText).mid(start, std::max(0, end - start));
        for (const QChar c : letters) {
            if (!c.isSpace() && c.category() != QChar::Other_Format && c.category() != QChar::Other_Control
                && c != QChar::ObjectReplacementCharacter)
                return true;
        }
    }
    return false;
}

int TextPageLayout::pictureKind(const Lit& l, const QString& name) const
{
    if (const auto it = l.pictures.constFind(name); it != l.pictures.constEnd())
        return *it;
    // The picture the layout draws, as it asks the document for it, drawn
    // pixel by pixel as it is; one that cannot be told is taken as lit.
    // A pixel partly transparent mixes with what lies under it: black so
    // mixed with what snaps to black stays so, other colours are taken as
    // lighting.
    const QImage picture = DocumentPicture(m_doc, name).convertToFormat(QImage::Format_ARGB32);
    int kind = picture.isNull() ? Lit::MayLight : Lit::DrawsNothing;
    for (int y = 0; y < picture.height() && kind != Lit::MayLight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb px = row[x];
            if (qAlpha(px) == 0)
                continue;
            const bool dark = (px & 0xFFFFFFu) == 0 && l.planes == 3
                              ? true
                              : colourLightsNothing(QColor::fromRgba(px), l.planes);
            if (!dark) {
                kind = Lit::MayLight;
                break;
            }
            kind = Lit::LightsNothing;
        }
    }
    l.pictures.insert(name, kind);
    return kind;
}

TextPageLayout::LineInk TextPageLayout::lineInkRows(const Lit& l, int item) const
{
    constexpr QPair<qreal, qreal> everywhere{-1e12, 1e12};
    constexpr QPair<qreal, qreal> nowhere{0, 0};
    const LineRef& ref = m_lines[item];
    const QTextBlock& block = ref.block;
    const QTextLine line = ref.layout->lineAt(ref.line);
    const int from = line.textStart(), to = from + line.textLength();
    // Rows are counted from the line's top as the item keeps it.
    const qreal top = ref.origin.y() + line.y() - m_items[item].top;
    // Decorations, backgrounds of letters, raised and lowered letters,
    // outlines and pictures stay within the line's own rows and a line's
    // height around them.
    const qreal around = line.height() + 4;
    LineInk ink{nowhere, nowhere};
    bool anyLit = false, anyDrawn = false;
    auto add = [](QPair<qreal, qreal>& rows, bool& any, qreal a, qreal b) {
        rows = any ? QPair<qreal, qreal>{std::min(rows.first, a), std::max(rows.second, b)} : QPair<qreal, qreal>{a, b};
        any = true;
    };
    // The columns are told only where all the line may light is glyphs of
    // upright letters in faces drawn at their own width, each measured
    // where it stands: what else a line draws (backgrounds, decorations,
    // pictures) is taken to reach every column, and so are glyphs a face
    // slants or stretches that the painter makes up (it may lean or widen
    // them past the box the face tells).
    bool columnsKnown = m_doc.defaultFont().stretch() == QFont::AnyStretch
                        || m_doc.defaultFont().stretch() == QFont::Unstretched;
    QPair<qreal, qreal> columns = nowhere;
    bool anyColumns = false;
    auto draws = [&](qreal a, qreal b, bool lights) {
        add(ink.drawn, anyDrawn, a, b);
        if (lights) {
            add(ink.lit, anyLit, a, b);
            columnsKnown = false;
        }
    };
    // The block's formats, kept while its lines are measured.
    if (l.formatsOf != block.blockNumber()) {
        l.formatsOf = block.blockNumber();
        l.blockFormats = block.textFormats();
    }
    // Whether all the letters of the line, and all they draw beside their
    // glyphs, light nothing.
    bool lettersDark = true;
    auto range = std::lower_bound(l.blockFormats.cbegin(), l.blockFormats.cend(), from,
                                  [](const QTextLayout::FormatRange& r, int at) { return r.start + r.length <= at; });
    for (; range != l.blockFormats.cend() && range->start < to; ++range) {
        if (std::max(from, range->start) >= std::min(to, range->start + range->length))
            continue;
        const QTextCharFormat& f = range->format;
        if (f.hasProperty(QTextFormat::FontStretch) && f.fontStretch() != QFont::AnyStretch
            && f.fontStretch() != QFont::Unstretched)
            columnsKnown = false;
        if (f.isImageFormat()) {
            // A picture draws in rows of its line: black ones too, over
            // whatever background lies under them.
            const int kind = pictureKind(l, f.toImageFormat().name());
            if (kind != Lit::DrawsNothing)
                draws(top - around, top + line.height() + around, kind == Lit::MayLight);
            continue;
        }
        qreal outline = 0;
        if (f.hasProperty(QTextFormat::TextOutline)) {
            const QPen pen = f.textOutline();
            if (pen.style() != Qt::NoPen)
                outline = std::max<qreal>(1, pen.widthF());
        }
        if (!std::isfinite(outline))
            return LineInk{everywhere, everywhere};
        const bool dark = lettersLightNothing(f, l.planes);
        lettersDark = lettersDark && dark;
        // Only what draws counts: readers set "no underline" or a
        // background of no colour as often as they leave them out. A
        // background or a decoration in a colour that lights nothing still
        // draws over what lies under it.
        const bool filled = f.background().style() != Qt::NoBrush;
        const bool lined = f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline || f.fontOverline()
                           || f.fontStrikeOut();
        const bool moved = f.verticalAlignment() != QTextCharFormat::AlignNormal || f.baselineOffset() != 0;
        if (filled || lined || moved || outline > 0)
            draws(top - around - outline, top + line.height() + around + outline, !dark);
    }
    // The glyphs as the line was laid out: each in the font that draws it
    // (a fallback font for letters the chosen one lacks), marks where the
    // shaping put them. A glyph's box is that of its rendered outline;
    // hinting and made-up bold reach a little further. A face with colours
    // of its own draws them whatever the letters' colour.
    for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qreal pad = 2 + font.pixelSize() / 8;
        if (lettersDark && !drawsInItsOwnColours(font)) {
            ink.drawnKnown = ink.drawnKnown && glyphs.isEmpty();
            continue;
        }
        if (font.style() != QFont::StyleNormal)
            columnsKnown = false;
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs[i]);
            if (box.isEmpty())
                continue;
            const qreal baseline = top + positions[i].y() - line.y();
            add(ink.drawn, anyDrawn, baseline + box.top() - pad, baseline + box.bottom() + pad);
            add(ink.lit, anyLit, baseline + box.top() - pad, baseline + box.bottom() + pad);
            const qreal left = ref.origin.x() + positions[i].x();
            add(columns, anyColumns, left + box.left() - pad, left + box.right() + pad);
        }
        // Boxes of huge letters cost what drawing them costs.
        if (stopped())
            return LineInk{everywhere, everywhere};
    }
    if (columnsKnown)
        ink.litColumns = columns;
    return ink;
}

void DrawPageAligned(const TextPageLayout& layout, QImage& canvas, int zoneHeight, int page)
{
    const int c = layout.pageContentHeight(page);
    int top = 0;
    switch (DocumentVShift(layout.document())) {
    case 0:
        top = c > zoneHeight ? 0 : (zoneHeight - c) / 2;
        break;
    case 1:
        top = 0;
        break;
    case 2:
        top = c > zoneHeight ? 0 : zoneHeight - c;
        break;
    default:
        return;
    }
    QPainter painter(&canvas);
    PrepareRasterPainter(painter);
    layout.drawPage(painter, page, 0, top, zoneHeight);
}

namespace {

// Whether a raster drawn by the quick way lights nothing on the screen: it
// is not given then.
bool darkRaster(const ZoneRaster& raster, int screenPlanes)
{
    return RasterIsDark(raster.image(), PlaneFormat{screenPlanes, 1, 8, 0});
}

void renderPagedRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                        RenderWay way, int screenPlanes, DrawingWork& work)
{
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    layout.setPagesDrawnOnBlack(true);
    layout.setScreenPlanes(screenPlanes);
    layout.setColumnsShown(0, zoneWidth);
    layout.setDrawingWork(&work);
    layout.FormatDocumentPages(zoneWidth, zoneHeight);
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull() || work.passed())
        return;
    // A page that lights none of the rows it shows (a huge letter shows
    // only its blank top) is dark: it is not drawn, nor shown.
    for (int p = 1; p <= layout.pageCount(); ++p) {
        const int from = layout.pageTop(p);
        if (way == RenderWay::Quick
            && !layout.rowsMayLight(from, from + std::min(layout.pageContentHeight(p), zoneHeight))) {
            if (!work.goOn())
                return;
            continue;
        }
        raster.fillBlack();
        DrawPageAligned(layout, raster.image(), zoneHeight, p);
        raster.snapToStandardColors();
        if (!work.goOn())
            return;
        if (way == RenderWay::Quick && darkRaster(raster, screenPlanes))
            continue;
        if (!visit(raster))
            return;
    }
}

void renderScrollingRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                            RenderWay way, int screenPlanes, DrawingWork& work)
{
    const int H = zoneHeight;
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    layout.setPagesDrawnOnBlack(true);
    layout.setScreenPlanes(screenPlanes);
    layout.setColumnsShown(0, zoneWidth);
    layout.setDrawingWork(&work);
    // One unlimited page: the text scrolls on across its page breaks.
    layout.FormatDocumentPages(zoneWidth, INT_MAX, false);
    const int E = layout.textBottom();
    const int bands = E / H + (E % H ? 1 : 0);
    ZoneRaster raster(zoneWidth, H);
    if (raster.isNull() || work.passed())
        return;
    for (int p = 0; p < bands; ++p) {
        // A band whose rows nothing lights is dark: it is not drawn, nor
        // shown; the next band drawn is the first that may light.
        if (way == RenderWay::Quick && !layout.rowsMayLight(p * H, p * H + H)) {
            const qint64 next = layout.nextRowThatMayLight(qint64(p) * H + H + 1);
            if (next >= qint64(bands) * H + 1 || !work.goOn())
                return;
            p = int(std::max<qint64>(p + 1, (next - 1) / H)) - 1;
            continue;
        }
        raster.fillBlack();
        {
            QPainter painter(&raster.image());
            PrepareRasterPainter(painter);
            // Bands are cut at fixed intervals, whatever the line boundaries.
            layout.drawPage(painter, 1, 0, -p * H, E);
        }
        raster.snapToStandardColors();
        if (!work.goOn())
            return;
        if (way == RenderWay::Quick && darkRaster(raster, screenPlanes))
            continue;
        if (!visit(raster))
            return;
    }
}

} // namespace

qint64 ThreadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

namespace {

// The steady clock, read without a system call.
qint64 steadyNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// How far the steady clock and the thread's processor clock, which count
// alike, may drift apart while a rendering lasts (the steady clock is
// slewed by at most half a millisecond a second).
constexpr qint64 kClockDriftNs = 2'000'000;

std::atomic<int> g_drawingLimitOff{0};

} // namespace

DrawingLimitOff::DrawingLimitOff() { ++g_drawingLimitOff; }
DrawingLimitOff::~DrawingLimitOff() { --g_drawingLimitOff; }

DrawingWork::DrawingWork(bool bounded, qint64 limitMs)
    : m_bounded(bounded && g_drawingLimitOff.load() == 0), m_limitNs(limitMs * 1'000'000),
      m_startNs(m_bounded ? ThreadCpuNs() : 0), m_readAtNs(m_bounded ? steadyNs() : 0)
{
}

bool DrawingWork::goOn()
{
    if (!m_bounded || m_passed)
        return !m_passed;
    // A thread spends no more of the processor's time than passes on the
    // steady clock: until as much has passed since the last reading as was
    // left of the limit then, the limit is not reached, and the thread's own
    // clock (a system call) is not read.
    const qint64 now = steadyNs();
    if (now - m_readAtNs < m_limitNs - m_spentNs - kClockDriftNs)
        return true;
    m_spentNs = ThreadCpuNs() - m_startNs;
    m_readAtNs = now;
    m_passed = m_spentNs > m_limitNs;
    return !m_passed;
}

TextRendering ChooseTextRendering(int showStyle, int effect)
{
    if (showStyle == 1)
        return TextRendering::SingleLine;
    return effect == 7 ? TextRendering::Scrolling : TextRendering::Paged;
}

bool RenderTextRasters(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight,
                       const PageRasterVisitor& visit, RenderWay way, int screenPlanes)
{
    DrawingWork work(way == RenderWay::Quick);
    return RenderTextRasters(doc, how, zoneWidth, zoneHeight, visit, way, screenPlanes, work);
}

bool RenderTextRasters(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight,
                       const PageRasterVisitor& visit, RenderWay way, int screenPlanes, DrawingWork& work)
{
    if (zoneWidth <= 0 || zoneHeight <= 0 || !visit)
        return true;
    screenPlanes = NormalizedPlaneCount(screenPlanes);
    switch (how) {
    case TextRendering::Paged:
        renderPagedRasters(doc, zoneWidth, zoneHeight, visit, way, screenPlanes, work);
        break;
    case TextRendering::SingleLine:
        RenderRunningLineRasters(doc, zoneWidth, zoneHeight, visit, way, screenPlanes, work);
        break;
    case TextRendering::Scrolling:
        renderScrollingRasters(doc, zoneWidth, zoneHeight, visit, way, screenPlanes, work);
        break;
    }
    return !work.passed();
}

RenderedPages RenderText(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, int leadingColumns,
                         const PlaneFormat& format, RenderWay way, qint64 recordLimit)
{
    // The pages are put together once they are all made: appending each to
    // the records moved everything made before it again and again.
    QList<QByteArray> kept;
    qint64 size = 0;
    bool beyondLimit = false;
    const bool complete = RenderTextRasters(
        doc, how, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            bool dark = true;
            QByteArray planes =
                PackBitPlanes(raster.image(), leadingColumns, raster.width(), raster.height(), format, &dark);
            if (dark)
                return true;
            size += PageRecord::kCountBytes + planes.size();
            if (size > recordLimit) {
                beyondLimit = true;
                return false;
            }
            kept.append(std::move(planes));
            return true;
        },
        way, format.planeCount);
    RenderedPages result;
    if (beyondLimit) {
        result.beyondLimit = true;
        return result;
    }
    if (!complete) {
        result.drawingBeyondLimit = true;
        return result;
    }
    result.records.reserve(size);
    for (const QByteArray& planes : std::as_const(kept))
        PageRecord::appendTo(result.records, planes);
    result.pageCount = int(kept.size());
    return result;
}

RenderedPages RenderPagedText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                              const PlaneFormat& format)
{
    return RenderText(doc, TextRendering::Paged, zoneWidth, zoneHeight, leadingColumns, format);
}

RenderedPages RenderSingleLineText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                                   const PlaneFormat& format)
{
    return RenderText(doc, TextRendering::SingleLine, zoneWidth, zoneHeight, leadingColumns, format);
}

RenderedPages RenderScrollingText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                                  const PlaneFormat& format)
{
    return RenderText(doc, TextRendering::Scrolling, zoneWidth, zoneHeight, leadingColumns, format);
}

QImage FirstTextPage(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, const PlaneFormat& format,
                     RenderWay way, bool* drawingBeyondLimit)
{
    QImage page = ZoneRaster::makeImage(std::max(zoneWidth, 0), std::max(zoneHeight, 0));
    const bool complete = RenderTextRasters(
        doc, how, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            if (RasterIsDark(raster.image(), format))
                return true; // dropped by the conversion: not a page the sign shows
            page = raster.image().copy();
            return false;
        },
        way, format.planeCount);
    if (drawingBeyondLimit)
        *drawingBeyondLimit = !complete;
    return page;
}

QImage RenderTextPreview(QTextDocument& doc, int zoneWidth, int zoneHeight, int colorType, int pixelOrder,
                         TextRendering how)
{
    if (zoneWidth <= 0 || zoneHeight <= 0)
        return QImage();
    QImage picture = FirstTextPage(doc, how, zoneWidth, zoneHeight, PreviewPlaneFormat(colorType, pixelOrder));
    DrawAreaPreview(zoneWidth, zoneHeight, picture, pixelOrder, colorType);
    return picture;
}

} // namespace kestrova
