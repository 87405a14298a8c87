#include "convert/RunningLine.h"

#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"

#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace kestrova {

namespace {

// The windows a page of a running line is drawn in: at most this many
// pixels, and no wider than the painter's exact coordinates reach.
constexpr qint64 kWindowPixels = 4 * 1024 * 1024;
constexpr qint64 kWindowWidth = 32767;
// Letters taller than 64 pixels are filled as outlines. Each window then
// costs what its width costs for each run of them it shows, and besides what
// every letter of the lines it draws costs, wherever the letter is: a line
// of a few words is drawn fastest in narrow windows, a long line of big
// letters in wide ones. For a line of n letters over w pixels the two costs
// meet near sqrt(n * w * kOutlineWindowBalance) pixels (as measured here on
// messages of 60 to 500 points).
constexpr double kOutlineWindowBalance = 0.003;
constexpr qint64 kOutlineWindowWidth = 1024; // the narrowest
constexpr qreal kLargestCachedLetterPx = 64;

// Whether the document has letters the painter fills as outlines (their
// size as the formats give it, at 96 dpi).
bool hasOutlinedLetters(QTextDocument& doc)
{
    auto outlined = [](const QFont& font) {
        const qreal px = font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF() * 96 / 72;
        return px > kLargestCachedLetterPx;
    };
    if (outlined(doc.defaultFont()))
        return true;
    QSet<int> seen;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (seen.contains(fragment.charFormatIndex()))
                continue;
            seen.insert(fragment.charFormatIndex());
            const QTextCharFormat f = fragment.charFormat();
            if ((f.hasProperty(QTextFormat::FontPointSize) || f.hasProperty(QTextFormat::FontPixelSize))
                && outlined(f.font()))
                return true;
        }
    }
    return false;
}

// How wide a window is drawn, for a line of n letters over w
// pixels (`lettersTimesWidth` n * w, of the longest line it draws): as wide as
// the balance of their costs asks where letters are filled as outlines,
// else as wide as may be.
qint64 drawingWidth(double lettersTimesWidth, qint64 widest, bool outlined)
{
    if (!outlined)
        return widest;
    return std::min(widest,
                    std::max(kOutlineWindowWidth, qint64(std::sqrt(lettersTimesWidth * kOutlineWindowBalance))));
}

// A page of the running line: where it stands along the line and in the zone.
struct LinePage {
    int page = 0;          // the layout's page
    qint64 left = 0;       // its left edge along the line, where it is drawn from
    qint64 to = 0;         // where it is drawn to
    int top = 0;           // its top in the zone's rows
    int rows = 0;          // how many of its rows the zone shows
    qint64 widestLine = 0; // letters times width of its longest line
};

struct LinePlan {
    QList<LinePage> pages;
    qint64 slices = 1;
    int tallest = 0;
};

