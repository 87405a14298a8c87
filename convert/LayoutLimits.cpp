#include "convert/LayoutLimits.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace kestrova {

namespace {

// Holds a number property, when the format has it, to [low, high], keeping
// its type (some, like indents, are whole numbers).
void clampProperty(QTextFormat& f, int property, double low, double high)
{
    if (!f.hasProperty(property))
        return;
    const QVariant value = f.property(property);
    bool number = false;
    const double v = value.toDouble(&number);
    if (!number || (v >= low && v <= high))
        return;
    const double held = std::clamp(v, low, high);
    if (value.typeId() == QMetaType::Int)
        f.setProperty(property, int(held));
    else
        f.setProperty(property, held);
}

QTextLength clampLength(const QTextLength& l)
{
    switch (l.type()) {
    case QTextLength::FixedLength:
        return QTextLength(QTextLength::FixedLength, std::clamp(l.rawValue(), 0.0, kMaxLayoutExtentPx));
    case QTextLength::PercentageLength:
        return QTextLength(QTextLength::PercentageLength, std::clamp(l.rawValue(), 0.0, 100.0));
    default:
        return l;
    }
}

void clampLengthProperty(QTextFormat& f, int property)
{
    if (f.hasProperty(property))
        f.setProperty(property, clampLength(f.lengthProperty(property)));
}

void clampBlock(QTextFormat& f)
{
    constexpr double s = kMaxLayoutSpacingPx;
    clampProperty(f, QTextFormat::BlockTopMargin, 0, s);
    clampProperty(f, QTextFormat::BlockBottomMargin, 0, s);
    clampProperty(f, QTextFormat::BlockLeftMargin, -s, s);
    clampProperty(f, QTextFormat::BlockRightMargin, -s, s);
    clampProperty(f, QTextFormat::TextIndent, -s, s);
    clampProperty(f, QTextFormat::BlockIndent, 0, kMaxIndentLevels);
    if (f.hasProperty(QTextFormat::LineHeight)) {
        const bool proportional = f.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight;
        clampProperty(f, QTextFormat::LineHeight, 0, proportional ? kMaxLineHeightPercent : s);
    }
    clampLengthProperty(f, QTextFormat::BlockTrailingHorizontalRulerWidth);
}

void clampChar(QTextFormat& f)
{
    clampProperty(f, QTextFormat::FontPointSize, kMinFontPoints, kMaxFontPoints);
    if (f.hasProperty(QTextFormat::FontPixelSize)) {
        const int v = f.intProperty(QTextFormat::FontPixelSize);
        const int max = int(kMaxFontPoints * 4 / 3);
        if (v < 1 || v > max)
            f.setProperty(QTextFormat::FontPixelSize, std::clamp(v, 1, max));
    }
    const bool absolute = f.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing;
    clampProperty(f, QTextFormat::FontLetterSpacing, absolute ? -kMaxLetterSpacingPx : 0,
                  absolute ? kMaxLetterSpacingPx : kMaxLineHeightPercent);
    clampProperty(f, QTextFormat::FontWordSpacing, -kMaxLetterSpacingPx, kMaxLetterSpacingPx);
    // The size an image is drawn at.
    clampProperty(f, QTextFormat::ImageWidth, 0, kMaxLayoutExtentPx);
    clampProperty(f, QTextFormat::ImageHeight, 0, kMaxLayoutExtentPx);
}

// The padding and borders of each cell (each spanning cell once).
void clampCells(QTextTable* table)
{
    constexpr double s = kMaxLayoutSpacingPx;
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            if (!cell.isValid() || cell.row() != row || cell.column() != column)
                continue;
            const QTextCharFormat was = cell.format();
            QTextFormat f = was;
            for (int p : {int(QTextFormat::TableCellTopPadding), int(QTextFormat::TableCellBottomPadding),
                          int(QTextFormat::TableCellLeftPadding), int(QTextFormat::TableCellRightPadding),
                          int(QTextFormat::TableCellTopBorder), int(QTextFormat::TableCellBottomBorder),
                          int(QTextFormat::TableCellLeftBorder), int(QTextFormat::TableCellRightBorder)})
                clampProperty(f, p, 0, s);
            if (f != was)
                cell.setFormat(f.toCharFormat());
        }
    }
}

void clampFrame(QTextFrame* frame)
{
    QTextFrameFormat f = frame->frameFormat();
    constexpr double s = kMaxLayoutSpacingPx;
    for (int p : {int(QTextFormat::FrameMargin), int(QTextFormat::FrameTopMargin), int(QTextFormat::FrameBottomMargin),
                  int(QTextFormat::FrameLeftMargin), int(QTextFormat::FrameRightMargin), int(QTextFormat::FramePadding),
                  int(QTextFormat::FrameBorder), int(QTextFormat::TableCellPadding), int(QTextFormat::TableCellSpacing)})
        clampProperty(f, p, 0, s);
    clampLengthProperty(f, QTextFormat::FrameWidth);
    clampLengthProperty(f, QTextFormat::FrameHeight);
    if (f.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
        QList<QTextLength> columns = f.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints);
        for (QTextLength& c : columns)
            c = clampLength(c);
        f.setProperty(QTextFormat::TableColumnWidthConstraints, columns);
    }
    if (f != frame->frameFormat())
        frame->setFrameFormat(f);
    if (auto* table = qobject_cast<QTextTable*>(frame))
        clampCells(table);
    for (QTextFrame* child : frame->childFrames())
        clampFrame(child);
}

// ---- spans in rich text, before it is parsed ----------------------------------------------

// Reads the text of tags and attributes the way the rich-text parser does:
// a word ends at a blank, "<", ">", "=" or "/>"; a quoted word ends at its
// closing quote.
class TagReader {
public:
    explicit TagReader(const QString& html) : m_html(html) {}

    qsizetype pos = 0;

    bool atEnd() const { return pos >= m_html.size(); }
    QChar at() const { return m_html.at(pos); }
    void eatSpace()
    {
        while (!atEnd() && at().isSpace())
            ++pos;
    }
    // The raw text of the word at pos (quotes included); pos moves past it.
    QStringView word()
    {
        const qsizetype start = pos;
        if (!atEnd() && (at() == u'"' || at() == u'\'')) {
            const QChar quote = at();
            ++pos;
            while (!atEnd() && at() != quote)
                ++pos;
            if (!atEnd())
                ++pos;
        } else {
            while (!atEnd()) {
                const QChar c = at();
                if (c == u'>' || c == u'<' || c == u'=' || c.isSpace()
                    || (c == u'/' && pos + 1 < m_html.size() && m_html.at(pos + 1) == u'>'))
                    break;
                ++pos;
            }
        }
        return QStringView(m_html).mid(start, pos - start);
    }

private:
    const QString& m_html;
};

QStringView unquoted(QStringView raw)
{
    if (!raw.isEmpty() && (raw.front() == u'"' || raw.front() == u'\'')) {
        raw = raw.mid(1);
        if (!raw.isEmpty() && raw.back() == u'"')
            raw.chop(1);
        else if (!raw.isEmpty() && raw.back() == u'\'')
            raw.chop(1);
    }
    return raw;
}

