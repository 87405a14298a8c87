#pragma once
// Text documents cut into zone-size page rasters: the off-screen layout of a
// QTextDocument into pages, and the three ways a zone's text becomes page
// records (paged, one running line, continuous scroll).
#include "convert/BitPlanes.h"
#include "convert/TransferLimit.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTextBlock>
#include <QTextLayout>

#include <climits>
#include <functional>
#include <memory>

class QPainter;
class QTextDocument;

class QRawFont;

namespace kestrova {

class DrawingWork;

// Page records of a text, concatenated, and how many were kept (pages that
// draw nothing are dropped). A rendering whose records came to more than its
// limit stops there: it keeps no records, and says so.
struct RenderedPages {
    QByteArray records;
    int pageCount = 0;
    bool beyondLimit = false;
    // Stopped, and keeping no records, because laying out and drawing the
    // pages took more of the processor's time than kMaxTextDrawingMs.
    bool drawingBeyondLimit = false;
};

// The family of the face a run of glyphs is drawn in; none where Qt found
// no face (letters so small that they are no pixels high), whose raw font
// has no family to tell (Qt's familyName() reads past its end there).
QString RawFontFamily(const QRawFont& font);

// Vertical placement of a page in its zone, kept on the document:
// 0 centred (the default), 1 top, 2 bottom; any other value draws nothing.
int DocumentVShift(const QTextDocument& doc);
void SetDocumentVShift(QTextDocument& doc, int vshift);

// The off-screen layout engine: lays a document out at a width and cuts it
// into pages of a given height at line boundaries. Measures are in pixels at
// 96 dpi. The document must outlive the layout and stay unchanged while used.
class TextPageLayout {
public:
    // One laid-out line: its natural width and height, its top in the
    // document, where the layout draws it; and how far from the layout's
    // left edge what it shows reaches: the end of its text, where the text
    // begins after margins, indents and alignment, and the mark of a list
    // item beside its first line. A line that shows nothing reaches nowhere.
    struct Item {
        int width = 0;
        int height = 0;
        int top = 0;
        int reach = 0;
    };

    explicit TextPageLayout(QTextDocument& doc);
    ~TextPageLayout();
    TextPageLayout(const TextPageLayout&) = delete;
    TextPageLayout& operator=(const TextPageLayout&) = delete;

    // Lays the document out at this width and breaks it into pages no taller
    // than pageHeight (a line taller than a page gets a page of its own), and
    // before paragraphs that ask for a page break unless pageBreaks is false
    // (one unlimited page holds the whole text then). Breaking the same
    // document again at the same width does not lay it out again.
    void FormatDocumentPages(int width, int pageHeight, bool pageBreaks = true);

    int pageCount() const { return int(m_pageFirstItem.size()); }
    int documentHeight() const { return m_documentHeight; }
    int textBottom() const { return m_textBottom; }
    int pageTop(int page) const;             // page from 1
    int pageFirstItem(int page) const;       // index into items(), -1 for none
    int pageContentHeight(int page) const;   // as DrawPageAligned measures it
    int pageLinesBottom(int page) const;     // the lowest bottom of its lines (its top when it has none)
    const QList<Item>& items() const { return m_items; }
    // How many letters the laid-out line `item` holds.
    int itemLength(int item) const;
    QTextDocument& document() const { return m_doc; }

