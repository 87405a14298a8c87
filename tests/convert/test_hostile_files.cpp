// Damaged and hostile zone text files cannot hang the program, nor make it
// send what Qt would not draw. Qt itself measures every file first (the text
// checker, convert/check/TextChecker.h): a file it reads and lays out within
// the limits is read as written, and drawn, sent and previewed exactly as
// Qt draws it; any other is refused whole and told. Sizes of every
// magnitude, NaN and infinities, spans and grids of millions of cells,
// tables nested deep, nesting tens of thousands deep, long selectors, words
// of tens of thousands of letters, random and damaged rich text and RTF:
// each is one or the other, and the program's own work on it stays within
// the time goal of a zone file. What a file names is read only from regular
// files of bounded size, never from a device or a pipe. What the drawing
// stage bounds (pages found dark without drawing them, what one transfer
// carries) holds on files read as written.
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"

#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/WorkClock.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <random>

using namespace kestrova;
using test::AsQtDrawsOptions;
using test::ExpectDrawnAsQtDrawsOnEveryZone;
using test::ExpectEachRefusedOrDrawn;
using test::ExpectRefusedOrDrawnAsQtDraws;
using test::HostileCase;
using test::Outcome;
using test::TextZone;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_hostile_files", /*deleteAtEnd=*/true));

using test::kGoalTimes;
using test::kHostileTimes;

const PlaneFormat kOne{1, 1, 8, 0};
const PlaneFormat kFullColour{3, 1, 8, 0};

struct Timings {
    qint64 load = 0; // wall-clock ms
    qint64 render = 0; // all pages, by the file's own rendering
    qint64 preview = 0;
    double cpuLoad = 0, cpuRender = 0, cpuPreview = 0; // what each cost, in CPU ms
    double checkerMs = 0; // what the checker's work on the file cost, in CPU ms
    RenderedPages pages; // of the file's own rendering
    QImage shown;        // its preview
    bool loaded = false;
    QString refusal; // why the checker refused it; empty when it was read
    double cpu() const { return cpuLoad + cpuRender + cpuPreview; }
};

// Loads, renders and previews the file as the conversion and the design
// surface do, on a 64 x 16 zone unless told otherwise.
Timings timeZoneFile(const QString& path, int style, int showStyle, int effect = 0, int w = 64, int h = 16)
{
    Timings t;
    const test::Watchdog watchdog(test::kHangMs, "loading, rendering and previewing " + path.toStdString());
    const qint64 checkerBefore = TextChecker::shared().checkerWorkNs();
    test::WorkClock clock;
    ZoneTextDocument doc;
    t.loaded = LoadZoneTextDocument(doc, path, style, showStyle, w);
    t.load = clock.wallMs(), t.cpuLoad = clock.cpuMs();
    t.refusal = doc.refusal();
    clock.restart();
    t.pages = RenderText(doc, ChooseTextRendering(showStyle, effect), w, h, 0, kOne);
    t.render = clock.wallMs(), t.cpuRender = clock.cpuMs();
    clock.restart();
    t.shown = RenderZoneFilePreview(path, style, showStyle, effect, w, h, 1, 1);
    t.preview = clock.wallMs(), t.cpuPreview = clock.cpuMs();
    t.checkerMs = double(TextChecker::shared().checkerWorkNs() - checkerBefore) / 1e6;
    return t;
}

// The file cost at most `times` what an ordinary file of 64 KiB costs.
void expectInTime(const Timings& t, const std::string& what, double times = kHostileTimes)
{
    EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(t.cpu(), times)) << what << " (the checker's work " << t.checkerMs
                                                                   << " ms)";
}

// The times of a file for the test's properties.
std::string timesOf(const Timings& t)
{
    return QStringLiteral("%1 %2 %3 ms, program %4 ms, checker %5 ms%6")
        .arg(t.load)
        .arg(t.render)
        .arg(t.preview)
        .arg(t.cpu(), 0, 'f', 0)
        .arg(t.checkerMs, 0, 'f', 0)
        .arg(t.refusal.isEmpty() ? QString() : QStringLiteral(", refused"))
        .toStdString();
}

QString writeZoneFile(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFileAtomic(path, bytes) ? path : QString();
}

QByteArray richText(const QByteArray& body) { return "<html><body>" + body + "</body></html>"; }

// The CRC of a PNG chunk's type and data.
quint32 pngCrc(const char* bytes, qsizetype size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= uchar(bytes[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG picture of side x side pixels in one colour whose last row is
// missing: it is read in full before it fails.
QByteArray damagedPng(int side, QRgb colour)
{
    QImage image(side, side - 1, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    // The header says one row more (IHDR: its height at byte 20, its CRC at 29).
    qToBigEndian<quint32>(quint32(side), png.data() + 20);
    qToBigEndian<quint32>(pngCrc(png.constData() + 12, 17), png.data() + 29);
    return png;
}

// The same picture with a note (a text chunk after its header): pictures
// alike, in files of different bytes.
QByteArray notedPng(const QByteArray& png, const QByteArray& note)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(note.size() + 8), chunk.data());
    chunk += "tEXtComment" + QByteArray(1, '\0') + note;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(chunk.constData() + 4, chunk.size() - 4), crc.data());
    QByteArray noted = png;
    noted.insert(33, chunk + crc);
    return noted;
}

// Tables nested `levels` deep: each table of the outer levels holds two
// tables in its one row, each table of the last level `cells` cells in
// rows of ten; the text of every cell of the last level is "x".
QByteArray nestedTables(int levels, int cells)
{
    QByteArray inner = "<table border=\"1\"><tr>";
    for (int i = 0; i < cells; ++i)
        inner += (i && i % 10 == 0 ? "</tr><tr><td>x</td>" : "<td>x</td>");
    inner += "</tr></table>";
    for (int l = 1; l < levels; ++l)
        inner = "<table><tr><td>" + inner + "</td><td>" + inner + "</td></tr></table>";
    return inner;
}

// Repeats a part until the file would pass 64 KiB.
QByteArray upTo64K(const QByteArray& head, const QByteArray& part, const QByteArray& tail)
{
    QByteArray bytes = head;
    while (bytes.size() + part.size() + tail.size() <= 64 * 1024)
        bytes += part;
    return bytes + tail;
}

} // namespace

// Sizes of every magnitude in RTF and in our rich text (spacing, indents,
// letters, line heights, paddings, borders, widths, spans of a hundred
// thousand cells, pictures, rules and list indents of a hundred million
// pixels, some of which Qt laid out for minutes): each file is refused whole
// or drawn as Qt draws it, the program's own work within the goal. What a
// sign can show comes through RTF as written.
TEST(HostileFiles, HugeSizesAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    std::vector<HostileCase> cases;
    const char* rtf[] = {
        "{\\rtf1 \\sa255555555 a\\par b}",
        "{\\rtf1 \\sb255555555 a\\par b}",
        "{\\rtf1 \\li255555555 abc def\\par b}",
        "{\\rtf1 \\ri255555555\\fi-255555555 abc def\\par b}",
        "{\\rtf1 \\fs99999999 abc\\par b}",
        "{\\rtf1 \\sa2147483647\\sb-2147483648\\li-99999999999999 a\\par\\par\\par b}",
    };
    for (const char* r : rtf)
        cases.push_back({r, QStringLiteral("s.rtf"), r});
    // Those Qt lays out for minutes (more than one of its work on the
    // machine this was written on) are refused at the CPU limit on any
    // machine.
    const struct {
        const char* html;
        Outcome expect;
    } html[] = {
        {"<p style=\"margin-top:99999999px\">a</p><p style=\"margin-bottom:99999999px\">b</p><p>c</p>",
         Outcome::RefusedOrDrawn},
        {"<p>a</p><p style=\"margin-top:17000000px\">b</p>", Outcome::Refused}, // minutes of Qt's layout
        {"<p style=\"margin-left:99999999px; text-indent:-99999999px\">a b c</p>", Outcome::RefusedOrDrawn},
        {"<p><span style=\"font-size:99999999pt\">a</span><span style=\"font-size:99999999px\">b</span></p>",
         Outcome::RefusedOrDrawn},
        {"<p style=\"line-height:99999999px\">a</p><p style=\"line-height:9999999%\">b</p>", Outcome::RefusedOrDrawn},
        {"<table cellpadding=\"99999999\" cellspacing=\"99999999\" border=\"99999999\" width=\"99999999\">"
         "<tr><td width=\"99999999\">a</td></tr></table>",
         Outcome::RefusedOrDrawn},
        {"<p><span style=\"letter-spacing:99999999px; word-spacing:99999999px\">a b c</span></p>",
         Outcome::RefusedOrDrawn},
        // A cell's own padding: minutes of Qt's layout.
        {"<table><tr><td style=\"padding:99999999px\">y</td></tr></table>", Outcome::Refused},
        {"<table><tr><td style=\"padding-left:99999999px; padding-top:-99999999px; border-width:99999999px\">y</td>"
         "<td>z</td></tr></table>",
         Outcome::RefusedOrDrawn},
        // Spans: the grid the parser builds, and every layout walks (0.8 s of Qt's work; three such, 2.9 s).
        {"<table><tr><td colspan=\"99999\">y</td></tr><tr><td>a</td><td>b</td></tr></table>", Outcome::RefusedOrDrawn},
        {"<table><tr><td rowspan=\"99999\" colspan=\"&#57;9999\">y</td><td>z</td></tr><tr><td>a</td></tr></table>",
         Outcome::RefusedOrDrawn},
        {"<table><tr><td colspan=99999>a</td><td colspan=99999>b</td><td colspan=99999>c</td></tr>"
         "<tr><td>d</td></tr></table>",
         Outcome::RefusedOrDrawn},
        {"<p>a<img src=\"none.png\" width=\"99999999\" height=\"99999999\">b</p>", Outcome::RefusedOrDrawn},
        {"<hr width=\"99999999\"><p style=\"-qt-block-indent:99999\">a</p>", Outcome::RefusedOrDrawn},
        {"<ul style=\"-qt-list-indent:99999\"><li>a</li></ul>", Outcome::RefusedOrDrawn},
    };
    for (const auto& h : html)
        cases.push_back({h.html, QStringLiteral("s.txtf"), richText(h.html), h.expect, TextCheckVerdict::TooMuchWork});
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});

    // What a sign can show comes through as written.
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf("{\\rtf1 \\sb300\\sa150\\li450\\fi-150\\fs72 a\\par b}", doc));
    const QTextBlockFormat f = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(f.topMargin(), 20);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 10);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 30);
    EXPECT_DOUBLE_EQ(f.textIndent(), -10);
    EXPECT_DOUBLE_EQ(doc.begin().begin().fragment().charFormat().fontPointSize(), 36);
}

// Spans however a file writes them (quotes or none, any case, blanks,
// signs, character references, beyond what a grid holds), tables nested 18
// and 30 deep (after and around stray closing tags), a row of 5,000 cells
// over 9,000 rows (45 million cells: Qt's parser itself would not end),
// cells that make tables of their own, 30 x 30 cells spanning 16 x 16, and
// tables four deep around 3,920 cells (over a second of Qt's layout): each
// file is refused whole or drawn as Qt draws it, the program's own work
// within the goal. Tables nested as pages nest them, spans within a table
// and tables four deep around 480 cells are read as written.
TEST(HostileFiles, TablesSpansAndGridsAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    auto nested = [](int depth) {
        QByteArray h;
        for (int i = 0; i < depth; ++i)
            h += "<table><tr><td>";
        h += "x";
        for (int i = 0; i < depth; ++i)
            h += "</td><td>y</td></tr></table>";
        return h;
    };
    QByteArray spans = "<table>";
    for (int r = 0; r < 30; ++r) {
        spans += "<tr>";
        for (int c = 0; c < 30; ++c)
            spans += "<td rowspan=16 colspan=16>a</td>";
        spans += "</tr>";
    }
    spans += "</table>";
    QByteArray grid = "<table><tr>";
    for (int c = 0; c < 300; ++c)
        grid += "<td>a";
    for (int r = 0; r < 300; ++r)
        grid += "<tr>";
    grid += "</table>";
    std::vector<HostileCase> cases = {
        {"18 nested tables", QStringLiteral("t.txtf"), richText(nested(18))},
        {"30 nested tables", QStringLiteral("t.txtf"), richText(nested(30))},
        {"30 nested tables after a stray </br>", QStringLiteral("t.txtf"), richText("<p>Open</br></p>" + nested(30))},
        {"30 nested tables with a stray </img> inside", QStringLiteral("t.txtf"),
         richText(nested(15) + "</img>" + nested(15))},
        {"9,000 rows below a row of 5,000 cells after a stray </br>", QStringLiteral("t.txtf"),
         richText("<p>Open</br></p><table><tr>" + QByteArray("<td>a").repeated(5000)
                  + QByteArray("<tr>").repeated(9000) + "</table>"),
         Outcome::Refused, TextCheckVerdict::TooMuchWork},
        {"cells that make tables of their own", QStringLiteral("t.txtf"), richText(QByteArray("<td>y</tr>").repeated(40))},
        {"30 x 30 cells spanning 16 x 16", QStringLiteral("t.txtf"), richText(spans)},
        {"300 rows below a row of 300 cells", QStringLiteral("t.txtf"), richText(grid)},
        {"spans in names the parser decodes", QStringLiteral("t.txtf"),
         richText("<table><tr><t&#100; colspan=999 rowspan=999>a</td></tr>"
                  + QByteArray("<tr><td>a</td></tr>").repeated(300) + "</table>")},
        {"four levels, 3,934 cells", QStringLiteral("deep.txtf"), richText(nestedTables(4, 490))},
    };
    const char* cells[] = {"<td colspan=\"99\">",     "<td colspan='99'>",       "<td colspan=99>",
                           "< td colspan=99>",        "<TD COLSPAN=99>",         "<td \"colspan\"=99>",
                           "<td colspan=99/>",        "<td x=5 colspan = 99>",   "<td colspan=\" 99 \">",
                           "<td colspan=+99>",        "<th colspan=\"99\">",     "<td colspan=\"&#57;&#57;\">",
                           "<td colspan=\"&#x39;9\">", "<td colspan=\"&nbsp;99\">", "<td colspan=9999999999>",
                           "<td colspan=-99>",        "<td colspan=\"1e2\">",    "<td colspan=\"12\">",
                           "<td colspan=99999>"};
    for (const char* cell : cells)
        cases.push_back({cell, QStringLiteral("span.txtf"),
                         richText("<table><tr>" + QByteArray(cell) + "a</td></tr></table>")});
    // Read as written, as a page nests its tables and spans its cells.
    QByteArray rows = "<table border=\"1\"><tr><td rowspan=\"99\">a</td><td colspan=\"40\">b</td></tr>";
    for (int i = 0; i < 40; ++i)
        rows += "<tr><td>c</td></tr>";
    cases.push_back({"spans within a table", QStringLiteral("spans.txtf"), richText(rows + "</table>"), Outcome::Drawn});
    cases.push_back({"tables four deep and a span", QStringLiteral("four.txtf"),
                     richText(nested(4) + "<table border=\"1\"><tr><td colspan=\"2\">a</td></tr><tr><td>b</td>"
                                          "<td>c</td></tr></table>"),
                     Outcome::Drawn});
    cases.push_back({"four levels, 494 cells", QStringLiteral("within.txtf"), richText(nestedTables(4, 60)), Outcome::Drawn});
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
    ExpectEachRefusedOrDrawn(dir, {cases.back()}, {64, 16, 7});

    // The spans read as written span as the file says.
    ZoneTextDocument loaded;
    ASSERT_TRUE(LoadZoneTextDocument(loaded, dir.filePath(QStringLiteral("spans.txtf")), FileStyleTxtf, 0, 64));
    auto* table = qobject_cast<QTextTable*>(loaded.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).rowSpan(), 41);
    EXPECT_EQ(table->cellAt(0, 1).columnSpan(), 40);
}

// Many runs of text in one paragraph (RTF and our rich text, 64 KiB of
// them) and words of tens of thousands of letters: each file is refused
// whole or drawn as Qt draws it, the program's own work within the goal. A
// word of thousands of letters is read as written, and so are all its
// letters.
TEST(HostileFiles, ManyRunsAndLongWordsAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    const QString word(4096, QLatin1Char('w'));
    const std::vector<HostileCase> cases = {
        {"RTF runs", QStringLiteral("runs.rtf"), upTo64K("{\\rtf1 ", "{\\b a}b", "}")},
        {"rich text runs", QStringLiteral("runs.txtf"), upTo64K("<html><body><p>", "<b>a</b>b", "</p></body></html>")},
        {"one word", QStringLiteral("word.txtf"), upTo64K("<html><body><p>", "w", "</p></body></html>")},
        {"two words of 2,048 and 9,000 letters", QStringLiteral("two.txtf"),
         richText("<p>" + QByteArray(2048, 'w') + " " + QByteArray(9000, 'x') + "</p>")},
        {"a word of 4,096 letters", QStringLiteral("limit.txtf"), richText("<p>" + word.toUtf8() + " and more</p>"),
         Outcome::Drawn},
    };
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, dir.filePath(QStringLiteral("limit.txtf")), FileStyleTxtf, 0, 64));
    EXPECT_EQ(doc.toPlainText(), word + QStringLiteral(" and more"));
}

// Style rules and nesting that make Qt's parser work with their product (a
// long selector over deeply nested elements, many rules over many
// elements, sheets linked and imported, elements opened again by closing a
// line break, paragraphs in thousands of nested elements): each file is
// refused whole or drawn as Qt draws it, the program's own work within the
// goal. (Nesting 20,000 deep is refused in test_files_as_written.)
TEST(HostileFiles, LongSelectorsAndDeepNestingAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("long.css"), "div " + QByteArray("div ").repeated(2000) + "{color:red}"));
    QByteArray lettered;
    for (int i = 0; i < 1000; ++i)
        lettered += "<div>" + QByteArray(1, char('a' + i % 26));
    const std::vector<HostileCase> cases = {
        {"a selector of 1,000 compounds over 1,000 nested elements", QStringLiteral("s.txtf"),
         "<html><head><style>" + QByteArray("div ").repeated(1000) + "{color:red}</style></head><body>"
             + QByteArray("<div>").repeated(1000) + "x</body></html>"},
        {"2,500 rules over 2,500 elements", QStringLiteral("s.txtf"),
         "<html><head><style>" + QByteArray("div{color:red}").repeated(2500) + "</style></head><body>"
             + QByteArray("<div>a</div>").repeated(2500) + "</body></html>"},
        {"a linked sheet over nested elements", QStringLiteral("s.txtf"),
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"long.css\"></head><body>"
             + QByteArray("<div>").repeated(2000) + "x</body></html>"},
        {"an imported sheet over nested elements", QStringLiteral("s.txtf"),
         "<html><head><style>@import url(long.css);</style></head><body>" + QByteArray("<span>").repeated(2000)
             + "x</body></html>"},
        {"1,000 nested elements of a letter each", QStringLiteral("s.txtf"), richText(lettered)},
        {"8,000 line breaks in 10,000 nested elements", QStringLiteral("s.txtf"),
         richText(QByteArray("<b>").repeated(10000) + QByteArray("<br>").repeated(8000) + "x")},
        {"elements opened again by closing a line break", QStringLiteral("s.txtf"),
         richText(QByteArray("<i><br></i></br>").repeated(5000) + "x")},
        {"paragraphs and blocks in 8,000 nested elements", QStringLiteral("s.txtf"),
         richText(QByteArray("<font>").repeated(8000) + QByteArray("<p>y").repeated(3000))},
    };
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
}

namespace {

// Random soups of tags: how the parser nests, closes and places tables,
// cells and spans, what it makes of closing tags of elements that hold
// nothing ("</br>", "</img>", "</hr>", "</meta>") among tables, blanks,
// text, references and comments, and of style elements, comments and
// misplaced tags in soups of up to 3,000 tags.
// A soup of `count` parts: start tags (tag() names them, startTag() writes
// them), closing tags, text and the fillers.
QString tagSoup(std::mt19937& random, int count, const std::function<QString()>& tag,
                const std::function<QString(const QString&)>& startTag, const QString& text,
                const QString (&fillers)[2])
{
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    QString html;
    for (int i = 0; i < count; ++i) {
        const QString name = tag();
        switch (between(0, 9)) {
        case 0: case 1: case 2: case 3: case 4:
            html += startTag(name);
            break;
        case 5: case 6: case 7:
            html += QStringLiteral("</") + name + QLatin1Char('>');
            break;
        case 8:
            html += text;
            break;
        default:
            html += fillers[between(0, 1)];
            break;
        }
    }
    return html;
}

QString tableSoup(std::mt19937& random)
{
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "thead", "tbody", "tfoot", "caption", "p", "div", "span",
                          "b", "li", "ul", "dl", "dt", "dd", "body", "head", "html", "qt", "img", "br", "hr",
                          "pre", "font", "h1", "blockquote", "a", "ol", "center"};
    static const QString fillers[2] = {QStringLiteral("<!--<table>-->"), QStringLiteral("<p>y")};
    return tagSoup(
        random, between(1, 16),
        [&] { return QString::fromLatin1(between(0, 2) ? tags[between(0, int(std::size(tags)) - 1)] : tags[between(0, 3)]); },
        [&](const QString& tag) {
            QString start = QLatin1Char('<') + tag;
            if (between(0, 3) == 0)
                start += QStringLiteral(" colspan=%1").arg(between(1, 4));
            if (between(0, 4) == 0)
                start += QStringLiteral(" rowspan=\"%1\"").arg(between(1, 4));
            return start + (between(0, 9) == 0 ? QStringLiteral("/>") : QStringLiteral(">"));
        },
        QStringLiteral("x"), fillers);
}

QString strayClosingSoup(std::mt19937& random)
{
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "p", "b", "td", "tr", "br", "img",
                          "hr",    "meta", "td", "span", "pre", "tbody"};
    const char* empty[] = {"br", "img", "hr", "meta"};
    QString html;
    for (int i = between(1, 24); i > 0; --i) {
        switch (between(0, 9)) {
        case 0: case 1: case 2: case 3:
            html += QStringLiteral("<%1%2>").arg(QLatin1String(tags[between(0, int(std::size(tags)) - 1)]),
                                                 between(0, 5) ? QString() : QStringLiteral(" colspan=2"));
            break;
        case 4: case 5:
            html += QStringLiteral("</%1>").arg(QLatin1String(
                between(0, 1) ? empty[between(0, 3)] : tags[between(0, int(std::size(tags)) - 1)]));
            break;
        case 6: html += QStringLiteral(" "); break;
        case 7: html += QStringLiteral("\n"); break;
        case 8: html += QStringLiteral("x"); break;
        default: html += between(0, 1) ? QStringLiteral("<!-- c -->") : QStringLiteral("&nbsp;"); break;
        }
    }
    return html;
}

QString nestingSoup(std::mt19937& random, int count)
{
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "thead", "tbody", "caption", "p", "div", "span", "b", "li",
                          "ul", "dl", "dt", "dd", "body", "head", "html", "qt", "img", "br", "hr", "pre", "font",
                          "h1", "blockquote", "a", "center", "style", "title", "link", "meta", "xyz"};
    static const QString fillers[2] = {QStringLiteral("<!-- <b> -->"), QStringLiteral("p { color: red }")};
    return tagSoup(
        random, count, [&] { return QString::fromLatin1(tags[between(0, int(std::size(tags)) - 1)]); },
        [&](const QString& tag) {
            return QLatin1Char('<') + tag + (between(0, 3) ? QString() : QStringLiteral(" class=\"c\""))
                   + (between(0, 9) ? QStringLiteral(">") : QStringLiteral("/>"));
        },
        QStringLiteral("text "), fillers);
}

} // namespace

// Seeded random soups of tags (tables, cells and spans opened and closed
// anywhere, closing tags of elements that hold nothing, comments, style
// elements, up to 3,000 tags) are read as Qt reads them: each is drawn,
// previewed and sent as Qt draws it every part, or refused whole, the
// program's own work within the goal. The soups are Qt's odd corners, not
// its slow ones: none is refused.
TEST(HostileFiles, RandomSoupsOfTagsAreDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    std::mt19937 random(0x7ab1e5u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    int refused = 0;
    for (int run = 0; run < 240; ++run) {
        QString soup;
        switch (run % 4) {
        case 0: soup = tableSoup(random); break;
        case 1: soup = strayClosingSoup(random); break;
        case 2: soup = nestingSoup(random, between(1, 16)); break;
        default: soup = nestingSoup(random, between(100, 3000)); break;
        }
        // Our rich text: the parser's test sees a tag before any text.
        const QByteArray bytes = "<html><body>" + soup.toUtf8();
        const QString path = writeZoneFile(dir, QStringLiteral("soup.txtf"), bytes);
        const TextZone zone{between(8, 128), between(8, 32), between(0, 3) == 0 ? 7 : 0};
        const test::ProgramRun r = ExpectRefusedOrDrawnAsQtDraws(path, FileStyleTxtf, 0, zone, bytes.left(300).toStdString());
        refused += r.refused;
        if (HasFailure())
            break;
    }
    EXPECT_EQ(refused, 0);
}

// What a zone file names (pictures, backgrounds, style sheets) is read only
// from regular files of bounded size, never from a device, a pipe or a
// directory; anything else is left out, the text still shows, nothing blocks.
TEST(HostileFiles, WhatAFileNamesIsReadOnlyFromRegularFiles)
{
    QTemporaryDir dir;
    const QString pipe = test::MakeNamedPipe(dir);
    ASSERT_FALSE(pipe.isEmpty());
    const test::PipeUnblocker unblocker(pipe);
    const QByteArray p = QFile::encodeName(pipe), d = QFile::encodeName(dir.path());
    const QByteArray cases[] = {
        "<p>a<img src=\"/dev/zero\">b</p>",
        "<table style=\"background-image:url(/dev/zero)\"><tr><td>a</td></tr></table><p>b</p>",
        "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></head><p>ab</p>",
        "<p>a<img src=\"" + p + "\">b</p>",
        "<p>a<img src=\"file://" + p + "\" width=\"20\" height=\"10\">b</p>",
        "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + p + "\"></head><p>ab</p>",
        "<head><style>@import url(" + p + ");</style></head><p>ab</p>",
        "<table background=\"" + p + "\"><tr><td>a</td></tr></table><p>b</p>",
        "<p>a<img src=\"" + d + "\">b</p>",
        "<p>a<img src=\"" + d + "/missing.png\">b</p>",
        "<p>a<img src=\"/dev/null\">b<img src=\"/proc/self/mem\"></p>",
    };
    for (const QByteArray& body : cases) {
        for (int style : {int(FileStyleTxtf), int(FileStyleTxts)}) {
            const int showStyle = style == FileStyleTxts ? 1 : 0;
            const QString path = writeZoneFile(dir, style == FileStyleTxts ? "f.txts" : "f.txtf", richText(body));
            const int readers = unblocker.readersFound();
            const Timings t = timeZoneFile(path, style, showStyle, 0, 96, 32);
            EXPECT_EQ(unblocker.readersFound(), readers) << "the pipe was opened: " << body.toStdString();
            EXPECT_TRUE(t.refusal.isEmpty()) << body.toStdString() << ": " << t.refusal.toStdString();
            expectInTime(t, body.toStdString(), kGoalTimes);
            EXPECT_TRUE(t.loaded) << body.toStdString();
            EXPECT_GT(t.pages.pageCount, 0) << body.toStdString(); // the text still shows
            EXPECT_GT(test::LitPixels(t.shown), 0) << body.toStdString();
        }
    }
}

// A picture or a style sheet in a regular file is read and shown as before.
TEST(HostileFiles, PicturesAndStyleSheetsInRegularFilesStillShow)
{
    QTemporaryDir dir;
    QImage red(24, 12, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath("red.png")));
    ASSERT_TRUE(writeFileAtomic(dir.filePath("green.css"), "p { color: #00ff00 }"));
    const QByteArray png = QFile::encodeName(dir.filePath("red.png"));
    const QString picture = writeZoneFile(dir, "picture.txtf", richText("<p><img src=\"" + png + "\"></p>"));
    const QImage withPicture = RenderZoneFilePreview(picture, FileStyleTxtf, 0, 0, 32, 16, 1, 1);
    EXPECT_EQ(test::LitPixels(withPicture, qRgb(255, 0, 0)), 24 * 12);
    const QByteArray base64 = "data:image/png;base64," + [&] {
        QByteArray bytes;
        readWholeFile(dir.filePath("red.png"), bytes);
        return bytes.toBase64();
    }();
    const QString inlined = writeZoneFile(dir, "inlined.txtf", richText("<p><img src=\"" + base64 + "\"></p>"));
    EXPECT_EQ(RenderZoneFilePreview(inlined, FileStyleTxtf, 0, 0, 32, 16, 1, 1), withPicture);
    const QString styled = writeZoneFile(dir, "styled.txtf",
                                         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\""
                                             + QFile::encodeName(dir.filePath("green.css"))
                                             + "\"></head><body><p>Open</p></body></html>");
    EXPECT_GT(test::LitPixels(RenderZoneFilePreview(styled, FileStyleTxtf, 0, 0, 64, 16, 2, 1), qRgb(0, 255, 0)), 0);
}

