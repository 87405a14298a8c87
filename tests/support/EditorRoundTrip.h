#pragma once
// A zone's rich text taken through the rich-text editor without a change:
// read as the editor reads it, a letter typed and deleted, written as the
// editor writes it. What the editor read it must write back: the written
// file sends the bytes the file it read sends.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrova::test {

struct EditorRoundTrip {
    bool read = false;   // the editor opened the file
    QStringList cut;     // what the bounds cut on reading (the editor asks before writing such a text)
    QByteArray written;  // what it writes on "Save"
};

// The file at path (a ".txtf" or ".txts"), its pictures looked for beside it
// as the editor looks for them.
EditorRoundTrip TypeAndDeleteALetter(const QString& path);

} // namespace kestrova::test
