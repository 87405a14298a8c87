// The work of Qt's rich-text parser for the rules of a style sheet, estimated
// before the parser is given the sheet (ElementNesting::styleWork).
//
// How the parser reads a sheet: rule by rule, to its end or to the first
// thing its grammar has no place for, where its reading ends and the rules
// before it are kept (a media query in brackets or "@media only screen", a
// pseudo-class whose argument is not a name, as ":not(:first-child)", a
// declaration that starts with no name, as a custom property "--x": pages
// of documentation and of web sites hold them, often early; and the hacks
// of sheets written for old browsers: "*zoom", "progid:", "!ie", a stray
// brace, an expression), or to a character its scanner does not know ("?"
// in an expression or in a picture's name without quotes, the NUL of "\0").
// A sheet it read to its end is indexed by the names and ids its rules end
// in. Where the estimate cannot follow the sheet, it counts nothing after.
//
// How the parser matches rules: for every element it makes, it works out the
// style of the element and of each element it is in (so an element's rules
// are matched once for itself and once for every element in it: its weight).
// Matching an element tries, of every sheet, each rule whose rightmost part
// has neither an element name nor an id, and those indexed by the element's
// name and id (a sheet the parser did not read to its end is not indexed:
// then every rule is tried); rules of @media blocks for the screen are
// always tried, those for other media never. A try tests the rightmost
// part's attribute conditions first (looking the attribute up among the
// element's, a class reading the attribute value word by word until it
// finds the class), then its element name and id; only when that part
// matches does the try climb to the elements the selector's combinators
// name: the elements it is in, one by one, for a blank or ">", the elements
// before it for "+" or "~" (each found by looking the element up among all
// those in its parent).
//
// The estimate follows that work step by step for each element once,
// counting it as often as the element's weight. Its units are nanoseconds of
// this machine's kind, calibrated on measured shapes (many rules over many
// elements, class conditions against short and long class attributes,
// selectors of several parts, rules found by name, a long selector over deep
// nesting, sibling combinators over many siblings, many sheets) and held to
// what the parser takes on real pages (LayoutLimits.h, kMaxStyleSheetWork).
#include "convert/LayoutLimits.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <limits>
#include <optional>

