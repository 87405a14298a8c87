// What the text checker adds to an ordinary conversion. A program of eight
// text zones, each showing an ordinary file of its own (a saved web page
// with its sheet, a price list in a table, a departure board of coloured
// times, bold prices, RTF, plain text, a running line, our editor's
// coloured words as a scroll), is converted zone by zone as the program
// file's conversion converts them (the checker asked ahead about every file,
// then each zone's pages drawn and packed) and the first page of each zone
// is previewed:
//   BM_ConvertAndPreviewEightZones - with the checker, its answers forgotten
//                                    before each conversion so that every file
//                                    is checked again by the checker process
//                                    kept running, as in the program; against
//                                    the same files read without the checker
//                                    (Qt's parser and our RTF reader alone), in
//                                    the same run. Wall-clock time, for the
//                                    checker is another process working
//                                    beside the program: work_us/baseline_us
//                                    per program, ratio = checked / unchecked;
//                                    checker_cpu_us is the checker's own CPU
//                                    time per program; convert_* and preview_*
//                                    split both times into the conversion and
//                                    the previews.
//   BM_ConvertHundredTextZones     - a program of 100 text zones converted,
//                                    the checker's answers forgotten, against
//                                    the same conversion unchecked (wall-clock;
//                                    program_cpu_ratio: the program's own CPU).
//   BM_PhotographPage              - a page with a 12 MP photograph converted,
//                                    the answers forgotten, against decoding
//                                    the photograph alone (wall-clock;
//                                    program_cpu_ratio: the program's own CPU).
#include "BenchMain.h"
#include "BenchRatio.h"

#include "convert/AreaPreview.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"
#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/Photographs.h"
#include "support/WorkClock.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QObject>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

using namespace kestrova;

namespace {

constexpr int kColours = 3;
using Clock = std::chrono::steady_clock;

// The shared checker as the program has it: its checkers started with the
// program, running and ready before the first conversion; no answer kept.
TextChecker& readyChecker()
{
    TextChecker& checker = TextChecker::shared();
    checker.start();
    checker.check(TextCheckRequest{"<html><body><p>ready</p></body></html>", QString(), FileStyleTxtf, 0, 64});
    checker.forgetAnswers();
    return checker;
}

// `work`, the program's CPU time it takes added to `cpuMs`.
template <typename Work>
auto cpuCounted(double& cpuMs, Work work)
{
    return [&cpuMs, work] {
        const double before = test::ProcessCpuMs();
        work();
        cpuMs += test::ProcessCpuMs() - before;
    };
}

// A saved web page of some 12 KB with a sheet of 120 ordinary rules.
QByteArray webPage()
{
    static const char* colours[] = {"#00ff00", "#ff0000", "#ffff00", "#00ffff", "#ff00ff", "#ffffff"};
    QByteArray sheet = "body { color: #00ff00 }\n";
    for (int i = 1; i < 120; ++i)
        sheet += "div.content .row .col-" + QByteArray::number(i % 12) + " p.note" + QByteArray::number(i % 9)
                 + ", .nav li.item" + QByteArray::number(i % 20) + " > a { color: " + colours[i % 6] + " }\n";
    QByteArray page = "<html><head><meta charset=\"utf-8\"><title>Shop</title><style>" + sheet
                      + "</style></head><body><div class=\"content\"><div class=\"row\"><div class=\"col-2\">"
                        "<h1>Corner shop</h1><ul class=\"nav\">";
    for (int i = 0; i < 20; ++i)
        page += "<li class=\"item" + QByteArray::number(i) + "\"><a href=\"p.html\">Link " + QByteArray::number(i)
                + "</a></li>";
    page += "</ul>";
    for (int a = 0; a < 15; ++a)
        page += "<div class=\"article\"><h2>Article " + QByteArray::number(a) + "</h2><p class=\"note"
                + QByteArray::number(a % 9) + "\">Fresh bread and <span>milk</span> every <b>morning</b>.</p></div>";
    return page + "</div></div></div></body></html>";
}

// A price list of 120 rows of four cells with borders.
QByteArray priceList()
{
    QByteArray t = "<html><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">";
    for (int r = 0; r < 120; ++r)
        t += "<tr><td>Item " + QByteArray::number(r) + "</td><td>" + QByteArray::number(r % 17 + 1) + ".20</td><td>"
             + QByteArray::number(r % 5 + 1) + " kg</td><td>" + QByteArray::number(r % 9) + ".99</td></tr>";
    return t + "</table></body></html>";
}

QByteArray rtfText()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255"
                     "\\blue0;}\\f0\\fs28";
    for (int i = 0; i < 30; ++i)
        rtf += "\\cf" + QByteArray::number(1 + i % 2) + " Special offers in every department, line "
               + QByteArray::number(i + 1) + "\\par ";
    return rtf + "}";
}

QByteArray plainText()
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "Doors open at seven, the show starts at eight. Row " + QByteArray::number(i) + ".\r\n";
    return text;
}

