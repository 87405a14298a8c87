// File transfer of 256 KiB over loopback TCP with the default data length
// (1024: pieces of 1006 bytes).
//
//   BM_SendFileAgainstBound - SendFile to a trivial peer that answers every
//       frame at once, run as a send task runs it: on a thread of its own,
//       its status reports going to a status window on the main thread
//       (SendStatusMessage). Next to it the bound that one acknowledgement
//       per packet sets: a plain client that writes the same number of
//       full-size frames to the same peer, each with one send and one
//       receive of its acknowledgement. Both in the same run;
//       of_bound = bound time / transfer time (1 would be the bound).
//   BM_SendFileToEmulator - SendFile, run the same way, to the controller
//       emulator (which records and checks every packet): MiB_per_s. Next to
//       it, in the same run, the same transfer to the peer that answers at
//       once; ratio = emulator time / that time (the emulator's own cost).
#include "BenchMain.h"
#include "bench/BenchLink.h"
#include "bench/BenchRatio.h"
#include "link/LinkFrame.h"
#include "support/ControllerEmulator.h"
#include "support/EmulatorCore.h"
#include "support/TransportScreens.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kestrova;

namespace {

constexpr int kFileSize = 256 * 1024;
constexpr int kPiece = 1006;

// A peer on 127.0.0.1 that answers every frame (every end byte 5Ah it
// reads) at once with the same acknowledgement, on any number of
// connections. It looks at nothing else.
class AckingPeer {
public:
    AckingPeer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0
            || ::listen(m_listen, 8) < 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) < 0)
            return;
        m_port = ntohs(a.sin_port);
        // To the request's source (0) from its destination (FFFEh): A000h, status 0.
        m_ack = test::EmulatorCore::BuildFrame(0, 0xFFFE, 0x41, 3, QByteArray("\xA0\x00\x00\x00", 4));
        m_thread = std::thread([this] { serve(); });
    }
    ~AckingPeer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    int port() const { return m_port; }

private:
    void serve()
    {
        std::vector<pollfd> fds{{m_listen, POLLIN, 0}};
        char buf[65536];
        while (!m_stop) {
            if (::poll(fds.data(), nfds_t(fds.size()), 20) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    int one = 1;
                    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                    fds.push_back({fd, POLLIN, 0});
                }
            }
            for (size_t k = 1; k < fds.size(); ++k) {
                if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::recv(fds[k].fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    ::close(fds[k].fd);
                    fds.erase(fds.begin() + qsizetype(k));
                    --k;
                    continue;
                }
                for (ssize_t i = 0; i < n; ++i)
                    if (buf[i] == char(kEndByte))
                        ::send(fds[k].fd, m_ack.constData(), size_t(m_ack.size()), MSG_NOSIGNAL);
            }
        }
        for (size_t k = 1; k < fds.size(); ++k)
            ::close(fds[k].fd);
    }

    int m_listen = -1;
    int m_port = 0;
    QByteArray m_ack;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The bound: a client that does nothing but write a full-size frame with one
// send and read its acknowledgement with one receive.
class PlainClient {
public:
    explicit PlainClient(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
            return;
        }
        int one = 1;
        setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~PlainClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    bool roundTrip(const QByteArray& frame)
    {
        if (::send(m_fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size())
            return false;
        char buf[256];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            if (buf[n - 1] == char(kEndByte))
                return true;
        }
    }

private:
    int m_fd = -1;
};

void BM_SendFileAgainstBound(benchmark::State& state)
{
    AckingPeer peer;
    bench::LoopbackLink link(peer.port());
    PlainClient plain(peer.port());
    if (!link.isOpen() || !plain.isOpen()) {
        state.SkipWithError("no connection to the peer");
        return;
    }
    const QByteArray file = test::MakeProgramFileBytes(0, kFileSize);
    const int packets = 1 + (kFileSize + kPiece - 1) / kPiece; // the start packet and the data packets
    const QByteArray fullFrame =
        BuildLinkFrame(link.info(), BuildFileDataPacket(0xA105, "P000", false, 0, file.left(kPiece), 0));
    bool ok = true;
    bench::CompareWithBaseline(
        state,
        [&] {
            ok = link.runAsSendTask([&](TransferContext& context) {
                QByteArray reply;
                int replyStatus = 0;
                return SendFile(context, file, QStringLiteral("Send program data"), "P000", 0xA105, reply,
                                replyStatus) == TR_Success
                       && replyStatus == 0;
            }) && ok;
        },
        [&] {
            // On a thread of its own as well, as the transfer runs.
            std::thread client([&] {
                for (int i = 0; i < packets; ++i)
                    ok = ok && plain.roundTrip(fullFrame);
            });
            client.join();
        });
    if (!ok)
        state.SkipWithError("a transfer failed");
    const double ratio = state.counters["ratio"];
    state.counters["of_bound"] = ratio > 0 ? 1.0 / ratio : 0;
    state.counters["MiB_per_s"] = kFileSize / (double(state.counters["work_us"]) * 1e-6) / (1024.0 * 1024.0);
    state.counters["bound_MiB_per_s"] = kFileSize / (double(state.counters["baseline_us"]) * 1e-6) / (1024.0 * 1024.0);
    state.counters["reports"] = double(link.reports()) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_SendFileAgainstBound)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SendFileToEmulator(benchmark::State& state)
{
    test::ControllerEmulator emulator;
    bench::LoopbackLink link(emulator.start() ? emulator.tcpPort() : 0);
    AckingPeer peer;
    bench::LoopbackLink plain(peer.port());
    if (!link.isOpen() || !plain.isOpen()) {
        state.SkipWithError("the emulator or the peer did not start");
        return;
    }
    const QByteArray file = test::MakeProgramFileBytes(0, kFileSize);
    const auto send = [&file](bench::LoopbackLink& to) {
        return to.runAsSendTask([&](TransferContext& context) {
            QByteArray reply;
            int replyStatus = 0;
            return SendFile(context, file, QStringLiteral("Send program data"), "P000", 0xA105, reply, replyStatus)
                       == TR_Success
                   && replyStatus == 0;
        });
    };
    bool ok = true;
    bench::CompareWithBaseline(
        state, [&] { ok = send(link) && ok; }, [&] { ok = send(plain) && ok; }, 1,
        [&] {
            const auto f = emulator.core().file("P000");
            ok = ok && f && f->crcOk && f->lengthOk;
            emulator.core().reset();
        });
    if (!ok)
        state.SkipWithError("the file did not arrive whole");
    state.counters["MiB_per_s"] = kFileSize / (double(state.counters["work_us"]) * 1e-6) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SendFileToEmulator)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QCoreApplication>(argc, argv); }
