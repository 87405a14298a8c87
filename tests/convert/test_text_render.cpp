// Page structure of the three text renderings. The tests measure lines with
// the layout engine itself and draw shapes of known size (inline pictures,
// block backgrounds), so no installed font's glyph shapes matter.
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <climits>
#include <memory>

#include <time.h>

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/RunningLineReference.h"
#include "support/WorkClock.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_render", /*deleteAtEnd=*/true));

const PlaneFormat kOne{1, 1, 8, 0};

// A zone document as a running line has it: paragraphs are not wrapped.
void prepareRunningLine(QTextDocument& doc)
{
    PrepareZoneDocument(doc);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
}

// One paragraph per text, every one of the same height.
void setLines(QTextDocument& doc, const QStringList& lines)
{
    PrepareZoneDocument(doc);
    doc.setPlainText(lines.join(QLatin1Char('\n')));
}

// Height of one line of the zone documents' default font.
int lineHeight()
{
    QTextDocument doc;
    setLines(doc, {"X", "X", "X"});
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(64, INT_MAX);
    const auto& items = layout.items();
    if (items.size() != 3 || items[1].top != items[0].top + items[0].height ||
        items[2].top != items[1].top + items[1].height)
        return -1;
    return items[0].height;
}

// A red picture of the given size inserted at the cursor.
void insertBlock(QTextDocument& doc, QTextCursor& cursor, const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    doc.addResource(QTextDocument::ImageResource, QUrl(name), img);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(w);
    f.setHeight(h);
    cursor.insertImage(f);
}

// Rows and columns of a single-colour page record that hold lit pixels.
struct Lit {
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
};
Lit litArea(const QByteArray& planes, int rowLength, int rows)
{
    Lit lit;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < rowLength; ++x) {
            const qsizetype bit = qsizetype(y) * rowLength + x;
            if (bit / 8 >= planes.size())
                continue;
            if (!((uchar(planes[bit / 8]) >> (7 - bit % 8)) & 1)) {
                lit.top = qMin(lit.top, y);
                lit.bottom = qMax(lit.bottom, y);
                lit.left = qMin(lit.left, x);
                lit.right = qMax(lit.right, x);
            }
        }
    return lit;
}

QList<QByteArray> pagesOf(const RenderedPages& r)
{
    QList<QByteArray> pages;
    EXPECT_TRUE(PageRecord::split(r.records, pages));
    EXPECT_EQ(pages.size(), r.pageCount);
    return pages;
}

} // namespace

TEST(TextRender, PagedCounts)
{
    const int h = lineHeight();
    ASSERT_GT(h, 4);
    struct Case {
        const char* name;
        QStringList lines;
        int zoneHeight;
        int layoutPages;
        int kept;
    } cases[] = {
        {"six lines, two a page", {"X", "X", "X", "X", "X", "X"}, 2 * h, 3, 3},
        {"five lines, two a page", {"X", "X", "X", "X", "X"}, 2 * h, 3, 3},
        {"blank middle page is dropped", {"X", "X", "", "", "X", "X"}, 2 * h, 3, 2},
        {"a line that does not fit goes to the next page", {"X", "X", "X"}, 2 * h + h / 2, 2, 2},
        {"all blank", {"", "", ""}, h, 3, 0},
        {"empty document", {}, 2 * h, 1, 0},
        // Lines taller than the zone: every line is a page, drawn from the zone's top.
        {"zone shorter than a line", {"X", "X", "X"}, h - 2, 3, 3},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        setLines(doc, c.lines);
        TextPageLayout layout(doc);
        layout.FormatDocumentPages(64, c.zoneHeight);
        EXPECT_EQ(layout.pageCount(), c.layoutPages) << c.name;

        const RenderedPages r = RenderPagedText(doc, 64, c.zoneHeight, 0, kOne);
        EXPECT_EQ(r.pageCount, c.kept) << c.name;
        const QList<QByteArray> pages = pagesOf(r);
        for (const QByteArray& p : pages)
            EXPECT_EQ(quint32(p.size()), PlaneBufferSize(64, c.zoneHeight, 1)) << c.name;
    }
}

TEST(TextRender, PageMeasuresAndBreaks)
{
    const int h = lineHeight();
    QTextDocument doc;
    setLines(doc, {"A", "B", "C", "D", "E"});
    // An explicit page break before the fourth paragraph.
    QTextCursor cursor(doc.findBlockByNumber(3));
    QTextBlockFormat bf = cursor.blockFormat();
    bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(bf);

    TextPageLayout layout(doc);
    layout.FormatDocumentPages(64, 10 * h);
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(layout.pageTop(1), 0);
    EXPECT_EQ(layout.pageTop(2), 3 * h);
    EXPECT_EQ(layout.pageFirstItem(2), 3);
    EXPECT_EQ(layout.pageContentHeight(1), 3 * h);
    EXPECT_EQ(layout.pageContentHeight(2), layout.documentHeight() - 3 * h);
    EXPECT_EQ(layout.documentHeight(), 5 * h);
    EXPECT_EQ(layout.textBottom(), 5 * h);
    EXPECT_EQ(layout.pageContentHeight(0), 0);
    EXPECT_EQ(layout.pageContentHeight(3), 0);

    // One page only: its content is the whole document.
    layout.FormatDocumentPages(64, 100 * h);
    ASSERT_EQ(layout.pageCount(), 2); // the break still holds
    setLines(doc, {"A", "B"});
    layout.FormatDocumentPages(64, 100 * h);
    ASSERT_EQ(layout.pageCount(), 1);
    EXPECT_EQ(layout.pageContentHeight(1), layout.documentHeight());
}

TEST(TextRender, VerticalPlacement)
{
    // A 12 x 6 red picture alone in the document.
    QTextDocument doc;
    PrepareZoneDocument(doc);
    QTextCursor cursor(&doc);
    insertBlock(doc, cursor, "pic", 12, 6);
    const int H = 40;
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(32, H);
    const int c = layout.pageContentHeight(1);
    ASSERT_GT(c, 5);
    ASSERT_LT(c, H);

    auto litRows = [&](int vshift) {
        SetDocumentVShift(doc, vshift);
        ZoneRaster raster(32, H);
        DrawPageAligned(layout, raster.image(), H, 1);
        return litArea(PackBitPlanes(raster.image(), 0, 32, H, kOne), 32, H);
    };
    const Lit top = litRows(1);
    ASSERT_EQ(top.bottom - top.top, 5);
    EXPECT_EQ(top.left, 0);
    EXPECT_EQ(top.right, 11);
    EXPECT_EQ(litRows(0).top, top.top + (H - c) / 2);
    EXPECT_EQ(litRows(2).top, top.top + H - c);
    EXPECT_EQ(litRows(7).bottom, -1); // an unknown placement draws nothing

    // A page taller than the zone is drawn from the zone's top, whatever the placement.
    QTextDocument tall;
    PrepareZoneDocument(tall);
    QTextCursor tc(&tall);
    insertBlock(tall, tc, "tall", 12, 60);
    TextPageLayout tallLayout(tall);
    tallLayout.FormatDocumentPages(32, 20);
    ASSERT_GT(tallLayout.pageContentHeight(1), 20);
    for (int vshift : {0, 2}) {
        SetDocumentVShift(tall, vshift);
        ZoneRaster raster(32, 20);
        DrawPageAligned(tallLayout, raster.image(), 20, 1);
        const Lit lit = litArea(PackBitPlanes(raster.image(), 0, 32, 20, kOne), 32, 20);
        EXPECT_EQ(lit.top, 0) << vshift;
        EXPECT_EQ(lit.bottom, 19) << vshift;
    }
    SetDocumentVShift(tall, 0);
    EXPECT_EQ(RenderPagedText(tall, 32, 20, 0, kOne).pageCount, 1);
}

TEST(TextRender, SingleLineSlices)
{
    struct Case {
        const char* name;
        QList<int> widths; // one picture per paragraph
        int slices;
    } cases[] = {
        {"two and a half zone widths", {250}, 3},
        {"exactly two zone widths", {200}, 2},
        {"two paragraphs side by side", {120, 130}, 3},
        {"narrower than the zone", {40}, 1},
    };
    const int W = 100, H = 20;
    for (const Case& c : cases) {
        QTextDocument doc;
        prepareRunningLine(doc);
        QTextCursor cursor(&doc);
        for (int i = 0; i < c.widths.size(); ++i) {
            if (i)
                cursor.insertBlock();
            insertBlock(doc, cursor, QStringLiteral("p%1").arg(i), c.widths[i], 8);
        }
        const RenderedPages r = RenderSingleLineText(doc, W, H, 0, kOne);
        EXPECT_EQ(r.pageCount, c.slices) << c.name;
        const QList<QByteArray> pages = pagesOf(r);
        // The strip is continuous: slice s shows columns s*W ... s*W + W - 1.
        int total = 0;
        for (int w : c.widths)
            total += w;
        for (int s = 0; s < pages.size(); ++s) {
            const Lit lit = litArea(pages[s], 104, H);
            EXPECT_EQ(lit.left, 0) << c.name << " slice " << s;
            EXPECT_EQ(lit.right, qMin(W, total - s * W) - 1) << c.name << " slice " << s;
            EXPECT_EQ(lit.bottom - lit.top, 7) << c.name << " slice " << s; // one row of pictures
        }
    }

    // An empty document makes one slice, which is dark and dropped.
    QTextDocument empty;
    PrepareZoneDocument(empty);
    EXPECT_EQ(RenderSingleLineText(empty, W, H, 0, kOne).pageCount, 0);
}

namespace {

// A running line drawn the plain way: each page once, alone, in windows
// along it from its own left edge, each with a wide margin on either side,
// the slices cut from what the pages drew: what the whole line shows in each
// slice. (The painter leaves out letters whose box lies outside what it may
// draw, though their slanted or shifted ink reaches in: a window drawn
// without margins lost such letters at its edges.)
RenderedPages runningLinePageByPage(QTextDocument& doc, int W, int H, const PlaneFormat& format)
{
    return RenderText(doc, TextRendering::SingleLine, W, H, 0, format, RenderWay::Plain);
}

} // namespace

// Slices of a running line drawn the quick way (pages that light nothing
// left out, lines found by search) come out exactly as the whole line,
// drawn page by page, shows them: text of every size and
// style, colours, backgrounds, underlines, pictures, paragraphs side by side,
// slanted letters a slice's edge cuts (made-up italics of scripts without an
// italic face reach far beyond their boxes).
TEST(TextRender, RunningLineSlicesComeOutAsDrawnOneByOne)
{
    const QString texts[] = {
        QStringLiteral("<p>Doors open at seven. <b>Tickets</b> at the <i>desk</i>, <u>cash only</u>.</p>"),
        QStringLiteral("<p><span style=\"font-size:40pt; color:#00ff00\">Wide WWW</span> and <span "
                       "style=\"font-size:6pt\">small</span> <span style=\"background-color:#0000ff\">blue</span></p>"
                       "<p style=\"background-color:#ffff00\">second paragraph</p><p><i>ffff AVAV To</i></p>"),
        QStringLiteral("<p><span style=\"font-size:200pt\">W\u2588W</span><span style=\"font-size:72pt; "
                       "font-style:italic; font-weight:bold\">fjord</span></p>"),
        QStringLiteral("<p>\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u4e2d\u6587\u6587\u672c \u0e44\u0e17\u0e22 "
                       "<s>struck</s> <span style=\"letter-spacing:3px\">spaced</span></p>"),
        QStringLiteral("<p style=\"font-size:72pt; font-style:italic\">\u179f\u17bc\u1798\u179f\u17d2\u179c\u17b6"
                       "\u1782\u1798\u1793\u17cd\u1798\u1780\u1780\u17b6\u1793\u17cb\u17a0\u17b6\u1784</p>"),
        QStringLiteral("<p style=\"font-size:96pt; font-style:italic\">\u0939\u092e\u093e\u0930\u0940 "
                       "\u0926\u0941\u0915\u093e\u0928 \u05d1\u05e8\u05d5\u05db\u05d9\u05dd</p>"),
    };
    const QSize zones[] = {{64, 16}, {32, 8}, {100, 40}, {7, 5}, {192, 32}};
    const PlaneFormat full{3, 1, 8, 0};
    for (const QString& html : texts) {
        int lit = 0;
        for (const QSize& zone : zones) {
            QTextDocument doc;
            prepareRunningLine(doc);
            QString repeated;
            for (int i = 0; i < 6; ++i)
                repeated += html;
            doc.setHtml(repeated);
            QTextCursor cursor(&doc);
            cursor.movePosition(QTextCursor::End);
            insertBlock(doc, cursor, QStringLiteral("pic"), 3 * zone.width() / 2, zone.height() / 2 + 1);
            const RenderedPages expected = runningLinePageByPage(doc, zone.width(), zone.height(), full);
            const RenderedPages got = RenderSingleLineText(doc, zone.width(), zone.height(), 0, full);
            EXPECT_EQ(got.pageCount, expected.pageCount) << html.toStdString() << " " << zone.width();
            EXPECT_TRUE(got.records == expected.records) << html.toStdString() << " " << zone.width();
            lit += got.pageCount;
        }
        EXPECT_GT(lit, 0) << html.toStdString();
    }
}

// The same at the edges of the windows a page is drawn in: lines long
// enough for several windows (windows bounded by their pixels in tall zones,
// by the painter's exact coordinates in wide ones), pages that straddle the
// end of a window, a last window narrower than the others, and zones of one
// pixel.
TEST(TextRender, RunningLineSlicesAcrossWindowsComeOutAsDrawnOneByOne)
{
    auto repeated = [](const QString& html, int times) {
        QString out;
        for (int i = 0; i < times; ++i)
            out += html;
        return out;
    };
    const struct {
        QString html;
        QSize zone;
    } cases[] = {
        // Windows of 36 slices: a line of about 70 slices.
        {"<p><span style=\"font-size:72pt; color:#00ff00\">" + repeated("W", 150)
             + "</span><span style=\"font-size:9pt\">end</span></p>",
         {192, 600}},
        // Paragraphs side by side.
        {repeated("<p><span style=\"font-size:20pt\">page WW</span></p><p style=\"color:#ffff00\">next one</p>", 80),
         {100, 400}},
        // Windows of 32767 pixels at most.
        {"<p><span style=\"font-size:72pt; background-color:#0000ff\">" + repeated("WM", 250) + "</span></p>",
         {4096, 8}},
        // Slanted letters across the ends of windows.
        {"<p style=\"font-size:72pt; font-style:italic\">"
             + repeated(QStringLiteral("\u179f\u17bc\u1798\u179f\u17d2\u179c\u17b6\u1782\u1798\u1793\u17cd "), 40)
             + "</p>",
         {192, 600}},
        {"<p style=\"font-size:30pt; font-style:italic\">"
             + repeated(QStringLiteral("\u179f\u17bc\u1798\u179f\u17d2\u179c\u17b6\u1782\u1798\u1793\u17cd "), 60)
             + "</p>",
         {96, 700}},
        {QStringLiteral("<p><span style=\"background-color:#ff0000\">ab</span> <b>c</b></p>"), {1, 1}},
        {QStringLiteral("<p>ab <b>c</b> \u0e17\u0e35\u0e48</p>"), {1, 24}},
        {QStringLiteral("<p>one line <i style=\"background-color:#00ff00\">here</i></p>"), {33, 1}},
    };
    const PlaneFormat full{3, 1, 8, 0};
    for (const auto& c : cases) {
        QTextDocument doc;
        prepareRunningLine(doc);
        doc.setHtml(c.html);
        const RenderedPages expected = runningLinePageByPage(doc, c.zone.width(), c.zone.height(), full);
        const RenderedPages got = RenderSingleLineText(doc, c.zone.width(), c.zone.height(), 0, full);
        EXPECT_EQ(got.pageCount, expected.pageCount) << c.zone.width() << "x" << c.zone.height();
        EXPECT_TRUE(got.records == expected.records) << c.zone.width() << "x" << c.zone.height();
        EXPECT_GT(got.pageCount, 0) << c.zone.width() << "x" << c.zone.height();
    }
}

// Letters over 64 pixels are filled as outlines, which the painter rounds
// by where they lie on the canvas: the pages of a line of 83 pt wrapped at
// the zone's width, drawn each at another place the quick way than the plain
// way, lit a pixel more or less at the tip of a curve.
TEST(TextRender, RunningLinesOfOutlinedLettersLightThePixelsOfEachPageAlone)
{
    const QString html = (QStringLiteral("<html><body><p style=\"font-size:83pt\">h\u00f4m Ph\u1edf c\u00e0 Ph\u1edf \u0111\u1eb7c "
                             "b\u00f2 \u0111\u1eb7c \u0111\u1eb7c \u1ed8 Ph\u1edf t\u00e1m Welcome \u1ed8 "
                             "\u0111\u1eb7c \u0111\u00e3 bread s\u1eefa bi\u1ec7t nay bread Welcome M\u1edf "
                             "\u0111\u00e3</p></body></html>"));
    QByteArray records[2];
    for (const RenderWay way : {RenderWay::Quick, RenderWay::Plain}) {
        ZoneTextDocument doc;
        doc.setHtml(html);
        const RenderedPages pages = RenderText(doc, TextRendering::SingleLine, 531, 52, 0, PlaneFormat{3, 1, 8, 0}, way);
        EXPECT_GT(pages.pageCount, 10);
        records[way == RenderWay::Quick ? 0 : 1] = pages.records;
    }
    EXPECT_TRUE(records[0] == records[1]);
}

