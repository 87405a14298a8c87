#include "EditorRoundTrip.h"

#include "convert/RichTextWriter.h"
#include "convert/ZoneText.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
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
    return out;
}

QString CellEdit::name() const
{
    switch (kind) {
    case Enter: return QStringLiteral("Enter in a cell with a background");
    case EnterAtStart: return QStringLiteral("Enter at the start of a line in a cell with a background");
    case Delete: return QStringLiteral("Delete in a cell with a background");
    case Bold: return QStringLiteral("Bold in a cell with a background");
    }
    return QString();
}

bool MakeCellEdit(QTextDocument& doc, const CellEdit& edit)
{
    const int end = doc.characterCount() - 1;
    if (edit.position < 0 || edit.position + std::max(edit.length, edit.kind == CellEdit::Delete ? 1 : 0) > end)
        return false;
    QTextCursor c(&doc);
    c.setPosition(edit.position);
    if (!c.currentTable())
        return false;
    switch (edit.kind) {
    case CellEdit::Enter:
    case CellEdit::EnterAtStart:
        c.insertBlock(); // as Enter does in the editor
        break;
    case CellEdit::Delete:
        c.deleteChar();
        break;
    case CellEdit::Bold: {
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

QList<CellEditRoundTrip> EditInsideACellWithABackground(const QString& path, const EditorZone& zone)
{
    QList<CellEditRoundTrip> out;
    ZoneTextDocument read;
    QByteArray bytes;
    if (!readAsTheEditor(path, zone, read, bytes))
        return out;
    const QTextBlock block = cellParagraph(read.rootFrame());
    if (!block.isValid())
        return out;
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
    QList<CellEdit> edits;
    if (!zone.runningLine)
        edits += {CellEdit{CellEdit::Enter, position, 0}, CellEdit{CellEdit::EnterAtStart, block.position(), 0}};
    edits += CellEdit{CellEdit::Delete, position, 0};
    if (wordEnd > split)
        edits += CellEdit{CellEdit::Bold, position, int(wordEnd - split)};
    for (const CellEdit& edit : std::as_const(edits)) {
        ZoneTextDocument doc;
        QByteArray again;
        if (!readAsTheEditor(path, zone, doc, again) || !MakeCellEdit(doc, edit))
            continue;
        const ZoneRichTextWrite written = WriteZoneRichText(doc);
        out.append({edit, written.bytes, written.lost});
    }
    return out;
}

} // namespace kestrova::test
