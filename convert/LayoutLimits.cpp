#include "convert/LayoutLimits.h"

#include "convert/LayoutEdit.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace kestrova {

namespace {

// Holds a number property, when the format has it, to [low, high], keeping
// its type (some, like indents, are whole numbers). An infinity is held to
// its end of the range; a value that is no number at all (NaN) is dropped,
// with the property that tells its kind (`kind`, when there is one), so
// that the default applies.
void clampProperty(QTextFormat& f, int property, double low, double high, int kind = -1)
{
    if (!f.hasProperty(property))
        return;
    const QVariant value = f.property(property);
    bool number = false;
    const double v = value.toDouble(&number);
    if (!number || (v >= low && v <= high))
        return;
    if (std::isnan(v)) {
        f.clearProperty(property);
        if (kind >= 0)
            f.clearProperty(kind);
        return;
    }
    const double held = std::clamp(v, low, high);
    if (value.typeId() == QMetaType::Int)
        f.setProperty(property, int(held));
    else
        f.setProperty(property, held);
}

// Nothing below a value: a size held only where it is too large.
constexpr double kNoLow = std::numeric_limits<double>::lowest();

// A length held to its range; one that is no number at all (NaN) asks for
// nothing (a variable length).
QTextLength clampLength(const QTextLength& l)
{
    switch (l.type()) {
    case QTextLength::FixedLength:
    case QTextLength::PercentageLength: {
        if (std::isnan(l.rawValue()))
            return QTextLength();
        const double most = l.type() == QTextLength::FixedLength ? kMaxLayoutExtentPx : kMaxLayoutExtentPercent;
        if (l.rawValue() >= -most && l.rawValue() <= most)
            return l;
        return QTextLength(l.type(), std::clamp(l.rawValue(), -most, most));
    }
    default:
        return l;
    }
}

void clampLengthProperty(QTextFormat& f, int property)
{
    if (!f.hasProperty(property))
        return;
    const QTextLength was = f.lengthProperty(property);
    const QTextLength held = clampLength(was);
    if (!(held == was))
        f.setProperty(property, held);
}

void clampBlock(QTextFormat& f)
{
    constexpr double s = kMaxLayoutSpacingPx;
    clampProperty(f, QTextFormat::BlockTopMargin, -s, s);
    clampProperty(f, QTextFormat::BlockBottomMargin, -s, s);
    clampProperty(f, QTextFormat::BlockLeftMargin, -s, s);
    clampProperty(f, QTextFormat::BlockRightMargin, -s, s);
    clampProperty(f, QTextFormat::TextIndent, -s, s);
    clampProperty(f, QTextFormat::BlockIndent, -kMaxIndentLevels, kMaxIndentLevels);
    if (f.hasProperty(QTextFormat::LineHeight)) {
        const bool proportional = f.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight;
        clampProperty(f, QTextFormat::LineHeight, proportional ? -kMaxLineHeightPercent : -s,
                      proportional ? kMaxLineHeightPercent : s, QTextFormat::LineHeightType);
    }
    clampLengthProperty(f, QTextFormat::BlockTrailingHorizontalRulerWidth);
}

// Whether Qt makes letters of this size, in points, no pixels high: it
// takes the size in pixels at 96 dpi rounded to a hundredth, and then to a
// whole pixel.
bool drawsNoPixels(double points)
{
    return std::lround(std::floor(points * 96 / 72 * 100 + 0.5) / 100) < 1;
}

// Whether the text holds a letter Qt draws as a small capital where the
// format asks for them.
bool holdsSmallLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return QChar::category(c.unicode()) == QChar::Letter_Lowercase; });
}

// The size in points a format is raised to where Qt makes its letters no
// pixels high (kMinFontPoints); where the text drawn with the format
// (`textOf()`, read only for so small a format in small capitals) holds
// small letters shown as small capitals (drawn at 0.7 of the size), also
// where those are (kMinSmallCapsPoints). None where it stays. A size in
// pixels is a whole pixel at least already.
template <typename TextOf>
std::optional<double> tinyFontRaise(const QTextFormat& f, const TextOf& textOf)
{
    // Most formats are of ordinary sizes: only a small one is looked at closer.
    if (!f.hasProperty(QTextFormat::FontPointSize) || !(f.doubleProperty(QTextFormat::FontPointSize) < 1))
        return std::nullopt;
    const QFont font = f.toCharFormat().font();
    const double points = font.pointSizeF();
    if (font.pixelSize() > 0 || !(points > 0 && points < 1))
        return std::nullopt;
    if (drawsNoPixels(points))
        return kMinFontPoints;
    if (font.capitalization() == QFont::SmallCaps && drawsNoPixels(points * 0.7) && holdsSmallLetters(textOf()))
        return kMinSmallCapsPoints;
    return std::nullopt;
}

// The scripts of letters drawn too small for a face, as Qt searches faces
// for them: blanks need none; marks, digits and signs go with the letters
// beside them, or count as one script where there are none.
class TinyScripts {
public:
    void add(QStringView text)
    {
        for (const uint c : text.toUcs4()) {
            if (QChar::isSpace(c))
                continue;
            const QChar::Script script = QChar::script(c);
            if (script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown)
                m_others = true;
            else
                m_scripts.insert(script);
        }
    }
    // An empty paragraph drawn so small still asks a face for its line.
    void addEmpty() { m_others = true; }
    qint64 work() const
    {
        return kTinyFontScriptWork * std::max<qint64>(m_scripts.size(), m_others ? 1 : 0);
    }

private:
    QSet<int> m_scripts;
    bool m_others = false;
};

void clampChar(QTextFormat& f)
{
    clampProperty(f, QTextFormat::FontPointSize, kNoLow, kMaxFontPoints);
    // Whole pixels: a size of another type (that no font takes) is held and made one.
    clampProperty(f, QTextFormat::FontPixelSize, kNoLow, int(kMaxFontPoints * 4 / 3));
    if (const QVariant v = f.property(QTextFormat::FontPixelSize); v.typeId() == QMetaType::Double)
        f.setProperty(QTextFormat::FontPixelSize, qRound(v.toDouble()));
    const bool absolute = f.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing;
    clampProperty(f, QTextFormat::FontLetterSpacing, absolute ? -kMaxLetterSpacingPx : 0,
                  absolute ? kMaxLetterSpacingPx : kMaxLetterSpacingPercent, QTextFormat::FontLetterSpacingType);
    clampProperty(f, QTextFormat::FontWordSpacing, -kMaxLetterSpacingPx, kMaxLetterSpacingPx);
    // The size an image is drawn at.
    clampProperty(f, QTextFormat::ImageWidth, -kMaxLayoutExtentPx, kMaxLayoutExtentPx);
    clampProperty(f, QTextFormat::ImageHeight, -kMaxLayoutExtentPx, kMaxLayoutExtentPx);
}

// The padding and borders of each cell (each spanning cell once); whether
// any changed.
bool clampCells(QTextTable* table)
{
    constexpr double s = kMaxLayoutSpacingPx;
    bool changed = false;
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
                clampProperty(f, p, -s, s);
            if (f != was) {
                cell.setFormat(f.toCharFormat());
                changed = true;
            }
        }
    }
    return changed;
}

// The frame, its tables' cells and the frames in it; whether any changed.
bool clampFrame(QTextFrame* frame)
{
    QTextFrameFormat f = frame->frameFormat();
    constexpr double s = kMaxLayoutSpacingPx;
    for (int p : {int(QTextFormat::FrameMargin), int(QTextFormat::FrameTopMargin), int(QTextFormat::FrameBottomMargin),
                  int(QTextFormat::FrameLeftMargin), int(QTextFormat::FrameRightMargin), int(QTextFormat::FramePadding),
                  int(QTextFormat::FrameBorder), int(QTextFormat::TableCellPadding), int(QTextFormat::TableCellSpacing)})
        clampProperty(f, p, -s, s);
    clampLengthProperty(f, QTextFormat::FrameWidth);
    clampLengthProperty(f, QTextFormat::FrameHeight);
    if (f.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
        const QList<QTextLength> was = f.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints);
        QList<QTextLength> columns = was;
        for (QTextLength& c : columns)
            c = clampLength(c);
        if (columns != was)
            f.setProperty(QTextFormat::TableColumnWidthConstraints, columns);
    }
    bool changed = false;
    if (f != frame->frameFormat()) {
        frame->setFrameFormat(f);
        changed = true;
    }
    if (auto* table = qobject_cast<QTextTable*>(frame))
        changed = clampCells(table) || changed;
    for (QTextFrame* child : frame->childFrames())
        changed = clampFrame(child) || changed;
    return changed;
}

