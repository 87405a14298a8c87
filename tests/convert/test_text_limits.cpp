// Damaged and hostile text files cannot hang the program: every size a file
// gives the text layout is held to a sane range, so importing and laying out
// any file (RTF or our rich text) takes a bounded time, in the preview and in
// every rendering of the conversion.
#include "convert/LayoutLimits.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "convert/ZonePreview.h"

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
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

namespace {

// What one zone file may take to load, to render all its pages or to be
// previewed, with room for a slower build and a busy machine; in a Release
// build each takes well under a second. The files below took seconds to
// hours, or never ended.
constexpr qint64 kHostileBoundMs = 3000;

struct Timings {
    qint64 load = 0;
    qint64 render = 0; // all pages, by the file's own rendering
    qint64 preview = 0;
    RenderedPages pages; // of the file's own rendering
    QImage shown;        // its preview
    bool loaded = false;
};

// Loads, renders and previews the file as the conversion and the design
// surface do, on a 64 x 16 zone unless told otherwise.
Timings timeZoneFile(const QString& path, int style, int showStyle, int effect = 0, int w = 64, int h = 16)
{
    Timings t;
    QElapsedTimer clock;
    clock.start();
    ZoneTextDocument doc;
    t.loaded = LoadZoneTextDocument(doc, path, style, showStyle);
    t.load = clock.restart();
    clock.restart();
    t.pages = RenderText(doc, ChooseTextRendering(showStyle, effect), w, h, 0, kOne);
    t.render = clock.elapsed();
    clock.restart();
    t.shown = RenderZoneFilePreview(path, style, showStyle, effect, w, h, 1, 1);
    t.preview = clock.elapsed();
    return t;
}

void expectInTime(const Timings& t, const std::string& what)
{
    EXPECT_LT(t.load, kHostileBoundMs) << what;
    EXPECT_LT(t.render, kHostileBoundMs) << what;
    EXPECT_LT(t.preview, kHostileBoundMs) << what;
}

QString writeZoneFile(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFileAtomic(path, bytes) ? path : QString();
}

QByteArray richText(const QByteArray& body) { return "<html><body>" + body + "</body></html>"; }

// Repeats a part until the file would pass 64 KiB.
QByteArray upTo64K(const QByteArray& head, const QByteArray& part, const QByteArray& tail)
{
    QByteArray bytes = head;
    while (bytes.size() + part.size() + tail.size() <= 64 * 1024)
        bytes += part;
    return bytes + tail;
}

} // namespace

// What a zone file names (pictures, backgrounds, style sheets) is read only
// from regular files of bounded size, never from a device, a pipe or a
// directory; anything else is left out, the text still shows, nothing blocks.
TEST(TextLimits, WhatAFileNamesIsReadOnlyFromRegularFiles)
{
    QTemporaryDir dir;
    const QString pipe = test::MakeNamedPipe(dir);
    ASSERT_FALSE(pipe.isEmpty());
    const test::PipeUnblocker unblocker(pipe, int(kHostileBoundMs) + 1000);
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
            const Timings t = timeZoneFile(path, style, showStyle, 0, 96, 32);
            expectInTime(t, body.toStdString());
            EXPECT_TRUE(t.loaded) << body.toStdString();
            EXPECT_GT(t.pages.pageCount, 0) << body.toStdString(); // the text still shows
            EXPECT_GT(test::LitPixels(t.shown), 0) << body.toStdString();
        }
    }
}

// A picture or a style sheet in a regular file is read and shown as before.
TEST(TextLimits, PicturesAndStyleSheetsInRegularFilesStillShow)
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

