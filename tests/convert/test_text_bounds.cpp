// The bounds on zone text files are speed-ups of the worst case. A file that
// lays out in time without them (saved web pages and their style sheets,
// price lists in layout tables, photographs, words coloured letter by
// letter, a few dozen nested elements) is read exactly as Qt's own parser
// and our RTF reader read it: the same pages, byte for byte, and no note. A
// file that would stall loads, renders and previews in time, and the zone
// document tells the operator, in one sentence for each kind of change,
// what a bound changed.
#include "convert/LayoutLimits.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/WorkClock.h"

#include <QBuffer>
#include <QDir>
#include <QObject>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_bounds", /*deleteAtEnd=*/true));

const PlaneFormat kFull{3, 1, 8, 0};

using test::kHangMs;

QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFileAtomic(path, bytes) ? path : QString();
}

// A zone and a rendering of it.
struct Zone {
    int width;
    int height;
    int effect = 0;
};

// Loads the file with the bounds on and with them off, and renders both on
// every zone: the same pages, and no note.
void expectReadAsWritten(const QString& path, int style, int showStyle, const std::string& what,
                         std::initializer_list<Zone> zones)
{
    const test::Watchdog watchdog(kHangMs, what);
    ZoneTextDocument on;
    ASSERT_TRUE(LoadZoneTextDocument(on, path, style, showStyle)) << what;
    ZoneTextDocument off;
    off.setBounds(TextBounds::Off);
    ASSERT_TRUE(LoadZoneTextDocument(off, path, style, showStyle)) << what;
    EXPECT_EQ(on.boundsCut(), QStringList()) << what;
    for (const Zone& zone : zones) {
        const TextRendering how = ChooseTextRendering(showStyle, zone.effect);
        const RenderedPages a = RenderText(on, how, zone.width, zone.height, 0, kFull);
        const RenderedPages b = RenderText(off, how, zone.width, zone.height, 0, kFull);
        EXPECT_EQ(a.pageCount, b.pageCount) << what << " on " << zone.width << "x" << zone.height;
        EXPECT_TRUE(a.records == b.records) << what << " on " << zone.width << "x" << zone.height;
        EXPECT_GT(a.pageCount, 0) << what;
    }
}

// What the conversion sends of the file as the zone's only file, and what it
// notes as cut, with the bounds on or off.
struct Sent {
    ZoneContent content;
    QList<FileBoundsCut> cut;
};
Sent convertZoneFile(const QString& path, int style, int showStyle, const Zone& zone, TextBounds bounds, int planes)
{
    QObject owner;
    ConversionContext context{&owner, QString()};
    context.document().setBounds(bounds);
    Json z = test::MakeZoneRecord(0, 0, 0, zone.width, zone.height);
    z["Area_Stunt"] = zone.effect;
    z["Area_lstfile"] = Json::array({test::MakeZoneFileEntry(path, style, showStyle)});
    ScreenValues screen;
    screen.planeCount = planes;
    Sent sent;
    QString reason;
    EXPECT_TRUE(BuildZoneContent(z, screen, context, ZoneContentRules::ZoneBlock, sent.content, reason))
        << reason.toStdString();
    sent.cut = context.boundsCut();
    return sent;
}

// The conversion sends the file as written: the bytes it sends with the
// bounds off, and it notes nothing (so the send's log says nothing of it).
// The screen shows `planes` colours.
void expectSentAsWritten(const QString& path, int style, int showStyle, const std::string& what,
                         std::initializer_list<Zone> zones, int planes = 3)
{
    const test::Watchdog watchdog(kHangMs, what);
    for (const Zone& zone : zones) {
        const Sent on = convertZoneFile(path, style, showStyle, zone, TextBounds::On, planes);
        const Sent off = convertZoneFile(path, style, showStyle, zone, TextBounds::Off, planes);
        EXPECT_TRUE(on.cut.isEmpty()) << what << ": " << (on.cut.isEmpty() ? "" : on.cut[0].what.join(' ').toStdString());
        EXPECT_EQ(on.content.pageCount, off.content.pageCount) << what << " on " << zone.width << "x" << zone.height;
        EXPECT_TRUE(on.content.bytes == off.content.bytes) << what << " on " << zone.width << "x" << zone.height;
        EXPECT_GT(on.content.pageCount, 0) << what;
    }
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

// A picture that looks like a photograph: smooth light over the whole
// picture, shapes in it and grain everywhere.
QImage photograph(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QList<int> across(width), down(height);
    for (int x = 0; x < width; ++x)
        across[x] = int(70 * std::sin(x * 6.3 / width + seed));
    for (int y = 0; y < height; ++y)
        down[y] = int(60 * std::cos(y * 5.1 / height));
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.generate() & 15) - 8;
            line[x] = qRgb(std::clamp(120 + across[x] + down[y] / 2 + grain, 0, 255),
                           std::clamp(110 + down[y] + grain, 0, 255),
                           std::clamp(100 + across[x] / 2 - down[y] / 3 + grain, 0, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        painter.setBrush(QColor(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)), 150));
        const int side = int(random.bounded(std::max(2, width / 4)));
        painter.drawEllipse(int(random.bounded(width)), int(random.bounded(height)), side, side);
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(qstrcmp(format, "png") == 0 ? 50 : 90);
    writer.write(image);
    return bytes;
}

