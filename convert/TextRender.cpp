#include "convert/TextRender.h"

#include "convert/AreaPreview.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>
#include <QUrl>
#include <QVarLengthArray>
#include <QTextFrame>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <climits>
#include <cmath>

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

// The strips a running line is drawn in: at most this many pixels, and no
// wider than the painter's exact coordinates reach.
constexpr qint64 kStripPixels = 4 * 1024 * 1024;
constexpr qint64 kStripWidth = 32767;

// Whether the document draws anything but its lines (TextPageLayout::drawsMoreThanLines).
bool documentDrawsMoreThanLines(QTextDocument& doc)
{
    // The document's own background and border are drawn over every row.
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    if (root.hasProperty(QTextFormat::BackgroundBrush) || root.hasProperty(QTextFormat::BackgroundImageUrl)
        || root.border() > 0)
        return true;
    // Tables and other frames draw borders and backgrounds of their own, and
    // their lines are not the document's. The frame a picture is anchored to
    // holds nothing and draws nothing; the picture is drawn in its line,
    // unless it floats beside the text.
    for (const QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const QTextFrameFormat f = frame->frameFormat();
        const bool pictureAnchor = frame->firstPosition() > frame->lastPosition() && frame->childFrames().isEmpty()
                                   && f.position() == QTextFrameFormat::InFlow
                                   && !f.hasProperty(QTextFormat::BackgroundBrush) && f.border() <= 0;
        if (!pictureAnchor)
            return true;
    }
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        if (f.hasProperty(QTextFormat::BackgroundBrush) || block.textList()
            || f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return true;
    }
    return false;
}

} // namespace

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

TextPageLayout::TextPageLayout(QTextDocument& doc) : m_doc(doc) {}

void TextPageLayout::FormatDocumentPages(int width, int pageHeight, bool pageBreaks)
{
    m_items.clear();
    m_formatsOf = -1;
    m_inkRows.clear();
    m_inkSpans.clear();
    m_inkSpansState = 0;
    m_darkPictures.clear();
    m_drawsMoreThanLines = -1;
    m_lines.clear();
    m_blocks.clear();
    m_blocksMeasured = 0;
    m_pageFirstItem.clear();
    m_pageTop.clear();
    m_width = qMax(1, width);
    if (pageHeight <= 0)
        pageHeight = INT_MAX;

    QAbstractTextDocumentLayout* docLayout = m_doc.documentLayout();
    if (docLayout->paintDevice() != layoutDevice())
        docLayout->setPaintDevice(layoutDevice());
    if (m_doc.documentMargin() != 0)
        m_doc.setDocumentMargin(0);
    m_doc.setTextWidth(m_width);
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
        if (b.layout()) b.layout()->setCacheEnabled(true);
    const QSizeF size = m_doc.size(); // lays the whole document out
    m_documentHeight = qMax(0, ceilPx(size.height()));
    m_textBottom = 0;

    QList<bool> breakBefore;
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible())
            continue;
        const QRectF blockRect = docLayout->blockBoundingRect(block);
        const QPointF offset = blockRect.topLeft() - layout->boundingRect().translated(layout->position()).topLeft();
        const bool pageBreak =
            pageBreaks && (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        if (layout->lineCount() > 0)
            m_blocks.append(BlockLines{block, int(m_items.size()), layout->lineCount(), offset, {}, true, {}, {}});
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            Item item;
            item.width = qMax(0, ceilPx(line.naturalTextWidth()));
            // Rounded edges, so that lines that touch still touch.
            const qreal y = layout->position().y() + offset.y() + line.y();
            item.top = qRound(y);
            item.height = qMax(0, qRound(y + line.height()) - item.top);
            m_items.append(item);
            m_lines.append(
                LineRef{layout, i, layout->position().x() + offset.x() + line.naturalTextRect().left(), block});
            breakBefore.append(pageBreak && i == 0);
            m_textBottom = qMax(m_textBottom, item.top + item.height);
        }
    }

    // Pages break at line boundaries: a line that does not fit below the
    // page's top starts the next page, unless it is the page's first line.
    m_pageTop.append(0);
    m_pageFirstItem.append(m_items.isEmpty() ? -1 : 0);
    for (int i = 1; i < m_items.size(); ++i) {
        const Item& it = m_items[i];
        const qint64 bottom = qint64(it.top) + it.height;
        if (bottom - m_pageTop.last() > pageHeight || breakBefore[i]) {
            m_pageTop.append(it.top);
            m_pageFirstItem.append(i);
        }
    }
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

