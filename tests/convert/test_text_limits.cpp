// Damaged and hostile text files cannot hang the program: every size a file
// gives the text layout is held to a sane range, so importing and laying out
// any file (RTF or our rich text) takes a bounded time, in the preview and in
// every rendering of the conversion.
#include "convert/LayoutLimits.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cctype>
#include <random>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_limits", /*deleteAtEnd=*/true));

// Far more than any layout of a few lines needs, even on a busy machine; a
// hostile file used to take minutes.
constexpr qint64 kBoundMs = 5000;

const PlaneFormat kOne{1, 1, 8, 0};

// Lays the document out in every way a zone shows text; the longest one's time.
qint64 slowestLayout(QTextDocument& doc, int w, int h)
{
    qint64 slowest = 0;
    QElapsedTimer t;
    auto measure = [&](auto&& fn) {
        t.restart();
        fn();
        slowest = std::max(slowest, t.elapsed());
    };
    measure([&] { RenderTextPreview(doc, w, h, 1, 1); });
    measure([&] { RenderPagedText(doc, w, h, 0, kOne); });
    measure([&] { RenderSingleLineText(doc, w, h, 0, kOne); });
    measure([&] { RenderScrollingText(doc, w, h, 0, kOne); });
    return slowest;
}

// Frames and tables (and the tables' cells) keep to the limits.
void expectFrameWithinLimits(QTextFrame* frame, const std::string& what)
{
    const QTextFrameFormat f = frame->frameFormat();
    for (double v : {f.border(), f.padding(), f.topMargin(), f.bottomMargin(), f.leftMargin(), f.rightMargin()})
        EXPECT_LE(v, kMaxLayoutSpacingPx) << what;
    for (const QTextLength& l : {f.width(), f.height()}) {
        if (l.type() == QTextLength::FixedLength) {
            EXPECT_LE(l.rawValue(), kMaxLayoutExtentPx) << what;
        }
    }
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        EXPECT_LE(table->format().cellPadding(), kMaxLayoutSpacingPx) << what;
        EXPECT_LE(table->format().cellSpacing(), kMaxLayoutSpacingPx) << what;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                EXPECT_LE(cell.rowSpan(), kMaxTableSpan) << what;
                EXPECT_LE(cell.columnSpan(), kMaxTableSpan) << what;
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                for (double v : {cf.topPadding(), cf.bottomPadding(), cf.leftPadding(), cf.rightPadding(),
                                 cf.topBorder(), cf.bottomBorder(), cf.leftBorder(), cf.rightBorder()})
                    EXPECT_LE(std::abs(v), kMaxLayoutSpacingPx) << what;
            }
    }
    for (QTextFrame* child : frame->childFrames())
        expectFrameWithinLimits(child, what);
}

// Every block, list, character and image format, frame, table and cell
// keeps to the limits.
void expectWithinLimits(const QTextDocument& doc, const std::string& what)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        for (double v : {f.topMargin(), f.bottomMargin(), std::abs(f.leftMargin()), std::abs(f.rightMargin()),
                         std::abs(f.textIndent())})
            EXPECT_LE(v, kMaxLayoutSpacingPx) << what;
        EXPECT_LE(f.indent(), kMaxIndentLevels) << what;
        if (f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            EXPECT_LE(f.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).rawValue(), kMaxLayoutExtentPx)
                << what;
        }
        if (b.textList()) {
            EXPECT_LE(b.textList()->format().indent(), kMaxIndentLevels) << what;
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            if (c.hasProperty(QTextFormat::FontPointSize)) {
                EXPECT_LE(c.fontPointSize(), kMaxFontPoints) << what;
            }
            if (c.isImageFormat()) {
                EXPECT_LE(c.toImageFormat().width(), kMaxLayoutExtentPx) << what;
                EXPECT_LE(c.toImageFormat().height(), kMaxLayoutExtentPx) << what;
            }
        }
    }
    expectFrameWithinLimits(const_cast<QTextDocument&>(doc).rootFrame(), what);
}

// Our rich text on disk, loaded as the preview and the conversion load it.
bool loadRichText(QTemporaryDir& dir, const QByteArray& bytes, ZoneTextDocument& doc, int style = FileStyleTxtf,
                  int showStyle = 0)
{
    static int n = 0;
    const QString path = dir.filePath(QStringLiteral("file%1%2").arg(n++).arg(style == FileStyleTxts ? ".txts" : ".txtf"));
    return writeFileAtomic(path, bytes) && LoadZoneTextDocument(doc, path, style, showStyle);
}

} // namespace

