// Tall tables scrolled on small zones: boards of results and timetables
// of hundreds of rows. The quick way must cost no more than the plain way
// it replaces, and give its bytes.
#include "convert/TextRender.h"
#include "convert/ZoneText.h"

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/QuickAndPlain.h"
#include "support/TableBoards.h"
#include "support/WorkClock.h"

#include <QTemporaryDir>

#include <array>
#include <span>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_scrolled_tables", /*deleteAtEnd=*/true));

} // namespace

// Each table scrolled (a continuous scroll cut into bands) on its zone:
// the quick way's processor time against the plain way's, each rendering a
// document just loaded, in alternate runs so that both see the same load;
// the best run of each is compared. Both send the same bytes. The scores'
// second column lies wholly right of the 16 columns the zone shows, and
// most rows only its letters light: the quick way passes over them (taken
// for lit, every band was drawn as the plain way draws it, and every line's
// letters measured besides). The timetable's rows are lit in the columns
// shown nearly everywhere: there the quick way may save nothing, and must
// cost no more than the plain way.
TEST(ScrolledTables, TheQuickWayCostsNoMoreThanThePlainWay)
{
    // What the quick way may cost, times the plain way, on each board.
    const double quickAtMost[std::size(test::kTableBoards)] = {0.9, 1.1};
    for (size_t i = 0; i < std::size(test::kTableBoards); ++i) {
        const test::TableBoard& c = test::kTableBoards[i];
        const QByteArray file = c.file();
        const PlaneFormat format{c.planes, 1, 8, 0};
        double best[2] = {0, 0};
        QByteArray records[2];
        int pages[2] = {0, 0};
        for (int run = 0; run < 6; ++run) {
            for (const RenderWay way : {RenderWay::Plain, RenderWay::Quick}) {
                const int k = way == RenderWay::Quick ? 0 : 1;
                ZoneTextDocument doc;
                doc.setBounds(TextBounds::Off);
                ASSERT_TRUE(LoadZoneTextBytes(doc, file, QString(), FileStyleTxtf, 0, c.width)) << c.what;
                // As the conversion renders them, without the quick way's
                // limit on its time, which a slow machine may meet.
                const DrawingLimitOff unbounded;
                const test::Watchdog watchdog(test::kHangMs, c.what);
                const test::WorkClock clock;
                const RenderedPages r = RenderText(doc, TextRendering::Scrolling, c.width, c.height, 0, format, way);
                const double ms = clock.cpuMs();
                best[k] = run == 0 ? ms : std::min(best[k], ms);
                if (run == 0) {
                    EXPECT_FALSE(r.beyondLimit) << c.what;
                    records[k] = r.records;
                    pages[k] = r.pageCount;
                }
            }
        }
        EXPECT_GT(pages[1], 1000) << c.what;
        EXPECT_EQ(pages[0], pages[1]) << c.what;
        EXPECT_TRUE(records[0] == records[1]) << c.what;
        EXPECT_TRUE(test::CostsAtMost(best[0], quickAtMost[i], best[1], 0))
            << c.what << ": the quick way against the plain way";
        RecordProperty(c.what, QStringLiteral("quick %1 ms, plain %2 ms").arg(best[0]).arg(best[1]).toStdString());
    }
}