// The span an attribute value gives, held to [1, kMaxTableSpan]; the value
// unchanged (an empty result) when it already is a plain number in range or
// no number the parser would take.
QString heldSpan(QStringView raw)
{
    const QStringView value = unquoted(raw);
    if (!value.contains(u'&')) {
        bool ok = false;
        const int span = value.toString().toInt(&ok);
        return ok && span > kMaxTableSpan ? QString::number(kMaxTableSpan) : QString();
    }
    // Character references: the numeric ones are read as the parser reads
    // them; a value with any other is no number it would take beyond 1.
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'&') {
            text += value[i];
            continue;
        }
        const qsizetype end = value.indexOf(u';', i);
        if (end < 0 || end - i > 9 || end - i < 3 || value[i + 1] != u'#')
            return QStringLiteral("1");
        QStringView digits = value.mid(i + 2, end - i - 2);
        int base = 10;
        if (digits.front() == u'x' || digits.front() == u'X') {
            digits = digits.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint code = digits.toUInt(&ok, base);
        if (!ok || code > 0xFFFF)
            return QStringLiteral("1");
        text += QChar(char16_t(code));
        i = end;
    }
    bool ok = false;
    const int span = text.toInt(&ok);
    return QString::number(ok ? std::clamp(span, 1, kMaxTableSpan) : 1);
}

} // namespace

QString HoldTableSpans(const QString& html)
{
    QString out;
    qsizetype copied = 0; // html before this is in out
    TagReader r(html);
    while ((r.pos = html.indexOf(u'<', r.pos)) >= 0) {
        ++r.pos;
        r.eatSpace();
        const QStringView name = r.word();
        if (name.compare(u"td", Qt::CaseInsensitive) != 0 && name.compare(u"th", Qt::CaseInsensitive) != 0)
            continue;
        // The cell's attributes, up to the end of its tag.
        while (!r.atEnd()) {
            r.eatSpace();
            if (r.atEnd() || r.at() == u'>' || r.at() == u'/')
                break;
            const QStringView key = unquoted(r.word());
            if (key.isEmpty())
                break;
            r.eatSpace();
            if (r.atEnd() || r.at() != u'=')
                continue;
            ++r.pos;
            r.eatSpace();
            const qsizetype valueStart = r.pos;
            const QStringView value = r.word();
            if (key.compare(u"rowspan", Qt::CaseInsensitive) != 0 && key.compare(u"colspan", Qt::CaseInsensitive) != 0)
                continue;
            const QString held = heldSpan(value);
            if (held.isEmpty())
                continue;
            out += QStringView(html).mid(copied, valueStart - copied);
            out += QLatin1Char('"') + held + QLatin1Char('"');
            copied = r.pos;
        }
    }
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

void ClampLayoutSizes(QTextDocument& doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // What needs changing is gathered first: changing a format can merge or
    // split the fragments being walked.
    struct Change {
        int position;
        int length; // 0: the block format and block character format at position
        QTextFormat format;
        QTextFormat blockCharFormat;
    };
    std::vector<Change> changes;
    QSet<QTextList*> lists;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (QTextList* list = block.textList())
            lists.insert(list);
        QTextFormat bf = block.blockFormat();
        clampBlock(bf);
        QTextFormat bcf = block.charFormat();
        clampChar(bcf);
        if (bf != block.blockFormat() || bcf != block.charFormat())
            changes.push_back({block.position(), 0, bf, bcf});
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextFormat cf = fragment.charFormat();
            clampChar(cf);
            if (cf != fragment.charFormat())
                changes.push_back({fragment.position(), fragment.length(), cf, QTextFormat()});
        }
    }
    QTextCursor cursor(&doc);
    for (const Change& c : changes) {
        cursor.setPosition(c.position);
        if (c.length == 0) {
            cursor.setBlockFormat(c.format.toBlockFormat());
            cursor.setBlockCharFormat(c.blockCharFormat.toCharFormat());
        } else {
            cursor.setPosition(c.position + c.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(c.format.toCharFormat());
        }
    }
    for (QTextList* list : std::as_const(lists)) {
        QTextListFormat f = list->format();
        if (f.indent() < 0 || f.indent() > kMaxIndentLevels) {
            f.setIndent(std::clamp(f.indent(), 0, kMaxIndentLevels));
            list->setFormat(f);
        }
    }
    for (QTextFrame* child : doc.rootFrame()->childFrames())
        clampFrame(child);
    doc.setUndoRedoEnabled(undo);
}

} // namespace kestrova