// Tables nested beyond the limit, and grids beyond the limit of cells, are
// flattened into the text of their cells before the parser builds them:
// nothing is lost of the text, and nothing takes long.
TEST(TextLimits, DeepTablesAndLargeGridsAreFlattenedIntoTheirText)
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
    const struct {
        const char* what;
        QByteArray body;
        int ys; // cells of text "y" (or "a") that must stay
    } cases[] = {
        {"18 nested tables", nested(18), 18},
        {"30 nested tables", nested(30), 30},
        {"cells that make tables of their own", QByteArray("<td>y</tr>").repeated(40), 40},
        {"30 x 30 cells spanning 16 x 16", spans, 900},
        {"300 rows below a row of 300 cells", grid, 300},
        {"spans in names the parser decodes", "<table><tr><t&#100; colspan=999 rowspan=999>a</td></tr>"
                                              + QByteArray("<tr><td>a</td></tr>").repeated(300) + "</table>",
         301},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, "t.txtf", richText(c.body));
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0);
        expectInTime(t, c.what);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf)) << c.what;
        const TableShapes shapes = DocumentTableShapes(doc);
        EXPECT_LE(shapes.nesting, kMaxTableNesting) << c.what;
        EXPECT_LE(shapes.cells, kMaxTableCells) << c.what;
        const QString text = doc.toPlainText();
        EXPECT_EQ(text.count(QLatin1Char('y')) + text.count(QLatin1Char('a')), c.ys) << c.what;
    }
    // Tables within the limits are read as the parser reads them.
    const QByteArray ordinary = richText(nested(kMaxTableNesting) + "<table border=\"1\"><tr><td colspan=\"2\">a</td>"
                                                                    "</tr><tr><td>b</td><td>c</td></tr></table>");
    ZoneTextDocument loaded;
    ASSERT_TRUE(ReadZoneRichText(ordinary, loaded));
    QTextDocument parsed;
    PrepareZoneDocument(parsed);
    parsed.setHtml(QString::fromUtf8(ordinary));
    EXPECT_EQ(loaded.toHtml(), parsed.toHtml());
    EXPECT_EQ(DocumentTableShapes(loaded).nesting, kMaxTableNesting);
}

// The tables rich text makes are read as the parser builds them, so that a
// grid is bounded before it is built: never fewer cells than the parser
// makes, whatever tags, closings and spans a file holds (how deep they nest
// is checked again on what the parser built).
TEST(TextLimits, TableShapesAreReadAsTheParserBuildsThem)
{
    std::mt19937 random(0x7ab1e5u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "thead", "tbody", "tfoot", "caption", "p", "div", "span",
                          "b", "li", "ul", "dl", "dt", "dd", "body", "head", "html", "qt", "img", "br", "hr",
                          "pre", "font", "h1", "blockquote", "a", "ol", "center"};
    int exact = 0;
    for (int run = 0; run < 4000; ++run) {
        QString html;
        for (int i = between(1, 16); i > 0; --i) {
            const QString tag = QString::fromLatin1(between(0, 2) ? tags[between(0, int(std::size(tags)) - 1)]
                                                                  : tags[between(0, 3)]);
            switch (between(0, 9)) {
            case 0: case 1: case 2: case 3: case 4:
                html += QLatin1Char('<') + tag;
                if (between(0, 3) == 0)
                    html += QStringLiteral(" colspan=%1").arg(between(1, 4));
                if (between(0, 4) == 0)
                    html += QStringLiteral(" rowspan=\"%1\"").arg(between(1, 4));
                html += between(0, 9) == 0 ? QStringLiteral("/>") : QStringLiteral(">");
                break;
            case 5: case 6: case 7:
                html += QStringLiteral("</") + tag + QLatin1Char('>');
                break;
            case 8:
                html += QStringLiteral("x");
                break;
            default:
                html += between(0, 1) ? QStringLiteral("<!--<table>-->") : QStringLiteral("<p>y");
                break;
            }
        }
        QTextDocument doc;
        doc.setHtml(html);
        const TableShapes built = DocumentTableShapes(doc);
        const TableShapes read = ReadTableShapes(html);
        EXPECT_GE(read.cells, built.cells) << html.toStdString();
        exact += read.cells == built.cells && read.nesting == built.nesting;
        if (HasFailure())
            break;
    }
    EXPECT_GT(exact, 3000); // beyond the parser's odd corners, exactly
}