struct Timings {
    qint64 load = 0; // wall-clock ms
    qint64 render = 0;
    qint64 preview = 0;
    double cpu = 0; // what the three cost, in CPU ms
    QStringList cut;
};

// Loads, renders all pages of and previews the file as the conversion and
// the design surface do.
Timings timeZoneFile(const QString& path, int style, int showStyle, int w, int h)
{
    Timings t;
    const test::Watchdog watchdog(kHangMs, "loading, rendering and previewing " + path.toStdString());
    test::WorkClock clock;
    const test::WorkClock all;
    ZoneTextDocument doc;
    LoadZoneTextDocument(doc, path, style, showStyle);
    t.load = clock.wallMs();
    clock.restart();
    RenderText(doc, ChooseTextRendering(showStyle, 0), w, h, 0, kFull);
    t.render = clock.wallMs();
    clock.restart();
    RenderZoneFilePreview(path, style, showStyle, 0, w, h, 2, 1);
    t.preview = clock.wallMs();
    t.cpu = all.cpuMs();
    t.cut = doc.boundsCut();
    return t;
}

} // namespace

// Saved web pages with ordinary style sheets, nesting of a few dozen, and
// words coloured letter by letter (our editor colours so, as RTF files and
// running lines do) are read as written: their sheets apply, their words
// break where Qt breaks them.
TEST(TextBounds, OrdinarySheetsNestingAndColouredWordsAreReadAsWritten)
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
        std::initializer_list<Zone> zones;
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
        expectReadAsWritten(writeFile(dir, QString::fromLatin1(c.name), c.bytes), c.style, c.showStyle, c.what,
                            c.zones);
}

// Price lists of hundreds of rows in one-cell layout tables, as saved web
// pages hold them, are drawn as tables.
TEST(TextBounds, PriceListsInLayoutTablesAreReadAsWritten)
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
        expectReadAsWritten(path, FileStyleTxtf, 0, c.what, {{96, 48}});
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
        EXPECT_FALSE(doc.rootFrame()->childFrames().isEmpty()) << c.what;
    }
}

// Photographs of a phone (5 to 12 megapixels, JPEG or PNG, by path or in a
// data: URL, several in one file) are decoded and shown, as written.
TEST(TextBounds, PhotographsAreShownAsWritten)
{
    QTemporaryDir dir;
    const QByteArray large = encoded(photograph(4000, 3000, 1), "jpeg");
    ASSERT_TRUE(writeFileAtomic(dir.filePath("12mp.jpg"), large));
    ASSERT_TRUE(writeFileAtomic(dir.filePath("12mp.png"), encoded(photograph(4000, 3000, 2), "png")));
    const QByteArray eight = encoded(photograph(3264, 2448, 3), "jpeg");
    const QByteArray five = encoded(photograph(2592, 1944, 4), "png");
    QByteArray three;
    for (quint32 i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("p%1.png").arg(i);
        ASSERT_TRUE(writeFileAtomic(dir.filePath(name), encoded(photograph(1414, 1061, 10 + i), "png")));
        three += "<img src=\"" + QFile::encodeName(dir.filePath(name)) + "\" width=\"32\" height=\"24\">";
    }
    auto img = [](const QByteArray& src) { return "<p><img src=\"" + src + "\" width=\"48\" height=\"24\"></p>"; };
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"a 12 MP JPEG by its path", img(QFile::encodeName(dir.filePath("12mp.jpg")))},
        {"a 12 MP PNG by its path", img(QFile::encodeName(dir.filePath("12mp.png")))},
        {"an 8 MP JPEG in a data: URL", img("data:image/jpeg;base64," + eight.toBase64())},
        {"a 5 MP PNG in a data: URL", img("data:image/png;base64," + five.toBase64())},
        {"three 1414 x 1061 PNGs", "<p>" + three + "</p>"},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, "photo.txtf", "<html><body>" + c.body + "</body></html>");
        expectReadAsWritten(path, FileStyleTxtf, 0, c.what, {{96, 48}});
        EXPECT_GT(test::LitPixels(RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 96, 48, 2, 1)), 0) << c.what;
    }
}

