#pragma once
// A zone's rich text taken through the rich-text editor without a change:
// opened as the editor opens it (measured by the text checker first, for
// the zone the editor is opened for: a file the checker refuses is not
// opened; any other is read as written), a letter typed and deleted, and the editor's
// own decision whether the text changed asked (ZoneRichTextChanged, which
// the editor asks before "Save"): it must take the text for the one it
// read, and so write nothing. Besides, as a check of the writer on the
// file, the text is written as an edited text is written (WriteZoneRichText),
// whatever the writer tells: where it tells nothing lost (the editor saves
// without a question), the written file must send what the file it read
// sends; where it tells something lost (the editor asks the operator before
// it saves), the written file must send something else, or the question
// was needless.
//
// And real edits inside a cell with a background, where the text has one
// (the first such cell with letters): Enter between two words and at the
// start of the cell (not in a running line, which the editor keeps on one
// line), Delete there, and Bold over the word after it. Each is written as
// the editor writes it; where the editor saves without a question, the
// written file must send what the edited text sends (the file read as the
// conversion reads it, and the same edit made: MakeCellEdit); where it
// asks, something else.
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
};

// The file at path (a ".txtf" or ".txts"), its pictures looked for beside it
// as the editor looks for them.
EditorRoundTrip TypeAndDeleteALetter(const QString& path, const EditorZone& zone);

// An edit in a cell, at a place of the text (a position in the document
// the file reads as).
struct CellEdit {
    enum Kind { Enter, EnterAtStart, Delete, Bold };
    Kind kind = Enter;
    int position = 0;
    int length = 0; // the letters made bold

    QString name() const; // "Enter in a cell with a background", ...
};

// The edit made on a text read from the file as the editor read it; false
// where the text has no such place.
bool MakeCellEdit(QTextDocument& doc, const CellEdit& edit);

struct CellEditRoundTrip {
    CellEdit edit;
    QByteArray written;       // the edited text written as the editor writes it
    RichTextAspects lost = 0; // what the writer tells lost of it (the editor asks before saving)
};

// The edits inside the first cell with a background and letters of the
// file at path, each made on the text as the editor read it and written;
// none where the text has no such cell, or the editor does not open it.
// In a running line there is no Enter.
QList<CellEditRoundTrip> EditInsideACellWithABackground(const QString& path, const EditorZone& zone);

} // namespace kestrova::test