QByteArray runningLine()
{
    return "<html><body><p style=\"color:#ffff00; font-size:24pt\">Welcome! Opening hours 08:00 to 20:00, every day "
           "of the week. Fresh bread every morning.</p></body></html>";
}

// Our editor's words, each in a colour of its own, in paragraphs.
QByteArray editorsWords()
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    QTextCursor cursor(&doc);
    for (int i = 0; i < 160; ++i) {
        QTextCharFormat word;
        word.setForeground(QColor::fromHsv(i * 47 % 360, 255, 255));
        word.setFontPointSize(10 + i % 5);
        cursor.insertText(QStringLiteral("Today's news "), word);
        if (i % 16 == 15)
            cursor.insertBlock();
    }
    return ZoneRichTextBytes(doc);
}

struct ZoneFile {
    const char* name;
    int style;
    int showStyle;
    int width, height, effect;
    QByteArray bytes;
};

// Zones each showing an ordinary file of its own: the eight files above in
// turn, each after the eighth made a file of its own by what draws nothing
// (a comment, trailing blanks, a last line of plain text).
class ZoneProgram {
public:
    explicit ZoneProgram(int count)
    {
        const ZoneFile files[] = {
            {"shop.txtf", FileStyleTxtf, 0, 128, 32, 0, webPage()},
            {"prices.txtf", FileStyleTxtf, 0, 128, 32, 0, priceList()},
            {"board.txtf", FileStyleTxtf, 0, 64, 16, 0, test::DepartureBoard()},
            {"bold.txtf", FileStyleTxtf, 0, 96, 16, 0, test::BoldPrices()},
            {"offers.rtf", FileStyleRtf, 0, 96, 32, 0, rtfText()},
            {"doors.txt", FileStyleTxt, 0, 128, 16, 0, plainText()},
            {"welcome.txts", FileStyleTxts, 1, 128, 16, 0, runningLine()},
            {"news.txtf", FileStyleTxtf, 0, 64, 32, 7, editorsWords()},
        };
        m_zones = Json::array();
        for (int i = 0; i < count; ++i) {
            ZoneFile f = files[i % std::size(files)];
            if (i >= int(std::size(files))) {
                const QByteArray n = QByteArray::number(i);
                if (f.style == FileStyleRtf)
                    f.bytes.insert(f.bytes.size() - 1, QByteArray(i, ' '));
                else if (f.style == FileStyleTxt)
                    f.bytes += "Row " + n + ".\r\n";
                else
                    f.bytes += "<!-- " + n + " -->";
            }
            const QString path = m_dir.filePath(QStringLiteral("%1-%2").arg(i).arg(QString::fromLatin1(f.name)));
            writeFileAtomic(path, f.bytes);
            Json zone = test::MakeZoneRecord(0, 0, 0, f.width, f.height, f.name);
            zone["Area_Stunt"] = f.effect;
            zone["Area_lstfile"] = Json::array({test::MakeZoneFileEntry(path, f.style, f.showStyle)});
            m_zones.push_back(zone);
            m_files.push_back({path, f});
        }
        m_screen.planeCount = kColours;
    }

    // Converts every zone as the program file's conversion does: the
    // checker asked ahead about every file, in a send's lane, then each
    // zone's pages drawn and packed. Returns the bytes made.
    qsizetype convertChecked()
    {
        PrefetchZoneTextChecks(m_zones, QString(), false, TextCheckLane::Send);
        return convert(TextBounds::On);
    }
    qsizetype convertUnchecked() { return convert(TextBounds::Off); }

    // Converts every zone and previews its file, as the program does: the
    // checker asked ahead about every file. Returns the bytes made, so that
    // nothing is left out.
    qsizetype withChecker()
    {
        const auto start = Clock::now();
        qsizetype made = convertChecked();
        const auto converted = Clock::now();
        for (const auto& [path, f] : m_files)
            made += RenderZoneFilePreview(path, f.style, f.showStyle, f.effect, f.width, f.height, kColours, 1).sizeInBytes();
        checked.add(start, converted, Clock::now());
        return made;
    }

    // The same with every file read without the checker.
    qsizetype withoutChecker()
    {
        const auto start = Clock::now();
        qsizetype made = convertUnchecked();
        const auto converted = Clock::now();
        for (const auto& [path, f] : m_files) {
            const TextRendering how = ChooseTextRendering(f.showStyle, f.effect);
            ZoneTextDocument doc;
            doc.setBounds(TextBounds::Off);
            LoadZoneTextDocument(doc, path, f.style, f.showStyle, f.width);
            QImage page = FirstTextPage(doc, how, f.width, f.height, PreviewPlaneFormat(kColours, 1));
            DrawAreaPreview(f.width, f.height, page, 1, kColours);
            made += page.sizeInBytes();
        }
        unchecked.add(start, converted, Clock::now());
        return made;
    }