// A slanted letter just past the end of a window reaches back into the
// window's last slice: the painter leaves out a letter whose box lies
// outside what it may draw, so each window is drawn with a margin beyond its
// ends. Made-up italics of a script without an italic face at 96 pt, pushed
// by pictures that light nothing to the end of the first window of a 32 x 16
// zone (1023 slices).
TEST(TextRender, RunningLineSlicesAtTheEndsOfWindowsShowSlantedLettersReachingIn)
{
    QTextDocument doc;
    prepareRunningLine(doc);
    const QString khmer = QStringLiteral(
        "\u1785\u1797\u17cf\u1799\u178f\u179f\u17bb\u17ac\u17c1\u17ad\u17c3\u17a0\u17bb\u178d\u17cb\u17af\u17a5\u1784"
        "\u17b7\u178b\u179a\u17ab\u17c1\u17ce\u17ae\u1792\u17ab\u17a3\u17c5\u178b\u17a7\u17a8\u17a7\u1796\u178a\u17d0"
        "\u1793\u17a7");
    QString pad;
    for (int i = 0; i < 4; ++i)
        pad += QStringLiteral("<img src=\"data:,\" width=\"7608\" height=\"1\">");
    doc.setHtml(QStringLiteral("<p style=\"font-size:96pt; font-style:italic\">%1%2</p>").arg(pad, khmer));
    const PlaneFormat full{3, 1, 8, 0};
    const RenderedPages expected = runningLinePageByPage(doc, 32, 16, full);
    const RenderedPages got = RenderSingleLineText(doc, 32, 16, 0, full);
    EXPECT_EQ(got.pageCount, expected.pageCount);
    EXPECT_TRUE(got.records == expected.records);
    EXPECT_GT(got.pageCount, 0);
}

namespace {

// A zone file loaded as the conversion loads it, into a document of its own.
std::unique_ptr<ZoneTextDocument> loadZoneFile(const QString& path, int fileStyle, int showStyle)
{
    auto doc = std::make_unique<ZoneTextDocument>();
    EXPECT_TRUE(LoadZoneTextDocument(*doc, path, fileStyle, showStyle)) << path.toStdString();
    return doc;
}

// The page records, in full colour, of a zone file just loaded.
QByteArray recordsOf(const QString& path, int fileStyle, int showStyle, TextRendering how, QSize zone,
                     RenderWay way = RenderWay::Quick)
{
    return RenderText(*loadZoneFile(path, fileStyle, showStyle), how, zone.width(), zone.height(), 0,
                      PlaneFormat{3, 1, 8, 0}, way)
        .records;
}

} // namespace