void TextPageLayout::drawPage(QPainter& painter, int page, int left, int top, int height) const
{
    if (page < 1 || page > pageCount() || height <= 0)
        return;
    const int pTop = pageTop(page);
    const int content = qMin(pageContentHeight(page), height);
    if (content <= 0)
        return;
    // Only the page's own rows are drawn, and only those on the device.
    int clipTop = top, clipBottom = top + content;
    if (painter.device()) {
        clipTop = qMax(clipTop, 0);
        clipBottom = qMin(clipBottom, painter.device()->height());
    }
    if (clipBottom <= clipTop)
        return;
    const int deviceWidth = painter.device() ? painter.device()->width() : INT_MAX / 4;

    painter.save();
    painter.setClipRect(QRect(0, clipTop, deviceWidth, clipBottom - clipTop), Qt::IntersectClip);
    painter.translate(left, top - pTop);
    drawDocument(painter, QRectF(-left - 1, pTop + (clipTop - top), deviceWidth + 2, clipBottom - clipTop));
    painter.restore();
}

void TextPageLayout::drawItem(QPainter& painter, int item, int left, int top) const
{
    if (item < 0 || item >= m_lines.size())
        return;
    const Item& it = m_items[item];
    const LineRef& ref = m_lines[item];
    painter.save();
    painter.translate(left - ref.xOffset, top - it.top);
    painter.setClipRect(QRectF(ref.xOffset, it.top, it.width + 1, it.height), Qt::IntersectClip);
    drawDocument(painter, QRectF(ref.xOffset, it.top, it.width + 1, it.height));
    painter.restore();
}

void TextPageLayout::drawDocument(QPainter& painter, const QRectF& clip) const
{
    if (m_linesBySearch && drawLinesBySearch(painter, clip))
        return;
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
    ctx.clip = clip;
    m_doc.documentLayout()->draw(&painter, ctx);
}

namespace {

// A measure of the layout in its own unit, 64ths of a pixel.
qint64 fixed(qreal v) { return qRound64(v * 64); }

} // namespace

