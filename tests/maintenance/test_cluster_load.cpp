// The cluster send under load: a program to 100 screens, each a controller
// emulator on a loopback TCP port of its own. Every file arrives intact, no
// more than 20 connections are in use at any moment (as the controllers saw
// them), and the run ends with every row final.
#include "test_cluster_fixture.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The largest number of connection spans that overlap.
int PeakOverlap(const std::vector<ConnectionSpan>& spans)
{
    std::vector<std::pair<std::chrono::steady_clock::time_point, int>> events;
    for (const ConnectionSpan& s : spans) {
        events.emplace_back(s.first, +1);
        events.emplace_back(std::max(s.first, s.last), -1);
    }
    // at equal times an end comes before a start
    std::sort(events.begin(), events.end());
    int open = 0, peak = 0;
    for (const auto& e : events) {
        open += e.second;
        peak = std::max(peak, open);
    }
    return peak;
}

} // namespace

TEST_F(ClusterTest, AProgramToAHundredScreensWithTwentyAtATime)
{
    constexpr int kScreens = 100;
    openWithDialogs();
    addScreens(kScreens - 1);
    ASSERT_EQ(w->store().screenCount(), kScreens);
    qint64 elapsedMs = 0;
    withCluster([&](TFrm_MuliSelectSend& d) {
        QElapsedTimer t;
        t.start();
        press(d.tnttlbtn_Start);
        EXPECT_EQ(d.dispatcher().inFlight(), kClusterSendLimit);
        ASSERT_TRUE(waitRunEnd(d, 240000));
        elapsedMs = t.elapsed();
        ASSERT_EQ(d.Adv_NowSend->rowCount(), kScreens);
        for (int row = 0; row < kScreens; ++row) {
            EXPECT_TRUE(cell(d, row, 3).endsWith(T(" Successfully!"))) << row << ": " << cell(d, row, 3).toStdString();
            EXPECT_EQ(cell(d, row, 4).toInt(), 100) << row;
        }
    });
    std::vector<ConnectionSpan> spans;
    for (int s = 0; s < kScreens; ++s) {
        const QList<ReceivedFile> files = emuOf(s).core().files();
        ASSERT_EQ(files.size(), 1) << "screen " << s;
        EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].lengthOk && files[0].sequenceOk) << s;
        const std::vector<ConnectionSpan> own = emuOf(s).connectionSpans();
        spans.insert(spans.end(), own.begin(), own.end());
    }
    const int peak = PeakOverlap(spans);
    EXPECT_LE(peak, kClusterSendLimit);
    EXPECT_GE(peak, 2); // the screens did go in parallel
    RecordProperty("elapsed_ms", int(elapsedMs));
    RecordProperty("peak_connections", peak);
}