// Many runs of text in one paragraph (RTF and our rich text) and words of
// tens of thousands of letters load and lay out in bounded time: the reader
// makes one edit of the whole file, and a word gets a place to break after
// every kMaxWordLength letters.
TEST(TextLimits, ManyRunsAndLongWordsLoadAndLayOutInBoundedTime)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* name;
        int style;
        QByteArray bytes;
    } cases[] = {
        {"RTF runs", "runs.rtf", FileStyleRtf, upTo64K("{\\rtf1 ", "{\\b a}b", "}")},
        {"rich text runs", "runs.txtf", FileStyleTxtf, upTo64K("<html><body><p>", "<b>a</b>b", "</p></body></html>")},
        {"one word", "word.txtf", FileStyleTxtf, upTo64K("<html><body><p>", "w", "</p></body></html>")},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, c.name, c.bytes);
        const Timings t = timeZoneFile(path, c.style, 0);
        expectInTime(t, c.what);
        EXPECT_GT(t.pages.pageCount, 0) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
    }
    // A word up to the limit is left as it is.
    ZoneTextDocument doc;
    const QString word(kMaxWordLength, QLatin1Char('w'));
    const QString path = writeZoneFile(dir, "limit.txtf", richText("<p>" + word.toUtf8() + " and more</p>"));
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    EXPECT_EQ(doc.toPlainText(), word + QStringLiteral(" and more"));
    const QString longer = writeZoneFile(dir, "longer.txtf", richText("<p>" + word.toUtf8() + "ww</p>"));
    ASSERT_TRUE(LoadZoneTextDocument(doc, longer, FileStyleTxtf));
    EXPECT_EQ(doc.toPlainText(), word + QChar(0x200B) + QStringLiteral("ww"));
}

// Huge letters on a small zone, in every rendering: pages and slices that
// show only the blank part of the letters are found without drawing each;
// the preview is page 1 of what the conversion sends.
TEST(TextLimits, HugeLettersOnASmallZoneRenderInBoundedTime)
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
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, c.style == FileStyleTxts ? "h.txts" : "h.txtf", richText(c.body));
        const Timings t = timeZoneFile(path, c.style, c.showStyle, c.effect);
        expectInTime(t, c.what);
        EXPECT_EQ(t.pages.pageCount > 0, c.lit) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
        // Page 1 of what is sent is what the preview shows.
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, c.style, c.showStyle));
        const QImage first = FirstTextPage(doc, ChooseTextRendering(c.showStyle, c.effect), 64, 16, kOne);
        if (c.lit) {
            const QByteArray planes = PackBitPlanes(first, 0, 64, 16, kOne);
            EXPECT_EQ(t.pages.records.mid(4, planes.size()), planes) << c.what;
        } else {
            EXPECT_EQ(test::LitPixels(first), 0) << c.what;
        }
    }
}

// Pages of nothing: pictures that light nothing, thousands of empty lines.
// Their pages are found dark without drawing each, in the conversion and
// while the preview looks for the first page that lights anything.
TEST(TextLimits, PagesOfNothingRenderAndPreviewInBoundedTime)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* name;
        int style;
        int effect;
        QByteArray bytes;
        QSize zone;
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
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, c.name, c.bytes);
        const Timings t = timeZoneFile(path, c.style, 0, c.effect, c.zone.width(), c.zone.height());
        expectInTime(t, c.what);
        EXPECT_TRUE(t.loaded) << c.what;
        EXPECT_EQ(t.pages.pageCount, 0) << c.what;
        EXPECT_EQ(test::LitPixels(t.shown), 0) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
    }
}

// Seeded random hostile files of up to 64 KiB: nested tables, span grids,
// resources that are devices, named pipes, directories or missing files,
// huge letters on running lines, many runs, long words, mixed with ordinary
// text and cut short. Each loads, renders all its pages and previews in
// bounded time.
TEST(TextLimits, RandomHostileFilesLoadRenderAndPreviewInBoundedTime)
{
    QTemporaryDir dir;
    const QString pipe = test::MakeNamedPipe(dir);
    ASSERT_FALSE(pipe.isEmpty());
    const test::PipeUnblocker unblocker(pipe, int(kHostileBoundMs) + 1000);
    const QByteArray p = QFile::encodeName(pipe), d = QFile::encodeName(dir.path());
    std::mt19937 random(0x40517e5u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const QByteArray named[] = {"/dev/zero", "/dev/urandom", p, d, d + "/missing.png", "/proc/self/mem"};
    auto shape = [&]() -> QByteArray {
        const QByteArray name = named[between(0, int(std::size(named)) - 1)];
        switch (between(0, 8)) {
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
        default:
            return "<p>" + QByteArray("Doors open at seven. ").repeated(between(1, 500)) + "</p>";
        }
    };
    qint64 slowest = 0;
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
        const Timings t = timeZoneFile(path, style, showStyle, between(0, 3) == 0 ? 7 : 0, between(8, 128),
                                       between(8, 48));
        expectInTime(t, bytes.left(300).toStdString());
        slowest = std::max({slowest, t.load, t.render, t.preview});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_ms", int(slowest));
}
