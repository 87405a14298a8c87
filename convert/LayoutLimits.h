#pragma once
// The sizes a zone's text document may give its layout. A sign is a few
// hundred pixels at most; values far beyond that come only from damaged or
// hostile files, and they make the text layout run for minutes (or without
// end) on the window's thread, in the preview and in the conversion. Every
// such value is held to these ranges, whichever file format brought it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

class QTextDocument;

namespace kestrova {

// Whether the bounds below apply to what a file gives the layout. They do,
// always, in the program; with them off a file is read as Qt's own parser
// and our RTF reader read it unbounded, which tests compare against: a bound
// may change only a file that does not lay out in time without it.
enum class TextBounds { On, Off };

// Space before and after a paragraph, its indents, line heights, and the
// margins, padding and borders of frames and tables, in pixels (two inches).
inline constexpr double kMaxLayoutSpacingPx = 192.0;
// Widths and heights given to frames and table columns, in pixels.
inline constexpr double kMaxLayoutExtentPx = 8192.0;
// Font sizes in points, and letter and word spacing in pixels.
inline constexpr double kMinFontPoints = 1.0;
inline constexpr double kMaxFontPoints = 500.0;
inline constexpr double kMaxLetterSpacingPx = 192.0;
// Proportional line height in percent.
inline constexpr double kMaxLineHeightPercent = 1000.0;
// Indent levels of paragraphs and lists.
inline constexpr int kMaxIndentLevels = 8;
// Rows and columns one table cell may span. A sign a few hundred pixels
// wide shows a few columns of text at most; the parser builds the table's
// whole grid from the spans, and every layout and drawing walks that grid.
inline constexpr int kMaxTableSpan = 16;
// Tables in the cells of tables: the layout lays each nested table out twice
// for its column widths, so its time doubles with every level.
inline constexpr int kMaxTableNesting = 4;
// The cells of the grids of all tables of a document together: the parser
// makes each table a full grid of its rows and columns (the columns counted
// with their spans), and every layout and drawing walks it.
inline constexpr int kMaxTableCells = 4096;
// The same, each cell counted as often as the layout lays it out: once in a
// table in no table, twice as often for every table it is in (the layout
// lays a table in a cell out for the cell's narrowest and widest width).
inline constexpr int kMaxTableLayoutCells = 4096;

// Elements in elements, as the rich-text parser nests them: it works out
// the style of every element through each element it is in, so its time
// grows with the square of the nesting.
inline constexpr int kMaxElementNesting = 64;
// What the style sheets of a document may ask of the parser all together
// (ElementNesting::styleWork, an upper bound): a twentieth of a second of
// work at the very most. The sheet our editors write asks for a few
// hundredths of it in a file of 64 KiB.
inline constexpr qint64 kMaxStyleSheetWork = 2'000'000;

// Characters of a word: the layout looks for the end of a word on every line
// it breaks inside the word, so a longer word takes the square of its length.
inline constexpr int kMaxWordLength = 512;
// Runs of text of a word (its format changes within it): looking for the end
// of the word, the layout works out the font of every run it passes.
inline constexpr int kMaxWordRuns = 24;

// RTF measures: twips (1/20 point, 15 to a pixel at 96 dpi) and half points.
inline constexpr int kMaxRtfSpacingTwips = int(kMaxLayoutSpacingPx * 15);
inline constexpr int kMinRtfHalfPoints = int(kMinFontPoints * 2);
inline constexpr int kMaxRtfHalfPoints = int(kMaxFontPoints * 2);

// Holds every size in the document to the ranges above: paragraphs, lists,
// characters and images, frames, tables and their cells.
void ClampLayoutSizes(QTextDocument& doc);

// Rich text (HTML) with the "rowspan" and "colspan" of its table cells held
// to kMaxTableSpan, read as the rich-text parser reads them; everything else
// is left as it is. Spans are held before the text is parsed, as parsing
// them already builds the table.
QString HoldTableSpans(const QString& html);

// The tables rich text makes, read as the rich-text parser builds them
// (rows and cells it adds for cells and rows outside a table, elements it
// closes on the way): how deep they nest (1 for a table in no table) and the
// cells of all their grids together.
struct TableShapes {
    int nesting = 0;
    qint64 cells = 0;
    qint64 layoutCells = 0; // cells, each counted layoutWeight(its table's nesting) times
    bool withinLimits() const
    {
        return nesting <= kMaxTableNesting && cells <= kMaxTableCells && layoutCells <= kMaxTableLayoutCells;
    }
    static qint64 layoutWeight(int nesting) { return qint64(1) << std::clamp(nesting - 1, 0, 40); }
};
TableShapes ReadTableShapes(const QString& html);
// The same of a document the text was parsed into.
TableShapes DocumentTableShapes(QTextDocument& doc);

// Gives every word longer than kMaxWordLength characters a place to break
// (a zero-width space) after every kMaxWordLength characters, and every word
// of more than kMaxWordRuns runs (formats) one after every kMaxWordRuns runs,
// for the renderings that wrap lines. No other word is touched.
void BreakLongWords(QTextDocument& doc);

// How deep the elements of rich text nest, read as the parser may nest them
// (never less deep).
struct ElementNesting {
    qint64 depths = 0; // the depth of every element (1 for one in no element), added up
    int deepest = 0;
    // Where the text of the style sheets of style elements lies.
    struct Text {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    QList<Text> styleSheets;

    // An upper bound of the work of a style sheet: the parser tries each of
    // its selectors on every element and on each element that one is in.
    qint64 styleWork(QStringView css) const;
    qint64 styleWork(const QByteArray& css) const;
};

// Rich text whose elements nest at most kMaxElementNesting deep, however
// the parser reads it: the tags of elements nested deeper are left out (a
// blank for a block), their text stays (the text of those that show none,
// like a style element's, goes with them); everything else is left as it
// is. *nesting tells how deep what is left nests.
QString HoldElementNesting(const QString& html, ElementNesting* nesting = nullptr);

// Rich text without the style sheets of its style elements (as `nesting`
// found them in it) that would take the work of its sheets together past
// workLeft; the sheets kept take their work from it.
QString HoldStyleSheets(const QString& html, const ElementNesting& nesting, qint64& workLeft);

// Rich text whose every table is flattened into the text of its cells: the
// tags that make tables, rows and cells become blanks and line breaks, so
// the parser makes no table of it; everything else is left as it is.
QString FlattenTables(const QString& html);

} // namespace kestrova
