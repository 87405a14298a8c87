// Zone text files are measured by Qt itself before the program reads them
// (the text checker, convert/check/TextChecker.h). Files an operator gives a
// sign (saved web pages with their style sheets, price lists in layout
// tables, photographs, words coloured letter by letter, small print, pages
// with comments before their first tag, a documentation page with its
// sheets, departure boards of hundreds of coloured times) are read exactly
// as Qt's own parser and our RTF reader read them: the same pages, page
// bytes, previews and conversion as the file read without the checker, and
// nothing told. A file Qt works on for seconds (a sheet applied rule by
// rule to thousands of elements, letters too small for any face) is refused
// whole and told, or, on a machine fast enough to read it within the limit,
// drawn exactly as Qt draws it; the program's own work stays within the
// time goal either way.
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"

#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/Photographs.h"
#include "support/WorkClock.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kestrova;
using test::AsQtDrawsOptions;
using test::ExpectDrawnAsQtDrawsOnEveryZone;
using test::ExpectRefusedOrDrawnAsQtDraws;
using test::Outcome;
using test::TextZone;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_files_as_written", /*deleteAtEnd=*/true));

const PlaneFormat kFull{3, 1, 8, 0};

QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFileAtomic(path, bytes) ? path : QString();
}


// A saved web page of about 10 KB: a header, a menu of 20 links and 15
// articles, about ten levels deep, with an inline sheet of `rules` ordinary
// rules (element, class, descendant and child selectors, ids, a hover), in
// `more` divs more.
QByteArray webPage(int rules, int more = 0)
{
    static const char* colours[] = {"#00ff00", "#ff0000", "#ffff00", "#00ffff", "#ff00ff", "#ffffff"};
    QByteArray sheet = "body { color: #00ff00 }\n";
    for (int i = 1; i < rules; ++i) {
        const char* c = colours[i % 6];
        static const char* elements[] = {"p", "div", "span", "a", "li", "h2"};
        switch (i % 6) {
        case 0: sheet += elements[(i / 6) % 6]; break;
        case 1: sheet += "div.container .row .col-" + QByteArray::number(i % 12) + " p"; break;
        case 2: sheet += ".nav li.item" + QByteArray::number(i % 20) + " > a"; break;
        case 3: sheet += "div.post" + QByteArray::number(i % 15) + " h2"; break;
        case 4: sheet += "#main .content p.note" + QByteArray::number(i % 9); break;
        default: sheet += "ul.menu > li a:hover, .footer span.x" + QByteArray::number(i); break;
        }
        sheet += QByteArray(" { color: ") + c + " }\n";
    }
    QByteArray page = "<html><head><meta charset=\"utf-8\"><title>Shop</title><style>" + sheet
                      + "</style></head><body>" + QByteArray("<div>").repeated(more)
                      + "<div id=\"main\" class=\"container\"><div class=\"row\"><div class=\"col-2\">"
                        "<div class=\"header\"><h1>Corner shop</h1><ul class=\"nav\">";
    for (int i = 0; i < 20; ++i)
        page += "<li class=\"item" + QByteArray::number(i) + "\"><a href=\"page" + QByteArray::number(i) + ".html\">Link "
                + QByteArray::number(i) + "</a></li>";
    page += "</ul></div><div class=\"content\">";
    for (int a = 0; a < 15; ++a)
        page += "<div class=\"article post" + QByteArray::number(a) + "\"><div class=\"inner\"><div class=\"box\">"
                "<div class=\"text\"><h2>Article " + QByteArray::number(a) + "</h2><p class=\"note" + QByteArray::number(a % 9)
                + "\">Fresh bread and <span>milk</span> every <b>morning</b> at <i>seven</i>.</p>"
                  "<p>Open daily, <a href=\"x.html\">more</a>.</p></div></div></div></div>";
    return page + "</div></div></div></div>" + QByteArray("</div>").repeated(more) + "</body></html>";
}

// A price list of rows x columns cells with borders.
QByteArray priceList(int rows, int columns)
{
    QByteArray t = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>";
    for (int c = 0; c < columns; ++c)
        t += "<th>Item " + QByteArray::number(c) + "</th>";
    t += "</tr>";
    for (int r = 0; r < rows; ++r) {
        t += "<tr>";
        for (int c = 0; c < columns; ++c)
            t += "<td>" + QByteArray::number(r) + "." + QByteArray::number(c).rightJustified(2, '0') + "</td>";
        t += "</tr>";
    }
    return t + "</table>";
}

QByteArray inLayoutTable(const QByteArray& inner)
{
    return "<table width=\"100%\"><tr><td>" + inner + "</td></tr></table>";
}

// A word coloured letter by letter, as our editor writes it.
QByteArray colouredLetters(const QByteArray& word)
{
    static const char* colours[] = {"#ff0000", "#00ff00", "#ffff00", "#00ffff", "#ff00ff", "#ffffff", "#0000ff"};
    QByteArray out;
    for (qsizetype i = 0; i < word.size(); ++i)
        out += QByteArray("<span style=\"color:") + colours[i % 7] + "\">" + word.at(i) + "</span>";
    return out;
}


} // namespace

// Saved web pages with ordinary style sheets, nesting of a few dozen, and
// words coloured letter by letter (our editor colours so, as RTF files and
// running lines do) are read as written: their sheets apply, their words
// break where Qt breaks them.
TEST(AsWritten, OrdinarySheetsNestingAndColouredWordsAreReadAsWritten)
{
    QTemporaryDir dir;
    QByteArray nested;
    for (int i = 0; i < 64; ++i)
        nested += i % 2 ? "<div style=\"color:#ff0000\">" : "<div style=\"color:#00ff00\">";
    QTextDocument editor; // what our editor writes for words coloured letter by letter
    PrepareZoneDocument(editor);
    QTextCursor cursor(&editor);
    for (const QChar letter : QStringLiteral("SUPERCALIFRAGILISTICEXPIALIDOCIOUS sale")) {
        QTextCharFormat f;
        f.setForeground(QColor::fromHsv(int(cursor.position()) * 47 % 360, 255, 255));
        cursor.insertText(QString(letter), f);
    }
    QByteArray rtfRuns = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red255\\green255\\blue0;}"
                         "\\fs24 Today ";
    for (const char letter : QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZABC"))
        rtfRuns += "{\\cf" + QByteArray::number(1 + letter % 3) + " " + letter + "}";
    rtfRuns += "}";
    const struct {
        const char* what;
        const char* name;
        QByteArray bytes;
        int style;
        int showStyle;
        std::vector<TextZone> zones;
    } cases[] = {
        {"a web page of 100 rules", "p100.txtf", webPage(100), FileStyleTxtf, 0, {{96, 48}, {64, 16, 7}}},
        {"a web page of 200 rules", "p200.txtf", webPage(200), FileStyleTxtf, 0, {{96, 48}}},
        {"a web page of 300 rules", "p300.txtf", webPage(300), FileStyleTxtf, 0, {{96, 48}, {2048, 64}}},
        {"50 rules in 30 divs more", "p50.txtf", webPage(50, 30), FileStyleTxtf, 0, {{96, 48}}},
        {"63 nested divs", "d63.txtf", "<html><body>" + nested.left(nested.size() / 64 * 63) + "deep</body></html>",
         FileStyleTxtf, 0, {{96, 48}}},
        {"64 nested divs", "d64.txtf", "<html><body>" + nested + "deep</body></html>", FileStyleTxtf, 0, {{96, 48}}},
        {"a word of 29 letters each of its colour", "w29.txtf",
         "<html><body><p style=\"font-size:12pt\">Today " + colouredLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZABC")
             + "</p></body></html>",
         FileStyleTxtf, 0, {{96, 48}, {16, 16}}},
        {"a word of 34 letters each of its colour", "w34.txtf",
         "<html><body><p>" + colouredLetters("SUPERCALIFRAGILISTICEXPIALIDOCIOUS") + " sale</p></body></html>",
         FileStyleTxtf, 0, {{128, 32}, {128, 32, 7}}},
        {"a running line of letters each of its colour", "w34.txts",
         "<html><body><p>" + colouredLetters("SUPERCALIFRAGILISTICEXPIALIDOCIOUS") + " sale</p></body></html>",
         FileStyleTxts, 1, {{128, 32}}},
        {"our editor's letters each of its colour", "e.txtf", ZoneRichTextBytes(editor), FileStyleTxtf, 0,
         {{128, 32}}},
        {"RTF colour runs", "runs.rtf", rtfRuns, FileStyleRtf, 0, {{96, 48}, {96, 48, 7}}},
    };
    for (const auto& c : cases)
        ExpectDrawnAsQtDrawsOnEveryZone(writeFile(dir, QString::fromLatin1(c.name), c.bytes), c.style, c.showStyle,
                                        c.zones, c.what);
}

