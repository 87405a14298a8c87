// Hostile zone files (tests/support/HostileMutator.h) through the program's
// own roads: each file loaded as the conversion loads it (measured by the
// text checker first), rendered as the conversion renders it, as pages and
// as a scroll (a running line's file as a running line), and previewed, on
// each zone, each rendering on each zone in a process of its own, so that
// the first drawing in a process is what is measured. Every file of at most
// 64 KB must end there, drawn or refused, within a limit of the program's
// own CPU (the test process's, not the checker's) on each road: the
// conversion for a zone (loaded and rendered), and the preview of the zone
// (loaded again and its first page found), each an operator's action of its
// own. A file over it is reported with its figures and kept to be run
// again. Before its first file a process lays out a line of every script,
// as the program has by then (Qt's search for the faces of a script the
// first time is not the file's work).
//
// A long run only: without KESTROVA_HOSTILE_RUN the test is skipped.
//   KESTROVA_HOSTILE_RUN=folder       runs the files; writes there results.tsv (a line a file and zone) and keeps
//                                     each file over the limit, with what it names, in over/
//   KESTROVA_HOSTILE_SEED=s           the maker's seed (default 1)
//   KESTROVA_HOSTILE_FIRST=i          the number of the first file (default 0)
//   KESTROVA_HOSTILE_FILES=n          how many files (default 100)
//   KESTROVA_HOSTILE_ZONES=WxH,...    the zones (default 64x16,256x64,1x1,4096x16)
//   KESTROVA_HOSTILE_LIMIT_MS=n       the program's CPU a file may take on a zone to be converted, and to be
//                                     previewed (default 1500)
//   KESTROVA_HOSTILE_SUMMARY=file[:file...]  prints the summary of the results.tsv of several runs
//   KESTROVA_HOSTILE_REPLAY=file KESTROVA_HOSTILE_ZONE=WxH KESTROVA_HOSTILE_RENDERING=pages|scroll|line
//                                     runs one file on one zone in this process, with the time of each step
//                                     (KESTROVA_HOSTILE_STYLE and KESTROVA_HOSTILE_SHOW: its "File_Style" and
//                                     "File_ShowStyle", by its name when not given)
//
//   for s in 1 2 3 4; do KESTROVA_HOSTILE_RUN=/tmp/hostile-run-$s KESTROVA_HOSTILE_SEED=$s
//     KESTROVA_HOSTILE_FILES=500 QT_QPA_PLATFORM=offscreen build/tests/convert_test_hostile_run > hostile-$s.log &
//   done; wait
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"
#include "model/ZoneFiles.h"

#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/HostileMutator.h"
#include "support/WorkClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment("test_hostile_run", /*deleteAtEnd=*/true));

// The process that runs one file on one zone writes its result line here.
const char* const kChildResult = "KESTROVA_HOSTILE_CHILD";

qint64 envNumber(const char* name, qint64 otherwise)
{
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const qint64 n = v.trimmed().toLongLong(&ok);
    return ok ? n : otherwise;
}