// Files of 64 KiB that stalled Qt's parser or the layout for seconds load,
// render and preview in time; what was held is noted.
TEST(TextBounds, FilesThatStalledLoadRenderAndPreviewInTime)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
        QString note;
    } cases[] = {
        {"10,000 classes against a class attribute of 21,500 words",
         "<style>" + QByteArray(".z").repeated(10000) + "{color:#00ff00}</style><p class=\""
             + QByteArray("x ").repeated(21500) + "z\">t</p>",
         QStringLiteral("Style sheets that would take too long to apply were left out.")},
        {"3,000 pictures in one paragraph", "<p>a" + QByteArray("<img src=\"x\">").repeated(3000),
         QStringLiteral("Pictures too many for their paragraph to lay out in time were left out.")},
        {"a word of 60,000 letters", "<p>" + QByteArray(60000, 'w') + "</p>",
         QStringLiteral("Words too long to lay out in time were given places to break.")},
        {"12,000 bold and plain runs in one word", "<p>" + QByteArray("a<b>a</b>").repeated(6000) + "</p>",
         QStringLiteral("Words too long to lay out in time were given places to break.")},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, "s.txtf", c.bytes);
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0, 64, 16);
        EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(t.cpu, test::kGoalTimes)) << c.what;
        EXPECT_EQ(t.cut, QStringList{c.note}) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
    }
}

// The rich-text editor reads a file through the same bounds as the
// conversion: its long words get places to break, so the editor's own
// layout (at its width, and at the narrowest) ends in time, and the
// document notes what was changed.
TEST(TextBounds, TheEditorReadsThroughTheSameBounds)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QChar letter;
        int letters;
    } cases[] = {
        {"a word of 60,000 letters", "<html><body><p>" + QByteArray(60000, 'w') + "</p></body></html>", u'w', 60000},
        {"12,000 bold and plain runs", "<html><body><p>" + QByteArray("a<b>a</b>").repeated(6000) + "</p></body></html>",
         u'a', 12000},
    };
    for (const auto& c : cases) {
        for (int width : {470, 16}) {
            const test::Watchdog watchdog(kHangMs, c.what);
            const test::WorkClock clock;
            ZoneTextDocument doc;
            ASSERT_TRUE(ReadZoneRichText(c.bytes, doc)) << c.what;
            doc.setTextWidth(width);
            doc.size(); // lays the whole document out
            EXPECT_TRUE(test::CostsLikeAnOrdinaryZoneFile(clock.cpuMs(), test::kGoalTimes)) << c.what << " at " << width;
            EXPECT_EQ(doc.boundsCut(),
                      QStringList{QStringLiteral("Words too long to lay out in time were given places to break.")})
                << c.what;
            QString text = doc.toPlainText();
            text.remove(QChar(0x200B));
            EXPECT_EQ(text, QString(c.letters, c.letter)) << c.what;
        }
    }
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