// A file whose text Qt reads as written loads exactly as the parser reads
// it, through the checker, and is drawn and sent the same.
TEST(HostileFiles, ACorrectFileIsLoadedAsItIsWritten)
{
    QTemporaryDir dir;
    QTextDocument written;
    PrepareZoneDocument(written);
    written.setHtml(QStringLiteral(
        "<p style=\"margin-top:6px; margin-bottom:4px; text-indent:8px; line-height:120%\">"
        "<span style=\"font-size:14pt; color:#ff0000; letter-spacing:1px\">Open</span> daily</p>"
        "<table border=\"1\" cellpadding=\"2\" cellspacing=\"1\" width=\"90\">"
        "<tr><td colspan=\"2\" style=\"padding:3px\">Menu</td></tr>"
        "<tr><td rowspan=\"2\" width=\"30\">Tea</td><td>1.50</td></tr><tr><td>2.00</td></tr></table>"
        "<ul style=\"-qt-list-indent:2\"><li>cake</li></ul><hr width=\"40\">"
        "<p style=\"-qt-block-indent:1\">a<img src=\"none.png\" width=\"12\" height=\"10\">b</p>"));
    const QByteArray bytes = ZoneRichTextBytes(written);
    const QString path = writeZoneFile(dir, QStringLiteral("menu.txtf"), bytes);
    ZoneTextDocument loaded;
    ASSERT_TRUE(LoadZoneTextDocument(loaded, path, FileStyleTxtf, 0, 96));
    QTextDocument parsed;
    PrepareZoneDocument(parsed);
    parsed.setHtml(QString::fromUtf8(bytes));
    EXPECT_EQ(loaded.toHtml(), parsed.toHtml());
    const RenderedPages a = RenderPagedText(loaded, 96, 32, 0, kOne);
    const RenderedPages b = RenderPagedText(parsed, 96, 32, 0, kOne);
    EXPECT_EQ(a.records, b.records);
    EXPECT_GT(a.pageCount, 0);
    ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{96, 32}, {96, 32, 7}}, "a menu");
}

// Random and damaged rich text: sizes of every magnitude in styles and
// attributes of every element, tables with spans, pictures, lists, stray
// bytes, cut and repeated parts, as pages and as running lines on zones of
// every size. Each file is refused whole or drawn, previewed and sent as Qt
// draws it, the program's own work within the goal.
TEST(HostileFiles, RandomAndDamagedRichTextIsRefusedOrDrawnAsQtDrawsIt)
{
    QTemporaryDir dir;
    std::mt19937 random(0x7e47f11eu);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    auto pick = [&](const auto& list) { return list[between(0, int(std::size(list)) - 1)]; };
    const char* properties[] = {"padding", "padding-left", "padding-top", "margin", "margin-top", "margin-left",
                                "margin-bottom", "text-indent", "line-height", "font-size", "letter-spacing",
                                "word-spacing", "border-width", "width", "height", "-qt-block-indent",
                                "-qt-list-indent", "vertical-align", "border-spacing"};
    const char* attributes[] = {"rowspan", "colspan", "width", "height", "border", "cellpadding", "cellspacing",
                                "size"};
    const char* magnitudes[] = {"0", "1", "-1", "12", "192", "193", "1000", "32767", "65536", "99999", "99999999",
                                "2147483647", "-2147483648", "99999999999999999999", "1e9", "&#57;9999", "", "x"};
    const char* units[] = {"px", "pt", "%", "em", ""};
    const char* snippets[] = {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
                              "<img src=\"none.png\">", "<hr>", "<ul><li>x</li><li>y<ol><li>z</li></ol></li></ul>",
                              "<font size=\"7\">f</font>", "<p>p</p>", "<span>s</span>", "<br>", "<td>", "</tr>",
                              "<table>", "<th>h</th>"};
    QTextDocument sample;
    PrepareZoneDocument(sample);
    sample.setHtml(QStringLiteral(
        "<p style=\"margin-top:4px\"><span style=\"font-size:14pt; color:#ff0000\">Open</span> daily</p>"
        "<table border=\"1\" cellpadding=\"2\"><tr><td colspan=\"2\">Menu</td></tr>"
        "<tr><td rowspan=\"2\">Tea</td><td>1.50</td></tr><tr><td>2.00</td></tr></table>"
        "<ul><li>cake</li></ul><hr><p>a<img src=\"none.png\" width=\"12\" height=\"10\">b</p>"));
    const QByteArray seed = ZoneRichTextBytes(sample);
    AsQtDrawsOptions options;
    options.goalTimes = kHostileTimes;
    test::RunTally tally;
    for (int run = 0; run < 300; ++run) {
        QByteArray html = seed;
        const int edits = between(1, 10);
        for (int e = 0; e < edits; ++e) {
            // A place just after the name of a start tag, or anywhere.
            QList<qsizetype> tags;
            for (qsizetype i = html.indexOf('<'); i >= 0; i = html.indexOf('<', i + 1))
                if (i + 1 < html.size() && std::isalpha(uchar(html[i + 1]))) {
                    qsizetype end = i + 1;
                    while (end < html.size() && std::isalnum(uchar(html[end])))
                        ++end;
                    tags.append(end);
                }
            const qsizetype inTag = tags.isEmpty() ? 0 : tags[between(0, int(tags.size()) - 1)];
            const qsizetype anywhere = between(0, int(html.size()));
            switch (between(0, 7)) {
            case 0:
            case 1: // a style with a size of any magnitude
                html.insert(inTag, QByteArray(" style=\"") + pick(properties) + ":" + pick(magnitudes) + pick(units)
                                       + "\"");
                break;
            case 2:
            case 3: // an attribute with a size of any magnitude
                html.insert(inTag, QByteArray(" ") + pick(attributes) + "=\"" + pick(magnitudes) + "\"");
                break;
            case 4: // an element
                html.insert(anywhere, pick(snippets));
                break;
            case 5: // stray bytes
                for (int k = between(1, 8); k > 0; --k)
                    html.insert(anywhere, char(between(0, 255)));
                break;
            case 6: // a part repeated
                html.insert(anywhere, html.mid(between(0, int(html.size())), between(1, 120)));
                break;
            default: // cut short
                html.truncate(std::max<qsizetype>(anywhere, 16));
                break;
            }
        }
        const bool subtitle = between(0, 1) == 1;
        const QString path = writeZoneFile(dir, subtitle ? QStringLiteral("r.txts") : QStringLiteral("r.txtf"), html);
        const TextZone zone{between(1, 256), between(1, 64), !subtitle && between(0, 2) == 0 ? 7 : 0};
        const test::ProgramRun r = ExpectRefusedOrDrawnAsQtDraws(path, subtitle ? FileStyleTxts : FileStyleTxtf,
                                                                 subtitle ? 1 : 0, zone, html.toStdString(), options);
        tally.add(r);
        if (HasFailure())
            break;
    }
    tally.record();
}

// Random and damaged RTF: words with sizes of every magnitude, cut files,
// stray bytes and braces, as pages and as running lines. Each file is
// refused whole or drawn, previewed and sent as Qt draws our reader's
// document, the program's own work within the goal.
TEST(HostileFiles, RandomAndDamagedRtfIsRefusedOrDrawnAsQtDrawsIt)
{
    QTemporaryDir dir;
    std::mt19937 random(0x5eed2024u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* words[] = {"sa", "sb", "li", "ri", "fi", "fs", "sl", "slmult", "paperw", "paperh", "margl",
                           "margr", "margt", "margb", "expnd", "up", "dn", "cf", "cb", "f", "par", "page",
                           "line", "tab", "pard", "plain", "b", "i", "ul", "u", "uc", "bin", "qc", "qj"};
    const char* magnitudes[] = {"0", "1", "-1", "240", "1440", "32767", "65536", "255555555", "2147483647",
                                "-2147483648", "99999999999999999999", ""};
    const QByteArray seed = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fcharset134 Tahoma;}}"
                            "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24\\cf1 First line\\par Second\\par}";
    AsQtDrawsOptions options;
    options.goalTimes = kHostileTimes;
    test::RunTally tally;
    for (int run = 0; run < 300; ++run) {
        QByteArray rtf = seed;
        const int edits = between(1, 12);
        for (int e = 0; e < edits; ++e) {
            const int at = between(5, int(rtf.size()));
            switch (between(0, 5)) {
            case 0:
            case 1:
            case 2: // a control word with a size of any magnitude
                rtf.insert(at, QByteArray("\\") + words[between(0, int(std::size(words)) - 1)]
                                   + magnitudes[between(0, int(std::size(magnitudes)) - 1)] + " x");
                break;
            case 3: // stray bytes
                for (int k = between(1, 8); k > 0; --k)
                    rtf.insert(at, char(between(0, 255)));
                break;
            case 4: // stray braces
                rtf.insert(at, QByteArray(between(1, 40), between(0, 1) ? '{' : '}'));
                break;
            default: // cut short
                rtf.truncate(at);
                break;
            }
        }
        const QString path = writeZoneFile(dir, QStringLiteral("r.rtf"), rtf);
        const int showStyle = between(0, 3) == 0 ? 1 : 0;
        const TextZone zone{between(1, 256), between(1, 64), showStyle == 0 && between(0, 2) == 0 ? 7 : 0};
        const test::ProgramRun r =
            ExpectRefusedOrDrawnAsQtDraws(path, FileStyleRtf, showStyle, zone, rtf.toStdString(), options);
        tally.add(r);
        if (HasFailure())
            break;
    }
    tally.record();
}

