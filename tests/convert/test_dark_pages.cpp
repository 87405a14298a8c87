// Pages, running-line slices and scroll bands that light nothing are found
// without drawing them. That is only a way of saving work: every rendering
// must give exactly the bytes it gives when every part is drawn, whatever the
// script (letters drawn with fallback fonts, marks above and below them,
// emoji), the size, the zone and the way the zone shows its text.
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"
#include "support/QuickAndPlain.h"

#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_dark_pages", /*deleteAtEnd=*/true));

const PlaneFormat kFull{3, 1, 8, 0};

// A sentence in every script of the interface languages, and in scripts and
// marks that reach far above and below the letters of the default face.
struct Script {
    const char* name;
    const char* text;
};
const Script kScripts[] = {
    {"English", "Welcome to our shop: special prices today! Wg"},
    {"German French Spanish Portuguese", "Größe Äpfel, déjà vu, año nuevo, coração, Ça"},
    {"Vietnamese", "Chào mừng quý khách đến với cửa hàng: Ệ Ỗ Ở ỹ"},
    {"Latvian", "Laipni lūdzam mūsu veikalā: Ķ Ņ Ģ ķēķis"},
    {"Russian", "Добро пожаловать в наш магазин, Йй Щщ"},
    {"Thai", "ยินดีต้อนรับสู่ร้านของเรา สินค้าลดราคาพิเศษวันนี้ นี้ ปี่ ที่ ผู้"},
    {"Arabic", "مرحبا بكم في متجرنا، تخفيضات خاصة اليوم"},
    {"Japanese", "ようこそ当店へ。本日は特売日です"},
    {"Korean", "저희 가게에 오신 것을 환영합니다"},
    {"Chinese (simplified)", "欢迎光临本店，今日特价商品"},
    {"Chinese (traditional)", "歡迎光臨本店，今日特價商品"},
    {"Devanagari", "हमारी दुकान में आपका स्वागत है, आज विशेष छूट"},
    {"marks piled on letters",
     "Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u034f\u0334\u0319\u0324\u031e\u0349\u035a\u032f a "
     "e\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0316\u0317\u0318\u0319\u031c\u031d\u031e\u031f x"},
    {"emoji", "Sale \U0001F600\U0001F389\U0001F44D\U0001F3FD \u2764\uFE0F \U0001F1F9\U0001F1ED "
              "\U0001F468\u200D\U0001F469\u200D\U0001F467 today"},
};

const int kPoints[] = {12, 24, 48, 72, 120};
const QSize kZones[] = {{64, 16}, {128, 32}, {2048, 64}};
const char* const kColours[] = {"#ffff00", "#ff0000", "#00ff00", "#ffffff"};

using Way = test::TextWay;
const auto& kWays = test::kTextWays;
const auto& kRtfWays = test::kRtfWays;

QByteArray richText(const QString& body, int vshift = 0)
{
    return ("<html><head><meta name=\"kestrova-vshift\" content=\"" + QString::number(vshift)
            + "\" /></head><body>" + body + "</body></html>")
        .toUtf8();
}

// Expects the quick way's pages and first page of the file to be the plain
// way's; returns the pages found.
int expectSameBytes(QTemporaryDir& dir, const QByteArray& file, const Way& way, QSize zone, const std::string& what,
                    const PlaneFormat& format = kFull)
{
    return test::ExpectQuickAsPlain(dir, file, way, zone, what, format);
}

// The same of one file on each zone, in each of the ways.
template <typename Ways, typename Zones>
void expectSameBytesOnEveryZone(QTemporaryDir& dir, const char* name, const QByteArray& file, const Ways& ways,
                                const Zones& zones)
{
    test::ExpectQuickAsPlainOnEveryZone(dir, name, file, ways, zones);
}

} // namespace

// Every script at every size, on every zone, in every way a zone shows text.
TEST(DarkPages, EveryScriptSizeZoneAndWayGivesTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    int n = 0, lit = 0;
    for (const Script& script : kScripts) {
        for (const int points : kPoints) {
            const QString text = QString::fromUtf8(script.text);
            const QString body = QStringLiteral("<p style=\"font-size:%1pt; color:%2\">%3 %3</p>")
                                     .arg(points)
                                     .arg(QLatin1String(kColours[n % std::size(kColours)]), text.toHtmlEscaped());
            const QByteArray file = richText(body, n % 3);
            ++n;
            for (const QSize zone : kZones) {
                for (const Way& way : kWays) {
                    const std::string what = std::string(script.name) + ", " + std::to_string(points) + " pt, "
                                             + std::to_string(zone.width()) + "x" + std::to_string(zone.height())
                                             + ", " + way.name;
                    lit += expectSameBytes(dir, file, way, zone, what) > 0;
                }
            }
            if (HasFailure())
                return;
        }
    }
    // Most of them light something: the table is not one of dark pages only.
    EXPECT_GT(lit, int(std::size(kScripts) * std::size(kPoints) * std::size(kZones) * std::size(kWays)) / 2);
}