// Where the pages of the running line go. The document is laid out at the
// zone's width, and its lines are grouped into pages as tall as its tallest
// line, or as the zone where that is lower (a page of short lines stacked
// under one another is never taller than the zone, so every line of it
// shows whole; a line taller than the zone has a page of its own and shows
// from its top, as on a page). Each page is shown as the layout draws it,
// from the layout's left edge to as far as its lines reach, right after what
// the lines before it reach (so nothing of it covers them, nor they it), and
// centred in the zone's rows.
LinePlan planRunningLine(TextPageLayout& layout, int W, int H)
{
    LinePlan plan;
    layout.FormatDocumentPages(W, H);
    // How far the laid-out lines reach, one after another, rounded up to
    // whole zone widths, and the tallest line.
    const QList<TextPageLayout::Item>& items = layout.items();
    qint64 total = W;
    int tallest = H;
    if (!items.isEmpty()) {
        total = 0;
        tallest = 0;
        for (const TextPageLayout::Item& it : items) {
            total += it.reach;
            tallest = qMax(tallest, it.height);
        }
        if (total % W)
            total = total / W * W + W;
    }
    plan.slices = qMax<qint64>(1, total / W);
    plan.tallest = tallest;
    layout.FormatDocumentPages(W, qMax(1, qMin(tallest, H)));

    qint64 before = 0;
    int nextItem = 0;
    for (int q = 1; q <= layout.pageCount(); ++q) {
        const int first = layout.pageFirstItem(q);
        const int end = q < layout.pageCount() ? layout.pageFirstItem(q + 1) : int(items.size());
        if (first < 0)
            continue;
        for (; nextItem < first; ++nextItem)
            before += items[nextItem].reach;
        LinePage pg;
        pg.page = q;
        pg.left = before;
        qint64 reach = 0;
        for (int i = first; i < end; ++i) {
            reach = qMax<qint64>(reach, items[i].reach);
            pg.widestLine = std::max(pg.widestLine, qint64(layout.itemLength(i)) * items[i].width);
        }
        // From its left edge to a column past its reach, within the slices
        // its reach touches; a page whose lines reach nowhere shows nothing.
        pg.to = reach > 0 ? std::min((pg.left + reach + W - 1) / W * W, pg.left + reach + 1) : pg.left;
        // Its rows: down to where the next page starts or to the bottom of
        // its lowest line, whichever is lower, as many as the zone shows.
        const int from = layout.pageTop(q);
        const int c = layout.pageContentHeight(q);
        pg.top = c > H ? 0 : (H - c) / 2;
        pg.rows = int(std::min<qint64>(std::max<qint64>(c, qint64(layout.pageLinesBottom(q)) - from), H - pg.top));
        plan.pages.append(pg);
    }
    return plan;
}

// The painter leaves out letters whose box lies outside what it may draw,
// though their slanted or shifted ink reaches in: every window is drawn
// with a margin on either side, so that no edge of it comes near a column
// it shows.
qint64 drawingMargin(const LinePlan& plan, int H)
{
    return std::min<qint64>(qint64(std::max(plan.tallest, H)) + 16, 4096);
}

// Whether columns [x, x + n) of the image are black in every row.
bool isBlack(const QImage& image, qsizetype x, qsizetype n)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
        for (qsizetype i = 0; i < n; ++i)
            if ((row[i] & 0xffffff) != 0)
                return false;
    }
    return true;
}

