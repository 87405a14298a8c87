// The RTF reader on files shaped like the ones operators bring (an editor's
// plain output, a word processor's Chinese document, damaged files), and the
// loading of every kind of zone text file into a document.
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/TextCodec.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "support/ConvertFixtures.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Registered during static initialization, so the environment is set up before any test runs.
// gtest takes ownership of the object passed in. The constant exists only so that the call is
// made.
const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_rtf", /*deleteAtEnd=*/true));

// One fragment of a paragraph. Qt joins neighbouring characters that share a format into a single
// fragment, so the number of runs counts the format changes a test expects.
struct TextRun {
    QString text;
    QTextCharFormat format;
};

// The text runs of paragraph n.
QList<TextRun> runs(const QTextDocument& doc, int n)
{
    // If n is past the last paragraph, findBlockByNumber gives an invalid block and this list
    // stays empty. Callers then use value(0) to get a default run instead of indexing out of
    // range.
    QList<TextRun> out;
    const QTextBlock block = doc.findBlockByNumber(n);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        out.append(TextRun{it.fragment().text(), it.fragment().charFormat()});
    return out;
}

// One string per block, in document order. An empty document still has one empty block, which is
// why an empty RTF body gives {""}.
QStringList paragraphs(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Gives the first family set on the format, or an empty string when the format sets none.
QString family(const QTextCharFormat& f)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// True only when the file opens and every byte is written, so a short write counts as failure.
// QFile closes the file when f goes out of scope.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Shaped like a plain editor's output: font and colour tables, one
// formatting change after another, a \par after the last paragraph.
const char kEditorFile[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
    "{\\f1\\fswiss\\fprq2\\fcharset0 Arial Black;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green176\\blue80;\\red255\\green255\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\f0\\fs44\\lang9 OPEN \\b 24\\b0  HOURS\\par\r\n"
    "\\pard\\sa200\\sl276\\slmult1\\cf2\\i\\f1\\fs22 Fresh coffee\\i0 , \\ul tea\\ulnone  and \\cf3 cake\\cf0\\par\r\n"
    "\\pard\\qr\\strike old\\strike0  price\\par\r\n"
    "}\r\n";

// Shaped like a word processor's Chinese document: code page 936, a GBK font
// name, \'hh text, \uN with fallbacks, style sheet, info and other groups
// that hold no text, a field, and an unknown starred group.
const char kChineseFile[] =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg936\\uc2\\adeff0\\deff0\\stshfdbch13\\deflang1033\\deflangfe2052"
    "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
    "{\\f13\\fbidi \\fnil\\fcharset134\\fprq2{\\*\\panose 02010600030101010101}\\'cb\\'ce\\'cc\\'e5"
    "{\\*\\falt SimSun};}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
    "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs21 \\snext0 Normal;}{\\*\\cs10 \\additive "
    "Default Paragraph Font;}}"
    "{\\*\\rsidtbl \\rsid1197465}{\\info{\\title Notice}{\\author someone}{\\operator someone}"
    "{\\creatim\\yr2016\\mo3\\dy7}}"
    "{\\*\\xmlnstbl {\\xmlns1 http://schemas.example/office}}"
    "\\paperw11906\\paperh16838 {\\*\\unknownthing with text that must not show}"
    "\\pard\\plain \\qc \\li0\\ri0\\nowidctlpar\\f0\\fs21 "
    "{\\f13\\fs48\\cf3\\loch\\af13\\hich\\af13\\dbch\\f13 \\'bb\\'b6\\'d3\\'ad}"
    "{\\cf2\\fs48 \\u20809\\'b9\\'e2\\u20020\\'c1\\'d9}\\par "
    "\\pard \\ql {\\field{\\*\\fldinst {HYPERLINK \"http://example.invalid\"}}"
    "{\\fldrslt {\\ul\\cf2 link text}}}"
    "{\\pict\\wmetafile8\\picw100\\pich100 0100090000035a00000000003100000000000400000003010800}"
    " end\\par }";

} // namespace

TEST(Rtf, EditorFile)
{
    QTextDocument doc;
    // Importing from a const char array passes the text up to its terminating NUL.
    ASSERT_TRUE(ImportRtf(kEditorFile, doc));
    // The \par after the last paragraph does not open a fourth one.
    EXPECT_EQ(paragraphs(doc), (QStringList{"OPEN 24 HOURS", "Fresh coffee, tea and cake", "old price"}));

    // \qc centres the first paragraph. The second paragraph's \pard resets alignment to the
    // default left, and the third sets \qr.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
    // \sa is in twips and the margin is in pixels at 96 dpi: 200 twips = 10 pt = 13.33 px, i.e.
    // twips / 15.
    EXPECT_NEAR(doc.findBlockByNumber(0).blockFormat().bottomMargin(), 200 / 15.0, 0.01);

    const QList<TextRun> first = runs(doc, 0);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].text, "OPEN ");
    EXPECT_EQ(family(first[0].format), "Calibri");
    // \fs counts half-points, so \fs44 gives 22 pt.
    EXPECT_DOUBLE_EQ(first[0].format.fontPointSize(), 22.0);
    EXPECT_EQ(first[0].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(first[0].format.fontWeight(), QFont::Normal);
    EXPECT_EQ(first[1].text, "24");
    EXPECT_EQ(first[1].format.fontWeight(), QFont::Bold);
    // \b0 ends bold before " HOURS", so the third run is normal weight again.
    EXPECT_EQ(first[2].format.fontWeight(), QFont::Normal);

    const QList<TextRun> second = runs(doc, 1);
    // At least five runs, one per change: italic off, underline on, underline off, then \cf3.
    ASSERT_GE(second.size(), 5);
    EXPECT_EQ(second[0].text, "Fresh coffee");
    EXPECT_TRUE(second[0].format.fontItalic());
    EXPECT_EQ(family(second[0].format), "Arial Black");
    // \fs22 half-points gives 11 pt.
    EXPECT_DOUBLE_EQ(second[0].format.fontPointSize(), 11.0);
    // Entry 0 of this colour table is empty (the automatic colour), so \cf2 picks the second
    // listed colour, (0,176,80).
    EXPECT_EQ(second[0].format.foreground().color(), QColor(0, 176, 80));
    EXPECT_FALSE(second[1].format.fontItalic());
    EXPECT_EQ(second[2].text, "tea");
    EXPECT_TRUE(second[2].format.fontUnderline());
    EXPECT_FALSE(second[3].format.fontUnderline());
    EXPECT_EQ(second[4].text, "cake");
    EXPECT_EQ(second[4].format.foreground().color(), QColor(255, 255, 0));

    const QList<TextRun> third = runs(doc, 2);
    // \pard resets only paragraph properties. The character state from the line before carries
    // into this paragraph, and only \strike and \strike0 split it into two runs.
    ASSERT_EQ(third.size(), 2);
    EXPECT_TRUE(third[0].format.fontStrikeOut());
    EXPECT_FALSE(third[1].format.fontStrikeOut());
    // \cf0 names the automatic colour: no colour of its own.
    EXPECT_FALSE(third[0].format.hasProperty(QTextFormat::ForegroundBrush));
}

TEST(Rtf, ChineseWordProcessorFile)
{
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf(kChineseFile, doc));
    // The style sheet, info, namespace table, unknown starred group and picture add no text. Of
    // the field, only the \fldrslt part shows, while \fldinst is dropped.
    EXPECT_EQ(paragraphs(doc), (QStringList{QString::fromUtf8("欢迎光临"), "link text end"}));
    const QList<TextRun> first = runs(doc, 0);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].text, QString::fromUtf8("欢迎"));
    // The family comes from the \'hh bytes of font 13's name, read in its \fcharset134 code page.
    // It does not come from the \falt group.
    EXPECT_EQ(family(first[0].format), QString::fromUtf8("宋体"));
    // \fs48 half-points gives 24 pt.
    EXPECT_DOUBLE_EQ(first[0].format.fontPointSize(), 24.0);
    // The colour table starts with an empty entry, so \cf3 is the third listed colour, red, and
    // \cf2 below is blue.
    EXPECT_EQ(first[0].format.foreground().color(), QColor(255, 0, 0));
    // \uN with \uc2: the two fallback bytes after each are skipped.
    EXPECT_EQ(first[1].text, QString::fromUtf8("光临"));
    EXPECT_EQ(first[1].format.foreground().color(), QColor(0, 0, 255));
    // The paragraph's \qc comes after \pard\plain and sets centring for the first paragraph.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    const QList<TextRun> second = runs(doc, 1);
    ASSERT_GE(second.size(), 1);
    EXPECT_EQ(second[0].text, "link text");
    EXPECT_TRUE(second[0].format.fontUnderline());
}

TEST(Rtf, CharactersAndCodePages)
{
    // Each case gives a label for failure messages, an RTF input, and the raw text the document
    // must hold afterwards.
    struct Case {
        const char* name;
        const char* rtf;
        const char* expected; // UTF-8
    } cases[] = {
        {"escapes", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"special characters", "{\\rtf1 x\\tab y\\~z\\emdash\\lquote q\\rquote\\ldblquote w\\rdblquote\\bullet}",
         "x\ty\u00a0z\u2014\u2018q\u2019\u201cw\u201d\u2022"},
        {"line break inside a paragraph", "{\\rtf1 one\\line two}", "one\u2028two"},
        {"negative \\u and the default fallback count", "{\\rtf1 \\u-3913?\\u8364?!}", "\uf0b7\u20ac!"},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
        {"\\uc0: nothing to skip", "{\\rtf1\\uc0 \\u20013\\u25991 ok}", "中文ok"},
        {"fallback skipped across \\'hh", "{\\rtf1\\uc2 \\u20013\\'d6\\'d0x}", "中x"},
        {"document code page 1252", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", "café"},
        {"document code page 936", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0}", "中"},
        {"no code page: GBK", "{\\rtf1\\ansi \\'d6\\'d0}", "中"},
        {"font character set wins", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset134 A;}{\\f1\\fcharset0 B;}}"
                                    "\\f0 \\'d6\\'d0\\f1 \\'e9}",
         "中é"},
        {"Big5 font", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset136 M;}}\\f0 \\'a4\\'a4}", "中"},
        {"a DOS code page", "{\\rtf1\\ansi\\ansicpg866 \\'8f\\'e0\\'a8}", "При"},
        {"\\pc: the DOS code page 437", "{\\rtf1\\pc \\'82t\\'82}", "été"},
        {"\\mac: the Mac code page", "{\\rtf1\\mac caf\\'8e}", "café"},
        {"\\ansicpg refines the character set", "{\\rtf1\\pc\\ansicpg1252 caf\\'e9}", "café"},
        {"hidden text", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", "abd"},
        {"raw line breaks are not text", "{\\rtf1 a\r\nb\nc}", "abc"},
        {"backslash newline is a paragraph", "{\\rtf1 a\\\nb}", "a\u2029b"},
        {"tables run cells together", "{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row after}",
         "a\tb\t\u2029after"},
        {"binary data is skipped", "{\\rtf1 a{\\*\\blob\\bin4 }}{x}b}", "ab"},
        {"\\bin outside skipped groups", "{\\rtf1 a\\bin3 {}xb}", "ab"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(ImportRtf(c.rtf, doc)) << c.name;
        EXPECT_EQ(doc.toRawText(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(Rtf, FormattingStateFollowsGroups)
{
    // The colour table's first entry is black here, not the automatic colour.
    const char rtf[] = "{\\rtf1{\\colortbl\\red0\\green0\\blue0;\\red0\\green255\\blue0;}"
                       "\\cf1\\b green {\\i\\cf0 black} \\plain plain \\cf0 first\\highlight1  lit}";
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf(rtf, doc));
    const QList<TextRun> r = runs(doc, 0);
    // Six runs: "green ", "black", " ", "plain ", "first" and " lit". The space after \highlight1
    // only ends the control word.
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].text, "green ");
    EXPECT_TRUE(r[0].format.fontWeight() == QFont::Bold);
    EXPECT_EQ(r[1].text, "black");
    EXPECT_TRUE(r[1].format.fontItalic());
    EXPECT_EQ(r[1].format.foreground().color(), QColor(0, 0, 0));
    // The group ends: bold green again, not italic.
    EXPECT_EQ(r[2].text, " ");
    EXPECT_FALSE(r[2].format.fontItalic());
    EXPECT_EQ(r[2].format.foreground().color(), QColor(0, 255, 0));
    // \plain: defaults, 12 points.
    EXPECT_EQ(r[3].text, "plain ");
    EXPECT_EQ(r[3].format.fontWeight(), QFont::Normal);
    // \plain drops the colour altogether rather than setting black, and sets size back to the RTF
    // default of \fs24.
    EXPECT_FALSE(r[3].format.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_DOUBLE_EQ(r[3].format.fontPointSize(), 12.0);
    // \cf0 names the table's first entry: black.
    EXPECT_EQ(r[4].format.foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(r[5].format.background().color(), QColor(0, 255, 0));
}

TEST(Rtf, ParagraphBreaks)
{
    struct Case {
        const char* rtf;
        QStringList paragraphs;
    } cases[] = {
        {"{\\rtf1 one\\par two}", {"one", "two"}},
        {"{\\rtf1 one\\par two\\par}", {"one", "two"}},
        {"{\\rtf1 one\\par\\par two\\par}", {"one", "", "two"}},
        {"{\\rtf1 one\\par\\par}", {"one", ""}},
        {"{\\rtf1 }", {""}},
        {"{\\rtf1 a\\page b\\sect c}", {"a", "b", "c"}},
    };
    // A \par at the very end does not open an empty trailing paragraph, but a second \par does.
    // \page and \sect also end paragraphs.
    for (const Case& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(ImportRtf(c.rtf, doc)) << c.rtf;
        EXPECT_EQ(paragraphs(doc), c.paragraphs) << c.rtf;
    }
    // Alignment set before the last paragraph's text holds without a closing \par.
    QTextDocument doc;
    // The \pard\qr after the last \par applies to the final paragraph, even though no \par closes
    // it.
    ASSERT_TRUE(ImportRtf("{\\rtf1 left\\par\\pard\\qr right}", doc));
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
}

TEST(Rtf, DamagedFilesAreNeverFatal)
{
    // 5000 bold groups that are never closed, nested one inside another.
    QByteArray deep = "{\\rtf1 start";
    for (int i = 0; i < 5000; ++i)
        deep += "{\\b ";
    deep += "deep";
    // Each case is truncated, unbalanced, out of range, holds a NUL byte, or is nested deeply.
    // Each one must still import as RTF.
    const QByteArray cases[] = {
        "{\\rtf1 unbalanced {\\b bold",
        "{\\rtf1 stray } } } closing braces}",
        "{\\rtf1 cut in a control wo",
        "{\\rtf1 cut in a hex byte \\'4",
        "{\\rtf1 cut after a backslash \\",
        "{\\rtf1 \\u",
        "{\\rtf1 \\bin999999999",
        "{\\rtf1 \\fs-5 \\cf99 \\f77 \\uc-3 \\u99999999999 huge numbers}",
        "{\\rtf1{\\fonttbl{\\f0 never closed",
        "{\\rtf1{\\colortbl\\red999\\green-4;}\\cf1 x}",
        QByteArray("{\\rtf1 nul\0bytes", 16),
        deep,
    };
    for (const QByteArray& data : cases) {
        QTextDocument doc;
        // Only the first 40 bytes are printed, to name the failing case.
        EXPECT_TRUE(ImportRtf(data, doc)) << data.left(40).constData();
    }
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf("{\\rtf1 \\fs-5 x}", doc));
    // A negative \fs must not give a zero or negative size.
    EXPECT_GT(runs(doc, 0).value(0).format.fontPointSize(), 0.0);
    ASSERT_TRUE(ImportRtf(deep, doc));
    // Text before the unclosed groups survives, even though no group ever ends.
    EXPECT_TRUE(doc.toPlainText().startsWith("start"));

    // Nesting as deep as a file of braces goes is read as written: what it
    // holds, escaped braces included, and the text after it.
    const int depth = 30000;
    QByteArray braces = "{\\rtf1 start";
    braces += QByteArray(depth, '{');
    // The escaped braces are literal text and the bold group adds "x". The spaces come from the
    // spaces written in the input.
    braces += "deep \\} \\{ {\\b x}";
    braces += QByteArray(depth, '}');
    braces += " end}";
    ASSERT_TRUE(ImportRtf(braces, doc));
    // 30000 opening braces and 30000 closing braces add nothing to the text. What is read is
    // "start", the inner text, then " end".
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("startdeep } { x end"));

    // Not RTF at all.
    EXPECT_FALSE(LooksLikeRtf("{\\rtx1 x}"));
    // doc still holds the previous import. A failed import leaves it empty rather than keeping
    // that text.
    EXPECT_FALSE(ImportRtf("plain words", doc));
    EXPECT_TRUE(doc.isEmpty());
}

// Rich text is read in the charset it names (ours names UTF-8); a file that
// names none is read as every text file is: UTF-8 when it is valid UTF-8,
// else GBK.
TEST(ZoneText, RichTextIsReadInTheCharsetItNamesOrAsTextFilesAre)
{
    // Mixes CJK and accented Latin, so a wrong charset changes the read-back text.
    const QString text = QString::fromUtf8("中文 Café");
    QTextDocument ours;
    PrepareZoneDocument(ours);
    ours.setPlainText(text);
    // The same text as non-UTF-8 bytes, used as the body of the GBK cases.
    const QByteArray gbk = toAnsi(text);
    // Wraps a head fragment and a paragraph body into a minimal HTML page.
    const auto html = [](const QByteArray& head, const QByteArray& body) {
        return "<html><head>" + head + "</head><body><p>" + body + "</p></body></html>";
    };
    QByteArray utf16("\xFF\xFE", 2);
    // UTF-16 little-endian after its FF FE mark: the low byte of each QChar, then the high byte.
    // This works because every character in the text is a single UTF-16 unit.
    for (QChar c : QString::fromUtf8(html("", text.toUtf8())))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"ours, UTF-8 named", ZoneRichTextBytes(ours)},
        {"GBK named by a meta charset", html("<meta charset=\"gb2312\">", gbk)},
        {"GBK named by a content type", html("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\">", gbk)},
        {"nothing named, valid UTF-8", html("", text.toUtf8())},
        {"nothing named, GBK", html("", gbk)},
        {"UTF-16 with its mark", utf16},
    };
    for (const auto& c : cases) {
        ZoneTextDocument doc;
        // Every case, whichever charset is named or guessed, must read back to the same plain
        // text.
        ASSERT_TRUE(ReadZoneRichText(c.bytes, doc)) << c.what;
        EXPECT_EQ(doc.toPlainText(), text) << c.what;
    }
}

TEST(ZoneText, LoadingByFileStyle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString utf16le = dir.filePath("a.txt");
    const QString utf16be = dir.filePath("b.txt");
    const QString utf8 = dir.filePath("c.txt");
    const QString gbk = dir.filePath("d.txt");
    const QString rtf = dir.filePath("e.rtf");
    const QString notRtf = dir.filePath("f.rtf");
    const QString txtf = dir.filePath("g.txtf");
    const QString binary = dir.filePath("h.txts");
    // The expected texts below show that a CRLF, or a lone CR, each become one "\n".
    ASSERT_TRUE(writeFile(utf16le, QByteArray::fromHex("fffe2d4e0d000a00410042000a004300")));
    ASSERT_TRUE(writeFile(utf16be, QByteArray::fromHex("feff4e2d000d000a0041")));
    ASSERT_TRUE(writeFile(utf8, QByteArray::fromHex("efbbbfe4b8ad0d41")));
    ASSERT_TRUE(writeFile(gbk, QByteArray::fromHex("d6d00d0a41")));
    ASSERT_TRUE(writeFile(rtf, kEditorFile));
    ASSERT_TRUE(writeFile(notRtf, "OPEN 24 HOURS"));
    // Bytes that are neither text nor our rich text, used to show that rich-text loading refuses
    // them.
    ASSERT_TRUE(writeFile(binary, QByteArray::fromHex("0001020304ff00fe")));
    {
        QTextDocument src;
        PrepareZoneDocument(src);
        src.setHtml("<p style=\"color:#00ff00\">Sale <b>today</b></p><p>second</p>");
        // A vertical shift of 2 is saved with the rich text, so later checks can see it survive
        // the load.
        SetDocumentVShift(src, 2);
        ASSERT_TRUE(SaveZoneRichText(src, txtf));
    }

    struct Case {
        QString path;
        int style;
        bool loaded;
        QString text;
    } cases[] = {
        {utf16le, FileStyleTxt, true, QString::fromUtf8("中\nAB\nC")},
        {utf16be, FileStyleTxt, true, QString::fromUtf8("中\nA")},
        {utf8, FileStyleTxt, true, QString::fromUtf8("中\nA")},
        {gbk, FileStyleTxt, true, QString::fromUtf8("中\nA")},
        {rtf, FileStyleRtf, true, "OPEN 24 HOURS\nFresh coffee, tea and cake\nold price"},
        {txtf, FileStyleTxtf, true, "Sale today\nsecond"},
        {txtf, FileStyleTxts, true, "Sale today\nsecond"},
        {notRtf, FileStyleRtf, false, "NIL"},           // no "{\rtf"
        {binary, FileStyleTxts, false, "NIL"},          // not our rich text
        {dir.filePath("missing.txt"), FileStyleTxt, false, "NIL"},
        {dir.filePath("missing.rtf"), FileStyleRtf, false, "NIL"},
        {utf8, 7, false, "NIL"},                         // a picture style
        {QString(), FileStyleTxtf, false, "NIL"},
    };
    // The document is filled first, so a failed load must replace that text with "NIL" rather than
    // leave it. The margin must be 0 after every load, whether it succeeds or fails.
    for (const Case& c : cases) {
        ZoneTextDocument doc;
        doc.setPlainText("left over from the previous file");
        EXPECT_EQ(LoadZoneTextDocument(doc, c.path, c.style, 0), c.loaded) << c.path.toStdString();
        EXPECT_EQ(doc.toPlainText(), c.text) << c.path.toStdString();
        EXPECT_EQ(doc.documentMargin(), 0.0);
    }

    // Our rich text keeps its colours and its vertical placement; one running
    // line turns wrapping off.
    ZoneTextDocument doc;
    // With the last argument 1, our own rich text loads without wrapping and keeps its saved shift
    // of 2.
    ASSERT_TRUE(LoadZoneTextDocument(doc, txtf, FileStyleTxtf, 1));
    EXPECT_EQ(DocumentVShift(doc), 2);
    EXPECT_EQ(doc.defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(runs(doc, 0).value(0).format.foreground().color(), QColor(0, 255, 0));
    // Loading into the same document with 0 turns wrapping back on.
    ASSERT_TRUE(LoadZoneTextDocument(doc, txtf, FileStyleTxtf, 0));
    EXPECT_NE(doc.defaultTextOption().wrapMode(), QTextOption::NoWrap);
    // An RTF file with one running line still wraps (only our own format is told not to).
    ASSERT_TRUE(LoadZoneTextDocument(doc, rtf, FileStyleRtf, 1));
    EXPECT_NE(doc.defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(DocumentVShift(doc), 0);

    // The "NIL" document: red, 9 points.
    ASSERT_FALSE(LoadZoneTextDocument(doc, notRtf, FileStyleRtf));
    const QTextCharFormat nil = runs(doc, 0).value(0).format;
    EXPECT_EQ(nil.foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(nil.font().pointSizeF(), 9.0);
    // The "NIL" placeholder fits on a single 32×16 page.
    EXPECT_EQ(RenderPagedText(doc, 32, 16, 0, PlaneFormat{}).pageCount, 1);
}