// Shapes where the ink lies far from the line boxes or beyond the glyphs:
// lines squeezed below their letters' height, the scripts mixed on one line,
// the document's own background, pictures that light nothing and one that
// does, marks under big letters at the bottom of a zone.
TEST(DarkPages, LettersBeyondTheirLinesBackgroundsAndPicturesGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    QString mixed, largest;
    for (const Script& script : kScripts) {
        mixed += QString::fromUtf8(script.text).toHtmlEscaped() + QLatin1Char(' ');
        largest += QString::fromUtf8(script.text).left(6).toHtmlEscaped() + QLatin1Char(' ');
    }
    const QString thai = QString::fromUtf8(kScripts[5].text).toHtmlEscaped();
    const QString red = QStringLiteral(
        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"mixed scripts at 36 pt", QStringLiteral("<p style=\"font-size:36pt; color:#ffff00\">%1</p>").arg(mixed)},
        {"every script at the largest size signs use",
         QStringLiteral("<p style=\"font-size:500pt; color:#ffffff\">%1</p>").arg(largest)},
        {"Thai with squeezed lines",
         QStringLiteral("<p style=\"font-size:72pt; line-height:12px; color:#ffff00\">%1</p>").arg(thai)},
        {"Thai with lines in percent",
         QStringLiteral("<p style=\"font-size:48pt; line-height:20%; color:#ffffff\">%1 %1</p>").arg(thai)},
        {"the document's background, empty paragraphs between",
         QStringLiteral("<p style=\"color:#ff0000\">first</p><p></p><p></p><p></p><p></p><p></p>"
                        "<p style=\"color:#ff0000\">last</p>")},
        {"pictures that light nothing",
         QStringLiteral("<p>a</p>") + QStringLiteral("<img src=\"data:,\" width=\"300\" height=\"300\">").repeated(6)
             + QStringLiteral("<p>b</p>")},
        {"a picture that lights its rows",
         QStringLiteral("<p>a</p><img src=\"%1\" width=\"20\" height=\"300\"><p>b</p>").arg(red)},
        {"pictures floating beside the text",
         QStringLiteral("<p>a</p><p><img src=\"%1\" width=\"10\" height=\"90\" align=\"right\">b<br>c<br>d</p>"
                        "<p><img src=\"%1\" width=\"10\" height=\"90\" style=\"float:left\"></p><p>e</p>")
             .arg(red)},
        {"styles that change the glyphs or draw beside them",
         QStringLiteral("<p style=\"font-size:60pt\"><b>Bold</b> <i>Italic</i> <span style=\"text-transform:uppercase\">upper</span> <span "
                        "style=\"letter-spacing:9px; word-spacing:20px\">spaced out</span> <sup>sup</sup><sub>sub</sub> "
                        "<u>under</u> <span style=\"text-decoration:overline\">over</span> <s>struck</s> "
                        "<span style=\"font-family:Noto Sans Thai UI\">ปี่</span>\t<span "
                        "style=\"font-family:No Such Face\">Fallback</span></p>")},
        {"tables floating beside tables and text",
         QStringLiteral("<table style=\"float:right\" border=\"3\" cellpadding=\"8\" cellspacing=\"6\"><tr><td style=\"font-size:40pt\">A<br>B<br>C</td></tr></table>"
                        "<table border=\"4\" cellpadding=\"10\" cellspacing=\"5\" bgcolor=\"#00ff00\"><tr><td>x</td></tr></table><p>t</p>"
                        "<table style=\"float:left\" border=\"2\" cellpadding=\"12\"><tr><td style=\"font-size:60pt\">Q<br>R</td></tr></table>"
                        "<p>u</p><table border=\"6\" cellpadding=\"9\" style=\"border-color:#ffffff\"><tr><td>y</td><td>z</td></tr></table><p>v</p>")},
        {"a table floating right above a table",
         QStringLiteral("<p>a</p><table align=\"right\" border=\"5\" cellpadding=\"14\" cellspacing=\"7\"><tr><td style=\"font-size:30pt\">K<br>L</td></tr></table><table border=\"5\" cellpadding=\"14\"><tr><td>m</td></tr></table>")},
        {"a tall picture that lights nothing beside text",
         QStringLiteral("<p style=\"font-size:48pt\">a<img src=\"data:,\" width=\"40\" height=\"3000\">b</p>")},
        {"marks below big letters",
         QStringLiteral("<p style=\"font-size:120pt; color:#00ff00\">\u0e0d\u0e38 \u0e0e\u0e39 \u0e24\u0e38 "
                        "g\u0323\u0324\u0325\u0326\u0327\u0328</p>")},
    };
    const QByteArray background = "<html><body bgcolor=\"#0000ff\">";
    for (const auto& c : cases) {
        QByteArray file = richText(c.body);
        if (std::string(c.what).find("background") != std::string::npos)
            file = background + c.body.toUtf8() + "</body></html>";
        for (const QSize zone : kZones) {
            for (const Way& way : kWays) {
                const std::string what = std::string(c.what) + ", " + std::to_string(zone.width()) + "x"
                                         + std::to_string(zone.height()) + ", " + way.name;
                expectSameBytes(dir, file, way, zone, what);
            }
        }
    }
}