// Price lists of hundreds of rows in one-cell layout tables, as saved web
// pages hold them, are drawn as tables.
TEST(AsWritten, PriceListsInLayoutTablesAreReadAsWritten)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"90 x 12 in two layout tables", inLayoutTable(inLayoutTable(priceList(90, 12)))},
        {"200 x 12 in one layout table", inLayoutTable(priceList(200, 12))},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, "t.txtf", "<html><body>" + c.body + "</body></html>");
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{96, 48}}, c.what);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 96));
        EXPECT_FALSE(doc.rootFrame()->childFrames().isEmpty()) << c.what;
    }
}

namespace {

// Photographs of a phone: 12 megapixels as JPEG and PNG by path, 8 as JPEG
// and 5 as PNG in data: URLs, three of 1.5 megapixels in one paragraph.
struct Photographs {
    QTemporaryDir dir;
    QByteArray twelveJpeg, twelvePng, eightJpeg, fivePng, three;

    Photographs()
    {
        writeFileAtomic(dir.filePath("12mp.jpg"), test::EncodedPicture(test::Photograph(4000, 3000, 1), "jpeg"));
        writeFileAtomic(dir.filePath("12mp.png"), test::EncodedPicture(test::Photograph(4000, 3000, 2), "png"));
        for (quint32 i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("p%1.png").arg(i);
            writeFileAtomic(dir.filePath(name), test::EncodedPicture(test::Photograph(1414, 1061, 10 + i), "png"));
            three += "<img src=\"" + QFile::encodeName(dir.filePath(name)) + "\" width=\"32\" height=\"24\">";
        }
        twelveJpeg = img(QFile::encodeName(dir.filePath("12mp.jpg")));
        twelvePng = img(QFile::encodeName(dir.filePath("12mp.png")));
        eightJpeg = img("data:image/jpeg;base64," + test::EncodedPicture(test::Photograph(3264, 2448, 3), "jpeg").toBase64());
        fivePng = img("data:image/png;base64," + test::EncodedPicture(test::Photograph(2592, 1944, 4), "png").toBase64());
        three = "<p>" + three + "</p>";
    }
    static QByteArray img(const QByteArray& src) { return "<p><img src=\"" + src + "\" width=\"48\" height=\"24\"></p>"; }

    // Each photograph's page is read, drawn, previewed and sent as written.
    void expectShownAsWritten(const char* what, const QByteArray& body)
    {
        const QString path = writeFile(dir, "photo.txtf", "<html><body>" + body + "</body></html>");
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{96, 48}}, what);
        EXPECT_GT(test::LitPixels(RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 96, 48, 2, 1)), 0) << what;
    }
};

} // namespace

// Photographs of a phone are decoded and shown, as written: 12 megapixels
// as JPEG by path (0.44 to 0.53 s of the checker's work on a machine with a
// load of 14 on 8 cores), 8 as JPEG in a data: URL (0.5 to 0.57 s), three
// of 1.5 as PNG (0.13 s).
TEST(AsWritten, PhotographsAreShownAsWritten)
{
    Photographs photographs;
    photographs.expectShownAsWritten("a 12 MP JPEG by its path", photographs.twelveJpeg);
    photographs.expectShownAsWritten("an 8 MP JPEG in a data: URL", photographs.eightJpeg);
    photographs.expectShownAsWritten("three 1414 x 1061 PNGs", photographs.three);
}

// Photographs in PNG take the checker about as long to decode as its limit
// of Qt's work: 12 megapixels by path 0.9 s to more than a second, 5 in a
// data: URL 0.5 to 0.9 s (on a machine with a load of 14 on 8 cores). The
// work on pictures is counted apart, under a limit of its own, so they are
// never refused, and the program takes the checker's pictures.
TEST(AsWritten, PhotographsInPngAreNeverRefused)
{
    Photographs photographs;
    photographs.expectShownAsWritten("a 12 MP PNG by its path", photographs.twelvePng);
    photographs.expectShownAsWritten("a 5 MP PNG in a data: URL", photographs.fivePng);
}

namespace {

quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : bytes) {
        crc ^= uchar(b);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(type + data), crc.data());
    return chunk + type + data + crc;
}

