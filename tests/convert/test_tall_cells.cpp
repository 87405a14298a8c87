// A table of one cell whose cell holds many lines: each page the layout
// draws of it walked every line of the cell, so its pages cost the square of
// its lines. The quick way draws what the layout draws of such a table
// besides the cell's lines once for many pages, and the lines each page
// shows found by search; it must give exactly the bytes of the plain way.
#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"
#include "support/QuickAndPlain.h"
#include "support/WorkClock.h"

#include <QTemporaryDir>

#include <array>
#include <span>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

using Way = test::TextWay;

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_tall_cells", /*deleteAtEnd=*/true));

QByteArray words(int bytes)
{
    const char* const w[] = {"word", "price", "fresh", "bread", "today", "offer", "Wg"};
    QByteArray text;
    for (int i = 0; text.size() < bytes; ++i) {
        text += w[i % 7];
        text += ' ';
    }
    return text;
}

} // namespace

// Tables of one cell holding many lines, and tables the quick way leaves to
// the layout (cells beside cells, tables in cells, lists and rules in the
// cell), among paragraphs that cut pages at the table's edges, in every
// rendering on zones that cut its lines into many pages.
TEST(TallCells, EveryTableGivesTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QString face = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'\">");
    const QString text = QString::fromLatin1(words(1500));
    const QString few = QString::fromLatin1(words(200));
    QString paragraphs;
    for (const QString& w : few.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        paragraphs += QStringLiteral("<p>%1 %1</p>").arg(w);
    const QString marks = QStringLiteral("Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u0334\u0319\u0324\u031e\u0349 e\u0301\u0302\u0303\u0316\u0317\u0318 ");
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"a tall cell at 12 pt", QStringLiteral("<table border=1><tr><td><p>%1</p></td></tr></table>").arg(text)},
        {"a tall cell at 100 pt",
         QStringLiteral("<table border=1><tr><td><p style=\"font-size:100pt\">%1</p></td></tr></table>").arg(few)},
        {"many paragraphs in a cell", QStringLiteral("<table border=1><tr><td>%1</td></tr></table>").arg(paragraphs)},
        {"backgrounds of the cell, the table and the paragraphs",
         QStringLiteral("<table border=2 bgcolor=\"#00ffff\" style=\"border-color:#ff00ff\"><tr><td "
                        "style=\"background-color:#0000ff\"><p style=\"background-color:#00ff00\">%1</p><p>%2</p>"
                        "</td></tr></table>")
             .arg(few, text)},
        {"borders, padding and spacing",
         QStringLiteral("<table border=3 cellpadding=5 cellspacing=4 style=\"border-style:groove; "
                        "border-color:#ffff00\"><tr><td style=\"padding-left:7px\">%1</td></tr></table>")
             .arg(text)},
        {"a solid border, set apart and aligned",
         QStringLiteral("<p style=\"font-size:13.3pt\">Ab</p><table border=1 width=\"60%\" align=\"center\" "
                        "style=\"border-style:solid; border-color:#ffffff; margin-top:3px\"><tr><td "
                        "align=\"right\">%1</td></tr></table><p style=\"font-size:17pt\">Wg after</p>")
             .arg(text)},
        {"a table at a fraction of a pixel",
         QStringLiteral("<p style=\"margin-bottom:2.3px; margin-left:1.6px\">Ab</p><table border=1 "
                        "style=\"margin-left:3.3px; border-color:#00ff00\" cellpadding=\"1.7\"><tr><td>%1</td></tr></table>")
             .arg(text)},
        {"letters beyond their lines",
         QStringLiteral("<table border=1><tr><td><p style=\"line-height:40%; font-size:20pt\">%1%2</p></td></tr></table>")
             .arg(marks.repeated(10), few)},
        {"right to left", QStringLiteral("<table border=1><tr><td><p dir=\"rtl\">%1 %2</p></td></tr></table>")
                              .arg(QStringLiteral("مرحبا بكم في متجرنا، تخفيضات خاصة اليوم ").repeated(8), few)},
        {"two tall tables between paragraphs",
         QStringLiteral("<p>%2</p><table border=1><tr><td>%1</td></tr></table><table border=2><tr><td "
                        "style=\"background-color:#ff0000\">%1</td></tr></table><p>%2</p>")
             .arg(text, few)},
        {"cells beside cells, spans",
         QStringLiteral("<table border=1><tr><td rowspan=2>%1</td><td>Wg</td></tr><tr><td>%2</td></tr><tr><td "
                        "colspan=2>%2</td></tr></table>")
             .arg(text, few)},
        {"a table in the cell",
         QStringLiteral("<table border=1><tr><td>%1<table border=1><tr><td>%2</td></tr></table>%1</td></tr></table>")
             .arg(text, few)},
        {"a list and a rule in the cell",
         QStringLiteral("<table border=1><tr><td>%1<ul><li>%2</li></ul><hr>%1</td></tr></table>").arg(text, few)},
    };
    const QSize zones[] = {{64, 16}, {33, 17}, {128, 64}};
    // However many pages the quick way draws, what one transfer carries does not cut them.
    for (const auto& c : cases)
        test::ExpectQuickAsPlainOnEveryZone(dir, c.what, (face + c.body + QStringLiteral("</body></html>")).toUtf8(),
                                            test::kTextWays, zones, PlaneFormat{3, 1, 8, 0}, qint64(1) << 40);
}

// Dotted and dashed borders are stroked with a pattern that starts where
// the drawing meets them: a tall cell with such a border, its own or the
// table's, is drawn as the layout draws each page, on screens of one to
// three planes and on zones down to a single LED.
TEST(TallCells, DottedAndDashedBordersGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("today Qy prices 9.99");
    const QString longer = QString::fromLatin1(words(300));
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"a dotted table border",
         QStringLiteral("<table border=\"1\" style=\"border-style:dotted;border-color:white\"><tr><td>%1</td></tr>"
                        "</table>").arg(text)},
        {"a dashed cell border",
         QStringLiteral("<table><tr><td style=\"border:1px dashed white\">%1</td></tr></table>").arg(text)},
        {"collapsed dotted borders",
         QStringLiteral("<table border=\"1\" style=\"border-collapse:collapse;border-style:dotted;"
                        "border-color:#ffff00\"><tr><td>%1</td></tr></table>").arg(longer)},
        {"dot-dash and dot-dot-dash edges of the cell",
         QStringLiteral("<table border=\"2\" style=\"border-style:dashed;border-color:#00ff00\"><tr><td "
                        "style=\"border-left:1px dot-dash white;border-right:3px dot-dot-dash red\">%1</td></tr>"
                        "</table>").arg(longer)},
        {"solid, double and groove edges beside them",
         QStringLiteral("<table border=\"1\" style=\"border-style:solid;border-color:white\"><tr><td "
                        "style=\"border-left:2px double #ffff00;border-right:1px groove white\">%1</td></tr></table>")
             .arg(text)},
    };
    const Way ways[] = {{"pages", FileStyleTxts, 0, 0}, {"scroll", FileStyleTxts, 0, 7}};
    const QSize zones[] = {{16, 8}, {7, 5}, {32, 16}};
    for (const auto& c : cases) {
        const QByteArray file = ("<html><body>" + c.body + "</body></html>").toUtf8();
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, file, ways, zones);
    }
    // A single LED scrolls every row of the table past.
    for (const auto& c : cases)
        test::ExpectQuickAsPlain(dir, ("<html><body>" + c.body + "</body></html>").toUtf8(), ways[1], {1, 1},
                                 std::string(c.what) + " on one LED", PlaneFormat{3, 1, 8, 0}, qint64(1) << 40);
}

// A page of a tall cell costs what a page of a paragraph costs: the pages
// and the preview of 30 KB of words at 100 pt in one cell of a table with a
// border, against the same words in a paragraph on a background that lights
// every page, for as many pages. Drawing every page of the cell walked every
// line of the cell.
TEST(TallCells, APageOfATallCellCostsWhatAPageOfAParagraphCosts)
{
    QTemporaryDir dir;
    const QByteArray text = words(30 * 1024);
    const QString cell = dir.filePath(QStringLiteral("cell.txtf")), paragraph = dir.filePath(QStringLiteral("p.txtf"));
    ASSERT_TRUE(writeFileAtomic(cell, "<html><body><table border=1><tr><td><p style=\"font-size:100pt\">" + text
                                          + "</p></td></tr></table></body></html>"));
    ASSERT_TRUE(writeFileAtomic(paragraph, "<html><body><p style=\"font-size:100pt; background-color:#0000ff\">" + text
                                               + "</p></body></html>"));
    auto cost = [](const QString& path, int& pages) {
        test::WorkClock clock;
        ZoneTextDocument doc;
        EXPECT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0));
        pages = RenderText(doc, TextRendering::Paged, 64, 16, 0, PlaneFormat{3, 1, 8, 0}).pageCount;
        ZoneTextDocument again;
        EXPECT_TRUE(LoadZoneTextDocument(again, path, FileStyleTxtf, 0));
        EXPECT_FALSE(RasterIsDark(FirstTextPage(again, TextRendering::Paged, 64, 16, PlaneFormat{3, 1, 8, 0}),
                                  PlaneFormat{3, 1, 8, 0}));
        EXPECT_LT(clock.wallMs(), test::kHangMs) << path.toStdString();
        return clock.cpuMs();
    };
    int cellPages = 0, paragraphPages = 0;
    const double cellMs = cost(cell, cellPages);
    const double paragraphMs = cost(paragraph, paragraphPages);
    // The cell is narrower than the zone: its lines, and pages, are more.
    ASSERT_GT(cellPages, 10000);
    ASSERT_GT(paragraphPages, 5000);
    EXPECT_TRUE(test::CostsAtMost(cellMs, 3, paragraphMs * cellPages / paragraphPages));
}

// The layout draws a cell's paragraphs only where what it draws meets the
// cell, and lines may reach out of their cell: a heading moved left by a
// negative indent (as a page exported from a word processor has it),
// paragraphs moved out of the cell by paddings below zero, a cell whose
// edges a border below zero moves in, a collapsed border. On zones narrower
// than the cell's inner left edge, pages and bands showed such lines over
// the table's border where the layout draws nothing of the cell; on wider
// ones the layout draws them.
TEST(TallCells, LinesReachingOutOfTheirCellGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    QString lines;
    for (int i = 0; i < 18; ++i)
        lines += QStringLiteral("<p>%1 Wg</p>").arg(i);
    const QString hebrew =
        QStringLiteral("\u05de\u05d1\u05e6\u05e2\u05d9\u05dd \u05de\u05d9\u05d5\u05d7\u05d3\u05d9\u05dd");
    const struct {
        const char* what;
        QString table;    // the table's start tag
        QString reaching; // the paragraph that reaches out of the cell, between 18 others on either side
    } cases[] = {
        {"a heading moved left by a negative indent", QStringLiteral("<table border=\"3\" cellpadding=\"2\">"),
         QStringLiteral("<h4 style=\"color:#1a5766; text-indent:-14px\">%1 %1</h4>").arg(hebrew)},
        {"paddings below zero", QStringLiteral("<table border=\"2\" cellpadding=\"-6\">"),
         QStringLiteral("<p style=\"color:#00ff00\">WWW WWW</p>")},
        {"a border below zero",
         QStringLiteral("<table border=\"-6\" cellpadding=\"2\" style=\"border-style:solid; margin-left:12px\">"),
         QStringLiteral("<p style=\"color:#00ff00; text-indent:-5px\">WWW WWW</p>")},
        {"a collapsed border",
         QStringLiteral("<table border=\"3\" style=\"border-collapse:collapse; border-color:#ffffff\">"),
         QStringLiteral("<p style=\"color:#ff0000; text-indent:-12px\">WWW WWW</p>")},
    };
    // Pages and a scroll of a ".txtf".
    const std::span ways(test::kTextWays, 2);
    const std::array zones{QSize(1, 8), QSize(3, 7), QSize(4, 16), QSize(6, 8), QSize(9, 8), QSize(16, 8)};
    for (const auto& c : cases) {
        const QString body =
            c.table + QStringLiteral("<tr><td>") + lines + c.reaching + lines + QStringLiteral("</td></tr></table>");
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, ("<html><body>" + body + "</body></html>").toUtf8(), ways,
                                              zones);
    }
}