// The preview is page 1 of what is sent: Thai at 72 pt on a small zone shows.
TEST(DarkPages, ThePreviewOfLettersDrawnWithAFallbackFontShowsThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thai.txtf"));
    ASSERT_TRUE(writeFileAtomic(
        path, richText(QStringLiteral("<p style=\"font-size:72pt; color:#ffff00\">%1</p>")
                           .arg(QString::fromUtf8(kScripts[5].text)))));
    const QImage preview = RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 3, 1);
    EXPECT_GT(test::LitPixels(preview), 0);
}

// Many pages, bands and slices of long texts on small zones: the lines each
// shows are found by search, as the layout itself would draw them.
TEST(DarkPages, LongTextsOnSmallZonesGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QString sentence = QStringLiteral("Doors open at seven, Äpfel & Ölfässer, gypsy queue. ");
    const QString thai = QString::fromUtf8(kScripts[5].text).toHtmlEscaped();
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"one long paragraph", QStringLiteral("<p>%1</p>").arg(sentence.repeated(40))},
        {"short paragraphs with spacing",
         QStringLiteral("<p style=\"margin-top:3px; margin-bottom:5px\">%1</p>").arg(sentence).repeated(30)},
        {"lines of mixed sizes and heights",
         QStringLiteral("<p style=\"line-height:70%\">%1<span style=\"font-size:30pt\">Big</span> %1</p>"
                        "<p style=\"line-height:150%\">%1<span style=\"font-size:5pt\">tiny</span>%1</p>")
             .arg(sentence)
             .repeated(4)},
        {"centred, right-aligned and right-to-left lines",
         QStringLiteral("<p align=\"center\">%1</p><p align=\"right\">%1</p><p dir=\"rtl\">%2 %1</p>")
             .arg(sentence, QString::fromUtf8(kScripts[6].text))
             .repeated(4)},
        {"line breaks, tabs and page breaks",
         QStringLiteral("<p>a<br>b\tc<br><br>d</p><p style=\"page-break-before:always\">%1</p>").arg(sentence).repeated(8)},
        {"Thai in long lines", QStringLiteral("<p style=\"font-size:20pt\">%1</p>").arg(thai.repeated(6))},
        {"pictures in the lines",
         QStringLiteral("<p>%1<img src=\"data:,\" width=\"30\" height=\"40\">%1</p>").arg(sentence).repeated(6)},
    };
    const QSize zones[] = {{8, 8}, {16, 8}, {64, 16}};
    for (const auto& c : cases)
        expectSameBytesOnEveryZone(dir, c.what, richText(c.body), kWays, zones);
}

// Where the layout draws a paragraph's lines: beside its margins and
// indents (of rich text and of RTF from a word processor), and within lines
// of a fixed height or of less than their letters' height, where the letters
// sit elsewhere in their lines than at the top. Long paragraphs on small
// zones are drawn by search, and paragraphs after a rule, a list, a table or
// a background too.
TEST(DarkPages, MarginsIndentsAndLineHeightsGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QString words = QStringLiteral("Doors open at seven, gypsy queue, Äpfel. ");
    const QString thai = QString::fromUtf8(kScripts[5].text).toHtmlEscaped();
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"a left margin", QStringLiteral("<p style=\"margin-left:20px\">Hello</p>")},
        {"margins, indents and hanging indents",
         QStringLiteral("<p style=\"margin-left:48px; margin-right:20px\">%1</p>"
                        "<p style=\"text-indent:24px\">%1</p><p style=\"margin-left:48px; text-indent:-24px\">%1</p>"
                        "<p align=\"right\" style=\"margin-right:30px\">%1</p><p dir=\"rtl\" style=\"margin-right:40px\">%2</p>")
             .arg(words.repeated(3), QString::fromUtf8(kScripts[6].text))},
        {"fixed line heights",
         QStringLiteral("<p style=\"line-height:60.5px\">Hello Wg</p><p style=\"line-height:60.5px\">Second line</p>"
                        "<p>Third</p><p style=\"line-height:40px\">Hello</p><p style=\"line-height:12px\">%1</p>")
             .arg(words.repeated(2))},
        {"fixed line heights of mixed letters",
         QStringLiteral("<p style=\"line-height:20px\">%1<span style=\"font-size:40pt\">Big</span>%1"
                        "<span style=\"font-size:6pt\">tiny</span>%1</p>")
             .arg(words)},
        {"lines under their letters' height after tall letters",
         QStringLiteral("<p><span style=\"font-size:24pt\">Wg Wg </span><span style=\"font-size:150pt\">Wg</span></p>"
                        "<p style=\"line-height:50%\">%1</p>")
             .arg(words.repeated(2))},
        {"Thai in squeezed and stretched lines",
         QStringLiteral("<p style=\"font-size:36pt; line-height:30%\">%1</p><p style=\"line-height:45px\">%1</p>").arg(thai)},
        {"lists: bullets, numbers, an empty item, right to left",
         QStringLiteral("<ul><li>Bread 1.20</li><li>Milk 0.90</li></ul><ol style=\"color:#ffff00\"><li>%1</li><li></li>"
                        "<li>two<br>lines</li></ol><ul dir=\"rtl\"><li>%2</li><li>x</li></ul>")
             .arg(words, QString::fromUtf8(kScripts[6].text))},
        {"a long paragraph after a rule", QStringLiteral("<hr><p>%1</p>").arg(words.repeated(12))},
        {"a long paragraph after a list item",
         QStringLiteral("<ul><li>item</li></ul><p style=\"margin-left:10px\">%1</p>").arg(words.repeated(12))},
        {"a long paragraph after a table",
         QStringLiteral("<table border=\"1\"><tr><td>a</td><td>b</td></tr></table><p>%1</p>").arg(words.repeated(12))},
        {"a long paragraph with a background",
         QStringLiteral("<p style=\"background-color:#000001\">%1</p><p style=\"background-color:#00ff00\">%1</p>")
             .arg(words.repeated(8))},
        {"a long paragraph beside a floating picture",
         QStringLiteral("<p><img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4n"
                        "GP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC\" width=\"6\" height=\"40\" style=\"float:right\">%1</p>")
             .arg(words.repeated(12))},
        {"long paragraphs and short ones between",
         QStringLiteral("<p style=\"line-height:80%\">%1</p><p></p><p style=\"margin-top:5px\">x</p><p>%1</p>")
             .arg(words.repeated(10))},
    };
    const QSize zones[] = {{128, 32}, {96, 48}, {64, 16}, {16, 8}, {17, 9}};
    for (const auto& c : cases)
        expectSameBytesOnEveryZone(dir, c.what, richText(c.body), kWays, zones);
    const struct {
        const char* what;
        QByteArray rtf;
    } rtfCases[] = {
        {"an indent", R"({\rtf1\ansi\deff0{\fonttbl{\f0 DejaVu Sans;}}\pard\li720 Welcome\par})"},
        {"a hanging indent", R"({\rtf1\ansi\deff0{\fonttbl{\f0 DejaVu Sans;}}\pard\fi-360\li720 Welcome to our shop, )"
                             R"(special prices today and every day of the week\par})"},
        {"indents, spacing, alignment and colour runs",
         R"({\rtf1\ansi\deff0{\fonttbl{\f0 DejaVu Sans;}}{\colortbl;\red255\green0\blue0;\red0\green255\blue0;})"
         R"(\pard\li360\ri720\sb120\sa240\qc\cf1 Centred \cf2 green\par\pard\qr\fi240 Right aligned text here\par)"
         R"(\pard\qj\li1440 Justified text that runs over several lines of the zone, and on\par})"},
    };
    for (const auto& c : rtfCases)
        expectSameBytesOnEveryZone(dir, (std::string("RTF with ") + c.what).c_str(), c.rtf, kRtfWays, zones);
}

// A tab on a line that begins inside a word (the "!" after a Devanagari
// word wrapped on its own) is as wide in every band of a scroll and in every
// way of drawing it, whatever was drawn or measured before it.
TEST(DarkPages, TabsAfterAWrappedWordGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QByteArray rtf =
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 serif;}{\f1\fnil\fcharset0 Tahoma;}})"
        R"({\colortbl ;\red255\green255\blue255;\red0\green255\blue255;})"
        R"(\u2324? \u2360?\u2348?\u2332?\u2367?\u2351?\u2366?\u2357?\u2367?\u2358?\u2359? \u2370?\u2335?\par)"
        R"(\sb191\strike\fs64 \u2348?\u2381?\u2332?\u2364?\u2367?\u2351?\u2366?!\tab \u2340?\par})";
    QList<QSize> zones;
    for (int width = 91; width <= 115; width += 2)
        zones.append({width, 7});
    expectSameBytesOnEveryZone(dir, "RTF with a tab after a wrapped word", rtf, kRtfWays, zones);
}

// Lines of a fixed height show their letters where the layout draws them,
// in every rendering: a scroll of one line 40 pixels high showed nothing,
// pages of lines 60.5 pixels high on a 16-row zone showed none of them.
TEST(DarkPages, LettersInLinesOfAFixedHeightShowInEveryRendering)
{
    QTemporaryDir dir;
    const QByteArray one = richText(QStringLiteral("<p style=\"line-height:40px; color:#ffff00\">Hello</p>"));
    const QByteArray three =
        richText(QStringLiteral("<p style=\"line-height:60.5px\">Hello Wg</p><p style=\"line-height:60.5px\">Second "
                                "line</p><p>Third</p>"));
    for (const Way& way : kWays) {
        EXPECT_GE(expectSameBytes(dir, one, way, {128, 32}, std::string("one line, ") + way.name), 1) << way.name;
        EXPECT_GE(expectSameBytes(dir, three, way, {64, 16}, std::string("three lines, ") + way.name), 3)
            << way.name;
    }
}

