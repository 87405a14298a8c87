#include "convert/RtfImport.h"


#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <optional>

namespace kestrova {

namespace {

// Groups of these kinds hold no text of the document.
const QSet<QByteArray>& skippedDestinations()
{
    // A control word in this set marks its group as Skip wherever it appears in the group. Inner
    // groups copy that destination, so nothing under it reaches the text.
    static const QSet<QByteArray> names = {
        "stylesheet", "info",      "pict",       "object",     "header",   "headerl",    "headerr",
        "headerf",    "footer",    "footerl",    "footerr",    "footerf",  "footnote",   "listtable",
        "listoverridetable",       "rsidtbl",    "generator",  "xmlnstbl", "themedata",  "colorschememapping",
        "latentstyles", "datastore", "mmathPr",  "pgdsctbl",   "filetbl",  "revtbl",     "annotation",
        "atnid",      "atnauthor", "bkmkstart",  "bkmkend",    "comment",  "doccomm",    "author",
        "title",      "subject",   "operator",   "keywords",   "company",  "nonshppict", "shp",
        "shpinst",    "sp",        "sn",         "sv",         "template", "userprops",  "txe",
        "xe",         "tc",        "private",    "blipuid",    "pn",       "fldinst",    "formfield",
        "objdata",    "result",    "shptxt",     "xform",      "wgrffmtfilter", "passwordhash",
    };
    return names;
}

// Code page of a font character set (\fcharsetN); 0 when the set names none.
int codePageOfCharset(int charset)
{
    // A charset with no entry gives 0, and fontCodePage then falls back to the document's code
    // page.
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    default: return 0; // 1 default, 2 symbol and the rest: the document's code page
    }
}

// Tries a named decoder for some pages, UTF-8 for 65001, then numbered names in prefix order, then
// Latin-1. For example, 1251 has no name here, so "windows-1251" is tried first.
QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    const char* name = nullptr;
    switch (codePage) {
    case 936: name = "GBK"; break;
    case 950: name = "Big5"; break;
    case 932: name = "Shift_JIS"; break;
    case 949: name = "windows-949"; break;
    case 874: name = "windows-874"; break;
    case 437: name = "IBM437"; break;
    case 10000: name = "macintosh"; break;
    case 65001: return QString::fromUtf8(bytes);
    default: break;
    }
    if (name) {
        QStringDecoder dec(name);
        if (dec.isValid())
            return dec.decode(bytes);
        // Used only when no decoder exists under the first name.
        if (codePage == 949) {
            QStringDecoder kr("EUC-KR");
            if (kr.isValid())
                return kr.decode(bytes);
        }
    }
    // Any other code page by its number (the Windows, DOS and Mac ones).
    if (codePage > 0) {
        for (const char* prefix : {"windows-", "cp", "IBM"}) {
            const QByteArray numbered = prefix + QByteArray::number(codePage);
            QStringDecoder dec(numbered.constData());
            if (dec.isValid())
                return dec.decode(bytes);
        }
    }
    // Reached for code page 0 or when no decoder is found; each byte becomes one character, so no
    // byte is dropped.
    return QString::fromLatin1(bytes);
}

// Where plain bytes of the current group go.
enum class Dest { Text, FontTable, ColorTable, Skip };

// halfPoints 24 is 12 pt. Colour fields are indices into m_colours. Background index 0 is never
// applied (see charFormat).
struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int foreground = -1; // index into the colour table; -1 = automatic
    int background = 0;  // 0 = none
};

// Values in twips, as read from \li, \ri, \fi, \sb and \sa; blockFormat divides them by 15.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
};

struct Group {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int uc = 1;
};

// codePage 0 means the font's bytes use the document's code page.
struct FontEntry {
    QString name;
    int codePage = 0;
};

class RtfReader {
public:
    // m_data is held by reference, so the byte array must outlive the reader.
    RtfReader(const QByteArray& data, QTextDocument& doc) : m_data(data), m_doc(doc), m_cursor(&doc) {}

    void run()
    {
        // A root group below the document's own group, so g() always has a group; endGroup never
        // pops it.
        m_groups.append(Group());
        const qsizetype n = m_data.size();
        while (m_pos < n) {
            const char c = m_data[m_pos];
            if (c == '{') {
                ++m_pos;
                // Text gathered so far is written under the enclosing group's format before the
                // copy is pushed.
                flush();
                m_skipCount = 0;
                m_groups.append(m_groups.isEmpty() ? Group() : m_groups.last());
                // Lets \*, \fonttbl and \colortbl act only as the first thing in a group.
                m_groupStart = true;
                continue;
            }
            if (c == '}') {
                ++m_pos;
                endGroup();
                m_skipCount = 0;
                continue;
            }
            if (c == '\\') {
                controlWord();
                m_groupStart = false;
                continue;
            }
            ++m_pos;
            // Line ends and NUL are not text and do not use up a fallback character, since this
            // check comes before the skip count.
            if (c == '\r' || c == '\n' || c == 0)
                continue;
            m_groupStart = false;
            if (m_skipCount > 0) {
                --m_skipCount;
                continue;
            }
            if (c == '\t') {
                textChar(QChar(u'\t'));
                continue;
            }
            plainByte(uchar(c));
        }
        flush();
        finish();
    }

private:

    Group& g() { return m_groups.last(); }
    // The system's ANSI code page (GBK) unless the document names another.
    int docCodePage() const
    {
        // Order: \ansicpg, then \mac/\pc/\pca, then 936. For example, "\ansi\ansicpg1252" gives
        // 1252.
        return m_ansiCodePage ? m_ansiCodePage : m_charsetCodePage ? m_charsetCodePage : 936;
    }

    int fontCodePage(int font) const
    {
        // Font -1 stands for the \deff font.
        const int id = font < 0 ? m_defaultFont : font;
        const auto it = m_fonts.constFind(id);
        if (it != m_fonts.constEnd() && it->codePage)
            return it->codePage;
        return docCodePage();
    }

    void plainByte(uchar c)
    {
        switch (g().dest) {
        case Dest::Text:
            // Text under \v is dropped, not stored as hidden.
            if (!g().chr.hidden)
                m_bytes.append(char(c));
            break;
        case Dest::FontTable:
            // Each ';' closes one font entry's name.
            if (c == ';') {
                endFontName();
            } else {
                m_fontBytes.append(char(c));
            }
            break;
        case Dest::ColorTable:
            if (c == ';') {
                // Each ';' adds one entry, so positions match \cfN. An entry with no \red, \green
                // or \blue is nullopt (automatic). For example,
                // "{\colortbl;\red255\green0\blue0;}" gives [nullopt, red].
                m_colours.append(m_colourSet ? std::optional<QColor>(QColor(m_red, m_green, m_blue)) : std::nullopt);
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
            }
            break;
        case Dest::Skip:
            break;
        }
    }

    void textChar(QChar ch)
    {
        if (g().dest != Dest::Text || g().chr.hidden)
            return;
        // Pending bytes are decoded first, so they stay in order before this character.
        flushBytes();
        m_text.append(ch);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // Decoded with the group's current font. Bytes are flushed before every \f or brace, so
        // this is the font they were read under.
        m_text += decodeCodePage(m_bytes, fontCodePage(g().chr.font));
        m_bytes.clear();
    }

