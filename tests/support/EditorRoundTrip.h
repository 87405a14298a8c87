#pragma once
// A zone's rich text taken through the rich-text editor itself
// (TRichTextEditor, driven by its keys and controls as the operator drives
// them), without a change: opened as the editor opens it (measured by the
// text checker first, for the zone the editor is opened for: a file the
// checker refuses is not opened; any other is read as written), a letter
// typed and deleted with the keys, and the editor's own decision whether
// the text changed asked (what it asks before "Save"): it must take the
// text for the one it read, and so write nothing; a letter typed and taken
// back by one Ctrl+Z must leave the text as it was read. Besides, as a
// check of the writer on the file, the editor's text is written as an
// edited text is written (WriteZoneRichText, as "Save" writes it), whatever
// the writer tells: where it tells nothing lost (the editor saves without a
// question), the written file must send what the file it read sends; where
// it tells something lost (the editor asks the operator before it saves),
// the written file must send something else, or the question was needless.
//
// And real edits, made in the editor: inside a cell with a background,
// where the text has one (the first such cell with letters), Enter between
// two words and at the start of the cell (not in a running line, which the
// editor keeps on one line), Delete there, and the letters of the word
// after it selected and "Bold" clicked; and a line of the first paragraph
// with letters selected, copied with Ctrl+C and pasted with Ctrl+V at the
// start of the last; and Backspace at the start of the first paragraph
// after a table. Each is written as the editor writes it; where the
// editor saves without a question, the written file must send what the
// edited text sends (the file read as the conversion reads it, and the same
// edit made on it directly: MakeEdit); where it asks, something else. One
// Ctrl+Z after each must leave the text as it was read. An edit the editor
// makes otherwise than the operator meant (a control that applies its
// format twice, a paste that takes another format) fails one or the other.
#include "convert/RichTextCompare.h" // RichTextAspects

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace kestrova::test {

// The zone the editor is opened for: its width, and whether it shows the
// text as a running line (the subtitle editor, which keeps it on one line).
struct EditorZone {
    int width = 0;
    bool runningLine = false;
};

struct EditorRoundTrip {
    bool read = false;        // the editor opened the file
    QString refusal;          // why the editor did not open it: the text checker refused it (else empty)
    bool unchanged = false;   // the editor takes the text for the one it read: "Save" leaves the file's bytes
    QByteArray written;       // the text written as the editor writes an edited text
    RichTextAspects lost = 0; // what the writer tells lost of it (the editor asks before saving)
    bool undone = false;      // a letter typed and one Undo leave the text drawn as it was read
};

// The file at path (a ".txtf" or ".txts"), its pictures looked for beside it
// as the editor looks for them.
EditorRoundTrip TypeAndDeleteALetter(const QString& path, const EditorZone& zone);

// An edit at a place of the text (a position in the document the file
// reads as): in a cell, or a line pasted.
struct EditorEdit {
    enum Kind { Enter, EnterAtStart, Delete, Bold, PasteLine, BackspaceAfterTable };
    Kind kind = Enter;
    int position = 0; // where it is made (where the line is pasted)
    int length = 0;   // the letters made bold, or copied
    int from = 0;     // where the line copied begins

    QString name() const; // "Enter in a cell with a background", ...
    bool inACell() const { return kind == Enter || kind == EnterAtStart || kind == Delete || kind == Bold; }
};

// The edit made directly on a text read from the file (what the operator
// means by it, to hold the editor's text against); false where the text
// has no such place.
bool MakeEdit(QTextDocument& doc, const EditorEdit& edit);

struct EditRoundTrip {
    EditorEdit edit;
    QByteArray written;       // the edited text written as the editor writes it
    RichTextAspects lost = 0; // what the writer tells lost of it (the editor asks before saving)
    bool undone = false;      // one Undo after it leaves the text drawn as it was read
};

// The edits inside the first cell with a background and letters of the
// file at path, each made in the editor on the file opened anew, and
// written (a word shown bold already is not made bold);
// none where the text has no such cell, or the editor does not open it.
// In a running line there is no Enter.
QList<EditRoundTrip> EditInsideACellWithABackground(const QString& path, const EditorZone& zone);

// The first line (up to a line break) of the first paragraph with letters
// of the file at path, copied and pasted at the start of the last
// paragraph with letters, made and written likewise; none where the text
// has no two such paragraphs, or the editor does not open it.
QList<EditRoundTrip> PasteALineFromAnotherParagraph(const QString& path, const EditorZone& zone);

// Backspace at the start of the first paragraph with letters after a table
// (but for empty paragraphs between them) of the file at path, which joins
// it to the paragraph before it, made and written likewise; none where the
// text has no such paragraph (or it is a list item or indented, where
// Backspace takes away the mark or the indent), or the editor does not
// open it.
QList<EditRoundTrip> BackspaceAfterATable(const QString& path, const EditorZone& zone);

} // namespace kestrova::test