// Each page is drawn once, alone, by the layout, in windows along it from
// its own left edge, each with a margin on either side; the slices are cut
// from what the pages drew. Both ways draw every page in the same windows,
// at the same place on the same canvas: the painter fills a letter taller
// than 64 pixels as an outline, moved onto the canvas and rounded to 64ths
// of a pixel in floating point, and a point of it that falls half way
// between two of those steps is rounded by where the letter lies on the
// canvas, so the same page drawn at another place may light a pixel more
// or less. (The quick way drew all the pages along a strip of slices into
// it, each page wherever the strip began: a letter of 86 points lost the
// pixel at the tip of a curve.)
//
// The plain way draws every page with the layout's own drawing and shows
// every slice. The quick way leaves out a page that lights none of the rows
// the zone shows of it on the screen, finds the lines a page shows by
// search, and does not show a slice no page that may light was drawn in.
// A slice it shows is whole: every page that reaches into it is drawn
// there, in the windows the plain way draws it in, whether it lights or
// not (a page that lights nothing still draws its black letters over the
// column it shares with the page before, the last column of a lit cell;
// what lights nothing on the screen, blue on a screen of red and green,
// still shows in the slice as drawn).
void drawPageByPage(TextPageLayout& layout, const LinePlan& plan, int W, int H, bool outlined,
                    const PageRasterVisitor& visit, RenderWay way, DrawingWork& work)
{
    ZoneRaster raster(W, H);
    if (raster.isNull())
        return;
    const bool quick = way == RenderWay::Quick;
    // Which pages are drawn, and which of them may light on the screen.
    const qsizetype pageCount = plan.pages.size();
    QList<bool> drawn(pageCount, true), lights(pageCount, true);
    QList<QPair<qint64, qint64>> litSlices; // the slices of pages that may light, first to last
    QList<qint64> lastSoFar;                 // the last slice of every range up to each
    auto sharesALitSlice = [&](qint64 first, qint64 last) {
        const qsizetype n = std::upper_bound(litSlices.cbegin(), litSlices.cend(), QPair<qint64, qint64>{last, LLONG_MAX})
                            - litSlices.cbegin();
        return n > 0 && lastSoFar[n - 1] >= first;
    };
    // Whether the window of page k over columns [x, x + n) is drawn: by the
    // quick way, that of a page that lights nothing only where it shares a
    // slice with one that may.
    auto windowShown = [&](qsizetype k, qint64 x, qint64 n) {
        return !quick || lights[k] || sharesALitSlice(x / W, (x + n - 1) / W);
    };
    if (quick) {
        for (qsizetype k = 0; k < pageCount; ++k) {
            if (!work.goOn())
                return;
            const LinePage& pg = plan.pages[k];
            const int top = layout.pageTop(pg.page);
            lights[k] = pg.to > pg.left && layout.rowsMayLight(top, top + pg.rows);
            if (lights[k])
                litSlices.append({pg.left / W, (pg.to - 1) / W});
        }
        std::sort(litSlices.begin(), litSlices.end());
        qint64 furthest = -1;
        for (const auto& r : std::as_const(litSlices))
            lastSoFar.append(furthest = std::max(furthest, r.second));
        for (qsizetype k = 0; k < pageCount; ++k) {
            const LinePage& pg = plan.pages[k];
            drawn[k] = lights[k] || (pg.to > pg.left && sharesALitSlice(pg.left / W, (pg.to - 1) / W));
        }
    }
    const qint64 margin = drawingMargin(plan, H);
    const qint64 widest = std::max<qint64>(1, std::min<qint64>(kWindowWidth - 2 * margin, kWindowPixels / H));
    auto windowWidth = [&](const LinePage& pg) {
        return std::min(pg.to - pg.left, drawingWidth(double(pg.widestLine), widest, outlined));
    };
    qint64 longest = 1;
    for (const LinePage& pg : plan.pages)
        longest = std::max(longest, windowWidth(pg));

    // The columns of the line from the first slice not shown yet on, drawn
    // or black, in a ring: column c at c mod its width, each slice in one
    // piece. A window starts in a slice not shown yet, so the ring holds it
    // and the slice before it.
    const qint64 ringWidth = (longest + 2 * qint64(W) - 1) / W * W;
    // Both are made when first drawn into: the quick way draws nothing of a
    // line that lights nothing (a canvas of letters 500 points high, with
    // its margins, takes 40 MB).
    QImage canvas, ring;
    auto ready = [&] {
        if (ring.isNull()) {
            canvas = ZoneRaster::makeImage(int(longest + 2 * margin), H);
            ring = ZoneRaster::makeImage(int(ringWidth), H);
        }
        return !canvas.isNull() && !ring.isNull();
    };
    if (!quick && !ready())
        return;
    // Whether anything was drawn into each slice's place in the ring, and
    // whether a page that may light was.
    QList<bool> drawnInto(ringWidth / W, false), litInto(ringWidth / W, false);
    qint64 shown = 0; // slices shown
    auto blacken = [&](qsizetype place) {
        for (int y = 0; y < H; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(ring.scanLine(y)) + place;
            std::fill(row, row + W, qRgb(0, 0, 0));
        }
    };
    // Shows every slice that lies wholly left of `column`, and makes its
    // place in the ring black again.
    auto showUpTo = [&](qint64 column) {
        for (; shown < plan.slices && (shown + 1) * W <= column; ++shown) {
            const qsizetype place = qsizetype(shown * W % ringWidth);
            const bool drawn = std::exchange(drawnInto[place / W], false);
            const bool lit = std::exchange(litInto[place / W], false);
            // A slice nothing was drawn into lights nothing; nor does one
            // only pages that light nothing on the screen were drawn into,
            // nor one drawn black (the far side of a long indent or a wide
            // space).
            if (quick && !drawn) {
                if (!work.goOn())
                    return false;
                continue;
            }
            if (quick && (!lit || isBlack(ring, place, W))) {
                blacken(place);
                if (!work.goOn())
                    return false;
                continue;
            }
            const qsizetype at = place * qsizetype(sizeof(QRgb));
            for (int y = 0; y < H; ++y)
                std::memcpy(raster.image().scanLine(y), ring.constScanLine(y) + at, size_t(W) * sizeof(QRgb));
            blacken(place);
            raster.snapToStandardColors();
            if (!work.goOn())
                return false;
            if (quick && RasterIsDark(raster.image(), PlaneFormat{layout.screenPlanes(), 1, 8, 0}))
                continue;
            if (!visit(raster))
                return false;
        }
        return true;
    };
    // Columns [x, x + n) of the line, to the canvas at `at` or back (drawn
    // by a page that may light, or not).
    auto transfer = [&](qint64 x, qint64 n, qint64 at, bool toCanvas, bool lit) {
        for (qint64 done = 0; done < n;) {
            const qint64 r = (x + done) % ringWidth, part = std::min(n - done, ringWidth - r);
            for (int y = 0; y < H; ++y) {
                QRgb* ringRow = reinterpret_cast<QRgb*>(ring.scanLine(y)) + r;
                QRgb* canvasRow = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + at + done;
                if (toCanvas)
                    std::memcpy(canvasRow, ringRow, size_t(part) * sizeof(QRgb));
                else
                    std::memcpy(ringRow, canvasRow, size_t(part) * sizeof(QRgb));
            }
            if (!toCanvas)
                for (qint64 c = r / W * W; c < r + part; c += W) {
                    drawnInto[c / W] = true;
                    litInto[c / W] = litInto[c / W] || lit;
                }
            done += part;
        }
    };

    for (qsizetype k = 0; k < plan.pages.size(); ++k) {
        const LinePage& pg = plan.pages[k];
        // What a later page draws starts at its left edge.
        const qint64 next = k + 1 < plan.pages.size() ? plan.pages[k + 1].left : plan.slices * W;
        // When nothing lights the rows the zone shows of a page (a huge
        // letter shows only its blank top), the quick way does not draw it.
        const int top = layout.pageTop(pg.page);
        if (drawn[k]) {
            if (!ready())
                return;
            const qint64 width = windowWidth(pg);
            for (qint64 x = pg.left; x < pg.to; x += width) {
                if (!showUpTo(x))
                    return;
                const qint64 n = std::min(width, pg.to - x);
                if (!windowShown(k, x, n))
                    continue;
                // Where the canvas starts along the line. The columns the
                // window keeps hold what is drawn there already (the column
                // past the reach of the page before), for this page to be
                // drawn over it.
                const qint64 canvasLeft = x - margin;
                transfer(x, n, margin, true, false);
                {
                    QPainter painter(&canvas);
                    PrepareRasterPainter(painter);
                    const qint64 from = std::max(pg.left, canvasLeft), to = std::min(pg.to, x + n + margin);
                    painter.setClipRect(QRect(int(from - canvasLeft), 0, int(to - from), H));
                    layout.drawRows(painter, top, pg.rows, int(pg.left - canvasLeft), pg.top);
                }
                transfer(x, n, margin, false, lights[k]);
                if (!work.goOn())
                    return;
            }
        }
        if (!showUpTo(next))
            return;
    }
    showUpTo(plan.slices * W);
}

} // namespace

bool RenderRunningLineRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                              RenderWay way, int screenPlanes, DrawingWork& work)
{
    TextPageLayout layout(doc);
    layout.setLinesFoundBySearch(way == RenderWay::Quick);
    layout.setScreenPlanes(screenPlanes);
    layout.setDrawingWork(&work);
    const LinePlan plan = planRunningLine(layout, zoneWidth, zoneHeight);
    if (!work.passed())
        drawPageByPage(layout, plan, zoneWidth, zoneHeight, hasOutlinedLetters(doc), visit, way, work);
    return !work.passed();
}

} // namespace kestrova
