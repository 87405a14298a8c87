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
#include <QRegularExpression>
#include <QTextCursor>

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/WorkClock.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <climits>
#include <QTextBlock>
#include <QUrl>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <random>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_limits", /*deleteAtEnd=*/true));

using test::kGoalTimes;
using test::kHostileTimes;

const PlaneFormat kOne{1, 1, 8, 0};
const PlaneFormat kFullColour{3, 1, 8, 0};

// Lays the document out in every way a zone shows text; the longest one's
// CPU time.
double slowestLayout(QTextDocument& doc, int w, int h)
{
    double slowest = 0;
    const test::Watchdog watchdog(test::kHangMs, "laying a document out in every way");
    test::WorkClock t;
    auto measure = [&](auto&& fn) {
        t.restart();
        fn();
        slowest = std::max(slowest, t.cpuMs());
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
        const test::Watchdog watchdog(test::kHangMs, rtf);
        const test::WorkClock t;
        ASSERT_TRUE(ImportRtf(QByteArray(rtf), doc));
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(t.cpuMs(), kHostileTimes)) << rtf;
        expectWithinLimits(doc, rtf);
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(slowestLayout(doc, 64, 16), kHostileTimes)) << rtf;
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
        const test::Watchdog watchdog(test::kHangMs, html);
        const test::WorkClock t;
        ASSERT_TRUE(loadRichText(dir, QByteArray("<html><body>") + html + "</body></html>", doc));
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(t.cpuMs(), kHostileTimes)) << html;
        expectWithinLimits(doc, html);
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(slowestLayout(doc, 64, 16), kHostileTimes)) << html;
    }
}

// Spans are read as the rich-text parser reads them (quotes or none, any
// case, blanks, signs, character references), so that the grid they make is
// counted before the parser builds it; a span itself costs nothing and is
// left as written, whatever its size.
TEST(TextLimits, TableSpansAreCountedAsTheParserReadsThem)
{
    const struct {
        const char* cell;
        int columns;
    } cases[] = {
        {"<td colspan=\"99\">", 99},      {"<td colspan='99'>", 99},         {"<td colspan=99>", 99},
        {"< td colspan=99>", 99},          {"<TD COLSPAN=99>", 99},           {"<td \"colspan\"=99>", 99},
        {"<td colspan=99/>", 99},          {"<td x=5 colspan = 99>", 99},     {"<td colspan=\" 99 \">", 99},
        {"<td colspan=+99>", 99},          {"<th colspan=\"99\">", 99},       {"<td colspan=\"&#57;&#57;\">", 99},
        {"<td colspan=\"&#x39;9\">", 99}, {"<td colspan=\"&nbsp;99\">", 1}, {"<td colspan=9999999999>", 1},
        {"<td colspan=-99>", 1},           {"<td colspan=\"1e2\">", 1},      {"<td colspan=\"12\">", 12},
        {"<td colspan=99999>", 20480},
    };
    for (const auto& c : cases) {
        const QString html = QStringLiteral("<table><tr>%1a</td></tr></table>").arg(QLatin1String(c.cell));
        QTextDocument doc;
        doc.setHtml(html);
        const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1) << c.cell;
        auto* table = qobject_cast<QTextTable*>(frames[0]);
        ASSERT_NE(table, nullptr) << c.cell;
        EXPECT_EQ(table->columns(), c.columns) << c.cell;
        if (c.columns <= kMaxTableLayoutCells) {
            EXPECT_EQ(ReadTableShapes(html).cells, c.columns) << c.cell;
        } else {
            EXPECT_FALSE(ReadTableShapes(html).withinLimits()) << c.cell;
        }
    }
    // A file's spans within the work of its tables are read as written.
    QTemporaryDir dir;
    QByteArray rows = "<table border=\"1\"><tr><td rowspan=\"99\">a</td><td colspan=\"40\">b</td></tr>";
    for (int i = 0; i < 40; ++i)
        rows += "<tr><td>c</td></tr>";
    const QByteArray bytes = "<html><body>" + rows + "</table></body></html>";
    const QString path = dir.filePath(QStringLiteral("spans.txtf"));
    ASSERT_TRUE(writeFileAtomic(path, bytes));
    ZoneTextDocument loaded;
    ASSERT_TRUE(LoadZoneTextDocument(loaded, path, FileStyleTxtf));
    EXPECT_TRUE(loaded.boundsCut().isEmpty());
    auto* table = qobject_cast<QTextTable*>(loaded.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).rowSpan(), 41);
    EXPECT_EQ(table->cellAt(0, 1).columnSpan(), 40);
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
    double slowest = 0;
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
        double load = 0;
        {
            const test::Watchdog watchdog(test::kHangMs, html.toStdString());
            const test::WorkClock t;
            loadRichText(dir, html, doc, subtitle ? FileStyleTxts : FileStyleTxtf, subtitle ? 1 : 0);
            load = t.cpuMs();
        }
        const double layout = slowestLayout(doc, between(1, 256), between(1, 64));
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(load, kHostileTimes)) << html.toStdString();
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(layout, kHostileTimes)) << html.toStdString();
        expectWithinLimits(doc, html.toStdString());
        slowest = std::max({slowest, load, layout});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_cpu_ms", int(slowest));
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
    double slowest = 0;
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
        double import = 0;
        {
            const test::Watchdog watchdog(test::kHangMs, rtf.toStdString());
            const test::WorkClock t;
            ImportRtf(rtf, doc);
            import = t.cpuMs();
        }
        const double layout = slowestLayout(doc, between(1, 256), between(1, 64));
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(import, kHostileTimes)) << rtf.toStdString();
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(layout, kHostileTimes)) << rtf.toStdString();
        expectWithinLimits(doc, rtf.toStdString());
        slowest = std::max({slowest, import, layout});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_cpu_ms", int(slowest));
}