// Huge letters on a small zone, in every rendering: pages and slices that
// show only the blank part of the letters are found without drawing each;
// the preview is page 1 of what the conversion sends.
TEST(HostileFiles, HugeLettersOnASmallZoneRenderInBoundedTime)
{
    QTemporaryDir dir;
    const QByteArray ws(1500, 'W');
    const struct {
        const char* what;
        int style;
        int showStyle;
        int effect;
        QByteArray body;
        bool lit;
    } cases[] = {
        {"running line of huge letters", FileStyleTxts, 1, 0,
         "<p><span style=\"font-size:500pt\">" + ws + "</span></p>", false},
        {"running line, small letters after them", FileStyleTxts, 1, 0,
         "<p><span style=\"font-size:500pt\">" + ws + "</span></p><p>the end</p>", true},
        {"pages of huge letters", FileStyleTxtf, 0, 0,
         "<p><span style=\"font-size:500pt\">" + QByteArray("W ").repeated(4000) + "</span>the end</p>", true},
        {"a plain text of 64 KiB", FileStyleTxtf, 0, 0,
         upTo64K("<p>", "Welcome to the hall, the show starts at eight. ", "</p>"), true},
        {"a plain running line of 64 KiB", FileStyleTxts, 1, 0,
         upTo64K("<p>", "Welcome to the hall, the show starts at eight. ", "</p>"), true},
        {"a plain scroll of 64 KiB", FileStyleTxtf, 0, 7,
         upTo64K("<p>", "Welcome to the hall, the show starts at eight. ", "</p>"), true},
        // RTF wraps its running line at the zone's width; its reader marks
        // every letter as not underlined.
        {"an RTF running line of one huge word", FileStyleRtf, 1, 0,
         "{\\rtf1\\fs1000 " + QByteArray(64000, 'W') + "}", false},
    };
    for (const auto& c : cases) {
        const QString name = c.style == FileStyleTxts ? "h.txts" : c.style == FileStyleRtf ? "h.rtf" : "h.txtf";
        const QString path = writeZoneFile(dir, name, c.style == FileStyleRtf ? c.body : richText(c.body));
        const Timings t = timeZoneFile(path, c.style, c.showStyle, c.effect);
        EXPECT_TRUE(t.refusal.isEmpty()) << c.what << ": " << t.refusal.toStdString();
        expectInTime(t, c.what);
        EXPECT_EQ(t.pages.pageCount > 0, c.lit) << c.what;
        RecordProperty(c.what, timesOf(t));
        // Page 1 of what is sent is what the preview shows.
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, c.style, c.showStyle, 64));
        const QImage first = FirstTextPage(doc, ChooseTextRendering(c.showStyle, c.effect), 64, 16, kOne);
        if (c.lit) {
            const QByteArray planes = PackBitPlanes(first, 0, 64, 16, kOne);
            EXPECT_EQ(t.pages.records.mid(4, planes.size()), planes) << c.what;
        } else {
            EXPECT_EQ(test::LitPixels(first), 0) << c.what;
        }
    }
}

// Letters over 64 pixels are filled as outlines, at a cost that grows with
// the width of what they are drawn into: a running line of such letters drawn
// in strips 32,767 pixels wide took 50 to 100 times as long as the same line
// at 48 pt (letters drawn from the glyph cache), over a second for a
// 1.8 KB message. Each takes a few times the 48 pt line at most, whatever
// the machine: the best of three runs of each, in the same run.
TEST(HostileFiles, RunningLinesOfLargeLettersRenderInTime)
{
    QTemporaryDir dir;
    const QByteArray words = QByteArray("Great sale today at our store, prices you will love, come early ").repeated(28);
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"a message", "<p style=\"font-size:%1pt\">" + words.left(1800) + "</p>"},
        {"a word of W", "<span style=\"font-size:%1pt\">Sale " + QByteArray(340, 'W') + "</span>"},
        {"a long message", "<p style=\"font-size:%1pt\">" + words.repeated(3).left(5500) + "</p>"},
    };
    auto best = [&](const QByteArray& body, int points) {
        const QString path = writeZoneFile(dir, QStringLiteral("r.txts"),
                                           richText(QString::fromUtf8(body).arg(points).toUtf8()));
        double fastest = 1e12;
        for (int run = 0; run < 3; ++run) {
            const Timings t = timeZoneFile(path, FileStyleTxts, 1, 0, 128, 64);
            EXPECT_TRUE(t.refusal.isEmpty()) << t.refusal.toStdString();
            expectInTime(t, "a running line", kGoalTimes);
            EXPECT_GT(t.pages.pageCount, 0);
            fastest = std::min(fastest, t.cpuRender + t.cpuPreview);
        }
        return fastest;
    };
    for (const auto& c : cases) {
        const double cached = best(c.body, 48), outlined = best(c.body, 60);
        EXPECT_TRUE(test::CostsAtMost(outlined, 10, cached)) << c.what << ": 60 pt against 48 pt";
        RecordProperty(c.what, QStringLiteral("60 pt %1 ms, 48 pt %2 ms").arg(outlined).arg(cached).toStdString());
    }
}

// A long running line of huge letters: drawn in strips 1,024 pixels wide,
// every strip went over every letter of the line (5,450 blocks at 500 pt
// took 3.3 s, 64 KB of them 49 s). Its windows are as wide as the line's
// length asks, and it costs a few times as many pages of 48 pt blocks (ten
// times the letters) at most: the best of three runs of each, in the same run.
TEST(HostileFiles, ALongRunningLineOfHugeLettersRendersLikeAsManyPagesOfSmallOnes)
{
    QTemporaryDir dir;
    const QString block = QString(QChar(0x2588));
    auto best = [&](int points, int letters, int* pages) {
        const QString path =
            writeZoneFile(dir, QStringLiteral("b.txts"),
                          richText(QStringLiteral("<p style=\"font-size:%1pt\">%2</p>")
                                       .arg(points)
                                       .arg(block.repeated(letters))
                                       .toUtf8()));
        double fastest = 1e12;
        for (int run = 0; run < 3; ++run) {
            const Timings t = timeZoneFile(path, FileStyleTxts, 1, 0, 64, 16);
            EXPECT_TRUE(t.refusal.isEmpty()) << points << " pt: " << t.refusal.toStdString();
            expectInTime(t, "a running line of blocks");
            *pages = t.pages.pageCount;
            fastest = std::min(fastest, t.cpuRender + t.cpuPreview);
        }
        return fastest;
    };
    int hugePages = 0, smallPages = 0;
    const double huge = best(500, 5450, &hugePages), small = best(48, 54500, &smallPages);
    EXPECT_GT(hugePages, 40000);
    EXPECT_GT(smallPages, 40000);
    EXPECT_TRUE(test::CostsAtMost(huge, 5, small)) << "500 pt against 48 pt";
    RecordProperty("blocks", QStringLiteral("500 pt %1 ms, 48 pt %2 ms").arg(huge).arg(small).toStdString());
}

// Pages of nothing: pictures that light nothing, thousands of empty lines.
// Their pages are found dark without drawing each, in the conversion and
// while the preview looks for the first page that lights anything.
TEST(HostileFiles, PagesOfNothingRenderAndPreviewInBoundedTime)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* name;
        int style;
        int effect;
        QByteArray bytes;
        QSize zone;
        int pages = 0; // what lights: a list item's mark
    } cases[] = {
        {"a scroll of tall pictures that light nothing", "p.txtf", FileStyleTxtf, 7,
         richText(QByteArray("<img src=\"data:,\" width=8192 height=8192>").repeated(200)), {2048, 64}},
        {"pages of tall pictures that light nothing", "p.txtf", FileStyleTxtf, 0,
         richText(QByteArray("<img src=\"data:,\" width=8192 height=8192>").repeated(200)), {2048, 64}},
        {"a plain text of 60,000 carriage returns", "cr.txt", FileStyleTxt, 0, QByteArray(60000, '\r'), {2048, 64}},
        {"a scroll of 60,000 line feeds", "lf.txt", FileStyleTxt, 7, QByteArray(60000, '\n'), {64, 16}},
        {"12,000 line breaks", "br.txtf", FileStyleTxtf, 0, richText(QByteArray("<br>").repeated(12000)), {2048, 64}},
        {"12,000 line breaks in a scroll", "br.txtf", FileStyleTxtf, 7, richText(QByteArray("<br>").repeated(12000)),
         {64, 16}},
        // The layout puts what follows a rule, a list item or a paragraph
        // with a background into that paragraph: its rule, mark or
        // background lights only its own rows.
        {"a scroll of tall pictures after a rule", "p.txtf", FileStyleTxtf, 7,
         richText("<hr>" + QByteArray("<img src=\"data:,\" width=8192 height=8192>").repeated(200)), {2048, 64}},
        {"a scroll of tall pictures after a list item", "p.txtf", FileStyleTxtf, 7,
         richText("<ul><li></li></ul>" + QByteArray("<img src=\"data:,\" width=8192 height=8192>").repeated(200)),
         {2048, 64}, 1},
        {"a scroll of tall pictures after a black background", "p.txtf", FileStyleTxtf, 7,
         richText("<p style=\"background-color:#000001\"></p>"
                  + QByteArray("<img src=\"data:,\" width=8192 height=8192>").repeated(200)),
         {2048, 64}},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, c.name, c.bytes);
        const Timings t = timeZoneFile(path, c.style, 0, c.effect, c.zone.width(), c.zone.height());
        expectInTime(t, c.what);
        EXPECT_TRUE(t.loaded) << c.what << ": " << t.refusal.toStdString();
        EXPECT_EQ(t.pages.pageCount, c.pages) << c.what;
        if (c.pages == 0) {
            EXPECT_EQ(test::LitPixels(t.shown), 0) << c.what;
        }
        RecordProperty(c.what, timesOf(t));
    }
}

