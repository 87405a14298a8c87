#pragma once
// The one way the bounds of LayoutLimits.h edit a document they hold.
#include <QTextCursor>
#include <QTextDocument>

namespace kestrova {

// Makes what `edit` does with a cursor on doc one edit, kept out of the undo
// stack (the document's own setting is put back after).
template <typename Edit>
void editUnrecorded(QTextDocument& doc, Edit edit)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    edit(cursor);
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

} // namespace kestrova