QSize zoneOf(const QByteArray& text)
{
    const QList<QByteArray> wh = text.trimmed().toLower().split('x');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

const char* renderingName(TextRendering how)
{
    return how == TextRendering::Paged ? "pages" : how == TextRendering::Scrolling ? "scroll" : "line";
}

// The effect that makes a zone show a rendering.
int effectOf(TextRendering how) { return how == TextRendering::Scrolling ? 7 : 0; }

// What one file on one zone cost the program, and how it ended.
struct ZoneRun {
    QString verdict;      // "drawn", "drawn, beyond one transfer", "refused: <why>" (the checker's limit, or the
                          // drawing's), "not read"
    double programMs = 0; // the test process's CPU, from before the load to after the preview
    double checkerMs = 0; // the checker's CPU on the file
    QString steps;        // each step's CPU: load, render, preview
};

// Converts the file for the zone as the program does (loaded, then
// rendered) and previews it (loaded again, its first page).
ZoneRun runOnZone(const QString& path, int fileStyle, int showStyle, QSize zone, TextRendering how)
{
    ZoneRun out;
    TextChecker& checker = TextChecker::shared();
    const qint64 checkerBefore = checker.checkerWorkNs();
    const PlaneFormat format{3, 1, 8, 0};
    const double start = ProcessCpuMs();
    ZoneTextDocument doc;
    const bool loaded = LoadZoneTextDocument(doc, path, fileStyle, showStyle, zone.width());
    const bool refused = !doc.refusal().isEmpty();
    const double loadMs = ProcessCpuMs() - start;
    double at = ProcessCpuMs();
    const RenderedPages pages = RenderText(doc, how, zone.width(), zone.height(), 0, format);
    const double renderMs = ProcessCpuMs() - at;
    at = ProcessCpuMs();
    QStringList told;
    RenderZoneFilePreview(path, fileStyle, showStyle, effectOf(how), zone.width(), zone.height(), format.planeCount,
                          format.pixelOrder, &told);
    const double previewMs = ProcessCpuMs() - at;
    out.programMs = ProcessCpuMs() - start;
    out.checkerMs = double(checker.checkerWorkNs() - checkerBefore) / 1e6;
    out.steps = QStringLiteral("load %1 ms, %2 %3 ms (%4 pages), preview %5 ms")
                    .arg(loadMs, 0, 'f', 0)
                    .arg(QString::fromLatin1(renderingName(how)))
                    .arg(renderMs, 0, 'f', 0)
                    .arg(pages.pageCount)
                    .arg(previewMs, 0, 'f', 0);
    if (refused) {
        // Which limit: the checker's answer, kept.
        QByteArray bytes;
        ReadZoneTextFile(path, bytes);
        const TextCheckAnswer answer = checker.check(
            ZoneTextCheckRequest(bytes, QFileInfo(path).absolutePath(), fileStyle, showStyle, zone.width()));
        out.verdict = QStringLiteral("refused: ") + VerdictName(answer.verdict);
        out.checkerMs = std::max(out.checkerMs, double(answer.cpuNs) / 1e6);
    } else if (!loaded) {
        out.verdict = QStringLiteral("not read");
    } else {
        // The conversion's verdict, and the preview's where it stopped drawing.
        out.verdict = pages.drawingBeyondLimit ? QStringLiteral("refused: drawing limit")
                      : pages.beyondLimit      ? QStringLiteral("drawn, beyond one transfer")
                                               : QStringLiteral("drawn");
        if (!pages.drawingBeyondLimit && !told.isEmpty())
            out.verdict += QStringLiteral(", preview stopped at the drawing limit");
    }
    return out;
}

// One line of results.tsv.
struct ResultLine {
    QString file; // seed-index or a path
    QString made;
    int bytes = 0;
    QString zone;
    QString verdict;
    double programMs = 0;
    double checkerMs = 0;
    QString steps;
    qint64 wallMs = 0;

    QByteArray tsv() const
    {
        return QStringList{file,
                           QString::number(bytes),
                           zone,
                           verdict,
                           QString::number(programMs, 'f', 1),
                           QString::number(checkerMs, 'f', 1),
                           QString::number(wallMs),
                           steps,
                           made}
                   .join(QLatin1Char('\t'))
                   .toUtf8()
               + '\n';
    }
    // The conversion's part (load and render) and the preview's, from the steps; -1 when not told.
    std::pair<double, double> conversionAndPreview() const
    {
        static const QRegularExpression re(QStringLiteral(R"(^load (\d+) ms, \w+ (\d+) ms .*preview (\d+) ms)"));
        const QRegularExpressionMatch m = re.match(steps);
        if (!m.hasMatch())
            return {-1, -1};
        return {m.captured(1).toDouble() + m.captured(2).toDouble(), m.captured(3).toDouble()};
    }
    // Not ended, or the conversion or the preview over the limit.
    bool over(double limitMs) const
    {
        if (programMs < 0)
            return true;
        const auto [c, p] = conversionAndPreview();
        return c < 0 ? programMs > limitMs : c > limitMs || p > limitMs;
    }
    static std::optional<ResultLine> parse(const QByteArray& line)
    {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 9)
            return std::nullopt;
        ResultLine r;
        r.file = QString::fromUtf8(f[0]);
        r.bytes = f[1].toInt();
        r.zone = QString::fromUtf8(f[2]);
        r.verdict = QString::fromUtf8(f[3]);
        r.programMs = f[4].toDouble();
        r.checkerMs = f[5].toDouble();
        r.wallMs = f[6].toLongLong();
        r.steps = QString::fromUtf8(f[7]);
        r.made = QString::fromUtf8(f[8]).trimmed();
        return r;
    }
};