namespace kestrova {

namespace {

// Measured costs, in nanoseconds.
constexpr qint64 kPerSheetCharacter = 100;  // reading the sheet
constexpr qint64 kPerElementAndSheet = 50;  // working out one element's style with one sheet
constexpr qint64 kPerTry = 10;              // trying one selector
constexpr qint64 kPerIndexedTry = 40;       // ... more for one found by the element's name or id
constexpr qint64 kPerAttributeTest = 15;    // one attribute condition
constexpr qint64 kPerAttributeLookedAt = 3; // ... for each attribute name and value looked at
constexpr qint64 kPerWordLookedAt = 8;      // ... for each word of a value read word by word
constexpr qint64 kWordCharactersPerNs = 2;  // ... and its characters, so many in a nanosecond
constexpr qint64 kComparedPerNs = 8;        // ... characters compared in a nanosecond otherwise
constexpr qint64 kPerNameTest = 40;         // an element name
constexpr qint64 kPerIdTest = 40;           // an id
constexpr qint64 kPerFirstStep = 25;        // taking up the rightmost part of a selector of several
constexpr qint64 kPerStep = 60;             // climbing to another element
constexpr qint64 kPerSiblingLookedAt = 1;   // ... for each element looked at to find the one before
constexpr qint64 kPerMatch = 180;           // a selector that matches

enum class Match { Exists, Equal, Includes, DashMatch, BeginsWith, EndsWith, Contains };
enum class Relation { None, Ancestor, Parent, Adjacent, Sibling };

struct AttributeTest {
    QString name;
    Match match = Match::Exists;
    QString value;
};

struct Compound {
    QString element; // lower case; empty for none or "*"
    QStringList ids;
    QList<AttributeTest> attributes;
    Relation next = Relation::None; // to the compound on its left
};

using Selector = QList<Compound>;

struct SheetShape {
    QList<Selector> everywhere; // tried on every element
    QHash<QString, QList<Selector>> byName;
    QHash<QString, QList<Selector>> byId;
};

// What Qt's scanner takes in a name: letters, "_", and characters from
// U+0100 on (those from U+0080 to U+00FF end its scan).
bool isNameStart(QChar c)
{
    return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c.unicode() >= 0x100;
}
bool isNameChar(QChar c) { return isNameStart(c) || c == u'-' || (c >= u'0' && c <= u'9'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
// What a backslash escapes in a name: any character but a hex digit (the
// scanner has replaced those escapes), a line end, or one that ends its scan.
bool isEscaped(QChar c)
{
    const char16_t u = c.unicode();
    return !isHexDigit(c) && ((u >= 0x20 && u < 0x7F) || u >= 0xA0);
}

// Reads a style sheet as far as it can follow the parser, token by token and
// rule by rule: @charset, @import, @media, @page and other @ rules, rules of
// selectors of element names, "*", ids, classes, attribute conditions and
// pseudo-classes joined by blanks, ">", "+" and "~", and declarations of a
// name and values (names, numbers, lengths, strings, colours, functions,
// separated by blanks, "," or "/", and "!important"). It reads the sheet as
// the parser's scanner has it: escapes of hex digits replaced by the
// character they name, comments as blanks.
//
// Where it cannot follow, its reading ends: nothing after that place is
// counted. The parser's reading surely ends there where the reader stands
// on what its grammar has no place for (a stray brace, a declaration that
// starts with no name such as "*zoom" or "--x", a value followed by a colon
// such as "progid:...", "!" with no "important", a media query, a
// pseudo-class whose argument is not a name) or on a character its scanner
// does not know, outside strings and comments ("?", "$", "%" after no
// number, "&", "^", "`", a control character, U+0080 to U+00FF, the NUL of
// "\0"): the rules before it are kept, not indexed. Anywhere else the parser
// may read on (it passes over a declaration it cannot read, for one): then
// the rules before it count as the smaller of indexed and not.
class SheetReader {
public:
    enum class End { Read, Stops, Unknown };

    explicit SheetReader(QStringView css) : m_css(withoutComments(scanned(css))) { read(); }

    End end() const { return m_end; }

    // The rules read, indexed as the parser indexes a sheet it read to its
    // end, or not.
    SheetShape shape(bool indexed) const
    {
        SheetShape shape;
        shape.everywhere = m_media;
        for (const Selector& selector : m_rules) {
            const Compound& right = selector.last();
            if (!indexed)
                shape.everywhere.append(selector);
            else if (!right.ids.isEmpty())
                shape.byId[right.ids.first()].append(selector);
            else if (!right.element.isEmpty())
                shape.byName[right.element].append(selector);
            else
                shape.everywhere.append(selector);
        }
        return shape;
    }

private:
    // As the parser's scanner has the sheet: each backslash and one to six
    // hex digits replaced by the character they name (one beyond U+FFFF
    // stays as it is); a backslash before anything else stays, with what it
    // escapes.
    static QString scanned(QStringView css)
    {
        QString out;
        out.reserve(css.size());
        for (qsizetype i = 0; i < css.size(); ++i) {
            if (css[i] != u'\\') {
                out += css[i];
                continue;
            }
            qsizetype n = 0;
            while (n < 6 && i + 1 + n < css.size() && isHexDigit(css[i + 1 + n]))
                ++n;
            bool ok = false;
            const uint code = n > 0 ? css.mid(i + 1, n).toUInt(&ok, 16) : 0;
            if (n > 0 && ok && code <= 0xFFFF) {
                out += QChar(char16_t(code));
                i += n;
            } else if (n == 0 && i + 1 < css.size()) {
                out += css[i];
                out += css[++i];
            } else {
                out += css[i];
            }
        }
        return out;
    }

    // Comments become blanks; strings are kept as they are.
    static QString withoutComments(const QString& css)
    {
        QString out;
        out.reserve(css.size());
        for (qsizetype i = 0; i < css.size(); ++i) {
            const QChar c = css[i];
            if (c == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
                const qsizetype end = css.indexOf(u"*/", i + 2);
                i = end < 0 ? css.size() : end + 1;
                out += u' ';
            } else if (c == u'"' || c == u'\'') {
                out += c;
                for (++i; i < css.size(); ++i) {
                    const QChar s = css[i];
                    if (s == u'\n' || s == u'\r' || s == u'\f') {
                        --i;
                        break;
                    }
                    out += s;
                    if (s == c)
                        break;
                    if (s == u'\\' && i + 1 < css.size()) {
                        if (css[i + 1] == u'\n' || css[i + 1] == u'\r' || css[i + 1] == u'\f')
                            continue;
                        out += css[++i];
                    }
                }
            } else {
                out += c;
            }
        }
        return out;
    }

    bool atEnd() const { return m_pos >= m_css.size(); }
    QChar at(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_css.size() ? m_css.at(m_pos + ahead) : QChar();
    }
    bool blank() const
    {
        return !atEnd() && (at() == u' ' || at() == u'\t' || at() == u'\n' || at() == u'\r' || at() == u'\f');
    }
    void skipBlanks()
    {
        while (blank())
            ++m_pos;
    }
    // Between the rules of the sheet, "<!--" and "-->" count as blanks.
    void skipBlanksBetweenRules()
    {
        for (;;) {
            skipBlanks();
            if (QStringView(m_css).mid(m_pos).startsWith(u"<!--"))
                m_pos += 4;
            else if (QStringView(m_css).mid(m_pos).startsWith(u"-->"))
                m_pos += 3;
            else
                return;
        }
    }

    bool startsName(qsizetype ahead = 0) const
    {
        return isNameStart(at(ahead)) || (at(ahead) == u'\\' && isEscaped(at(ahead + 1)));
    }
    bool startsIdent(qsizetype ahead = 0) const
    {
        return startsName(ahead) || (at(ahead) == u'-' && startsName(ahead + 1));
    }
    bool startsNumber(qsizetype ahead = 0) const
    {
        return isDigit(at(ahead)) || (at(ahead) == u'.' && isDigit(at(ahead + 1)));
    }

    // Name characters as the parser reads them, escapes without their
    // backslash.
    QString nameChars()
    {
        QString out;
        for (;;) {
            if (isNameChar(at())) {
                out += at();
                ++m_pos;
            } else if (at() == u'\\' && isEscaped(at(1))) {
                out += at(1);
                m_pos += 2;
            } else {
                return out;
            }
        }
    }

    QString ident()
    {
        if (!startsIdent())
            return QString();
        QString out;
        if (at() == u'-') {
            out += u'-';
            ++m_pos;
        }
        return out + nameChars();
    }

    // Where the string at the reader's place ends (past its closing quote),
    // with its text; -1 where none is there or the scanner reads none (a
    // line end or a NUL before its end).
    qsizetype stringEnd(QString* value) const
    {
        const QChar quote = at();
        if (quote != u'"' && quote != u'\'')
            return -1;
        QString text;
        for (qsizetype i = m_pos + 1; i < m_css.size(); ++i) {
            const QChar c = m_css.at(i);
            if (c == quote) {
                if (value)
                    *value = text;
                return i + 1;
            }
            if (c == u'\n' || c == u'\r' || c == u'\f' || c.unicode() == 0)
                return -1;
            if (c == u'\\') {
                if (i + 1 >= m_css.size())
                    return -1;
                const QChar e = m_css.at(++i);
                if (e == u'\n' || e == u'\r' || e == u'\f' || e.unicode() == 0)
                    return -1;
                text += e;
                continue;
            }
            text += c;
        }
        return -1;
    }

    bool string(QString* value)
    {
        const qsizetype end = stringEnd(value);
        if (end < 0)
            return false;
        m_pos = end;
        return true;
    }

    // Whether the scanner of the parser ends at the reader's place: nothing
    // after it is read, whatever the grammar.
    bool scanEndsHere() const
    {
        if (atEnd())
            return true;
        const char16_t c = at().unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0x100))
            return !blank();
        switch (c) {
        case u'$': case u'^':
            return at(1) != u'=';
        case u'?': case u'%': case u'&': case u'`':
            return true;
        case u'#':
            return !isNameChar(at(1)) && !(at(1) == u'\\' && isEscaped(at(2)));
        case u'@':
            return !startsIdent(1);
        case u'"': case u'\'':
            return stringEnd(nullptr) < 0;
        default:
            return false;
        }
    }

    // The reader cannot follow the sheet beyond its place: nothing after it
    // is counted. `sure`: the parser's grammar has no place for what is
    // there (or its scanner ends there): its reading surely ends.
    bool stop(bool sure)
    {
        if (m_end == End::Read)
            m_end = sure ? End::Stops : End::Unknown;
        m_pos = m_css.size();
        return false;
    }
    bool maybeStop() { return stop(false); }
    bool surelyStops() { return stop(true); }

    void read()
    {
        // "@charset" only as the very first thing.
        if (QStringView(m_css).startsWith(u"@charset") && !isNameChar(at(8)) && at(8) != u'\\') {
            m_pos += 8;
            skipBlanksBetweenRules();
            if (!string(nullptr))
                return void(surelyStops());
            if (at() != u';')
                return void(surelyStops());
            ++m_pos;
        }
        skipBlanksBetweenRules();
        while (at() == u'@' && QStringView(m_css).mid(m_pos + 1).startsWith(u"import") && !isNameChar(at(7))
               && at(7) != u'\\') {
            m_pos += 7;
            if (!readImport())
                return;
            skipBlanksBetweenRules();
        }
        while (!atEnd()) {
            if (scanEndsHere()) {
                // The parser has read every rule before: whether it then
                // ends its reading as of a sheet read to its end or not is
                // not known.
                return void(maybeStop());
            }
            if (at() == u'@') {
                const qsizetype from = ++m_pos;
                const QString keyword = ident();
                const QString lower = keyword.toLower();
                const bool escaped = QStringView(m_css).mid(from, m_pos - from).contains(u'\\');
                if (keyword == u"media") {
                    if (!readMedia())
                        return;
                } else if (keyword == u"page") {
                    if (!readPage())
                        return;
                } else if (lower.endsWith(u"media") || lower.endsWith(u"page") || escaped) {
                    return void(maybeStop()); // not followed
                } else if (!untilClosingBrace()) {
                    // Any other @ rule ("@font-face", "@keyframes", and
                    // "@import" or "@charset" after a rule) is passed over
                    // to the next closing brace, with the rule that brace
                    // closes.
                    return;
                }
            } else if (startsSelector()) {
                if (!readRule(m_rules))
                    return;
            } else {
                return void(stop(!startsMarkup()));
            }
            skipBlanksBetweenRules();
        }
    }

    // "<" (the page's markup) and a backslash the reader does not follow.
    bool startsMarkup() const { return at() == u'<' || at() == u'\\'; }

    bool startsSelector() const
    {
        return startsIdent() || at() == u'*' || at() == u'#' || at() == u'.' || at() == u'[' || at() == u':';
    }

    // "@import", a string or "url(...)", media names, ";".
    bool readImport()
    {
        skipBlanks();
        if (!string(nullptr)) {
            if (!QStringView(m_css).mid(m_pos).startsWith(u"url(", Qt::CaseInsensitive))
                return stop(!startsMarkup());
            m_pos += 4;
            if (!untilClosingBracket())
                return false;
        }
        skipBlanks();
        if (QStringList media; startsIdent() && !readNames(media))
            return false;
        if (at() != u';')
            return stop(!startsMarkup());
        ++m_pos;
        return true;
    }

    // Names separated by commas (the media of "@import" and "@media"), and
    // blanks after; false (having stopped) where one is not a name.
    bool readNames(QStringList& names)
    {
        for (;;) {
            const QString name = ident();
            if (name.isEmpty())
                return stop(!startsMarkup());
            names << name;
            skipBlanks();
            if (at() != u',')
                return true;
            ++m_pos;
            skipBlanks();
        }
    }

    // What the parser passes over up to a closing brace (of an @ rule it
    // does not know): braces, brackets and parentheses counted, each kind
    // on its own; it ends its reading where one closes more than opened.
    bool untilClosingBrace() { return until(u'}'); }
    // The arguments of a function, up to its closing parenthesis.
    bool untilClosingBracket() { return until(u')'); }
    bool until(QChar close)
    {
        int braces = 0;
        int brackets = 0;
        int parentheses = close == u')' ? 1 : 0; // the function's own
        while (!atEnd()) {
            const QChar c = at();
            if (blank()) {
                ++m_pos;
            } else if (c == u'"' || c == u'\'') {
                if (!string(nullptr))
                    return surelyStops();
            } else if (startsNumber()) {
                readNumber();
            } else if (startsIdent()) {
                ident();
                if (at() == u'(') {
                    ++m_pos;
                    ++parentheses;
                }
            } else if (c == u'#' && !scanEndsHere()) {
                ++m_pos;
                nameChars();
            } else if (c == u'@' && !scanEndsHere()) {
                ++m_pos;
                ident();
            } else if (scanEndsHere()) {
                return surelyStops();
            } else if (startsMarkup()) {
                return maybeStop();
            } else {
                ++m_pos;
                if (c == u'{')
                    ++braces;
                else if (c == u'}')
                    --braces;
                else if (c == u'[')
                    ++brackets;
                else if (c == u']')
                    --brackets;
                else if (c == u'(')
                    ++parentheses;
                else if (c == u')')
                    --parentheses;
                if (c == close && braces <= 0 && brackets <= 0 && parentheses <= 0)
                    return true;
                if (braces < 0 || brackets < 0 || parentheses < 0)
                    return stop(close == u'}');
            }
        }
        return surelyStops();
    }

    // "@media", a list of media names and a block of rules. The parser
    // takes nothing else after "@media" (a query in brackets, "only",
    // "and"): its reading ends there. It tries the block's rules only where
    // the list names the screen.
    bool readMedia()
    {
        skipBlanks();
        QStringList media;
        if (!readNames(media))
            return false;
        if (at() != u'{')
            return stop(!startsMarkup());
        ++m_pos;
        QList<Selector> rules;
        skipBlanks();
        while (startsSelector()) {
            if (!readRule(rules))
                return false; // the block is not kept either
            skipBlanks();
        }
        if (at() != u'}')
            return stop(!startsMarkup());
        ++m_pos;
        if (media.contains(QStringLiteral("screen"), Qt::CaseInsensitive))
            m_media += rules;
        return true;
    }

    // "@page", a pseudo-page and a block of declarations, which the parser
    // reads as strictly as the declarations of a rule it would end at.
    bool readPage()
    {
        skipBlanks();
        if (at() == u':') {
            ++m_pos;
            if (ident().isEmpty())
                return stop(!startsMarkup());
        }
        skipBlanks();
        if (at() != u'{')
            return stop(!startsMarkup());
        ++m_pos;
        return readDeclarations(true);
    }

    bool readRule(QList<Selector>& into)
    {
        QList<Selector> selectors;
        for (;;) {
            Selector selector;
            if (!readSelector(selector))
                return false;
            selectors.append(selector);
            skipBlanks();
            if (at() != u',')
                break;
            ++m_pos;
            skipBlanks();
        }
        if (at() != u'{')
            return stop(!startsMarkup());
        ++m_pos;
        if (!readDeclarations(false))
            return false;
        into += selectors;
        return true;
    }

    // The declarations of a block, past its closing brace: each a name, a
    // colon and values, or nothing, separated by semicolons. Where a
    // declaration ends and no semicolon or brace follows, the parser's
    // reading ends. Where a declaration cannot be read (a name and no
    // colon, no value), it passes over it to the next semicolon; the reader
    // does not follow that. In a page's block the parser ends its reading
    // at anything it cannot read.
    bool readDeclarations(bool page)
    {
        for (;;) {
            skipBlanks();
            const bool declared = startsIdent();
            if (declared) {
                ident();
                skipBlanks();
                if (at() != u':')
                    return stop(page && !startsMarkup());
                ++m_pos;
                skipBlanks();
                if (!readValues(page))
                    return false;
                if (at() == u'!') {
                    ++m_pos;
                    skipBlanks();
                    if (ident().compare(u"important", Qt::CaseInsensitive) != 0)
                        return surelyStops(); // "!ie": not a priority, and no end of the declaration
                    skipBlanks();
                }
            }
            if (at() == u';') {
                ++m_pos;
                continue;
            }
            if (at() == u'}') {
                ++m_pos;
                return true;
            }
            // After a declaration or none (a "*zoom" hack, a custom
            // property "--x"), what is neither ";" nor "}" ends the
            // parser's reading; so does a value followed by ":"
            // ("progid:...") or by anything not a value.
            return stop(!startsMarkup() && !(declared && startsSignedValue()));
        }
    }

    // "+" or "-" where the parser takes a sign: before what is not a
    // number, it passes over the declaration.
    bool startsSignedValue() const { return at() == u'+' || at() == u'-'; }

    bool startsValue() const
    {
        return startsNumber() || ((at() == u'+' || at() == u'-') && startsNumber(1)) || startsIdent()
               || at() == u'"' || at() == u'\'' || (at() == u'#' && !scanEndsHere());
    }

    // Values separated by blanks, or by one "," or "/"; blanks after.
    bool readValues(bool page)
    {
        if (!startsValue())
            return stop(page && !startsMarkup() && !startsSignedValue());
        for (;;) {
            if (!readValue())
                return false;
            skipBlanks();
            if (at() == u',' || at() == u'/') {
                ++m_pos;
                skipBlanks();
                if (!startsValue())
                    return true; // the parser takes a separator at the end
            } else if (!startsValue()) {
                return true;
            }
        }
    }

    bool readValue()
    {
        if (at() == u'"' || at() == u'\'')
            return string(nullptr) || surelyStops();
        if (at() == u'#') {
            ++m_pos;
            nameChars();
            return true;
        }
        if (at() == u'+' || at() == u'-') {
            if (startsNumber(1)) {
                ++m_pos;
                return readNumber();
            }
        } else if (startsNumber()) {
            return readNumber();
        }
        if (ident().isEmpty())
            return maybeStop();
        if (at() == u'(') { // a function
            ++m_pos;
            return untilClosingBracket();
        }
        return true;
    }

    // A number, and "%" or a unit after it.
    bool readNumber()
    {
        while (isDigit(at()))
            ++m_pos;
        if (at() == u'.' && isDigit(at(1))) {
            ++m_pos;
            while (isDigit(at()))
                ++m_pos;
        }
        if (at() == u'%')
            ++m_pos;
        else if (startsIdent())
            ident();
        return true;
    }

    bool readSelector(Selector& selector)
    {
        for (;;) {
            Compound compound;
            if (!readCompound(compound))
                return false;
            selector.append(compound);
            const qsizetype before = m_pos;
            skipBlanks();
            Relation relation = m_pos > before ? Relation::Ancestor : Relation::None;
            if (at() == u'>' || at() == u'+' || at() == u'~') {
                relation = at() == u'>' ? Relation::Parent : at() == u'+' ? Relation::Adjacent : Relation::Sibling;
                ++m_pos;
                skipBlanks();
                if (!startsSelector()) // what the parser makes of a combinator before no selector: not followed
                    return maybeStop();
            } else if (at() == u',' || at() == u'{' || relation == Relation::None) {
                return true;
            } else if (!startsSelector()) {
                return true;
            }
            selector.last().next = relation;
        }
    }

    bool readCompound(Compound& compound)
    {
        int parts = 0;
        if (at() == u'*') {
            ++m_pos;
            ++parts;
        } else if (const QString element = ident(); !element.isEmpty()) {
            compound.element = element.toLower();
            ++parts;
        }
        for (;;) {
            const QChar c = at();
            if (c == u'#') {
                ++m_pos;
                const QString id = nameChars(); // the part after "#"
                if (id.isEmpty())
                    return surelyStops();
                compound.ids.append(id);
            } else if (c == u'.') {
                ++m_pos;
                const QString cls = ident();
                if (cls.isEmpty())
                    return stop(!startsMarkup()); // ".1a"
                compound.attributes.append({QStringLiteral("class"), Match::Includes, cls});
            } else if (c == u'[') {
                ++m_pos;
                AttributeTest test;
                if (!readAttributeTest(test))
                    return false;
                compound.attributes.append(test);
            } else if (c == u':') {
                ++m_pos;
                if (at() == u':')
                    ++m_pos;
                if (at() == u'!')
                    ++m_pos;
                if (ident().isEmpty())
                    return stop(!startsMarkup());
                if (at() == u'(') { // a name is all the parser takes as an argument
                    ++m_pos;
                    skipBlanks();
                    if (ident().isEmpty())
                        return stop(!startsMarkup()); // ":not(:first-child)", ":nth-child(2n)"
                    skipBlanks();
                    if (at() != u')')
                        return stop(!startsMarkup());
                    ++m_pos;
                }
            } else if (parts > 0) {
                return true;
            } else {
                return stop(!startsMarkup());
            }
            ++parts;
        }
    }

    bool readAttributeTest(AttributeTest& test)
    {
        skipBlanks();
        test.name = ident();
        if (test.name.isEmpty())
            return stop(!startsMarkup());
        skipBlanks();
        const QStringView rest = QStringView(m_css).mid(m_pos);
        if (rest.startsWith(u']')) {
            ++m_pos;
            return true;
        }
        static const struct {
            const char16_t* mark;
            Match match;
        } marks[] = {{u"~=", Match::Includes},   {u"|=", Match::DashMatch}, {u"^=", Match::BeginsWith},
                     {u"$=", Match::EndsWith},   {u"*=", Match::Contains},  {u"=", Match::Equal}};
        bool found = false;
        for (const auto& m : marks) {
            if (rest.startsWith(QStringView(m.mark))) {
                test.match = m.match;
                m_pos += QStringView(m.mark).size();
                found = true;
                break;
            }
        }
        if (!found)
            return stop(!startsMarkup());
        skipBlanks();
        if (!string(&test.value)) {
            test.value = ident();
            if (test.value.isEmpty())
                return stop(!startsMarkup());
        }
        skipBlanks();
        if (at() != u']')
            return stop(!startsMarkup());
        ++m_pos;
        return true;
    }

    QString m_css;
    qsizetype m_pos = 0;
    End m_end = End::Read;
    QList<Selector> m_rules;
    QList<Selector> m_media;
};

// Follows the parser's matching of selectors against the elements.
class Matcher {
public:
    explicit Matcher(const ElementNesting& nesting) : m_nesting(nesting) {}

