#include "EditorRoundTrip.h"

#include "convert/RichTextWriter.h"
#include "convert/ZoneText.h"
#include "editor/preview/RichTextEditor.h"

#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace kestrova::test {

namespace {

// Read as the editor reads the file: its folder is where what it names is
// looked for, the text checker measures it for the editor's zone first (a
// file it refuses is not opened, and why is told). What the text is
// compared with after an edit taken back.
bool readAsTheEditor(const QString& path, const EditorZone& zone, ZoneTextDocument& doc,
                     QString* refusal = nullptr)
{
    doc.setFileFolder(QFileInfo(path).absolutePath());
    QByteArray bytes;
    if (!ReadZoneTextFile(path, bytes))
        return false;
    QString why;
    if (!CheckZoneText(bytes, doc.fileFolder(), zone.runningLine ? FileStyleTxts : FileStyleTxtf,
                       zone.runningLine ? 1 : 0, std::max(1, zone.width), &why)) {
        if (refusal)
            *refusal = why;
        return false;
    }
    return ReadZoneRichText(bytes, doc);
}

// Whether a cell's format gives it a background that draws.
bool hasBackground(const QTextTableCell& cell)
{
    const QTextCharFormat f = cell.format();
    if (!f.stringProperty(QTextFormat::BackgroundImageUrl).isEmpty())
        return true;
    const QBrush b = f.background();
    return f.hasProperty(QTextFormat::BackgroundBrush) && b.style() != Qt::NoBrush
           && !(b.style() == Qt::SolidPattern && b.color().alpha() == 0);
}

// The rich-text editor of the zone, shown (off the screen in tests).
std::unique_ptr<TRichTextEditor> editorFor(const EditorZone& zone)
{
    auto editor = std::make_unique<TRichTextEditor>(
        zone.runningLine ? TRichTextEditor::Kind::Subtitle : TRichTextEditor::Kind::Text, 3, zone.width);
    editor->show();
    return editor;
}

// The file opened in the editor anew (an empty undo stack); false where the
// editor does not open it (and why, where the text checker refused it).
bool openInTheEditor(TRichTextEditor& editor, const QString& path, const EditorZone& zone,
                     QString* refusal = nullptr)
{
    if (editor.openFile(path))
        return true;
    ZoneTextDocument doc;
    readAsTheEditor(path, zone, doc, refusal);
    return false;
}

// The editor's text.
QTextDocument& textOf(TRichTextEditor& editor) { return *editor.rte_Text->document(); }

// The cursor put where the operator clicks (and, with `to`, selects).
void putCursor(TRichTextEditor& editor, int at, int to = -1)
{
    QTextCursor c(&textOf(editor));
    c.setPosition(at);
    if (to >= 0)
        c.setPosition(to, QTextCursor::KeepAnchor);
    editor.rte_Text->setTextCursor(c);
}

void key(TRichTextEditor& editor, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(editor.rte_Text, k, modifiers);
}

// Whether one Ctrl+Z in the editor takes back the last edit: the text drawn
// as the file reads.
bool undoneByOneUndo(TRichTextEditor& editor, const QString& path, const EditorZone& zone)
{
    key(editor, Qt::Key_Z, Qt::ControlModifier);
    ZoneTextDocument asRead;
    return readAsTheEditor(path, zone, asRead) && RichTextDifferences(asRead, textOf(editor)) == 0;
}

// Whether the text has the place an edit is made at (and, for an edit in a
// cell, that place is in a table).
bool editFits(const QTextDocument& doc, const EditorEdit& edit)
{
    const int end = doc.characterCount() - 1;
    const bool pasted = edit.kind == EditorEdit::PasteLine;
    const int reach = pasted ? 0 : std::max(edit.length, edit.kind == EditorEdit::Delete ? 1 : 0);
    if (edit.position < 0 || edit.position + reach > end
        || (pasted && (edit.from < 0 || edit.from + edit.length > end)))
        return false;
    QTextCursor at(doc.findBlock(edit.position));
    at.setPosition(edit.position);
    return !edit.inACell() || at.currentTable();
}

// The edit made in the editor as the operator makes it: the cursor put
// there, the key pressed, the letters selected and Bold clicked, the line
// selected, copied with Ctrl+C and pasted with Ctrl+V. False where the text
// has no such place (or the letters are bold already: Bold would take it
// away).
bool makeInTheEditor(TRichTextEditor& editor, const EditorEdit& edit)
{
    QTextDocument& doc = textOf(editor);
    if (!editFits(doc, edit))
        return false;
    switch (edit.kind) {
    case EditorEdit::Enter:
    case EditorEdit::EnterAtStart:
    case EditorEdit::Delete:
    case EditorEdit::BackspaceAfterTable:
        putCursor(editor, edit.position);
        key(editor, edit.kind == EditorEdit::Delete                ? Qt::Key_Delete
                    : edit.kind == EditorEdit::BackspaceAfterTable ? Qt::Key_Backspace
                                                                   : Qt::Key_Return);
        break;
    case EditorEdit::Bold:
        putCursor(editor, edit.position, edit.position + edit.length);
        if (editor.rte_Bold->isChecked())
            return false;
        QTest::mouseClick(editor.rte_Bold, Qt::LeftButton);
        break;
    case EditorEdit::PasteLine:
        putCursor(editor, edit.from, edit.from + edit.length);
        key(editor, Qt::Key_C, Qt::ControlModifier);
        putCursor(editor, edit.position);
        key(editor, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    return true;
}

// Each edit made in the editor on the file, written as the editor writes
// it, and taken back by one Ctrl+Z.
QList<EditRoundTrip> roundTrips(const QString& path, const EditorZone& zone, const QList<EditorEdit>& edits)
{
    QList<EditRoundTrip> out;
    if (edits.isEmpty())
        return out;
    const std::unique_ptr<TRichTextEditor> editor = editorFor(zone);
    for (const EditorEdit& edit : edits) {
        if (!openInTheEditor(*editor, path, zone) || !makeInTheEditor(*editor, edit))
            continue;
        const ZoneRichTextWrite written = WriteZoneRichText(*editor->rte_Text->zoneDocument());
        out.append({edit, written.bytes, written.lost, undoneByOneUndo(*editor, path, zone)});
    }
    return out;
}

// The edits `find` finds in the text as the editor reads it, each made in
// the editor and taken back (none where the editor does not read the file).
QList<EditRoundTrip> editsFound(const QString& path, const EditorZone& zone,
                                const std::function<QList<EditorEdit>(ZoneTextDocument&)>& find)
{
    ZoneTextDocument read;
    if (!readAsTheEditor(path, zone, read))
        return {};
    return roundTrips(path, zone, find(read));
}

// The first paragraph with letters of the first cell with a background,
// over the tables in the order of the text (those nested in cells too).
QTextBlock cellParagraph(QTextFrame* frame)
{
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        if (!child)
            continue;
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c || !hasBackground(cell))
                        continue;
                    for (QTextFrame::iterator in = cell.begin(); !in.atEnd(); ++in)
                        if (!in.currentFrame() && in.currentBlock().text().trimmed().size() >= 2)
                            return in.currentBlock();
                }
        }
        if (const QTextBlock found = cellParagraph(child); found.isValid())
            return found;
    }
    return QTextBlock();
}