TEST(TextLimits, HostileSizesInRtfAreHeldToASaneRange)
{
    const char* cases[] = {
        "{\\rtf1 \\sa255555555 a\\par b}",
        "{\\rtf1 \\sb255555555 a\\par b}",
        "{\\rtf1 \\li255555555 abc def\\par b}",
        "{\\rtf1 \\ri255555555\\fi-255555555 abc def\\par b}",
        "{\\rtf1 \\fs99999999 abc\\par b}",
        "{\\rtf1 \\sa2147483647\\sb-2147483648\\li-99999999999999 a\\par\\par\\par b}",
    };
    for (const char* rtf : cases) {
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(ImportRtf(QByteArray(rtf), doc));
        EXPECT_LT(t.elapsed(), kBoundMs) << rtf;
        expectWithinLimits(doc, rtf);
        EXPECT_LT(slowestLayout(doc, 64, 16), kBoundMs) << rtf;
    }
    // What a sign can show still comes through as written.
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf("{\\rtf1 \\sb300\\sa150\\li450\\fi-150\\fs72 a\\par b}", doc));
    const QTextBlockFormat f = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(f.topMargin(), 20);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 10);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 30);
    EXPECT_DOUBLE_EQ(f.textIndent(), -10);
    EXPECT_DOUBLE_EQ(doc.begin().begin().fragment().charFormat().fontPointSize(), 36);
}

TEST(TextLimits, HostileSizesInOurRichTextAreHeldToASaneRange)
{
    QTemporaryDir dir;
    const char* cases[] = {
        "<p style=\"margin-top:99999999px\">a</p><p style=\"margin-bottom:99999999px\">b</p><p>c</p>",
        "<p>a</p><p style=\"margin-top:17000000px\">b</p>", // laid out for minutes before
        "<p style=\"margin-left:99999999px; text-indent:-99999999px\">a b c</p>",
        "<p><span style=\"font-size:99999999pt\">a</span><span style=\"font-size:99999999px\">b</span></p>",
        "<p style=\"line-height:99999999px\">a</p><p style=\"line-height:9999999%\">b</p>",
        "<table cellpadding=\"99999999\" cellspacing=\"99999999\" border=\"99999999\" width=\"99999999\">"
        "<tr><td width=\"99999999\">a</td></tr></table>",
        "<p><span style=\"letter-spacing:99999999px; word-spacing:99999999px\">a b c</span></p>",
        // A cell's own padding: laid out for minutes before.
        "<table><tr><td style=\"padding:99999999px\">y</td></tr></table>",
        "<table><tr><td style=\"padding-left:99999999px; padding-top:-99999999px; border-width:99999999px\">y</td>"
        "<td>z</td></tr></table>",
        // Spans: the grid the parser builds, and every layout walks (a minute on one line before).
        "<table><tr><td colspan=\"99999\">y</td></tr><tr><td>a</td><td>b</td></tr></table>",
        "<table><tr><td rowspan=\"99999\" colspan=\"&#57;9999\">y</td><td>z</td></tr><tr><td>a</td></tr></table>",
        "<table><tr><td colspan=99999>a</td><td colspan=99999>b</td><td colspan=99999>c</td></tr>"
        "<tr><td>d</td></tr></table>",
        "<p>a<img src=\"none.png\" width=\"99999999\" height=\"99999999\">b</p>",
        "<hr width=\"99999999\"><p style=\"-qt-block-indent:99999\">a</p>",
        "<ul style=\"-qt-list-indent:99999\"><li>a</li></ul>",
    };
    for (const char* html : cases) {
        ZoneTextDocument doc;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(loadRichText(dir, QByteArray("<html><body>") + html + "</body></html>", doc));
        EXPECT_LT(t.elapsed(), kBoundMs) << html;
        expectWithinLimits(doc, html);
        EXPECT_LT(slowestLayout(doc, 64, 16), kBoundMs) << html;
    }
}