// ---- rich text, before it is parsed ------------------------------------------------------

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
    // Moves pos past the next c (to the end when there is none).
    void skipPast(QChar c)
    {
        while (!atEnd() && at() != c)
            ++pos;
        if (!atEnd())
            ++pos;
    }
    // Moves pos past the ">" that ends a tag; whether a "/" before it
    // closes the tag.
    bool skipTagEnd()
    {
        bool closed = false;
        while (!atEnd() && at() != u'>') {
            if (at() == u'/')
                closed = true;
            ++pos;
        }
        if (!atEnd())
            ++pos;
        return closed;
    }
    // With pos on the "!" of "<!": moves past a comment ("<!-" is taken as
    // its start, as the parser takes it) or another declaration.
    void skipDeclaration()
    {
        ++pos;
        if (!atEnd() && at() == u'-' && pos + 1 < m_html.size()) {
            const qsizetype end = m_html.indexOf(QLatin1String("-->"), pos + 2);
            pos = end >= 0 ? end + 3 : m_html.size();
        } else {
            skipPast(u'>');
        }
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

// ---- tables in rich text, before it is parsed ----------------------------------------------

// The elements whose place the parser decides by rules of their own.
enum class Element {
    Other,
    Table,
    Row,
    Cell,       // td
    HeaderCell, // th: a cell, but the parser makes no table for one outside a row
    Section, // thead, tbody, tfoot
    Caption,
    Paragraph,
    ListItem,
    Body,
    Head,
    Term,       // dt
    Definition, // dd
    DefinitionList,
    Empty, // img, hr, br, meta: never hold anything
};

Element elementOf(QStringView tag)
{
    static const QHash<QString, Element> elements = {
        {QStringLiteral("table"), Element::Table},     {QStringLiteral("tr"), Element::Row},
        {QStringLiteral("td"), Element::Cell},         {QStringLiteral("th"), Element::HeaderCell},
        {QStringLiteral("thead"), Element::Section},   {QStringLiteral("tbody"), Element::Section},
        {QStringLiteral("tfoot"), Element::Section},   {QStringLiteral("caption"), Element::Caption},
        {QStringLiteral("p"), Element::Paragraph},     {QStringLiteral("li"), Element::ListItem},
        {QStringLiteral("body"), Element::Body},       {QStringLiteral("qt"), Element::Body},
        {QStringLiteral("head"), Element::Head},
        {QStringLiteral("dt"), Element::Term},         {QStringLiteral("dd"), Element::Definition},
        {QStringLiteral("dl"), Element::DefinitionList}, {QStringLiteral("img"), Element::Empty},
        {QStringLiteral("hr"), Element::Empty},        {QStringLiteral("br"), Element::Empty},
        {QStringLiteral("meta"), Element::Empty},
    };
    return elements.value(tag.toString(), Element::Other);
}

bool isCell(Element e) { return e == Element::Cell || e == Element::HeaderCell; }

// The elements the parser lays out as blocks (tables, rows and sections are
// not among them, nor are those it makes itself).
bool isBlockTag(const QString& tag)
{
    static const QSet<QString> blocks = {
        QStringLiteral("blockquote"), QStringLiteral("body"), QStringLiteral("qt"), QStringLiteral("caption"),
        QStringLiteral("center"), QStringLiteral("dd"), QStringLiteral("div"), QStringLiteral("dl"),
        QStringLiteral("dt"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("hr"),
        QStringLiteral("li"), QStringLiteral("ol"), QStringLiteral("p"), QStringLiteral("pre"),
        QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("ul"),
    };
    return blocks.contains(tag);
}

// The elements the parser takes as inline unless a style says otherwise
// (any element it does not know too).
bool isInlineTag(const QString& tag)
{
    static const QSet<QString> others = {
        QStringLiteral("blockquote"), QStringLiteral("body"), QStringLiteral("caption"), QStringLiteral("center"),
        QStringLiteral("dd"), QStringLiteral("div"), QStringLiteral("dl"), QStringLiteral("dt"),
        QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("head"), QStringLiteral("hr"),
        QStringLiteral("li"), QStringLiteral("link"), QStringLiteral("meta"), QStringLiteral("ol"),
        QStringLiteral("p"), QStringLiteral("pre"), QStringLiteral("qt"), QStringLiteral("script"),
        QStringLiteral("style"), QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("td"),
        QStringLiteral("tfoot"), QStringLiteral("th"), QStringLiteral("thead"), QStringLiteral("title"),
        QStringLiteral("tr"), QStringLiteral("ul"),
    };
    return !others.contains(tag);
}

bool displayMayChange(const QString& html);

// Where the parser lets an element be a child of another; it closes
// elements until one is found (or none is left).
bool allowedIn(Element e, Element parent)
{
    switch (e) {
    case Element::Definition:
        return parent == Element::Term || parent == Element::DefinitionList;
    case Element::Term:
        return parent == Element::DefinitionList;
    case Element::Row:
        return parent == Element::Table || parent == Element::Section;
    case Element::Cell:
    case Element::HeaderCell:
        return parent == Element::Row;
    case Element::Section:
    case Element::Caption:
        return parent == Element::Table;
    case Element::Body:
        return parent != Element::Head;
    default:
        return true;
    }
}

// A word of a tag (its name, an attribute's name or value) as the parser
// reads it: without its quotes, and with the character references decoded
// unless it is in single quotes (references by name are kept as written:
// none of them stands for a letter or a digit).
QString parsedWord(QStringView raw)
{
    const bool references = raw.isEmpty() || raw.front() != u'\'';
    const QStringView value = unquoted(raw);
    if (!references || !value.contains(u'&'))
        return value.toString();
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype end = value[i] == u'&' ? value.indexOf(u';', i) : -1;
        if (end < 0 || end - i > 9 || end - i < 3 || value[i + 1] != u'#') {
            text += value[i];
            continue;
        }
        QStringView digits = value.mid(i + 2, end - i - 2);
        int base = 10;
        if (digits.front() == u'x' || digits.front() == u'X') {
            digits = digits.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint code = digits.toUInt(&ok, base);
        if (!ok || code > 0x10FFFF) {
            text += value[i];
            continue;
        }
        text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        i = end;
    }
    return text;
}

std::optional<int> attributeNumber(QStringView raw)
{
    bool ok = false;
    const int number = parsedWord(raw).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// Reads rich text tag by tag as the parser does (comments and declarations
// skipped, attributes up to the end of their tag), keeping the elements that
// are open, and builds the tables the parser would build, with their rows and
// cells and spans. Where a table, row or cell tag lies is kept for flattening.
//
// A closing tag of an element that holds nothing (a line break, a picture, a
// rule, a meta element) takes the parser back to where that element was,
// opening again what was closed since, when the element is the one before
// the parser's last node; anywhere else the parser passes over it. So the
// reader follows the parser's nodes as far as that needs: a new node takes
// the place of the last one when that is the empty text after an element
// (or a single blank, after a block), and comes after it otherwise. Where
// that cannot be told (a style may change how elements are laid out or
// keep their blanks), a closing tag that could take the parser back is
// taken as one the reader does not follow.
class TableReader {
public:
    struct Span {
        int columns = 1;
        int rows = 1;
    };
    struct Table {
        int nesting = 1;
        QList<QList<Span>> rows;
    };
    struct Tag {
        qsizetype start = 0;
        qsizetype end = 0;
        Element element = Element::Other;
        bool closing = false;
    };

    explicit TableReader(const QString& html)
        : m_html(html), m_reader(html),
          m_rulesKnown(!displayMayChange(html) && !html.contains(QLatin1String("white-space"), Qt::CaseInsensitive))
    {
        read();
    }

    const QList<Table>& tables() const { return m_tables; }
    // Whether the parser may have built tables other than those read.
    bool unfollowed() const { return m_unfollowed; }
    const QList<Tag>& tableTags() const { return m_tags; }

private:
    struct Open {
        QString tag;
        Element element;
        int table = -1; // a table: itself; a section or a row: the table it is in, if any
        int row = -1;   // a row: its index in that table
        bool block = isBlockTag(tag);
        int node = 0;       // which node of the parser's it is (0: none, the root)
        bool laidInline = true; // how the parser lays it out
    };

    // An element the parser makes for a tag (or on its own: laid out inline).
    Open element(const QString& tag, Element e, int table = -1, int row = -1, bool made = false)
    {
        Open o{tag, e, table, row};
        o.node = ++m_nodes;
        o.laidInline = made || isInlineTag(tag);
        return o;
    }

    void read()
    {
        TagReader& r = m_reader;
        qsizetype textFrom = 0;
        bool afterDeclaration = false;
        while ((r.pos = m_html.indexOf(u'<', r.pos)) >= 0) {
            const qsizetype start = r.pos;
            text(textFrom, start, afterDeclaration);
            afterDeclaration = false;
            textFrom = start;
            ++r.pos;
            r.eatSpace();
            if (r.atEnd())
                break;
            if (r.at() == u'!') {
                r.skipDeclaration();
                textFrom = r.pos;
                afterDeclaration = true;
                continue;
            }
            if (r.at() == u'/') {
                ++r.pos;
                const QString tag = parsedWord(r.word()).toLower().trimmed();
                skipPast(u'>');
                close(tag, start);
                textFrom = r.pos;
                continue;
            }
            const QString tag = parsedWord(r.word()).toLower();
            const Element element = elementOf(tag);
            std::optional<int> columns, rows;
            if (!r.atEnd() && r.at().isSpace())
                readAttributes(isCell(element) ? &columns : nullptr, &rows);
            const bool closed = r.skipTagEnd();
            open(tag, element, closed, Span{columns.value_or(1), rows.value_or(1)}, start);
            textFrom = r.pos;
        }
    }

    void skipPast(QChar c) { m_reader.skipPast(c); }

    // The attributes of a tag; colspan and rowspan of a cell as the parser sets them.
    void readAttributes(std::optional<int>* columns, std::optional<int>* rows)
    {
        TagReader& r = m_reader;
        while (!r.atEnd()) {
            r.eatSpace();
            if (r.atEnd() || r.at() == u'>' || r.at() == u'/')
                break;
            const QString key = parsedWord(r.word()).toLower();
            if (key.isEmpty())
                break;
            r.eatSpace();
            if (r.atEnd() || r.at() != u'=')
                continue;
            ++r.pos;
            r.eatSpace();
            const QStringView value = r.word();
            if (!columns)
                continue;
            if (key == QLatin1String("colspan")) {
                if (const auto n = attributeNumber(value))
                    *columns = std::clamp(*n, 1, 20480);
            } else if (key == QLatin1String("rowspan")) {
                if (const auto n = attributeNumber(value))
                    *rows = std::max(1, *n);
            }
        }
    }

    int innermost(Element e, int from) const
    {
        for (int i = from; i >= 0; --i)
            if (m_open[i].element == e)
                return i;
        return -1;
    }

    void keepTag(Element element, qsizetype start, bool closing)
    {
        if (element == Element::Table || element == Element::Row || isCell(element))
            m_tags.append(Tag{start, m_reader.pos, element, closing});
    }

    // A table the parser adds for a row or a cell outside one, as a child of
    // the element at `parent`; returns its place.
    int addTable(int parent)
    {
        m_open.resize(parent + 1);
        m_tables.append(Table{nestingAt(parent) + 1, {}});
        m_open.append(element(QStringLiteral("table"), Element::Table, int(m_tables.size()) - 1, -1, true));
        m_pending.reset(); // made before the cell or row that asked for it
        return int(m_open.size()) - 1;
    }

    // A row for a row tag, or one the parser makes for a cell outside a row.
    int addRow(int parent, bool made)
    {
        m_open.resize(parent + 1);
        Open row = element(QStringLiteral("tr"), Element::Row, -1, -1, made);
        if (made)
            m_pending.reset();
        const Open& in = m_open[parent];
        if ((in.element == Element::Table || in.element == Element::Section) && in.table >= 0) {
            row.table = in.table;
            row.row = int(m_tables[in.table].rows.size());
            m_tables[in.table].rows.append(QList<Span>());
        }
        m_open.append(row);
        return int(m_open.size()) - 1;
    }

    int nestingAt(int top) const
    {
        int n = 0;
        for (int i = 0; i <= top; ++i)
            n += m_open[i].element == Element::Table;
        return n;
    }

    // Text the parser adds to its last node (blanks after a declaration it
    // passes over, unless they are kept).
    void text(qsizetype from, qsizetype to, bool afterDeclaration)
    {
        QStringView t = QStringView(m_html).mid(from, to - from);
        if (afterDeclaration) {
            const qsizetype length = t.size();
            while (!t.isEmpty() && t.front().isSpace())
                t = t.mid(1);
            if (t.size() != length && m_pending && (!m_rulesKnown || innermostTag(QStringLiteral("pre")) >= 0))
                m_pending->known = false;
        }
        if (t.isEmpty())
            return;
        // A single blank, or a reference that may stand for one.
        const bool blank = t.size() == 1 && t.front().isSpace();
        const bool reference = t.front() == u'&' && t.back() == u';' && t.size() <= 12 && t.count(u'&') == 1;
        if (m_lastText == Text::None && (blank || reference)) {
            m_lastText = Text::Blank;
            m_blankSure = blank;
        } else {
            m_lastText = Text::More;
        }
    }

    int innermostTag(const QString& tag) const
    {
        for (int i = int(m_open.size()) - 1; i >= 0; --i)
            if (m_open[i].tag == tag)
                return i;
        return -1;
    }

    int context() const { return m_open.isEmpty() ? 0 : m_open.last().node; }

    // Whether the parser's next node takes the place of a single blank
    // after the element that holds nothing (the node before the blank): when
    // the first of that element and the elements it is in, up to one in the
    // blank's element, that is not laid out inline (the root is) is not.
    std::optional<bool> blankTaken() const
    {
        if (!m_rulesKnown || !m_blankSure)
            return std::nullopt;
        const QList<Open>& chain = m_pending->open; // the elements the element that holds nothing is in
        int at = int(chain.size());                // the sibling: chain[at], or the element itself at size
        for (;;) {
            const bool laidInline = at == int(chain.size()) ? isInlineTag(m_pending->tag) : chain[at].laidInline;
            const int parent = at == 0 ? 0 : chain[at - 1].node;
            if (parent == m_lastParent || !laidInline)
                return !laidInline;
            if (at == 0)
                return false; // the root, laid out inline
            --at;
        }
    }

    // The parser's next node: an element's, or the text after one in the
    // element `parent`. It takes the place of the last node when that holds
    // no tag and no text (or a single blank where blankTaken says so), and
    // comes after it otherwise: then the element that holds nothing is no
    // longer the one before the last.
    void newNode(bool tagged, int parent)
    {
        bool taken = !m_lastTagged && m_lastText == Text::None;
        if (!m_lastTagged && m_lastText == Text::Blank && m_pending) {
            const std::optional<bool> blank = blankTaken();
            if (!blank)
                m_pending->known = false;
            taken = blank.value_or(true);
        }
        if (!taken)
            m_pending.reset();
        m_lastTagged = tagged;
        m_lastText = Text::None;
        m_lastParent = parent;
    }

    void open(const QString& tag, Element element, bool closed, Span span, qsizetype start)
    {
        keepTag(element, start, false);
        newNode(true, context());
        if (tag.isEmpty() && m_pending) // a node without a tag: taken for text
            m_pending->known = false;
        int p = int(m_open.size()) - 1;
        if (element == Element::Cell && innermost(Element::Row, p) < 0)
            p = addRow(addTable(p), true);
        else if (element == Element::Row && innermost(Element::Table, p) < 0)
            p = addTable(p);
        // A paragraph closes the paragraph whose block it would be in
        // (whatever lies between); a list item one it is directly in.
        if (element == Element::Paragraph) {
            int block = p;
            while (block >= 0 && !m_open[block].block)
                --block;
            if (block >= 0 && m_open[block].element == Element::Paragraph)
                p = block - 1;
        }
        if (p >= 0 && (element == Element::Paragraph || element == Element::ListItem) && m_open[p].element == element)
            --p;
        while (p >= 0 && !allowedIn(element, m_open[p].element))
            --p;
        m_open.resize(p + 1);

        // The node after an element that holds nothing, or one closed in its tag.
        if (element == Element::Empty || closed)
            newNode(false, context());
        if (element == Element::Empty)
            m_pending = Pending{tag, m_open, true};

        switch (element) {
        case Element::Table:
            m_tables.append(Table{nestingAt(p) + 1, {}});
            if (!closed)
                m_open.append(this->element(tag, element, int(m_tables.size()) - 1));
            return;
        case Element::Row: {
            const int row = addRow(p, false);
            if (closed)
                m_open.resize(row);
            return;
        }
        case Element::Cell:
        case Element::HeaderCell:
            if (p >= 0 && m_open[p].table >= 0 && m_open[p].row >= 0)
                m_tables[m_open[p].table].rows[m_open[p].row].append(span);
            break;
        case Element::Section:
            if (!closed)
                m_open.append(
                    this->element(tag, element, p >= 0 && m_open[p].element == Element::Table ? m_open[p].table : -1));
            return;
        default:
            break;
        }
        if (!closed && element != Element::Empty)
            m_open.append(this->element(tag, element));
    }

    void close(const QString& tag, qsizetype start)
    {
        keepTag(elementOf(tag), start, true);
        // Closing the element that holds nothing before the parser's last
        // node: the parser goes back to where that element was, opening again
        // what was closed since.
        if (m_pending && m_pending->tag == tag) {
            if (!m_pending->known)
                m_unfollowed = true;
            m_open = m_pending->open;
            newNode(false, context());
            return;
        }
        // Otherwise the nearest element of the name, from the last node up (a
        // closing tag without a name finds the text of the last node).
        if (tag.isEmpty()) {
            if (!m_lastTagged)
                newNode(false, m_lastParent);
            return;
        }
        const int at = innermostTag(tag);
        if (at < 0)
            return; // the parser finds none, and passes over it
        // Closing a block that keeps its blanks drops a line break that ends its text.
        if (m_pending && m_lastText != Text::None && (tag == u"pre" || !m_rulesKnown))
            m_pending->known = false;
        m_open.resize(at);
        newNode(false, context());
    }

    // The element that holds nothing which is the one before the parser's
    // last node, with the elements open where it was; whether that is known.
    struct Pending {
        QString tag;
        QList<Open> open;
        bool known = true;
    };
    enum class Text { None, Blank, More };

    const QString& m_html;
    TagReader m_reader;
    const bool m_rulesKnown; // elements are laid out and keep their blanks as the parser's defaults say
    QList<Open> m_open;
    int m_nodes = 0; // nodes the parser made for elements (0: the root)
    std::optional<Pending> m_pending;
    // The parser's last node: whether it is an element's (the root counts as
    // one: the parser never takes its place), its text, and the element it is in.
    bool m_lastTagged = true;
    Text m_lastText = Text::None;
    bool m_blankSure = true; // the text is a blank (not a reference that may stand for one)
    int m_lastParent = 0;
    bool m_unfollowed = false;
    QList<Table> m_tables;
    QList<Tag> m_tags;
};

// The cells of a table's grid as the parser makes it: its rows by the
// columns its widest row reaches, a row's cells placed after the columns
// that cells of the rows above span into it. Counting stops past `limit`.
qint64 gridCells(const TableReader::Table& table, qint64 limit)
{
    struct Placed {
        int row = 0;
        int rows = 0;
        int columns = 0;
    };
    QList<Placed> byColumn;
    qint64 columns = 0;
    int row = 0;
    for (const QList<TableReader::Span>& cells : table.rows) {
        qint64 inRow = 0;
        for (const TableReader::Span& cell : cells) {
            while (inRow < byColumn.size()) {
                const Placed& above = byColumn[inRow];
                if (above.row + above.rows <= row)
                    break;
                inRow += above.columns;
            }
            const qint64 first = inRow;
            inRow += cell.columns;
            if (inRow > limit)
                return limit + 1;
            if (byColumn.size() < inRow)
                byColumn.resize(inRow);
            for (qint64 c = first; c < inRow; ++c)
                byColumn[c] = Placed{row, cell.rows, cell.columns};
        }
        columns = std::max(columns, inRow);
        ++row;
        if (qint64(row) * columns > limit)
            return limit + 1;
    }
    return qint64(row) * columns;
}

// ---- how deep elements nest, before the text is parsed --------------------------------------

// The elements whose text the parser shows nowhere.
bool isHiddenTag(const QString& tag)
{
    return tag == u"head" || tag == u"style" || tag == u"script" || tag == u"title";
}

// Whether a style may change how the parser lays elements out (as blocks or
// not): a "display" property, or a style sheet or text it cannot be told
// from without reading it (linked or imported sheets, escapes, character
// references).
bool displayMayChange(const QString& html)
{
    for (const char* word : {"display", "link", "import", "\\", "&#"})
        if (html.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// Reads rich text tag by tag as the parser does and follows the elements it
// keeps open, never closing one the parser may keep: closing tags close the
// nearest element of their name, a paragraph or list item closes one it is
// directly in, rows and cells go into the nearest table or row (the parser
// makes a table and a row for a cell outside any table), and a paragraph
// closes the paragraph it is in past elements that are surely not blocks
// (only when no style can make them blocks). Where the parser would go
// elsewhere (to no element at all), the element stays where it is, so the
// parser never nests deeper than read here.
//
// A closing tag of an element that holds nothing (a line break, an image)
// may take the parser back to where that element was, opening again the
// elements closed since: they are taken as open again.
//
// The tags of elements deeper than `depthCap` are left out (a blank for those
// that make blocks), with the text of those that show none; their closing
// tags go with them. Pictures past kMaxPictureWork are left out. What is
// kept is recorded: how deep each element nests (for the parser's work) and
// the elements themselves (for the work of style sheets).
class NestingReader {
public:
    NestingReader(const QString& html, int depthCap)
        : m_html(html), m_reader(html), m_paragraphsLookUp(!displayMayChange(html)), m_depthCap(depthCap)
    {
        m_out.reserve(html.size());
        read();
        // How many elements have their style worked out through each.
        for (qsizetype i = m_nesting.elements.size() - 1; i >= 0; --i) {
            const int parent = m_nesting.elements[i].parent;
            if (parent >= 0)
                m_nesting.elements[parent].weight += m_nesting.elements[i].weight;
        }
    }

    const QString& text() const { return m_out; }
    const ElementNesting& nesting() const { return m_nesting; }
    bool changed() const { return m_changed; }
    // How many elements are kept at each depth.
    const QList<qint64>& depthCounts() const { return m_depthCounts; }

private:
    struct Open {
        QString tag;
        Element element;
        int depth;    // the elements it is in and itself
        bool removed; // its tags are left out
        bool hidden;  // holds text that is shown nowhere
        bool block;   // a new paragraph does not look past it
        int index;    // in m_nesting.elements (-1: left out)
    };

    void read()
    {
        TagReader& r = m_reader;
        qsizetype textFrom = 0;
        while ((r.pos = m_html.indexOf(u'<', r.pos)) >= 0) {
            const qsizetype start = r.pos;
            text(textFrom, start);
            ++r.pos;
            r.eatSpace();
            if (r.atEnd()) {
                textFrom = start; // a "<" that starts no tag ends the text
                break;
            }
            if (r.at() == u'!') {
                r.skipDeclaration();
                put(start, r.pos, !inRemovedHidden());
            } else if (r.at() == u'/') {
                ++r.pos;
                const QString tag = parsedWord(r.word()).toLower().trimmed();
                skipPast(u'>');
                endStyleSheet();
                close(tag, start);
            } else {
                const QString tag = parsedWord(r.word()).toLower();
                QStringList attributes;
                if (!r.atEnd() && r.at().isSpace())
                    attributes = readAttributes();
                const bool closed = r.skipTagEnd();
                m_styleSheetFrom = -1; // a style sheet is the text of a style element up to a closing tag
                open(tag, closed, start, std::move(attributes));
            }
            textFrom = r.pos;
        }
        text(textFrom, m_html.size());
    }

    void skipPast(QChar c) { m_reader.skipPast(c); }

    // The attributes of a tag as the parser keeps them: names in lower case,
    // each followed by its value ("1" when it has none); those with an empty
    // value are dropped.
    QStringList readAttributes()
    {
        TagReader& r = m_reader;
        QStringList attributes;
        while (!r.atEnd()) {
            r.eatSpace();
            if (r.atEnd() || r.at() == u'>' || r.at() == u'/')
                break;
            const QString key = parsedWord(r.word()).toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            r.eatSpace();
            if (!r.atEnd() && r.at() == u'=') {
                ++r.pos;
                r.eatSpace();
                value = parsedWord(r.word());
            }
            if (!value.isEmpty())
                attributes << key << value;
        }
        return attributes;
    }

    bool inRemovedHidden() const { return m_removedHidden > 0; }

    // Copies html [from, to) to the text, or leaves it out (a blank in its place when `blank`).
    void put(qsizetype from, qsizetype to, bool keep, bool blank = false)
    {
        if (keep) {
            m_out += QStringView(m_html).mid(from, to - from);
            return;
        }
        m_changed = true;
        if (blank)
            m_out += QLatin1Char(' ');
    }

    void text(qsizetype from, qsizetype to)
    {
        if (from >= to)
            return;
        put(from, to, !inRemovedHidden());
        if (!inRemovedHidden())
            m_blockCharacters += to - from;
    }

    int nearest(const QString& tag) const
    {
        const auto it = m_byTag.constFind(tag);
        return it == m_byTag.constEnd() || it->isEmpty() ? -1 : it->last();
    }

    int nearestOf(std::initializer_list<const char*> tags) const
    {
        int n = -1;
        for (const char* tag : tags)
            n = std::max(n, nearest(QLatin1String(tag)));
        return n;
    }

    // Closes the elements from `index` up.
    void popTo(int index)
    {
        while (int(m_open.size()) > std::max(index, 0)) {
            const Open& o = m_open.last();
            m_byTag[o.tag].removeLast();
            if (o.block)
                m_blocks.removeLast();
            if (o.removed && o.hidden)
                --m_removedHidden;
            if (!o.removed)
                m_closedSinceOpen.append(o);
            m_open.removeLast();
        }
    }

    int depthAt(int index) const { return index >= 0 ? m_open[index].depth : 0; }

    // The element kept that an element at `index` of the open ones is in
    // (those left out are above those kept).
    int keptAt(int index) const
    {
        if (!m_recording)
            return -1;
        while (index >= 0 && m_open[index].index < 0)
            --index;
        return index >= 0 ? m_open[index].index : -1;
    }

    void push(const QString& tag, Element element, int depth, bool removed, int index = -1)
    {
        const bool block = isBlockTag(tag);
        if (block)
            m_blocks.append(int(m_open.size()));
        m_byTag[tag].append(int(m_open.size()));
        const bool hidden = isHiddenTag(tag);
        if (removed && hidden)
            ++m_removedHidden;
        m_open.append(Open{tag, element, depth, removed, hidden, block, index});
    }

    // Where the parser puts a new element: the element it goes into.
    int placeOf(Element element, int& made)
    {
        int p = int(m_open.size()) - 1;
        made = 0;
        switch (element) {
        case Element::Cell:
            if (nearest(QStringLiteral("table")) < 0)
                made = 2; // the parser makes a table and a row for it
            else if (const int row = nearest(QStringLiteral("tr")); row >= 0)
                p = row;
            break;
        case Element::Row:
            if (nearest(QStringLiteral("table")) < 0)
                made = 1;
            else if (const int in = nearestOf({"table", "thead", "tbody", "tfoot"}); in >= 0)
                p = in;
            break;
        case Element::HeaderCell:
            if (const int row = nearest(QStringLiteral("tr")); row >= 0)
                p = row;
            break;
        case Element::Section:
        case Element::Caption:
            if (const int table = nearest(QStringLiteral("table")); table >= 0)
                p = table;
            break;
        case Element::Term:
            if (const int list = nearest(QStringLiteral("dl")); list >= 0)
                p = list;
            break;
        case Element::Definition:
            if (const int in = nearestOf({"dt", "dl"}); in >= 0)
                p = in;
            break;
        case Element::Body:
            while (p >= 0 && m_open[p].element == Element::Head)
                --p;
            break;
        case Element::Paragraph:
            if (m_paragraphsLookUp && !m_blocks.isEmpty() && m_open[m_blocks.last()].element == Element::Paragraph)
                p = m_blocks.last() - 1;
            break;
        default:
            break;
        }
        if ((element == Element::Paragraph || element == Element::ListItem) && p >= 0
            && m_open[p].element == element)
            --p;
        return p;
    }

    // A tag that starts or ends a paragraph of the document's, or one that
    // changes the format of the text within one.
    void passTag(const QString& tag, Element element)
    {
        if (isBlockTag(tag) || element == Element::Table || element == Element::Row || element == Element::Section) {
            m_blockCharacters = 0;
            m_blockRuns = 0;
        } else {
            ++m_blockRuns;
        }
    }

    // Whether the parser adds a picture here in bounded time; counts it.
    bool pictureFits()
    {
        const qint64 work = m_blockCharacters + 10 * m_blockRuns;
        if (m_pictureWork + work > kMaxPictureWork) {
            m_nesting.picturesHeld = true;
            return false;
        }
        m_pictureWork += work;
        ++m_blockCharacters;
        ++m_blockRuns;
        return true;
    }

    void open(const QString& tag, bool closed, qsizetype start, QStringList attributes)
    {
        const Element element = elementOf(tag);
        int made = 0;
        const int p = placeOf(element, made);
        const int depth = depthAt(p) + made + 1;
        const bool hidden = inRemovedHidden();
        if (element == Element::Empty) {
            // Holds nothing: kept wherever the parser puts it (a picture
            // while the parser adds it in bounded time).
            const bool keep = !hidden && (tag != u"img" || pictureFits());
            put(start, m_reader.pos, keep);
            if (!keep)
                return;
            if (tag == u"br")
                ++m_blockCharacters;
            else if (tag == u"hr")
                passTag(tag, element);
            kept(keptAt(p), int(std::min<qint64>(depth, qint64(m_depthCap) + 1)), tag, std::move(attributes));
            return;
        }
        if (hidden || (p >= 0 && m_open[p].removed) || depth > m_depthCap) {
            // Left out: the parser does not see it, so it closes nothing.
            put(start, m_reader.pos, false, !hidden && isBlockTag(tag));
            if (depth > m_depthCap && !hidden)
                m_nesting.nestingHeld = true;
            if (!closed)
                push(tag, element, std::max(depth, depthAt(int(m_open.size()) - 1) + 1), true);
            return;
        }
        popTo(p + 1);
        put(start, m_reader.pos, true);
        passTag(tag, element);
        int parent = keptAt(p);
        // The table and row the parser makes for a row or a cell outside a table.
        if (made >= 1) {
            parent = kept(parent, depthAt(p) + 1, QStringLiteral("table"), {});
            push(QStringLiteral("table"), Element::Table, depthAt(p) + 1, false, parent);
        }
        if (made == 2) {
            parent = kept(parent, depthAt(p) + 2, QStringLiteral("tr"), {});
            push(QStringLiteral("tr"), Element::Row, depthAt(p) + 2, false, parent);
        }
        const int index = kept(parent, depth, tag, std::move(attributes));
        if (!closed)
            push(tag, element, depth, false, index);
        if (!closed && tag == u"style")
            m_styleSheetFrom = m_out.size();
    }

    // Records an element the parser makes, in `parent`, at `depth`; its index.
    int kept(int parent, int depth, const QString& tag, QStringList attributes)
    {
        m_closedSinceOpen.clear();
        m_nesting.depths += depth;
        m_nesting.deepest = std::max(m_nesting.deepest, depth);
        if (m_depthCounts.size() <= depth)
            m_depthCounts.resize(depth + 1);
        ++m_depthCounts[depth];
        // The elements are only needed when the nesting keeps within its
        // work (otherwise the text is read again, held).
        if (m_nesting.depths > kMaxNestingWork) {
            m_recording = false;
            m_nesting.elements.clear();
            m_lastChild.clear();
        }
        if (!m_recording)
            return -1;
        ElementNesting::Element e;
        e.name = tag;
        e.parent = parent;
        e.depth = depth;
        e.attributes = std::move(attributes);
        LastChild& last = parent >= 0 ? m_lastChild[parent] : m_lastTopLevel;
        e.previous = last.index;
        e.index = last.count++;
        last.index = int(m_nesting.elements.size());
        m_nesting.elements.append(std::move(e));
        return last.index;
    }

    void close(const QString& tag, qsizetype start)
    {
        const qsizetype end = m_reader.pos;
        if (tag.isEmpty()) {
            put(start, end, !inRemovedHidden());
            return;
        }
        if (elementOf(tag) == Element::Empty) {
            put(start, end, !inRemovedHidden());
            if (inRemovedHidden())
                return;
            // The elements closed since the last opening tag, open again.
            for (auto it = m_closedSinceOpen.crbegin(); it != m_closedSinceOpen.crend(); ++it)
                push(it->tag, it->element, depthAt(int(m_open.size()) - 1) + 1, false, it->index);
            m_closedSinceOpen.clear();
            return;
        }
        const int at = nearest(tag);
        if (at < 0) { // the parser finds nothing to close
            put(start, end, !inRemovedHidden());
            return;
        }
        const bool keep = !m_open[at].removed;
        const bool blank = !inRemovedHidden() && isBlockTag(tag);
        popTo(at);
        put(start, end, keep, blank);
        if (keep)
            passTag(tag, elementOf(tag));
    }

    // A closing tag right after the text of a style element (comments
    // aside): the parser reads that text as a style sheet.
    void endStyleSheet()
    {
        if (m_styleSheetFrom < 0)
            return;
        m_nesting.styleSheets.append({m_styleSheetFrom, m_out.size() - m_styleSheetFrom});
        m_styleSheetFrom = -1;
    }

    struct LastChild {
        int index = -1;
        int count = 0;
    };

    const QString& m_html;
    TagReader m_reader;
    const bool m_paragraphsLookUp;
    const int m_depthCap;
    QString m_out;
    QList<Open> m_open;
    QHash<QString, QList<int>> m_byTag; // where the open elements of each name are
    QList<int> m_blocks;                // where the open blocks are
    int m_removedHidden = 0;            // open elements left out that show no text
    QList<Open> m_closedSinceOpen; // elements closed since the last opening tag, the last closed first
    qsizetype m_styleSheetFrom = -1;    // where the text of an open style element starts in m_out
    bool m_changed = false;
    ElementNesting m_nesting;
    QList<qint64> m_depthCounts;
    QHash<int, LastChild> m_lastChild; // of each element kept
    LastChild m_lastTopLevel;
    qint64 m_blockCharacters = 0; // in the paragraph the parser is in, as far as read
    qint64 m_blockRuns = 0;       // pictures and changes of format in it
    qint64 m_pictureWork = 0;
    bool m_recording = true; // the elements are recorded
};

} // namespace

namespace {

// What breaking lines inside a word of `letters` characters in `runs` runs
// of text costs the layout, laid out one letter to a line (kMaxWordWork): on
// each line it passes the word's letters again, and each run costs it as
// much as kRunLetters letters.
constexpr qint64 kRunLetters = 40;
qint64 wordWork(qint64 letters, qint64 runs) { return letters * (letters + kRunLetters * runs); }
// Marks the format of the breaks put into words.
constexpr int kBreakProperty = QTextFormat::UserProperty + 0x4b57;

// A word of a block: where its graphemes start, and whether the format
// changes there (a run of its own starts).
struct WordShape {
    int position = 0; // of the word in the document
    QList<int> graphemes;  // starts, relative to the word, and the word's end last
    QList<bool> newRun;    // for each grapheme start
    qint64 work = 0;       // unbroken

    qint64 letters() const { return graphemes.isEmpty() ? 0 : graphemes.last(); }

    // Splits the word into pieces of at most `limit` letters, a run counted
    // as kRunLetters (a piece takes a grapheme at least); the work of the
    // pieces, and where they start (but the first), into *breaks.
    qint64 split(qint64 limit, QList<int>* breaks) const
    {
        qint64 work = 0, letters = 0, runs = 0;
        for (int g = 0; g + 1 < graphemes.size(); ++g) {
            const qint64 length = graphemes[g + 1] - graphemes[g];
            const qint64 run = letters > 0 && newRun[g] ? 1 : 0;
            if (letters > 0 && letters + length + kRunLetters * (runs + run) > limit) {
                work += wordWork(letters, runs);
                if (breaks)
                    breaks->append(position + graphemes[g]);
                letters = 0;
                runs = 0;
            }
            if (letters == 0)
                runs = 1;
            else
                runs += run;
            letters += length;
        }
        return work + wordWork(letters, runs);
    }
};

} // namespace

bool BreakLongWords(QTextDocument& doc)
{
    // A paragraph costs at most what it would as one word: most documents
    // are found within the work without looking for their words.
    qint64 most = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        qint64 runs = 0;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            ++runs;
        most += wordWork(block.length(), std::max<qint64>(runs, 1));
        if (most > kMaxWordWork)
            break;
    }
    if (most <= kMaxWordWork)
        return false;

    QList<WordShape> words;
    qint64 total = 0, longest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty())
            continue;
        // Where the format changes in the block: the layout starts a run of its own there.
        QList<int> changes;
        int format = -1;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (format >= 0 && fragment.charFormatIndex() != format)
                changes.append(fragment.position() - block.position());
            format = fragment.charFormatIndex();
        }
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        auto change = changes.cbegin();
        qsizetype from = 0;
        for (qsizetype at = lines.toNextBoundary(); from < text.size(); at = lines.toNextBoundary()) {
            const qsizetype to = at < 0 ? text.size() : at;
            qsizetype end = to; // the blanks that end a word are not part of it
            while (end > from && text.at(end - 1).isSpace())
                --end;
            if (end > from) {
                WordShape word;
                word.position = block.position() + int(from);
                graphemes.setPosition(from);
                for (qsizetype g = from; g < end;) {
                    while (change != changes.cend() && *change < g)
                        ++change;
                    word.graphemes.append(int(g - from));
                    word.newRun.append(change != changes.cend() && *change == g);
                    const qsizetype next = graphemes.toNextBoundary();
                    g = next < 0 || next > end ? end : next;
                }
                word.graphemes.append(int(end - from));
                word.work = word.split(std::numeric_limits<qint64>::max(), nullptr);
                total += word.work;
                longest = std::max(longest, word.letters() * (kRunLetters + 1));
                words.append(std::move(word));
            }
            from = to;
            if (at < 0)
                break;
        }
    }
    if (total <= kMaxWordWork)
        return false;

    // The longest pieces that bring the words within the work.
    auto workWithin = [&](qint64 limit) {
        qint64 work = 0;
        for (const WordShape& word : std::as_const(words))
            work += word.split(limit, nullptr);
        return work;
    };
    qint64 low = 8, high = longest; // workWithin(high) is too much
    while (low + 1 < high) {
        const qint64 middle = low + (high - low) / 2;
        (workWithin(middle) <= kMaxWordWork ? low : high) = middle;
    }
    QList<int> breaks;
    for (const WordShape& word : std::as_const(words))
        word.split(low, &breaks);
    if (breaks.isEmpty())
        return false;
    // Each break is a run of its own (its format differs from the text's by
    // a property nothing draws), so the layout's runs end there too: drawing
    // a line inside a long run passes the run's letters before it again.
    editUnrecorded(doc, [&breaks](QTextCursor& cursor) {
        for (auto it = breaks.crbegin(); it != breaks.crend(); ++it) {
            cursor.setPosition(*it);
            QTextCharFormat format = cursor.charFormat();
            format.setProperty(kBreakProperty, true);
            cursor.insertText(QString(QChar(0x200B)), format);
        }
    });
    return true;
}

