// The work of Qt's rich-text parser for the rules of a style sheet, estimated
// before the parser is given the sheet (ElementNesting::styleWork).
//
// How the parser reads a sheet: rule by rule, to its end or to the first
// thing its grammar has no place for, where its reading ends and the rules
// before it are kept (a media query in brackets or "@media only screen", a
// pseudo-class whose argument is not a name, as ":not(:first-child)", a
// declaration that starts with no name, as a custom property "--x": pages
// of documentation and of web sites hold them, often early). A sheet it read
// to its end is indexed by the names and ids its rules end in.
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

bool isNameStart(QChar c)
{
    return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c.unicode() >= 0x80;
}
bool isNameChar(QChar c) { return isNameStart(c) || c == u'-' || (c >= u'0' && c <= u'9'); }

// Reads a style sheet as far as the parser's grammar goes for the sheets
// files hold: @charset, @import, @media and other @ blocks, rules of
// selectors of element names, "*", ids, classes, attribute conditions and
// pseudo-classes joined by blanks, ">", "+" and "~". Anything else (escapes,
// pseudo-classes with arguments other than a name, stray marks) is taken as
// what stops the parser's reading: the sheet is then read on from the next
// rule, and every rule counts as tried everywhere.
class SheetReader {
public:
    explicit SheetReader(QStringView css) : m_css(withoutComments(css)) { read(); }

    SheetShape shape() const
    {
        SheetShape shape;
        shape.everywhere = m_media;
        for (const Selector& selector : m_rules) {
            const Compound& right = selector.last();
            if (!m_clean)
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
    static QString withoutComments(QStringView css)
    {
        QString out;
        out.reserve(css.size());
        for (qsizetype i = 0; i < css.size(); ++i) {
            if (css[i] == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
                const qsizetype end = css.indexOf(u"*/", i + 2);
                i = end < 0 ? css.size() : end + 1;
                out += u' ';
            } else if (css.mid(i).startsWith(u"<!--")) {
                i += 3;
                out += u' ';
            } else if (css.mid(i).startsWith(u"-->")) {
                i += 2;
                out += u' ';
            } else {
                out += css[i];
            }
        }
        return out;
    }

    bool atEnd() const { return m_pos >= m_css.size(); }
    QChar at() const { return atEnd() ? QChar() : m_css.at(m_pos); }
    bool blank() const
    {
        return !atEnd() && (at() == u' ' || at() == u'\t' || at() == u'\n' || at() == u'\r' || at() == u'\f');
    }
    void skipBlanks()
    {
        while (blank())
            ++m_pos;
    }

    QString ident()
    {
        const qsizetype start = m_pos;
        if (at() == u'-')
            ++m_pos;
        if (!isNameStart(at())) {
            m_pos = start;
            return QString();
        }
        while (!atEnd() && isNameChar(at()))
            ++m_pos;
        return m_css.mid(start, m_pos - start);
    }

    QString name() // the part after "#"
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isNameChar(at()))
            ++m_pos;
        return m_css.mid(start, m_pos - start);
    }

