// Throughput of a file transfer to the controller emulator over loopback TCP
// with the default data length (1024: pieces of 1006 bytes), next to the
// bound that one acknowledgement round trip per packet sets, measured in the
// same run with packets of the same size.
//
// Counters: MiB_per_s (the transfer), bound_MiB_per_s (piece size / mean
// round trip of one full-size packet and its acknowledgement), ratio.
#include "link/FileTransfer.h"
#include "link/LinkFrame.h"
#include "link/NetTransport.h"
#include "support/ControllerEmulator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QByteArray programFile(int size)
{
    QByteArray f;
    f.append(char(0));
    f.append("P000", 4);
    f.append(4, char(0));
    f.append(char(0xFF));
    for (int i = 0; f.size() < size - 2; ++i)
        f.append(char((i * 131) & 0xFF));
    const uint32_t len = uint32_t(size);
    for (int k = 0; k < 4; ++k)
        f[5 + k] = char((len >> (8 * k)) & 0xFF);
    AppendCrc16(f);
    return f;
}

void BM_SendFile256KiB(benchmark::State& state)
{
    ControllerEmulator emu;
    if (!emu.start()) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    tagCommunication comm;
    comm.kind = MediumNetwork;
    comm.net.connectMode = NetTcp;
    comm.net.ip = "127.0.0.1";
    comm.net.port = emu.tcpPort();
    comm.net.replyWait = 15000;
    comm.net.errReSendTimes = 1;
    comm.net.dataLen = 1024;
    if (OpenSocket(NetTcp, comm.net.ip, comm.net.port, comm.net.socket, comm.net.settings) != TR_SocketOpened) {
        state.SkipWithError("no connection");
        return;
    }
    SendInfoRecord info;
    info.DstAddr = 0xFFFE;
    info.DeviceType = 0x41;
    info.ProtocolVer = 3;
    info.DataLen = 1024;
    tagSendStatus status;
    TransferContext ctx;
    ctx.comm = &comm;
    ctx.info = &info;
    ctx.status = &status;

    const QByteArray file = programFile(256 * 1024);
    QByteArray reply;
    int replyStatus = 0;
    double transferSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int r = SendFile(ctx, file, "Send program data", "P000", 0xA105, reply, replyStatus);
        transferSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (r != TR_Success || replyStatus != 0) {
            state.SkipWithError("the transfer failed");
            break;
        }
        state.PauseTiming();
        const auto f = emu.core().file("P000");
        if (!f || !f->crcOk || !f->lengthOk)
            state.SkipWithError("the file did not arrive whole");
        emu.core().reset();
        state.ResumeTiming();
    }
    const int64_t iterations = state.iterations();
    state.SetBytesProcessed(iterations * file.size());

    // The bound: one full-size packet and its acknowledgement per round trip.
    SendFile(ctx, file.left(1006), "Send program data", "P000", 0xA105, reply, replyStatus);
    const QByteArray packet = BuildFileDataPacket(0xA105, "P000", true, 0, file.left(1006), 0);
    const int trips = 400;
    SendInfoRecord replyInfo;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < trips; ++i)
        SocketSend(comm.net, info, packet, reply, replyInfo);
    const double rtt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / trips;
    CloseSocket(comm.net.socket);

    const double mib = 1024.0 * 1024.0;
    const double throughput = iterations > 0 ? iterations * double(file.size()) / transferSeconds / mib : 0;
    const double bound = 1006.0 / rtt / mib;
    state.counters["MiB_per_s"] = throughput;
    state.counters["bound_MiB_per_s"] = bound;
    state.counters["round_trip_us"] = rtt * 1e6;
    state.counters["ratio"] = bound > 0 ? throughput / bound : 0;
}

BENCHMARK(BM_SendFile256KiB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
