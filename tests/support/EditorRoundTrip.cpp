#include "EditorRoundTrip.h"

#include "convert/ZoneText.h"

#include <QFileInfo>
#include <QTextCursor>

namespace kestrova::test {

namespace {

// What the editor writes on "Save": the one place the corpus asks it.
QByteArray writtenByTheEditor(const QTextDocument& doc) { return ZoneRichTextBytes(doc); }

} // namespace

EditorRoundTrip TypeAndDeleteALetter(const QString& path)
{
    EditorRoundTrip out;
    ZoneTextDocument doc;
    doc.setFileFolder(QFileInfo(path).absolutePath());
    QByteArray bytes;
    if (!ReadZoneTextFile(path, bytes) || !ReadZoneRichText(bytes, doc))
        return out;
    out.read = true;
    out.cut = doc.boundsCut();
    // The editor puts the cursor at the end of the text; a letter typed
    // there and deleted again leaves the text as it was.
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("x"));
    cursor.deletePreviousChar();
    out.written = writtenByTheEditor(doc);
    return out;
}

} // namespace kestrova::test