TableShapes ReadTableShapes(const QString& html)
{
    const TableReader reader(html);
    TableShapes shapes;
    shapes.followed = !reader.unfollowed() || reader.tableTags().isEmpty();
    for (const TableReader::Table& table : reader.tables()) {
        const qint64 cells = gridCells(table, kMaxTableParseCells - shapes.cells);
        if (cells == 0)
            continue; // a table without rows or columns is not made
        shapes.nesting = std::max(shapes.nesting, table.nesting);
        shapes.cells += cells;
        shapes.layoutCells += cells * TableShapes::layoutWeight(table.nesting);
        if (shapes.cells > kMaxTableParseCells)
            break;
    }
    return shapes;
}

TableShapes DocumentTableShapes(QTextDocument& doc)
{
    TableShapes shapes;
    const std::function<void(QTextFrame*, int)> walk = [&](QTextFrame* frame, int nesting) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            ++nesting;
            shapes.nesting = std::max(shapes.nesting, nesting);
            const qint64 cells = qint64(table->rows()) * table->columns();
            shapes.cells += cells;
            shapes.layoutCells += cells * TableShapes::layoutWeight(nesting);
        }
        for (QTextFrame* child : frame->childFrames())
            walk(child, nesting);
    };
    walk(doc.rootFrame(), 0);
    return shapes;
}

