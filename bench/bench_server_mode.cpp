// Server mode under full load: 255 emulated controllers connect to the
// listener on 127.0.0.1 and announce their network ids; one send task per
// controller (255 at once) performs the handshake and writes a program file
// through that controller's own slot.
//
// Reported: the time of the whole round (wall clock, all 255 tasks), the
// time to connect and announce all controllers (connect_ms), the tasks that
// ended in success (tasks_ok) and the files that arrived intact at their
// own controller (files_intact: length, CRC, order of the packets and every
// byte compared), each out of 255. Baseline, measured in the same run: the
// same program sent to one controller alone (single_ms); ratio = the whole
// round / that single send (255 would be no gain from sending at once).
#include "BenchMain.h"
#include "link/Payloads.h"
#include "link/ServerMode.h"
#include "model/Settings.h"
#include "support/SendTestKit.h"
#include "support/ServerModeClient.h"
#include "support/TransportScreens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>
#include <vector>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QByteArray networkIdOf(int i) { return QByteArray::number(i + 1).rightJustified(12, '0'); }

struct Controller {
    std::shared_ptr<EmulatorCore> core = std::make_shared<EmulatorCore>();
    ServerModeClient client;
};

void BM_ServerModeProgramTo255(benchmark::State& state)
{
    const int fileSize = int(state.range(0));
    const int count = kServerManagedSlots;

    SendTestFolder folder;
    folder.writeSysSetup(ShortWaitSysSetup());
    SendStateList list;
    SendEngineConfig cfg = MakeTestConfig(folder.path());
    // Every screen gets a file of its own (its index in the content).
    cfg.converter = [fileSize](const QString&, int screenIndex, int, int) {
        return ConvertResult::Success(MakeProgramFileBytes(screenIndex % 997, fileSize));
    };
    list.setConfig(cfg);
    QStringList ids;
    std::vector<Json> screens;
    for (int i = 0; i < count; ++i) {
        ids << QStringLiteral("SC%1").arg(i);
        screens.push_back(MakeServerModeScreen(QString::fromLatin1(networkIdOf(i)), 15000, QString::number(i)));
    }
    list.rebuild(ids);
    StatusRecorder window(&list);

    if (StartServer("127.0.0.1", 0) != 1) {
        state.SkipWithError("server mode did not start");
        return;
    }
    QElapsedTimer connectClock;
    connectClock.start();
    std::vector<std::unique_ptr<Controller>> controllers;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_unique<Controller>();
        if (!c->client.connectTo(ServerListenPort())) {
            state.SkipWithError("a controller could not connect");
            StopServer();
            return;
        }
        std::shared_ptr<EmulatorCore::Session> session = c->core->newSession();
        c->client.setHandler([session](const QByteArray& frame) {
            QByteArray out;
            for (const EmulatorReply& r : session->feed(frame))
                out += r.bytes;
            return out;
        });
        c->client.send(EmulatorCore::BuildAnnouncementFrame(networkIdOf(i)));
        controllers.push_back(std::move(c));
    }
    const bool allOnline = WaitFor(
        [count] {
            int n = 0;
            for (const auto& s : ServerConnectedSlots())
                n += s.online;
            return n == count;
        },
        20000);
    const double connectMs = double(connectClock.elapsed());
    if (!allOnline) {
        state.SkipWithError("not every controller came online");
        StopServer();
        return;
    }

    const Json programs = Json::array({ MakeTickedProgram() });
    const auto startSend = [&](int i) {
        const SendInfoRecord info = PrepareSendInfo(screens[size_t(i)], kDefaultPasswordKey);
        StartSend(1, i, &window, list, 2, info, CommandId::ProgramSend, SendKind::Program, "Send", {}, &window, 0,
                  QString(), screens[size_t(i)], programs);
    };
    const auto waitForAll = [&list] { WaitFor([&list] { return list.runningCount() == 0; }, 120000); };
    int tasksOk = 0;
    int filesIntact = 0;
    double singleMs = 0, roundMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.clear();
        QElapsedTimer clock;
        clock.start();
        startSend(0); // the baseline: one controller alone
        waitForAll();
        singleMs += double(clock.nsecsElapsed()) / 1e6;
        for (auto& c : controllers)
            c->core->reset();
        window.clear();
        state.ResumeTiming();

        clock.start();
        for (int i = 0; i < count; ++i)
            startSend(i);
        waitForAll();
        roundMs += double(clock.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        tasksOk = 0;
        filesIntact = 0;
        for (int i = 0; i < count; ++i) {
            tasksOk += list.slot(i).state == SlotDone;
            const auto files = controllers[size_t(i)]->core->files();
            if (files.size() == 1 && files[0].complete && files[0].lengthOk && files[0].crcOk && files[0].sequenceOk
                && files[0].data == MakeProgramFileBytes(i % 997, fileSize))
                ++filesIntact;
        }
        state.ResumeTiming();
    }
    state.counters["connect_ms"] = connectMs;
    state.counters["single_ms"] = singleMs / double(state.iterations());
    state.counters["ratio"] = singleMs > 0 ? roundMs / singleMs : 0;
    state.counters["tasks_ok"] = tasksOk;
    state.counters["files_intact"] = filesIntact;
    state.counters["controllers"] = count;
    state.SetBytesProcessed(state.iterations() * int64_t(count) * fileSize);
    if (filesIntact != count)
        state.SkipWithError("not every file arrived intact");
    StopServer();
}

BENCHMARK(BM_ServerModeProgramTo255)
    ->Arg(8 * 1024)
    ->Arg(64 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }
