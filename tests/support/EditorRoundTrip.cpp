#include "EditorRoundTrip.h"

#include "convert/RichTextWriter.h"
#include "convert/ZoneText.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace kestrova::test {

namespace {

// Read as the editor reads the file: its folder is where what it names is
// looked for, the text checker measures it for the editor's zone first (a
// file it refuses is not opened, and why is told), its bytes are kept to
// compare the text with.
bool readAsTheEditor(const QString& path, const EditorZone& zone, ZoneTextDocument& doc, QByteArray& bytes,
                     QString* refusal = nullptr)
{
    doc.setFileFolder(QFileInfo(path).absolutePath());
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

// Whether one Undo takes back the last edit made on `doc` (a text read from
// `path` as the editor reads it, its undo on since): the text drawn as read.
bool undoneByOneUndo(QTextDocument& doc, const QString& path, const EditorZone& zone)
{
    doc.undo();
    ZoneTextDocument asRead;
    QByteArray bytes;
    return readAsTheEditor(path, zone, asRead, bytes) && RichTextDifferences(asRead, doc) == 0;
}

// Each edit made on the text as the editor read it, written, and taken back
// by one Undo.
QList<EditRoundTrip> roundTrips(const QString& path, const EditorZone& zone, const QList<EditorEdit>& edits)
{
    QList<EditRoundTrip> out;
    for (const EditorEdit& edit : edits) {
        ZoneTextDocument doc;
        QByteArray bytes;
        if (!readAsTheEditor(path, zone, doc, bytes))
            continue;
        doc.setUndoRedoEnabled(true);
        if (!MakeEdit(doc, edit))
            continue;
        const ZoneRichTextWrite written = WriteZoneRichText(doc);
        out.append({edit, written.bytes, written.lost, undoneByOneUndo(doc, path, zone)});
    }
    return out;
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

} // namespace

EditorRoundTrip TypeAndDeleteALetter(const QString& path, const EditorZone& zone)
{
    EditorRoundTrip out;
    ZoneTextDocument doc;
    QByteArray bytes;
    if (!readAsTheEditor(path, zone, doc, bytes, &out.refusal))
        return out;
    out.read = true;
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
    cursor.insertText(QStringLiteral("x"));
    out.undone = undoneByOneUndo(doc, path, zone);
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
    }
    return QString();
}

bool MakeEdit(QTextDocument& doc, const EditorEdit& edit)
{
    const int end = doc.characterCount() - 1;
    const bool pasted = edit.kind == EditorEdit::PasteLine;
    const int reach = pasted ? 0 : std::max(edit.length, edit.kind == EditorEdit::Delete ? 1 : 0);
    if (edit.position < 0 || edit.position + reach > end
        || (pasted && (edit.from < 0 || edit.from + edit.length > end)))
        return false;
    QTextCursor c(&doc);
    c.setPosition(edit.position);
    if (!pasted && !c.currentTable())
        return false;
    switch (edit.kind) {
    case EditorEdit::Enter:
    case EditorEdit::EnterAtStart:
        c.insertBlock(); // as Enter does in the editor
        break;
    case EditorEdit::Delete:
        c.deleteChar();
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
    ZoneTextDocument read;
    QByteArray bytes;
    if (!readAsTheEditor(path, zone, read, bytes))
        return {};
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
    return roundTrips(path, zone, edits);
}

QList<EditRoundTrip> PasteALineFromAnotherParagraph(const QString& path, const EditorZone& zone)
{
    ZoneTextDocument read;
    QByteArray bytes;
    if (!readAsTheEditor(path, zone, read, bytes))
        return {};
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
    return roundTrips(path, zone, {EditorEdit{EditorEdit::PasteLine, last.position(), length, first.position()}});
}

} // namespace kestrova::test