    bool string(QString* value)
    {
        const QChar quote = at();
        if (quote != u'"' && quote != u'\'')
            return false;
        const qsizetype end = m_css.indexOf(quote, m_pos + 1);
        if (end < 0 || QStringView(m_css).mid(m_pos, end - m_pos).contains(u'\\')
            || QStringView(m_css).mid(m_pos, end - m_pos).contains(u'\n'))
            return false;
        if (value)
            *value = m_css.mid(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        return true;
    }

    // Past the "}" that closes the block the reader is in (blocks in it
    // counted, strings skipped).
    void skipBlock()
    {
        int depth = 1;
        while (!atEnd() && depth > 0) {
            const QChar c = at();
            if ((c == u'"' || c == u'\'') && string(nullptr))
                continue;
            ++m_pos;
            if (c == u'{')
                ++depth;
            else if (c == u'}')
                --depth;
        }
    }

    // Past the next ";" or block, where the parser would stop.
    // To the next ";", "{" or "}".
    void skipToStop()
    {
        while (!atEnd() && at() != u';' && at() != u'{' && at() != u'}')
            ++m_pos;
    }

    // Where the parser surely ends its reading (a sheet read cleanly up to
    // a construct its grammar has no place for): nothing after it counts.
    // Anywhere else the reader goes on from the next rule, and every rule
    // counts as tried everywhere.
    void recover()
    {
        const bool stops = m_clean && m_parserStops;
        m_parserStops = false;
        if (stops) {
            m_clean = false;
            m_stopped = true;
            m_pos = m_css.size();
            return;
        }
        m_clean = false;
        skipToStop();
        if (at() == u'{') {
            ++m_pos;
            skipBlock();
        } else if (!atEnd()) {
            ++m_pos;
        }
    }

    void read()
    {
        skipBlanks();
        if (QStringView(m_css).mid(m_pos).startsWith(u"@charset")) {
            m_pos += 8;
            skipBlanks();
            if (!string(nullptr))
                return recover();
            skipBlanks();
            if (at() != u';')
                return recover();
            ++m_pos;
        }
        skipBlanks();
        bool importsAllowed = true;
        while (!atEnd()) {
            if (at() == u'@') {
                ++m_pos;
                const QString keyword = ident().toLower();
                if (keyword == u"import" && importsAllowed) {
                    skipToStop();
                    if (at() != u';')
                        recover();
                    else
                        ++m_pos;
                } else if (keyword == u"media") {
                    importsAllowed = false;
                    readMedia();
                } else if (keyword.isEmpty() || keyword == u"page" || keyword == u"import"
                           || keyword == u"charset") {
                    importsAllowed = false;
                    recover();
                } else { // any other @ block: passed over
                    importsAllowed = false;
                    skipToStop();
                    if (at() != u'{') {
                        recover();
                    } else {
                        ++m_pos;
                        skipBlock();
                    }
                }
            } else if (at() == u'}' || at() == u';') {
                recover();
            } else {
                importsAllowed = false;
                readRule(m_rules);
            }
            skipBlanks();
        }
    }

    // Reads items separated by commas up to the "{" that opens their block,
    // and past it; false (having recovered) when an item cannot be read or
    // no block follows.
    template <typename ReadItem>
    bool readListAndOpenBlock(ReadItem readItem)
    {
        for (;;) {
            if (!readItem()) {
                recover();
                return false;
            }
            skipBlanks();
            if (at() != u',')
                break;
            ++m_pos;
            skipBlanks();
        }
        if (at() != u'{') {
            recover();
            return false;
        }
        ++m_pos;
        return true;
    }

    // "@media", a list of media names and a block of rules. The parser
    // takes nothing else after "@media" (a query in brackets, "only",
    // "and"): its reading ends there. It tries the block's rules only where
    // the list names the screen.
    void readMedia()
    {
        skipBlanks();
        QStringList media;
        for (;;) {
            const QString medium = ident();
            if (medium.isEmpty()) {
                parserStopsHere();
                return recover();
            }
            media << medium;
            skipBlanks();
            if (at() != u',')
                break;
            ++m_pos;
            skipBlanks();
        }
        if (at() != u'{') {
            parserStopsHere();
            return recover();
        }
        ++m_pos;
        QList<Selector> rules;
        skipBlanks();
        while (!atEnd() && at() != u'}') {
            if (at() == u'@' || at() == u';' || at() == u'{') {
                m_clean = false;
                skipBlock();
                break;
            }
            readRule(rules);
            if (m_stopped)
                return; // the block is not kept either
            skipBlanks();
        }
        if (atEnd())
            m_clean = false;
        else
            ++m_pos;
        if (media.contains(QStringLiteral("screen"), Qt::CaseInsensitive))
            m_media += rules;
    }

    void readRule(QList<Selector>& into)
    {
        QList<Selector> selectors;
        const bool opened = readListAndOpenBlock([&] {
            Selector selector;
            if (!readSelector(selector))
                return false;
            selectors.append(selector);
            return true;
        });
        if (!opened)
            return;
        // The declarations: whatever they hold up to the closing brace. The
        // parser takes a declaration that starts with no name (a custom
        // property "--x", a hack "*x") as the end of the block, and where no
        // brace follows at once, its reading ends.
        bool declarationStarts = true;
        int brackets = 0;
        while (!atEnd() && at() != u'}') {
            const QChar c = at();
            if (declarationStarts && !blank()) {
                declarationStarts = false;
                if (c != u';' && !startsIdent()) {
                    parserStopsHere();
                    if (m_clean && m_parserStops) {
                        recover();
                        return;
                    }
                    m_parserStops = false;
                }
            }
            if ((c == u'"' || c == u'\'') && string(nullptr))
                continue;
            if (c == u'{' || c == u'\\') {
                m_clean = false;
                if (c == u'{') {
                    ++m_pos;
                    skipBlock();
                    continue;
                }
            }
            if (c == u'(')
                ++brackets;
            else if (c == u')')
                brackets = std::max(brackets - 1, 0);
            else if (c == u';' && brackets == 0)
                declarationStarts = true;
            ++m_pos;
        }
        if (atEnd())
            m_clean = false;
        else
            ++m_pos;
        into += selectors;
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
            } else if (at() == u',' || at() == u'{') {
                return true;
            }
            if (relation == Relation::None)
                return false;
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
                const QString id = name();
                if (id.isEmpty())
                    return false;
                compound.ids.append(id);
            } else if (c == u'.') {
                ++m_pos;
                const QString cls = ident();
                if (cls.isEmpty())
                    return false;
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
                    return false;
                if (at() == u'(') { // a name is all the parser takes as an argument
                    ++m_pos;
                    skipBlanks();
                    if (ident().isEmpty())
                        return parserStopsHere(); // ":not(:first-child)", ":nth-child(2n)"
                    skipBlanks();
                    if (at() != u')')
                        return parserStopsHere();
                    ++m_pos;
                }
            } else {
                return parts > 0;
            }
            ++parts;
        }
    }

    bool readAttributeTest(AttributeTest& test)
    {
        skipBlanks();
        test.name = ident();
        if (test.name.isEmpty())
            return false;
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
            return false;
        skipBlanks();
        if (!string(&test.value)) {
            test.value = ident();
            if (test.value.isEmpty())
                return false;
        }
        skipBlanks();
        if (at() != u']')
            return false;
        ++m_pos;
        return true;
    }

    // What the parser surely cannot read, at the reader's place (in a sheet
    // read cleanly so far, and no escape in sight: the parser's tokens are
    // the reader's words).
    bool parserStopsHere()
    {
        m_parserStops = !atEnd() && at() != u'\\';
        return false;
    }
    bool startsIdent() const
    {
        if (isNameStart(at()))
            return true;
        return at() == u'-' && m_pos + 1 < m_css.size() && isNameStart(m_css.at(m_pos + 1));
    }

    QString m_css;
    qsizetype m_pos = 0;
    bool m_clean = true;
    bool m_parserStops = false; // the last construct that could not be read ends the parser's reading
    bool m_stopped = false;     // the parser's reading ended there: nothing after it was read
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

qint64 styleWorkOf(const ElementNesting& nesting, QStringView css, qint64 limit)
{
    qint64 work = kPerSheetCharacter * css.size();
    if (work > limit)
        return limit + 1;
    const SheetShape sheet = SheetReader(css).shape();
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
