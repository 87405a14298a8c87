#include "EditorRoundTrip.h"

#include "convert/RichTextWriter.h"
#include "convert/ZoneText.h"

#include <QFileInfo>
#include <QTextCursor>

namespace kestrova::test {

EditorRoundTrip TypeAndDeleteALetter(const QString& path)
{
    EditorRoundTrip out;
    // Opened as the editor opens a file: its folder is where what it names
    // is looked for, its bytes are kept to compare the text with.
    ZoneTextDocument doc;
    doc.setFileFolder(QFileInfo(path).absolutePath());
    QByteArray bytes;
    if (!ReadZoneTextFile(path, bytes) || !ReadZoneRichText(bytes, doc))
        return out;
    out.read = true;
    out.cut = doc.boundsCut();
    doc.setUndoRedoEnabled(true);
    doc.setModified(false);
    // The editor puts the cursor at the end of the text; a letter typed
    // there and deleted again leaves the text as it was.
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("x"));
    cursor.deletePreviousChar();
    out.unchanged = !ZoneRichTextChanged(doc, bytes);
    const ZoneRichTextWrite written = WriteZoneRichText(doc);
    out.written = written.bytes;
    out.lost = written.lost;
    return out;
}

} // namespace kestrova::test
