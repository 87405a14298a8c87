// Converting a reference screen into controller program files: a QV-M23
// (type code 99), 2048 x 64 pixels, three colours, 8 graphic programs of 4
// zones of 512 x 64 each, mixing rich-text pages, a running line, RTF text,
// BMP and JPEG pictures, half of them with a multi-colour border. The 8
// programs of the reference screen share their four files (each program
// shows them in other zones), so one send draws each file's pages once and
// reuses them. The screen with files of their own has the same layout, but
// every program has its own text and picture files (other words, other
// pixels): nothing is reused, as on most screens.
//   BM_ConvertScreen                  - all 8 program files as one send converts them (one batch),
//                                       next to the same 8 converted each on its own, in the same run;
//                                       "work_us"/"baseline_us" per program, ratio = batch / on its own
//   BM_ConvertAgainstTransfer         - that conversion next to the transfer of the 8 files to the
//                                       controller emulator over loopback, in the same run
//   BM_ConvertOwnFilesAgainstTransfer - the same for the screen whose programs have files of their own
#include "BenchMain.h"
#include "bench/BenchLink.h"
#include "bench/BenchRatio.h"
#include "support/ControllerEmulator.h"
#include "convert/BorderPatterns.h"
#include "convert/ProgramFile.h"
#include "convert/ZoneText.h"
#include "model/ControllerCatalogue.h"
#include "model/FileUtil.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Zones.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace kestrova;

namespace {

constexpr int kPrograms = 8;
constexpr int kZones = 4;
constexpr int kZoneWidth = 512;
constexpr int kHeight = 64;

Json fileEntry(const QString& path, int style, int showStyle = 0)
{
    return Json{{"File_Name", toStd(path)}, {"File_Style", style}, {"File_ShowStyle", showStyle},
                {"File_PageCount", 0}, {"File_lstDataList", Json::array()}};
}

QString richText(const QString& path, const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    SaveZoneRichText(doc, path);
    return path;
}

// The content files of one program set: text pages, a running line, RTF
// text and two pictures. variant makes the words and the pixels its own.
struct ContentFiles {
    QString pages, line, rtf, bmp, jpg;
};

ContentFiles writeContentFiles(const QString& docs, int variant)
{
    const QString suffix = variant < 0 ? QString() : QStringLiteral("_%1").arg(variant);
    const QString program = variant < 0 ? QString() : QStringLiteral(" (program %1)").arg(variant + 1);
    ContentFiles f;
    QString paragraphs;
    const char* colours[] = {"#ff0000", "#00ff00", "#ffff00"};
    for (int i = 0; i < 9; ++i)
        paragraphs += QStringLiteral("<p style=\"color:%1; font-size:16pt\">Line %2 of the notice board%3, "
                                     "with news for every visitor of the hall</p>")
                          .arg(QLatin1String(colours[(i + std::max(variant, 0)) % 3]))
                          .arg(i + 1)
                          .arg(program);
    f.pages = richText(docs + QStringLiteral("pages%1.txtf").arg(suffix), paragraphs);
    f.line = richText(docs + QStringLiteral("line%1.txts").arg(suffix),
                      QStringLiteral("<p style=\"color:#ffff00; font-size:24pt\">Welcome%1! Opening "
                                     "hours 08:00 to 20:00, every day of the week.</p>")
                          .arg(program));
    f.rtf = docs + QStringLiteral("text%1.rtf").arg(suffix);
    writeFileAtomic(f.rtf, "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255"
                           "\\blue0;}\\f0\\fs28\\cf1 Today"
                           + program.toLatin1() + "\\par\\cf2 Special offers in every department\\par}");
    QImage picture(kZoneWidth, kHeight, QImage::Format_RGB32);
    const int shift = std::max(variant, 0) * 13;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kZoneWidth; ++x)
            picture.setPixel(x, y, qRgb(((x + shift) * 255) / (kZoneWidth + shift), (y * 255) / kHeight,
                                        ((x + y + shift) % 64) * 4));
    f.bmp = docs + QStringLiteral("picture%1.bmp").arg(suffix);
    f.jpg = docs + QStringLiteral("picture%1.jpg").arg(suffix);
    picture.save(f.bmp, "BMP");
    picture.mirrored(true, false).save(f.jpg, "JPEG");
    return f;
}

class ReferenceScreen {
public:
    // ownFiles: every program gets content files of its own; otherwise the
    // 8 programs share one set of four.
    explicit ReferenceScreen(bool ownFiles)
    {
        const QString root = m_dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("projectlist"));
        QDir().mkpath(root + QStringLiteral("Documents"));
        const QString docs = root + QStringLiteral("Documents/");
        const ContentFiles shared = ownFiles ? ContentFiles() : writeContentFiles(docs, -1);

        // The screen.
        DefaultScreenInput in;
        in.screenSrc = QStringLiteral("SC0101000000000");
        Json screen = DefaultScreenRecord(ControllerTypeTable::builtin(), in);
        screen["Screen_control"] = 99;
        screen["Screen_Width"] = kZoneWidth * kZones;
        screen["Screen_Height"] = kHeight;
        screen["Screen_color"] = 3;
        screen["Screen_nPixType"] = 8;
        const QString documentPath = root + QStringLiteral("projectlist/QVLED1.pj");
        screen["Screen_ProjectName"] = toStd(documentPath);