// A running line shows its text as the zone lays it out, page after page side
// by side: margins, indents, list marks and alignment as on a page, nothing
// of one page covering another, so its slices joined light the pixels that
// Qt's drawing of the text as one wide page lights, from the same first
// column (list marks and indents were left out, and each paragraph started
// at the first column). A text that fits the zone shows on its running line
// as on its page (a plain paragraph as it always did).
TEST(TextRender, RunningLinesShowEachPageAsLaidOut)
{
    const QString hebrew = QStringLiteral("\u05d1\u05e8\u05d5\u05db\u05d9\u05dd");
    const struct {
        const char* what;
        const char* name;
        QString text;
        QSize zone;
        bool fitsOnePage;
    } cases[] = {
        {"a list", "list.txts", "<html><body><ul><li>Bread 1.20</li><li>Milk 0.90</li></ul></body></html>", {256, 32},
         false},
        {"a left margin", "margin.txts", "<p style=\"margin-left:20px\">Hello</p>", {256, 32}, true},
        {"an indent of a word processor", "indent.rtf", "{\\rtf1\\ansi\\pard\\li720 Hello\\par}", {256, 32}, true},
        {"a numbered list of a word processor", "numbered.rtf",
         "{\\rtf1\\ansi{\\listtext\\pard\\plain 1.\\tab}\\pard\\ls1\\fi-360\\li720 Bread\\par}", {256, 32}, true},
        {"a plain paragraph", "plain.txts", "<p>Hello</p>", {256, 32}, true},
        {"centred paragraphs", "centred.txts", "<p align=\"center\">Hello</p><p align=\"center\">World</p>", {256, 32},
         false},
        {"a centred line wider than the zone", "wide.txts",
         "<p align=\"center\">Welcome, this line is wider than its zone</p>", {64, 32}, false},
        {"right to left, then left to right", "rtl.txts",
         "<p dir=\"rtl\">" + hebrew + " " + hebrew + "</p><p>Next</p>", {256, 32}, false},
        {"a list right to left", "rtl-list.txts", "<ul dir=\"rtl\"><li>" + hebrew + "</li><li>Bread</li></ul>",
         {256, 32}, false},
        {"a numbered list with an empty item", "ol.txts",
         "<ol style=\"color:#ffff00\"><li>one</li><li>two</li><li></li><li>four</li></ol>", {64, 32}, false},
        {"line breaks in an indented paragraph", "breaks.txts",
         "<p style=\"margin-left:20px\">Hello<br>World and more</p>", {256, 32}, false},
        {"a table", "table.txts", "<table><tr><td>a1</td><td>b1</td></tr><tr><td>a2</td><td>b2</td></tr></table>",
         {256, 32}, false},
        // Short lines under a line taller than the zone: pages as tall as
        // the tallest line stacked them below the zone's rows.
        {"a big line, then short ones", "stacked.txts",
         "<p style=\"font-size:72pt\">Big</p><p>one</p><p>two</p><p>three</p>", {128, 32}, false},
        {"short lines of a word processor, then a big one", "stacked.rtf",
         "{\\rtf1\\ansi\\pard\\fs24 one\\par two\\par three\\par\\fs144 Big\\par}", {128, 32}, false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(writeFileAtomic(path, c.text.toUtf8())) << c.what;
        const int style = path.endsWith(QLatin1String(".rtf")) ? FileStyleRtf : FileStyleTxts;
        const int W = c.zone.width(), H = c.zone.height();
        const test::LitShape line = test::RunningLineLit(*loadZoneFile(path, style, 1), W, H);
        const test::WidePage page = test::WidePageLit(*loadZoneFile(path, style, 1), W, H);
        EXPECT_GT(line.litPixels, 0) << c.what;
        EXPECT_TRUE(page.pixelsComparable()) << c.what << ": " << page.pixelsNotComparable.toStdString();
        EXPECT_TRUE(page.firstColumnComparable()) << c.what << ": " << page.firstColumnNotComparable.toStdString();
        EXPECT_EQ(line.litPixels, page.lit.litPixels) << c.what;
        EXPECT_EQ(line.firstLitColumn, page.lit.firstLitColumn) << c.what;
        // The quick way gives the bytes of the plain way.
        const QByteArray quick = recordsOf(path, style, 1, TextRendering::SingleLine, c.zone);
        EXPECT_TRUE(quick == recordsOf(path, style, 1, TextRendering::SingleLine, c.zone, RenderWay::Plain)) << c.what;
        if (c.fitsOnePage) {
            EXPECT_TRUE(quick == recordsOf(path, style, 0, TextRendering::Paged, c.zone)) << c.what;
        }
    }
    // The list on its zone lights what it lights drawn as one page 2048 x 64:
    // both marks, "1.20" and "Milk" whole, from the first column of the page.
    const QString list = dir.filePath(QStringLiteral("list.txts"));
    EXPECT_EQ(test::RunningLineLit(*loadZoneFile(list, FileStyleTxts, 1), 256, 32),
              test::WidePageLit(*loadZoneFile(list, FileStyleTxts, 1), 2048, 64).lit);
}

// A running line shows a paragraph's background behind its text, as far as
// the text reaches; a paragraph without text reaches nowhere and shows
// nothing. A page that reached nowhere was drawn one column wide unless it
// fell on the edge of a slice: an empty paragraph with a background stood
// as a yellow bar between the words around it.
TEST(TextRender, RunningLinesShowBackgroundsBehindTheirTextOnly)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* html;
        bool behindFirst; // yellow behind the first paragraph, up to a column past its reach
    } cases[] = {
        {"an empty paragraph with a background between two words",
         "<p style=\"margin:0; font-size:8pt\">Hello</p><p style=\"margin:0; font-size:20pt; background-color:#ffff00\">"
         "<br></p><p style=\"margin:0\">World</p>",
         false},
        {"a word with a background, then another",
         "<p style=\"margin:0; background-color:#ffff00\">Hello</p><p style=\"margin:0\">World</p>", true},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("background.txts"));
        ASSERT_TRUE(writeFileAtomic(path, QByteArray(c.html))) << c.what;
        for (const RenderWay way : {RenderWay::Quick, RenderWay::Plain}) {
            auto doc = loadZoneFile(path, FileStyleTxts, 1);
            TextPageLayout measure(*doc);
            measure.FormatDocumentPages(256, 64);
            ASSERT_FALSE(measure.items().isEmpty()) << c.what;
            const qint64 reach = measure.items().first().reach;
            QSet<qint64> yellow;
            qint64 slice = 0;
            RenderTextRasters(
                *doc, TextRendering::SingleLine, 256, 64,
                [&](const ZoneRaster& raster) {
                    for (int y = 0; y < raster.height(); ++y)
                        for (int x = 0; x < raster.width(); ++x)
                            if ((raster.image().pixel(x, y) & 0xFFFFFF) == 0xFFFF00)
                                yellow.insert(slice * 256 + x);
                    ++slice;
                    return true;
                },
                way);
            QSet<qint64> expected;
            for (qint64 x = 0; c.behindFirst && x <= reach; ++x)
                expected.insert(x);
            EXPECT_EQ(yellow, expected) << c.what << (way == RenderWay::Quick ? ", quick" : ", plain");
        }
    }
}

// The plain way draws each page of a running line once: a long running line
// of big letters takes about what the quick way takes, and gives its bytes.
// Drawn slice by slice, each page was drawn again for every slice the
// margins of the slices reached (words of 240 points on 128 x 64 took
// three times as long), so the plain way could not be the reference of big
// files.
TEST(TextRender, RunningLinesDrawnThePlainWayTakeWhatTheQuickWayTakes)
{
    QTemporaryDir dir;
    const char* const words[] = {"daily", "special", "eight", "to", "our", "shop", "from", "ticket", "keep", "today"};
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\\pard\\f0\\fs480 ";
    for (int i = 0; i < 2400; ++i)
        rtf += QByteArray(words[(i * 7) % 10]) + (i % 60 == 59 ? "\\par\n" : " ");
    rtf += "\\par}";
    const QString path = dir.filePath(QStringLiteral("words.rtf"));
    ASSERT_TRUE(writeFileAtomic(path, rtf));
    // The work of this thread, whatever else the machine does.
    auto cpuMs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
    };
    double quick = 1e9, plain = 1e9;
    QByteArray quickBytes, plainBytes;
    for (int round = 0; round < 2; ++round) {
        for (const RenderWay way : {RenderWay::Quick, RenderWay::Plain}) {
            ZoneTextDocument doc;
            doc.setBounds(TextBounds::Off);
            ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleRtf, 1));
            const double start = cpuMs();
            const RenderedPages pages = RenderText(doc, TextRendering::SingleLine, 128, 64, 0, PlaneFormat{3, 1, 8, 0},
                                                   way, LLONG_MAX);
            const double ms = cpuMs() - start;
            (way == RenderWay::Quick ? quick : plain) = std::min(way == RenderWay::Quick ? quick : plain, ms);
            (way == RenderWay::Quick ? quickBytes : plainBytes) = pages.records;
        }
    }
    EXPECT_GT(quickBytes.size(), 0);
    EXPECT_TRUE(plainBytes == quickBytes);
    EXPECT_LT(plain, 1.5 * quick + 20) << "plain " << plain << " ms, quick " << quick << " ms";
}

// A picture cut by the edge of a strip, a slice or a band of what a zone
// shows is drawn on the pixels Qt draws it on when it draws the text whole:
// Qt's painter put a picture whose edge lies half way between two pixels one
// pixel early where that edge lay before the canvas's first column or row.
// A running line (bidi controls, a picture between lines of 48 points)
// showed the picture a column narrower slice by slice than in windows; bands
// of a scroll showed a picture below lines of 150 % a row shorter.
TEST(TextRender, PicturesCutByTheEdgeOfWhatAZoneShowsKeepTheirPixels)
{
    QTemporaryDir dir;
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("p_200x120.png"))));
    const QString line = dir.filePath(QStringLiteral("welcome.txts"));
    const QString text = QStringLiteral(
        "<html><body><p style=\"font-size:48pt\">for today our visit nine to thank our our Welcome and "
        "<br>\u2067m\u1eebng bi\u1ec7t nay h\u00f4m m\u1edf \u01a1n c\u1ea3m Ch\u00e0o h\u00e0ng h\u00f4m\u202c "
        "<img src=\"p_200x120.png\">bread <span style=\"font-style: italic; color: #0f0\">\u202bfor please nine our "
        "six cakes our thank your\u2069</span></p></body></html>");
    ASSERT_EQ(text.toUtf8().size(), 309);
    ASSERT_TRUE(writeFileAtomic(line, text.toUtf8()));

    // The rows and columns a drawing shows blue in, counted once each.
    struct Blue {
        QSet<qint64> columns, rows;
        void add(const QImage& image, qint64 columnAt, qint64 rowAt)
        {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == 0x0000FF) {
                        columns.insert(columnAt + x);
                        rows.insert(rowAt + y);
                    }
        }
    };
    // Qt's drawing of the whole text, at the zone's width.
    auto drawnWhole = [](QTextDocument& doc, int width) {
        TextPageLayout layout(doc);
        layout.FormatDocumentPages(width, INT_MAX, false);
        QImage whole = ZoneRaster::makeImage(int(doc.size().width()) + 64, layout.documentHeight() + 8);
        {
            QPainter painter(&whole);
            PrepareRasterPainter(painter);
            layout.drawPage(painter, 1, 0, 0, whole.height());
        }
        Blue blue;
        blue.add(whole, 0, 0);
        return blue;
    };

    Blue slices;
    qint64 slice = 0;
    RenderTextRasters(
        *loadZoneFile(line, FileStyleTxts, 1), TextRendering::SingleLine, 256, 32,
        [&](const ZoneRaster& raster) {
            slices.add(raster.image(), 256 * slice++, 0);
            return true;
        },
        RenderWay::Plain);
    EXPECT_EQ(slices.columns.size(), drawnWhole(*loadZoneFile(line, FileStyleTxts, 1), 256).columns.size());
    EXPECT_EQ(slices.columns.size(), 200);
    EXPECT_TRUE(recordsOf(line, FileStyleTxts, 1, TextRendering::SingleLine, {256, 32})
                == recordsOf(line, FileStyleTxts, 1, TextRendering::SingleLine, {256, 32}, RenderWay::Plain));

    // A picture 40 rows high starting half way into row 40, cut by bands of
    // 33, 40 and 47 rows.
    const QString scroll = dir.filePath(QStringLiteral("below.txtf"));
    ASSERT_TRUE(writeFileAtomic(scroll, "<p style=\"line-height:150%\">Hello</p>"
                                        "<p><img src=\"p_200x120.png\" width=\"30\" height=\"40\"></p>"));
    const Blue whole = drawnWhole(*loadZoneFile(scroll, FileStyleTxtf, 0), 64);
    ASSERT_EQ(whole.rows.size(), 40);
    for (const int H : {33, 40, 47}) {
        Blue bands;
        qint64 band = 0;
        RenderTextRasters(
            *loadZoneFile(scroll, FileStyleTxtf, 0), TextRendering::Scrolling, 64, H,
            [&](const ZoneRaster& raster) {
                bands.add(raster.image(), 0, H * band++);
                return true;
            },
            RenderWay::Plain);
        EXPECT_EQ(bands.rows, whole.rows) << H << " rows";
        EXPECT_TRUE(recordsOf(scroll, FileStyleTxtf, 0, TextRendering::Scrolling, {64, H})
                    == recordsOf(scroll, FileStyleTxtf, 0, TextRendering::Scrolling, {64, H}, RenderWay::Plain))
            << H << " rows";
    }
}

// A rendering stops as soon as its page records come to more than its
// limit: it keeps none of them, and says so; at the limit it keeps them all.
TEST(TextRender, RenderingsStopOnceTheirRecordsPassTheirLimit)
{
    QTextDocument doc;
    prepareRunningLine(doc);
    QTextCursor cursor(&doc);
    insertBlock(doc, cursor, QStringLiteral("p"), 1000, 8);
    for (const TextRendering how : {TextRendering::SingleLine, TextRendering::Paged, TextRendering::Scrolling}) {
        const RenderedPages all = RenderText(doc, how, 100, 20, 0, kOne);
        ASSERT_GT(all.pageCount, 0);
        EXPECT_FALSE(all.beyondLimit);
        const RenderedPages atLimit = RenderText(doc, how, 100, 20, 0, kOne, RenderWay::Quick, all.records.size());
        EXPECT_FALSE(atLimit.beyondLimit);
        EXPECT_EQ(atLimit.records, all.records);
        for (const RenderWay way : {RenderWay::Quick, RenderWay::Plain}) {
            const RenderedPages beyond = RenderText(doc, how, 100, 20, 0, kOne, way, all.records.size() - 1);
            EXPECT_TRUE(beyond.beyondLimit);
            EXPECT_TRUE(beyond.records.isEmpty());
            EXPECT_EQ(beyond.pageCount, 0);
        }
    }
}

TEST(TextRender, ScrollingBands)
{
    const int h = lineHeight();
    // Four lines whose backgrounds fill them, so every row of the text is lit.
    auto makeDoc = [&](QTextDocument& doc, int topMargin) {
        setLines(doc, {"X", "X", "X", "X"});
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            QTextCursor c(b);
            QTextBlockFormat f = c.blockFormat();
            f.setBackground(QColor(255, 0, 0));
            if (b.blockNumber() == 1) // the layout drops a first paragraph's top margin
                f.setTopMargin(topMargin);
            c.setBlockFormat(f);
        }
    };
    struct Case {
        int topMargin, zoneHeight, bands;
    } cases[] = {
        {0, 2 * h, 2},     // text exactly 2 x H high
        {1, 2 * h, 3},     // 2 x H + 1 high
        {0, 4 * h, 1},     {0, h + 1, 4 * h / (h + 1) + ((4 * h) % (h + 1) ? 1 : 0)},
        {0, 8 * h, 1},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        makeDoc(doc, c.topMargin);
        RenderedPages r = RenderScrollingText(doc, 48, c.zoneHeight, 0, kOne);
        EXPECT_EQ(r.pageCount, c.bands) << c.topMargin << " " << c.zoneHeight;
        // A page break in the text changes nothing: it scrolls on to its end.
        QTextCursor third(doc.findBlockByNumber(2));
        QTextBlockFormat f = third.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        third.setBlockFormat(f);
        EXPECT_EQ(RenderScrollingText(doc, 48, c.zoneHeight, 0, kOne).records, r.records);
        const QList<QByteArray> pages = pagesOf(r);
        // Bands are cut at fixed intervals: the last one holds the rest.
        if (!pages.isEmpty()) {
            const int rest = (4 * h + c.topMargin) - (c.bands - 1) * c.zoneHeight;
            const Lit last = litArea(pages.last(), 48, c.zoneHeight);
            EXPECT_EQ(last.bottom, rest - 1) << c.topMargin << " " << c.zoneHeight;
        }
    }
}

TEST(TextRender, DegenerateZonesAndFormats)
{
    QTextDocument doc;
    setLines(doc, {"X"});
    for (auto render : {RenderPagedText, RenderSingleLineText, RenderScrollingText}) {
        EXPECT_EQ(render(doc, 0, 16, 0, kOne).pageCount, 0);
        EXPECT_EQ(render(doc, 32, 0, 0, kOne).pageCount, 0);
        EXPECT_EQ(render(doc, -5, -5, 0, kOne).pageCount, 0);
        // A stored colour count of 0 and a row unit of 0 are corrected, X = 13 pads the rows.
        const RenderedPages r = render(doc, 30, 24, 13, PlaneFormat{0, 2, 0, 0});
        ASSERT_EQ(r.pageCount, 1);
        EXPECT_EQ(quint32(r.records.size()), 4 + PlaneBufferSize(PaddedRowLength(13, 30, 8), 24, 1));
    }
    // Full colour: three planes per page.
    const RenderedPages full = RenderPagedText(doc, 32, 24, 0, PlaneFormat{3, 1, 8, 0});
    ASSERT_EQ(full.pageCount, 1);
    EXPECT_EQ(quint32(full.records.size()), 4 + PlaneBufferSize(32, 24, 3));
}

TEST(TextRender, PreviewInScreenColours)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    QTextCursor cursor(&doc);
    insertBlock(doc, cursor, "p", 10, 10);
    const QImage two = RenderTextPreview(doc, 32, 16, 2, 2); // red shows as green
    const QImage one = RenderTextPreview(doc, 32, 16, 1, 1);
    ASSERT_EQ(two.size(), QSize(32, 16));
    bool sawGreen = false, sawRed = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            sawGreen = sawGreen || two.pixel(x, y) == qRgb(0, 255, 0);
            sawRed = sawRed || one.pixel(x, y) == qRgb(255, 0, 0);
            EXPECT_NE(two.pixel(x, y), qRgb(255, 0, 0));
        }
    EXPECT_TRUE(sawGreen);
    EXPECT_TRUE(sawRed);
}

// The limit on a rendering's processor time is looked at between small
// steps of its work: a step of the layout (a few paragraphs), a line whose
// letters are measured, a page or band drawn or passed over unseen, a page
// of a running line found dark. Each rendering here, held to a twelfth of
// what it costs whole, stops and has taken at most twice its limit by then
// (both measured in the same run). Pages of black letters passed over were
// never looked at, nor was a long text's layout, and the rows a running
// line's pages light were all measured before the first look.
TEST(TextRender, TheDrawingLimitStopsARenderingSoonAfterIt)
{
    const char* const words[] = {"fresh", "bread", "today", "offer", "price", "Wg", "special", "hall"};
    auto paragraphs = [&](int count, int length) {
        QByteArray html;
        for (int p = 0; p < count; ++p) {
            html += "<p>";
            for (int w = 0; w < length; ++w)
                html += QByteArray(w ? " " : "") + words[(p * 5 + w * 3) % 8];
            html += "</p>";
        }
        return html;
    };
    const QByteArray black = "<html><body style=\"color:#000000\">" + paragraphs(4000, 8) + "</body></html>";
    const QByteArray lit = "<html><body>" + paragraphs(3000, 8) + "</body></html>";
    const QByteArray shortLines = "<html><body style=\"font-size:20pt\">" + paragraphs(4000, 3) + "</body></html>";
    const struct {
        const char* what;
        const QByteArray& file;
        TextRendering how;
        QSize zone;
    } cases[] = {
        {"black letters in pages of one LED", black, TextRendering::Paged, {1, 1}},
        {"black letters scrolled", black, TextRendering::Scrolling, {64, 16}},
        {"a long text scrolled", lit, TextRendering::Scrolling, {256, 64}},
        {"a running line of many short paragraphs", shortLines, TextRendering::SingleLine, {64, 16}},
    };
    for (const auto& c : cases) {
        // Rendered with no limit (0), or held to one; loaded first.
        auto render = [&](qint64 limitMs) {
            ZoneTextDocument doc;
            doc.setBounds(TextBounds::Off);
            EXPECT_TRUE(LoadZoneTextBytes(doc, c.file, QString(), FileStyleTxtf,
                                          c.how == TextRendering::SingleLine ? 1 : 0, c.zone.width()))
                << c.what;
            const test::Watchdog watchdog(test::kHangMs, c.what);
            const test::WorkClock clock;
            DrawingWork work(limitMs > 0, limitMs);
            const bool complete = RenderTextRasters(
                doc, c.how, c.zone.width(), c.zone.height(), [](const ZoneRaster&) { return true; },
                RenderWay::Quick, 3, work);
            EXPECT_EQ(work.passed(), !complete) << c.what;
            return std::pair{complete, clock.cpuMs()};
        };
        const auto [whole, wholeMs] = render(0);
        EXPECT_TRUE(whole) << c.what;
        const qint64 limitMs = std::max<qint64>(1, qint64(wholeMs / 12));
        const auto [complete, heldMs] = render(limitMs);
        EXPECT_FALSE(complete) << c.what;
        EXPECT_TRUE(test::CostsAtMost(heldMs, 2, double(limitMs), 2))
            << c.what << ": held to " << limitMs << " ms of the " << wholeMs << " ms it takes whole";
    }
}

// A layout held to a limit is laid out step by step, the limit looked at
// between the steps: it is the layout of the document laid out whole, line
// for line, whatever the document holds.
TEST(TextRender, ALayoutLaidOutStepByStepIsTheLayoutLaidOutWhole)
{
    QByteArray words;
    for (int i = 0; i < 60; ++i)
        words += i % 7 ? "fresh bread " : "Wg today\t";
    const QByteArray bodies[] = {
        "<p>" + words + "</p><p style=\"page-break-before:always\">" + words + "</p>" + QByteArray("<p>a b</p>").repeated(300),
        "<p>before</p><table border=1><tr><td>" + words + "</td><td>x</td></tr></table><p>" + words + "</p>"
            + QByteArray("<table><tr><td>1</td><td>2 - 3</td></tr></table>").repeated(40),
        "<ul><li>" + words + "</li><li>one</li></ul><ol><li>two</li></ol><hr/><p dir=\"rtl\">\u0645\u0631\u062d\u0628\u0627 "
            + words + "</p><p style=\"font-size:90pt\">Wg</p>",
        "<div style=\"margin-left:20px\"><p style=\"line-height:150%\">" + words + "</p></div>"
            + QByteArray("<p style=\"text-indent:-12px\">x y z</p>").repeated(200),
    };
    for (const QByteArray& body : bodies) {
        for (const int width : {1, 24, 200}) {
            QList<TextPageLayout::Item> items[2];
            int height[2] = {0, 0};
            for (int stepped = 0; stepped < 2; ++stepped) {
                ZoneTextDocument doc;
                doc.setBounds(TextBounds::Off);
                ASSERT_TRUE(LoadZoneTextBytes(doc, "<html><body>" + body + "</body></html>", QString(), FileStyleTxtf));
                TextPageLayout layout(doc);
                // Held to a limit it never meets: laid out step by step.
                DrawingWork held(true, 3'600'000);
                ASSERT_TRUE(held.bounded());
                if (stepped)
                    layout.setDrawingWork(&held);
                layout.FormatDocumentPages(width, INT_MAX, false);
                items[stepped] = layout.items();
                height[stepped] = layout.documentHeight();
            }
            ASSERT_FALSE(items[0].isEmpty());
            EXPECT_EQ(height[0], height[1]) << width;
            ASSERT_EQ(items[0].size(), items[1].size()) << width;
            for (qsizetype i = 0; i < items[0].size(); ++i) {
                const TextPageLayout::Item &a = items[0][i], &b = items[1][i];
                EXPECT_TRUE(a.top == b.top && a.height == b.height && a.width == b.width && a.reach == b.reach)
                    << "line " << i << " at " << width;
            }
        }
    }
}
