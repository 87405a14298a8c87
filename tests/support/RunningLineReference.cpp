#include "RunningLineReference.h"

#include "convert/BitPlanes.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::test {

namespace {

// Adds the lit pixels of columns [from, from + width) of an image, snapped
// to the standard colours, at `column` along the line.
void addLit(QImage& image, int from, int width, int rowFrom, int rowTo, qint64 column, LitShape& lit)
{
    SnapToStandardColors(image);
    for (int y = std::max(rowFrom, 0); y < std::min(rowTo, image.height()); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = from; x < from + width && x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0)
                continue;
            ++lit.litPixels;
            const qint64 at = column + (x - from);
            if (lit.firstLitColumn < 0 || at < lit.firstLitColumn)
                lit.firstLitColumn = at;
        }
    }
}

} // namespace

LitShape WidePageLit(QTextDocument& doc, int zoneWidth, int zoneHeight)
{
    LitShape lit;
    if (zoneWidth <= 0 || zoneHeight <= 0)
        return lit;
    // The pages a running line shows, as it lays the document out.
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(zoneWidth, zoneHeight);
    int tallest = 1;
    for (const TextPageLayout::Item& it : layout.items())
        tallest = std::max(tallest, it.height);
    layout.FormatDocumentPages(zoneWidth, tallest);

    // How wide the page is drawn: as far as any line's text reaches, and a
    // few lines' height more for what is drawn beside it (a list mark after
    // a line right to left, slanted letters).
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    qreal right = zoneWidth;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* tl = block.layout();
        if (!tl || !block.isVisible())
            continue;
        const qreal left = docLayout->blockBoundingRect(block).left();
        for (int i = 0; i < tl->lineCount(); ++i)
            right = std::max(right, left + tl->lineAt(i).naturalTextRect().right() + 3 * tl->lineAt(i).height());
    }
    const int width = int(std::ceil(right)) + 64;
    // The lit pixels of the document's rows [top, bottom): drawn in pieces of
    // the canvas, each with a margin on either side that is not counted (the
    // painter leaves out letters whose box lies outside what it may draw).
    auto litInRows = [&](int top, int bottom) {
        constexpr int kPiece = 2048;
        LitShape rowsLit;
        const int rows = bottom - top;
        const int margin = 4 * std::max(rows, zoneHeight) + 64;
        for (int x0 = 0; x0 < width; x0 += kPiece) {
            QImage canvas = ZoneRaster::makeImage(kPiece + 2 * margin, rows);
            {
                QPainter painter(&canvas);
                PrepareRasterPainter(painter);
                painter.translate(margin - x0, -top);
                QAbstractTextDocumentLayout::PaintContext ctx;
                ctx.palette.setColor(QPalette::Text, QColor(255, 0, 0)); // the zones' default text colour
                ctx.clip = QRectF(x0 - margin, top, kPiece + 2 * margin, rows);
                docLayout->draw(&painter, ctx);
            }
            addLit(canvas, margin, kPiece, 0, rows, x0, rowsLit);
        }
        return rowsLit;
    };
    // The rows the zone shows of each page: a page is centred in the zone's
    // rows, from its top down to where the next starts or to the bottom of
    // its lowest line, whichever is lower.
    QList<QPair<int, int>> pages;
    const QList<TextPageLayout::Item>& items = layout.items();
    for (int q = 1; q <= layout.pageCount(); ++q) {
        const int c = layout.pageContentHeight(q);
        const int placed = c > zoneHeight ? 0 : (zoneHeight - c) / 2;
        const int from = layout.pageTop(q);
        int linesBottom = from;
        const int end = q < layout.pageCount() ? layout.pageFirstItem(q + 1) : int(items.size());
        for (int i = std::max(layout.pageFirstItem(q), 0); i < end; ++i)
            linesBottom = std::max(linesBottom, items[i].top + items[i].height);
        const int rows = std::min(std::max(c, linesBottom - from), zoneHeight - placed);
        if (rows > 0)
            pages.append({from, from + rows});
    }
    // The first lit column is that of the first page that lights anything,
    // where a running line starts.
    for (const auto& [top, bottom] : std::as_const(pages)) {
        const LitShape first = litInRows(top, bottom);
        if (first.firstLitColumn >= 0) {
            lit.firstLitColumn = first.firstLitColumn;
            break;
        }
    }
    // Every row shown is counted once.
    std::sort(pages.begin(), pages.end());
    QList<QPair<int, int>> rows;
    for (const auto& page : std::as_const(pages)) {
        if (!rows.isEmpty() && page.first <= rows.last().second)
            rows.last().second = std::max(rows.last().second, page.second);
        else
            rows.append(page);
    }
    for (const auto& [top, bottom] : std::as_const(rows))
        lit.litPixels += litInRows(top, bottom).litPixels;
    return lit;
}

LitShape RunningLineLit(QTextDocument& doc, int zoneWidth, int zoneHeight, RenderWay way)
{
    LitShape lit;
    qint64 slice = 0;
    RenderTextRasters(
        doc, TextRendering::SingleLine, zoneWidth, zoneHeight,
        [&](const ZoneRaster& raster) {
            QImage image = raster.image();
            addLit(image, 0, raster.width(), 0, raster.height(), slice * zoneWidth, lit);
            ++slice;
            return true;
        },
        way);
    return lit;
}

} // namespace kestrova::test