    // Whether the compound matches element e; its work added to *work.
    bool matches(const Compound& c, int e, qint64* work)
    {
        const ElementNesting::Element& element = m_nesting.elements[e];
        if (!c.attributes.isEmpty()) {
            if (element.attributes.isEmpty()) {
                *work += 2;
                return false;
            }
            for (const AttributeTest& test : c.attributes) {
                *work += kPerAttributeTest + kPerAttributeLookedAt * element.attributes.size();
                const int at = attributeAt(element, test.name);
                if (at < 0)
                    return false;
                const QString& value = element.attributes[at + 1];
                switch (test.match) {
                case Match::Exists:
                    break;
                case Match::Equal:
                    *work += std::min(value.size(), test.value.size()) / kComparedPerNs;
                    if (value != test.value)
                        return false;
                    break;
                case Match::Includes: {
                    const WordAt found = wordAt(e, at + 1, test.value);
                    *work += kPerWordLookedAt * found.words + found.end / kWordCharactersPerNs;
                    if (!found.found)
                        return false;
                    break;
                }
                case Match::DashMatch:
                    *work += test.value.size() / kComparedPerNs;
                    if (value != test.value && !value.startsWith(test.value + u'-'))
                        return false;
                    break;
                case Match::BeginsWith:
                    *work += test.value.size() / kComparedPerNs;
                    if (!value.startsWith(test.value))
                        return false;
                    break;
                case Match::EndsWith:
                    *work += test.value.size() / kComparedPerNs;
                    if (!value.endsWith(test.value))
                        return false;
                    break;
                case Match::Contains:
                    *work += value.size() / kComparedPerNs;
                    if (!value.contains(test.value))
                        return false;
                    break;
                }
            }
        }
        if (!c.element.isEmpty()) {
            *work += kPerNameTest;
            if (element.name != c.element)
                return false;
        }
        if (!c.ids.isEmpty()) {
            *work += kPerIdTest;
            const int at = attributeAt(element, QStringLiteral("id"));
            if (c.ids.size() != 1 || at < 0 || element.attributes[at + 1] != c.ids.first())
                return false;
        }
        return true;
    }

    // The work of trying the selector on element e.
    qint64 tryWork(const Selector& selector, int e)
    {
        qint64 work = kPerTry;
        const qsizetype n = selector.size();
        if (n == 1) {
            if (matches(selector.first(), e, &work))
                work += kPerMatch;
            return work;
        }
        // As the parser climbs: from the rightmost part leftwards.
        qsizetype i = n - 1;
        int node = e;
        bool match = true;
        const Compound* sel = &selector[i];
        do {
            work += i == n - 1 ? kPerFirstStep : kPerStep;
            match = matches(*sel, node, &work);
            if (!match) {
                if (i == n - 1)
                    break;
                if (sel->next != Relation::Ancestor && sel->next != Relation::Sibling)
                    break;
            }
            if (match || (sel->next != Relation::Ancestor && sel->next != Relation::Sibling))
                --i;
            if (i < 0)
                break;
            sel = &selector[i];
            if (sel->next == Relation::Ancestor || sel->next == Relation::Parent) {
                node = m_nesting.elements[node].parent;
            } else if (sel->next == Relation::Adjacent || sel->next == Relation::Sibling) {
                // The parser finds it among every element of the parent.
                work += kPerSiblingLookedAt * (m_nesting.elements[node].index + 1);
                node = m_nesting.elements[node].previous;
            }
            if (node < 0) {
                match = false;
                break;
            }
        } while (i >= 0 && (match || sel->next == Relation::Ancestor || sel->next == Relation::Sibling));
        if (match)
            work += kPerMatch;
        return work;
    }

private:
    static int attributeAt(const ElementNesting::Element& element, const QString& name)
    {
        for (int i = 0; i + 1 < element.attributes.size(); i += 2)
            if (element.attributes[i] == name)
                return i;
        return -1;
    }