// The first paragraph with letters after a table, but for empty
// paragraphs between them, over the frames in the order of the text (cells
// too): not a list item, nor indented.
QTextBlock paragraphAfterATable(QTextFrame* frame)
{
    bool afterTable = false;
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (const QTextBlock found = paragraphAfterATable(child); found.isValid())
                return found;
            afterTable = qobject_cast<QTextTable*>(child) != nullptr;
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!afterTable || b.text().trimmed().isEmpty())
            continue;
        if (!b.textList() && b.blockFormat().indent() == 0 && b.blockFormat().textIndent() == 0)
            return b;
        afterTable = false;
    }
    return QTextBlock();
}

} // namespace

EditorRoundTrip TypeAndDeleteALetter(const QString& path, const EditorZone& zone)
{
    EditorRoundTrip out;
    const std::unique_ptr<TRichTextEditor> editor = editorFor(zone);
    if (!openInTheEditor(*editor, path, zone, &out.refusal))
        return out;
    out.read = true;
    // The editor puts the cursor at the end of the text; a letter typed
    // there and deleted again leaves the text as it was.
    key(*editor, Qt::Key_X);
    key(*editor, Qt::Key_Backspace);
    out.unchanged = !editor->changed();
    const ZoneRichTextWrite written = WriteZoneRichText(*editor->rte_Text->zoneDocument());
    out.written = written.bytes;
    out.lost = written.lost;
    key(*editor, Qt::Key_X);
    out.undone = undoneByOneUndo(*editor, path, zone);
    return out;
}