// Pages and bands show the columns of the layout from its left edge to the
// zone's width: letters wholly outside them light nothing there, and the
// quick way passes over rows only such letters light. Letters that reach
// in from either side, by their boxes, their slant, their marks or what is
// drawn with them, must still show as the plain way draws them: tables,
// lines kept whole and text moved left of the edge, each cut by zones of
// many widths, on screens of one, two and three planes.
TEST(ScrolledTables, LettersAtTheEdgesOfTheColumnsShownGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    auto rows = [](const QString& cells, int count) {
        QString html;
        for (int i = 0; i < count; ++i)
            html += QStringLiteral("<tr>") + cells.arg(i % 10).arg((i * 7) % 10) + QStringLiteral("</tr>");
        return html;
    };
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"bold scores at 28 pt",
         QStringLiteral("<table style=\"font-size:28pt;color:#ff8000\">%1</table>")
             .arg(rows(QStringLiteral("<td align=\"right\"><b>%1 - %2</b></td><td><b>(%2:%1)</b></td>"), 6))},
        {"slanted letters, real and made up",
         QStringLiteral("<table style=\"font-size:20pt\">%1</table>")
             .arg(rows(QStringLiteral("<td style=\"font-family:'DejaVu Sans'\"><i>f%1</i></td><td><i>%2f/</i></td>"
                                      "<td style=\"font-family:'WenQuanYi Micro Hei'\"><i><b>fj%1</b></i></td>"
                                      "<td style=\"font-family:'Noto Sans CJK SC'\"><i>\u6b22%2</i></td>"),
                       5))},
        {"made-up bold and stretched letters",
         QStringLiteral("<table style=\"font-size:22pt;font-family:'WenQuanYi Micro Hei'\">%1</table>")
             .arg(rows(QStringLiteral("<td><b>W%1</b></td><td><span style=\"font-stretch:200%\">M%2</span></td>"
                                      "<td><b>%1W</b></td>"),
                       5))},
        {"marks, right to left, emoji",
         QStringLiteral("<table style=\"font-size:18pt\">%1</table>")
             .arg(rows(QStringLiteral("<td>%1</td><td>Z\u0351\u036b\u0343\u036a\u0302\u0334\u0319\u0324%2</td>"
                                      "<td dir=\"rtl\">\u0645\u0631\u062d\u0628\u0627 %2</td><td>\U0001F600%1</td>"),
                       5))},
        {"huge letters beside small ones",
         QStringLiteral("<table>%1</table>")
             .arg(rows(QStringLiteral("<td style=\"font-size:8pt\">%1</td><td style=\"font-size:90pt\">%2W</td>"), 3))},
        {"underlines, backgrounds and outlines beyond the edge",
         QStringLiteral("<table style=\"font-size:16pt;color:#000000\">%1</table>")
             .arg(rows(QStringLiteral("<td>%1</td><td><u style=\"color:#00ff00\">%2 __</u></td>"
                                      "<td><span style=\"background-color:#ffff00\">%1</span></td>"
                                      "<td><span style=\"color:#ff0000\">%2</span></td>"),
                       5))},
        {"slanted letters alone on their lines, at every distance from the edge",
         QStringLiteral("<pre style=\"font-size:40pt;font-family:'WenQuanYi Micro Hei'\"><i>%1</i></pre>"
                        "<pre style=\"font-size:33pt;font-family:'DejaVu Sans'\"><i><b>%1</b></i></pre>"
                        "<pre style=\"font-size:29pt;font-family:'Noto Sans CJK SC'\"><b>%1</b></pre>")
             .arg(QStringLiteral("f\n f\n  /\n   f\nj\n j\n  l\n   W\n    f\n"))},
        {"lines kept whole and text moved left",
         QStringLiteral("<pre style=\"font-size:14pt\">Departures 08:50 Berlin\n  Arrivals 09:35 Paris</pre>"
                        "<p style=\"text-indent:-40px;font-size:20pt\">Wg jf Wg jf Wg jf</p>"
                        "<p style=\"margin-left:-25px;font-size:26pt;white-space:nowrap\"><b>Today 12:45</b></p>")},
    };
    // Pages and a scroll of a ".txtf".
    const std::span ways(test::kTextWays, 2);
    const std::array zones{QSize(1, 8), QSize(4, 8), QSize(9, 8), QSize(16, 8), QSize(23, 5), QSize(31, 16),
                           QSize(47, 8)};
    for (const auto& c : cases) {
        const QByteArray file = ("<html><body>" + c.body + "</body></html>").toUtf8();
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, file, ways, zones);
    }
}
