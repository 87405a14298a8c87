// Zone previews on the design surface, each beside a plain baseline measured in
// the same run (work_us, baseline_us, ratio).
//   BM_TextZonePreview_2000Chars  DrawAreaData of an image/text zone (192 x 32, full colour) whose
//                                 ".txtf" holds 2,000 characters: layout, page 1, colours, the
//                                 bitmap answer of the preview layer; baseline: the same 2,000
//                                 characters drawn word-wrapped into a 192 x 32 image with one
//                                 QPainter::drawText
//   BM_ShowProgram_32Previews     ShowFirstProject of a program of 32 zones on a 2048 x 64 screen:
//                                 16 text zones (".txtf", ".txt"), 8 picture zones, 8 sensor zones;
//                                 baseline: a second program of the same 32 zones without files
//                                 (their names on black)
//   BM_HostileTextFile/<kind>     RenderZoneFilePreview of a damaged or hostile zone file on a 64 x 16
//                                 zone (0: tables nested 30 deep, 1: 30 x 30 cells of 16 x 16 spans,
//                                 2: 4,000 RTF runs in one paragraph, 3: 1,500 "W" at 500 pt as a
//                                 running line); baseline: the preview of a plain ".txtf" of the same
//                                 size in bytes
//   BM_DarkTextFile/<kind>        RenderText and FirstTextPage of a text whose pages light nothing on the
//                                 screen (0: 250 "W" at 500 pt in #101010, a running line on 64 x 2048;
//                                 1: the same in blue on a screen of red and green; 2: 3,000 "W " at
//                                 500 pt in #101010, a scroll on 64 x 16); baseline: the same drawn the
//                                 plain way
//   BM_TallTableCell/<kind>       RenderText and FirstTextPage, paged on 64 x 16, of a long text in one
//                                 cell of a table with a border (0: 58 KB of words at 100 pt in one
//                                 paragraph; 1: 60 KB at 12 pt in one paragraph; 2: 60 KB at 12 pt in
//                                 paragraphs of four words); baseline: the same text outside a table,
//                                 its paragraphs on a blue background, so that every page lights
//                                 (the cell, narrower than the zone, breaks into more pages)
//   BM_ScrolledTable/<kind>       RenderText of a tall table scrolled the quick way (0: 944 rows of bold
//                                 scores at 28 pt on 16 x 8, two planes; 1: 750 rows of dates and times
//                                 at 20 pt on 24 x 8, three planes); baseline: the same drawn the plain way
#include "BenchMain.h"
#include "BenchRatio.h"
#include "bench/BenchWindow.h"
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"
#include "support/ConvertFixtures.h"
#include "support/TableBoards.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

using namespace kestrova;
using namespace kestrova::bench;

namespace {

QString text2000()
{
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("Welcome to the hall, the show starts at eight. ");
    return text.left(2000);
}

struct Previews : BenchWindow {
    QString txtf, txt, bmp;

    Previews()
    {
        QDir().mkpath(window->documentsFolder());
        const QString docs = window->documentsFolder();
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QTextCharFormat f;
        f.setForeground(QColor(255, 255, 0));
        QTextCursor(&doc).insertText(text2000(), f);
        txtf = docs + QStringLiteral("Text1_0.txtf");
        writeFileAtomic(txtf, ZoneRichTextBytes(doc));
        txt = docs + QStringLiteral("Text1_1.txt");
        writeFileAtomic(txt, "Doors open at seven");
        QImage pic(64, 64, QImage::Format_RGB32);
        pic.fill(qRgb(0, 128, 255));
        bmp = docs + QStringLiteral("logo.bmp");
        pic.save(bmp);
        window->resize(1400, 600);
        window->show();
    }

    // Program 0: a graphic program of 32 zones with their files; program 1:
    // the same zones without files.
    void layout()
    {
        makeLargeScreen();
        DocumentStore& st = window->store();
        st.Edit(EditTarget::Program(0, 0), "Pro_Type", 1);
        while (st.areaCount(0, 0) > 0)
            st.Remove(EditTarget::Zone(0, 0, 0));
        st.AddArea(0, 0, 0);
        st.AddArea(0, 0, 3);
        const Json text = st.area(0, 0, 0), sensor = st.area(0, 0, 1);
        st.Remove(EditTarget::Zone(0, 0, 1));
        st.Remove(EditTarget::Zone(0, 0, 0));
        for (int z = 0; z < kZones; ++z) { // beyond the controller's zone limit: straight into the document
            Json zone = z % 4 == 3 ? sensor : text;
            zone["Area_X"] = z * 64;
            zone["Area_Y"] = 0;
            zone["Area_Width"] = 60;
            zone["Area_Height"] = z % 4 == 3 ? 20 : 64;
            zone["Area_lstfile"] = Json::array();
            if (z % 4 == 0)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(txtf, FileStyleTxtf, 0));
            if (z % 4 == 1)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(txt, FileStyleTxt, 0));
            if (z % 4 == 2)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(bmp, FileStyleBmp, 0));
            st.Insert(EditTarget::Zone(0, 0, z), zone);
        }
        while (st.programCount(0) > 1)
            st.Remove(EditTarget::Program(0, 1));
        Json placeholders = st.program(0, 0);
        placeholders["Pro_id"] = st.program(0, 0).value("Pro_id", 0) + 1;
        placeholders["Pro_name"] = "Placeholders";
        for (Json& zone : placeholders["Pro_lstArea"])
            zone["Area_lstfile"] = Json::array();
        st.Insert(EditTarget::Program(0, 1), placeholders);
        window->ReadDeviceSP();
        window->ShowFirstProject(0, 0);
        QApplication::processEvents();
    }
};

Previews& previews()
{
    static Previews p;
    return p;
}

void BM_TextZonePreview_2000Chars(benchmark::State& state)
{
    Previews& p = previews();
    p.layout();
    DocumentStore& st = p.window->store();
    st.Edit(EditTarget::Zone(0, 0, 0), {{"Area_Width", 192}, {"Area_Height", 32}});
    QWidget* image = p.window->AreaImages().value(0);
    image->resize(192, 32);
    const QString text = text2000();
    QImage plain = ZoneRaster::makeImage(192, 32);
    CompareWithBaseline(
        state, [&] { p.window->DrawAreaData(0, 0, 0, 0, image); },
        [&] {
            plain.fill(Qt::black);
            QPainter painter(&plain);
            painter.setPen(QColor(255, 255, 0));
            painter.drawText(QRect(0, 0, 192, 32), Qt::TextWordWrap, text);
        });
}
BENCHMARK(BM_TextZonePreview_2000Chars)->Unit(benchmark::kMillisecond);

void BM_ShowProgram_32Previews(benchmark::State& state)
{
    Previews& p = previews();
    p.layout();
    CompareWithBaseline(
        state,
        [&] {
            p.window->ShowFirstProject(0, 0);
            QApplication::processEvents();
        },
        [&] {
            p.window->ShowFirstProject(0, 1);
            QApplication::processEvents();
        });
}
BENCHMARK(BM_ShowProgram_32Previews)->Unit(benchmark::kMillisecond);

// Files of the shapes that once stalled the layout: each beside a plain
// rich-text file of the same size.
struct HostileFile {
    QString path, plain;
    int style = FileStyleTxtf, showStyle = 0;
};

