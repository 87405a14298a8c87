#include "convert/RichTextWriter.h"

#include "convert/ZoneText.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace kestrova {

namespace {

// The paragraphs' states while Qt writes the document: each paragraph holds
// kMarkBase + its number, which Qt writes into the tag that opens it.
constexpr int kMarkBase = 0x4B530000;

class BlockMarks {
public:
    explicit BlockMarks(const QTextDocument& doc) : m_doc(doc)
    {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            m_states.append(b.userState());
            b.setUserState(kMarkBase + int(m_states.size()) - 1);
        }
    }
    ~BlockMarks()
    {
        qsizetype i = 0;
        for (QTextBlock b = m_doc.begin(); b.isValid() && i < m_states.size(); b = b.next())
            b.setUserState(m_states[i++]);
    }
    BlockMarks(const BlockMarks&) = delete;
    BlockMarks& operator=(const BlockMarks&) = delete;

    // The state paragraph `mark - kMarkBase` held; -1 when `mark` is none of ours.
    int stateOf(qint64 mark, bool* ours) const
    {
        const qint64 i = mark - kMarkBase;
        *ours = i >= 0 && i < m_states.size();
        return *ours ? m_states[i] : -1;
    }

private:
    const QTextDocument& m_doc;
    QList<int> m_states;
};

// ---- Qt's rich text as tags and text --------------------------------------------

struct Token {
    qsizetype start = 0;
    qsizetype end = 0;
    bool tag = false;
};

QList<Token> tokenize(const QString& html)
{
    QList<Token> out;
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] == QLatin1Char('<')) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), i);
            const qsizetype end = close < 0 ? html.size() : close + 1;
            out.append({i, end, true});
            i = end;
        } else {
            qsizetype next = html.indexOf(QLatin1Char('<'), i);
            if (next < 0)
                next = html.size();
            out.append({i, next, false});
            i = next;
        }
    }
    return out;
}

// A tag as Qt writes it: <name attribute="value" ...> or <name ... />.
struct Tag {
    QString name; // lower case; "/p" for a closing tag
    QList<QPair<QString, QString>> attributes; // names lower case, values as written (entities kept)
    bool selfClosing = false;

    QString value(const QString& attribute) const
    {
        for (const auto& a : attributes)
            if (a.first == attribute)
                return a.second;
        return QString();
    }
    bool has(const QString& attribute) const
    {
        return std::any_of(attributes.cbegin(), attributes.cend(),
                           [&](const auto& a) { return a.first == attribute; });
    }
    void remove(const QString& attribute)
    {
        attributes.removeIf([&](const auto& a) { return a.first == attribute; });
    }
    // Adds declarations to the tag's style, after those it has (so they win).
    void addStyle(const QString& declarations)
    {
        if (declarations.isEmpty())
            return;
        for (auto& a : attributes)
            if (a.first == QLatin1String("style")) {
                QString& style = a.second;
                if (!style.trimmed().isEmpty() && !style.trimmed().endsWith(QLatin1Char(';')))
                    style += QLatin1Char(';');
                style += QLatin1Char(' ') + declarations;
                return;
            }
        attributes.append({QStringLiteral("style"), declarations});
    }
    // One style attribute where Qt writes two (a list item's): the reader
    // keeps one where another reader keeps the other.
    void mergeStyles()
    {
        QString merged;
        bool any = false;
        for (const auto& a : std::as_const(attributes))
            if (a.first == QLatin1String("style")) {
                if (any && !merged.trimmed().isEmpty() && !merged.trimmed().endsWith(QLatin1Char(';')))
                    merged += QLatin1Char(';');
                merged += a.second;
                any = true;
            }
        if (!any)
            return;
        remove(QStringLiteral("style"));
        attributes.append({QStringLiteral("style"), merged});
    }

    QString write() const
    {
        QString out = QLatin1Char('<') + name;
        for (const auto& [attribute, value] : attributes) {
            const QChar quote = value.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
            out += QLatin1Char(' ') + attribute + QLatin1Char('=') + quote + value + quote;
        }
        out += selfClosing ? QStringLiteral(" />") : QStringLiteral(">");
        return out;
    }
};

bool parseTag(QStringView text, Tag* tag)
{
    if (text.size() < 3 || text.front() != QLatin1Char('<') || text.back() != QLatin1Char('>'))
        return false;
    QStringView body = text.mid(1, text.size() - 2);
    tag->selfClosing = body.endsWith(QLatin1Char('/'));
    if (tag->selfClosing)
        body.chop(1);
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && body[i].isSpace())
            ++i;
    };
    const qsizetype nameStart = i;
    while (i < body.size() && !body[i].isSpace())
        ++i;
    tag->name = body.mid(nameStart, i - nameStart).toString().toLower();
    if (tag->name.isEmpty() || tag->name.startsWith(QLatin1Char('!')))
        return false;
    while (true) {
        skipBlanks();
        if (i >= body.size())
            return true;
        const qsizetype a = i;
        while (i < body.size() && body[i] != QLatin1Char('=') && !body[i].isSpace())
            ++i;
        const QString attribute = body.mid(a, i - a).toString().toLower();
        skipBlanks();
        if (i >= body.size() || body[i] != QLatin1Char('=')) {
            tag->attributes.append({attribute, QString()});
            continue;
        }
        ++i;
        skipBlanks();
        if (i >= body.size())
            return false;
        const QChar quote = body[i];
        if (quote != QLatin1Char('"') && quote != QLatin1Char('\''))
            return false; // Qt quotes every value
        const qsizetype end = body.indexOf(quote, i + 1);
        if (end < 0)
            return false;
        tag->attributes.append({attribute, body.mid(i + 1, end - i - 1).toString()});
        i = end + 1;
    }
}

