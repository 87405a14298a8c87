/*
 * Times work by the process's CPU clock and a wall timer, and judges a cost against a baseline:
 * CostsAtMost passes when the cost is within a multiple of the baseline plus slack. The baseline
 * comes from OrdinaryZoneFileMs, which builds a file of just under 64 KiB, loads, pages and
 * previews it three times, keeps the fastest run and caches it for the current test.
 */
#include "WorkClock.h"

#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "HostileFiles.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace kestrova::test {

double ProcessCpuMs()
{
    timespec ts{};
    // CLOCK_PROCESS_CPUTIME_ID counts the CPU time of every thread of this process, so load from
    // other programs is left out.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
}

void WorkClock::restart()
{
    m_wall.start();
    m_cpu = ProcessCpuMs();
}

::testing::AssertionResult CostsAtMost(double costMs, double times, double baselineMs, double slackMs)
{
    // The ratio shows 0 when the baseline is 0, so nothing is divided by zero.
    const QString figures = QStringLiteral("%1 ms against a baseline of %2 ms: %3 times it, at most %4 allowed")
                                .arg(costMs, 0, 'f', 1)
                                .arg(baselineMs, 0, 'f', 1)
                                .arg(baselineMs > 0 ? costMs / baselineMs : 0, 0, 'f', 2)
                                .arg(times);
    if (qEnvironmentVariableIsSet("KESTROVA_TEST_COSTS")) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "cost %s: %s\n", info ? info->name() : "", qPrintable(figures));
    }
    // For example, a baseline of 60 ms at 25 times with 50 ms slack allows up to 1550 ms.
    if (costMs <= times * baselineMs + slackMs)
        return ::testing::AssertionSuccess() << figures.toStdString();
    return ::testing::AssertionFailure() << figures.toStdString();
}

double OrdinaryZoneFileMs()
{
    static std::string test;
    static double measured = 0;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string current = info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
    // The cached figure is keyed by "suite.test", so each new test that asks measures again. A
    // zero result is measured again as well.
    if (current == test && measured > 0)
        return measured;
    test = current;

    const int width = 64, height = 16;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ordinary.txtf"));
    const QByteArray words = "Welcome to the hall, the show starts at eight. Tickets at the door. ";
    QByteArray bytes = "<html><body><p>";
    // Adds words until one more piece would pass 64 KiB, leaving 20 bytes for the closing tags.
    // Every twelfth piece starts a new paragraph.
    for (int i = 0; bytes.size() + words.size() + 20 <= 64 * 1024; ++i)
        bytes += words + (i % 12 == 11 ? "</p><p>" : "");
    bytes += "</p></body></html>";
    // When the file can't be written, the baseline is 0, and CostsAtMost then allows only the
    // slack.
    if (!writeFileAtomic(path, bytes))
        return 0;
    const PlaneFormat one{1, 1, 8, 0};
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        const Watchdog watchdog(kHangMs, "an ordinary zone file of 64 KiB");
        const WorkClock clock;
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, width);
        RenderText(doc, TextRendering::Paged, width, height, 0, one);
        RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, width, height, 1, 1);
        const double ms = clock.cpuMs();
        best = run == 0 ? ms : std::min(best, ms);
    }
    measured = best;
    return best;
}

::testing::AssertionResult CostsLikeAnOrdinaryZoneFile(double cpuMs, double times)
{
    return CostsAtMost(cpuMs, times, OrdinaryZoneFileMs());
}

} // namespace kestrova::test