// A PNG whose header says it is width x height pixels; a few bytes of
// pixels follow.
QByteArray pngOfSize(quint32 width, quint32 height)
{
    QByteArray header(8, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

} // namespace

// Files of 64 KiB that stalled Qt's parser or its layout for seconds (a
// class attribute of 21,500 words against 10,000 classes, thousands of
// pictures in one paragraph, a word of 60,000 letters, runs of bold and
// plain letters in one word, nesting 20,000 deep, a thousand rows in layout
// tables, a long selector over deep nesting, margins and RTF indents of a
// hundred million pixels, a text taller than the layout holds, a picture
// whose header says 100 megapixels) are refused whole or drawn as Qt draws
// them, and the program's own work on each stays within the goal. A
// picture larger than a named file may be is never read: the text around
// it shows as Qt draws it.
TEST(RefusedOrAsWritten, FilesThatStalledQtAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("huge.png"), pngOfSize(10000, 10000)));
    ASSERT_TRUE(writeFileAtomic(dir.filePath("long.css"), QByteArray("div ").repeated(2000) + "{color:#00ff00}"));
    {
        QFile big(dir.filePath("big.png"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize((64ll << 20) + 1));
    }
    const QByteArray tallLines = QByteArray("<p>x<img src=\"data:,\" width=\"8\" height=\"8192\"></p>").repeated(1100);
    const std::vector<test::HostileCase> cases = {
        {"10,000 classes against a class attribute of 21,500 words", "classes.txtf",
         "<style>" + QByteArray(".z").repeated(10000) + "{color:#00ff00}</style><p class=\""
             + QByteArray("x ").repeated(21500) + "z\">t</p>"},
        {"3,000 pictures in one paragraph", "pictures.txtf", "<p>a" + QByteArray("<img src=\"x\">").repeated(3000)},
        {"a word of 60,000 letters", "word.txtf", "<html><body><p>" + QByteArray(60000, 'w') + "</p></body></html>"},
        {"12,000 bold and plain runs in one word", "runs.txtf",
         "<html><body><p>" + QByteArray("a<b>a</b>").repeated(6000) + "</p></body></html>"},
        // 4.5 s of Qt's work on a busy machine (30,000, the checker's own tests' fixture, is refused anywhere).
        {"20,000 nested elements", "n.txtf", "<html><body>" + QByteArray("<b>").repeated(20000) + "x</body></html>"},
        {"1,000 x 12 cells in two layout tables", "t.txtf",
         "<html><body>"
             + inLayoutTable(inLayoutTable(
                 "<table>" + QByteArray("<tr>" + QByteArray("<td>tea</td>").repeated(12) + "</tr>").repeated(1000)
                 + "</table>"))
             + "</body></html>"},
        {"a linked sheet of a selector 2,000 long over 2,000 nested elements", "l.txtf",
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"long.css\"></head><body>"
             + QByteArray("<div>").repeated(2000) + "x</body></html>"},
        {"margins of a hundred million pixels", "m.txtf",
         "<html><body><p style=\"margin-left:99999999px\">a</p></body></html>"},
        {"RTF sizes of a hundred million", "s.rtf", "{\\rtf1 \\li99999999 a}"},
        {"1,100 pictures 8,192 pixels tall", "h.txtf", "<html><body>" + tallLines + "</body></html>"},
        {"a picture of 100 megapixels", "d.txtf",
         "<html><body><p>a<img src=\"huge.png\" width=\"8\" height=\"8\"></p></body></html>"},
        {"a picture beyond what may be read", "b.txtf",
         "<html><body><p>a<img src=\"big.png\" width=\"8\" height=\"8\"></p></body></html>", Outcome::Drawn},
        {"a plain text word of 60,000 letters", "w.txt", QByteArray(60000, 'w')},
    };
    test::ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
}

namespace {

// A face no machine has, new to this process and to the checker: Qt looks
// for the faces of every size of it afresh, as it does the first time a
// file asks.
QByteArray freshFamily()
{
    static int n = 0;
    return "Kestrova Unknown " + QByteArray::number(QRandomGenerator::global()->generate()) + "-"
           + QByteArray::number(n++);
}

} // namespace

// Letters that Qt makes no pixels high (below about 0.37 points; small
// letters drawn as small capitals below about 0.53 points) make Qt try every
// fallback face for every script of the text: a shop's welcome in eight
// scripts at 0.01 point took 1.2 s on a quiet machine and 3 s on a busy one
// on 64 x 16. Whatever road the size comes by (a span, a paragraph, the
// body, the font shorthand, a font element, an empty paragraph, small
// capitals, a list's marks), the file is refused whole or drawn as Qt draws
// it, and the program's own work stays within the goal.
TEST(RefusedOrAsWritten, LettersTooSmallForAFaceAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    const QByteArray welcome = "Welcome சிறப்பு いらっしゃいませ นี้ ἄ ມື້ນີ້ 欢迎光临 Z̴̙";
    const struct {
        const char* what;
        QByteArray body; // SIZE: the size, FAMILY: the face
        const char* size;
    } cases[] = {
        {"a span of 0.01 point",
         "<p><span style=\"font-family:'FAMILY';font-size:SIZE\">" + welcome + "</span> to our shop</p>", "0.01pt"},
        {"a paragraph of 0.1 point", "<p style=\"font-family:'FAMILY';font-size:SIZE\">" + welcome + "</p><p>shop</p>",
         "0.1pt"},
        {"the body of 0.2 point", "<body style=\"font-family:'FAMILY';font-size:SIZE\"><p>" + welcome + "</p>",
         "0.2pt"},
        {"the font shorthand", "<p><span style=\"font:SIZE 'FAMILY'\">" + welcome + "</span> to our shop</p>",
         "0.3pt"},
        {"a font element", "<p><font face=\"FAMILY\" style=\"font-size:SIZE\">" + welcome + "</font> shop</p>",
         "0.371pt"},
        {"an empty paragraph among them",
         "<p>Welcome</p><p style=\"font-family:'FAMILY';font-size:SIZE\"></p>"
         "<p style=\"font-family:'FAMILY';font-size:SIZE\">"
             + welcome + "</p>",
         "0.05pt"},
        {"small capitals of half a point",
         "<p><span style=\"font-family:'FAMILY';font-variant:small-caps;font-size:SIZE\">" + welcome
             + "</span> to our shop</p>",
         "0.5pt"},
        {"a list's small marks in small capitals",
         "<ol type=\"a\" style=\"font-family:'FAMILY';font-variant:small-caps;font-size:SIZE\"><li>" + welcome
             + "</li><li>SHOP</li></ol><p>Welcome</p>",
         "0.5pt"},
    };
    std::vector<test::HostileCase> files;
    for (const auto& c : cases) {
        QByteArray body = c.body;
        body.replace("SIZE", c.size).replace("FAMILY", freshFamily());
        files.push_back({c.what, "tiny.txtf", "<html>" + (body.startsWith("<body") ? body : "<body>" + body) + "</body></html>"});
    }
    test::ExpectEachRefusedOrDrawn(dir, files, {64, 16});
}

// Pages pasted from browsers and shop systems hold stray closing tags of
// elements that hold nothing ("</br>", "</img>", "</hr>", "</meta>"), before,
// inside and after their tables. Qt's parser passes over them: the tables
// are drawn and sent as the parser reads them, and the operator is told
// nothing.
TEST(AsWritten, StrayClosingTagsLeaveTablesAsTheParserReadsThem)
{
    QTemporaryDir dir;
    const QByteArray prices =
        "<table border=1><tr><td>Bread</td><td>1.20</td></tr><tr><td>Milk</td><td>0.90</td></tr></table>";
    struct Case {
        std::string what;
        QByteArray body;
    };
    std::vector<Case> cases = {
        {"a line break closed in a cell",
         "<table border=1><tr><td>Bread </br> fresh</td><td>1.20</td></tr></table>"},
        {"opening hours above a price list", "<p>Opening hours</br>Mon-Fri 9-18</p>" + prices},
    };
    for (const char* tag : {"br", "img", "hr", "meta"}) {
        const QByteArray stray = "</" + QByteArray(tag) + ">";
        const std::string name = stray.toStdString();
        cases.push_back({name + " before a table", "<p>Fresh today" + stray + "</p>" + prices});
        cases.push_back({name + " in a cell", "<table border=1><tr><td>Bread" + stray
                                                   + " fresh</td><td>1.20</td></tr><tr><td>Milk</td><td>0.90</td>"
                                                     "</tr></table>"});
        cases.push_back({name + " between rows", "<table border=1><tr><td>Bread</td><td>1.20</td></tr>" + stray
                                                      + "<tr><td>Milk</td><td>0.90</td></tr></table>"});
        cases.push_back({name + " after a table", prices + "<p>Open daily" + stray + "</p>"});
    }
    for (const Case& c : cases) {
        const QString path = writeFile(dir, QStringLiteral("stray.txtf"), "<html><body>" + c.body + "</body></html>");
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{64, 16}, {64, 16, 7}}, c.what);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64)) << c.what;
        const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](QTextFrame* f) { return qobject_cast<QTextTable*>(f); }))
            << c.what;
    }
}

// Values that pasted and exported pages and RTF files hold and that the
// layout takes as it takes any other (negative margins, paddings and
// spacings, widths over 100 %, letters of half a point) are laid out, drawn
// and sent as written, and nothing is told of them.
TEST(AsWritten, OrdinarySizesAreLaidOutAsWritten)
{
    QTemporaryDir dir;
    const QByteArray cells = "<tr><td>Bread fresh</td><td>1.20</td></tr><tr><td>Milk</td><td>0.90</td></tr></table>";
    const struct {
        const char* what;
        const char* name;
        int style;
        QByteArray bytes;
    } cases[] = {
        {"a table 110 % wide", "w.txtf", FileStyleTxtf, "<table width=\"110%\" border=1>" + cells},
        {"cell spacing -1", "s.txtf", FileStyleTxtf, "<table cellspacing=-1 border=1>" + cells},
        {"cell padding -2", "p.txtf", FileStyleTxtf, "<table cellpadding=-2 border=1>" + cells},
        {"a bottom margin of -10 px", "b.txtf", FileStyleTxtf,
         "<p style=\"margin-bottom:-10px\">Open daily</p><p>from seven</p>"},
        {"letters of half a point", "h.txtf", FileStyleTxtf,
         "<p>Open <span style=\"font-size:0.5pt\">fine print</span> daily</p>"},
        {"a rule 120 % wide", "r.txtf", FileStyleTxtf, "<p>Open</p><hr width=\"120%\"><p>daily</p>"},
        {"RTF letters of half a point", "h.rtf", FileStyleRtf, "{\\rtf1 \\fs1 fine print\\fs24 Open daily\\par}"},
        {"RTF space after of -10 twips", "a.rtf", FileStyleRtf, "{\\rtf1 \\sa-10 Open\\par daily\\par}"},
        {"RTF space before of -40 twips", "b.rtf", FileStyleRtf, "{\\rtf1 Open\\par\\sb-40 daily\\par}"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = c.style == FileStyleRtf ? c.bytes : "<html><body>" + c.bytes + "</body></html>";
        const QString path = writeFile(dir, QString::fromLatin1(c.name), bytes);
        ExpectDrawnAsQtDrawsOnEveryZone(path, c.style, 0, {{64, 16}, {64, 16, 7}}, c.what);
    }
}

// An RTF file is wrapped at the zone's width in every rendering, a running
// line too: a file of ordinary words at 120 points shown as a running line
// on 128 x 64 (33,107 slices) is read, drawn and sent as written, and
// nothing is told.
TEST(AsWritten, RtfRunningLinesOfLargeWordsAreSentAsWritten)
{
    QTemporaryDir dir;
    static const char* words[] = {"breakfast", "wholesome",  "freshly",   "groceries",  "marmalade",
                                  "mornings",  "marketplace", "bakehouse", "buttermilk", "stationery"};
    QByteArray text;
    for (int i = 0; text.size() < 52000; ++i)
        text += QByteArray(words[(i * 7 + i / 10) % std::size(words)]) + ' ';
    const QString path = writeFile(dir, QStringLiteral("words.rtf"), "{\\rtf1\\ansi\\fs240 " + text + "}");
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleRtf, 1, 128)) << doc.refusal().toStdString();
    EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(text));
    // On a screen of one colour: in three its slices come to more than one
    // transfer carries. The slices are many: the quick way, held to the
    // plain way by its own tests, draws the reference.
    AsQtDrawsOptions options;
    options.planes = 1;
    options.reference = RenderWay::Quick;
    options.goalTimes = 0;
    ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleRtf, 1, {{128, 64}}, "120-point words as a running line", options);
}

// Sizes Qt finds faces for in time are laid out as written, however small:
// a space of half a point between words (as exports write them), letters
// of 0.372 and 0.4 point, small capitals of 0.54 point, capitals and blanks
// of half a point in small capitals (drawn at their own size), and an RTF
// file's half points; and sizes Qt finds no face for where the search
// stays within the time goal: a price in Latin print of a fifth of a point
// (as an exported price list holds it), blanks of a hundredth, an empty
// paragraph, a list's marks in small capitals of half a point; nothing is
// told.
TEST(AsWritten, SmallSizesQtLaysOutInTimeStayAsWritten)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* name;
        int style;
        QByteArray bytes;
    } cases[] = {
        {"a space of half a point", "s.txtf", FileStyleTxtf,
         "<p>Open<span style=\"font-size:0.5pt\"> </span>daily <span style=\"font-size:0.5pt\">fine</span></p>"},
        {"letters of 0.372 and 0.4 point", "l.txtf", FileStyleTxtf,
         "<p>Open <span style=\"font-size:0.372pt\">fine</span> <span style=\"font-size:0.4pt\">print</span></p>"},
        {"small capitals of 0.54 point", "c.txtf", FileStyleTxtf,
         "<p>Open <span style=\"font-variant:small-caps;font-size:0.54pt\">fine print</span> daily</p>"},
        {"capitals and blanks of half a point in small capitals", "k.txtf", FileStyleTxtf,
         "<p>Open<span style=\"font-variant:small-caps;font-size:0.5pt\"> OPEN 1.20 </span>daily</p>"},
        {"RTF half points in many scripts", "h.rtf", FileStyleRtf,
         "{\\rtf1\\ansi \\fs1 Welcome \\u2970? \\u12356? \\u3609? \\fs24 Open daily\\par}"},
        {"a paragraph of dark Latin print of 0.2 point among lit ones", "d.txtf", FileStyleTxtf,
         "<p>Bread</p><p style=\"font-size:0.2pt;color:#000000\">3,20 each</p><p style=\"font-size:40pt\">"
         "daily</p>"},
        {"a price in Latin print of 0.2 point", "p.txtf", FileStyleTxtf,
         "<p>Bread <span style=\"font-family:'Times New Roman';font-size:0.2pt\">3,20 each</span> daily</p>"},
        {"blanks of 0.01 point", "b.txtf", FileStyleTxtf,
         "<p>Open<span style=\"font-size:0.01pt\"> </span>daily<span style=\"font-size:0.01pt\">\t </span>now</p>"},
        {"an empty paragraph of 0.1 point", "e.txtf", FileStyleTxtf,
         "<p>Open</p><p style=\"font-size:0.1pt\"></p><p>daily</p>"},
        {"a list's marks in small capitals of half a point", "m.txtf", FileStyleTxtf,
         "<ol type=\"a\" style=\"font-variant:small-caps;font-size:0.5pt\"><li>OPEN</li><li>SHOP</li></ol>"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = c.style == FileStyleRtf ? c.bytes : "<html><body>" + c.bytes + "</body></html>";
        const QString path = writeFile(dir, QString::fromLatin1(c.name), bytes);
        // The first layout of a size in the process is not yet as every
        // later one (below): the comparison starts after it.
        ZoneTextDocument first;
        first.setBounds(TextBounds::Off);
        LoadZoneTextDocument(first, path, c.style, 0, 64);
        RenderText(first, TextRendering::Paged, 64, 16, 0, kFull);
        ExpectDrawnAsQtDrawsOnEveryZone(path, c.style, 0, {{64, 16}, {64, 16, 7}}, c.what);
    }
}

// Small capitals of 0.54 point between words of 12 points, paged on
// 64 x 16: the first time a process lays them out (quick or plain way
// alike) they make two pages, and every later time three, the same file
// read the same way. So a program's first conversion of such a file sends
// other pages than its next. Run alone, in a process of its own.
TEST(AsWritten, DISABLED_TheFirstLayoutOfSmallCapitalsOfHalfAPointIsAsEveryLaterOne)
{
    QTemporaryDir dir;
    const QString path = writeFile(
        dir, QStringLiteral("c.txtf"),
        "<html><body><p>Open <span style=\"font-variant:small-caps;font-size:0.54pt\">fine print</span> daily</p>"
        "</body></html>");
    const auto pages = [&] {
        ZoneTextDocument doc;
        doc.setBounds(TextBounds::Off);
        LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64);
        return RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull, RenderWay::Plain);
    };
    const RenderedPages first = pages();
    const RenderedPages second = pages();
    EXPECT_EQ(first.pageCount, second.pageCount);
    EXPECT_TRUE(first.records == second.records);
}

// Browsers write a comment naming where a page came from at the top of a
// page they save ("<!-- saved from url=(0022)http://example.com/ -->"), a
// manual-page converter one of its own; an xml declaration or a doctype may
// stand before or after such comments. Qt reads these pages as it reads any
// other: the loader, the preview, the conversion and the editor's reader
// read them as the same page without its comments. A comment before text
// without tags, or one never closed, is still not our rich text.
TEST(AsWritten, CommentsBeforeThePagesFirstTagAreRead)
{
    QTemporaryDir dir;
    const QByteArray page = "<html><body><p style=\"color:#00ff00\">Hello</p></body></html>";
    const struct {
        const char* what;
        QByteArray before;
    } cases[] = {
        {"a browser's comment", "<!-- saved from url=(0022)http://example.com/ -->\r\n"},
        {"a converter's comments before a doctype",
         "<!-- Creator     : groff version 1.22.4 -->\n<!-- CreationDate: today -->\n<!DOCTYPE html PUBLIC "
         "\"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"},
        {"an xml declaration and a comment", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n"},
        {"a comment and an xml declaration", "  <!-- a > b, on\n two lines -->\n<?xml version=\"1.0\"?>\n"},
        {"a doctype and a comment", "<!DOCTYPE html>\n<!-- saved from url=(0022)http://example.com/ -->\n"},
    };
    const QString plainPath = writeFile(dir, QStringLiteral("plain.txtf"), page);
    ZoneTextDocument plain;
    ASSERT_TRUE(LoadZoneTextDocument(plain, plainPath, FileStyleTxtf));
    const QImage plainPreview = RenderZoneFilePreview(plainPath, FileStyleTxtf, 0, 0, 64, 16, 2, 1);
    ASSERT_GT(test::LitPixels(plainPreview), 0);
    const test::ZoneSent plainSent = test::ConvertZoneFile(plainPath, FileStyleTxtf, 0, {64, 16}, TextBounds::On);
    ASSERT_TRUE(plainSent.converted) << plainSent.reason.toStdString();
    for (const auto& c : cases) {
        const QByteArray bytes = c.before + page;
        const QString path = writeFile(dir, QStringLiteral("saved.txtf"), bytes);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf)) << c.what;
        EXPECT_EQ(doc.toPlainText(), plain.toPlainText()) << c.what;
        EXPECT_EQ(RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull).records,
                  RenderText(plain, TextRendering::Paged, 64, 16, 0, kFull).records)
            << c.what;
        EXPECT_EQ(RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 2, 1), plainPreview) << c.what;
        const test::ZoneSent sent = test::ConvertZoneFile(path, FileStyleTxtf, 0, {64, 16}, TextBounds::On);
        EXPECT_EQ(sent.content.pageCount, plainSent.content.pageCount) << c.what;
        EXPECT_TRUE(sent.content.bytes == plainSent.content.bytes) << c.what;
        ZoneTextDocument editors;
        ASSERT_TRUE(ReadZoneRichText(bytes, editors)) << c.what;
        EXPECT_EQ(editors.toPlainText(), plain.toPlainText()) << c.what;
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{64, 16}}, c.what);
    }
    for (const QByteArray& notOurs :
         {QByteArray("<!-- saved from url=(0022)http://example.com/ -->\nHello, plain text\n"),
          QByteArray("<!-- never closed <p>Hello</p>")}) {
        ZoneTextDocument doc;
        EXPECT_FALSE(ReadZoneRichText(notOurs, doc)) << notOurs.constData();
        EXPECT_FALSE(LoadZoneTextDocument(doc, writeFile(dir, QStringLiteral("not.txtf"), notOurs), FileStyleTxtf))
            << notOurs.constData();
        EXPECT_TRUE(doc.refusal().isEmpty()) << notOurs.constData(); // not ours: "NIL", not refused
    }
}

namespace {

// A documentation page as documentation packages ship it, cut to 64 KiB at
// a tag, in library/ beside the sheets in _static/ it links: a highlighter's
// sheet (a class inside a class for every kind of word); a theme's sheet
// that imports another, with rules of classes, children and siblings, then
// a media query in brackets (where Qt's parser ends its reading) and rules
// after it; the generic sheet, with rules before ":not(:first-child)"
// (where the parser's reading ends), more after it and rules for print; a
// sheet of custom properties first (where the parser ends at once); and
// an inline sheet of "@media only screen". The body: sections of
// definitions, signatures of many spans of classes, highlighted code and
// lists. `times` repeats the rules the parser reads.
QString documentationPage(QTemporaryDir& dir, int times = 1)
{
    static const char* kinds[] = {"hll", "c",  "err", "k",  "o",  "ch", "cm", "cp", "cpf", "c1", "cs", "gd", "ge", "gr",
                                  "gh",  "gi", "go",  "gp", "gs", "gu", "gt", "kc", "kd",  "kn", "kp", "kr", "kt", "m",
                                  "s",   "na", "nb",  "nc", "no", "nd", "ni", "ne", "nf",  "nl", "nn", "nt"};
    const auto n = [](int i) { return QByteArray::number(i); };
    QByteArray highlighter = "pre { line-height: 125%; }\n";
    for (int t = 0; t < times; ++t)
        for (const char* kind : kinds)
            highlighter += ".highlight ." + QByteArray(kind) + " { color: #408090 }\n";
    QByteArray theme = "@import url(\"basic.css\");\nbody { background-color: white; margin-left: 1em; }\n";
    for (int i = 0; i < 2 * times; ++i)
        theme += "div.body dl.c" + n(i) + " > dt, div.related li.r" + n(i) + " a, .sig-name.n" + n(i)
                 + " { color: #303030 }\n";
    theme += "div.related ~ div.related { border-top: 1px solid #ccc }\n@media (max-width: 1023px) {\n";
    for (int i = 0; i < 60; ++i)
        theme += "  div.sphinxsidebar .s" + n(i) + ", .menu .m" + n(i) + " { display: none }\n";
    theme += "}\n";
    for (int i = 0; i < 60; ++i)
        theme += "div.footer .f" + n(i) + " a { color: #000 }\n";
    QByteArray generic;
    for (int i = 0; i < 4 * times; ++i)
        generic += "div.body p.p" + n(i) + ", div.body dd.d" + n(i) + ", table.docutils td.t" + n(i) + " { margin: 0 }\n";
    generic += ":not(li) > ol > li:first-child > :first-child { margin-top: 0px; }\n"
               "ol.simple > li:not(:first-child) > p, ul.simple > li:not(:first-child) > p { margin-top: 0px; }\n";
    for (int i = 0; i < 120; ++i)
        generic += "dl.field-list > dt.x" + n(i) + ", div.admonition p.y" + n(i) + ", span.z" + n(i)
                   + " { font-weight: bold }\n";
    generic += "@media print {\n";
    for (int i = 0; i < 80; ++i)
        generic += "  div.w" + n(i) + ", .v" + n(i) + " p { display: none }\n";
    generic += "}\n";
    QByteArray modern = ":root {\n  --font: -apple-system, sans-serif;\n  --blue: #0A507A;\n}\n";
    for (int i = 0; i < 150; ++i)
        modern += "div.toc li.l" + n(i) + " > a, .nav .k" + n(i) + " span { color: var(--blue) }\n";
    QDir(dir.path()).mkpath(QStringLiteral("_static"));
    QDir(dir.path()).mkpath(QStringLiteral("library"));
    EXPECT_TRUE(writeFileAtomic(dir.filePath("_static/pygments.css"), highlighter));
    EXPECT_TRUE(writeFileAtomic(dir.filePath("_static/theme.css"), theme));
    EXPECT_TRUE(writeFileAtomic(dir.filePath("_static/basic.css"), generic));
    EXPECT_TRUE(writeFileAtomic(dir.filePath("_static/modern.css"), modern));
    QByteArray page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\" /><title>calendar</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/pygments.css\" />\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/theme.css\" />\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/basic.css\" />\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/modern.css\" />\n"
        "<style>\n  @media only screen {\n    table.full-width-table { width: 100%; }\n  }\n</style></head>\n<body>\n"
        "<div class=\"related\" role=\"navigation\"><h3>Navigation</h3><ul><li class=\"right\"><a href=\"x.html\">"
        "index</a></li><li class=\"nav-item nav-item-0\"><a href=\"y.html\">Python</a> &#187;</li></ul></div>\n"
        "<div class=\"document\"><div class=\"documentwrapper\"><div class=\"bodywrapper\"><div class=\"body\" "
        "role=\"main\">\n";
    for (int i = 0; page.size() < 66 * 1024; ++i) {
        page += "<section id=\"s" + n(i) + "\"><h2>Part " + n(i) + "<a class=\"headerlink\" href=\"#s" + n(i)
                + "\" title=\"Permalink to this headline\">&#182;</a></h2>\n<dl class=\"py function\"><dt class=\"sig "
                  "sig-object py\" id=\"calendar.f" + n(i)
                + "\"><span class=\"sig-prename descclassname\"><span class=\"pre\">calendar.</span></span><span "
                  "class=\"sig-name descname\"><span class=\"pre\">monthrange</span></span><span class=\"sig-paren\">"
                  "(</span><em class=\"sig-param\"><span class=\"n\"><span class=\"pre\">year</span></span></em>, "
                  "<em class=\"sig-param\"><span class=\"n\"><span class=\"pre\">month</span></span></em><span "
                  "class=\"sig-paren\">)</span></dt>\n<dd><p>Returns weekday of first day of the month and number of "
                  "days in month, for the specified <em>year</em> and <em>month</em>.</p>\n<div "
                  "class=\"highlight-python3 notranslate\"><div class=\"highlight\"><pre><span></span><span "
                  "class=\"gp\">&gt;&gt;&gt; </span><span class=\"kn\">import</span> <span class=\"nn\">calendar"
                  "</span>\n<span class=\"gp\">&gt;&gt;&gt; </span><span class=\"n\">calendar</span><span "
                  "class=\"o\">.</span><span class=\"n\">monthrange</span><span class=\"p\">(</span><span "
                  "class=\"mi\">2024</span><span class=\"p\">,</span> <span class=\"mi\">2</span><span "
                  "class=\"p\">)</span>\n<span class=\"go\">(3, 29)</span>\n</pre></div></div>\n<ul class=\"simple\">"
                  "<li><p>first day</p></li><li><p>number of days</p></li></ul></dd></dl></section>\n";
    }
    page = page.left(64 * 1024);
    page = page.left(page.lastIndexOf('<'));
    const QString path = dir.filePath("library/calendar.txtf");
    EXPECT_TRUE(writeFileAtomic(path, page));
    return path;
}

} // namespace

// A documentation page of 64 KiB with its sheets (a highlighter's, a
// theme's that imports another, the generic one, one of custom properties,
// an inline one of "@media only screen"), which Qt loads in well under the
// limit, is read, drawn and sent as written, and nothing is told. The same
// page whose sheets hold forty times the rules is refused whole or drawn as
// Qt draws it, the program's own work within the goal.
TEST(AsWritten, ADocumentationPageWithItsSheetsIsReadAsWritten)
{
    QTemporaryDir dir;
    const QString page = documentationPage(dir);
    ExpectDrawnAsQtDrawsOnEveryZone(page, FileStyleTxtf, 0, {{128, 32}, {64, 16, 7}}, "a documentation page");

    QTemporaryDir hostileDir;
    const QString hostile = documentationPage(hostileDir, 40);
    const test::ProgramRun run =
        ExpectRefusedOrDrawnAsQtDraws(hostile, FileStyleTxtf, 0, {128, 32}, "forty times the rules");
    RecordProperty("forty times the rules", test::DescribeRun(run));
}

// 2,500 rules over 2,500 elements, after what Qt's parser reads on (a
// pseudo-class with a name as its argument, media for the screen among
// others, declarations of vendor names and hacks that start with a name,
// an attribute condition, an escape it takes in a name, rules for print
// before them, and the hacks of sheets for old browsers it reads past:
// "\9", "* html", "@media screen\9", an alpha filter, a picture named in
// quotes with a query, a data: URL), are seconds of the parser's work: each
// such page is refused whole or drawn as Qt draws it, the program's own
// work within the goal. The same rules after what ends the parser's reading
// (a media query in brackets, ":not(:first-child)", a custom property) are
// never read by it: the page is read as written.
TEST(RefusedOrAsWritten, ManyRulesOverManyElementsAreRefusedOrDrawnAsQtDrawsThem)
{
    QTemporaryDir dir;
    const QByteArray rules = QByteArray("div{color:#00ff00}").repeated(2500);
    const QByteArray elements = QByteArray("<div>a</div>").repeated(2500);
    const auto page = [&](const QByteArray& before) {
        return "<html><head><style>" + before + rules + "</style></head><body>" + elements + "</body></html>";
    };
    const char* readOn[] = {
        ":not(li) > p { color: red }",
        "@media screen, print { p { color: red } }",
        "@media print { p { color: red } } p { color: blue }",
        "p { color: red; -webkit-margin: 1px; _zoom: 1 }",
        "a[href] > b.x#y:hover { color: red }",
        "p.sm\\:flex { color: red }",
        "p { content: \"--x: 1\" }",
        // Hacks for old browsers that the parser reads past.
        "p { color: red\\9; width: 100px\\9; _height: 1% }",
        "* html p, *+html p, html>/**/body p { zoom: 1 }",
        "@media screen\\9 { p { color: red } }",
        "p { filter: alpha(opacity=80); -ms-filter: \"progid:DXImageTransform.Microsoft.Alpha(Opacity=80)\" }",
        "@font-face { font-family: x; src: url(\"x.eot?#iefix\") format(\"eot\") }",
        "p { height: auto !important; background: url(data:image/gif;base64,R0lGODlh+/AQABAIAAAP==) }",
    };
    std::vector<test::HostileCase> cases;
    for (const char* before : readOn)
        cases.push_back({before, "on.txtf", page(before)});
    const char* ends[] = {
        "@media (max-width: 1023px) { p { color: red } }",
        "@media only screen { p { color: red } }",
        "li:not(:first-child) > p { color: red }",
        ":root { --blue: #0A507A; }",
    };
    for (const char* before : ends)
        cases.push_back({before, "end.txtf", page(before), Outcome::Drawn});
    test::ExpectEachRefusedOrDrawn(dir, cases, {64, 16});
}

namespace {

// A rule of a sheet written for old browsers, where Qt's parser ends its
// reading: a filter of Internet Explorer ("progid:" after a value), an
// expression (a "?" its scanner does not know), a stray brace, "!ie" after
// a value, a "*zoom" hack after a rule read to its end, a "\0/" hack (the
// NUL it stands for), a media hack "\0screen", a picture named with a query
// and no quotes, and "*html" with no blank.
const struct {
    const char* what;
    const char* rule;
} kOldBrowsersHacks[] = {
    {"an Internet Explorer filter", "p{zoom:1;filter:progid:DXImageTransform.Microsoft.Alpha(Opacity=80)}"},
    {"an expression", "p{width:expression(document.body.clientWidth > 800 ? \"800px\" : \"auto\")}"},
    {"a stray brace", "p{color:#ff0000}}"},
    {"!ie", "p{color:#ff0000 !ie}"},
    {"*zoom after a rule", "p{color:#ff0000}.clearfix{*zoom:1}"},
    {"\\0/", "p{color:#ff0000\\0/}"},
    {"@media \\0screen", "@media \\0screen{p{color:#ff0000}}"},
    {"url( with a query )", "p{background:url(bg.png?v=2) no-repeat}"},
    {"*html", "*html p{color:#ff0000}"},
};

// The sheet of a saved page: yellow letters, the hack, then 1,800 rules
// that would make them green, had the parser read them.
QByteArray oldBrowsersSheet(const char* hack)
{
    return "body{color:#ffff00}" + QByteArray(hack) + QByteArray("div{color:#00ff00}").repeated(1800);
}
const QByteArray kOldBrowsersBody = QByteArray("<div>a</div>").repeated(2500);

} // namespace

// Sheets written for old browsers carry hacks where Qt's parser ends its
// reading. A page of 62 KB whose sheet holds such a hack before 1,800 rules,
// over 2,500 elements (or a page of 30 KB with that sheet in a file of its
// own beside it), Qt reads in a few milliseconds and draws yellow: it is
// read, drawn, sent and previewed as written, and nothing is told.
TEST(AsWritten, SheetsForOldBrowsersAreReadAsFarAsTheParserReadsThem)
{
    QTemporaryDir dir;
    for (const auto& hack : kOldBrowsersHacks) {
        for (const bool linked : {false, true}) {
            const std::string what = std::string(hack.what) + (linked ? ", linked" : ", inline");
            QByteArray page;
            if (linked) {
                ASSERT_TRUE(writeFileAtomic(dir.filePath("old.css"), oldBrowsersSheet(hack.rule)));
                page = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"old.css\"></head><body>"
                       + kOldBrowsersBody + "</body></html>";
            } else {
                page = "<html><head><style>" + oldBrowsersSheet(hack.rule) + "</style></head><body>" + kOldBrowsersBody
                       + "</body></html>";
            }
            const QString path = writeFile(dir, linked ? QStringLiteral("l.txtf") : QStringLiteral("i.txtf"), page);
            // What Qt's parser makes of it: yellow, not green.
            const QImage preview = RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 2, 1);
            EXPECT_GT(test::LitPixels(preview, qRgb(255, 255, 0)), 0) << what;
            EXPECT_EQ(test::LitPixels(preview, qRgb(0, 255, 0)), 0) << what;
            ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{64, 16}}, what);
        }
    }
}

namespace {

// A page whose sheet Qt reads through and applies rule by rule to every
// element: yellow letters, what stands where a reader might think Qt's
// parser ends its reading, then `rules` rules that make every element
// green, over `groups` divisions of one paragraph each.
QByteArray applyingSheet(const QByteArray& before, int rules)
{
    return "body{color:#ffff00}" + before + QByteArray("* * *{color:#00ff00}").repeated(rules);
}
QByteArray dividedBody(int groups) { return QByteArray("<div><p>a</p></div>").repeated(groups); }

// What may stand before such rules. Qt's parser reads past each inside a
// style element and applies every rule after it; some it ends its reading
// at in a sheet of its own (htmlOnly).
const struct {
    const char* what;
    const char* before;
    bool htmlOnly;
} kBeforeTheRules[] = {
    {"a declaration without a value", "p{color}", false},
    {"a combinator before the brace", "p>{color:red}", false},
    {"an at-keyword in capitals", "@MEDIA screen{p{color:red}}", false},
    {"a string continued over a line end", "p{font-family:\"x\\\ny\"}", false},
    {"an entity", "p{font-family:&quot;x&quot;}", true},
    {"a doctype", "<!DOCTYPE x>", true},
    {"a closing tag", "p{color:red}</p>", true},
};

// Expects the page refused at the CPU limit: the program's own work is that
// of a small file, the checker's is cut at its limit.
void expectRefusedAtOnce(const QString& path, const std::string& what)
{
    AsQtDrawsOptions options;
    options.expect = Outcome::Refused;
    options.refusedFor = TextCheckVerdict::TooMuchWork;
    options.goalTimes = 1;
    const test::ProgramRun run = ExpectRefusedOrDrawnAsQtDraws(path, FileStyleTxtf, 0, {64, 16}, what, options);
    ::testing::Test::RecordProperty(what, test::DescribeRun(run));
}

} // namespace