// The letter at `pos` of text as Qt writes it (toHtmlEscaped), and how many
// characters it takes there; false for an entity Qt does not write.
bool decodeLetter(const QString& html, qsizetype pos, qsizetype end, QChar* letter, qsizetype* length)
{
    if (html[pos] != QLatin1Char('&')) {
        *letter = html[pos];
        *length = 1;
        return true;
    }
    static const std::pair<QLatin1String, QChar> entities[] = {{QLatin1String("&lt;"), QLatin1Char('<')},
                                                                {QLatin1String("&gt;"), QLatin1Char('>')},
                                                                {QLatin1String("&amp;"), QLatin1Char('&')},
                                                                {QLatin1String("&quot;"), QLatin1Char('"')}};
    const QStringView rest = QStringView(html).mid(pos, end - pos);
    for (const auto& [entity, c] : entities)
        if (rest.startsWith(entity)) {
            *letter = c;
            *length = entity.size();
            return true;
        }
    return false;
}

// ---- what the writer adds ------------------------------------------------------------

QString number(qreal v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

QString familiesCss(const QStringList& families)
{
    QStringList quoted;
    for (const QString& f : families) {
        if (f.contains(QLatin1Char('\'')))
            quoted.append(QLatin1String("&quot;") + f.toHtmlEscaped() + QLatin1String("&quot;"));
        else
            quoted.append(QLatin1Char('\'') + f.toHtmlEscaped() + QLatin1Char('\''));
    }
    return quoted.join(QLatin1Char(','));
}

// The underline the layout draws for a format: the underline style where the
// format names one, else the font's flag.
int underlineOf(const QTextCharFormat& f)
{
    if (f.hasProperty(QTextFormat::TextUnderlineStyle))
        return f.intProperty(QTextFormat::TextUnderlineStyle);
    return f.boolProperty(QTextFormat::FontUnderline) ? QTextCharFormat::SingleUnderline
                                                      : QTextCharFormat::NoUnderline;
}

// The names of the declarations of a style (lower case).
QSet<QString> declaredProperties(const QString& style)
{
    QSet<QString> out;
    for (const QString& d : style.split(QLatin1Char(';'))) {
        const qsizetype colon = d.indexOf(QLatin1Char(':'));
        if (colon > 0)
            out.insert(d.left(colon).trimmed().toLower());
    }
    return out;
}

// The properties of a letter format that set the height of a line without
// letters: its face, size, weight and style.
const QSet<QString>& lineFontProperties()
{
    static const QSet<QString> properties{QStringLiteral("font-family"), QStringLiteral("font-size"),
                                          QStringLiteral("font-weight"), QStringLiteral("font-style")};
    return properties;
}

// Declarations for what Qt's writer leaves out of a letter format: its
// letter spacing, and where the reader would otherwise take them from
// elsewhere (a link's underline, the style of the list item the letters are
// in: `inherited` names what that style declares), its lines, faces,
// sizes, weights, styles, spacing and raised or lowered placement.
QString letterStyle(const QTextCharFormat& f, const QSet<QString>& inherited)
{
    const QFont font = f.font();
    QStringList out;
    auto inherits = [&](const char* property) { return inherited.contains(QLatin1String(property)); };
    const bool absolute = font.letterSpacingType() == QFont::AbsoluteSpacing;
    if (absolute && font.letterSpacing() != 0)
        out.append(QLatin1String("letter-spacing:") + number(font.letterSpacing()) + QLatin1String("px"));
    else if (inherits("letter-spacing") && (absolute || font.letterSpacing() == 100))
        out.append(QStringLiteral("letter-spacing:0px"));
    const int underline = underlineOf(f);
    if ((f.isAnchor() || inherits("text-decoration"))
        && (underline == QTextCharFormat::NoUnderline || underline == QTextCharFormat::SingleUnderline)) {
        QStringList lines;
        if (underline == QTextCharFormat::SingleUnderline)
            lines.append(QStringLiteral("underline"));
        if (font.overline())
            lines.append(QStringLiteral("overline"));
        if (font.strikeOut())
            lines.append(QStringLiteral("line-through"));
        out.append(QLatin1String("text-decoration:")
                   + (lines.isEmpty() ? QStringLiteral("none") : lines.join(QLatin1Char(' '))));
    }
    if (inherits("font-family"))
        out.append(QLatin1String("font-family:") + familiesCss(font.families()));
    if (inherits("font-size")) {
        if (font.pointSizeF() > 0)
            out.append(QLatin1String("font-size:") + number(font.pointSizeF()) + QLatin1String("pt"));
        else if (font.pixelSize() > 0)
            out.append(QLatin1String("font-size:") + QString::number(font.pixelSize()) + QLatin1String("px"));
    }
    // A size given relative to the document's (small, large...) wins over a
    // size in points or pixels in the document; Qt writes only the latter.
    if (f.hasProperty(QTextFormat::FontSizeAdjustment)) {
        static const char* const relative[] = {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};
        const int adjustment = f.intProperty(QTextFormat::FontSizeAdjustment);
        if (adjustment >= -3 && adjustment <= 3)
            out.append(QLatin1String("font-size:") + QLatin1String(relative[adjustment + 3]));
    }
    if (inherits("font-weight"))
        out.append(QLatin1String("font-weight:") + QString::number(font.weight()));
    if (inherits("font-style"))
        out.append(font.italic() ? QStringLiteral("font-style:italic") : QStringLiteral("font-style:normal"));
    if (inherits("word-spacing"))
        out.append(QLatin1String("word-spacing:") + number(font.wordSpacing()) + QLatin1String("px"));
    if (inherits("vertical-align") && f.verticalAlignment() == QTextCharFormat::AlignNormal)
        out.append(QStringLiteral("vertical-align:baseline"));
    return out.isEmpty() ? QString() : out.join(QLatin1String("; ")) + QLatin1Char(';');
}

// Declarations for what a run's format names that Qt's writer leaves out as
// the document's own or as what draws as none: its face, size, weight and
// style; letter and word spacing, lines, raised or lowered placement and
// capitals that are none; and kerning, on or off (those `inherited` names
// aside, which letterStyle writes). Read back without them, the run would
// take the format of a run beside it that names none, and the layout would
// set the two as one run (shaped together, each line of it as high as all
// its faces make it, and broken into lines elsewhere).
QString namedDefaults(const QTextCharFormat& f, const QTextCharFormat& document, const QSet<QString>& inherited)
{
    QStringList out;
    auto inherits = [&](const char* property) { return inherited.contains(QLatin1String(property)); };
    const QStringList families = f.fontFamilies().toStringList();
    if (!inherits("font-family") && f.hasProperty(QTextFormat::FontFamilies) && !families.isEmpty()
        && families == document.fontFamilies().toStringList())
        out.append(QLatin1String("font-family:") + familiesCss(families));
    if (!inherits("font-size") && f.hasProperty(QTextFormat::FontPointSize)
        && f.fontPointSize() == document.fontPointSize())
        out.append(QLatin1String("font-size:") + number(f.fontPointSize()) + QLatin1String("pt"));
    if (!inherits("font-weight") && f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() == document.fontWeight())
        out.append(QLatin1String("font-weight:") + QString::number(f.fontWeight()));
    if (!inherits("font-style") && f.hasProperty(QTextFormat::FontItalic) && f.fontItalic() == document.fontItalic())
        out.append(f.fontItalic() ? QStringLiteral("font-style:italic") : QStringLiteral("font-style:normal"));
    // Letter spacing that spaces nothing (letterStyle writes any other it can).
    const qreal spacing = f.fontLetterSpacing();
    const bool absolute = f.fontLetterSpacingType() == QFont::AbsoluteSpacing;
    const bool noLetterSpacing = !f.hasProperty(QTextFormat::FontLetterSpacing) || (absolute && spacing == 0)
                                 || (!absolute && spacing == 100);
    if (!inherits("letter-spacing") && noLetterSpacing
        && (f.hasProperty(QTextFormat::FontLetterSpacing) || f.hasProperty(QTextFormat::FontLetterSpacingType)))
        out.append(QStringLiteral("letter-spacing:0px"));
    if (!inherits("word-spacing") && f.hasProperty(QTextFormat::FontWordSpacing) && f.fontWordSpacing() == 0)
        out.append(QStringLiteral("word-spacing:0px"));
    // No lines (an anchor's letterStyle writes).
    if (!inherits("text-decoration") && !f.isAnchor()
        && (f.hasProperty(QTextFormat::FontUnderline) || f.hasProperty(QTextFormat::TextUnderlineStyle)
            || f.hasProperty(QTextFormat::FontOverline) || f.hasProperty(QTextFormat::FontStrikeOut))
        && underlineOf(f) == QTextCharFormat::NoUnderline && !f.fontOverline() && !f.fontStrikeOut())
        out.append(QStringLiteral("text-decoration:none"));
    if (!inherits("vertical-align") && f.hasProperty(QTextFormat::TextVerticalAlignment)
        && f.verticalAlignment() == QTextCharFormat::AlignNormal)
        out.append(QStringLiteral("vertical-align:baseline"));
    if (!inherits("font-variant") && !inherits("text-transform") && f.hasProperty(QTextFormat::FontCapitalization)
        && f.fontCapitalization() == QFont::MixedCase)
        out.append(QStringLiteral("font-variant:normal"));
    // Kerning, which Qt's writer leaves out whether on or off.
    if (!inherits("font-kerning") && f.hasProperty(QTextFormat::FontKerning))
        out.append(f.fontKerning() ? QStringLiteral("font-kerning:normal") : QStringLiteral("font-kerning:none"));
    return out.isEmpty() ? QString() : out.join(QLatin1String("; ")) + QLatin1Char(';');
}

// A style without the declarations of `properties`.
QString withoutProperties(const QString& style, const QSet<QString>& properties)
{
    QStringList kept;
    for (const QString& d : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = d.indexOf(QLatin1Char(':'));
        if (d.trimmed().isEmpty() || (colon > 0 && properties.contains(d.left(colon).trimmed().toLower())))
            continue;
        kept.append(d.trimmed());
    }
    return kept.isEmpty() ? QString() : kept.join(QLatin1String("; ")) + QLatin1Char(';');
}

// ---- the mending -------------------------------------------------------------------

class Mender {
public:
    Mender(const QTextDocument& doc, const QString& html, const BlockMarks& marks)
        : m_doc(doc), m_html(html), m_marks(marks), m_tokens(tokenize(html))
    {
        m_documentFormat.setFont(doc.defaultFont());
    }

    // Qt's rich text mended; false when it is not written as expected (it is
    // then left as Qt wrote it, but for the marks).
    bool mend()
    {
        QHash<int, qsizetype> blockTags; // paragraph number -> its tag
        for (qsizetype t = 0; t < m_tokens.size(); ++t) {
            if (!m_tokens[t].tag)
                continue;
            const int block = markIn(t);
            if (block >= 0)
                blockTags.insert(block, t);
        }
        body();
        rules();
        int number = 0;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next(), ++number) {
            const auto it = blockTags.constFind(number);
            if (it == blockTags.constEnd()) {
                // A paragraph Qt does not write: an empty one where a table
                // begins or ends, which the reader makes again.
                if (const qsizetype after = beforeTableTag(b, number, blockTags); after >= 0)
                    beforeTable(b, after);
                continue;
            }
            if (!block(b, *it))
                return false;
        }
        for (qsizetype t = 0; t < m_tokens.size(); ++t)
            if (m_tokens[t].tag && tagAt(t).name == QLatin1String("td"))
                cellBackground(t);
        return true;
    }

    // The mended rich text, the marks taken out (the states the paragraphs
    // held written back).
    QString result()
    {
        std::stable_sort(m_insertions.begin(), m_insertions.end(),
                         [](const Insertion& a, const Insertion& b) { return a.at < b.at; });
        QString out;
        out.reserve(m_html.size() + m_html.size() / 4);
        qsizetype next = 0;
        bool body = false;
        for (qsizetype t = 0; t < m_tokens.size(); ++t) {
            const Token& token = m_tokens[t];
            if (token.tag) {
                const Tag tag = tagAt(t);
                body = body || tag.name == QLatin1String("body");
                // The reader that sees Qt's mark of its own rich text wraps every paragraph.
                if (tag.name == QLatin1String("meta") && tag.value(QStringLiteral("name")) == QLatin1String("qrichtext"))
                    continue;
            } else if (body && !m_letterTokens.contains(t)
                       && QStringView(m_html).mid(token.start, token.end - token.start).trimmed().isEmpty()) {
                continue; // the line breaks Qt writes between tags
            }
            auto insertUpTo = [&](qsizetype pos) {
                for (; next < m_insertions.size() && m_insertions[next].at <= pos; ++next)
                    out += m_insertions[next].text;
            };
            insertUpTo(token.start);
            if (token.tag) {
                const auto edited = m_tags.constFind(t);
                out += unmarked(edited != m_tags.constEnd() ? (edited->removed ? QString() : edited->tag.write())
                                                            : m_html.mid(token.start, token.end - token.start));
            } else {
                for (qsizetype p = token.start; p < token.end; ++p) {
                    insertUpTo(p);
                    out += m_html[p];
                }
            }
        }
        for (; next < m_insertions.size(); ++next)
            out += m_insertions[next].text;
        return out;
    }

    QString unmarkedOnly() const
    {
        QString out;
        for (const Token& token : m_tokens) {
            const QString text = m_html.mid(token.start, token.end - token.start);
            out += token.tag ? unmarked(text) : text;
        }
        return out;
    }

private:
    struct EditedTag {
        Tag tag;
        bool removed = false;
    };
    struct Insertion {
        qsizetype at = 0; // offset into Qt's text, before which it goes
        QString text;
    };
    // Where the reading of a paragraph's letters is: a token, and how far
    // into a text token.
    struct Cursor {
        qsizetype token = 0;
        qsizetype offset = 0;
    };

    static const QRegularExpression& markPattern()
    {
        static const QRegularExpression re(QStringLiteral(R"(\s*-qt-user-state:(\d+);)"));
        return re;
    }

    // The paragraph whose mark tag t holds; -1 for none.
    int markIn(qsizetype t) const
    {
        const QStringView text = QStringView(m_html).mid(m_tokens[t].start, m_tokens[t].end - m_tokens[t].start);
        if (!text.contains(QLatin1String("-qt-user-state:")))
            return -1;
        const QRegularExpressionMatch m = markPattern().match(text);
        if (!m.hasMatch())
            return -1;
        bool ours = false;
        m_marks.stateOf(m.captured(1).toLongLong(), &ours);
        return ours ? int(m.captured(1).toLongLong() - kMarkBase) : -1;
    }

    QString unmarked(QString tag) const
    {
        if (!tag.contains(QLatin1String("-qt-user-state:")))
            return tag;
        QRegularExpressionMatch m;
        qsizetype from = 0;
        while ((m = markPattern().match(tag, from)).hasMatch()) {
            bool ours = false;
            const int state = m_marks.stateOf(m.captured(1).toLongLong(), &ours);
            if (!ours) {
                from = m.capturedEnd();
                continue;
            }
            const QString kept = state == -1 ? QString() : QStringLiteral(" -qt-user-state:%1;").arg(state);
            tag.replace(m.capturedStart(), m.capturedLength(), kept);
            from = m.capturedStart() + kept.size();
        }
        return tag;
    }

    Tag tagAt(qsizetype t) const
    {
        const auto edited = m_tags.constFind(t);
        if (edited != m_tags.constEnd())
            return edited->tag;
        Tag tag;
        if (!parseTag(QStringView(m_html).mid(m_tokens[t].start, m_tokens[t].end - m_tokens[t].start), &tag))
            tag.name.clear();
        return tag;
    }
    Tag& editTag(qsizetype t)
    {
        auto it = m_tags.find(t);
        if (it == m_tags.end())
            it = m_tags.insert(t, EditedTag{tagAt(t), false});
        return it->tag;
    }
    void removeTag(qsizetype t)
    {
        editTag(t);
        m_tags[t].removed = true;
    }
    bool isTag(qsizetype t, const QString& name) const
    {
        return t < m_tokens.size() && m_tokens[t].tag && tagAt(t).name == name;
    }
    qsizetype offsetOf(const Cursor& c) const
    {
        return c.token < m_tokens.size() ? m_tokens[c.token].start + c.offset : m_html.size();
    }

    // Qt writes the document's face and size on the body, whose style the
    // reader gives every run of letters: a run that names the document's
    // face reads back as one beside it that names none, and the two are set
    // as one. Where the reader's document has that face and size of its own,
    // the body need not say so, and each run names what it names.
    void body()
    {
        QTextDocument reader;
        PrepareZoneDocument(reader);
        const QFont font = m_doc.defaultFont(), own = reader.defaultFont();
        const qsizetype t = bodyTag();
        if (!(font == own) || font.families() != own.families() || t < 0)
            return;
        static const QSet<QString> fontProperties = lineFontProperties()
                                                    + QSet<QString>{QStringLiteral("letter-spacing"),
                                                                    QStringLiteral("word-spacing"),
                                                                    QStringLiteral("text-decoration")};
        Tag& tag = editTag(t);
        const QString style = withoutProperties(tag.value(QStringLiteral("style")), fontProperties);
        tag.remove(QStringLiteral("style"));
        if (!style.isEmpty())
            tag.attributes.append({QStringLiteral("style"), style});
    }

    // The body's tag; -1 when Qt wrote none.
    qsizetype bodyTag() const
    {
        for (qsizetype t = 0; t < m_tokens.size(); ++t)
            if (m_tokens[t].tag && tagAt(t).name == QLatin1String("body"))
                return t;
        return -1;
    }

    // A paragraph: its tag at t, its letters after it.
    bool block(const QTextBlock& b, qsizetype t)
    {
        Tag& tag = editTag(t);
        const QString name = tag.name;
        const QTextBlockFormat format = b.blockFormat();
        qsizetype tagToken = t;
        bool listItem = name == QLatin1String("li");
        // A list item that is not wrapped: Qt writes <li><pre ...>, the
        // reader makes a fixed-pitch, wrapped item of it. The item keeps the
        // paragraph's style.
        if (name == QLatin1String("pre") && t > 0 && isTag(t - 1, QStringLiteral("li"))) {
            Tag item = tagAt(t - 1);
            if (!item.attributes.isEmpty())
                return false;
            Tag pre = tag;
            removeTag(t);
            tagToken = t - 1;
            Tag& li = editTag(tagToken);
            li.attributes = pre.attributes;
            listItem = true;
        }
        Tag& open = editTag(tagToken);
        const bool renamed = open.name == QLatin1String("pre")
                             || (open.name.size() == 2 && open.name[0] == QLatin1Char('h')
                                 && open.name[1] >= QLatin1Char('1') && open.name[1] <= QLatin1Char('6'));
        const QString closing = QLatin1Char('/') + (name == QLatin1String("pre") && listItem ? name : open.name);
        if (renamed)
            open.name = QStringLiteral("p");
        if (listItem)
            open.mergeStyles();
        if (format.nonBreakableLines())
            open.addStyle(QStringLiteral("white-space:pre;"));
        alignment(open, format);
        // The format of the paragraph's end: Qt writes it for a list item
        // (its mark) and an empty paragraph (the height of its line), not
        // for a paragraph that holds a line break (a line that begins with
        // one is at least as high as that face and size make it: at the
        // start of the paragraph, after another line break, where the
        // paragraph wraps before one, and the empty line after one that
        // ends the paragraph), and in a cell that gives its paragraphs a
        // face and size (giveFont) no paragraph may take the cell's. The
        // paragraph's tag gives it, and each run of letters names its own.
        const bool fontCell = inFontCell(b.position());
        QSet<QString> inherited;
        if (listItem) {
            open.addStyle(letterStyle(b.charFormat(), fontCell ? lineFontProperties() : QSet<QString>()));
            inherited = declaredProperties(open.value(QStringLiteral("style")));
        } else if (fontCell || b.text().contains(QChar::LineSeparator)) {
            open.addStyle(letterStyle(b.charFormat(), lineFontProperties()));
            inherited = declaredProperties(open.value(QStringLiteral("style")));
        }

        Cursor c{t + 1, 0};
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            if (!fragment(it.fragment(), inherited, c))
                return false;
        // The tag that closes the paragraph, renamed with it.
        if (renamed || (name == QLatin1String("pre") && listItem)) {
            if (c.offset != 0)
                return false;
            qsizetype close = c.token;
            if (b.length() == 1 && isTag(close, QStringLiteral("br")))
                ++close;
            if (!isTag(close, closing))
                return false;
            if (name == QLatin1String("pre") && listItem)
                removeTag(close);
            else
                editTag(close).name = QStringLiteral("/p");
        }
        if (!listItem && format.background().style() == Qt::NoBrush)
            inlineFirstInCell(b, t, c, fontCell);
        return true;
    }

    // The first paragraph of a cell with a background, written in the cell
    // without a paragraph of its own: the reader gives a paragraph in a cell
    // the cell's background (which it paints beyond the cell where a line is
    // longer than the cell is wide), the text of the cell itself not. The
    // cell takes what places the paragraph's lines; a paragraph that holds
    // more stays as it is.
    void inlineFirstInCell(const QTextBlock& b, qsizetype t, const Cursor& end, bool fontCell)
    {
        const QTextTable* table = QTextCursor(b).currentTable();
        if (!table)
            return;
        const QTextTableCell cell = table->cellAt(b.position());
        if (cell.firstPosition() != b.position() || cell.format().background().style() == Qt::NoBrush)
            return;
        qsizetype td = t - 1;
        while (td >= 0 && !m_tokens[td].tag && blankText(td))
            --td;
        if (td < 0 || !isTag(td, QStringLiteral("td")) || end.offset != 0 || !isTag(end.token, QStringLiteral("/p")))
            return;
        const Tag paragraph = tagAt(t);
        if (paragraph.name != QLatin1String("p"))
            return;
        QStringList moved;
        QList<QPair<QString, QString>> attributes;
        bool spaces = false;
        for (const auto& [attribute, value] : paragraph.attributes) {
            if (attribute == QLatin1String("align") || attribute == QLatin1String("dir")) {
                if (tagAt(td).has(attribute))
                    return;
                attributes.append({attribute, value});
                continue;
            }
            if (attribute != QLatin1String("style"))
                return;
            for (const QString& declaration : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
                const QString property = declaration.left(colon).trimmed().toLower();
                const QString v = declaration.mid(colon + 1).trimmed();
                if (colon < 0 && declaration.trimmed().isEmpty())
                    continue;
                const bool zero = v == QLatin1String("0px") || v == QLatin1String("0");
                if ((property.startsWith(QLatin1String("margin-")) || property == QLatin1String("text-indent")
                     || property == QLatin1String("-qt-block-indent"))
                    && zero)
                    continue;
                if (property == QLatin1String("-qt-user-state")) {
                    bool ours = false;
                    if (m_marks.stateOf(v.toLongLong(), &ours) != -1 || !ours)
                        return;
                    continue;
                }
                // A face and size the cell may give where each paragraph
                // and run of letters in it names its own.
                if (property != QLatin1String("text-align") && property != QLatin1String("line-height")
                    && property != QLatin1String("white-space")
                    && !(fontCell && lineFontProperties().contains(property)))
                    return;
                spaces = spaces || property == QLatin1String("white-space");
                moved.append(property + QLatin1Char(':') + v);
            }
        }
        if (!spaces) // as the paragraph keeps them
            moved.append(QStringLiteral("white-space:pre-wrap"));
        Tag& cellTag = editTag(td);
        cellTag.addStyle(moved.join(QLatin1String("; ")) + QLatin1Char(';'));
        cellTag.attributes.append(attributes);
        removeTag(t);
        removeTag(end.token);
    }

    // Whether Qt's writer leaves the paragraph out: an empty one right after
    // the beginning or the end of a frame (and the first, where a table
    // begins the text).
    bool leftOutByQt(const QTextBlock& b) const
    {
        if (b.length() != 1)
            return false;
        const QChar c = m_doc.characterAt(std::max(0, b.position() - 1));
        return c == QChar(0xFDD0) || c == QChar(0xFDD1); // QTextBeginningOfFrame, QTextEndOfFrame
    }

    // Whether text token t holds only blanks (the line breaks Qt writes between tags).
    bool blankText(qsizetype t) const
    {
        return QStringView(m_html).mid(m_tokens[t].start, m_tokens[t].end - m_tokens[t].start).trimmed().isEmpty();
    }

    static bool beginsTable(const QTextBlock& b)
    {
        return b.length() == 1 && b.document()->characterAt(b.position()) == QChar(0xFDD0); // QTextBeginningOfFrame
    }

    // The tag after which the empty paragraph before a table that begins
    // the text or a cell is written (beforeTable): the body's, or the
    // cell's; -1 for another paragraph Qt does not write. Between a cell's
    // tag and the next paragraph Qt writes, there are only the tags of the
    // tables each such paragraph begins (each in the first cell of the one
    // before).
    qsizetype beforeTableTag(const QTextBlock& b, int number, const QHash<int, qsizetype>& blockTags) const
    {
        if (!beginsTable(b))
            return -1;
        if (b.position() == 0) {
            const qsizetype t = bodyTag();
            return t + 1 < m_tokens.size() ? t : -1;
        }
        const QTextTable* table = QTextCursor(b).currentTable();
        if (!table || table->cellAt(b.position()).firstPosition() != b.position())
            return -1;
        int tables = 1;
        QTextBlock next = b.next();
        for (++number; next.isValid() && !blockTags.contains(number); next = next.next(), ++number) {
            if (!beginsTable(next))
                return -1;
            ++tables;
        }
        if (!next.isValid())
            return -1;
        for (qsizetype t = blockTags.value(number) - 1; t >= 0; --t) {
            if (!m_tokens[t].tag) {
                if (!blankText(t))
                    return -1;
                continue;
            }
            const QString name = tagAt(t).name;
            const bool cell = name == QLatin1String("td") || name == QLatin1String("th");
            if (cell && tables == 0)
                return t;
            if (name == QLatin1String("table"))
                --tables;
            else if (!cell && name != QLatin1String("tr") && name != QLatin1String("thead")
                     && name != QLatin1String("tbody"))
                return -1;
            if (tables < 0)
                return -1;
        }
        return -1;
    }

    // The empty paragraph before a table that begins the text or a cell: Qt
    // does not write it, the reader makes it again in the face and size of
    // the body (the document's) or the cell, where its own draw its line's
    // height, and without the rule it may hold. Written as an empty
    // paragraph or as the rule after `after` (beforeTableTag), the reader
    // takes it for that one.
    void beforeTable(const QTextBlock& b, qsizetype after)
    {
        const QTextBlockFormat f = b.blockFormat();
        if (b.position() != 0) {
            // In a cell, a paragraph written there would be one more: the
            // cell gives the one the reader makes its face and size, and
            // so each paragraph and run of letters in the cell its own.
            const QTextTableCell cell = QTextCursor(b).currentTable()->cellAt(b.position());
            addFont(b, after, {cell.firstPosition(), cell.lastPosition()});
        }
        if (f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            // A rule there: written as Qt writes a rule elsewhere, the reader
            // gives it the paragraph it makes before the table, in the face
            // and size of the body or the cell.
            if (b.position() == 0)
                giveFont(b, after, {0, m_doc.characterCount()});
            Tag rule;
            rule.name = QStringLiteral("hr");
            rule.selfClosing = true;
            const QTextLength width = f.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            if (width.type() == QTextLength::PercentageLength)
                rule.attributes.append({QStringLiteral("width"), number(width.rawValue()) + QLatin1Char('%')});
            else if (width.type() == QTextLength::FixedLength)
                rule.attributes.append({QStringLiteral("width"), number(width.rawValue())});
            rule.addStyle(ruleStyle(b));
            m_insertions.append({m_tokens[after + 1].start, rule.write()});
            return;
        }
        if (b.position() != 0)
            return;
        Tag paragraph;
        paragraph.name = QStringLiteral("p");
        paragraph.attributes.append(
            {QStringLiteral("style"),
             QStringLiteral("-qt-paragraph-type:empty; margin-top:%1px; margin-bottom:%2px; margin-left:%3px; "
                            "margin-right:%4px; -qt-block-indent:%5; text-indent:%6px;")
                 .arg(number(f.topMargin()), number(f.bottomMargin()), number(f.leftMargin()),
                      number(f.rightMargin()))
                 .arg(f.indent())
                 .arg(number(f.textIndent()))});
        paragraph.addStyle(letterStyle(b.charFormat(), lineFontProperties()));
        const Qt::Alignment a = f.alignment();
        const Qt::Alignment horizontal = a & Qt::AlignHorizontal_Mask;
        if ((a & Qt::AlignAbsolute) && (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight))
            paragraph.attributes.append({QStringLiteral("align"), horizontal == Qt::AlignLeft ? QStringLiteral("left")
                                                                                             : QStringLiteral("right")});
        else if (horizontal == Qt::AlignRight || horizontal == Qt::AlignHCenter || horizontal == Qt::AlignJustify)
            paragraph.addStyle(QLatin1String("text-align:")
                               + (horizontal == Qt::AlignRight     ? QLatin1String("right;")
                                  : horizontal == Qt::AlignHCenter ? QLatin1String("center;")
                                                                   : QLatin1String("justify;")));
        if (b.textDirection() == Qt::RightToLeft)
            paragraph.attributes.append({QStringLiteral("dir"), QStringLiteral("rtl")});
        m_insertions.append({m_tokens[after + 1].start, paragraph.write() + QLatin1String("<br /></p>")});
    }

    // The rules Qt writes: as <hr> with their width alone, which the reader
    // makes with its own margins and in the face and size around it, where
    // the paragraph's own draw its line's height. Each gets its paragraph's,
    // where the rules Qt writes are those of the text, in its order (but for
    // those Qt leaves out).
    void rules()
    {
        QList<QTextBlock> ruled;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) && !leftOutByQt(b))
                ruled.append(b);
        QList<qsizetype> tags;
        for (qsizetype t = 0; t < m_tokens.size(); ++t)
            if (m_tokens[t].tag
                && QStringView(m_html).mid(m_tokens[t].start, 3).compare(QLatin1String("<hr"), Qt::CaseInsensitive) == 0
                && tagAt(t).name == QLatin1String("hr"))
                tags.append(t);
        if (tags.size() != ruled.size())
            return;
        for (qsizetype i = 0; i < tags.size(); ++i) {
            editTag(tags[i]).addStyle(ruleStyle(ruled[i]));
            ruleFirst(ruled[i], tags[i]);
        }
    }

    // What Qt does not write of a rule: its margins, and the face and size
    // of its line.
    static QString ruleStyle(const QTextBlock& b)
    {
        const QTextBlockFormat f = b.blockFormat();
        return QStringLiteral("margin-top:%1px; margin-bottom:%2px; margin-left:%3px; margin-right:%4px; ")
                   .arg(number(f.topMargin()), number(f.bottomMargin()), number(f.leftMargin()),
                        number(f.rightMargin()))
               + letterStyle(b.charFormat(), lineFontProperties());
    }

    // A rule that begins the text or a cell: the reader makes its paragraph
    // in the face and size of the body or the cell, whatever the rule's tag
    // says. The body or cell gives it the paragraph's, and so each paragraph
    // and run of letters in it its own.
    void ruleFirst(const QTextBlock& b, qsizetype rule)
    {
        qsizetype t = rule - 1;
        while (t >= 0 && !m_tokens[t].tag && blankText(t))
            --t;
        if (t < 0 || !m_tokens[t].tag)
            return;
        const QString name = tagAt(t).name;
        QPair<int, int> range;
        if (b.position() == 0 && name == QLatin1String("body")) {
            range = {0, m_doc.characterCount()};
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            const QTextTable* table = QTextCursor(b).currentTable();
            if (!table || table->cellAt(b.position()).firstPosition() != b.position())
                return;
            const QTextTableCell cell = table->cellAt(b.position());
            range = {cell.firstPosition(), cell.lastPosition()};
        } else {
            return;
        }
        giveFont(b, t, range);
    }

    // The body's or a cell's tag (`t`, its text from `range`) gives the
    // paragraph the reader makes first in it the face and size of `b`, and
    // so each paragraph and run of letters in it names its own; not where
    // the document's are those of `b`, outside a cell that gives them.
    void giveFont(const QTextBlock& b, qsizetype t, const QPair<int, int>& range)
    {
        const QFont font = b.charFormat().font(), around = m_doc.defaultFont();
        if (!inFontCell(b.position()) && font.families() == around.families()
            && font.pointSizeF() == around.pointSizeF() && font.pixelSize() == around.pixelSize()
            && font.weight() == around.weight() && font.italic() == around.italic())
            return;
        addFont(b, t, range);
    }
    void addFont(const QTextBlock& b, qsizetype t, const QPair<int, int>& range)
    {
        editTag(t).addStyle(letterStyle(b.charFormat(), lineFontProperties()));
        m_fontCells.append(range);
    }

    bool inFontCell(int position) const
    {
        return std::any_of(m_fontCells.cbegin(), m_fontCells.cend(), [&](const QPair<int, int>& cell) {
            return position >= cell.first && position <= cell.second;
        });
    }

    // The alignment as the paragraph holds it: Qt writes left and right as
    // attributes, which the reader takes as absolute (the same whatever the
    // direction).
    static void alignment(Tag& tag, const QTextBlockFormat& format)
    {
        const Qt::Alignment a = format.alignment();
        const Qt::Alignment horizontal = a & Qt::AlignHorizontal_Mask;
        const bool absolute = a & Qt::AlignAbsolute;
        if (horizontal == Qt::AlignRight && !absolute) {
            tag.remove(QStringLiteral("align"));
            tag.addStyle(QStringLiteral("text-align:right;"));
        } else if (horizontal == Qt::AlignLeft && absolute && !tag.has(QStringLiteral("align"))) {
            tag.attributes.append({QStringLiteral("align"), QStringLiteral("left")});
        }
    }

    // A run of letters of one format, as Qt writes it: [<a name></a>] [<a
    // href>] [<span style>] letters (<br /> for a line break) or pictures
    // [</span>] [</a>].
    bool fragment(const QTextFragment& f, const QSet<QString>& inherited, Cursor& c)
    {
        const QTextCharFormat format = f.charFormat();
        const QString text = f.text();
        const bool object = text.contains(QChar::ObjectReplacementCharacter);
        const bool picture = object && format.isImageFormat();
        if (c.offset != 0 && (format.isAnchor() || picture))
            return false;
        bool closeAnchor = false;
        if (format.isAnchor()) {
            if (!format.anchorNames().isEmpty()) {
                if (!isTag(c.token, QStringLiteral("a")) || !isTag(c.token + 1, QStringLiteral("/a")))
                    return false;
                c.token += 2;
            }
            if (!format.anchorHref().isEmpty()) {
                if (!isTag(c.token, QStringLiteral("a")))
                    return false;
                ++c.token;
                closeAnchor = true;
            }
        }
        qsizetype span = -1;
        if (!picture && c.offset == 0 && isTag(c.token, QStringLiteral("span"))) {
            span = c.token;
            ++c.token;
        }
        const qsizetype contentStart = offsetOf(c);
        if (object) {
            if (picture)
                for (qsizetype i = 0; i < text.size(); ++i, ++c.token)
                    if (!isTag(c.token, QStringLiteral("img")))
                        return false;
        } else if (!letters(text, c)) {
            return false;
        }
        const qsizetype contentEnd = offsetOf(c);
        if (span >= 0) {
            if (c.offset != 0 || !isTag(c.token, QStringLiteral("/span")))
                return false;
            ++c.token;
        }
        if (closeAnchor) {
            if (c.offset != 0 || !isTag(c.token, QStringLiteral("/a")))
                return false;
            ++c.token;
        }
        if (object)
            return true;
        const QString style = namedDefaults(format, m_documentFormat, inherited) + letterStyle(format, inherited);
        if (style.isEmpty())
            return true;
        if (span >= 0) {
            editTag(span).addStyle(style);
        } else {
            m_insertions.append({contentStart, QLatin1String("<span style=\"") + style + QLatin1String("\">")});
            m_insertions.append({contentEnd, QStringLiteral("</span>")});
        }
        return true;
    }

    // Reads the letters of `text` from the cursor on.
    bool letters(const QString& text, Cursor& c)
    {
        for (qsizetype k = 0; k < text.size();) {
            if (c.token >= m_tokens.size())
                return false;
            const Token& token = m_tokens[c.token];
            if (token.tag) {
                if (c.offset != 0 || tagAt(c.token).name != QLatin1String("br")
                    || (text[k] != QChar::LineSeparator && text[k] != QLatin1Char('\n')))
                    return false;
                ++k;
                ++c.token;
                continue;
            }
            m_letterTokens.insert(c.token);
            QChar letter;
            qsizetype length = 0;
            if (!decodeLetter(m_html, token.start + c.offset, token.end, &letter, &length) || letter != text[k])
                return false;
            ++k;
            c.offset += length;
            if (token.start + c.offset >= token.end) {
                ++c.token;
                c.offset = 0;
            }
        }
        return true;
    }

    // A cell's background as a declaration of its style: as an attribute,
    // the reader gives it to the cell's paragraphs too.
    void cellBackground(qsizetype t)
    {
        if (!tagAt(t).has(QStringLiteral("bgcolor")))
            return;
        Tag& cell = editTag(t);
        const QString colour = cell.value(QStringLiteral("bgcolor"));
        cell.remove(QStringLiteral("bgcolor"));
        cell.addStyle(QLatin1String("background-color:") + colour + QLatin1Char(';'));
    }

    const QTextDocument& m_doc;
    QTextCharFormat m_documentFormat; // the document's default font, as Qt's writer compares formats with it
    const QString& m_html;
    const BlockMarks& m_marks;
    QList<Token> m_tokens;
    QHash<qsizetype, EditedTag> m_tags;
    QList<Insertion> m_insertions;
    QSet<qsizetype> m_letterTokens; // text tokens that hold letters of the document
    QList<QPair<int, int>> m_fontCells; // cells (first and last position) whose tags give a face and size
};

} // namespace

