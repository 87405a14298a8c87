#pragma once
// Whether two rich-text documents draw the same: what the rich-text editor
// asks before it writes a text back (is it the text as it was read? does
// the file it writes read back as the text?).
#include <QStringList>

class QTextDocument;

namespace kestrova {

// What two documents may differ in, as the operator is told of it.
enum RichTextAspect : unsigned {
    RichTextText = 1u << 0,       // the letters, paragraphs, tables and other frames
    RichTextFonts = 1u << 1,      // faces, sizes, weights, styles, lines, raised and lowered letters
    RichTextSpacing = 1u << 2,    // letter and word spacing
    RichTextColors = 1u << 3,     // colours of letters and backgrounds
    RichTextParagraphs = 1u << 4, // margins, indents, line heights, alignment, direction, breaking, placement
    RichTextLists = 1u << 5,
    RichTextTables = 1u << 6,
    RichTextPictures = 1u << 7,
    RichTextOther = 1u << 8, // what the layout reads beyond these
};
using RichTextAspects = unsigned;

// The aspects in which `b` draws otherwise than `a` (0: they draw the same).
// Compared: the text in its frames, tables, lists and paragraphs, and each
// format's properties as they draw (a property set to what it is when
// missing is the same as missing, where nothing tells them apart: a list
// item's own mark "none" is no mark, not its list's; a background of a
// picture clear all over, as a missing one is read, is none; a font as it
// resolves against its document's default font; the format of a
// paragraph's end where it draws: in an empty paragraph, in a paragraph
// that holds a line break, where a line that begins with one is at least
// as high as it makes it, and in a list item's mark, by its face, size and
// colour), and the vertical placement. Where runs of letters that draw alike are one run in
// one document and two in the other, how the layout sets them (the glyphs
// and their places, the height each letter gives its line): it shapes each
// run on its own. Left out: what belongs to the view (the document's
// margin) and what draws nothing (links and anchor names, tool tips,
// heading and quote levels, code languages, the editor's states of
// paragraphs, a picture's name on letters, the name of a background's
// picture (its brush is compared), the alignment and direction of a
// paragraph without letters, the vertical part of a table's alignment and
// any but a right or centred place). Paragraphs' top and bottom margins
// are compared as the room the layout sets between two paragraphs of a
// frame, the larger of the one's bottom and the next one's top margin:
// a margin toward a frame's edge, a table or another frame draws nothing.
// `splits`: where runs of letters that draw alike are split otherwise, and
// nothing else differs, whether that counts as set by the layout (AsSet) or
// as a difference whatever it sets (Exact: a written text must read back
// into the runs it was written from).
enum class RunSplits { AsSet, Exact };
RichTextAspects RichTextDifferences(const QTextDocument& a, const QTextDocument& b, RunSplits splits = RunSplits::AsSet);

// Whether a line of a paragraph of these letters can begin with a line
// break, where the paragraph's own letter format sets the line's height:
// a break at its start, after another break, after a blank (the layout
// wraps a line right before a break only after a space or tab) and one
// that ends it (the empty line after it). After letters, a break stays on
// their line, whatever the width.
bool LineCanBeginWithBreak(const QString& paragraph);

// The aspects as words for the operator, in the interface language.
QStringList RichTextAspectNames(RichTextAspects aspects);

} // namespace kestrova