// The test binary again, for one file on one zone; its result, or a line
// that tells how it ended otherwise.
ResultLine runInAProcessOfItsOwn(const QString& path, int fileStyle, int showStyle, QSize zone, TextRendering how,
                                 qint64 limitMs, const QString& work)
{
    ResultLine r;
    r.zone = QStringLiteral("%1x%2 %3").arg(zone.width()).arg(zone.height()).arg(QString::fromLatin1(renderingName(how)));
    const QString resultPath = QDir(work).filePath(QStringLiteral("result"));
    QFile::remove(resultPath);
    QProcess process;
    process.setProgram(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    process.setArguments({QStringLiteral("--gtest_filter=HostileRun.*")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KESTROVA_HOSTILE_RUN"));
    env.remove(QStringLiteral("KESTROVA_HOSTILE_SUMMARY"));
    env.insert(QString::fromLatin1(kChildResult), resultPath);
    env.insert(QStringLiteral("KESTROVA_HOSTILE_REPLAY"), path);
    env.insert(QStringLiteral("KESTROVA_HOSTILE_ZONE"), QStringLiteral("%1x%2").arg(zone.width()).arg(zone.height()));
    env.insert(QStringLiteral("KESTROVA_HOSTILE_RENDERING"), QString::fromLatin1(renderingName(how)));
    env.insert(QStringLiteral("KESTROVA_HOSTILE_STYLE"), QString::number(fileStyle));
    env.insert(QStringLiteral("KESTROVA_HOSTILE_SHOW"), QString::number(showStyle));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start();
    const bool ended = process.waitForFinished(int(limitMs));
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    r.wallMs = clock.elapsed();
    QByteArray bytes;
    if (ended && readRegularFile(resultPath, 1 << 20, bytes)) {
        if (const std::optional<ResultLine> child = ResultLine::parse(bytes)) {
            r.verdict = child->verdict;
            r.programMs = child->programMs;
            r.checkerMs = child->checkerMs;
            r.steps = child->steps;
            return r;
        }
    }
    r.verdict = ended ? QStringLiteral("ended without a result (exit %1)").arg(process.exitCode())
                      : QStringLiteral("did not end in %1 ms").arg(limitMs);
    r.programMs = -1;
    const QByteArray said = process.readAll();
    r.steps = QString::fromUtf8(said.right(300)).simplified();
    return r;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at = std::min<qsizetype>(values.size() - 1, qsizetype(p / 100.0 * double(values.size())));
    return values[at];
}

// The summary of result lines: verdicts, the program's and the checker's
// CPU (largest, 99th and 50th percentiles), and every line over the limit.
void printSummary(const QList<ResultLine>& lines, double limitMs)
{
    QMap<QString, int> verdicts;
    QList<double> program, checker, perFile;
    QList<double> conversion, preview;
    QMap<QString, double> fileTotals;
    QList<const ResultLine*> over;
    int overAlone = 0; // the conversion alone or the preview alone over the limit
    double checkerAll = 0;
    for (const ResultLine& r : lines) {
        verdicts[r.verdict]++;
        if (r.programMs >= 0) {
            program << r.programMs;
            fileTotals[r.file] += r.programMs;
        }
        if (const auto [c, p] = r.conversionAndPreview(); c >= 0) {
            conversion << c;
            preview << p;
            if (c > limitMs || p > limitMs)
                ++overAlone;
        }
        checker << r.checkerMs;
        checkerAll += r.checkerMs;
        if (r.over(limitMs))
            over << &r;
    }
    for (const double v : fileTotals)
        perFile << v;
    std::printf("[hostile] ==== %lld file(s), %lld run(s) of a file on a zone in a rendering, each in a process of its "
                "own\n",
                (long long)fileTotals.size(), (long long)lines.size());
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it)
        std::printf("[hostile]   %s: %d\n", qPrintable(it.key()), it.value());
    std::printf("[hostile] the program's CPU on a file, zone and rendering: largest %.0f ms, 99th percentile %.0f ms, 90th "
                "%.0f ms, median %.0f ms, smallest %.0f ms; on a file, all its runs: largest %.0f ms, 99th percentile "
                "%.0f ms\n",
                percentile(program, 100), percentile(program, 99), percentile(program, 90), percentile(program, 50),
                percentile(program, 0), percentile(perFile, 100), percentile(perFile, 99));
    std::printf("[hostile] of it, the conversion's (load and render): largest %.0f ms, 99th percentile %.0f ms; the "
                "preview's: largest %.0f ms, 99th percentile %.0f ms; runs where either alone is over %.0f ms: %d\n",
                percentile(conversion, 100), percentile(conversion, 99), percentile(preview, 100),
                percentile(preview, 99), limitMs, overAlone);
    std::printf("[hostile] the checker's CPU on a file, zone and rendering: largest %.0f ms, 99th percentile %.0f ms, median %.0f "
                "ms; %.1f s in all\n",
                percentile(checker, 100), percentile(checker, 99), percentile(checker, 50), checkerAll / 1000);
    std::printf("[hostile] over %.0f ms of the program's CPU to convert or to preview, or not ended: %lld\n", limitMs,
                (long long)over.size());
    for (const ResultLine* r : over)
        std::printf("[hostile]   %s on %s: %s, program %.0f ms, checker %.0f ms, %lld ms on the clock; %s; made of %s\n",
                    qPrintable(r->file), qPrintable(r->zone), qPrintable(r->verdict), r->programMs, r->checkerMs,
                    (long long)r->wallMs, qPrintable(r->steps), qPrintable(r->made));
    std::fflush(stdout);
}

QList<ResultLine> readResults(const QString& path)
{
    QList<ResultLine> out;
    QByteArray bytes;
    if (!readRegularFile(path, 1024 * 1024 * 1024, bytes))
        return out;
    for (const QByteArray& line : bytes.split('\n'))
        if (const std::optional<ResultLine> r = ResultLine::parse(line))
            out << *r;
    return out;
}

} // namespace

// Every hostile file ends, drawn or refused, within the limit of the
// program's own CPU on every zone.
TEST(HostileRun, EveryFileEndsWithinTheLimitOfTheProgramsCpu)
{
    const double limitMs = double(envNumber("KESTROVA_HOSTILE_LIMIT_MS", 1500));

    // One file on one zone: a process of a run, or a replay by hand.
    if (const QString replay = QString::fromLocal8Bit(qgetenv("KESTROVA_HOSTILE_REPLAY")); !replay.isEmpty()) {
        const QString path = QFileInfo(replay).absoluteFilePath();
        const QSize zone = zoneOf(qgetenv("KESTROVA_HOSTILE_ZONE").isEmpty() ? QByteArray("64x16")
                                                                              : qgetenv("KESTROVA_HOSTILE_ZONE"));
        ASSERT_FALSE(zone.isEmpty()) << "KESTROVA_HOSTILE_ZONE=WxH";
        const int style = int(envNumber("KESTROVA_HOSTILE_STYLE", FileStyleOfName(path)));
        const QByteArray rendering = qgetenv("KESTROVA_HOSTILE_RENDERING");
        const int show = int(envNumber("KESTROVA_HOSTILE_SHOW", rendering == "line" ? 1 : FileShowStyleOfName(path)));
        const TextRendering how = rendering == "line"     ? TextRendering::SingleLine
                                  : rendering == "scroll" ? TextRendering::Scrolling
                                  : rendering == "pages"  ? TextRendering::Paged
                                                          : ChooseTextRendering(show, 0);
        WarmUpZoneTextLayout();
        const ZoneRun run = runOnZone(path, style, show, zone, how);
        ResultLine r;
        r.file = path;
        r.zone = QStringLiteral("%1x%2 %3").arg(zone.width()).arg(zone.height()).arg(QString::fromLatin1(renderingName(how)));
        r.verdict = run.verdict;
        r.programMs = run.programMs;
        r.checkerMs = run.checkerMs;
        r.steps = run.steps;
        if (const QString result = QString::fromLocal8Bit(qgetenv(kChildResult)); !result.isEmpty()) {
            ASSERT_TRUE(writeFileAtomic(result, r.tsv()));
            return;
        }
        std::printf("[hostile] %s on %s: %s; the program %.0f ms (%s), the checker %.0f ms\n", qPrintable(path),
                    qPrintable(r.zone), qPrintable(run.verdict), run.programMs, qPrintable(run.steps), run.checkerMs);
        EXPECT_FALSE(r.over(limitMs));
        return;
    }

    if (const QString summary = QString::fromLocal8Bit(qgetenv("KESTROVA_HOSTILE_SUMMARY")); !summary.isEmpty()) {
        QList<ResultLine> lines;
        for (const QString& path : summary.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QList<ResultLine> some = readResults(path);
            EXPECT_FALSE(some.isEmpty()) << "no results in " << path.toStdString();
            lines += some;
        }
        printSummary(lines, limitMs);
        return;
    }

    const QString folder = QString::fromLocal8Bit(qgetenv("KESTROVA_HOSTILE_RUN"));
    if (folder.isEmpty())
        GTEST_SKIP() << "a long run: KESTROVA_HOSTILE_RUN=folder runs it";
    const uint64_t seed = uint64_t(envNumber("KESTROVA_HOSTILE_SEED", 1));
    const qint64 first = envNumber("KESTROVA_HOSTILE_FIRST", 0);
    const qint64 files = envNumber("KESTROVA_HOSTILE_FILES", 100);
    QList<QSize> zones;
    for (const QByteArray& z :
         (qgetenv("KESTROVA_HOSTILE_ZONES").isEmpty() ? QByteArray("64x16,256x64,1x1,4096x16")
                                                      : qgetenv("KESTROVA_HOSTILE_ZONES"))
             .split(','))
        if (const QSize zone = zoneOf(z); !zone.isEmpty())
            zones << zone;
    ASSERT_FALSE(zones.isEmpty()) << "KESTROVA_HOSTILE_ZONES=WxH,...";
    // A process that runs one file on one zone past this has hung.
    const qint64 childLimitMs = envNumber("KESTROVA_HOSTILE_CHILD_LIMIT_MS", 120000);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile results(QDir(folder).filePath(QStringLiteral("results.tsv")));
    ASSERT_TRUE(results.open(QIODevice::WriteOnly | QIODevice::Append));
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());

    QList<ResultLine> lines;
    for (qint64 i = first; i < first + files; ++i) {
        const HostileZoneFile file = MakeHostileZoneFile(seed, uint64_t(i));
        const QString here = work.filePath(QStringLiteral("file"));
        QDir(here).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(here) && WriteHostileZoneFile(file, here));
        const QString path = QDir(here).filePath(file.fileName);
        bool over = false;
        QList<ResultLine> ofFile;
        // A running line's file as a running line; any other as pages and as a scroll.
        const QList<TextRendering> renderings = file.showStyle == 1
                                                    ? QList<TextRendering>{TextRendering::SingleLine}
                                                    : QList<TextRendering>{TextRendering::Paged, TextRendering::Scrolling};
        for (const QSize zone : std::as_const(zones))
            for (const TextRendering how : renderings) {
                ResultLine r = runInAProcessOfItsOwn(path, file.fileStyle, file.showStyle, zone, how, childLimitMs,
                                                     work.path());
                r.file = QStringLiteral("%1-%2").arg(seed).arg(i);
                r.bytes = int(file.bytes.size());
                r.made = file.made.join(QStringLiteral("; "));
                results.write(r.tsv());
                results.flush();
                over = over || r.over(limitMs);
                ofFile << r;
            }
        lines += ofFile;
        if (over) {
            // Kept with what it names, and how to run it again.
            const QString kept = QDir(folder).filePath(QStringLiteral("over/seed%1-file%2").arg(seed).arg(i));
            QDir().mkpath(kept);
            WriteHostileZoneFile(file, kept);
            QByteArray notes = "made again by: KESTROVA_HOSTILE_WRITE=folder KESTROVA_HOSTILE_SEED="
                               + QByteArray::number(qulonglong(seed)) + " KESTROVA_HOSTILE_FIRST="
                               + QByteArray::number(i)
                               + " KESTROVA_HOSTILE_FILES=1 tests/convert_test_hostile_mutator --gtest_filter='*Writes*'\n";
            for (const ResultLine& r : std::as_const(ofFile)) {
                notes += r.tsv();
                notes += "replay: KESTROVA_HOSTILE_REPLAY=" + QFile::encodeName(QDir(kept).filePath(file.fileName))
                         + " KESTROVA_HOSTILE_ZONE=" + r.zone.section(QLatin1Char(' '), 0, 0).toUtf8()
                         + " KESTROVA_HOSTILE_RENDERING=" + r.zone.section(QLatin1Char(' '), 1).toUtf8()
                         + " KESTROVA_HOSTILE_STYLE=" + QByteArray::number(file.fileStyle)
                         + " KESTROVA_HOSTILE_SHOW=" + QByteArray::number(file.showStyle)
                         + " tests/convert_test_hostile_run\n";
            }
            writeFileAtomic(QDir(kept).filePath(QStringLiteral("case.txt")), notes);
            for (const ResultLine& r : std::as_const(ofFile))
                if (r.over(limitMs))
                    ADD_FAILURE() << "hostile file " << r.file.toStdString() << " (" << file.fileName.toStdString()
                                  << ", " << r.bytes << " bytes) on " << r.zone.toStdString() << ": "
                                  << r.verdict.toStdString() << ", the program " << r.programMs << " ms of CPU ("
                                  << r.steps.toStdString() << "), the checker " << r.checkerMs << " ms; kept in "
                                  << kept.toStdString();
        }
        if ((i - first + 1) % 50 == 0) {
            std::printf("[hostile] %lld of %lld files\n", (long long)(i - first + 1), (long long)files);
            std::fflush(stdout);
        }
    }
    printSummary(lines, limitMs);
}