// Spans are read as the rich-text parser reads them (quotes or none, any
// case, blanks, signs, character references) and held before it builds the
// table; spans in range and everything outside cell tags stay as written.
TEST(TextLimits, TableSpansAreHeldAsTheParserReadsThem)
{
    const struct {
        const char* cell;
        int columns;
    } cases[] = {
        {"<td colspan=\"99\">", kMaxTableSpan},      {"<td colspan='99'>", kMaxTableSpan},
        {"<td colspan=99>", kMaxTableSpan},          {"< td colspan=99>", kMaxTableSpan},
        {"<TD COLSPAN=99>", kMaxTableSpan},          {"<td \"colspan\"=99>", kMaxTableSpan},
        {"<td colspan=99/>", kMaxTableSpan},         {"<td x=5 colspan = 99>", kMaxTableSpan},
        {"<td colspan=\" 99 \">", kMaxTableSpan},    {"<td colspan=+99>", kMaxTableSpan},
        {"<th colspan=\"99\">", kMaxTableSpan},      {"<td colspan=\"&#57;&#57;\">", kMaxTableSpan},
        {"<td colspan=\"&#x39;9\">", kMaxTableSpan}, {"<td colspan=\"&nbsp;99\">", 1},
        {"<td colspan=9999999999>", 1},              {"<td colspan=-99>", 1},
        {"<td colspan=\"1e2\">", 1},                 {"<td colspan=\"12\">", 12},
        {"<td colspan=16>", 16},
    };
    for (const auto& c : cases) {
        const QString html = QStringLiteral("<table><tr>%1a</td></tr></table>").arg(QLatin1String(c.cell));
        QTextDocument doc;
        doc.setHtml(HoldTableSpans(html));
        const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1) << c.cell;
        auto* table = qobject_cast<QTextTable*>(frames[0]);
        ASSERT_NE(table, nullptr) << c.cell;
        EXPECT_EQ(table->columns(), c.columns) << c.cell;
    }
    // Rows likewise.
    QString rows = QStringLiteral("<table><tr><td rowspan=\"99\">a</td><td>b</td></tr>");
    for (int i = 0; i < 40; ++i)
        rows += QStringLiteral("<tr><td>c</td></tr>");
    QTextDocument doc;
    doc.setHtml(HoldTableSpans(rows + QStringLiteral("</table>")));
    auto* table = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).rowSpan(), kMaxTableSpan);
    // What is within range, and a span outside a cell tag, is left as written.
    for (const QString& same : {QStringLiteral("<table><tr><td rowspan=\"2\" colspan=\"3\">a</td></tr></table>"),
                               QStringLiteral("<p title=\"x\">colspan=\"99\" rowspan=99</p>"),
                               QStringLiteral("<table><tr><td colspan=\"1e2\" style=\"x\">a</td></tr></table>")})
        EXPECT_EQ(HoldTableSpans(same), same);
}

// A file within the limits loads exactly as the parser reads it, and is
// drawn and sent the same.
TEST(TextLimits, ACorrectFileIsLoadedAsItIsWritten)
{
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
    ZoneTextDocument loaded;
    ASSERT_TRUE(ReadZoneRichText(bytes, loaded));
    QTextDocument parsed;
    PrepareZoneDocument(parsed);
    parsed.setHtml(QString::fromUtf8(bytes));
    EXPECT_EQ(loaded.toHtml(), parsed.toHtml());
    const RenderedPages a = RenderPagedText(loaded, 96, 32, 0, kOne);
    const RenderedPages b = RenderPagedText(parsed, 96, 32, 0, kOne);
    EXPECT_EQ(a.records, b.records);
    EXPECT_GT(a.pageCount, 0);
}

// Random and damaged rich text: sizes of every magnitude in styles and
// attributes of every element, tables with spans, pictures, lists, stray
// bytes, cut and repeated parts. Each load and each layout ends in bounded
// time, and what it loads keeps to the limits.
TEST(TextLimits, RandomAndDamagedRichTextIsLoadedAndLaidOutInBoundedTime)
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
    qint64 slowest = 0;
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
        ZoneTextDocument doc;
        QElapsedTimer t;
        t.start();
        loadRichText(dir, html, doc, subtitle ? FileStyleTxts : FileStyleTxtf, subtitle ? 1 : 0);
        const qint64 load = t.elapsed();
        const qint64 layout = slowestLayout(doc, between(1, 256), between(1, 64));
        EXPECT_LT(load, kBoundMs) << html.toStdString();
        EXPECT_LT(layout, kBoundMs) << html.toStdString();
        expectWithinLimits(doc, html.toStdString());
        slowest = std::max({slowest, load, layout});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_ms", int(slowest));
}

// Random and damaged RTF: words with sizes of every magnitude, cut files,
// stray bytes and braces. Each import and each layout ends in bounded time.
TEST(TextLimits, RandomAndDamagedRtfIsImportedAndLaidOutInBoundedTime)
{
    std::mt19937 random(0x5eed2024u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* words[] = {"sa", "sb", "li", "ri", "fi", "fs", "sl", "slmult", "paperw", "paperh", "margl",
                           "margr", "margt", "margb", "expnd", "up", "dn", "cf", "cb", "f", "par", "page",
                           "line", "tab", "pard", "plain", "b", "i", "ul", "u", "uc", "bin", "qc", "qj"};
    const char* magnitudes[] = {"0", "1", "-1", "240", "1440", "32767", "65536", "255555555", "2147483647",
                                "-2147483648", "99999999999999999999", ""};
    const QByteArray seed = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fcharset134 Tahoma;}}"
                            "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24\\cf1 First line\\par Second\\par}";
    qint64 slowest = 0;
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
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QElapsedTimer t;
        t.start();
        ImportRtf(rtf, doc);
        const qint64 import = t.elapsed();
        const qint64 layout = slowestLayout(doc, between(1, 256), between(1, 64));
        EXPECT_LT(import, kBoundMs) << rtf.toStdString();
        EXPECT_LT(layout, kBoundMs) << rtf.toStdString();
        expectWithinLimits(doc, rtf.toStdString());
        slowest = std::max({slowest, import, layout});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_ms", int(slowest));
}