        Json programs = Json::array();
        for (int p = 0; p < kPrograms; ++p) {
            const ContentFiles files = ownFiles ? writeContentFiles(docs, p) : shared;
            Json program = DefaultProgramItem(screen, p, DefaultProgramName(p, ShowStyleNormal), ShowStyleNormal);
            program["Pro_Type"] = ProgramTypeGraphic;
            if (p % 2 == 1) {
                Json& frame = program["Pro_tagFrameSetting"][0];
                frame["Pro_Frame_DispFlag"] = 1;
                frame["Pro_Frame_DispWidth"] = 2;
            }
            for (int z = 0; z < kZones; ++z) {
                AreaTemplateInput a;
                a.kind = AreaImageText;
                a.id = z;
                a.x = z * kZoneWidth;
                a.width = kZoneWidth;
                a.height = kHeight;
                Json zone = DefaultAreaItem(a);
                Json& list = zone["Area_lstfile"];
                switch ((z + p) % kZones) {
                case 0:
                    list.push_back(fileEntry(files.pages, 2));
                    break;
                case 1:
                    list.push_back(fileEntry(files.bmp, 7));
                    list.push_back(fileEntry(files.jpg, 8));
                    break;
                case 2:
                    list.push_back(fileEntry(files.line, 3, 1));
                    break;
                default:
                    list.push_back(fileEntry(files.rtf, 6));
                    list.push_back(fileEntry(files.bmp, 7));
                    break;
                }
                program["Pro_lstArea"].push_back(zone);
            }
            programs.push_back(program);
        }
        Json list = EmptyScreenListDocument(QStringLiteral("1.0.0.1"));
        list["ScreenList"].push_back(screen);
        writeFileAtomic(root + QStringLiteral("projectlist/screenlist.json"), dumpJsonBytes(list));
        writeFileAtomic(documentPath, dumpJsonBytes(MakeProjectDocument(QStringLiteral("1.0.0.1"), screen, programs)));
    }

    QString projectFolder() const { return m_dir.path() + QStringLiteral("/projectlist"); }

private:
    QTemporaryDir m_dir;
};

ReferenceScreen& reference()
{
    static ReferenceScreen screen(false);
    return screen;
}

ReferenceScreen& ownFilesScreen()
{
    static ReferenceScreen screen(true);
    return screen;
}

void BM_ConvertScreen(benchmark::State& state)
{
    const QString folder = reference().projectFolder();
    bool ok = true;
    const auto convertAll = [&] {
        for (int p = 0; p < kPrograms && ok; ++p) {
            const ConvertResult r = ConvertProgramToFile(folder, 0, p, ShowStyleNormal);
            if (!r.ok) {
                state.SkipWithError(r.reason.toUtf8().constData());
                ok = false;
            }
            benchmark::DoNotOptimize(r.bytes.constData());
        }
    };
    bench::CompareWithBaseline(
        state,
        [&] {
            ConversionBatch batch; // as one send converts its programs
            convertAll();
        },
        convertAll);
    // Per program rather than per round of 8.
    state.counters["work_us"] = double(state.counters["work_us"]) / kPrograms;
    state.counters["baseline_us"] = double(state.counters["baseline_us"]) / kPrograms;
}
BENCHMARK(BM_ConvertScreen)->Unit(benchmark::kMillisecond);

// One send of a screen, both halves timed in the same iteration: the
// conversion of its 8 programs (one batch, as a send task converts them),
// then the transfer of the 8 files to the controller emulator over loopback
// TCP, run as a send task runs it (its own thread, status reports to a
// window on the main thread). ratio = conversion time / transfer time.
void convertAgainstTransfer(benchmark::State& state, const QString& folder)
{
    test::ControllerEmulator emulator;
    bench::LoopbackLink link(emulator.start() ? emulator.tcpPort() : 0);
    if (!link.isOpen()) {
        state.SkipWithError("no connection to the emulator");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double convertSeconds = 0, transferSeconds = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        QList<tagSendInfo> files;
        {
            ConversionBatch batch;
            for (int p = 0; p < kPrograms; ++p) {
                const ConvertResult r = ConvertProgramToFile(folder, 0, p, ShowStyleNormal);
                if (!r.ok) {
                    state.SkipWithError(r.reason.toUtf8().constData());
                    return;
                }
                files << MakeSendInfo(r.bytes, QStringLiteral("Send program data"));
            }
        }
        const auto t1 = Clock::now();
        const bool sent = link.runAsSendTask([&](TransferContext& context) {
            QByteArray reply;
            int replyStatus = 0;
            return SendProgramFiles(context, files, reply, replyStatus) == TR_Success && replyStatus == 0;
        });
        const auto t2 = Clock::now();
        if (!sent || emulator.core().files().size() != kPrograms) {
            state.SkipWithError("the transfer failed");
            return;
        }
        state.PauseTiming();
        emulator.core().reset();
        state.ResumeTiming();
        convertSeconds += std::chrono::duration<double>(t1 - t0).count();
        transferSeconds += std::chrono::duration<double>(t2 - t1).count();
        for (const tagSendInfo& f : files)
            bytes += f.file.size();
    }
    const double programs = double(state.iterations()) * kPrograms;
    state.counters["convert_ms"] = convertSeconds / programs * 1e3;
    state.counters["transfer_ms"] = transferSeconds / programs * 1e3;
    state.counters["file_KiB"] = double(bytes) / programs / 1024.0;
    state.counters["ratio"] = transferSeconds > 0 ? convertSeconds / transferSeconds : 0;
}

// The reference screen: its programs share their files.
void BM_ConvertAgainstTransfer(benchmark::State& state) { convertAgainstTransfer(state, reference().projectFolder()); }
BENCHMARK(BM_ConvertAgainstTransfer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same send when every program has files of its own.
void BM_ConvertOwnFilesAgainstTransfer(benchmark::State& state)
{
    convertAgainstTransfer(state, ownFilesScreen().projectFolder());
}
BENCHMARK(BM_ConvertOwnFilesAgainstTransfer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return kestrova::bench::RunQtBenchmarks<QGuiApplication>(argc, argv, [] { LoadBorderBitmaps(23, 47); });
}