// Each bound that changes a file says what, in a sentence of its own kind;
// the file still loads and shows its text.
TEST(TextBounds, EveryBoundThatChangesAFileSaysWhat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.filePath("huge.png"), pngOfSize(10000, 10000)));
    ASSERT_TRUE(writeFileAtomic(dir.filePath("long.css"), QByteArray("div ").repeated(2000) + "{color:#00ff00}"));
    {
        QFile big(dir.filePath("big.png"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxResourceBytes + 1));
    }
    const QByteArray tallLines = QByteArray("<p>x<img src=\"data:,\" width=\"8\" height=\"8192\"></p>").repeated(1100);
    const struct {
        const char* what;
        const char* name;
        int style;
        QByteArray bytes;
        QString note;
    } cases[] = {
        {"20,000 nested elements", "n.txtf", FileStyleTxtf,
         "<html><body>" + QByteArray("<b>").repeated(20000) + "x</body></html>",
         QStringLiteral("Elements nested too deep to lay out in time lost their formatting; their text stays.")},
        {"1,000 x 12 cells in two layout tables", "t.txtf", FileStyleTxtf,
         "<html><body>"
             + inLayoutTable(inLayoutTable(
                 "<table>" + QByteArray("<tr>" + QByteArray("<td>tea</td>").repeated(12) + "</tr>").repeated(1000)
                 + "</table>"))
             + "</body></html>",
         QStringLiteral("Tables too large to lay out in time are shown as their text.")},
        {"a linked sheet of a selector 2,000 long over 2,000 nested elements", "l.txtf", FileStyleTxtf,
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"long.css\"></head><body>"
             + QByteArray("<div>").repeated(2000) + "x</body></html>",
         QStringLiteral("Style sheets that would take too long to apply were left out.")},
        {"margins of a hundred million pixels", "m.txtf", FileStyleTxtf,
         "<html><body><p style=\"margin-left:99999999px\">a</p></body></html>",
         QStringLiteral("Sizes too large to lay out (spacing, indents, line heights, fonts or pictures) were made "
                        "smaller.")},
        {"RTF sizes of a hundred million", "s.rtf", FileStyleRtf, "{\\rtf1 \\li99999999 a}",
         QStringLiteral("Sizes too large to lay out (spacing, indents, line heights, fonts or pictures) were made "
                        "smaller.")},
        {"1,100 pictures 8,192 pixels tall", "h.txtf", FileStyleTxtf, "<html><body>" + tallLines + "</body></html>",
         QStringLiteral("The end of the text, too long for the layout to hold, was left out.")},
        {"a picture of 100 megapixels", "d.txtf", FileStyleTxtf,
         "<html><body><p>a<img src=\"huge.png\" width=\"8\" height=\"8\"></p></body></html>",
         QStringLiteral("Pictures too large to decode in time were left out.")},
        {"a picture beyond what may be read", "b.txtf", FileStyleTxtf,
         "<html><body><p>a<img src=\"big.png\" width=\"8\" height=\"8\"></p></body></html>",
         QStringLiteral("Pictures and style sheets too large to read in time were left out.")},
        {"a plain text word of 60,000 letters", "w.txt", FileStyleTxt, QByteArray(60000, 'w'),
         QStringLiteral("Words too long to lay out in time were given places to break.")},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        const test::Watchdog watchdog(kHangMs, c.what);
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, c.style, 0)) << c.what;
        // Pictures are read as the layout asks for them. A margin as wide as
        // the layout holds puts the text out of a small zone's sight.
        const int pages = RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull).pageCount;
        if (std::string(c.what).find("hundred million") == std::string::npos) {
            EXPECT_GT(pages, 0) << c.what;
        }
        EXPECT_EQ(doc.boundsCut(), QStringList{c.note}) << c.what;
    }
}

// Pages pasted from browsers and shop systems hold stray closing tags of
// elements that hold nothing ("</br>", "</img>", "</hr>", "</meta>"), before,
// inside and after their tables. The parser passes over them, and so do the
// bounds: the tables are drawn and sent as the parser reads them, and the
// operator is told nothing.
TEST(TextBounds, StrayClosingTagsLeaveTablesAsTheParserReadsThem)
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
        expectReadAsWritten(path, FileStyleTxtf, 0, c.what, {{64, 16}, {64, 16, 7}});
        expectSentAsWritten(path, FileStyleTxtf, 0, c.what, {{64, 16}});
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64)) << c.what;
        EXPECT_GT(DocumentTableShapes(doc).cells, 0) << c.what;
    }
}

// Values that pasted and exported pages and RTF files hold and that the
// layout takes as it takes any other (negative margins, paddings and
// spacings, widths over 100 %, letters of half a point) are laid out, drawn
// and sent as written, and nothing is told of them.
TEST(TextBounds, OrdinarySizesAreLaidOutAsWritten)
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
        expectReadAsWritten(path, c.style, 0, c.what, {{64, 16}, {64, 16, 7}});
        expectSentAsWritten(path, c.style, 0, c.what, {{64, 16}});
    }
}

// An RTF file is wrapped at the zone's width in every rendering, a running
// line too, and its height is counted as it is laid out there: a file of
// ordinary words at 120 points shown as a running line on 128 x 64 (about
// 8 million pixels counted one letter to a line, less than a million as
// laid out) is sent whole, as with the bounds off, and nothing is told.
TEST(TextBounds, RtfRunningLinesAreBoundedAsTheyAreLaidOut)
{
    QTemporaryDir dir;
    static const char* words[] = {"breakfast", "wholesome",  "freshly",   "groceries",  "marmalade",
                                  "mornings",  "marketplace", "bakehouse", "buttermilk", "stationery"};
    QByteArray text;
    for (int i = 0; text.size() < 52000; ++i)
        text += QByteArray(words[(i * 7 + i / 10) % std::size(words)]) + ' ';
    const QString path = writeFile(dir, QStringLiteral("words.rtf"), "{\\rtf1\\ansi\\fs240 " + text + "}");
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleRtf, 1, 128));
    EXPECT_EQ(doc.boundsCut(), QStringList());
    EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(text));
    // On a screen of one colour: in three its 33,107 slices come to more than
    // one transfer carries.
    expectSentAsWritten(path, FileStyleRtf, 1, "120-point words as a running line", {{128, 64}}, 1);
}

namespace {

// The CPU time of loading, rendering all pages of and previewing the
// file on 64 x 16.
double cpuTimeOfZoneFile(const QString& path)
{
    const test::WorkClock clock;
    ZoneTextDocument doc;
    LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64);
    RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull);
    RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 2, 1);
    return clock.cpuMs();
}

// A face no machine has, new to this process: Qt looks for the faces of
// every size of it afresh, as it does the first time a file asks.
QByteArray freshFamily()
{
    static int n = 0;
    return "Kestrova Unknown " + QByteArray::number(QRandomGenerator::global()->generate()) + "-"
           + QByteArray::number(n++);
}

} // namespace

// Letters that Qt makes no pixels high (below about 0.37 points; small
// letters drawn as small capitals below about 0.53 points) made Qt try every
// fallback face for every script of the text: a shop's welcome in eight
// scripts at 0.01 point took 1.2 s on a quiet machine and 3 s on a busy one
// on 64 x 16. Whatever road the size comes by (a span, a paragraph, the
// body, the font shorthand, a font element, an empty paragraph, small
// capitals, a list's marks), it is raised to the smallest size Qt finds a
// face for, the file loads, renders and previews as fast as the same file
// at 12 points, and the loader, the preview and the conversion tell it.
TEST(TextBounds, LettersTooSmallForAFaceAreRaisedAndTold)
{
    QTemporaryDir dir;
    const QByteArray welcome = "Welcome சிறப்பு いらっしゃいませ นี้ ἄ ມື້ນີ້ 欢迎光临 Z̴̙";
    const QString told = QStringLiteral("Letters too small to lay out in time were made larger.");
    const struct {
        const char* what;
        QByteArray body; // SIZE: the size, FAMILY: the face
    } cases[] = {
        {"a span of 0.01 point", "<p><span style=\"font-family:'FAMILY';font-size:SIZE\">" + welcome
                                      + "</span> to our shop</p>"},
        {"a paragraph of 0.1 point", "<p style=\"font-family:'FAMILY';font-size:SIZE\">" + welcome + "</p><p>shop</p>"},
        {"the body of 0.2 point", "<body style=\"font-family:'FAMILY';font-size:SIZE\"><p>" + welcome + "</p>"},
        {"the font shorthand", "<p><span style=\"font:SIZE 'FAMILY'\">" + welcome + "</span> to our shop</p>"},
        {"a font element", "<p><font face=\"FAMILY\" style=\"font-size:SIZE\">" + welcome + "</font> shop</p>"},
        {"an empty paragraph among them", "<p>Welcome</p><p style=\"font-family:'FAMILY';font-size:SIZE\"></p>"
                                          "<p style=\"font-family:'FAMILY';font-size:SIZE\">" + welcome + "</p>"},
        {"small capitals of half a point",
         "<p><span style=\"font-family:'FAMILY';font-variant:small-caps;font-size:SIZE\">" + welcome
             + "</span> to our shop</p>"},
        {"a list's small marks in small capitals",
         "<ol type=\"a\" style=\"font-family:'FAMILY';font-variant:small-caps;font-size:SIZE\"><li>" + welcome
             + "</li><li>SHOP</li></ol><p>Welcome</p>"},
    };
    const char* sizes[] = {"0.01pt", "0.1pt", "0.2pt", "0.3pt", "0.371pt", "0.05pt", "0.5pt", "0.5pt"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const test::Watchdog watchdog(kHangMs, c.what);
        const auto page = [&](const QByteArray& size) {
            QByteArray body = c.body;
            body.replace("SIZE", size).replace("FAMILY", freshFamily());
            return "<html>" + (body.startsWith("<body") ? body : "<body>" + body) + "</body></html>";
        };
        const QString tiny = writeFile(dir, QStringLiteral("tiny%1.txtf").arg(i), page(sizes[i]));
        const QString plain = writeFile(dir, QStringLiteral("plain%1.txtf").arg(i), page("12pt"));
        const double plainMs = cpuTimeOfZoneFile(plain);
        const double tinyMs = cpuTimeOfZoneFile(tiny);
        // Unraised, some 60 times the same file at 12 points.
        EXPECT_TRUE(test::CostsAtMost(tinyMs, 10, plainMs, 150)) << c.what << " against the same file at 12 points";

        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, tiny, FileStyleTxtf, 0, 64)) << c.what;
        EXPECT_EQ(doc.boundsCut(), QStringList{told}) << c.what;
        // Every letter, and every list's mark, is drawn at kMinFontPoints at least.
        const auto drawnSize = [](const QTextCharFormat& f, const QString& text) {
            const QFont font = f.font();
            const bool small = std::any_of(text.begin(), text.end(), [](QChar c) {
                return c.category() == QChar::Letter_Lowercase;
            });
            return font.capitalization() == QFont::SmallCaps && small ? font.pointSizeF() * 0.7 : font.pointSizeF();
        };
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            EXPECT_GE(drawnSize(b.charFormat(), b.textList() ? b.textList()->itemText(b) : QString()) + 1e-9,
                      kMinFontPoints)
                << c.what;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_GE(drawnSize(it.fragment().charFormat(), it.fragment().text()) + 1e-9, kMinFontPoints)
                    << c.what;
        }
        ZoneTextDocument off;
        off.setBounds(TextBounds::Off);
        ASSERT_TRUE(LoadZoneTextDocument(off, plain, FileStyleTxtf, 0, 64)) << c.what;
        EXPECT_EQ(doc.toPlainText(), off.toPlainText()) << c.what;

        QStringList previewTold;
        RenderZoneFilePreview(tiny, FileStyleTxtf, 0, 0, 64, 16, 2, 1, &previewTold);
        EXPECT_EQ(previewTold, QStringList{told}) << c.what;
        const Sent sent = convertZoneFile(tiny, FileStyleTxtf, 0, {64, 16}, TextBounds::On, 3);
        ASSERT_EQ(sent.cut.size(), 1) << c.what;
        EXPECT_EQ(sent.cut[0].what, QStringList{told}) << c.what;
        EXPECT_GT(sent.content.pageCount, 0) << c.what;
    }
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
TEST(TextBounds, SmallSizesQtLaysOutInTimeStayAsWritten)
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
        expectReadAsWritten(path, c.style, 0, c.what, {{64, 16}, {64, 16, 7}});
        expectSentAsWritten(path, c.style, 0, c.what, {{64, 16}});
    }
}

