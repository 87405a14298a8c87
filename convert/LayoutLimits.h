#pragma once
// What a zone's text document may ask of Qt's parser and layout. Damaged or
// hostile files can ask for sizes, nesting, style rules, tables, long words
// and pictures that make parsing and laying out run for seconds or without
// end on the window's thread, in the preview and in the conversion; any zone
// file up to 64 KiB must load, render and preview in well under a second.
// What a file asks beyond these bounds is held, whichever format brought it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

class QTextDocument;

namespace kestrova {

// Whether the bounds below apply to what a file gives the layout. They do,
// always, in the program; with them off a file is read as Qt's own parser
// and our RTF reader read it unbounded, which tests compare against: a bound
// may change only a file that does not lay out in time without it.
enum class TextBounds { On, Off };

// Each bound below is a speed-up of the worst case: it sits on the measured
// cost of Qt's parser and layout (RelWithDebInfo build, this machine's kind),
// above anything an ordinary file holds, so that a file that lays out in time
// without it is never changed by it. The figures are given with each.

// ---- sizes a file gives the layout (ClampLayoutSizes, the RTF reader) ----
//
// A size is held only where the layout cannot take it: a value that is no
// number (dropped, so that the default applies), one beyond the range of
// the layout's coordinates, or a font size too small for Qt to find a face
// in time (kMinFontPoints). The coordinates are 26.6 fixed point numbers
// (+-2^25, about 33.5 million pixels), and the layout adds sizes up: a line's
// place is the margins, paddings, borders and spacings of its paragraph and
// of the frames and cells it is in, a table's width those of its columns.
// Every other value (a negative margin, padding or spacing, a width over
// 100 %, a font of half a point) is laid out as written.

// Margins, indents, padding, borders, spacing and fixed line heights, in
// pixels, either way: 256 of them added (a row of 256 columns, a paragraph
// in tables nested thirteen deep) stay within the layout's coordinates.
// Ordinary files hold tens to hundreds; what pushes the text out of sight on
// the widest zone (4,096 pixels) is still taken as written. How tall the
// text grows with them is held by kMaxLayoutHeightPx.
inline constexpr double kMaxLayoutSpacingPx = 131072.0; // 2^17
// Widths and heights given to frames, table columns, rules and pictures, in
// pixels, and in percent of the width they are in (of the widest zone at
// most): as far as the spacing.
inline constexpr double kMaxLayoutExtentPx = kMaxLayoutSpacingPx;
inline constexpr double kMaxLayoutExtentPercent = 100.0 * kMaxLayoutExtentPx / 4096;
// Font sizes in points, at most (ordinary signs use 5 to 500 points; Qt
// draws letters of 2,000 points and more as nothing). Smaller sizes, down to
// fractions of a point, are taken as written, down to the one below.
inline constexpr double kMaxFontPoints = 500.0;
// Font sizes in points, at least: half a pixel at 96 dpi. Qt takes the
// pixels of a size rounded to a hundredth and then to a whole pixel; a size
// it makes no pixels high (below 0.37125 points) finds no face, and Qt then
// tries every fallback face for every script of the text, each time a
// process first lays out such letters of a face. Letters of many scripts
// at 0.01 to 0.371 points took 1.2 s on a quiet machine and 3 to 4.5 s on a
// busy one, a word of Latin letters, digits or one space between words
// half a second; at 0.372 points and up they lay out as fast as at 12 points
// (40 to 60 ms the first time). Such a size is raised to this one; a size
// of half a point (RTF's smallest, exports' spacing) is laid out as written.
inline constexpr double kMinFontPoints = 0.375;
// The same for small letters drawn as small capitals: Qt draws them at 0.7
// of the size (0.5 points of small capitals took 1.2 s, 0.54 points 60 ms).
inline constexpr double kMinSmallCapsPoints = 0.54;
// Letter and word spacing in pixels: 64 KiB of letters so spaced in one
// running line still keep within the layout's coordinates (about 33 million
// pixels); and in percent of the letters' own spacing.
inline constexpr double kMaxLetterSpacingPx = 192.0;
inline constexpr double kMaxLetterSpacingPercent = 1000.0;
// Proportional line height in percent: a line of the largest letters (twice
// their size where another font draws them) made as tall keeps within the
// spacing above.
inline constexpr double kMaxLineHeightPercent = 100.0 * kMaxLayoutSpacingPx / (2 * kMaxFontPoints * 4 / 3);
// Indent levels of paragraphs and lists (40 pixels each), either way: as far
// as the largest margin.
inline constexpr int kMaxIndentLevels = int(kMaxLayoutSpacingPx / 40);
// How tall the layout of a document may be, in pixels. Qt's layout takes a
// document without a page height as one page of 8,388,607 pixels (2^23 - 1)
// and runs without end on a document taller than that (8,388,099 pixels of
// pictures laid out at once, 8,388,699 never ended; 16,000 lines of 500-point
// letters on a narrow zone never ended; nor did 180 groups of five pictures
// 8,192 pixels square after a small one, 7.4 million pixels as the pictures
// count, 8.85 million as laid out: the layout makes a line that ends before a
// picture too wide for it as tall as that picture). What lies beyond this
// height is left out. The height is counted as the layout lays the text out:
// one letter to a line (the narrowest zone), each line as tall as its font's
// line spacing (twice that for a letter the font has not) and a line before
// a picture as tall as the picture, the cells of a table side by side (each
// row as tall as its tallest cell); where that passes the height, a text that
// wraps at a known width (the zone's) is counted again as the layout breaks
// its lines there (once a line comes out wider than the width, the rest of
// its paragraph breaks at word boundaries only): 52 KB of RTF words at 120
// points count over 8 million pixels one letter to a line, and 968,660 at a
// width of 128, as they are laid out. The count comes within a few pixels
// of the layout's own height (55 KB of RTF words at 334 points on a zone
// 512 wide: 8,145,314 counted, 8,145,284 laid out), and the bound sits a
// little below the layout's page, so that no text the layout holds is cut.
inline constexpr double kMaxLayoutHeightPx = 8'380'000.0;

// RTF measures: twips (1/20 point, 15 to a pixel at 96 dpi) and half points.
inline constexpr int kMaxRtfSpacingTwips = int(kMaxLayoutSpacingPx * 15);
inline constexpr int kMaxRtfHalfPoints = int(kMaxFontPoints * 2);
// Groups the RTF reader keeps nested: every group of a 64 KiB file (a few
// megabytes of state at most); deeper groups of larger files are read as
// part of the group they are in.
inline constexpr int kMaxRtfGroupDepth = 65536;

// ---- structure of rich text (before and after the parser builds it) ----

// The work of the parser for how deep elements nest: it works out the style
// of every element through each element it is in, about 20 to 55 ns for each
// (a chain of 4,000 elements, 8 million, took 0.15 to 0.33 s; of 8,000, 0.6 to
// 1.3 s; of 13,000, 3.3 s).
// The depths of all elements together (1 for an element in no element) may
// add up to this, a fifth of a second at most; beyond it the deepest tags
// are left out (their text stays). A file of 64 KiB nested 64 deep holds
// less than a million.
inline constexpr qint64 kMaxNestingWork = 4'000'000;
// What the style sheets of a document may ask of the parser all together
// (ElementNesting::styleWork: an estimate in nanoseconds of the parser's
// matching of their rules). The estimate is held to what the parser takes
// on real pages: over the HTML pages of Debian's documentation packages
// (Python's, CMake's, Sphinx's and Git's documentation, the Debian
// reference, manual pages converted by groff and by pandoc; 5,900 pages
// whole and cut to 64 KiB at a tag and at a byte, bench_style_sheets --pages)
// it is 0.2 to 1.5 times the parser's thread time, mostly 0.9 to 1.15, where
// it was up to 15 times before it knew where the parser ends its reading of
// a sheet. Pages of 64 KiB ask up to 365 ms of it (Sphinx's own pages, which
// the parser takes 220 to 380 ms for on a busy machine: they load, render
// and preview within the time goal). The sheets may ask half a second, the
// load's share of the time goal; a sheet beyond it is left out whole. A
// saved web page of 10 KB with 300 rules asks 10 ms.
inline constexpr qint64 kMaxStyleSheetWork = 500'000'000;
// What the pictures of a paragraph cost the parser: it lays the whole
// paragraph out again for every picture it adds (1,500 pictures in one
// paragraph took 0.2 s, 3,000 took 3 to 4 s). Each picture counts the
// characters before it in its paragraph, and ten for every picture or
// change of format before it (about 17 ns each); the document may count
// this much, a seventh of a second; pictures beyond it are left out.
inline constexpr qint64 kMaxPictureWork = 8'000'000;

// The cells of the grids of all tables of a document (the columns counted
// with their spans), each counted as often as the layout lays it out:
// 2^n - 1 times in a table n deep (a table in a cell is laid out for the
// cell's narrowest and widest width, and again at its width; a cell took 80
// to 150 us a layout here). A price list of 200 rows of 12 in one layout
// table is 7,237 such cells, one of 90 rows inside two is 7,648: each renders
// in 0.4 to 0.6 s, as does one table of 8,184 cells; beyond this the tables
// are shown as their text. It is decided on the document the parser built,
// which builds such tables at once (tables nested 30 deep in 1 ms, 3,972
// cells four deep in 37 ms).
inline constexpr qint64 kMaxTableLayoutCells = 8192;
// The cells of the grids of all tables (each counted once) that the parser
// itself may build: it makes every cell of a grid, spanned or not (a row of
// 300 cells above 300 rows, 90,300 cells, took 0.17 s; 30 x 30 cells spanning
// 16 x 16, 230,400, took 0.66 s; rows spanning 20,480 columns, for ever),
// about 2 to 3 us a cell. Rich text whose tables, read before the parser
// builds them, make more (tables of 64 KiB of cells without spans make
// 13,000 at most) is flattened into its text before it is parsed.
inline constexpr qint64 kMaxTableParseCells = 65536;

// What breaking lines inside words costs the layout: on every line it breaks
// inside a word it passes the word's letters again, and every run of text
// (change of format) in it costs as much as forty letters (it works out the
// run's font again). Laid out one letter to a line (the worst width), a word
// of n letters in r runs costs about n * (n + 40 r) units of 6 ns (16 words
// of 1,000 letters each of its own format took 3.9 s, one of 4,000 such
// letters 1.3 s). The words of a document may cost this much, a fifth
// of a second; beyond it the longest words get places to break (zero-width
// spaces), the fewest that bring them within it.
inline constexpr qint64 kMaxWordWork = 33'554'432; // 2^25

// What decoding the pictures a document names may cost, in units of a JPEG
// (or BMP) pixel: decoded into fresh memory and kept, 17 to 45 ns here; a
// PNG (or GIF) pixel costs two, 38 to 90 ns. A phone photograph of 12
// megapixels is drawn in 0.34 s as a JPEG and in 0.6 s as a PNG of 16 MB; this
// is one such PNG with a few smaller pictures (a file of them decodes in
// about 0.75 s), or two such JPEGs. Pictures tried beyond it are left out.
inline constexpr qint64 kMaxPictureDecodeUnits = 33'554'432; // 2^25
// What the resources a document names may read, all together: reading and
// telling apart a photograph's bytes take about 7 ns a byte (0.12 s for a
// 12 megapixel PNG of 16 MB; a grainy one is 20 to 30 MB, and this holds one
// with the smaller pictures that may be decoded beside it).
inline constexpr qint64 kMaxResourceBytes = 64ll * 1024 * 1024;

// Holds every size in the document to the ranges above: paragraphs, lists,
// characters and images, frames, tables and their cells. Whether it changed
// anything; *held tells what.
struct SizesHeld {
    bool smaller = false; // sizes too large were made smaller
    bool raised = false;  // font sizes too small were raised
};
bool ClampLayoutSizes(QTextDocument& doc, SizesHeld* held = nullptr);

// Leaves out what lies beyond kMaxLayoutHeightPx of the document laid out as
// the renderings lay it out: one line a paragraph when it does not wrap;
// when it wraps, at `width` (the zone's width) where that is known (0: not
// known) for the paragraphs that are in no frame and hold no picture, and
// one letter to a line (the narrowest width) for the others. The height of a
// picture that gives none is asked of the document's resources, as the
// layout asks it (a zone document reads them itself). A document whose
// height at the narrowest width keeps within is not laid out. Whether it
// left out anything.
bool HoldLayoutHeight(QTextDocument& doc, bool wraps, int width = 0);

// How tall the pictures that light anything may be drawn, all together, in
// pixels. Every row of such a picture is a row of pages the sign is sent:
// a page costs its pixels to draw, snap and pack (about 3 ns each here), so
// ten pictures drawn 8,192 pixels high in a scroll 2,048 pixels wide took
// half a second, a hundred of them 22 s and 600 MB. Pictures beyond this
// height, in the order of the text, are left out (drawn as nothing, their
// space kept).
inline constexpr qint64 kMaxPictureRows = 65536;

// Leaves out the pictures beyond kMaxPictureRows of pictures that light
// anything, asked of the document's resources as the layout asks for them.
// Whether it left out any.
bool HoldPictureRows(QTextDocument& doc);

// The tables rich text makes, read as the rich-text parser builds them
// (rows and cells it adds for cells and rows outside a table, elements it
// closes on the way): how deep they nest (1 for a table in no table) and the
// cells of all their grids together.
struct TableShapes {
    int nesting = 0;
    qint64 cells = 0;
    qint64 layoutCells = 0; // cells, each counted layoutWeight(its table's nesting) times
    // Whether the tables were read as the parser builds them. A closing tag
    // of an element that holds nothing (a stray "</br>") that the reader
    // cannot place may take the parser back to elements it does not follow:
    // then nothing is decided on what was read.
    bool followed = true;
    bool withinLimits() const { return layoutCells <= kMaxTableLayoutCells; }
    bool parseWithinLimits() const { return cells <= kMaxTableParseCells; }
    static qint64 layoutWeight(int nesting) { return (qint64(1) << std::clamp(nesting, 1, 40)) - 1; }
};
// Counting stops once the cells pass kMaxTableParseCells.
TableShapes ReadTableShapes(const QString& html);
// The same of a document the text was parsed into.
TableShapes DocumentTableShapes(QTextDocument& doc);

// Gives the longest words places to break (a zero-width space between two
// letters), the fewest that bring the work of breaking lines inside words
// within kMaxWordWork, for the renderings that wrap lines. No word is
// touched in a document within it. Whether it broke any.
bool BreakLongWords(QTextDocument& doc);

// How deep the elements of rich text nest, read as the parser may nest them
// (never less deep), and what the parser's matching of style rules needs to
// know of them.
struct ElementNesting {
    qint64 depths = 0; // the depth of every element (1 for one in no element), added up
    int deepest = 0;
    // Where the text of the style sheets of style elements lies.
    struct Text {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    QList<Text> styleSheets;
    // Every element the parser makes, in the order it makes them: its name,
    // the element it is in, its depth, the one before it there (-1: none), how many
    // elements are in that one before it, its attributes as the parser keeps
    // them (names lower case, then values), and how many elements (itself
    // and those in it) have their style worked out through it.
    struct Element {
        QString name;
        int parent = -1;
        int depth = 1;
        int previous = -1;
        int index = 0;
        QStringList attributes;
        qint64 weight = 1;
    };
    QList<Element> elements;
    bool nestingHeld = false;  // tags nested too deep were left out
    bool picturesHeld = false; // pictures beyond kMaxPictureWork were left out