    // Draws page `page` with its top at (left, top): the page's own rows of
    // the document, no more than `height` of them, as the layout draws them
    // (the layout's left edge at `left`).
    void drawPage(QPainter& painter, int page, int left, int top, int height) const;
    // Draws `count` rows of the document from row `from` on, row `from` at
    // (left, top), as the layout draws them; nothing outside them is touched.
    void drawRows(QPainter& painter, int from, int count, int left, int top) const;
    // Whether drawPage and drawRows may find the lines they draw by search.
    // The layout's own drawing walks every line of a paragraph up to the
    // rows it draws, so many pages of one long paragraph took the square of
    // its lines. Where the layout would draw nothing but lines of long
    // paragraphs, those lines are found as it finds them and drawn as it
    // draws them; anywhere else, and wherever that cannot be told for sure,
    // the layout draws.
    void setLinesFoundBySearch(bool bySearch) { m_linesBySearch = bySearch; }
    // Whether every drawPage and drawRows draws on a canvas that is black
    // where they draw, and nothing else is drawn there before them (pages
    // and bands, not the windows of a running line). The layout's drawing
    // of a table of one cell walks every line of the cell for each page;
    // then, where lines found by search are drawn, what the layout draws of
    // such a table besides its cell's lines (backgrounds, borders) is drawn
    // once for a band of many pages and copied from it, on pages and bands
    // that show the column where the cell's paragraphs start.
    void setPagesDrawnOnBlack(bool onBlack) { m_onBlack = onBlack; }
    // The screen the rows are lit on: a colour lights on a screen of one
    // plane when the standard colour it snaps to has red, of two when it has
    // red or green, of three when it has any of them (1 to 3; by default 3:
    // every colour that does not snap to black lights).
    void setScreenPlanes(int planes);
    int screenPlanes() const { return m_planes; }
    // The columns of the layout the canvas shows, from `from` to before
    // `to` (pages and bands, drawn from the layout's left edge on a canvas
    // as wide as the zone); by default every column (the windows of a
    // running line). What lies wholly outside them lights nothing there.
    void setColumnsShown(qint64 from, qint64 to);
    // The work the layout is done for, held to its limit on the
    // processor's time: laying the document out and finding what its rows
    // light ask it between their steps, and stop once it says no (the
    // layout is then left unfinished, and what it tells is of no use).
    // Work held to no limit is no work here: the document is laid out in
    // one go, as Qt lays it out asked for all of it. None by default.
    void setDrawingWork(DrawingWork* work);
    // Whether drawing the document can light any of its rows from `top` to
    // before `bottom` (a row more on either side, as the layout draws what
    // touches), in the columns shown, on the screen (or, onAnyScreen, on a
    // screen of three planes, where only what snaps to black lights
    // nothing). False only when nothing drawn there can: the glyphs of
    // every line as laid out (in the fonts that drew them, marks where the
    // shaping put them, however far beyond the line's own rows and, for
    // upright letters at their face's own width, its columns), decorations
    // and pictures within their lines, backgrounds and rules of paragraphs,
    // list marks, tables and other frames, the document's own background
    // (all but the glyphs taken to reach every column). What is drawn in
    // one plain colour that lights nothing, over what lights nothing,
    // lights nothing: letters, their backgrounds and decorations, and the
    // pixels of pictures, drawn as they are (antialiasing off) in such
    // colours.
    bool rowsMayLight(int top, int bottom, bool onAnyScreen = false) const;
    // The first row from `row` on that drawing may light (INT64_MAX: none).
    qint64 nextRowThatMayLight(qint64 row, bool onAnyScreen = false) const;

private:
    struct LineRef {
        QTextLayout* layout = nullptr;
        int line = 0;
        QTextBlock block;
        QPointF origin; // where the layout draws the paragraph
    };
    struct Search;
    struct Cells;
    struct Lit;
    struct LineInk;

    QTextDocument& m_doc;
    QList<Item> m_items;
    QList<LineRef> m_lines;
    QList<bool> m_breakBefore;
    QHash<int, int> m_blockFirstItem; // by block number
    QList<int> m_pageFirstItem;
    QList<int> m_pageTop;
    bool m_linesBySearch = false;
    bool m_onBlack = false;
    int m_planes = 3;
    qint64 m_columnsFrom = LLONG_MIN / 4, m_columnsTo = LLONG_MAX / 4;
    DrawingWork* m_work = nullptr;
    bool m_itemsInOrder = true; // tops and bottoms never go back
    int m_width = 0;
    int m_laidOutWidth = -1;
    int m_laidOutRevision = -1;
    int m_documentHeight = 0;
    int m_textBottom = 0;
    mutable std::unique_ptr<Search> m_search;
    mutable std::unique_ptr<Cells> m_cells;
    mutable std::unique_ptr<Lit> m_lit;           // on the screen
    mutable std::unique_ptr<Lit> m_litAnyScreen;  // on a screen of three planes (m_lit itself when it is one)

    bool collectLines();
    bool settleTabs();
    bool stopped() const;
    void drawDocument(QPainter& painter, const QRectF& clip) const;
    bool drawLinesBySearch(QPainter& painter, const QRectF& clip) const;
    bool drawCellLinesBySearch(QPainter& painter, const QRectF& clip) const;
    const Search& search() const;
    Cells& cells() const;
    const Lit& lit(bool onAnyScreen = false) const;
    const LineInk& inkRows(const Lit& l, int item) const;
    const QPair<qreal, qreal>* knownDrawnRows(int item) const;
    LineInk lineInkRows(const Lit& l, int item) const;
    bool lineShowsLitLetters(const Lit& l, int item) const;
    bool columnsShown(const LineInk& ink) const;
    int pictureKind(const Lit& l, const QString& name) const;
};

// Draws one formatted page into the raster by the document's vertical
// placement. A page taller than the zone is drawn from the zone's top.
void DrawPageAligned(const TextPageLayout& layout, QImage& canvas, int zoneHeight, int page);

// How a zone lays a text document out: one page after another, one line
// running across several zone widths, or a continuous scroll cut into bands.
// A running line shows the document as the zone lays it out (at the zone's
// width: margins, indents, list marks and alignment as on a page), its lines
// grouped into pages as tall as the tallest line or the zone, whichever is
// lower, its pages side by side, each from the layout's left edge to as far
// as its lines reach and right after the one before, so that nothing of one
// covers another; each page is centred in the zone's rows.
enum class TextRendering { Paged, SingleLine, Scrolling };

// The rendering a zone's text file gets, the one choice the conversion and
// the previews share: "File_ShowStyle" 1 one running line, otherwise the
// zone's effect 7 a continuous scroll, otherwise pages.
TextRendering ChooseTextRendering(int showStyle, int effect);

// How a rendering is made. The quick way, the way every rendering is made:
// parts that light nothing are found without drawing them, and the lines a
// part shows are found by search. The plain way: every part is drawn by the
// layout's own drawing. Both draw each page of a running line once, alone,
// in the same windows, and cut the slices from it. The quick way must always
// give the bytes of the plain way.
enum class RenderWay { Quick, Plain };

// The page rasters of a rendering, one after another, each in the same W x H
// zone raster, drawn on black and snapped to the standard colours. Rasters
// that surely light nothing on a screen of `screenPlanes` planes (1 to 3;
// by default any screen) may be left out (found without drawing them); those
// given are whole, as the plain way draws them. visit returns false to stop.
// A zone without width or height gives none.
// The quick way lays out and draws for no longer than kMaxTextDrawingMs of
// the processor's time (TransferLimit.h): past it, it stops and returns
// false; otherwise, and always the plain way, it returns true.
using PageRasterVisitor = std::function<bool(const ZoneRaster& raster)>;
bool RenderTextRasters(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight,
                       const PageRasterVisitor& visit, RenderWay way = RenderWay::Quick, int screenPlanes = 3);
// The same, held to `work` whichever the way (a limit of its own, for tests,
// or none): false when it stopped there.
bool RenderTextRasters(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight,
                       const PageRasterVisitor& visit, RenderWay way, int screenPlanes, DrawingWork& work);

// The processor's time this thread has used, in nanoseconds.
qint64 ThreadCpuNs();

// The processor's time a rendering has spent since it began (laying the
// text out at the zone's size and drawing its pages), on the thread that
// renders: held to kMaxTextDrawingMs when bounded (limitMs: another limit,
// for tests). Asking costs a reading of the steady clock, so the rendering
// asks between small steps of its work (a step of the layout, a line
// measured, a page or band drawn or passed over) and stops soon after the
// limit.
class DrawingWork {
public:
    explicit DrawingWork(bool bounded, qint64 limitMs = kMaxTextDrawingMs);
    // Whether the rendering may go on: false, from then on, once it has
    // taken more than the limit.
    bool goOn();
    bool passed() const { return m_passed; }
    bool bounded() const { return m_bounded; }

private:
    bool m_bounded;
    qint64 m_limitNs = 0;
    qint64 m_startNs = 0;  // the thread's processor time when the rendering began
    qint64 m_spentNs = 0;  // the rendering's processor time when last read
    qint64 m_readAtNs = 0; // the steady clock then
    bool m_passed = false;
};

// For tests: while one lives, no rendering begun (on any thread) is held to
// kMaxTextDrawingMs, so that what the program sends of a file can be
// compared whole where a busy machine made it meet the limit.
class DrawingLimitOff {
public:
    DrawingLimitOff();
    ~DrawingLimitOff();
    DrawingLimitOff(const DrawingLimitOff&) = delete;
    DrawingLimitOff& operator=(const DrawingLimitOff&) = delete;
};

// The page records of a rendering: every raster packed, those that light
// nothing dropped. W x H is the zone, X its left edge on the screen. The
// rendering stops as soon as its records come to more than recordLimit
// bytes (by default what one transfer to a screen of the default piece can
// carry): none of them could be sent.
RenderedPages RenderText(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, int leadingColumns,
                         const PlaneFormat& format, RenderWay way = RenderWay::Quick,
                         qint64 recordLimit = kDefaultTransferCapacity);
RenderedPages RenderPagedText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                              const PlaneFormat& format);
RenderedPages RenderSingleLineText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                                   const PlaneFormat& format);
RenderedPages RenderScrollingText(QTextDocument& doc, int zoneWidth, int zoneHeight, int leadingColumns,
                                  const PlaneFormat& format);

// The raster of the first page RenderText keeps for this format (a black
// raster when it keeps none): page 1 of what the controller gets.
// drawingBeyondLimit, when given, tells whether the search for it stopped
// at the limit on the rendering's time (the raster is black then).
QImage FirstTextPage(QTextDocument& doc, TextRendering how, int zoneWidth, int zoneHeight, const PlaneFormat& format,
                     RenderWay way = RenderWay::Quick, bool* drawingBeyondLimit = nullptr);

// The preview of a text zone: FirstTextPage for the screen's colours, turned
// into what the screen shows (DrawAreaPreview).
QImage RenderTextPreview(QTextDocument& doc, int zoneWidth, int zoneHeight, int colorType, int pixelOrder,
                         TextRendering how = TextRendering::Paged);

} // namespace kestrova