    // How far the parser reads value `at` of element e word by word to
    // find the word `word`: to its end, and how many words, when it is not
    // there. A long value is read into its words once.
    struct WordAt {
        bool found = false;
        qsizetype end = 0;   // characters read
        qsizetype words = 0; // words read
    };
    WordAt wordAt(int e, int at, const QString& word)
    {
        const QString& value = m_nesting.elements[e].attributes[at];
        if (value.size() < 256) {
            WordAt result;
            qsizetype from = 0;
            while (from <= value.size()) {
                qsizetype end = value.indexOf(u' ', from);
                if (end < 0)
                    end = value.size();
                ++result.words;
                if (QStringView(value).mid(from, end - from) == word)
                    return {true, end, result.words};
                from = end + 1;
            }
            result.end = value.size();
            return result;
        }
        const quint64 key = (quint64(quint32(e)) << 32) | quint32(at);
        auto it = m_words.find(key);
        if (it == m_words.end()) {
            Words words;
            qsizetype from = 0;
            while (from <= value.size()) {
                qsizetype end = value.indexOf(u' ', from);
                if (end < 0)
                    end = value.size();
                ++words.count;
                const QString w = value.mid(from, end - from);
                if (!words.first.contains(w))
                    words.first.insert(w, {true, end, words.count});
                from = end + 1;
            }
            it = m_words.insert(key, words);
        }
        return it->first.value(word, WordAt{false, value.size(), it->count});
    }
    struct Words {
        QHash<QString, WordAt> first; // where each word is first found
        qsizetype count = 0;
    };

    const ElementNesting& m_nesting;
    QHash<quint64, Words> m_words;
};

// What trying a sheet's selectors costs on elements of one name and one set
// of attributes, as far as it does not depend on where they are: the tries
// whose rightmost part fails (and of selectors of one part), and the
// selectors that go on climbing.
struct ElementKind {
    qint64 work = 0;
    QList<std::pair<const Selector*, qint64>> climbing; // with what more a try costs
};

qint64 matchingWork(const ElementNesting& nesting, const SheetShape& sheet, qint64 work, qint64 limit)
{
    Matcher matcher(nesting);
    QHash<QString, ElementKind> kinds;
    for (int e = 0; e < nesting.elements.size(); ++e) {
        const ElementNesting::Element& element = nesting.elements[e];
        // Counted as often as the parser works out the style through it:
        // the estimate stops as soon as it passes the limit.
        const qint64 allowed = (limit - work) / std::max<qint64>(element.weight, 1);
        qint64 each = kPerElementAndSheet;
        if (each > allowed)
            return limit + 1;
        const QString key = element.name + QChar(0) + element.attributes.join(QChar(0));
        auto kind = kinds.find(key);
        if (kind == kinds.end()) {
            ElementKind k;
            const auto tryAll = [&](const QList<Selector>& selectors, qint64 more) {
                for (const Selector& selector : selectors) {
                    if (selector.size() > 1) {
                        qint64 rightmost = kPerTry + kPerFirstStep + more;
                        if (matcher.matches(selector.last(), e, &rightmost)) {
                            k.climbing.append({&selector, more});
                            continue;
                        }
                        k.work += rightmost;
                    } else {
                        k.work += matcher.tryWork(selector, e) + more;
                    }
                    if (k.work > allowed)
                        return false;
                }
                return true;
            };
            if (!tryAll(sheet.everywhere, 0))
                return limit + 1;
            if (const auto it = sheet.byName.constFind(element.name);
                it != sheet.byName.constEnd() && !tryAll(*it, kPerIndexedTry))
                return limit + 1;
            if (!sheet.byId.isEmpty()) {
                for (int i = 0; i + 1 < element.attributes.size(); i += 2) {
                    if (element.attributes[i] != u"id")
                        continue;
                    if (const auto it = sheet.byId.constFind(element.attributes[i + 1]);
                        it != sheet.byId.constEnd() && !tryAll(*it, kPerIndexedTry))
                        return limit + 1;
                    break;
                }
            }
            kind = kinds.insert(key, k);
        }
        each += kind->work;
        for (const auto& [selector, more] : std::as_const(kind->climbing)) {
            each += matcher.tryWork(*selector, e) + more;
            if (each > allowed)
                return limit + 1;
        }
        if (each > allowed)
            return limit + 1;
        work += each * std::max<qint64>(element.weight, 1);
    }
    return work;
}

qint64 styleWorkOf(const ElementNesting& nesting, QStringView css, qint64 limit)
{
    const qint64 work = kPerSheetCharacter * css.size();
    if (work > limit)
        return limit + 1;
    const SheetReader reader(css);
    switch (reader.end()) {
    case SheetReader::End::Read:
        return matchingWork(nesting, reader.shape(true), work, limit);
    case SheetReader::End::Stops:
        return matchingWork(nesting, reader.shape(false), work, limit);
    case SheetReader::End::Unknown:
        break;
    }
    // Whether the parser read on, and so indexed the rules, is not known:
    // the smaller of the two.
    const qint64 indexed = matchingWork(nesting, reader.shape(true), work, limit);
    return std::min(indexed, matchingWork(nesting, reader.shape(false), work, std::min(indexed, limit)));
}

} // namespace

qint64 ElementNesting::styleWork(QStringView css, qint64 limit) const
{
    return styleWorkOf(*this, css, std::max<qint64>(limit, 0));
}

qint64 ElementNesting::styleWork(const QByteArray& css, qint64 limit) const
{
    // As the parser reads a sheet it is given as bytes.
    return styleWork(QStringView(QString::fromUtf8(css)), limit);
}

} // namespace kestrova