HostileFile hostileFile(int kind)
{
    static QTemporaryDir dir;
    HostileFile f;
    QByteArray bytes;
    switch (kind) {
    case 0: {
        QByteArray inner = "x";
        for (int i = 0; i < 30; ++i)
            inner = "<table><tr><td>" + inner + "</td><td>y</td></tr></table>";
        bytes = "<html><body>" + inner + "</body></html>";
        f.path = dir.filePath(QStringLiteral("nested.txtf"));
        break;
    }
    case 1: {
        bytes = "<html><body><table>";
        for (int r = 0; r < 30; ++r) {
            bytes += "<tr>";
            for (int c = 0; c < 30; ++c)
                bytes += "<td rowspan=16 colspan=16>a</td>";
            bytes += "</tr>";
        }
        bytes += "</table></body></html>";
        f.path = dir.filePath(QStringLiteral("spans.txtf"));
        break;
    }
    case 2:
        bytes = "{\\rtf1\\ansi ";
        for (int i = 0; i < 4000; ++i)
            bytes += "{\\b a}b";
        bytes += "}";
        f.path = dir.filePath(QStringLiteral("runs.rtf"));
        f.style = FileStyleRtf;
        break;
    default:
        bytes = "<html><body><p style=\"font-size:500pt\">" + QByteArray(1500, 'W') + "</p></body></html>";
        f.path = dir.filePath(QStringLiteral("huge.txts"));
        f.style = FileStyleTxts;
        f.showStyle = 1;
        break;
    }
    writeFileAtomic(f.path, bytes);
    QByteArray plain = "<html><body><p>";
    while (plain.size() < bytes.size() - 18)
        plain += "Doors open at seven. ";
    plain = plain.left(bytes.size() - 18) + "</p></body></html>";
    f.plain = dir.filePath(QStringLiteral("plain%1.txtf").arg(kind));
    writeFileAtomic(f.plain, plain);
    return f;
}

void BM_HostileTextFile(benchmark::State& state)
{
    const HostileFile f = hostileFile(int(state.range(0)));
    CompareWithBaseline(
        state,
        [&] {
            benchmark::DoNotOptimize(RenderZoneFilePreview(f.path, f.style, f.showStyle, 0, 64, 16, 3, 1));
        },
        [&] { benchmark::DoNotOptimize(RenderZoneFilePreview(f.plain, FileStyleTxtf, 0, 0, 64, 16, 3, 1)); });
}
BENCHMARK(BM_HostileTextFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A text whose pages light nothing on the screen, converted (RenderText)
// and previewed (FirstTextPage) the quick way, against the same drawn the
// plain way: 0: 250 "W" at 500 pt in #101010 as a running line on 64 x
// 2048 (full colour); 1: the same in blue on a screen of red and green;
// 2: 3,000 "W " at 500 pt in #101010 as a scroll on 64 x 16.
void BM_DarkTextFile(benchmark::State& state)
{
    const int kind = int(state.range(0));
    QTemporaryDir dir;
    const QByteArray colour = kind == 1 ? "#0000ff" : "#101010";
    const QByteArray text = kind == 2 ? QByteArray("W ").repeated(3000) : QByteArray(250, 'W');
    const QString path = dir.filePath(kind == 2 ? QStringLiteral("dark.txtf") : QStringLiteral("dark.txts"));
    writeFileAtomic(path, "<html><body><p style=\"font-size:500pt; color:" + colour + "\">" + text + "</p></body></html>");
    const int style = kind == 2 ? FileStyleTxtf : FileStyleTxts, showStyle = kind == 2 ? 0 : 1;
    const TextRendering how = kind == 2 ? TextRendering::Scrolling : TextRendering::SingleLine;
    const int height = kind == 2 ? 16 : 2048;
    const PlaneFormat format{kind == 1 ? 2 : 3, 1, 8, 0};
    auto convertAndPreview = [&](RenderWay way) {
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, path, style, showStyle, 64);
        benchmark::DoNotOptimize(RenderText(doc, how, 64, height, 0, format, way));
        ZoneTextDocument again;
        LoadZoneTextDocument(again, path, style, showStyle, 64);
        benchmark::DoNotOptimize(FirstTextPage(again, how, 64, height, format, way));
    };
    CompareWithBaseline(
        state, [&] { convertAndPreview(RenderWay::Quick); }, [&] { convertAndPreview(RenderWay::Plain); });
}
BENCHMARK(BM_DarkTextFile)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond);