    QTextCharFormat charFormat(const CharState& s) const
    {
        QTextCharFormat f;
        const int id = s.font < 0 ? m_defaultFont : s.font;
        const auto it = m_fonts.constFind(id);
        if (it != m_fonts.constEnd() && !it->name.isEmpty())
            f.setFontFamilies(QStringList{it->name});
        // For example, \fs20 gives 10 pt.
        f.setFontPointSize(s.halfPoints <= 0 ? 12.0 : s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontStrikeOut(s.strike);
        // Set only for an in-range index with a defined entry, so -1 and automatic entries leave
        // the colour unset.
        if (s.foreground >= 0 && s.foreground < m_colours.size() && m_colours[s.foreground])
            f.setForeground(*m_colours[s.foreground]);
        if (s.background > 0 && s.background < m_colours.size() && m_colours[s.background])
            f.setBackground(*m_colours[s.background]);
        return f;
    }

    QTextBlockFormat blockFormat(const ParaState& p) const
    {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        // Twips divided by 15. For example, \li720 becomes 48.
        f.setLeftMargin(p.left / 15.0);
        f.setRightMargin(p.right / 15.0);
        f.setTextIndent(p.first / 15.0);
        f.setTopMargin(p.before / 15.0);
        f.setBottomMargin(p.after / 15.0);
        return f;
    }

    // Writes out the text gathered under the current character state.
    void flush()
    {
        if (m_groups.isEmpty())
            return;
        // Bytes that strayed into a table or skipped group are dropped.
        if (g().dest != Dest::Text) {
            m_bytes.clear();
            return;
        }
        flushBytes();
        if (m_text.isEmpty())
            return;
        // The run goes in with the format in force now, before any state change applies.
        m_cursor.insertText(m_text, charFormat(g().chr));
        m_text.clear();
        m_blockHasContent = true;
        m_lastWasPar = false;
    }

    void paragraph()
    {
        if (g().dest != Dest::Text)
            return;
        flush();
        // The closing block takes the paragraph state in force at the break. The new block starts
        // with the same formats until text or a later break sets them.
        m_cursor.setBlockFormat(blockFormat(g().para));
        m_cursor.setBlockCharFormat(charFormat(g().chr));
        m_cursor.insertBlock(blockFormat(g().para), charFormat(g().chr));
        m_blockHasContent = false;
        m_lastWasPar = true;
    }

    void endGroup()
    {
        flush();
        // Only the root group is left, so a stray '}' is ignored.
        if (m_groups.size() <= 1)
            return; // a stray closing brace
        if (m_groups.size() == 2)
            m_finalPara = g().para; // the document group ends
        const Group closing = m_groups.takeLast();
        // A font name with no closing ';' is completed when its group ends.
        if (closing.dest == Dest::FontTable && !m_fontBytes.isEmpty())
            endFontName();
    }

    void endFontName()
    {
        QByteArray raw = m_fontBytes.trimmed();
        m_fontBytes.clear();
        // A name read before any \f has no entry to go to.
        if (m_currentFont < 0)
            return;
        FontEntry& e = m_fonts[m_currentFont];
        // Uses the font's own \fcharset or \cpg when it came before the name, otherwise the
        // document's code page.
        e.name = decodeCodePage(raw, e.codePage ? e.codePage : docCodePage()).trimmed();
    }

    void controlWord()
    {
        const qsizetype n = m_data.size();
        ++m_pos; // the backslash
        if (m_pos >= n)
            return;
        const char c = m_data[m_pos];
        // A non-letter after the backslash is a one-character control symbol.
        if (!std::isalpha(uchar(c))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        // A word has at most 32 letters; the rest read as a new word.
        while (m_pos < n && std::isalpha(uchar(m_data[m_pos])) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word = m_data.mid(start, m_pos - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // '-' is part of the parameter only when a digit follows it.
        if (m_pos < n && m_data[m_pos] == '-' && m_pos + 1 < n && std::isdigit(uchar(m_data[m_pos + 1]))) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < n && std::isdigit(uchar(m_data[m_pos]))) {
            hasParam = true;
            // Growth stops near 10^9 so the value fits an int; further digits are consumed but
            // ignored.
            if (param < 100000000)
                param = param * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        // One space after a word is its delimiter and is not text.
        if (m_pos < n && m_data[m_pos] == ' ')
            ++m_pos;
        const int value = int(negative ? -param : param);
        applyWord(word, hasParam, value);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            const qsizetype n = m_data.size();
            int v = 0;
            int digits = 0;
            // Up to two hex digits. For example, \'e9 gives byte 233, decoded later with the rest
            // of the run.
            while (digits < 2 && m_pos < n && std::isxdigit(uchar(m_data[m_pos]))) {
                v = v * 16 + QByteArray(1, m_data[m_pos]).toInt(nullptr, 16);
                ++m_pos;
                ++digits;
            }
            if (m_skipCount > 0) {
                --m_skipCount;
                return;
            }
            if (digits)
                plainByte(uchar(v));
            return;
        }
        case '*':
            // \* makes the group a Skip destination only when it opens the group.
            if (m_groupStart)
                g().dest = Dest::Skip;
            return;
        case '{':
        case '}':
        case '\\':
            // Escaped braces and backslash become literal text.
            if (consumeSkip())
                return;
            if (g().dest == Dest::Text)
                plainByte(uchar(c));
            return;
        case '~':
            if (!consumeSkip())
                textChar(QChar(0x00A0));
            return;
        case '_':
            if (!consumeSkip())
                textChar(QChar(0x2011));
            return;
        // Backslash before a line end is a paragraph break, like \par.
        case '\r':
        case '\n':
            if (!consumeSkip())
                paragraph();
            return;
        case '\t':
            if (!consumeSkip())
                textChar(QChar(u'\t'));
            return;
        default:
            consumeSkip(); // \- \: \| and others carry no text here
            return;
        }
    }

    bool consumeSkip()
    {
        if (m_skipCount > 0) {
            --m_skipCount;
            return true;
        }
        return false;
    }

    void applyWord(const QByteArray& w, bool hasParam, int v)
    {
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (w == "u") {
            if (!hasParam)
                return;
            if (g().dest == Dest::Text) {
                textChar(QChar(char16_t(v < 0 ? v + 65536 : v)));
            } else if (g().dest == Dest::FontTable) {
                m_fontBytes.clear(); // font names in \u form: not worth their bytes
            }
            m_skipCount = g().uc;
            return;
        }
        // While fallback characters are owed, a control word counts as one. \bin is exempt so its
        // data is still stepped over.
        if (m_skipCount > 0 && w != "bin") {
            --m_skipCount;
            return;
        }
        // The font and colour tables are recognised only as the first word of their group.
        if (groupStart) {
            if (w == "fonttbl") {
                flush();
                g().dest = Dest::FontTable;
                return;
            }
            if (w == "colortbl") {
                flush();
                g().dest = Dest::ColorTable;
                return;
            }
        }
        if (skippedDestinations().contains(w)) {
            flush();
            g().dest = Dest::Skip;
            return;
        }
        if (w == "bin") {
            // Steps over N bytes of binary data, clamped to the end; a negative N steps over none.
            m_pos = qMin(m_data.size(), m_pos + qMax(0, v));
            return;
        }

        // In table and skipped groups only their own words matter.
        switch (g().dest) {
        case Dest::FontTable:
            if (w == "f") {
                m_currentFont = v;
                m_fonts[v] = FontEntry();
                m_fontBytes.clear();
            } else if (w == "fcharset" && m_currentFont >= 0) {
                m_fonts[m_currentFont].codePage = codePageOfCharset(v);
            } else if (w == "cpg" && m_currentFont >= 0 && v > 0) {
                m_fonts[m_currentFont].codePage = v;
            }
            return;
        case Dest::ColorTable:
            if (w == "red") {
                m_red = qBound(0, v, 255);
                m_colourSet = true;
            } else if (w == "green") {
                m_green = qBound(0, v, 255);
                m_colourSet = true;
            } else if (w == "blue") {
                m_blue = qBound(0, v, 255);
                m_colourSet = true;
            }
            return;
        case Dest::Skip:
            return;
        case Dest::Text:
            break;
        }

        // Document settings: the character set, and the code page that
        // refines it (after \ansi).
        if (w == "ansicpg") {
            // \ansicpg0 clears it, so docCodePage falls back.
            m_ansiCodePage = v > 0 ? v : 0;
            return;
        }
        if (w == "mac" || w == "pc" || w == "pca") {
            m_charsetCodePage = w == "mac" ? 10000 : w == "pc" ? 437 : 850;
            return;
        }
        if (w == "deff") {
            m_defaultFont = v;
            return;
        }
        if (w == "uc") {
            // Per group, bounded to 0–16, and restored when the group ends.
            g().uc = qBound(0, v, 16);
            return;
        }

        // Breaks and special characters.
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            paragraph();
            return;
        }
        // Words that stand for a single character. \line gives U+2028, a line break inside the
        // paragraph.
        static const QHash<QByteArray, char16_t> chars = {
            {"tab", u'\t'},       {"cell", u'\t'},      {"line", 0x2028},      {"emdash", 0x2014},
            {"endash", 0x2013},   {"lquote", 0x2018},   {"rquote", 0x2019},    {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"bullet", 0x2022},  {"emspace", 0x2003},   {"enspace", 0x2002},
            {"qmspace", 0x2005},  {"zwj", 0x200D},      {"zwnj", 0x200C},      {"ltrmark", 0x200E},
            {"rtlmark", 0x200F},
        };
        if (const auto it = chars.constFind(w); it != chars.constEnd()) {
            textChar(QChar(*it));
            return;
        }

        // Character formatting: flush what was written under the old state.
        flush();
        CharState& c = g().chr;
        // With no parameter or a nonzero one the toggle is on, so \b0 turns bold off.
        const bool on = !hasParam || v != 0;
        if (w == "plain") {
            // Resets font, size and all toggles of the group.
            c = CharState();
        } else if (w == "f") {
            c.font = v;
        } else if (w == "fs") {
            // A missing or non-positive size gives 24 half-points.
            c.halfPoints = !hasParam || v <= 0 ? 24 : v;
        } else if (w == "b") {
            c.bold = on;
        } else if (w == "i") {
            c.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" || w == "uldash") {
            c.underline = on;
        } else if (w == "ulnone") {
            c.underline = false;
        } else if (w == "strike" || w == "striked") {
            c.strike = on;
        } else if (w == "v") {
            c.hidden = on;
        } else if (w == "cf") {
            c.foreground = v;
        } else if (w == "cb" || w == "highlight" || w == "chcbpat") {
            c.background = v;
        }
        // Paragraph formatting.
        else if (w == "pard") {
            // Resets the group's paragraph state to left-aligned with no indents or spacing.
            g().para = ParaState();
        } else if (w == "ql") {
            g().para.align = Qt::AlignLeft;
        } else if (w == "qc") {
            g().para.align = Qt::AlignHCenter;
        } else if (w == "qr") {
            g().para.align = Qt::AlignRight;
        } else if (w == "qj" || w == "qd") {
            g().para.align = Qt::AlignJustify;
        } else if (w == "li") {
            g().para.left = v;
        } else if (w == "ri") {
            g().para.right = v;
        } else if (w == "fi") {
            g().para.first = v;
        } else if (w == "sb") {
            g().para.before = v;
        } else if (w == "sa") {
            g().para.after = v;
        }
        // Anything else is a word this reader does not need.
    }


    void finish()
    {
        // Uses the outer group's last state when it closed, otherwise the root group's.
        const ParaState para = m_finalPara ? *m_finalPara : m_groups.last().para;
        // The \par that ends the last paragraph does not open another one.
        if (m_lastWasPar && !m_blockHasContent && m_doc.blockCount() > 1) {
            m_cursor.movePosition(QTextCursor::End);
            m_cursor.deletePreviousChar();
            return;
        }
        m_cursor.setBlockFormat(blockFormat(para));
    }

    const QByteArray& m_data;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    QList<Group> m_groups;
    bool m_groupStart = false;
    int m_skipCount = 0;
    int m_ansiCodePage = 0;
    int m_charsetCodePage = 0; // \mac, \pc, \pca
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    int m_currentFont = -1;
    QByteArray m_fontBytes;
    QList<std::optional<QColor>> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
    // Undecoded bytes of the current run; m_text holds decoded text not yet inserted.
    QByteArray m_bytes;
    QString m_text;
    bool m_blockHasContent = false;
    bool m_lastWasPar = false;
    // Set when the outermost group closes (endGroup).
    std::optional<ParaState> m_finalPara;
};

} // namespace

// Only the leading "{\rtf" is checked.
bool LooksLikeRtf(const QByteArray& data)
{
    return data.startsWith("{\\rtf");
}

bool ImportRtf(const QByteArray& data, QTextDocument& doc)
{
    // The document is cleared before the check, so a false return leaves it empty.
    doc.clear();
    if (!LooksLikeRtf(data))
        return false;
    const bool undo = doc.isUndoRedoEnabled();
    // Undo is off while reading and restored afterward, so the import leaves no undo steps.
    doc.setUndoRedoEnabled(false);
    // One edit for the whole file: the cursor does not measure its place in
    // the growing paragraph after every run of text (that made a paragraph of
    // many short runs take the square of its length).
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    RtfReader reader(data, doc);
    reader.run();
    edit.endEditBlock();
    doc.setUndoRedoEnabled(undo);
    return true;
}

} // namespace kestrova
