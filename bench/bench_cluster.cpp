// The cluster send: a 16 KiB program to 100 and 200 screens, each a
// controller emulator on a loopback TCP port of its own, dispatched twenty
// at a time by the cluster dispatcher through StartSend, next to one
// 20-screen batch measured in the same run. A dispatcher that keeps twenty
// tasks in flight sends 100 screens in about the time of five batches and
// 200 in about ten.
//
// Counters: batch_ms (one run of 20 screens), run_ms (the whole run), and
// ratio = run_ms / (n / 20 * batch_ms).
#include "BenchMain.h"
#include "link/SendEngine.h"
#include "maintenance/cluster/ClusterDispatcher.h"
#include "model/Settings.h"
#include "support/ControllerEmulator.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>
#include <vector>

using namespace kestrova;
using namespace kestrova::test;

namespace {

constexpr int kFileSize = 16 * 1024;

// Screens on emulators of their own, their slots, and a dispatcher that
// starts program sends and finishes a screen when its task's last report
// comes.
class ClusterBench {
public:
    explicit ClusterBench(int screens)
    {
        SendEngineConfig config = MakeTestConfig(m_folder.path());
        config.converter = [](const QString&, int, int programIndex, int) {
            return ConvertResult::Success(MakeProgramFileBytes(programIndex, kFileSize));
        };
        m_list.setConfig(config);
        QStringList ids;
        for (int i = 0; i < screens; ++i) {
            auto e = std::make_unique<ControllerEmulator>();
            m_ok = e->start() && m_ok;
            Json s = MakeNetworkScreen(*e, 5000, false, QStringLiteral("B%1").arg(i));
            ids << jStr(s, "Screen_src");
            m_screens.push_back(s);
            m_emulators.push_back(std::move(e));
        }
        m_list.rebuild(ids);
        m_programs.push_back(MakeTickedProgram(1));

        TClusterDispatcher::Hooks hooks;
        hooks.readLink = [this](int s, int& mode, int& port) {
            mode = jInt(m_screens[size_t(s)], "Screen_SendMode");
            port = jInt(m_screens[size_t(s)], "Com_port");
        };
        hooks.startScreen = [this](tagMultiSendRecord& r) {
            const Json& screen = m_screens[size_t(r.screenIndex)];
            return StartSend(1, r.screenIndex, &m_receiver, m_list, jInt(screen, "Screen_SendMode"),
                             PrepareSendInfo(screen, kDefaultPasswordKey), 0xA1FF, 0, QStringLiteral("Send program data"),
                             QByteArray(), &m_receiver, 0, QString(), screen, m_programs);
        };
        hooks.runEnded = [this] { m_ended = true; };
        m_dispatcher.setHooks(hooks);
    }

    bool ok() const { return m_ok; }

    // One run over the first n screens; its seconds, or a negative value when
    // a screen failed or the run did not end.
    double run(int n)
    {
        QList<tagMultiSendRecord> queue;
        for (int i = 0; i < n; ++i) {
            tagMultiSendRecord r;
            r.screenIndex = i;
            r.sendMode = 2;
            queue << r;
        }
        m_ended = false;
        m_failed = 0;
        QElapsedTimer t;
        t.start();
        m_dispatcher.BuildQueueAndStart(queue);
        const bool ended = WaitFor([this] { return m_ended; }, 120000);
        const double seconds = t.nsecsElapsed() / 1e9;
        m_list.WaitIdle(30000); // the last tasks' threads, before the next run starts them again
        for (int i = 0; i < n; ++i) {
            const auto f = m_emulators[size_t(i)]->core().file("P000");
            if (!f || !f->crcOk || !f->lengthOk)
                ++m_failed;
            m_emulators[size_t(i)]->core().reset();
        }
        return ended && m_failed == 0 ? seconds : -1;
    }

private:
    void onStatus(int screenIndex, const tagSendStatus&)
    {
        const uint8_t state = m_list.slot(screenIndex).state;
        if (state == SlotFailed || state == SlotDone)
            m_dispatcher.FinishScreen(screenIndex, MultiDone);
    }

    SendTestFolder m_folder{1, 1024, 0};
    SendStateList m_list;
    std::vector<std::unique_ptr<ControllerEmulator>> m_emulators;
    std::vector<Json> m_screens;
    Json m_programs = Json::array();
    SendStatusFunctionReceiver m_receiver{[this](int s, const tagSendStatus& st) { onStatus(s, st); }};
    TClusterDispatcher m_dispatcher;
    bool m_ended = false;
    int m_failed = 0;
    bool m_ok = true;
};

void BM_ClusterSend(benchmark::State& state)
{
    const int n = int(state.range(0));
    ClusterBench bench(n);
    if (!bench.ok()) {
        state.SkipWithError("an emulator did not start");
        return;
    }
    double batch = 0, whole = 0;
    for (auto _ : state) {
        const double b = bench.run(20);
        const double r = bench.run(n);
        if (b < 0 || r < 0) {
            state.SkipWithError("a screen did not get its file");
            return;
        }
        batch += b;
        whole += r;
        state.SetIterationTime(r);
    }
    const double iterations = double(state.iterations());
    state.counters["batch_ms"] = batch / iterations * 1000;
    state.counters["run_ms"] = whole / iterations * 1000;
    state.counters["ratio"] = batch > 0 ? whole / (batch * n / 20.0) : 0;
}

BENCHMARK(BM_ClusterSend)->Arg(100)->Arg(200)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }
