#pragma once
// A zone's rich text taken through the rich-text editor without a change:
// read as the editor reads it, a letter typed and deleted, and the editor's
// own decision whether the text changed asked (ZoneRichTextChanged, which
// the editor asks before "Save"): it must take the text for the one it
// read, and so write nothing. Besides, as a check of the writer on the
// file, the text is written as an edited text is written (WriteZoneRichText),
// whatever the writer tells: where it tells nothing lost (the editor saves
// without a question), the written file must send what the file it read
// sends; where it tells something lost (the editor asks the operator before
// it saves), the written file must send something else, or the question
// was needless.
#include "convert/RichTextCompare.h" // RichTextAspects

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrova::test {

struct EditorRoundTrip {
    bool read = false;        // the editor opened the file
    QStringList cut;          // what the bounds cut on reading (the editor asks before writing such a text)
    bool unchanged = false;   // the editor takes the text for the one it read: "Save" leaves the file's bytes
    QByteArray written;       // the text written as the editor writes an edited text
    RichTextAspects lost = 0; // what the writer tells lost of it (the editor asks before saving)
};

// The file at path (a ".txtf" or ".txts"), its pictures looked for beside it
// as the editor looks for them.
EditorRoundTrip TypeAndDeleteALetter(const QString& path);

} // namespace kestrova::test