    // The wall-clock time of the conversions and of the previews, apart.
    struct Phases {
        double convertSeconds = 0, previewSeconds = 0;
        void add(Clock::time_point start, Clock::time_point converted, Clock::time_point end)
        {
            convertSeconds += std::chrono::duration<double>(converted - start).count();
            previewSeconds += std::chrono::duration<double>(end - converted).count();
        }
    };
    Phases checked, unchecked;

private:
    qsizetype convert(TextBounds bounds)
    {
        QObject owner;
        ConversionContext context{&owner, QString()};
        context.document().setBounds(bounds);
        qsizetype made = 0;
        for (const Json& zone : m_zones) {
            ZoneContent content;
            QString reason;
            BuildZoneContent(zone, m_screen, context, ZoneContentRules::ZoneBlock, content, reason);
            made += content.bytes.size();
        }
        return made;
    }

    QTemporaryDir m_dir;
    Json m_zones;
    ScreenValues m_screen;
    std::vector<std::pair<QString, ZoneFile>> m_files;
};

void BM_ConvertAndPreviewEightZones(benchmark::State& state)
{
    ZoneProgram zones(8);
    TextChecker& checker = readyChecker();
    const qint64 checkerBefore = checker.checkerWorkNs();
    const int askedBefore = checker.filesAsked();
    bench::CompareWithBaseline(
        state, [&] { benchmark::DoNotOptimize(zones.withChecker()); },
        [&] { benchmark::DoNotOptimize(zones.withoutChecker()); }, 1, [&] { checker.forgetAnswers(); });
    if (state.iterations() > 0) {
        state.counters["checker_cpu_us"] = double(checker.checkerWorkNs() - checkerBefore) / 1e3 / double(state.iterations());
        state.counters["files_checked"] = double(checker.filesAsked() - askedBefore) / double(state.iterations());
        const double n = double(state.iterations()) / 1e6;
        state.counters["convert_work_us"] = zones.checked.convertSeconds / n;
        state.counters["convert_baseline_us"] = zones.unchecked.convertSeconds / n;
        state.counters["preview_work_us"] = zones.checked.previewSeconds / n;
        state.counters["preview_baseline_us"] = zones.unchecked.previewSeconds / n;
    }
}
BENCHMARK(BM_ConvertAndPreviewEightZones)->Iterations(40)->Unit(benchmark::kMillisecond);

// A program of 100 text zones converted with the checker's answers
// forgotten (every file checked again, the checks spread over the pool of
// checkers while the program draws), against the same conversion with every
// file read unchecked, in the same run: wall-clock time.
void BM_ConvertHundredTextZones(benchmark::State& state)
{
    ZoneProgram zones(100);
    TextChecker& checker = readyChecker();
    const int askedBefore = checker.filesAsked();
    double checkedCpu = 0, uncheckedCpu = 0;
    bench::CompareWithBaseline(
        state, cpuCounted(checkedCpu, [&] { benchmark::DoNotOptimize(zones.convertChecked()); }),
        cpuCounted(uncheckedCpu, [&] { benchmark::DoNotOptimize(zones.convertUnchecked()); }), 1,
        [&] { checker.forgetAnswers(); });
    if (state.iterations() > 0)
        state.counters["files_checked"] = double(checker.filesAsked() - askedBefore) / double(state.iterations());
    if (uncheckedCpu > 0)
        state.counters["program_cpu_ratio"] = checkedCpu / uncheckedCpu;
}
BENCHMARK(BM_ConvertHundredTextZones)->Iterations(8)->Unit(benchmark::kMillisecond);

// A page showing a photograph of 12 megapixels (PNG) converted for a zone of
// 64 x 16 with the checker's answers forgotten (the checker decodes the
// picture, which crosses to the program in shared memory), against decoding
// the picture alone in the program, in the same run: wall-clock time; and
// the program's own CPU time for the conversion against that of decoding
// (program_cpu_ratio).
void BM_PhotographPage(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray picture = test::EncodedPicture(test::Photograph(4000, 3000, 5), "png");
    writeFileAtomic(dir.filePath(QStringLiteral("photo.png")), picture);
    const QString path = dir.filePath(QStringLiteral("photo.txtf"));
    writeFileAtomic(path, "<html><body><p><img src=\"photo.png\" width=\"64\" height=\"48\"> Fresh bread 1.20</p>"
                          "</body></html>");
    TextChecker& checker = readyChecker();
    double programCpu = 0, decodeCpu = 0;
    bench::CompareWithBaseline(
        state,
        cpuCounted(programCpu,
                   [&] {
                       benchmark::DoNotOptimize(
                           test::ConvertZoneFile(path, FileStyleTxtf, 0, {64, 16}, TextBounds::On).content.pageCount);
                   }),
        cpuCounted(decodeCpu,
                   [&] {
                       QBuffer buffer;
                       buffer.setData(picture);
                       buffer.open(QIODevice::ReadOnly);
                       benchmark::DoNotOptimize(QImageReader(&buffer).read().width());
                   }),
        1, [&] { checker.forgetAnswers(); });
    if (decodeCpu > 0)
        state.counters["program_cpu_ratio"] = programCpu / decodeCpu;
}
BENCHMARK(BM_PhotographPage)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::RunQtBenchmarks<QApplication>(argc, argv); }