// Black drawn over a lit background is drawn as the layout draws it: a
// black highlight, black letters, a black picture, a black border over a
// paragraph's, a cell's, a table's, a frame's or the document's own
// background. The lines a page draws were found by the rows their glyphs
// light, as if what lay under them were black: a black highlight's edge was
// sent blue, yellow letters on a black highlight vanished into yellow (94
// bands sent where 91 are drawn), a black picture was sent as plain orange.
TEST(DarkPages, BlackOverALitBackgroundGivesTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    QImage black(12, 12, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    ASSERT_TRUE(black.save(dir.filePath(QStringLiteral("black12.png"))));
    // Black on its left half, white on its right.
    QImage half(12, 12, QImage::Format_RGB32);
    half.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 12; ++y)
        for (int x = 6; x < 12; ++x)
            half.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(half.save(dir.filePath(QStringLiteral("half12.png"))));
    const QString face = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'\">");
    const QString words = QStringLiteral("bread fresh coffee coffee 50% today offer cakes prices fresh you ");

    // The files the faults were seen with.
    const Way scroll{"scroll", FileStyleTxtf, 0, 7};
    const Way pages{"pages", FileStyleTxts, 0, 0};
    expectSameBytes(dir,
                    (face
                     + "<p>Ab</p><table><tr><th>and open</th><th colspan=\"3\"></th></tr></table><p "
                       "style=\"background-color:#0000ff\">prices building please you againcakes prices fresh you <span "
                       "style=\"font-size:28pt;color:#333333;background:#000000\">hoy especiales</span></p></body></html>")
                        .toUtf8(),
                    scroll, {64, 8}, "a black highlight in a blue paragraph");
    EXPECT_EQ(expectSameBytes(dir,
                              QStringLiteral("<html><body style=\"font-size:10pt; font-family:'DejaVu Sans'\"><hr "
                                             "style=\"color:#000;background-color:#000\"><p "
                                             "style=\"background-color:yellow;\"><span "
                                             "style=\"font-size:36pt;color:yellow;background:#000000\">offer \u01fa\u00c9 "
                                             "today Wg offer special SALE \u01fa\u00c9 off 50% Wg off SALE</span></p></body></html>")
                                  .toUtf8(),
                              scroll, {16, 8}, "yellow letters on a black highlight in a yellow paragraph"),
              91);
    const QByteArray orange = (face + "today offer <p style=\"background-color:rgb(255,128,0);\">" + words
                               + "<img src=\"black12.png\" width=\"24\" height=\"24\"> " + words.repeated(3) + "</p>")
                                  .toUtf8();
    for (const QSize zone : {QSize(33, 17), QSize(32, 32)})
        expectSameBytes(dir, orange, pages, zone, "a black picture in an orange paragraph");

    // Two shapes a generator of black over lit colour found: black pictures,
    // black lines under and through letters, a black rule, black borders,
    // over the backgrounds of cells, tables and paragraphs.
    QImage yellowBlack(12, 12, QImage::Format_ARGB32);
    yellowBlack.fill(qRgba(0, 0, 0, 255));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 6; ++x)
            yellowBlack.setPixel(x, y, qRgba(255, 255, 0, 255));
    ASSERT_TRUE(yellowBlack.save(dir.filePath(QStringLiteral("h.png"))));
    ASSERT_TRUE(black.save(dir.filePath(QStringLiteral("b.png"))));
    QImage nearlyBlack(12, 12, QImage::Format_ARGB32);
    nearlyBlack.fill(qRgba(16, 16, 16, 255));
    ASSERT_TRUE(nearlyBlack.save(dir.filePath(QStringLiteral("d.png"))));
    const Way paged{"pages", FileStyleTxtf, 0, 0};
    expectSameBytes(dir,
        QByteArray("<html><body style=\"font-family:'DejaVu Sans'\"><table border=\"2\" style=\"border-color:#000000\" c"
        "ellspacing=\"3\" bgcolor=\"#00ffff\"><tr><td style=\"background-color:#0000ff\"><img src=\"h.png\" w"
        "idth=\"24\" height=\"14\"><u style=\"color:#000000\">coffee </u><span style=\"font-size:23pt; color:"
        "#000000; text-decoration:line-through overline\">Wg coffee cakes </span></td><td>50% fresh SALE fres"
        "h bread </td></tr></table><p><u style=\"color:#000000\">today ǺÉ today ǺÉ </u>50% cakes Wg ǺÉ ǺÉ cof"
        "fee cakes cakes SALE Wg offer ǺÉ 50% fresh ǺÉ ǺÉ coffee cakes SALE cakes offer coffee cakes offer Wg"
        " coffee 50% coffee fresh <u style=\"color:#000000\">offer coffee </u>bread offer ǺÉ fresh fresh Wg c"
        "offee Wg bread SALE ǺÉ Wg ǺÉ 50% <span style=\"font-size:64pt; color:#3f3f3f\">offer cakes offer ǺÉ "
        "Wg cakes </span><u style=\"color:#000000\">Wg </u></p><table border=\"2\" style=\"border-color:#0000"
        "00\" cellspacing=\"0\" bgcolor=\"#ffff00\"><tr><td style=\"background-color:#0000ff\"><img src=\"b.p"
        "ng\" width=\"10\" height=\"40\"><img src=\"b.png\" width=\"43\" height=\"53\"></td><td>bread bread 5"
        "0% cakes today </td></tr></table><hr style=\"background-color:#000000\"><p style=\"background-color:"
        "#0000ff; font-size:12pt\"><img src=\"b.png\" width=\"73\" height=\"75\"><br><span style=\"font-size:"
        "12pt; color:#000000; text-decoration:line-through overline\">today ǺÉ </span><u style=\"color:#00000"
        "0\">bread fresh SALE ǺÉ </u><img src=\"b.png\" width=\"24\" height=\"39\">50% 50% ǺÉ 50% today ǺÉ ca"
        "kes Wg fresh fresh </p></body></html>"),
        paged, {17, 66}, "pictures, lines and borders of black over cells and paragraphs");
    expectSameBytes(dir,
        QByteArray("<html><body style=\"font-family:'DejaVu Sans'\"><p>Wg SALE fresh bread bread offer today offer coffe"
        "e offer Wg cakes bread SALE coffee cakes 50% <img src=\"d.png\" width=\"41\" height=\"32\"><u style="
        "\"color:#000000\">coffee </u><u style=\"color:#000000\">cakes ǺÉ 50% </u></p><p><img src=\"b.png\" w"
        "idth=\"30\" height=\"8\"><span style=\"font-size:35pt; color:#000000; text-decoration:line-through o"
        "verline\">Wg fresh cakes </span><br><u style=\"color:#000000\">SALE today </u><br></p><hr style=\"ba"
        "ckground-color:#000000\"><p style=\"background-color:#00ff00; font-size:23pt\"><u style=\"color:#000"
        "000\">fresh Wg </u><img src=\"d.png\" width=\"54\" height=\"74\"><img src=\"b.png\" width=\"37\" hei"
        "ght=\"79\"><u style=\"color:#000000\">bread today coffee </u><span style=\"font-size:25pt; color:#33"
        "3333; background:#000000\">cakes </span><span style=\"font-size:20pt; color:#000000; background:#ff0"
        "0ff\">cakes 50% </span>coffee 50% cakes ǺÉ 50% Wg coffee fresh SALE offer coffee Wg offer bread coff"
        "ee offer <img src=\"b.png\" width=\"39\" height=\"55\"></p><table border=\"1\" style=\"border-color:"
        "#000000\" cellspacing=\"4\" bgcolor=\"#000000\"><tr><td style=\"background-color:#00ff00\"><br><span"
        " style=\"font-size:50pt; color:#3f3f3f\">today cakes cakes coffee </span><br><br><span style=\"font-"
        "size:41pt; color:#3f3f3f\">today </span></td><td>coffee SALE offer fresh Wg </td></tr></table></body"
        "></html>"),
        paged, {35, 63}, "pictures, lines and highlights of black over paragraphs and cells, two planes",
        PlaneFormat{2, 1, 8, 0});

    // Black in every place a lit background lies under it, in every
    // rendering, on zones that cut its lines into many pages.
    const QString highlight = QStringLiteral("<span style=\"font-size:28pt; color:#ffff00; background:#000000\">Wg SALE</span>");
    const QString blackLetters = QStringLiteral("<span style=\"font-size:28pt; color:#000000\">Wg SALE</span>");
    const QString darkLetters = QStringLiteral("<span style=\"font-size:20pt; color:#101010\"><u>under</u> <s>struck</s></span>");
    const QString picture = QStringLiteral("<img src=\"black12.png\" width=\"30\" height=\"30\">");
    const QString halfPicture = QStringLiteral("<img src=\"half12.png\" width=\"30\" height=\"30\">");
    const QString inside = words + highlight + words + blackLetters + words + picture + words + darkLetters + words
                           + halfPicture + words;
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"a paragraph's background", QStringLiteral("<p style=\"background-color:#00ff00\">%1</p>").arg(inside)},
        {"the document's background", QStringLiteral("<p>%1</p>").arg(inside)},
        {"a cell's background",
         QStringLiteral("<table><tr><td style=\"background-color:#ff00ff\">%1</td></tr></table>").arg(inside)},
        {"a table's background", QStringLiteral("<table bgcolor=\"#00ffff\"><tr><td>%1</td></tr></table>").arg(inside)},
        {"a black border over a cell's background",
         QStringLiteral("<table border=\"3\" style=\"border-color:#000000; border-style:solid\" cellspacing=\"0\" "
                        "bgcolor=\"#ffffff\"><tr><td style=\"background-color:#ff0000\">%1</td><td>%2</td></tr></table>")
             .arg(inside, words)},
        {"a rule of black over a paragraph's background",
         QStringLiteral("<p style=\"background-color:#0000ff\">%1</p><hr style=\"background-color:#000000\"><p "
                        "style=\"background-color:#0000ff\">%1</p>")
             .arg(inside)},
        {"a list over a paragraph's background",
         QStringLiteral("<ul style=\"color:#000000\"><li style=\"background-color:#ffff00\">%1</li></ul>").arg(inside)},
    };
    const QSize zones[] = {{33, 17}, {16, 8}, {64, 16}};
    for (const auto& c : cases) {
        const QByteArray file =
            std::string(c.what) == "the document's background"
                ? "<html><body bgcolor=\"#ff8000\" style=\"font-family:'DejaVu Sans'\">" + c.body.toUtf8() + "</body></html>"
                : (face + c.body + "</body></html>").toUtf8();
        expectSameBytesOnEveryZone(dir, c.what, file, kWays, zones);
    }
}