// A small picture drawn 8,192 pixels square, many times over, in a scroll
// of 2,048 x 64: every band of it lights, and a page costs its pixels to
// draw and pack (ten took 1.2 to 1.9 s, a hundred 22 s and 600 MB). Qt lays
// such a file out at once: it is read as written. Eight and ten pictures
// are drawn whole within the goal; a hundred come to more than one transfer
// carries, so the drawing stops there, and the conversion refuses the zone
// and says why.
TEST(HostileFiles, SmallPicturesDrawnHugeOnManyBandsRenderInTime)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
    const QByteArray picture = "<img src=\"red.png\" width=\"8192\" height=\"8192\">";
    for (const int times : {8, 10, 100}) {
        const QString path = writeZoneFile(dir, QStringLiteral("p.txtf"), richText("<p>" + picture.repeated(times) + "</p>"));
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0, 7, 2048, 64);
        EXPECT_TRUE(t.refusal.isEmpty()) << times << ": " << t.refusal.toStdString();
        RecordProperty(std::to_string(times) + " pictures", timesOf(t));
        if (t.pages.drawingBeyondLimit) {
            // A machine too busy to draw them within the drawing stage's
            // limit on its time: stopped there, nothing kept.
            EXPECT_EQ(t.pages.pageCount, 0) << times;
            continue;
        }
        EXPECT_GT(test::LitPixels(t.shown), 0) << times;
        if (times * 8192 / 64 * (2048 * 64 / 8 + 8) < kDefaultTransferCapacity) {
            expectInTime(t, std::to_string(times) + " pictures", kGoalTimes);
            EXPECT_EQ(t.pages.pageCount, times * 8192 / 64) << times;
            continue;
        }
        EXPECT_TRUE(t.pages.beyondLimit) << times;
        const test::ZoneSent sent = test::ConvertZoneFile(path, FileStyleTxtf, 0, {2048, 64, 7}, TextBounds::On, 1);
        EXPECT_FALSE(sent.converted) << times;
        // Refused as more than one transfer carries, or, on a machine that
        // busy, at the drawing stage's limit on its time first.
        EXPECT_TRUE(sent.reason.contains(QString::number(kDefaultTransferCapacity))
                    || sent.reason.contains(QStringLiteral("laying out and drawing its pages took more than")))
            << sent.reason.toStdString();
    }
}

// Pictures too wide for their line, each after a small one: the layout
// makes the line that ends before such a picture as tall as the picture, so
// 180 groups of a small picture and five drawn 8,192 pixels square (46 KB)
// lay out 8.85 million pixels, past what Qt's layout holds, and never end:
// refused at the CPU limit, whether a letter stands between the groups or not. The groups a
// file of 100 holds are refused or drawn as Qt draws them, the program's
// own work within the goal.
TEST(HostileFiles, LinesBeforePicturesTooWideForThemAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
    const QByteArray group = "<img src=\"r height=\"8192\">"
                             + QByteArray("<img src=\"red.png\" width=\"8192\" height=\"8192\">").repeated(5);
    std::vector<HostileCase> cases;
    for (const QByteArray& between : {QByteArray(), QByteArray("b")}) {
        const std::string with = between.isEmpty() ? "" : ", a letter between";
        cases.push_back({"100 groups" + with, QStringLiteral("g.txtf"), richText("<p>a" + (between + group).repeated(100) + "</p>")});
        cases.push_back({"180 groups" + with, QStringLiteral("g.txtf"), richText("<p>a" + (between + group).repeated(180) + "</p>"),
                         Outcome::Refused, TextCheckVerdict::TooMuchWork});
    }
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
}

// A text whose height comes near what Qt's layout holds keeps its end: words
// spaced 8,000 pixels apart in RTF, 8.3 million pixels laid out, shown as a
// running line, are refused whole or sent as Qt draws them, end and all.
TEST(HostileFiles, ATextNearlyAsTallAsTheLayoutHoldsIsRefusedOrSentWhole)
{
    QTemporaryDir dir;
    const QString path = writeZoneFile(dir, QStringLiteral("spaced.rtf"),
                                       "{\\rtf1\\ansi " + QByteArray("\\pard\\sb120000 Bread\\par\n").repeated(1035) + "}");
    ZoneTextDocument off;
    off.setBounds(TextBounds::Off);
    ASSERT_TRUE(LoadZoneTextDocument(off, path, FileStyleRtf, 1, 128));
    off.setTextWidth(128);
    EXPECT_GT(off.documentLayout()->documentSize().height(), 8'200'000);
    AsQtDrawsOptions options;
    options.planes = 1;
    const test::ProgramRun run = ExpectRefusedOrDrawnAsQtDraws(path, FileStyleRtf, 1, {128, 16}, "spaced words", options);
    RecordProperty("spaced words", test::DescribeRun(run));
}

// A price list of 200 rows of eleven prices in letters of 420 points (1.2
// million pixels tall on a zone 384 wide, more than a thousand pages) is
// read, drawn and sent as written.
TEST(HostileFiles, ATallPriceListIsSentAsWritten)
{
    QTemporaryDir dir;
    QByteArray rows;
    for (int r = 0; r < 200; ++r) {
        rows += "<tr><td>Bread</td>";
        for (int c = 0; c < 10; ++c)
            rows += "<td align=\"right\">" + QByteArray::number(100 + (r * 7 + c * 13) % 900) + ".50</td>";
        rows += "</tr>";
    }
    const QString path = writeZoneFile(dir, QStringLiteral("prices.txtf"),
                                       "<html><body style=\"font-size:420pt\"><table border=\"1\">" + rows
                                           + "</table></body></html>");
    AsQtDrawsOptions options;
    options.expect = Outcome::Drawn;
    options.planes = 1;
    options.goalTimes = 0; // a thousand pages of 420-point letters: the drawing's own tests time such pages
    const test::ProgramRun run = ExpectRefusedOrDrawnAsQtDraws(path, FileStyleTxtf, 0, {384, 32}, "prices", options);
    EXPECT_GT(run.pages, 1000);
    RecordProperty("prices", test::DescribeRun(run));
}

// A long text after a rule, a list item, a table or a paragraph with a
// background, on a zone of 16 x 8: thousands of pages of one paragraph whose
// lines are found by search however the document begins (the layout's own
// drawing walks the paragraph's lines up to the rows it draws, so drawing
// every page took the square of its lines: 5 to 15 seconds). One word of
// 63,900 letters with a background takes Qt's layout seconds on a zone 16
// wide (6.6 s on the machine this was written on): it is refused at the CPU
// limit.
TEST(HostileFiles, LongTextsAfterRulesListsTablesAndBackgroundsRenderInTime)
{
    QTemporaryDir dir;
    const QByteArray words = QByteArray("ab ").repeated(21000);
    const struct {
        const char* what;
        QByteArray bytes;
        QList<int> effects; // pages, and a scroll of as many bands
    } cases[] = {
        {"after a rule", richText("<hr>" + words), {0, 7}},
        {"after a list item", richText("<ul><li>item</li></ul><p>" + words + "</p>"), {0, 7}},
        {"after a table", richText("<table border=\"1\"><tr><td>a</td></tr></table><p>" + words + "</p>"), {0, 7}},
        {"after a paragraph with a background",
         richText("<p style=\"background-color:#00ff00\">a</p><p>" + words + "</p>"), {0, 7}},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, QStringLiteral("long.txtf"), c.bytes);
        for (const int effect : c.effects) {
            const Timings t = timeZoneFile(path, FileStyleTxtf, 0, effect, 16, 8);
            EXPECT_TRUE(t.refusal.isEmpty()) << c.what << ": " << t.refusal.toStdString();
            expectInTime(t, std::string(c.what) + (effect ? ", scroll" : ", pages"), kGoalTimes);
            RecordProperty(std::string(c.what) + (effect ? " scroll" : " pages"), timesOf(t));
            if (t.pages.drawingBeyondLimit) {
                // Stopped at the drawing stage's limit on its time, as on a
                // machine that busy it may be: nothing kept.
                EXPECT_EQ(t.pages.pageCount, 0) << c.what;
                continue;
            }
            EXPECT_GT(t.pages.pageCount, 10000) << c.what;
            EXPECT_GT(test::LitPixels(t.shown), 0) << c.what;
        }
    }
    const QString word = writeZoneFile(
        dir, QStringLiteral("word.txtf"),
        richText("<p style=\"background-color:#000001\">" + QByteArray("ody>").repeated(15975) + "</p>"));
    AsQtDrawsOptions refused;
    refused.expect = Outcome::Refused;
    refused.refusedFor = TextCheckVerdict::TooMuchWork;
    ExpectRefusedOrDrawnAsQtDraws(word, FileStyleTxtf, 0, {16, 8}, "one word with a background", refused);
}

// A size that is no number (NaN) or an infinity, wherever a file gives it
// (a NaN cell padding or line height made Qt's layout loop for ever; CSS
// and attributes of every kind, 16 KiB of paragraphs of NaN line heights; an
// RTF size past every integer): each file is refused whole or drawn as Qt
// draws it, as pages, as a scroll and as a running line, the program's own
// work within the goal, and nothing crashes.
TEST(HostileFiles, NonFiniteSizesInFilesAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    QByteArray lineHeights;
    while (lineHeights.size() < 16 * 1024)
        lineHeights += "<p style=\"line-height:nan\">Doors open at seven.</p>";
    struct Case {
        std::string what;
        QByteArray bytes;
        int style = FileStyleTxtf;
        TextZone zone{64, 16};
    };
    std::vector<Case> cases = {
        {"cell padding NaN", richText("<table cellpadding=\"nan\"><tr><td>x</td></tr></table>")},
        {"16 KiB of paragraphs of line height NaN", richText(lineHeights), FileStyleTxtf, {2048, 64}},
        {"RTF sizes past every integer", "{\\rtf1 \\fs99999999999999999999 a\\sb-99999999999999999999\\par"
                                         "\\li1e999 b\\sl-1e999 c\\par}",
         FileStyleRtf},
    };
    for (const char* v : {"nan", "NaN", "inf", "-inf", "Infinity", "1e999", "-1e999"}) {
        const QByteArray n(v);
        cases.push_back(
            {"every size " + n.toStdString(),
             richText("<style>p.s { line-height:" + n + "; margin-top:" + n + "px } td { padding:" + n + "px }</style>"
                      "<table cellpadding=\"" + n + "\" cellspacing=\"" + n + "\" border=\"" + n + "\" width=\"" + n
                      + "\" height=\"" + n + "\"><tr><td width=\"" + n + "\" height=\"" + n + "\">a</td><td>b</td></tr>"
                      "</table><p class=\"s\" style=\"line-height:" + n + "%; text-indent:" + n + "px\">c<img src=\"none.png\""
                      " width=\"" + n + "\" height=\"" + n + "\"><span style=\"font-size:" + n + "pt; letter-spacing:" + n
                      + "px; word-spacing:" + n + "px\">d</span></p><hr width=\"" + n + "\"><ul style=\"-qt-list-indent:" + n
                      + "\"><li style=\"line-height:" + n + "px\">e</li></ul>")});
    }
    for (const Case& c : cases) {
        const QString path = writeZoneFile(dir, c.style == FileStyleRtf ? QStringLiteral("n.rtf") : QStringLiteral("n.txtf"), c.bytes);
        for (int effect : {0, 7})
            ExpectRefusedOrDrawnAsQtDraws(path, c.style, 0, {c.zone.width, c.zone.height, effect}, c.what);
        ExpectRefusedOrDrawnAsQtDraws(path, c.style, 1, c.zone, c.what + ", a running line");
    }
}