QString RichTextHtml(const QTextDocument& doc)
{
    const BlockMarks marks(doc);
    const QString html = doc.toHtml();
    Mender mender(doc, html, marks);
    if (mender.mend())
        return mender.result();
    Mender plain(doc, html, marks);
    return plain.unmarkedOnly();
}

namespace {

// Rich text read as `like` was read: what it names looked for from the same
// folder, bounded alike and as laid out at the same width.
bool readLike(const QByteArray& bytes, const ZoneTextDocument& like, ZoneTextDocument& into)
{
    into.setFileFolder(like.fileFolder());
    into.setBounds(like.bounds());
    into.setLaidOutAt(like.laidOutWidth(), like.laidOutWraps());
    return ReadZoneRichText(bytes, into);
}

} // namespace

ZoneRichTextWrite WriteZoneRichText(const ZoneTextDocument& doc)
{
    ZoneRichTextWrite out;
    out.bytes = ZoneRichTextBytes(doc);
    ZoneTextDocument back;
    out.lost = readLike(out.bytes, doc, back) ? RichTextDifferences(doc, back) : RichTextText;
    return out;
}

bool ZoneRichTextChanged(const ZoneTextDocument& doc, const QByteArray& read)
{
    if (!doc.isModified())
        return false;
    ZoneTextDocument asRead;
    return !readLike(read, doc, asRead) || RichTextDifferences(asRead, doc) != 0;
}

} // namespace kestrova