QString EditorEdit::name() const
{
    switch (kind) {
    case Enter: return QStringLiteral("Enter in a cell with a background");
    case EnterAtStart: return QStringLiteral("Enter at the start of a line in a cell with a background");
    case Delete: return QStringLiteral("Delete in a cell with a background");
    case Bold: return QStringLiteral("Bold in a cell with a background");
    case PasteLine: return QStringLiteral("a line pasted from another paragraph");
    case BackspaceAfterTable: return QStringLiteral("Backspace at the start of a paragraph after a table");
    }
    return QString();
}

bool MakeEdit(QTextDocument& doc, const EditorEdit& edit)
{
    if (!editFits(doc, edit))
        return false;
    QTextCursor c(&doc);
    c.setPosition(edit.position);
    switch (edit.kind) {
    case EditorEdit::Enter:
    case EditorEdit::EnterAtStart:
        c.insertBlock(); // as Enter does in the editor
        break;
    case EditorEdit::Delete:
        c.deleteChar();
        break;
    case EditorEdit::BackspaceAfterTable:
        c.deletePreviousChar(); // joined to the paragraph before
        break;
    case EditorEdit::PasteLine: {
        // As the editor copies a selection (its text alone) and pastes it
        // (taking the format where it lands as typed letters do, but a
        // bookmark's name).
        QTextCursor line(&doc);
        line.setPosition(edit.from);
        line.setPosition(edit.from + edit.length, QTextCursor::KeepAnchor);
        QTextCharFormat format = c.charFormat();
        format.clearProperty(QTextFormat::ObjectType);
        format.clearProperty(QTextFormat::AnchorName);
        c.insertText(QTextDocumentFragment(line).toPlainText(), format);
        break;
    }
    case EditorEdit::Bold: {
        // As the editor's "Bold" does over the letters selected.
        c.setPosition(edit.position + edit.length, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.mergeCharFormat(bold);
        break;
    }
    }
    return true;
}

QList<EditRoundTrip> EditInsideACellWithABackground(const QString& path, const EditorZone& zone)
{
    return editsFound(path, zone, [&](ZoneTextDocument& read) -> QList<EditorEdit> {
        const QTextBlock block = cellParagraph(read.rootFrame());
        if (!block.isValid())
            return {};
        // Between the first two words (after the blank that ends the first),
        // else in the middle of the letters; the word after it made bold.
        const QString text = block.text();
        qsizetype at = 0;
        while (at < text.size() && text[at].isSpace())
            ++at;
        qsizetype blank = text.indexOf(QLatin1Char(' '), at);
        while (blank >= 0 && blank + 1 < text.size() && text[blank + 1].isSpace())
            ++blank;
        const qsizetype split = blank > 0 && blank + 1 < text.size() ? blank + 1 : (at + text.size()) / 2;
        qsizetype wordEnd = split;
        while (wordEnd < text.size() && !text[wordEnd].isSpace())
            ++wordEnd;
        const int position = block.position() + int(split);
        QList<EditorEdit> edits;
        if (!zone.runningLine)
            edits += {EditorEdit{EditorEdit::Enter, position}, EditorEdit{EditorEdit::EnterAtStart, block.position()}};
        edits += EditorEdit{EditorEdit::Delete, position};
        if (wordEnd > split)
            edits += EditorEdit{EditorEdit::Bold, position, int(wordEnd - split)};
        return edits;
    });
}

QList<EditRoundTrip> PasteALineFromAnotherParagraph(const QString& path, const EditorZone& zone)
{
    return editsFound(path, zone, [](ZoneTextDocument& read) -> QList<EditorEdit> {
        QTextBlock first, last;
        for (QTextBlock b = read.begin(); b.isValid(); b = b.next()) {
            if (b.text().trimmed().isEmpty())
                continue;
            if (!first.isValid())
                first = b;
            else
                last = b;
        }
        if (!last.isValid())
            return {};
        const qsizetype lineBreak = first.text().indexOf(QChar::LineSeparator);
        const int length = int(lineBreak < 0 ? first.text().size() : lineBreak);
        return {EditorEdit{EditorEdit::PasteLine, last.position(), length, first.position()}};
    });
}

QList<EditRoundTrip> BackspaceAfterATable(const QString& path, const EditorZone& zone)
{
    return editsFound(path, zone, [](ZoneTextDocument& read) -> QList<EditorEdit> {
        const QTextBlock block = paragraphAfterATable(read.rootFrame());
        if (!block.isValid())
            return {};
        return {EditorEdit{EditorEdit::BackspaceAfterTable, block.position()}};
    });
}

} // namespace kestrova::test