// The same of every size a format holds, set to NaN or an infinity however
// a reader made it (blocks, rules, characters, pictures, frames, tables and
// their columns, cells), written as our rich text: each such file is
// refused whole or drawn as Qt draws it, the program's own work within the
// goal.
TEST(HostileFiles, EveryNonFiniteSizeOfOurRichTextIsRefusedOrDrawnAsQtDrawsIt)
{
    const QList<int> blockSizes = {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                                   QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
                                   QTextFormat::TextIndent, QTextFormat::LineHeight};
    const QList<int> charSizes = {QTextFormat::FontPointSize, QTextFormat::FontPixelSize,
                                  QTextFormat::FontLetterSpacing, QTextFormat::FontWordSpacing,
                                  QTextFormat::ImageWidth, QTextFormat::ImageHeight};
    const QList<int> frameSizes = {QTextFormat::FrameMargin,      QTextFormat::FrameTopMargin,
                                   QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,
                                   QTextFormat::FrameRightMargin, QTextFormat::FramePadding,
                                   QTextFormat::FrameBorder,      QTextFormat::TableCellPadding,
                                   QTextFormat::TableCellSpacing};
    const QList<int> cellSizes = {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                                  QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
                                  QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
                                  QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder};
    QTemporaryDir dir;
    std::vector<HostileCase> cases;
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        for (int kind : {int(QTextBlockFormat::ProportionalHeight), int(QTextBlockFormat::FixedHeight)}) {
            ZoneTextDocument doc;
            PrepareZoneDocument(doc);
            QTextCursor cursor(&doc);
            QTextBlockFormat block;
            for (int p : blockSizes)
                block.setProperty(p, v);
            block.setProperty(QTextFormat::LineHeightType, kind);
            block.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                              QTextLength(QTextLength::FixedLength, v));
            QTextCharFormat chars;
            for (int p : charSizes)
                chars.setProperty(p, v);
            chars.setProperty(QTextFormat::FontLetterSpacingType, int(QFont::PercentageSpacing));
            cursor.setBlockFormat(block);
            cursor.insertText(QStringLiteral("Doors open at seven."), chars);
            QTextImageFormat picture;
            picture.setName(QStringLiteral("none.png"));
            picture.setProperty(QTextFormat::ImageWidth, v);
            picture.setProperty(QTextFormat::ImageHeight, v);
            cursor.insertImage(picture);
            QTextTableFormat table;
            for (int p : frameSizes)
                table.setProperty(p, v);
            table.setWidth(QTextLength(QTextLength::PercentageLength, v));
            table.setHeight(QTextLength(QTextLength::FixedLength, v));
            table.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, v),
                                             QTextLength(QTextLength::PercentageLength, v)});
            QTextTable* grid = cursor.insertTable(2, 2, table);
            QTextTableCellFormat cell;
            for (int p : cellSizes)
                cell.setProperty(p, v);
            grid->cellAt(0, 0).setFormat(cell);
            grid->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"), chars);
            QTextFrameFormat frame;
            for (int p : frameSizes)
                frame.setProperty(p, v);
            frame.setWidth(QTextLength(QTextLength::FixedLength, v));
            cursor.movePosition(QTextCursor::End);
            cursor.insertFrame(frame)->firstCursorPosition().insertText(QStringLiteral("b"));
            cases.push_back({"value " + std::to_string(v) + ", line height kind " + std::to_string(kind),
                             QStringLiteral("every.txtf"), ZoneRichTextBytes(doc)});
        }
    }
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
}

// A picture is read and decoded once however many names reach it (queries,
// fragments, "." and "..", absolute and relative names, file: URLs): a
// damaged picture named 50 times fails once. Sixty damaged pictures, each of
// its own bytes and each decoded, are refused whole or drawn as Qt draws
// them (the text around them), the program's own work within the goal. A
// picture shows under every name that reaches it.
TEST(HostileFiles, APictureIsReadAndDecodedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    // A 4096 x 4096 picture of 50 KB whose last row is missing: half a second to fail.
    ASSERT_TRUE(writeFileAtomic(dir.filePath("t.png"), damagedPng(4096, qRgb(255, 0, 0))));
    const QByteArray absolute = QFile::encodeName(dir.filePath("t.png"));
    const QByteArray names[] = {"t.png?", absolute + "?", "./t.png?", "file://" + absolute + "?", "sub/../t.png#",
                                absolute + "#"};
    QByteArray oneFile;
    for (int i = 0; i < 50; ++i)
        oneFile += "<img src=\"" + names[i % std::size(names)] + QByteArray::number(i) + "\">";
    const QByteArray damaged = damagedPng(2048, qRgb(255, 0, 0));
    QByteArray manyFiles;
    for (int i = 0; i < 60; ++i) {
        const QByteArray name = "d" + QByteArray::number(i) + ".png";
        ASSERT_TRUE(writeFileAtomic(dir.filePath(QString::fromLatin1(name)), notedPng(damaged, QByteArray::number(i))));
        manyFiles += "<img src=\"" + QFile::encodeName(dir.filePath(QString::fromLatin1(name))) + "\">";
    }
    // Decoded once, the one picture fails in well under a second.
    const std::vector<HostileCase> cases = {
        {"one damaged picture under 50 names", QStringLiteral("one.txtf"), richText("<p>a" + oneFile + "b</p>"),
         Outcome::Drawn},
        {"60 damaged pictures", QStringLiteral("many.txtf"), richText("<p>a" + manyFiles + "b</p>")},
    };
    ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
    const Timings one = timeZoneFile(dir.filePath(QStringLiteral("one.txtf")), FileStyleTxtf, 0);
    EXPECT_GT(one.pages.pageCount, 0); // the text shows

    // 1,440,000 pixels under four names.
    QImage red(1200, 1200, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath("red.png")));
    const QByteArray r = QFile::encodeName(dir.filePath("red.png"));
    const QString reds[] = {QStringLiteral("red.png?1"), QStringLiteral("./sub/../red.png#2"), QString::fromLocal8Bit(r),
                            QStringLiteral("file://") + QString::fromLocal8Bit(r) + QStringLiteral("?3")};
    QByteArray body;
    for (const QString& name : reds)
        body += "<img src=\"" + name.toLocal8Bit() + "\">";
    const QString path = writeZoneFile(dir, "r.txtf", richText("<p>" + body + "</p>"));
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64));
    EXPECT_GT(test::LitPixels(FirstTextPage(doc, TextRendering::Paged, 64, 16, kFullColour), qRgb(255, 0, 0)), 0);
    for (const QString& name : reds) {
        const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().toImage();
        EXPECT_EQ(shown.size(), QSize(1200, 1200)) << name.toStdString();
        EXPECT_EQ(shown.pixel(600, 600) & 0xFFFFFF, 0xFF0000u) << name.toStdString();
    }
    // Read once, decoded once: the document keeps one picture for all the names.
    const QPixmap first = doc.resource(QTextDocument::ImageResource, QUrl(reds[0])).value<QPixmap>();
    for (const QString& name : reds)
        EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().cacheKey(), first.cacheKey())
            << name.toStdString();
}

// A picture named by a relative name is looked for beside the text file that
// names it, whatever the working folder: a zone file moved with its picture
// still shows it, and a picture of the same name in the working folder is
// never read (nor is any relative name read for a text that came from no file).
TEST(HostileFiles, RelativePictureNamesAreFoundBesideTheTextFile)
{
    QTemporaryDir files, work;
    auto picture = [](const QString& path, QRgb colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
    };
    ASSERT_TRUE(picture(files.filePath("red.png"), qRgb(255, 0, 0)));
    ASSERT_TRUE(picture(files.filePath("pics/blue.png"), qRgb(0, 0, 255)));
    ASSERT_TRUE(picture(work.filePath("red.png"), qRgb(0, 255, 0)));
    ASSERT_TRUE(picture(work.filePath("pics/blue.png"), qRgb(255, 255, 0)));
    const QByteArray bytes = richText("<p style=\"color:#ffffff\">a<img src=\"red.png\"><img src=\"pics/blue.png\">"
                                      "<img src=\"pics/../red.png?2\">b</p>");
    const QString path = writeZoneFile(files, "zone.txtf", bytes);
    const test::WorkingFolder elsewhere(work.path());
    ASSERT_TRUE(elsewhere.entered());

    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    for (const QImage& page : {FirstTextPage(doc, TextRendering::Paged, 64, 16, kFullColour),
                               ZoneFileFirstPage(path, FileStyleTxtf, 0, 0, 64, 16, kFullColour)}) {
        EXPECT_EQ(test::LitPixels(page, qRgb(255, 0, 0)), 2 * 8 * 8);
        EXPECT_EQ(test::LitPixels(page, qRgb(0, 0, 255)), 8 * 8);
        EXPECT_EQ(test::LitPixels(page, qRgb(0, 255, 0)), 0);
        EXPECT_EQ(test::LitPixels(page, qRgb(255, 255, 0)), 0);
    }
    ZoneTextDocument fromBytes;
    ASSERT_TRUE(ReadZoneRichText(bytes, fromBytes));
    const QImage page = FirstTextPage(fromBytes, TextRendering::Paged, 64, 16, kFullColour);
    EXPECT_GT(test::LitPixels(page), 0); // the text
    EXPECT_EQ(test::LitPixels(page, qRgb(0, 255, 0)) + test::LitPixels(page, qRgb(255, 255, 0)), 0);
}

