#include "convert/TextRender.h"

#include "convert/AreaPreview.h"

#include <QAbstractTextDocumentLayout>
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
            m_lines.append(LineRef{layout, i, layout->position().x() + offset.x() + line.naturalTextRect().left()});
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

void renderPagedRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit)
{
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(zoneWidth, zoneHeight);
    ZoneRaster raster(zoneWidth, zoneHeight);
    if (raster.isNull())
        return;
    for (int p = 1; p <= layout.pageCount(); ++p) {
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
    for (qint64 s = 0; s < slices; ++s) {
        raster.fillBlack();
        {
            QPainter painter(&raster.image());
            PrepareRasterPainter(painter);
            const qint64 sliceLeft = s * W;
            for (int q = 0; q < placed.size(); ++q) {
                const Placed& pl = placed[q];
                if (pl.left >= sliceLeft + W || pl.left + pl.width <= sliceLeft)
                    continue;
                const int page = q + 1;
                const int first = layout.pageFirstItem(page);
                const int end = page < layout.pageCount() ? layout.pageFirstItem(page + 1) : int(items.size());
                const int pageTop = layout.pageTop(page);
                // Each line of the page starts at the page's left edge.
                for (int i = first; i < end; ++i) {
                    const int lineTop = pl.top + (items[i].top - pageTop);
                    if (lineTop >= H)
                        break;
                    layout.drawItem(painter, i, int(pl.left - sliceLeft), lineTop);
                }
            }
        }
        raster.snapToStandardColors();
        if (!visit(raster))
            return;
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
    for (int p = 0; p < bands; ++p) {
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
