#include "convert/TextRender.h"

#include "convert/AreaPreview.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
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
    m_lines.clear();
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
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
    ctx.clip = QRectF(-left - 1, pTop + (clipTop - top), deviceWidth + 2, clipBottom - clipTop);
    m_doc.documentLayout()->draw(&painter, ctx);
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
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, kDefaultTextColour);
    ctx.clip = QRectF(ref.xOffset, it.top, it.width + 1, it.height);
    m_doc.documentLayout()->draw(&painter, ctx);
    painter.restore();
}

bool TextPageLayout::itemMayLightRows(int item, int fromRow, int toRow) const
{
    if (item < 0 || item >= m_lines.size())
        return false;
    if (m_inkRows.size() != m_lines.size())
        m_inkRows = QList<QPair<qreal, qreal>>(m_lines.size(), {1, 0}); // none measured yet
    QPair<qreal, qreal>& ink = m_inkRows[item];
    if (ink.first > ink.second)
        ink = lineInkRows(item);
    return ink.first < toRow && ink.second > fromRow;
}

QPair<qreal, qreal> TextPageLayout::lineInkRows(int item) const
{
    constexpr QPair<qreal, qreal> everywhere{-1e12, 1e12};
    constexpr QPair<qreal, qreal> nowhere{0, 0};
    const LineRef& ref = m_lines[item];
    const QTextBlock& block = ref.block;
    // Anything but glyphs (backgrounds, list marks, rules, table borders) is
    // taken to light every row.
    const QTextBlockFormat bf = block.blockFormat();
    if (bf.hasProperty(QTextFormat::BackgroundBrush) || block.textList()
        || bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        || (m_doc.frameAt(block.position()) != m_doc.rootFrame()))
        return everywhere;
    const QTextLine line = ref.layout->lineAt(ref.line);
    const int from = line.textStart(), to = from + line.textLength();
    const qreal baseline = line.ascent();
    // The block's text and formats, kept while its lines are measured.
    if (m_formatsOf != block.blockNumber()) {
        m_formatsOf = block.blockNumber();
        m_blockText = block.text();
        m_blockFormats = block.textFormats();
    }
    QPair<qreal, qreal> rows = nowhere;
    bool any = false;
    auto range = std::lower_bound(m_blockFormats.cbegin(), m_blockFormats.cend(), from,
                                  [](const QTextLayout::FormatRange& r, int at) { return r.start + r.length <= at; });
    for (; range != m_blockFormats.cend() && range->start < to; ++range) {
        const int start = std::max(from, range->start);
        const int end = std::min(to, range->start + range->length);
        if (start >= end)
            continue;
        const QTextCharFormat& f = range->format;
        if (f.isImageFormat() || f.hasProperty(QTextFormat::BackgroundBrush) || f.fontUnderline()
            || f.fontOverline() || f.fontStrikeOut() || f.hasProperty(QTextFormat::TextOutline)
            || f.verticalAlignment() != QTextCharFormat::AlignNormal
            || f.hasProperty(QTextFormat::TextUnderlineStyle))
            return everywhere;
        const QFont font = f.font().resolve(m_doc.defaultFont());
        const QFontMetricsF metrics(font, layoutDevice());
        const QRectF ink = metrics.tightBoundingRect(m_blockText.mid(start, end - start));
        if (ink.isEmpty())
            continue;
        // Rounding, hinting and made-up bold or italic reach a little further.
        const qreal pad = 2 + metrics.height() / 8;
        const QPair<qreal, qreal> glyphs{baseline + ink.top() - pad, baseline + ink.bottom() + pad};
        rows = any ? QPair<qreal, qreal>{std::min(rows.first, glyphs.first), std::max(rows.second, glyphs.second)}
                   : glyphs;
        any = true;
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

// Whether nothing but the lines of the layout is drawn (no tables, no block
// backgrounds, list marks or rules): then a part of the document is dark
// when the lines that reach into it light none of its rows, and it is found
// without drawing it.
bool onlyLinesDraw(const TextPageLayout& layout)
{
    QTextDocument& doc = layout.document();
    if (!doc.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        if (f.hasProperty(QTextFormat::BackgroundBrush) || block.textList()
            || f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return false;
    }
    return true;
}

// Whether the lines that reach into document rows [top, bottom) may light
// any of them (a row more on either side, as the layout draws what touches).
// The lines come in order; firstLine moves on with rising rows.
bool rowsMayLight(const TextPageLayout& layout, int top, int bottom, int& firstLine)
{
    const QList<TextPageLayout::Item>& items = layout.items();
    while (firstLine < items.size() && items[firstLine].top + items[firstLine].height < top - 1)
        ++firstLine;
    for (int i = firstLine; i < items.size() && items[i].top <= bottom + 1; ++i)
        if (layout.itemMayLightRows(i, top - items[i].top, bottom - items[i].top))
            return true;
    return false;
}

void renderPagedRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit)
{
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(zoneWidth, zoneHeight);
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull())
        return;
    // A page whose lines light none of the rows it shows (a huge letter
    // shows only its blank top) is dark: it is not drawn, nor shown.
    const bool skipDark = onlyLinesDraw(layout);
    int firstLine = 0;
    for (int p = 1; p <= layout.pageCount(); ++p) {
        const int from = layout.pageTop(p);
        if (skipDark && !rowsMayLight(layout, from, from + std::min(layout.pageContentHeight(p), zoneHeight), firstLine))
            continue;
        raster.fillBlack();
        DrawPageAligned(layout, raster.image(), zoneHeight, p);
        raster.snapToStandardColors();
        if (!visit(raster))
            return;
    }
}

void renderSingleLineRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit)
{
    const int W = zoneWidth, H = zoneHeight;
    TextPageLayout layout(doc);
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
    // Lines whose glyphs all lie above or below the zone's rows (a huge
    // letter shows only its blank top) light nothing: they are not drawn.
    QList<bool> lit(items.size(), true);
    for (int q = 0; q < placed.size(); ++q) {
        const int page = q + 1;
        const int first = layout.pageFirstItem(page);
        const int end = page < layout.pageCount() ? layout.pageFirstItem(page + 1) : int(items.size());
        for (int i = first; i >= 0 && i < end; ++i) {
            const int lineTop = placed[q].top + (items[i].top - layout.pageTop(page));
            lit[i] = lineTop < H && layout.itemMayLightRows(i, -lineTop, H - lineTop);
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
        if (!drawn)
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

void renderScrollingRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit)
{
    const int H = zoneHeight;
    TextPageLayout layout(doc);
    // One unlimited page: the text scrolls on across its page breaks.
    layout.FormatDocumentPages(zoneWidth, INT_MAX, false);
    const int E = layout.textBottom();
    const int bands = E / H + (E % H ? 1 : 0);
    ZoneRaster raster(zoneWidth, H);
    if (raster.isNull())
        return;
    // A band whose lines light none of its rows is dark: it is not drawn, nor shown.
    const bool skipDark = onlyLinesDraw(layout);
    int firstLine = 0;
    for (int p = 0; p < bands; ++p) {
        if (skipDark && !rowsMayLight(layout, p * H, p * H + H, firstLine))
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
                       const PageRasterVisitor& visit)
{
    if (zoneWidth <= 0 || zoneHeight <= 0 || !visit)
        return;
    switch (how) {
    case TextRendering::Paged:
        renderPagedRasters(doc, zoneWidth, zoneHeight, visit);
        return;
    case TextRendering::SingleLine:
        renderSingleLineRasters(doc, zoneWidth, zoneHeight, visit);
        return;
    case TextRendering::Scrolling:
        renderScrollingRasters(doc, zoneWidth, zoneHeight, visit);
        return;
    }
}

RenderedPages RenderText(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, int leadingColumns,
                         const PlaneFormat& format)
{
    RenderedPages result;
    RenderTextRasters(doc, how, zoneWidth, zoneHeight, [&](const ZoneRaster& raster) {
        appendIfLit(result, raster, leadingColumns, format);
        return true;
    });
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

QImage FirstTextPage(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, const PlaneFormat& format)
{
    QImage page = ZoneRaster::makeImage(std::max(zoneWidth, 0), std::max(zoneHeight, 0));
    RenderTextRasters(doc, how, zoneWidth, zoneHeight, [&](const ZoneRaster& raster) {
        if (RasterIsDark(raster.image(), format))
            return true; // dropped by the conversion: not a page the sign shows
        page = raster.image().copy();
        return false;
    });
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