bool TextPageLayout::drawLinesBySearch(QPainter& painter, const QRectF& clip) const
{
    // Only a document of nothing but paragraphs of the root frame (no
    // frames, backgrounds, lists or rules) is drawn line by line; it draws
    // nothing but its lines.
    if (drawsMoreThanLines() || m_blocksMeasured < 0 || !clip.isValid())
        return false;
    if (m_blocksMeasured == 0) {
        qreal lastTop = -1e300, lastBottom = -1e300;
        for (BlockLines& b : m_blocks) {
            const QTextLayout* layout = b.block.layout();
            b.rect = layout->boundingRect().translated(b.offset + layout->position());
            // The frame's offset is whole pixels where the layout draws it.
            if (b.offset != QPointF(b.offset.toPoint()) || b.rect.top() < lastTop || b.rect.bottom() < lastBottom) {
                m_blocksMeasured = -1;
                return false;
            }
            lastTop = b.rect.top();
            lastBottom = b.rect.bottom();
            b.tops.resize(b.count);
            b.bottoms.resize(b.count);
            for (int i = 0; i < b.count; ++i) {
                const QTextLine line = layout->lineAt(i);
                const qint64 height = fixed(line.ascent()) + fixed(line.descent())
                                      + (line.leadingIncluded() ? std::max<qint64>(0, fixed(line.leading())) : 0);
                b.tops[i] = fixed(line.y());
                b.bottoms[i] = b.tops[i] + height;
                if (i > 0 && (b.tops[i] < b.tops[i - 1] || b.bottoms[i] < b.bottoms[i - 1]))
                    b.ordered = false;
            }
        }
        m_blocksMeasured = 1;
    }
    // What the layout clips its paragraphs to: the root frame (which has no
    // margins here). Nothing is drawn of a frame the clip misses.
    const QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
    if (root.leftMargin() != 0 || root.rightMargin() != 0 || root.topMargin() != 0 || root.bottomMargin() != 0)
        return false;
    const QRectF frame = m_doc.documentLayout()->frameBoundingRect(m_doc.rootFrame());
    if (frame.top() > clip.bottom() || frame.bottom() < clip.top() || frame.left() > clip.right()
        || frame.right() < clip.left())
        return true;
    const QRectF paragraphClip = clip & frame;
    if (!paragraphClip.isValid())
        return false;

    // The paragraphs the layout draws: those whose lines reach the clip's
    // rows, edges included. One whose top is the clip's bottom the layout
    // may leave out or not, as its own marks of progress fall.
    struct Drawn {
        const BlockLines* lines;
        int first, last;
    };
    QVarLengthArray<Drawn, 8> drawn;
    auto b = std::lower_bound(m_blocks.cbegin(), m_blocks.cend(), clip.top(),
                              [](const BlockLines& bl, qreal top) { return bl.rect.bottom() < top; });
    for (; b != m_blocks.cend() && b->rect.top() <= clip.bottom(); ++b) {
        if (b->rect.bottom() < clip.top() || !b->block.isVisible())
            continue;
        if (b->rect.top() == clip.bottom() || !b->ordered)
            return false;
        // The lines of the paragraph the layout draws: from the last one
        // wholly above the clip to the last one that starts within it.
        const QPointF position = b->offset + b->block.layout()->position();
        const qint64 clipTop = qint64(int((paragraphClip.y() - position.y()) * 64));
        const qint64 clipEnd = clipTop + int(paragraphClip.height() * 64);
        const int last = int(std::upper_bound(b->tops.cbegin(), b->tops.cend(), clipEnd) - b->tops.cbegin());
        const int above = int(std::lower_bound(b->bottoms.cbegin(), b->bottoms.cbegin() + last, clipTop)
                              - b->bottoms.cbegin());
        drawn.append(Drawn{&*b, std::max(0, above - 1), last});
    }
    const QPen pen = painter.pen();
    painter.setPen(kDefaultTextColour);
    for (const Drawn& d : drawn) {
        const QTextLayout* layout = d.lines->block.layout();
        const QPointF position = d.lines->offset + layout->position();
        for (int i = d.first; i < d.last; ++i)
            layout->lineAt(i).draw(&painter, position);
    }
    painter.setPen(pen);
    return true;
}

const QPair<qreal, qreal>& TextPageLayout::inkRows(int item) const
{
    if (m_inkRows.size() != m_lines.size())
        m_inkRows = QList<QPair<qreal, qreal>>(m_lines.size(), {1, 0}); // none measured yet
    QPair<qreal, qreal>& ink = m_inkRows[item];
    if (ink.first > ink.second)
        ink = lineInkRows(item);
    return ink;
}

bool TextPageLayout::rowsMayLight(int top, int bottom) const
{
    if (drawsMoreThanLines())
        return true;
    if (m_items.isEmpty())
        return false;
    const qint64 from = qint64(top) - 1, to = qint64(bottom) + 1;
    // Most often one of the lines in those rows lights them.
    auto first = std::lower_bound(m_items.cbegin(), m_items.cend(), from,
                                  [](const Item& it, qint64 row) { return qint64(it.top) + it.height < row; });
    for (auto it = first; it != m_items.cend() && it->top <= to; ++it) {
        const QPair<qreal, qreal>& ink = inkRows(int(it - m_items.cbegin()));
        if (ink.first < ink.second && ink.first + it->top < to && ink.second + it->top > from)
            return true;
    }
    // Otherwise a line further up or down may reach into them (marks piled
    // high, letters taller than their lines): what every line lights.
    if (m_inkSpansState == 0) {
        QList<QPair<qint64, qint64>> spans;
        spans.reserve(m_items.size());
        m_inkSpansState = 1;
        for (int i = 0; i < m_items.size(); ++i) {
            const QPair<qreal, qreal>& ink = inkRows(i);
            if (ink.first <= -1e11 || ink.second >= 1e11) {
                m_inkSpansState = 2;
                break;
            }
            if (ink.first < ink.second)
                spans.append({qint64(std::floor(ink.first)) + m_items[i].top,
                              qint64(std::ceil(ink.second)) + m_items[i].top});
        }
        std::sort(spans.begin(), spans.end());
        for (const auto& span : std::as_const(spans)) {
            if (!m_inkSpans.isEmpty() && span.first <= m_inkSpans.last().second)
                m_inkSpans.last().second = std::max(m_inkSpans.last().second, span.second);
            else
                m_inkSpans.append(span);
        }
    }
    if (m_inkSpansState == 2)
        return true;
    const auto span = std::lower_bound(m_inkSpans.cbegin(), m_inkSpans.cend(), from,
                                       [](const QPair<qint64, qint64>& s, qint64 row) { return s.second <= row; });
    return span != m_inkSpans.cend() && span->first < to;
}

bool TextPageLayout::drawsMoreThanLines() const
{
    if (m_drawsMoreThanLines < 0)
        m_drawsMoreThanLines = documentDrawsMoreThanLines(m_doc) ? 1 : 0;
    return m_drawsMoreThanLines == 1;
}

bool TextPageLayout::pictureIsDark(const QString& name) const
{
    if (const auto it = m_darkPictures.constFind(name); it != m_darkPictures.constEnd())
        return *it;
    // The picture the layout draws, as it asks the document for it; one
    // that cannot be told is taken as lit.
    const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(name));
    QImage picture;
    if (resource.userType() == QMetaType::QImage)
        picture = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        picture = resource.value<QPixmap>().toImage();
    bool dark = !picture.isNull();
    if (dark) {
        // Drawn on black: only pixels that are fully transparent or black
        // leave it black.
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; dark && y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(row[x]) != 0 && (row[x] & 0xFFFFFFu) != 0) {
                    dark = false;
                    break;
                }
            }
        }
    }
    m_darkPictures.insert(name, dark);
    return dark;
}

QPair<qreal, qreal> TextPageLayout::lineInkRows(int item) const
{
    constexpr QPair<qreal, qreal> everywhere{-1e12, 1e12};
    constexpr QPair<qreal, qreal> nowhere{0, 0};
    // Asked only of a document that draws nothing but its lines (no frames,
    // block backgrounds, lists or rules).
    const LineRef& ref = m_lines[item];
    const QTextBlock& block = ref.block;
    const QTextLine line = ref.layout->lineAt(ref.line);
    const int from = line.textStart(), to = from + line.textLength();
    // The block's text and formats, kept while its lines are measured.
    if (m_formatsOf != block.blockNumber()) {
        m_formatsOf = block.blockNumber();
        m_blockFormats = block.textFormats();
    }
    auto range = std::lower_bound(m_blockFormats.cbegin(), m_blockFormats.cend(), from,
                                  [](const QTextLayout::FormatRange& r, int at) { return r.start + r.length <= at; });
    for (; range != m_blockFormats.cend() && range->start < to; ++range) {
        if (std::max(from, range->start) >= std::min(to, range->start + range->length))
            continue;
        const QTextCharFormat& f = range->format;
        if (f.isImageFormat()) {
            // A picture that lights nothing (one left out, a transparent
            // one) draws nothing; any other may light any row.
            if (!pictureIsDark(f.toImageFormat().name()))
                return everywhere;
            continue;
        }
        if (f.hasProperty(QTextFormat::BackgroundBrush) || f.fontUnderline() || f.fontOverline() || f.fontStrikeOut()
            || f.hasProperty(QTextFormat::TextOutline) || f.verticalAlignment() != QTextCharFormat::AlignNormal
            || f.hasProperty(QTextFormat::TextUnderlineStyle))
            return everywhere;
    }
    // The glyphs as the line was laid out: each in the font that draws it
    // (a fallback font for letters the chosen one lacks), marks where the
    // shaping put them. A glyph's box is that of its rendered outline;
    // hinting and made-up bold reach a little further.
    QPair<qreal, qreal> rows = nowhere;
    bool any = false;
    for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qreal pad = 2 + font.pixelSize() / 8;
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs[i]);
            if (box.isEmpty())
                continue;
            const qreal baseline = positions[i].y() - line.y();
            const QPair<qreal, qreal> glyph{baseline + box.top() - pad, baseline + box.bottom() + pad};
            rows = any ? QPair<qreal, qreal>{std::min(rows.first, glyph.first), std::max(rows.second, glyph.second)}
                       : glyph;
            any = true;
        }
    }
    return rows;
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

// Packs a page raster (already snapped) and keeps it unless it lights nothing.
void appendIfLit(RenderedPages& result, const ZoneRaster& raster, int leadingColumns, const PlaneFormat& format)
{
    bool dark = true;
    const QByteArray planes =
        PackBitPlanes(raster.image(), leadingColumns, raster.width(), raster.height(), format, &dark);
    if (dark)
        return;
    PageRecord::appendTo(result.records, planes);
    ++result.pageCount;
}

void renderPagedRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                        RenderWay way)
{
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    layout.FormatDocumentPages(zoneWidth, zoneHeight);
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull())
        return;
    // A page whose lines light none of the rows it shows (a huge letter
    // shows only its blank top) is dark: it is not drawn, nor shown.
    const bool skipDark = way == RenderWay::Quick && !layout.drawsMoreThanLines();
    for (int p = 1; p <= layout.pageCount(); ++p) {
        const int from = layout.pageTop(p);
        if (skipDark && !layout.rowsMayLight(from, from + std::min(layout.pageContentHeight(p), zoneHeight)))
            continue;
        raster.fillBlack();
        DrawPageAligned(layout, raster.image(), zoneHeight, p);
        raster.snapToStandardColors();
        if (!visit(raster))
            return;
    }
}

void renderSingleLineRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                             RenderWay way)
{
    const int W = zoneWidth, H = zoneHeight;
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    layout.FormatDocumentPages(W, H);

    // Total width of the laid-out items, rounded up to whole zone widths,
    // and the tallest item.
    qint64 total = W;
    int tallest = H;
    if (!layout.items().isEmpty()) {
        total = 0;
        tallest = 0;
        for (const TextPageLayout::Item& it : layout.items()) {
            total += it.width;
            tallest = qMax(tallest, it.height);
        }
        if (total % W)
            total = total / W * W + W;
    }
    const qint64 slices = qMax<qint64>(1, total / W);
    layout.FormatDocumentPages(W, qMax(1, tallest));

    // Where every page starts along the strip, and how wide it is.
    struct Placed {
        qint64 left;
        qint64 width;
        int top;
    };
    QList<Placed> placed;
    const QList<TextPageLayout::Item>& items = layout.items();
    qint64 before = 0;
    int nextItem = 0;
    for (int q = 1; q <= layout.pageCount(); ++q) {
        const int first = layout.pageFirstItem(q);
        const int end = q < layout.pageCount() ? layout.pageFirstItem(q + 1) : int(items.size());
        if (first < 0)
            continue;
        for (; nextItem < first; ++nextItem)
            before += items[nextItem].width;
        qint64 width = 0;
        for (int i = first; i < end; ++i)
            width = qMax<qint64>(width, items[i].width);
        const int c = layout.pageContentHeight(q);
        placed.append(Placed{before, width, c > H ? 0 : (H - c) / 2});
    }

    ZoneRaster raster(W, H);
    if (raster.isNull())
        return;
    // The slices are drawn a strip of them at a time: drawing a line costs
    // the same whatever part of it is shown, so drawing it for every slice
    // made a long line take the square of its length. Each page is drawn
    // only over the slices its width reaches, as a slice on its own would
    // draw it; a strip stays within the coordinates the painter handles
    // exactly.
    const qint64 perStrip = std::max<qint64>(1, std::min<qint64>(kStripPixels / (qint64(W) * H), kStripWidth / W));
    // A line is drawn within its own rows: when nothing lights those of
    // them the zone shows (a huge letter shows only its blank top), it is
    // not drawn.
    QList<bool> lit(items.size(), true);
    for (int q = 0; q < placed.size(); ++q) {
        const int page = q + 1;
        const int first = layout.pageFirstItem(page);
        const int end = page < layout.pageCount() ? layout.pageFirstItem(page + 1) : int(items.size());
        for (int i = first; i >= 0 && i < end; ++i) {
            const int lineTop = placed[q].top + (items[i].top - layout.pageTop(page));
            const int shownFrom = items[i].top + std::max(0, -lineTop);
            const int shownTo = items[i].top + std::min(items[i].height, H - lineTop);
            lit[i] = lineTop < H && shownFrom < shownTo
                     && (way == RenderWay::Plain || layout.rowsMayLight(shownFrom, shownTo));
        }
    }
    QImage strip;
    for (qint64 s0 = 0; s0 < slices; s0 += perStrip) {
        const qint64 count = std::min(perStrip, slices - s0);
        const qint64 stripLeft = s0 * W, stripRight = (s0 + count) * W;
        if (strip.width() != int(count * W))
            strip = ZoneRaster::makeImage(int(count * W), H);
        strip.fill(Qt::black);
        bool drawn = false;
        {
            QPainter painter(&strip);
            PrepareRasterPainter(painter);
            for (int q = 0; q < placed.size(); ++q) {
                const Placed& pl = placed[q];
                const qint64 from = std::max(pl.left / W * W, stripLeft);
                const qint64 to = std::min((pl.left + pl.width + W - 1) / W * W, stripRight);
                if (from >= to)
                    continue;
                const int page = q + 1;
                const int first = layout.pageFirstItem(page);
                const int end = page < layout.pageCount() ? layout.pageFirstItem(page + 1) : int(items.size());
                const int pageTop = layout.pageTop(page);
                painter.save();
                painter.setClipRect(QRect(int(from - stripLeft), 0, int(to - from), H));
                // Each line of the page starts at the page's left edge.
                for (int i = first; i < end; ++i) {
                    const int lineTop = pl.top + (items[i].top - pageTop);
                    if (lineTop >= H)
                        break;
                    if (!lit[i])
                        continue;
                    layout.drawItem(painter, i, int(pl.left - stripLeft), lineTop);
                    drawn = true;
                }
                painter.restore();
            }
        }
        // A strip nothing was drawn in lights no slice: none is shown.
        if (!drawn && way == RenderWay::Quick)
            continue;
        for (qint64 s = 0; s < count; ++s) {
            {
                QPainter copy(&raster.image());
                copy.setCompositionMode(QPainter::CompositionMode_Source);
                copy.drawImage(QPoint(0, 0), strip, QRect(int(s * W), 0, W, H));
            }
            raster.snapToStandardColors();
            if (!visit(raster))
                return;
        }
    }
}

void renderScrollingRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                            RenderWay way)
{
    const int H = zoneHeight;
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    // One unlimited page: the text scrolls on across its page breaks.
    layout.FormatDocumentPages(zoneWidth, INT_MAX, false);
    const int E = layout.textBottom();
    const int bands = E / H + (E % H ? 1 : 0);
    ZoneRaster raster(zoneWidth, H);
    if (raster.isNull())
        return;
    // A band whose lines light none of its rows is dark: it is not drawn, nor shown.
    const bool skipDark = way == RenderWay::Quick && !layout.drawsMoreThanLines();
    for (int p = 0; p < bands; ++p) {
        if (skipDark && !layout.rowsMayLight(p * H, p * H + H))
            continue;
        raster.fillBlack();
        {
            QPainter painter(&raster.image());
            PrepareRasterPainter(painter);
            // Bands are cut at fixed intervals, whatever the line boundaries.
            layout.drawPage(painter, 1, 0, -p * H, E);
        }
        raster.snapToStandardColors();
        if (!visit(raster))
            return;
    }
}

} // namespace

TextRendering ChooseTextRendering(int showStyle, int effect)
{
    if (showStyle == 1)
        return TextRendering::SingleLine;
    return effect == 7 ? TextRendering::Scrolling : TextRendering::Paged;
}

void RenderTextRasters(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight,
                       const PageRasterVisitor& visit, RenderWay way)
{
    if (zoneWidth <= 0 || zoneHeight <= 0 || !visit)
        return;
    switch (how) {
    case TextRendering::Paged:
        renderPagedRasters(doc, zoneWidth, zoneHeight, visit, way);
        return;
    case TextRendering::SingleLine:
        renderSingleLineRasters(doc, zoneWidth, zoneHeight, visit, way);
        return;
    case TextRendering::Scrolling:
        renderScrollingRasters(doc, zoneWidth, zoneHeight, visit, way);
        return;
    }
}

RenderedPages RenderText(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, int leadingColumns,
                         const PlaneFormat& format, RenderWay way)
{
    RenderedPages result;
    RenderTextRasters(
        doc, how, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            appendIfLit(result, raster, leadingColumns, format);
            return true;
        },
        way);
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
                     RenderWay way)
{
    QImage page = ZoneRaster::makeImage(std::max(zoneWidth, 0), std::max(zoneHeight, 0));
    RenderTextRasters(
        doc, how, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            if (RasterIsDark(raster.image(), format))
                return true; // dropped by the conversion: not a page the sign shows
            page = raster.image().copy();
            return false;
        },
        way);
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