// A page of 64 KB whose sheet makes every element green, rule after rule,
// after something a reader might take for the end of what Qt's parser
// reads: Qt reads on, applies every rule to every element and takes seconds
// (2 to 3.3 s of its work on the machine this was written on, under load;
// 1,000 rules over 2,100 divisions took 1.8 to 2.7 s, so the page holds as
// many rules and divisions as 64 KB do, 1,620 over 1,700). It is refused
// within the limit, told, and nothing of it is drawn or sent.
TEST(RefusedOrAsWritten, SheetsQtAppliesForSecondsAreRefused)
{
    QTemporaryDir dir;
    for (const auto& c : kBeforeTheRules) {
        const QByteArray page = "<html><head><style>" + applyingSheet(c.before, 1620) + "</style></head><body>"
                                + dividedBody(1700) + "</body></html>";
        ASSERT_LE(page.size(), 64 * 1024) << c.what;
        expectRefusedAtOnce(writeFile(dir, QStringLiteral("sheet.txtf"), page), c.what);
    }
}

// The same sheets in a file of their own beside the page, linked as saved
// pages link them: each file of up to 64 KB, the sheet of 3,200 rules, the
// page of 3,300 divisions (four times the work of the page above: 11 to 12 s
// of Qt's work where this was written). Those Qt reads past in a sheet of
// its own are refused; in one it ends its
// reading at what only a page's style element holds (an entity, a doctype,
// a closing tag), and draws the page as far as it read it (yellow, or red
// after the closing tag's rule; never green) within a few milliseconds, as
// it is sent.
TEST(RefusedOrAsWritten, LinkedSheetsQtAppliesForSecondsAreRefused)
{
    QTemporaryDir dir;
    const QByteArray page = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"look.css\"></head><body>"
                            + dividedBody(3300) + "</body></html>";
    ASSERT_LE(page.size(), 64 * 1024);
    const QString path = writeFile(dir, QStringLiteral("page.txtf"), page);
    for (const auto& c : kBeforeTheRules) {
        const QByteArray sheet = applyingSheet(c.before, 3200);
        ASSERT_LE(sheet.size(), 64 * 1024) << c.what;
        ASSERT_TRUE(writeFileAtomic(dir.filePath(QStringLiteral("look.css")), sheet));
        const std::string what = std::string(c.what) + ", linked";
        if (!c.htmlOnly) {
            expectRefusedAtOnce(path, what);
            continue;
        }
        ExpectDrawnAsQtDrawsOnEveryZone(path, FileStyleTxtf, 0, {{64, 16}}, what);
        // The rules after where it ends are never applied: nothing green.
        const QImage preview = RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 2, 1);
        EXPECT_GT(test::LitPixels(preview), 0) << what;
        EXPECT_EQ(test::LitPixels(preview, qRgb(0, 255, 0)), 0) << what;
    }
}

namespace {

// The shape of a library's API reference pages: tables nested six deep
// around a table of 66 rows of a name and what it does.
QByteArray referencePage()
{
    QByteArray table = "<table>";
    for (int i = 0; i < 66; ++i)
        table += "<tr><td><a href=\"#f" + QByteArray::number(i) + "\">f" + QByteArray::number(i)
                 + "</a></td><td>Frees</td></tr>";
    table += "</table>";
    for (int level = 0; level < 6; ++level)
        table = "<table width=\"100%\"><tr><td>" + table + "</td></tr></table>";
    return "<html><body>" + table + "</body></html>";
}

// A word processor's table of 14 rows (a header in bold, prices at a
// smaller size aligned right) as a converter of RTF to HTML writes it: each
// row's second cell opened inside a division that closes after the row.
QByteArray exportedTable()
{
    static const char* rows[][2] = {{"Bread", "1.20"},  {"Milk", "0.90"},  {"Butter", "2.10"}, {"Eggs", "2.50"},
                                    {"Cheese", "4.80"}, {"Apples", "1.99"}, {"Pears", "2.29"},  {"Coffee", "5.49"},
                                    {"Tea", "3.10"},    {"Sugar", "1.05"},  {"Flour", "0.89"},  {"Rice", "1.75"},
                                    {"Honey", "4.20"}};
    QByteArray page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
                      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
                      "<!-- Translation from RTF performed by UnRTF, version 0.21.10 -->\n"
                      "<!--font table contains 1 fonts total-->\n</head>\n"
                      "<body><font face=\"Arial\"><font size=\"3\"></font></font><table border=\"2\">\n"
                      "<tr><td><b>Item</b></td>\n<div align=\"right\">\n<td><b>Price</b></td>\n</tr>\n</div>\n";
    for (const auto& row : rows)
        page += "<tr><td>" + QByteArray(row[0]) + "</td>\n<div align=\"right\">\n<td><font size=\"2\">"
                + QByteArray(row[1]) + "</font></td>\n</tr>\n</div>\n";
    return page + "<br>\n</table>\n</body>\n</html>\n";
}

} // namespace

// Ordinary files of many short runs, each its own colour or bold, and
// tables nested as generated pages nest them: a departure board of 300
// coloured times (10 KB) paged on 64 x 16 (300 pages) and scrolled on
// 64 x 8 (600), seven paragraphs of 100 bold prices (9 KB) on 96 x 16 (some
// 630 pages), tables nested six deep around 66 rows (Qt lays it out in some
// 0.3 s), a word processor's table as a converter exports it. Each is sent,
// previewed and drawn exactly as Qt draws it every part (the quick way's
// pages against those of the plain way, read without the checker), in as
// many pages as Qt lays out, and nothing is told.
TEST(AsWritten, BoardsPriceListsAndGeneratedTablesAreSentAsQtDrawsThem)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* name;
        QByteArray bytes;
        TextZone zone;
        int pages; // as Qt lays them out; 0: not counted here
    } cases[] = {
        {"a departure board, paged", "board.txtf", test::DepartureBoard(), {64, 16}, 300},
        {"a departure board, scrolled", "board.txtf", test::DepartureBoard(), {64, 8, 7}, 600},
        {"bold prices", "prices.txtf", test::BoldPrices(), {96, 16}, 0}, // some 630 pages
        {"tables nested six deep", "reference.txtf", referencePage(), {64, 16}, 0},
        {"tables nested six deep, wide", "reference.txtf", referencePage(), {256, 32}, 0},
        {"an exported table", "exported.txtf", exportedTable(), {64, 16}, 0},
        {"an exported table, scrolled", "exported.txtf", exportedTable(), {96, 16, 7}, 0},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        AsQtDrawsOptions options;
        options.expect = Outcome::Drawn;
        const test::ProgramRun run = ExpectRefusedOrDrawnAsQtDraws(path, FileStyleTxtf, 0, c.zone, c.what, options);
        EXPECT_GT(run.pages, 0) << c.what;
        if (c.pages > 0) {
            EXPECT_EQ(run.pages, c.pages) << c.what;
        }
        RecordProperty(c.what, test::DescribeRun(run));
    }
}