// A long text in one cell of a table with a border, paged on 64 x 16, the
// quick way (RenderText and FirstTextPage), against the same text outside a
// table on a background that lights every page: 0: 58 KB of words at 100
// pt in one paragraph; 1: 60 KB at 12 pt in one paragraph; 2: 60 KB at 12
// pt in paragraphs of four words.
void BM_TallTableCell(benchmark::State& state)
{
    const int kind = int(state.range(0));
    QTemporaryDir dir;
    const char* const words[] = {"word", "price", "fresh", "bread", "today", "offer"};
    QList<QByteArray> text;
    for (qsizetype size = 0, i = 0; size < (kind == 0 ? 58 : 60) * 1024; ++i) {
        text.append(words[i % 6]);
        size += text.last().size() + 1;
    }
    const QByteArray style = kind == 0 ? "font-size:100pt" : "font-size:12pt";
    auto paragraphs = [&](const QByteArray& extra) {
        if (kind != 2)
            return "<p style=\"" + style + extra + "\">" + text.join(' ') + "</p>";
        QByteArray all;
        for (qsizetype i = 0; i < text.size(); i += 4)
            all += "<p style=\"" + style + extra + "\">" + text.mid(i, 4).join(' ') + "</p>";
        return all;
    };
    const QString cell = dir.filePath(QStringLiteral("cell.txtf")), plain = dir.filePath(QStringLiteral("plain.txtf"));
    writeFileAtomic(cell, "<html><body><table border=1><tr><td>" + paragraphs("") + "</td></tr></table></body></html>");
    writeFileAtomic(plain, "<html><body>" + paragraphs("; background-color:#0000ff") + "</body></html>");
    const PlaneFormat format{3, 1, 8, 0};
    auto convertAndPreview = [&](const QString& path) {
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64);
        benchmark::DoNotOptimize(RenderText(doc, TextRendering::Paged, 64, 16, 0, format, RenderWay::Quick, qint64(1) << 40));
        ZoneTextDocument again;
        LoadZoneTextDocument(again, path, FileStyleTxtf, 0, 64);
        benchmark::DoNotOptimize(FirstTextPage(again, TextRendering::Paged, 64, 16, format));
    };
    CompareWithBaseline(state, [&] { convertAndPreview(cell); }, [&] { convertAndPreview(plain); });
}
BENCHMARK(BM_TallTableCell)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tall table scrolled on a small zone (RenderText) the quick way, against
// the same drawn the plain way: 0: 944 rows of bold scores at 28 pt on 16 x
// 8, two planes (the second column lies right of what the zone shows); 1:
// 750 rows of dates and times at 20 pt on 24 x 8, three planes.
void BM_ScrolledTable(benchmark::State& state)
{
    const test::TableBoard& board = test::kTableBoards[state.range(0)];
    const QByteArray file = board.file();
    const PlaneFormat format{board.planes, 1, 8, 0};
    auto convert = [&](RenderWay way) {
        ZoneTextDocument doc;
        doc.setBounds(TextBounds::Off);
        LoadZoneTextBytes(doc, file, QString(), FileStyleTxtf, 0, board.width);
        const RenderedPages r =
            RenderText(doc, TextRendering::Scrolling, board.width, board.height, 0, format, way);
        // A rendering stopped at its limit on the processor's time (a slow
        // machine) did not do the work measured against the plain way's.
        if (r.drawingBeyondLimit)
            state.SkipWithError("the quick way stopped at its limit on the processor's time");
        benchmark::DoNotOptimize(r);
    };
    CompareWithBaseline(state, [&] { convert(RenderWay::Quick); }, [&] { convert(RenderWay::Plain); });
}
BENCHMARK(BM_ScrolledTable)->DenseRange(0, 1)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }
