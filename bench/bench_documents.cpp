// Loading and saving a large project: 20 screens, each with 32 programs of
// 32 zones (the controller limits), every zone with one media file.
//   BM_LoadProject   - ReadDeviceSP of the whole project folder, next to reading its files
//   BM_SaveOneEdit   - one edit of a zone key and the save of its program document, next to
//                      a plain synced write of the same bytes
#include "bench/BenchRatio.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Zones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace kestrova;

namespace {

constexpr int kScreens = 20;
constexpr int kPrograms = 32;
constexpr int kZones = 32;

// A project folder made once for all benchmarks.
class LargeProject {
public:
    LargeProject()
    {
        const QString root = m_dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("projectlist"));
        QDir().mkpath(root + QStringLiteral("Documents"));
        writeFileAtomic(root + QStringLiteral("Documents/zone.txt"), "zone text");

        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        for (int s = 0; s < kScreens; ++s) {
            DefaultScreenInput in;
            in.screenSrc = QStringLiteral("SC%1").arg(s, 13, 10, QLatin1Char('0'));
            Json screen = DefaultScreenRecord(ControllerTypeTable::builtin(), in);
            screen["Com_address"] = s + 1;
            screen["Screen_Width"] = 2048;
            screen["Screen_Height"] = 32;
            const QString path = root + QStringLiteral("projectlist/QVLED%1.pj").arg(s + 1);
            screen["Screen_ProjectName"] = toStd(path);

            Json programs = Json::array();
            for (int p = 0; p < kPrograms; ++p) {
                Json program = DefaultProgramItem(screen, p, DefaultProgramName(p, 7), 7);
                for (int z = 0; z < kZones; ++z) {
                    AreaTemplateInput a;
                    a.kind = AreaFont;
                    a.id = z;
                    a.x = z * 64;
                    a.width = 64;
                    a.height = 32;
                    Json zone = DefaultAreaItem(a);
                    zone["Area_lstfile"].push_back({{"File_Name", toStd(root + QStringLiteral("Documents/zone.txt"))},
                                                    {"File_Style", 5},
                                                    {"File_ShowStyle", 0},
                                                    {"File_PageCount", 1},
                                                    {"File_lstDataList", Json::array()}});
                    program["Pro_lstArea"].push_back(std::move(zone));
                }
                programs.push_back(std::move(program));
            }
            writeFileAtomic(path, dumpJsonBytes(MakeProjectDocument(QStringLiteral("1.0"), screen, std::move(programs))));
            list["ScreenList"].push_back(std::move(screen));
        }
        WriteScreenListDocument(list, root + QStringLiteral("projectlist/screenlist.json"));
        writeFileAtomic(root + QStringLiteral("projectlist/ShareProgram.pj"), dumpJsonBytes(EmptySharedProgramDocument(QStringLiteral("1.0"))));
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

LargeProject& project()
{
    static LargeProject p;
    return p;
}

// ReadDeviceSP of a new store, next to reading the bytes of every file of
// the project folder, in the same run (ratio = load / read). The stores
// are destroyed outside the timed part.
void BM_LoadProject(benchmark::State& state)
{
    const QString root = project().root();
    QStringList files;
    for (const QFileInfo& f : QDir(root + QStringLiteral("/projectlist")).entryInfoList(QDir::Files))
        files << f.filePath();
    qint64 bytes = 0;
    std::vector<std::unique_ptr<DocumentStore>> loaded;
    bench::CompareWithBaseline(
        state,
        [&] {
            auto store = std::make_unique<DocumentStore>(root);
            store->ReadDeviceSP();
            if (store->screenCount() != kScreens || store->programCount(kScreens - 1) != kPrograms
                || !store->warnings().isEmpty())
                state.SkipWithError("project did not load");
            benchmark::DoNotOptimize(store->areaCount(0, 0));
            loaded.push_back(std::move(store));
        },
        [&] {
            bytes = 0;
            for (const QString& f : files) {
                QByteArray b;
                readWholeFile(f, b);
                bytes += b.size();
                benchmark::DoNotOptimize(b.constData());
            }
        },
        1,
        [&] { loaded.clear(); });
    state.counters["zones"] = kScreens * kPrograms * kZones;
    state.counters["MiB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Saving after one edit (one zone key, that screen's program document),
// against a plain write of the same document's bytes to a file beside it,
// synced to disk as the save is.
void BM_SaveOneEdit(benchmark::State& state)
{
    DocumentStore store(project().root());
    store.ReadDeviceSP();
    std::vector<QByteArray> bytes;
    for (int s = 0; s < kScreens; ++s) {
        QFile f(jStr(store.screen(s), "Screen_ProjectName"));
        bytes.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    int n = 0, plainN = 0;
    bench::CompareWithBaseline(
        state,
        [&] {
            const int s = n % kScreens;
            store.area(s, 7, 3)["Area_Showtime"] = 10 + (n++ % 5);
            if (!store.SaveScreenProjectDoc(s))
                state.SkipWithError("save failed");
        },
        [&] {
            const int s = plainN++ % kScreens;
            QFile f(jStr(store.screen(s), "Screen_ProjectName") + QStringLiteral(".plain"));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes[size_t(s)]) != bytes[size_t(s)].size()
                || !f.flush() || ::fsync(f.handle()) != 0)
                state.SkipWithError("plain write failed");
        });
}
BENCHMARK(BM_SaveOneEdit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