TEST(HostileFiles, StyleSheetsAndNestingAsPagesHoldThemAreReadAsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("green.css"), "@import url(yellow.css); p.g { color: #00ff00 }"));
    ASSERT_TRUE(writeFileAtomic(dir.filePath("yellow.css"), "span.y { color: #ffff00 }"));
    QTextDocument written;
    PrepareZoneDocument(written);
    written.setHtml(QStringLiteral(
        "<p style=\"margin-top:4px\"><span style=\"font-size:14pt; color:#ff0000\">Open</span> daily</p>"
        "<table border=\"1\" cellpadding=\"2\"><tr><td colspan=\"2\">Menu</td></tr>"
        "<tr><td>Tea</td><td>1.50</td></tr></table><ul><li>cake<ul><li>tart</li></ul></li></ul>"));
    QTextDocument large; // 64 KiB of paragraphs of coloured words
    PrepareZoneDocument(large);
    QTextCursor cursor(&large);
    for (int i = 0; ZoneRichTextBytes(large).size() < 60 * 1024; ++i) {
        QTextCharFormat word;
        word.setForeground(QColor::fromRgb(i % 2 ? 0xff0000 : 0x00ff00));
        word.setFontPointSize(10 + i % 7);
        cursor.insertText(QStringLiteral("Doors open at seven "), word);
        if (i % 8 == 7)
            cursor.insertBlock();
    }
    QByteArray nested;
    for (int i = 0; i < 40; ++i)
        nested += i % 2 ? "<span>" : "<div>";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"written by our editor", ZoneRichTextBytes(written)},
        {"64 KiB written by our editor", ZoneRichTextBytes(large)},
        {"sheets inline, linked and imported",
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"green.css\"><style>td b { color:#0000ff }"
         " div > span, li { font-weight:bold }</style></head><body><p class=\"g\">Open</p><p>late <span class=\"y\">"
         "today</span></p><table><tr><td><b>Tea</b></td></tr></table></body></html>"},
        {"unclosed paragraphs and cells",
         "<html><body>" + QByteArray("<p><b>bold <i>and more").repeated(60) + "<table><tr>"
             + QByteArray("<td>a<td>b").repeated(40) + "</table></body></html>"},
        {"nested 40 deep with a sheet",
         "<html><head><style>div span div { color:#00ff00 }</style></head><body>" + nested + "deep</body></html>"},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, "w.txtf", c.bytes);
        ZoneTextDocument loaded;
        ASSERT_TRUE(LoadZoneTextDocument(loaded, path, FileStyleTxtf)) << c.what;
        ZoneTextDocument parsed; // given the same folder, read by Qt's parser alone
        PrepareZoneDocument(parsed);
        parsed.setFileFolder(dir.path());
        parsed.setHtml(QString::fromUtf8(c.bytes));
        EXPECT_EQ(loaded.toHtml(), parsed.toHtml()) << c.what;
        EXPECT_EQ(RenderPagedText(loaded, 96, 32, 0, kFullColour).records,
                  RenderPagedText(parsed, 96, 32, 0, kFullColour).records)
            << c.what;
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{96, 32}}, c.what);
    }
    const QString styled = writeZoneFile(dir, "g.txtf", cases[2].bytes);
    const QImage page = ZoneFileFirstPage(styled, FileStyleTxtf, 0, 0, 192, 96, kFullColour);
    EXPECT_GT(test::LitPixels(page, qRgb(0, 255, 0)), 0);
    EXPECT_GT(test::LitPixels(page, qRgb(255, 255, 0)), 0);
    EXPECT_GT(test::LitPixels(page, qRgb(0, 0, 255)), 0);
}

TEST(HostileFiles, RandomHostileFilesAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    const QString pipe = test::MakeNamedPipe(dir);
    ASSERT_FALSE(pipe.isEmpty());
    const test::PipeUnblocker unblocker(pipe);
    const QByteArray p = QFile::encodeName(pipe), d = QFile::encodeName(dir.path());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(writeFileAtomic(dir.filePath(QStringLiteral("damaged%1.png").arg(i)),
                                    damagedPng(i ? 1024 : 2048, qRgb(255, i, 0))));
    std::mt19937 random(0x40517e5u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const QByteArray named[] = {"/dev/zero", "/dev/urandom", p, d, d + "/missing.png", "/proc/self/mem"};
    const char* nonFinite[] = {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e999", "-1e999", "1e308"};
    const char* sized[] = {
        "<table cellpadding=\"%1\"><tr><td>a</td></tr></table>",
        "<table cellspacing=\"%1\" border=\"%1\"><tr><td>a</td><td>b</td></tr></table>",
        "<table width=\"%1\" height=\"%1\"><tr><td width=\"%1\">a</td></tr></table>",
        "<p style=\"line-height:%1\">a</p>",
        "<p style=\"line-height:%1%\">a</p>",
        "<p style=\"line-height:%1px; margin:%1px; text-indent:%1px\">a</p>",
        "<p>a<img src=\"none.png\" width=\"%1\" height=\"%1\">b</p>",
        "<hr width=\"%1\"><p>a</p>",
        "<p><span style=\"font-size:%1pt; letter-spacing:%1px; word-spacing:%1px\">a b</span></p>",
        "<style>p { line-height:%1 } td { padding:%1px }</style><p>a</p><table><tr><td>b</td></tr></table>",
    };
    auto shape = [&]() -> QByteArray {
        const QByteArray name = named[between(0, int(std::size(named)) - 1)];
        switch (between(0, 12)) {
        case 0: {
            const int depth = between(3, 40);
            return QByteArray("<table><tr><td>").repeated(depth) + "x"
                   + QByteArray("</td><td>y</td></tr></table>").repeated(depth);
        }
        case 1:
            return "<table><tr>" + QByteArray("<td rowspan=16 colspan=16>a</td>").repeated(between(1, 40))
                   + QByteArray("</tr><tr><td colspan=9>b</td>").repeated(between(1, 40)) + "</tr></table>";
        case 2:
            return "<p>a<img src=\"" + name + "\">b</p>";
        case 3:
            return "<table style=\"background-image:url(" + name + ")\" background=\"" + name
                   + "\"><tr><td>a</td></tr></table>";
        case 4:
            return "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + name + "\"><style>@import url(" + name
                   + ");</style><p>ab</p>";
        case 5:
            return "<p><span style=\"font-size:" + QByteArray::number(between(100, 500)) + "pt\">"
                   + QByteArray(between(100, 6000), between(0, 1) ? 'W' : '.') + "</span></p>";
        case 6:
            return "<p>" + QByteArray("<b>a</b>b").repeated(between(100, 5000)) + "</p>";
        case 7:
            return QByteArray("<td>y</tr>").repeated(between(10, 2000));
        case 9: { // sizes that are no numbers
            QByteArray sizes;
            for (int n = between(1, 30); n > 0; --n)
                sizes += QString::fromLatin1(sized[between(0, int(std::size(sized)) - 1)])
                             .arg(QLatin1String(nonFinite[between(0, int(std::size(nonFinite)) - 1)]))
                             .toLatin1();
            return sizes;
        }
        case 10: { // damaged pictures under many names
            const char* forms[] = {"damaged%1.png?%2", "./damaged%1.png#%2", "sub/../damaged%1.png?%2",
                                   "file:damaged%1.png?%2", "%3/damaged%1.png?%2", "file://%3/damaged%1.png?%2"};
            QByteArray pictures = "<p>a";
            for (int n = between(2, 60); n > 0; --n)
                pictures += "<img src=\""
                            + QString::fromLatin1(forms[between(0, int(std::size(forms)) - 1)])
                                  .arg(QString::number(between(0, 3)), QString::number(n), QString::fromLocal8Bit(d))
                                  .toLocal8Bit()
                            + "\">";
            return pictures + "b</p>";
        }
        case 11: { // long selectors over deep nesting
            const QByteArray element = between(0, 1) ? "div" : "span";
            return "<style>" + (element + " ").repeated(between(1, 1000)) + "{color:#00ff00}"
                   + QByteArray("p b{color:red}").repeated(between(0, 300)) + "</style>"
                   + ("<" + element + ">").repeated(between(10, 2500)) + "x";
        }
        case 12: // tables four deep near the limit of cells
            return nestedTables(4, between(40, 515));
        default:
            return "<p>" + QByteArray("Doors open at seven. ").repeated(between(1, 500)) + "</p>";
        }
    };
    test::RunTally tally;
    for (int run = 0; run < 40; ++run) {
        QByteArray body;
        for (int n = between(1, 4); n > 0 && body.size() < 60 * 1024; --n)
            body += shape();
        QByteArray bytes = richText(body).left(64 * 1024);
        if (between(0, 5) == 0)
            bytes.truncate(between(16, int(bytes.size())));
        int style = between(0, 2) == 0 ? FileStyleTxts : FileStyleTxtf;
        if (between(0, 4) == 0) { // the same text as RTF runs
            bytes = "{\\rtf1 " + QByteArray("{\\b a}b").repeated(between(100, 9000)) + "}";
            style = FileStyleRtf;
        }
        const int showStyle = style == FileStyleTxts ? 1 : 0;
        const QString path = writeZoneFile(dir, style == FileStyleRtf ? "r.rtf" : style == FileStyleTxts ? "r.txts" : "r.txtf",
                                           bytes);
        const int readers = unblocker.readersFound();
        const TextZone zone{between(8, 128), between(8, 48), between(0, 3) == 0 ? 7 : 0};
        const test::ProgramRun result =
            ExpectRefusedOrDrawnAsQtDraws(path, style, showStyle, zone, bytes.left(300).toStdString());
        EXPECT_EQ(unblocker.readersFound(), readers) << "the pipe was opened: " << bytes.left(300).toStdString();
        tally.add(result);
        if (HasFailure())
            break;
    }
    tally.record();
}