// Rows are found dark without drawing them from colours that light nothing
// on the screen, over what lights nothing: letters, their backgrounds and
// decorations, pictures, in colours that snap to black, and in colours only
// the screen's planes leave dark (blue on a screen of red and green, green
// and cyan on a screen of red), beside letters that light, in every
// rendering: the bytes and the first page of every page drawn. Letters
// without a colour of their own, links, emoji drawn in their own colours,
// colours at the edge of black, partly transparent and wavy lines light.
TEST(DarkPages, ColoursThatLightNothingOnTheScreenGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    QImage blue(12, 12, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("blue12.png"))));
    const QString words = QStringLiteral("Wg offer today ");
    auto run = [&](const char* style) {
        return QStringLiteral("<span style=\"font-size:40pt; %1\">%2</span>").arg(QLatin1String(style), words);
    };
    const QString dark = run("color:#101010") + run("color:#404040; text-decoration:underline overline line-through")
                         + run("color:#000000; background-color:#3f3f3f") + run("color:#400000")
                         + run("color:#000000; text-decoration:underline; text-decoration-color:#202020");
    const QString screenDark = run("color:#0000ff") + run("color:#000080; background-color:#0000ff")
                               + QStringLiteral("<img src=\"blue12.png\" width=\"40\" height=\"40\">");
    const QString redScreenDark = run("color:#00ff00") + run("color:#6effff") + run("color:#008080");
    const QString lights = run("") + QStringLiteral("<a href=\"x\">link ") + words + QStringLiteral("</a>")
                           + run("color:#414141") + run("color:rgba(16,16,16,128)")
                           + run("color:#000000; text-decoration:underline; -qt-underline-style:wave")
                           + run("color:#101010") + QStringLiteral("\U0001F600\u2764\uFE0F");
    const QString face = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'\">");
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"dark, then lit", QStringLiteral("<p>%1</p><p>%2</p>").arg(dark.repeated(2), lights)},
        {"dark for the screen beside lit",
         QStringLiteral("<p>%1%2%3</p><p style=\"color:#ffff00\">%4</p>").arg(screenDark, redScreenDark, dark, words)},
        {"dark on a dark background",
         QStringLiteral("<p style=\"background-color:#0a0a0a\">%1</p><p style=\"background-color:#0000ff\">%2</p>")
             .arg(dark, screenDark)},
        {"lit letters among dark ones", QStringLiteral("<p>%1%2%1</p>").arg(dark, lights)},
    };
    const QSize zones[] = {{64, 16}, {16, 8}, {128, 64}};
    for (const auto& c : cases)
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, (face + c.body + QStringLiteral("</body></html>")).toUtf8(),
                                              kWays, zones);
}

// In a running line, each page is drawn right after the one before, over
// the column past its reach: small dark letters after a lit cell draw over
// the cell's last column. A page that lights nothing is still drawn
// wherever it shares a slice with one that lights, in every script, upright
// and slanted, on screens of one to three planes.
TEST(DarkPages, DarkLettersAfterALitCellInARunningLineGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const Way line = kWays[2];
    const auto file = [](const QString& bodyStyle, const QString& cell, const QString& after) {
        return QStringLiteral("<html><body style=\"font-size:8pt;%1\"><table border=\"0\" bgcolor=\"green\"><tr><td>"
                              "%2</td></tr></table><p>%3</p></body></html>")
            .arg(bodyStyle, cell, after)
            .toUtf8();
    };
    // The file the fault was seen with.
    expectSameBytes(dir, file(QStringLiteral("color:black"), QStringLiteral("Welcome "), QStringLiteral("fresh")), line,
                    {100, 30}, "black letters after a green cell");
    const struct {
        const char* what;
        QString bodyStyle, cell, after;
    } cases[] = {
        {"Latin", QStringLiteral("color:black"), QStringLiteral("Welcome "), QStringLiteral("fresh")},
        {"Arabic ending in a space", QStringLiteral("color:#101010"),
         QStringLiteral("مرحبا بكم "), QStringLiteral("في متجرنا ")},
        {"Hebrew", QStringLiteral("color:black"), QStringLiteral("ברוכים הבאים "), QStringLiteral("לחנות")},
        {"Thai", QStringLiteral("color:#101010"), QStringLiteral("ยินดีต้อนรับ "), QStringLiteral("สู่ร้าน")},
        {"italics", QStringLiteral("color:black; font-style:italic"), QStringLiteral("Welcome "),
         QStringLiteral("fresh fish")},
    };
    const QSize zones[] = {{100, 30}, {33, 17}, {64, 16}};
    for (const auto& c : cases)
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, file(c.bodyStyle, c.cell, c.after), std::array{line},
                                              zones);
}