    // An estimate of the work (ns) of the parser's matching of the rules of
    // a style sheet against these elements; past `limit` the estimate stops
    // and tells more than `limit`.
    qint64 styleWork(QStringView css, qint64 limit = kMaxStyleSheetWork) const;
    qint64 styleWork(const QByteArray& css, qint64 limit = kMaxStyleSheetWork) const;
};

// Rich text whose elements nest within kMaxNestingWork and whose paragraphs
// hold pictures within kMaxPictureWork, however the parser reads it: when
// the depths add up to more, the tags of the deepest elements are left out
// (a blank for a block), their text stays (the text of those that show none,
// like a style element's, goes with them); pictures beyond the work are left
// out; everything else is left as it is. *nesting tells how what is left
// nests, and what was left out.
QString HoldElementNesting(const QString& html, ElementNesting* nesting = nullptr);

// Rich text without the style sheets of its style elements (as `nesting`
// found them in it) that would take the work of its sheets together past
// workLeft; the sheets kept take their work from it. *held tells whether it
// left out any.
QString HoldStyleSheets(const QString& html, const ElementNesting& nesting, qint64& workLeft, bool* held = nullptr);

// Rich text whose every table is flattened into the text of its cells: the
// tags that make tables, rows and cells become blanks and line breaks, so
// the parser makes no table of it; everything else is left as it is.
QString FlattenTables(const QString& html);

} // namespace kestrova