namespace {

struct Timings {
    qint64 load = 0; // wall-clock ms
    qint64 render = 0; // all pages, by the file's own rendering
    qint64 preview = 0;
    double cpuLoad = 0, cpuRender = 0, cpuPreview = 0; // what each cost, in CPU ms
    RenderedPages pages; // of the file's own rendering
    QImage shown;        // its preview
    bool loaded = false;
    double cpu() const { return cpuLoad + cpuRender + cpuPreview; }
};

// Loads, renders and previews the file as the conversion and the design
// surface do, on a 64 x 16 zone unless told otherwise.
Timings timeZoneFile(const QString& path, int style, int showStyle, int effect = 0, int w = 64, int h = 16)
{
    Timings t;
    const test::Watchdog watchdog(test::kHangMs, "loading, rendering and previewing " + path.toStdString());
    test::WorkClock clock;
    ZoneTextDocument doc;
    t.loaded = LoadZoneTextDocument(doc, path, style, showStyle, w);
    t.load = clock.wallMs(), t.cpuLoad = clock.cpuMs();
    clock.restart();
    t.pages = RenderText(doc, ChooseTextRendering(showStyle, effect), w, h, 0, kOne);
    t.render = clock.wallMs(), t.cpuRender = clock.cpuMs();
    clock.restart();
    t.shown = RenderZoneFilePreview(path, style, showStyle, effect, w, h, 1, 1);
    t.preview = clock.wallMs(), t.cpuPreview = clock.cpuMs();
    return t;
}

// The file cost at most `times` what an ordinary file of 64 KiB costs.
void expectInTime(const Timings& t, const std::string& what, double times = kHostileTimes)
{
    EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(t.cpu(), times)) << what;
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

// Every number of every format that sizes the document (blocks, characters,
// pictures, lists, frames, tables and cells): none is NaN or an infinity.
void expectFiniteSizes(QTextDocument& doc, const std::string& what)
{
    auto check = [&](const QTextFormat& f, const char* kind) {
        const QMap<int, QVariant> properties = f.properties();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            const QVariant& v = it.value();
            QList<double> numbers;
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                numbers.append(v.toDouble());
            else if (v.userType() == qMetaTypeId<QTextLength>())
                numbers.append(v.value<QTextLength>().rawValue());
            else if (v.userType() == qMetaTypeId<QList<QTextLength>>())
                for (const QTextLength& l : v.value<QList<QTextLength>>())
                    numbers.append(l.rawValue());
            for (double n : numbers)
                EXPECT_TRUE(std::isfinite(n)) << what << ": " << kind << " property 0x" << std::hex << it.key();
        }
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        check(b.blockFormat(), "block");
        check(b.charFormat(), "block character");
        if (b.textList())
            check(b.textList()->format(), "list");
        for (auto it = b.begin(); !it.atEnd(); ++it)
            check(it.fragment().charFormat(), "character");
    }
    const std::function<void(QTextFrame*)> frames = [&](QTextFrame* frame) {
        check(frame->frameFormat(), "frame");
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c)
                    check(table->cellAt(r, c).format(), "cell");
        for (QTextFrame* child : frame->childFrames())
            frames(child);
    };
    frames(doc.rootFrame());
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

// What a zone file names (pictures, backgrounds, style sheets) is read only
// from regular files of bounded size, never from a device, a pipe or a
// directory; anything else is left out, the text still shows, nothing blocks.
TEST(TextLimits, WhatAFileNamesIsReadOnlyFromRegularFiles)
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
// flattened into the text of their cells (grids the parser would take long
// to build before it builds them, others once it has): nothing is lost of
// the text, and nothing takes long.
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
    // 45 million cells: the parser itself would not end.
    const QByteArray wide =
        "<p>Open</br></p><table><tr>" + QByteArray("<td>a").repeated(5000) + QByteArray("<tr>").repeated(9000) + "</table>";
    const struct {
        const char* what;
        QByteArray body;
        int ys; // cells of text "y" (or "a") that must stay
    } cases[] = {
        {"18 nested tables", nested(18), 18},
        {"30 nested tables", nested(30), 30},
        // A stray closing tag our reader cannot place: decided on what the parser built.
        {"30 nested tables after a stray </br>", "<p>Open</br></p>" + nested(30), 30},
        {"30 nested tables with a stray </img> inside", nested(15) + "</img>" + nested(15), 30},
        {"9,000 rows below a row of 5,000 cells after a stray </br>", wide, 5000},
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
        EXPECT_TRUE(DocumentTableShapes(doc).withinLimits()) << c.what;
        const QString text = doc.toPlainText();
        EXPECT_EQ(text.count(QLatin1Char('y')) + text.count(QLatin1Char('a')), c.ys) << c.what;
    }
    // Tables within the limits are read as the parser reads them.
    const QByteArray ordinary = richText(nested(4) + "<table border=\"1\"><tr><td colspan=\"2\">a</td>"
                                                                    "</tr><tr><td>b</td><td>c</td></tr></table>");
    ZoneTextDocument loaded;
    ASSERT_TRUE(ReadZoneRichText(ordinary, loaded));
    QTextDocument parsed;
    PrepareZoneDocument(parsed);
    parsed.setHtml(QString::fromUtf8(ordinary));
    EXPECT_EQ(loaded.toHtml(), parsed.toHtml());
    EXPECT_EQ(DocumentTableShapes(loaded).nesting, 4);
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
        EXPECT_GE(read.layoutCells, built.layoutCells) << html.toStdString();
        exact += read.cells == built.cells && read.nesting == built.nesting;
        if (HasFailure())
            break;
    }
    EXPECT_GT(exact, 3000); // beyond the parser's odd corners, exactly
}

// Closing tags of elements that hold nothing ("</br>", "</img>", "</hr>",
// "</meta>"), anywhere among tables, blanks, text, references and comments,
// are followed as the parser follows them: they take it back to where such
// an element was only when it is the one before the parser's last node. The
// reader follows nearly every such file, and where it does, it reads the
// very grids the parser builds.
TEST(TextLimits, StrayClosingTagsAreFollowedAsTheParserFollowsThem)
{
    std::mt19937 random(0x5f7a9u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "p", "b", "td", "tr", "br", "img",
                          "hr",    "meta", "td", "span", "pre", "tbody"};
    const char* empty[] = {"br", "img", "hr", "meta"};
    int followed = 0, withTables = 0;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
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
        QTextDocument doc;
        doc.setHtml(html);
        const TableShapes built = DocumentTableShapes(doc);
        const TableShapes read = ReadTableShapes(html);
        withTables += built.cells > 0;
        if (!read.followed)
            continue;
        ++followed;
        EXPECT_EQ(read.cells, built.cells) << html.toStdString();
        if (HasFailure())
            break;
    }
    EXPECT_GT(followed, runs * 99 / 100);
    EXPECT_GT(withTables, runs / 2);
}

// Holding the nesting changes only what nests too deep: rich text of any
// tags (closed or not, misplaced, elements that hold nothing closed,
// comments, style elements) whose elements stay within the limit is handed
// to the parser as written, and what was held once is not held again.
TEST(TextLimits, HoldingTheNestingLeavesTextWithinTheLimitAsWritten)
{
    std::mt19937 random(0x4e57u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* tags[] = {"table", "tr", "td", "th", "thead", "tbody", "caption", "p", "div", "span", "b", "li",
                          "ul", "dl", "dt", "dd", "body", "head", "html", "qt", "img", "br", "hr", "pre", "font",
                          "h1", "blockquote", "a", "center", "style", "title", "link", "meta", "xyz"};
    auto soup = [&](int count) {
        QString html;
        for (int i = 0; i < count; ++i) {
            const QString tag = QString::fromLatin1(tags[between(0, int(std::size(tags)) - 1)]);
            switch (between(0, 9)) {
            case 0: case 1: case 2: case 3: case 4:
                html += QLatin1Char('<') + tag + (between(0, 3) ? QString() : QStringLiteral(" class=\"c\""))
                        + (between(0, 9) ? QStringLiteral(">") : QStringLiteral("/>"));
                break;
            case 5: case 6: case 7:
                html += QStringLiteral("</") + tag + QLatin1Char('>');
                break;
            case 8:
                html += QStringLiteral("text ");
                break;
            default:
                html += between(0, 1) ? QStringLiteral("<!-- <b> -->") : QStringLiteral("p { color: red }");
                break;
            }
        }
        return html;
    };
    for (int run = 0; run < 3000; ++run) {
        const QString html = soup(between(1, 16));
        ASSERT_EQ(HoldElementNesting(html), html) << html.toStdString();
    }
    for (int run = 0; run < 300; ++run) {
        const QString held = HoldElementNesting(soup(between(100, 3000)));
        ASSERT_EQ(HoldElementNesting(held), held) << held.left(2000).toStdString();
    }
}

// Many runs of text in one paragraph (RTF and our rich text) and words of
// tens of thousands of letters load and lay out in bounded time: the reader
// makes one edit of the whole file, and the longest words get places to
// break, the fewest that bring the work of breaking lines inside words
// within the bound.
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
    // A word of thousands of letters is left as it is; of two words past the
    // bound together, the longer one is broken, into pieces as long as the
    // bound allows.
    ZoneTextDocument doc;
    const QString word(4096, QLatin1Char('w'));
    const QString path = writeZoneFile(dir, "limit.txtf", richText("<p>" + word.toUtf8() + " and more</p>"));
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    EXPECT_EQ(doc.toPlainText(), word + QStringLiteral(" and more"));
    EXPECT_TRUE(doc.boundsCut().isEmpty());
    const QString shorter(2048, QLatin1Char('w'));
    const QString longer(9000, QLatin1Char('x'));
    const QString two = writeZoneFile(dir, "two.txtf", richText("<p>" + shorter.toUtf8() + " " + longer.toUtf8() + "</p>"));
    ASSERT_TRUE(LoadZoneTextDocument(doc, two, FileStyleTxtf));
    const QStringList pieces = doc.toPlainText().split(QChar(0x200B));
    ASSERT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.first(), shorter + QLatin1Char(' ') + QString(pieces.first().size() - 2049, QLatin1Char('x')));
    EXPECT_GE(pieces.first().size() - 2049, 2048); // no piece shorter than the word left whole
    EXPECT_EQ(doc.toPlainText().count(QLatin1Char('x')), 9000);
    EXPECT_EQ(doc.boundsCut(), QStringList{QStringLiteral("Words too long to lay out in time were given places to break.")});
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
        // RTF wraps its running line at the zone's width; its reader marks
        // every letter as not underlined.
        {"an RTF running line of one huge word", FileStyleRtf, 1, 0,
         "{\\rtf1\\fs1000 " + QByteArray(64000, 'W') + "}", false},
    };
    for (const auto& c : cases) {
        const QString name = c.style == FileStyleTxts ? "h.txts" : c.style == FileStyleRtf ? "h.rtf" : "h.txtf";
        const QString path = writeZoneFile(dir, name, c.style == FileStyleRtf ? c.body : richText(c.body));
        const Timings t = timeZoneFile(path, c.style, c.showStyle, c.effect);
        expectInTime(t, c.what);
        EXPECT_EQ(t.pages.pageCount > 0, c.lit) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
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
TEST(TextLimits, RunningLinesOfLargeLettersRenderInTime)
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
TEST(TextLimits, ALongRunningLineOfHugeLettersRendersLikeAsManyPagesOfSmallOnes)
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
        EXPECT_TRUE(t.loaded) << c.what;
        EXPECT_EQ(t.pages.pageCount, c.pages) << c.what;
        if (c.pages == 0) {
            EXPECT_EQ(test::LitPixels(t.shown), 0) << c.what;
        }
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
    }
}

// A small picture drawn 8,192 pixels square, many times over, in a scroll
// of 2,048 x 64: every band of it lights, and a page costs its pixels to
// draw and pack (ten took 1.2 to 1.9 s, a hundred 22 s and 600 MB). The
// pictures beyond 65,536 rows of pictures in all are left out, and the
// operator is told; the bands of the pictures kept are drawn as before.
TEST(TextLimits, SmallPicturesDrawnHugeOnManyBandsRenderInTime)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
    const QByteArray picture = "<img src=\"red.png\" width=\"8192\" height=\"8192\">";
    for (const int times : {8, 10, 100}) {
        const QString path = writeZoneFile(dir, QStringLiteral("p.txtf"), richText("<p>" + picture.repeated(times) + "</p>"));
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0, 7, 2048, 64);
        expectInTime(t, std::to_string(times) + " pictures", kGoalTimes);
        // Eight pictures of 8,192 rows are the most that are drawn.
        EXPECT_EQ(t.pages.pageCount, 8 * 8192 / 64) << times;
        EXPECT_GT(test::LitPixels(t.shown), 0) << times;
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0));
        EXPECT_EQ(doc.boundsCut().isEmpty(), times == 8) << times;
        RecordProperty(std::to_string(times) + " pictures",
                       QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
    }
}

// Pictures too wide for their line, each after a small one: the layout
// makes the line that ends before such a picture as tall as the picture, so
// 180 groups of a small picture and five drawn 8,192 pixels square (46 KB)
// laid out 8.85 million pixels, past what Qt's layout holds, and never
// ended (the pictures alone count 7.4 million). Such files are cut where the
// layout would pass its height, in time, whether a letter stands between
// the groups or not; with the groups a file of 100 holds, as it is, they
// take about as long: the best of three runs of each, in the same run.
TEST(TextLimits, LinesBeforePicturesTooWideForThemLayOutInTime)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
    const QByteArray group = "<img src=\"r height=\"8192\">"
                             + QByteArray("<img src=\"red.png\" width=\"8192\" height=\"8192\">").repeated(5);
    auto best = [&](const QByteArray& between, int groups, QStringList* cut) {
        const QString path =
            writeZoneFile(dir, QStringLiteral("g.txtf"), richText("<p>a" + (between + group).repeated(groups) + "</p>"));
        double fastest = 1e12;
        for (int run = 0; run < 3; ++run) {
            const Timings t = timeZoneFile(path, FileStyleTxtf, 0);
            expectInTime(t, std::to_string(groups) + " groups", kGoalTimes);
            EXPECT_GT(t.pages.pageCount, 0) << groups;
            fastest = std::min(fastest, t.cpu());
        }
        ZoneTextDocument doc;
        EXPECT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64));
        *cut = doc.boundsCut();
        return fastest;
    };
    for (const QByteArray& between : {QByteArray(), QByteArray("b")}) {
        QStringList cut, baselineCut;
        const double baseline = best(between, 100, &baselineCut), hostile = best(between, 180, &cut);
        // (Pictures past 65,536 rows of them are left out of both.)
        const QString height = QStringLiteral("The end of the text, too long for the layout to hold, was left out.");
        EXPECT_FALSE(baselineCut.contains(height));
        EXPECT_TRUE(cut.contains(height));
        EXPECT_TRUE(test::CostsAtMost(hostile, 4, baseline)) << "180 groups against 100 groups";
        RecordProperty(between.isEmpty() ? "groups" : "groups with a letter between",
                       QStringLiteral("180: %1 ms, 100: %2 ms").arg(hostile).arg(baseline).toStdString());
    }
}

// A text the layout holds keeps its end, however near its height comes to
// what the layout holds: words spaced 8,000 pixels apart in RTF, 8.3 million
// pixels laid out, were cut at 8 million as a text too long for the layout,
// and a running line of them lost its end.
TEST(TextLimits, ATextTheLayoutHoldsKeepsItsEnd)
{
    QTemporaryDir dir;
    const QString path = writeZoneFile(dir, QStringLiteral("spaced.rtf"),
                                       "{\\rtf1\\ansi " + QByteArray("\\pard\\sb120000 Bread\\par\n").repeated(1035) + "}");
    ZoneTextDocument on, off;
    off.setBounds(TextBounds::Off);
    ASSERT_TRUE(LoadZoneTextDocument(on, path, FileStyleRtf, 1, 128));
    ASSERT_TRUE(LoadZoneTextDocument(off, path, FileStyleRtf, 1, 128));
    off.setTextWidth(128);
    const qreal height = off.documentLayout()->documentSize().height();
    EXPECT_GT(height, 8'200'000);
    EXPECT_TRUE(on.boundsCut().isEmpty()) << on.boundsCut().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(on.characterCount(), off.characterCount());
    const RenderedPages sent = RenderText(on, TextRendering::SingleLine, 128, 16, 0, kOne);
    const RenderedPages whole = RenderText(off, TextRendering::SingleLine, 128, 16, 0, kOne, RenderWay::Plain);
    EXPECT_EQ(sent.pageCount, whole.pageCount);
    EXPECT_TRUE(sent.records == whole.records);
}

// The cells of a table stand side by side: a price list of 200 rows of
// eleven prices in letters of 420 points was counted as if its 2,200 cells
// stood one below the other (9.9 million pixels) and left out whole, though
// it lays out 1.2 million pixels tall.
TEST(TextLimits, ATableIsCountedAsTallAsItsRows)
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
    ZoneTextDocument on, off;
    off.setBounds(TextBounds::Off);
    ASSERT_TRUE(LoadZoneTextDocument(on, path, FileStyleTxtf, 0, 384));
    ASSERT_TRUE(LoadZoneTextDocument(off, path, FileStyleTxtf, 0, 384));
    EXPECT_TRUE(on.boundsCut().isEmpty()) << on.boundsCut().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(on.characterCount(), off.characterCount());
    const RenderedPages sent = RenderText(on, TextRendering::Paged, 384, 32, 0, kOne);
    const RenderedPages whole = RenderText(off, TextRendering::Paged, 384, 32, 0, kOne, RenderWay::Plain);
    EXPECT_GT(sent.pageCount, 1000);
    EXPECT_EQ(sent.pageCount, whole.pageCount);
    EXPECT_TRUE(sent.records == whole.records);
}

// A long text after a rule, a list item, a table or a paragraph with a
// background, on a zone of 16 x 8: thousands of pages of one paragraph whose
// lines are found by search however the document begins (the layout's own
// drawing walks the paragraph's lines up to the rows it draws, so drawing
// every page took the square of its lines: 5 to 15 seconds).
TEST(TextLimits, LongTextsAfterRulesListsTablesAndBackgroundsRenderInTime)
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
        // One word of 63,900 letters: laying it out is most of the time.
        {"with a background", richText("<p style=\"background-color:#000001\">" + QByteArray("ody>").repeated(15975) + "</p>"),
         {0}},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, QStringLiteral("long.txtf"), c.bytes);
        for (const int effect : c.effects) {
            const Timings t = timeZoneFile(path, FileStyleTxtf, 0, effect, 16, 8);
            expectInTime(t, std::string(c.what) + (effect ? ", scroll" : ", pages"), kGoalTimes);
            EXPECT_GT(t.pages.pageCount, 10000) << c.what;
            EXPECT_GT(test::LitPixels(t.shown), 0) << c.what;
            RecordProperty(std::string(c.what) + (effect ? " scroll" : " pages"),
                           QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
        }
    }
}

// A size that is no number (NaN) or an infinity is held like any other size
// out of range, wherever a file gives it: a NaN cell padding or line height
// made the layout loop for ever. Each file loads, renders and previews at
// once, and what it loaded holds only finite sizes within the limits. A size
// that is no number is dropped, so the text shows; an infinite one is held
// to the end of the layout's range, which may put the text out of sight.
TEST(TextLimits, NonFiniteSizesInFilesAreHeldLikeOtherSizes)
{
    QTemporaryDir dir;
    QByteArray lineHeights;
    while (lineHeights.size() < 16 * 1024)
        lineHeights += "<p style=\"line-height:nan\">Doors open at seven.</p>";
    struct Case {
        std::string what;
        QByteArray body;
        int w = 64, h = 16;
        bool shows = true;
    };
    std::vector<Case> cases = {
        {"cell padding NaN", "<table cellpadding=\"nan\"><tr><td>x</td></tr></table>"},
        {"16 KiB of paragraphs of line height NaN", lineHeights, 2048, 64},
    };
    for (const char* v : {"nan", "NaN", "inf", "-inf", "Infinity", "1e999", "-1e999"}) {
        const QByteArray n(v);
        cases.push_back(
            {"every size " + n.toStdString(),
             "<style>p.s { line-height:" + n + "; margin-top:" + n + "px } td { padding:" + n + "px }</style>"
             "<table cellpadding=\"" + n + "\" cellspacing=\"" + n + "\" border=\"" + n + "\" width=\"" + n
                 + "\" height=\"" + n + "\"><tr><td width=\"" + n + "\" height=\"" + n + "\">a</td><td>b</td></tr>"
                 "</table><p class=\"s\" style=\"line-height:" + n + "%; text-indent:" + n + "px\">c<img src=\"none.png\""
                 " width=\"" + n + "\" height=\"" + n + "\"><span style=\"font-size:" + n + "pt; letter-spacing:" + n
                 + "px; word-spacing:" + n + "px\">d</span></p><hr width=\"" + n + "\"><ul style=\"-qt-list-indent:" + n
                 + "\"><li style=\"line-height:" + n + "px\">e</li></ul>",
             64, 16, n.toLower().contains("nan")});
    }
    for (const Case& c : cases) {
        const QString path = writeZoneFile(dir, "n.txtf", richText(c.body));
        for (int effect : {0, 7}) {
            const Timings t = timeZoneFile(path, FileStyleTxtf, 0, effect, c.w, c.h);
            expectInTime(t, c.what, kGoalTimes);
            if (c.shows) {
                EXPECT_GT(t.pages.pageCount, 0) << c.what;
            }
        }
        const Timings line = timeZoneFile(path, FileStyleTxts, 1, 0, c.w, c.h);
        expectInTime(line, c.what, kGoalTimes);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf)) << c.what;
        expectFiniteSizes(doc, c.what);
        expectWithinLimits(doc, c.what);
    }
}

// The same of every property the limits hold, set to NaN or an infinity
// however a reader made it: blocks, rules, characters, pictures, frames,
// tables and their columns, cells.
TEST(TextLimits, EveryNonFiniteSizeIsHeldOrDropped)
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
    const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double v : values) {
        for (int kind : {int(QTextBlockFormat::ProportionalHeight), int(QTextBlockFormat::FixedHeight)}) {
            const std::string what = "value " + std::to_string(v) + ", line height kind " + std::to_string(kind);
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

            // As every loader holds a document: its sizes, then its height
            // (lines made a hundred times as tall leave the layout's height).
            ClampLayoutSizes(doc);
            HoldLayoutHeight(doc, true);
            expectFiniteSizes(doc, what);
            expectWithinLimits(doc, what);
            EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(slowestLayout(doc, 64, 16), kGoalTimes)) << what;
        }
    }
}

// A picture is read and tried once however many names reach it (queries,
// fragments, "." and "..", absolute and relative names, file: URLs), and
// every picture tried counts against what a document may decode, whether
// it decodes or not: a damaged picture named many times, or many damaged
// pictures, no longer take seconds. A picture as large as a document may
// decode shows under every name that reaches it.
TEST(TextLimits, APictureIsTriedOnceAndEveryTryCounts)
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
    // 60 files of different bytes, each as large as all the pictures of a document may be.
    const QByteArray damaged = damagedPng(2048, qRgb(255, 0, 0));
    QByteArray manyFiles;
    for (int i = 0; i < 60; ++i) {
        const QByteArray name = "d" + QByteArray::number(i) + ".png";
        ASSERT_TRUE(writeFileAtomic(dir.filePath(QString::fromLatin1(name)), notedPng(damaged, QByteArray::number(i))));
        manyFiles += "<img src=\"" + QFile::encodeName(dir.filePath(QString::fromLatin1(name))) + "\">";
    }
    for (const auto& [what, body] : {std::pair{"one damaged picture under 50 names", oneFile},
                                     std::pair{"60 damaged pictures", manyFiles}}) {
        const QString path = writeZoneFile(dir, "p.txtf", richText("<p>a" + body + "b</p>"));
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0);
        expectInTime(t, what, kGoalTimes);
        EXPECT_GT(t.pages.pageCount, 0) << what; // the text still shows
    }
    // 1,440,000 pixels under four names: a third of what a document may decode.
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
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    EXPECT_GT(test::LitPixels(FirstTextPage(doc, TextRendering::Paged, 64, 16, kFullColour), qRgb(255, 0, 0)), 0);
    for (const QString& name : reds) {
        const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().toImage();
        EXPECT_EQ(shown.size(), QSize(1200, 1200)) << name.toStdString();
        EXPECT_EQ(shown.pixel(600, 600) & 0xFFFFFF, 0xFF0000u) << name.toStdString();
    }
}

// A picture named by a relative name is looked for beside the text file that
// names it, whatever the working folder: a zone file moved with its picture
// still shows it, and a picture of the same name in the working folder is
// never read (nor is any relative name read for a text that came from no file).
TEST(TextLimits, RelativePictureNamesAreFoundBesideTheTextFile)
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

// Style rules and nesting that make the parser's work grow with their
// product (a long selector over deeply nested elements, many rules over
// many elements, style sheets linked and imported, tens of thousands of
// nested elements, elements opened again by closing a line break) are held
// before the parser sees them: each such file loads, renders and previews
// at once, and keeps its text.
TEST(TextLimits, LongSelectorsAndDeepNestingLoadInBoundedTime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("long.css"), "div " + QByteArray("div ").repeated(2000) + "{color:red}"));
    QByteArray lettered;
    for (int i = 0; i < 1000; ++i)
        lettered += "<div>" + QByteArray(1, char('a' + i % 26));
    const struct {
        const char* what;
        QByteArray bytes;
        QByteArray shown; // what the text shows, blanks aside
    } cases[] = {
        {"a selector of 1,000 compounds over 1,000 nested elements",
         "<html><head><style>" + QByteArray("div ").repeated(1000) + "{color:red}</style></head><body>"
             + QByteArray("<div>").repeated(1000) + "x</body></html>",
         "x"},
        {"2,500 rules over 2,500 elements",
         "<html><head><style>" + QByteArray("div{color:red}").repeated(2500) + "</style></head><body>"
             + QByteArray("<div>a</div>").repeated(2500) + "</body></html>",
         QByteArray(2500, 'a')},
        {"a linked sheet over nested elements",
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"long.css\"></head><body>"
             + QByteArray("<div>").repeated(2000) + "x</body></html>",
         "x"},
        {"an imported sheet over nested elements",
         "<html><head><style>@import url(long.css);</style></head><body>" + QByteArray("<span>").repeated(2000)
             + "x</body></html>",
         "x"},
        {"1,000 nested elements of a letter each", richText(lettered), [] {
             QByteArray letters;
             for (int i = 0; i < 1000; ++i)
                 letters += char('a' + i % 26);
             return letters;
         }()},
        {"20,000 nested elements", richText(QByteArray("<b>").repeated(20000) + "x"), "x"},
        {"8,000 line breaks in 10,000 nested elements",
         richText(QByteArray("<b>").repeated(10000) + QByteArray("<br>").repeated(8000) + "x"), "x"},
        {"elements opened again by closing a line break", richText(QByteArray("<i><br></i></br>").repeated(5000) + "x"),
         "x"},
        {"paragraphs and blocks in 8,000 nested elements",
         richText(QByteArray("<font>").repeated(8000) + QByteArray("<p>y").repeated(3000)), QByteArray(3000, 'y')},
    };
    for (const auto& c : cases) {
        const QString path = writeZoneFile(dir, "s.txtf", c.bytes);
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0);
        expectInTime(t, c.what, kGoalTimes);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf)) << c.what;
        QString text = doc.toPlainText();
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_EQ(text, QString::fromLatin1(c.shown)) << c.what;
    }
}

// Files whose elements nest and whose style sheets work within the limits
// (those our editors write, and hand-written ones: sheets inline, linked
// and imported, unclosed paragraphs and cells, tables, lists, nesting a few
// dozen deep) are read exactly as the parser reads them, and are drawn and
// sent the same; their style sheets apply.
TEST(TextLimits, StyleSheetsAndNestingWithinTheLimitsAreReadAsWritten)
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
        ZoneTextDocument parsed; // given the same folder, without any bounds
        PrepareZoneDocument(parsed);
        parsed.setFileFolder(dir.path());
        parsed.setHtml(QString::fromUtf8(c.bytes));
        ClampLayoutSizes(parsed);
        EXPECT_EQ(loaded.toHtml(), parsed.toHtml()) << c.what;
        EXPECT_EQ(RenderPagedText(loaded, 96, 32, 0, kFullColour).records,
                  RenderPagedText(parsed, 96, 32, 0, kFullColour).records)
            << c.what;
    }
    // What our editors write keeps far within what the sheets of a file may
    // ask (they write each format in its element, no sheet).
    ElementNesting nesting;
    const QString editorText = HoldElementNesting(QString::fromUtf8(cases[1].bytes), &nesting);
    ASSERT_LE(nesting.styleSheets.size(), 1);
    qint64 workLeft = kMaxStyleSheetWork;
    EXPECT_EQ(HoldStyleSheets(editorText, nesting, workLeft), editorText);
    EXPECT_GT(workLeft, kMaxStyleSheetWork * 9 / 10);
    const QString styled = writeZoneFile(dir, "g.txtf", cases[2].bytes);
    const QImage page = ZoneFileFirstPage(styled, FileStyleTxtf, 0, 0, 192, 96, kFullColour);
    EXPECT_GT(test::LitPixels(page, qRgb(0, 255, 0)), 0);
    EXPECT_GT(test::LitPixels(page, qRgb(255, 255, 0)), 0);
    EXPECT_GT(test::LitPixels(page, qRgb(0, 0, 255)), 0);
}

// Tables nested four deep with nearly as many cells as a document may hold
// took over a second to lay out: a cell of a nested table is laid out again
// for each table it is in, and is counted that many times. Beyond the limit
// the tables are flattened into their text; within it they are read and
// drawn exactly as written.
TEST(TextLimits, NestedTablesCountTheirCellsAsOftenAsTheyAreLaidOut)
{
    QTemporaryDir dir;
    // 44 KB, 3,934 cells: 14 in the tables of the three outer levels, 3,920 in the eight of the fourth.
    const QString deep = writeZoneFile(dir, "deep.txtf", richText(nestedTables(4, 490)));
    for (int effect : {0, 7}) {
        const Timings t = timeZoneFile(deep, FileStyleTxtf, 0, effect);
        expectInTime(t, "four levels, 3,934 cells", kGoalTimes);
    }
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, deep, FileStyleTxtf));
    const TableShapes shapes = DocumentTableShapes(doc);
    EXPECT_LE(shapes.layoutCells, kMaxTableLayoutCells);
    EXPECT_EQ(doc.toPlainText().count(QLatin1Char('x')), 8 * 490);

    // Within the limits: 494 cells, laid out 3,882 times.
    const QByteArray within = richText(nestedTables(4, 60));
    const QString path = writeZoneFile(dir, "within.txtf", within);
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    EXPECT_EQ(DocumentTableShapes(doc).nesting, 4);
    EXPECT_EQ(DocumentTableShapes(doc).layoutCells, 2 * 1 + 4 * 3 + 8 * 7 + 480 * 15);
    QTextDocument parsed;
    PrepareZoneDocument(parsed);
    parsed.setHtml(QString::fromUtf8(within));
    EXPECT_EQ(doc.toHtml(), parsed.toHtml());
    EXPECT_EQ(RenderPagedText(doc, 64, 16, 0, kOne).records, RenderPagedText(parsed, 64, 16, 0, kOne).records);
    const Timings t = timeZoneFile(path, FileStyleTxtf, 0);
    expectInTime(t, "four levels within the limits", kGoalTimes);
}

// Seeded random hostile files of up to 64 KiB: nested tables, span grids,
// resources that are devices, named pipes, directories or missing files,
// huge letters on running lines, many runs, long words, sizes that are no
// numbers or infinities in every property, damaged pictures under many
// names, long selectors over deep nesting, tables four deep near the limit
// of cells, mixed with ordinary text and cut short. Each loads, renders all
// its pages and previews within the goal.
TEST(TextLimits, RandomHostileFilesLoadRenderAndPreviewInBoundedTime)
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
    double slowest = 0;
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
        const Timings t = timeZoneFile(path, style, showStyle, between(0, 3) == 0 ? 7 : 0, between(8, 128),
                                       between(8, 48));
        EXPECT_EQ(unblocker.readersFound(), readers) << "the pipe was opened: " << bytes.left(300).toStdString();
        expectInTime(t, bytes.left(300).toStdString(), kGoalTimes);
        slowest = std::max(slowest, t.cpu());
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_cpu_ms", int(slowest));
}