// A table lights no rows of its own where its background, its borders (and
// the lighter edges of a raised or sunk border) and its cells' backgrounds
// and borders light nothing on the screen: black and nearly black on any
// screen, blue on a screen of red and green, green on a screen of red. Its
// rows are then lit by what lies in them alone; a table with anything that
// lights, a table within it included, lights its rows. Every rendering
// gives the bytes of every page drawn.
TEST(DarkPages, TablesWhoseBordersAndBackgroundsLightNothingGiveTheBytesOfEveryPageDrawn)
{
    QTemporaryDir dir;
    const QString face = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans'\">");
    const QString dark = QStringLiteral("<span style=\"font-size:30pt; color:#101010\">Wg offer today </span>");
    const QString lit = QStringLiteral("<p style=\"color:#ffff00\">Wg SALE</p>");
    auto table = [&](const QString& attributes, const QString& cellStyle, const QString& content = QString()) {
        const QString cell = QStringLiteral("<td style=\"%1\">%2</td>").arg(cellStyle, content.isEmpty() ? dark : content);
        return QStringLiteral("<table %1><tr>%2%2</tr><tr><td colspan=\"2\" style=\"%3\">%4</td></tr><tr><td "
                              "rowspan=\"2\">%4</td>%2</tr><tr>%2</tr></table>")
            .arg(attributes, cell, cellStyle, dark.repeated(2));
    };
    const struct {
        const char* what;
        QString body;
    } cases[] = {
        {"black borders", table("border=\"1\" style=\"border-color:#000000\"", "") + lit},
        {"nearly black borders and backgrounds",
         table("border=\"3\" cellspacing=\"4\" cellpadding=\"2\" bgcolor=\"#101010\" style=\"border-color:#101010; "
               "border-style:solid\"",
               "background-color:#0a0a0a")
             + lit},
        {"raised dark red borders",
         table("border=\"2\" style=\"border-color:#300000; border-style:outset\"", "background-color:#200000") + lit},
        {"blue borders and backgrounds",
         table("border=\"2\" bgcolor=\"#0000ff\" style=\"border-color:#0000ff\"", "background-color:#000080") + lit},
        {"green borders and backgrounds",
         table("border=\"2\" bgcolor=\"#00ff00\" style=\"border-color:#008000; border-style:groove\"",
               "background-color:#00ffff")
             + lit},
        {"collapsed black borders",
         table("border=\"2\" style=\"border-color:#000000; border-collapse:collapse\"", "") + lit},
        {"a cell's own border", table("border=\"1\" style=\"border-color:#000000\"", "border:3px solid #ff0000") + lit},
        {"a lit table in a dark one",
         table("border=\"1\" style=\"border-color:#000000\"", "",
               QStringLiteral("<table border=\"1\" style=\"border-color:#ffffff\"><tr><td>%1</td></tr></table>")
                   .arg(dark))
             + lit},
        {"a dark table in a dark one",
         table("border=\"1\" style=\"border-color:#000000\"", "",
               QStringLiteral("<table border=\"2\" style=\"border-color:#101010\"><tr><td style=\"background-color:#000000\">"
                              "%1</td></tr></table>")
                   .arg(dark))
             + lit},
        {"a lit cell background in a dark table",
         table("border=\"1\" style=\"border-color:#000000\"", "background-color:#ff0000") + lit},
    };
    const QSize zones[] = {{64, 16}, {33, 17}, {128, 64}};
    for (const auto& c : cases)
        test::ExpectQuickAsPlainOnEveryScreen(dir, c.what, (face + c.body + QStringLiteral("</body></html>")).toUtf8(),
                                              kWays, zones);
}

// A tall table that lights nothing on the screen, before a lit paragraph:
// its pages are found dark without drawing them, so the rendering reaches
// the lit page in bounded time instead of stopping at the limit on the
// rendering's time with nothing to send.
TEST(DarkPages, ATallTableThatLightsNothingEndsAtItsLitPage)
{
    QTemporaryDir dir;
    QString rows;
    for (int i = 0; i < 1200; ++i)
        rows += QStringLiteral("<tr><td>W W</td><td>W</td></tr>");
    const QByteArray file =
        ("<html><body style=\"font-family:'DejaVu Sans'; font-size:500pt; color:#101010\"><table border=\"1\" "
         "style=\"border-color:#000000\" bgcolor=\"#0000ff\">"
         + rows + "</table><p style=\"font-size:40pt; color:#ff0000\">SALE</p></body></html>")
            .toUtf8();
    const QString path = dir.filePath(QStringLiteral("tall.txtf"));
    ASSERT_TRUE(writeFileAtomic(path, file));
    for (const int planes : {1, 2}) {
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0));
        const RenderedPages pages = RenderText(doc, TextRendering::Paged, 2048, 2048, 0, PlaneFormat{planes, 1, 8, 0},
                                               RenderWay::Quick, qint64(1) << 40);
        EXPECT_FALSE(pages.drawingBeyondLimit) << planes << " planes";
        EXPECT_EQ(pages.pageCount, 1) << planes << " planes";
    }
}