QString HoldElementNesting(const QString& html, ElementNesting* nesting)
{
    std::optional<NestingReader> reader;
    reader.emplace(html, std::numeric_limits<int>::max());
    if (reader->nesting().depths > kMaxNestingWork) {
        // The deepest elements go: the largest depth whose elements and
        // those above them keep within the work.
        const QList<qint64>& counts = reader->depthCounts();
        qint64 work = 0;
        int cap = 0;
        while (cap + 1 < counts.size() && work + (cap + 1) * counts[cap + 1] <= kMaxNestingWork) {
            ++cap;
            work += cap * counts[cap];
        }
        // What is left is read again; should elements opened again nest it
        // deeper than counted, the cap is lowered until it keeps within.
        for (;;) {
            reader.emplace(html, std::max(cap, 1));
            if (reader->nesting().depths <= kMaxNestingWork || cap <= 1)
                break;
            cap -= std::max(1, cap / 8);
        }
    }
    if (nesting)
        *nesting = reader->nesting();
    return reader->changed() ? reader->text() : html;
}

QString HoldStyleSheets(const QString& html, const ElementNesting& nesting, qint64& workLeft, bool* held)
{
    QString out;
    qsizetype copied = 0;
    for (const ElementNesting::Text& sheet : nesting.styleSheets) {
        const qint64 work = nesting.styleWork(QStringView(html).mid(sheet.start, sheet.length), workLeft);
        if (work <= workLeft) {
            workLeft -= work;
            continue;
        }
        out += QStringView(html).mid(copied, sheet.start - copied);
        copied = sheet.start + sheet.length;
    }
    if (held)
        *held = copied != 0;
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

QString FlattenTables(const QString& html)
{
    const TableReader reader(html);
    if (reader.tableTags().isEmpty())
        return html;
    QString out;
    out.reserve(html.size());
    qsizetype copied = 0;
    for (const TableReader::Tag& tag : reader.tableTags()) {
        out += QStringView(html).mid(copied, tag.start - copied);
        // A cell's text stays apart from the next one's; rows and tables
        // are lines of their own.
        out += isCell(tag.element) ? QStringLiteral(" ")
               : tag.closing && tag.element == Element::Row ? QString()
                                                            : QStringLiteral("<br />");
        copied = tag.end;
    }
    out += QStringView(html).mid(copied);
    return out;
}

bool ClampLayoutSizes(QTextDocument& doc, SizesHeld* held)
{
    SizesHeld what;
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
    // Letters too small for a face are raised where Qt's search for their
    // faces would pass the time goal.
    TinyScripts tiny;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        const auto markOf = [&] { return list ? list->itemText(block) : QString(); };
        if (tinyFontRaise(block.charFormat(), markOf)) {
            tiny.add(markOf());
            if (block.length() <= 1)
                tiny.addEmpty();
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto textOf = [&] { return fragment.text(); };
            if (tinyFontRaise(fragment.charFormat(), textOf))
                tiny.add(textOf());
        }
    }
    const bool raiseTiny = tiny.work() > kMaxTinyFontWork;
    // Held where too large, raised where too small.
    const auto holdChar = [&what, raiseTiny](QTextFormat& f, const auto& textOf) {
        const QTextFormat was = f;
        if (const std::optional<double> raised = raiseTiny ? tinyFontRaise(f, textOf) : std::nullopt) {
            f.setProperty(QTextFormat::FontPointSize, *raised);
            what.raised = true;
        }
        QTextFormat large = f;
        clampChar(large);
        if (large != f) {
            what.smaller = true;
            f = large;
        }
        return f != was;
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        if (list)
            lists.insert(list);
        QTextFormat bf = block.blockFormat();
        clampBlock(bf);
        if (bf != block.blockFormat())
            what.smaller = true;
        // The block's character format draws its list mark.
        QTextFormat bcf = block.charFormat();
        holdChar(bcf, [&] { return list ? list->itemText(block) : QString(); });
        if (bf != block.blockFormat() || bcf != block.charFormat())
            changes.push_back({block.position(), 0, bf, bcf});
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextFormat cf = fragment.charFormat();
            if (holdChar(cf, [&] { return fragment.text(); }))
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
    bool changed = !changes.empty();
    for (QTextList* list : std::as_const(lists)) {
        QTextListFormat f = list->format();
        if (f.indent() < -kMaxIndentLevels || f.indent() > kMaxIndentLevels) {
            f.setIndent(std::clamp(f.indent(), -kMaxIndentLevels, kMaxIndentLevels));
            list->setFormat(f);
            changed = what.smaller = true;
        }
    }
    if (clampFrame(doc.rootFrame()))
        changed = what.smaller = true;
    doc.setUndoRedoEnabled(undo);
    if (held)
        *held = what;
    return changed;
}

} // namespace kestrova