// Browsers write a comment naming where a page came from at the top of a
// page they save ("<!-- saved from url=(0022)http://example.com/ -->"), a
// manual-page converter one of its own; an xml declaration or a doctype may
// stand before or after such comments. Qt reads these pages as it reads any
// other: the loader, the preview, the conversion and the editor's reader
// read them as the same page without its comments. A comment before text
// without tags, or one never closed, is still not our rich text.
TEST(TextBounds, CommentsBeforeThePagesFirstTagAreRead)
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
    const Sent plainSent = convertZoneFile(plainPath, FileStyleTxtf, 0, {64, 16}, TextBounds::On, 3);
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
        const Sent sent = convertZoneFile(path, FileStyleTxtf, 0, {64, 16}, TextBounds::On, 3);
        EXPECT_EQ(sent.content.pageCount, plainSent.content.pageCount) << c.what;
        EXPECT_TRUE(sent.content.bytes == plainSent.content.bytes) << c.what;
        ZoneTextDocument editors;
        ASSERT_TRUE(ReadZoneRichText(bytes, editors)) << c.what;
        EXPECT_EQ(editors.toPlainText(), plain.toPlainText()) << c.what;
    }
    for (const QByteArray& notOurs :
         {QByteArray("<!-- saved from url=(0022)http://example.com/ -->\nHello, plain text\n"),
          QByteArray("<!-- never closed <p>Hello</p>")}) {
        ZoneTextDocument doc;
        EXPECT_FALSE(ReadZoneRichText(notOurs, doc)) << notOurs.constData();
        EXPECT_FALSE(LoadZoneTextDocument(doc, writeFile(dir, QStringLiteral("not.txtf"), notOurs), FileStyleTxtf))
            << notOurs.constData();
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

// The estimate of style matching is held to what Qt's parser does: it ends
// its reading of a sheet where its grammar has no place for what follows (a
// media query in brackets, ":not(:first-child)", a custom property), tries
// no rule of a sheet for print, and reads a class attribute word by word.
// A documentation page of 64 KiB with its sheets, which Qt loads in well
// under the time the sheets may take, was cut because the estimate counted
// every rule after such places as tried on every element: it is read, drawn
// and sent as written, and nothing is told. The same page whose sheets hold
// forty times the rules the parser reads still has its sheets left out, and
// loads, renders and previews in time.
TEST(TextBounds, ADocumentationPageWithItsSheetsIsReadAsWritten)
{
    QTemporaryDir dir;
    const QString page = documentationPage(dir);
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, page, FileStyleTxtf, 0, 128));
    EXPECT_EQ(doc.boundsCut(), QStringList());
    expectReadAsWritten(page, FileStyleTxtf, 0, "a documentation page", {{128, 32}, {64, 16, 7}});
    expectSentAsWritten(page, FileStyleTxtf, 0, "a documentation page", {{128, 32}});

    QTemporaryDir hostileDir;
    const QString hostile = documentationPage(hostileDir, 40);
    const Timings t = timeZoneFile(hostile, FileStyleTxtf, 0, 128, 32);
    EXPECT_EQ(t.cut, QStringList{QStringLiteral("Style sheets that would take too long to apply were left out.")});
    RecordProperty("hostile documentation page",
                   QStringLiteral("%1 %2 %3").arg(t.load).arg(t.render).arg(t.preview).toStdString());
}

// The estimate ends its count of a sheet only where Qt's parser surely ends
// its reading. 2,500 rules over 2,500 elements (seconds of the parser's
// work) after what the parser reads on (a pseudo-class with a name as its
// argument, media for the screen among others, declarations of vendor names
// and hacks that start with a name, an attribute condition, an escape it
// takes in a name, rules for print before them, and the hacks of sheets for
// old browsers it reads past: "\9", "* html", "@media screen\9", an alpha
// filter, a picture named in quotes with a query, a data: URL) are still
// left out, and the file loads, renders and previews in time. The same rules after what ends
// the parser's reading (a media query in brackets, ":not(:first-child)", a
// custom property) are never read by it: the file is read as written.
TEST(TextBounds, RulesAfterWhereTheParserReadsOnAreCounted)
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
    for (const char* before : readOn) {
        const QString path = writeFile(dir, QStringLiteral("on.txtf"), page(before));
        const Timings t = timeZoneFile(path, FileStyleTxtf, 0, 64, 16);
        EXPECT_EQ(t.cut, QStringList{QStringLiteral("Style sheets that would take too long to apply were left out.")})
            << before;
    }
    const char* ends[] = {
        "@media (max-width: 1023px) { p { color: red } }",
        "@media only screen { p { color: red } }",
        "li:not(:first-child) > p { color: red }",
        ":root { --blue: #0A507A; }",
    };
    for (const char* before : ends) {
        const QString path = writeFile(dir, QStringLiteral("end.txtf"), page(before));
        expectReadAsWritten(path, FileStyleTxtf, 0, before, {{64, 16}});
    }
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
// own beside it), Qt reads in a few milliseconds and draws yellow. The
// estimate counts nothing after the hack: the page loads, is drawn, sent
// and previewed as written, and nothing is told.
TEST(TextBounds, SheetsForOldBrowsersAreReadAsFarAsTheParserReadsThem)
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
            expectReadAsWritten(path, FileStyleTxtf, 0, what, {{64, 16}});
            expectSentAsWritten(path, FileStyleTxtf, 0, what, {{64, 16}});
        }
    }
}
