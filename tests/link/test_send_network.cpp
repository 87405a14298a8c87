// The network transport against the loopback emulator and against raw
// loopback sockets that misbehave on purpose.
#include "link/NetTransport.h"
#include "link/Payloads.h"
#include "support/ControllerEmulator.h"

#include "support/HexBytes.h"
#include "support/WorkClock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

// The header that every exchange in this file sends. The first test reads its DeviceType 0xFE back
// from the frame the emulator stored, which shows that the request keeps its own header while the
// reply header is reported separately.
SendInfoRecord request()
{
    SendInfoRecord r;
    r.DstAddr = 0xFFFE;
    r.SrcAddr = 0;
    r.DeviceType = 0xFE;
    r.ProtocolVer = 2;
    return r;
}

// Builds a loopback TCP medium whose reply wait is waitMs. The connect limit stays at one second,
// so a test that passes a short wait gets a quick TR_NoReply instead of blocking on the
// transport's own default.
tagNetwork tcpMedium(int port, int waitMs = 500)
{
    tagNetwork n;
    n.connectMode = NetTcp;
    n.ip = "127.0.0.1";
    n.port = port;
    n.replyWait = waitMs;
    n.settings.connectTimeoutMs = 1000;
    return n;
}

// A loopback TCP server that accepts one connection and lets the test drive it.
struct RawServer {
    int listenFd = -1;
    int port = 0;
    // Binds to port 0 on loopback so the system picks a free port, then reads that port back with
    // getsockname. The backlog of 4 lets the transport's connect complete before the test calls
    // accept.
    RawServer()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd, 4);
        getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~RawServer() { ::close(listenFd); }
    // Waits up to waitMs for a pending connection and returns -1 on timeout, so a test whose
    // transport never connected does not block forever in accept.
    int accept(int waitMs = 2000)
    {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0)
            return -1;
        return ::accept(listenFd, nullptr, nullptr);
    }
};

// Builds a whole acknowledgement frame whose third payload byte is the given status.
// StaleReplyDoesNotAnswerTheNextFrame tells a late refusal (6) from the real answer (0) only by
// that byte.
QByteArray ack(int status) { return EmulatorCore::BuildFrame(0, 0xFFFE, 0x41, 3, QByteArray("\xA0\x00", 2) + char(status) + "\xA2\x00"); }

} // namespace

// The reply header reaches the caller through replyInfo (DeviceType 0x41, ProtocolVer 3), while
// the stored request still carries the 0xFE set by request().
TEST(NetTransport, TcpExchangeLearnsTheControllerHeader)
{
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    tagNetwork n = tcpMedium(emu.tcpPort());
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    CommandPayload ping;
    BuildPingCmd(ping);
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SocketSend(n, request(), ping, reply, replyInfo), TR_Success);
    EXPECT_EQ(reply.left(5), hex("A0 00 00 A2 00"));
    EXPECT_EQ(replyInfo.DeviceType, 0x41);
    EXPECT_EQ(replyInfo.ProtocolVer, 3);
    // Exactly one frame reached the emulator, so this SocketSend added no handshake or repetition
    // of its own.
    ASSERT_EQ(emu.core().frames().size(), 1);
    EXPECT_EQ(emu.core().frames()[0].deviceType, 0xFE);
    EXPECT_EQ(emu.core().frames()[0].payload, ping);
    // CloseSocket also resets the caller's descriptor to -1.
    CloseSocket(n.socket);
    EXPECT_EQ(n.socket, -1);
}

// A reply that the emulator delivers in two TCP segments still counts as one reply: SocketSend
// keeps reading until the frame's end byte instead of returning after the first read.
TEST(NetTransport, ReplyInTwoSegmentsIsCollectedToItsEndByte)
{
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    emu.core().addFault({-1, 0, 1, FaultAction::Split, 0, 0, 80});
    tagNetwork n = tcpMedium(emu.tcpPort());
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_Success);
    EXPECT_EQ(reply.left(3), hex("A0 00 00"));
    CloseSocket(n.socket);
}

// Each emulator fault gives its own transport result. Each case opens a fresh connection with a
// 200 ms reply wait, so the Drop case ends on that wait.
TEST(NetTransport, ResultsOfBadReplies)
{
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    struct Case {
        FaultAction action;
        int result;
    } cases[] = {{FaultAction::Corrupt, TR_BadFrame}, {FaultAction::WrongAddress, TR_SrcMismatch},
                 {FaultAction::Drop, TR_NoReply}};
    for (const Case& c : cases) {
        // Faults are cleared first so that only the current case's fault applies to this exchange.
        emu.core().clearFaults();
        emu.core().addFault({-1, 0, 1, c.action});
        tagNetwork n = tcpMedium(emu.tcpPort(), 200);
        ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
        QByteArray reply;
        SendInfoRecord replyInfo;
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), c.result);
        EXPECT_LT(t.elapsed(), 5000); // the reply wait is 200 ms, the transport's default 15 s
        CloseSocket(n.socket);
    }
    // A reply addressed to another source than ours: 5.
    RawServer server;
    tagNetwork n = tcpMedium(server.port, 200);
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    // From here the test writes raw frames itself, so it can put a reply on the connection before
    // any request is sent.
    int peer = server.accept();
    const QByteArray other = EmulatorCore::BuildFrame(9, 0xFFFE, 0x41, 3, hex("A0 00 00 A2 00"));
    ASSERT_EQ(::send(peer, other.constData(), size_t(other.size()), MSG_NOSIGNAL), other.size());
    QByteArray reply;
    SendInfoRecord replyInfo;
    // The frame queued before SocketSend was called is not taken as the answer. No later frame
    // comes within 200 ms, so the result is TR_NoReply.
    EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_NoReply)
        << "a reply that came before the frame is not its reply";
    // Another copy is queued before the request, and a third arrives 100 ms after it. The
    // TR_DstMismatch result comes from judging the frame received after sending, not the queued
    // one.
    ASSERT_EQ(::send(peer, other.constData(), size_t(other.size()), MSG_NOSIGNAL), other.size());
    n.replyWait = 10000; // the late reply ends the wait, however busy the machine
    std::thread late([&] {
        QThread::msleep(100);
        ::send(peer, other.constData(), size_t(other.size()), MSG_NOSIGNAL);
    });
    EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_DstMismatch);
    late.join();
    ::close(peer);
    CloseSocket(n.socket);
}

// A late refusal of the first frame sits in the client's input when the second frame goes out. The
// second SocketSend must skip it and return the answer to its own frame.
TEST(NetTransport, StaleReplyDoesNotAnswerTheNextFrame)
{
    RawServer server;
    tagNetwork n = tcpMedium(server.port, 150);
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    int peer = server.accept();
    ASSERT_GE(peer, 0);
    QByteArray reply;
    SendInfoRecord replyInfo;
    // Nobody answers within 150 ms, so the first exchange ends in TR_NoReply while its bytes still
    // wait unread at the peer.
    EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_NoReply);
    // The controller takes the first frame (so that only the second one is
    // left for the answer below) and refuses it late, before the second frame goes.
    char first[4096];
    // Reading the first frame here leaves only the second frame for the answering thread's recv
    // below.
    ASSERT_GT(::recv(peer, first, sizeof first, 0), 0);
    QByteArray late = ack(6);
    ASSERT_EQ(::send(peer, late.constData(), size_t(late.size()), MSG_NOSIGNAL), late.size());
    // The pause lets the refusal reach the client's socket before the second SocketSend starts,
    // which is the case under test.
    QThread::msleep(50);
    std::thread answer([&] {
        char buf[4096];
        pollfd p{peer, POLLIN, 0};
        // kHangMs caps the thread's wait, so join returns even if the second frame never arrives.
        if (::poll(&p, 1, kHangMs) > 0 && ::recv(peer, buf, sizeof buf, 0) > 0) {
            QByteArray good = ack(0);
            ::send(peer, good.constData(), size_t(good.size()), MSG_NOSIGNAL);
        }
    });
    n.replyWait = 10000; // the answer ends the wait, however busy the machine
    EXPECT_EQ(SocketSend(n, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_Success);
    // A 0 here proves the reply is the answer to the second frame, not the stale refusal carrying
    // 6.
    EXPECT_EQ(uint8_t(reply[2]), 0);
    answer.join();
    ::close(peer);
    CloseSocket(n.socket);
}

// Sending 300000 bytes to a peer that has closed its end would raise SIGPIPE under the default
// signal action. The test only passes if SocketSend returns result codes instead.
TEST(NetTransport, PeerThatHangsUpGivesAResultNotASignal)
{
    RawServer server;
    tagNetwork n = tcpMedium(server.port, 300);
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    int peer = server.accept();
    ::close(peer);
    QThread::msleep(20);
    QByteArray big(300000, 'x');
    QByteArray reply;
    SendInfoRecord replyInfo;
    int r1 = SocketSend(n, request(), big, reply, replyInfo);
    int r2 = SocketSend(n, request(), big, reply, replyInfo);
    // The local send buffer may still accept the first send, which then waits for a reply, so
    // either result is allowed. By the second send the peer's reset is known and sending fails.
    EXPECT_TRUE(r1 == TR_SocketFailed || r1 == TR_NoReply) << r1;
    EXPECT_EQ(r2, TR_SocketFailed);
    CloseSocket(n.socket);
}

TEST(NetTransport, OpenFailures)
{
    // A port nobody listens on: refused at once.
    int port = 0;
    {
        // Leaving the scope closes the server, which leaves a port number that had a listener a
        // moment ago and now has none.
        RawServer s;
        port = s.port;
    }
    int sock = -1;
    EXPECT_EQ(OpenSocket(NetTcp, "127.0.0.1", port, sock), TR_SocketFailed);
    EXPECT_EQ(sock, -1);
    EXPECT_EQ(OpenSocket(NetTcp, "not an address", 80, sock), TR_SocketFailed);
    // A port number that does not fit 16 bits is refused, not cut to another port.
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    // Each of 0, a value above 65535 whose low 16 bits equal the emulator's port, and -1 fails.
    // The zero connection count shows that none of them was cut down into a connection to the
    // emulator.
    for (int bad : {0, 65536 + emu.tcpPort(), -1}) {
        EXPECT_EQ(OpenSocket(NetTcp, "127.0.0.1", bad, sock), TR_SocketFailed) << bad;
        EXPECT_EQ(sock, -1);
    }
    EXPECT_EQ(emu.connectionCount(), 0);
    // A connect mode value of 1 gives TR_Error, which is distinct from TR_SocketFailed.
    EXPECT_EQ(OpenSocket(1, "127.0.0.1", port, sock), TR_Error);

    // A bound UDP port is taken by the second opener.
    NetTransportSettings s;
    s.udpBindAddress = "127.0.0.1";
    // Local port 0 lets the system choose. The chosen port is then read back and requested again,
    // so the second opener asks for a port that is already bound.
    s.udpLocalPort = 0;
    int a = -1;
    ASSERT_EQ(OpenSocket(NetUdp, "127.0.0.1", 0, a, s), TR_SocketOpened);
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    getsockname(a, reinterpret_cast<sockaddr*>(&addr), &len);
    s.udpLocalPort = ntohs(addr.sin_port);
    int b = -1;
    EXPECT_EQ(OpenSocket(NetUdp, "127.0.0.1", 0, b, s), TR_SocketFailed);
    CloseSocket(a);

    // Sending without a socket.
    tagNetwork none;
    QByteArray reply;
    SendInfoRecord info;
    // A default tagNetwork was never opened, so SocketSend refuses it with TR_Error.
    EXPECT_EQ(SocketSend(none, request(), hex("A2 00 01 00 00"), reply, info), TR_Error);
}

TEST(NetTransport, ConnectThatHangsIsBounded)
{
    // A listener whose accept queue is full drops further handshakes: the
    // connect would wait for the system's own (long) limit.
    int listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Backlog 0 and no accept calls let the queue fill after a few connects. The loop keeps
    // opening until one attempt fails, at most eight times.
    ASSERT_EQ(::listen(listenFd, 0), 0);
    getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
    NetTransportSettings s;
    s.connectTimeoutMs = 300;
    std::vector<int> fillers;
    int result = TR_SocketOpened;
    QElapsedTimer t;
    for (int i = 0; i < 8 && result == TR_SocketOpened; ++i) {
        int fd = -1;
        // The clock restarts for each attempt, so the check below times only the failing connect
        // against its 300 ms limit.
        t.start();
        result = OpenSocket(NetTcp, "127.0.0.1", ntohs(a.sin_port), fd, s);
        // Opened descriptors are kept until the end so the queue stays full while later attempts
        // run.
        if (fd >= 0)
            fillers.push_back(fd);
    }
    EXPECT_EQ(result, TR_SocketFailed);
    EXPECT_LT(t.elapsed(), kHangMs); // 300 ms asked; the system's own limit is about two minutes
    for (int fd : fillers)
        CloseSocket(fd);
    ::close(listenFd);
}

// With sendUnit 1048, the 2405-byte payload alone exceeds two units, so the frame leaves as three
// datagrams to udpRemotePort. The emulator stores one frame whose payload equals the original.
TEST(NetTransport, UdpDatagramsInSendUnitsToTheGivenTarget)
{
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    tagNetwork n;
    n.connectMode = NetUdp;
    n.settings.broadcastAddress = "127.0.0.1";
    n.settings.udpBindAddress = "127.0.0.1";
    n.settings.udpLocalPort = 0;
    n.settings.udpRemotePort = emu.udpPort();
    n.ip = n.settings.broadcastAddress;
    n.replyWait = 500;
    n.sendUnit = 1048;
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, 0, n.socket, n.settings), TR_SocketOpened);
    // A frame of more than two send units leaves as three datagrams; the
    // emulator puts them together again.
    QByteArray payload = hex("A2 0A 01 00 00") + QByteArray(2400, '\x11');
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SocketSend(n, request(), payload, reply, replyInfo), TR_Success);
    ASSERT_EQ(emu.core().frames().size(), 1);
    EXPECT_EQ(emu.core().frames()[0].payload, payload);
    CloseSocket(n.socket);
}

// The reply wait is 120000 ms. requestInterruption on the sending QThread must end SocketSend with
// TR_NoReply well within kHangMs, which shows the wait watches the thread's interruption request.
TEST(NetTransport, StopRequestEndsAWaitEarly)
{
    RawServer server;
    tagNetwork n = tcpMedium(server.port, 120000);
    ASSERT_EQ(OpenSocket(n.connectMode, n.ip, n.port, n.socket, n.settings), TR_SocketOpened);
    int result = -1;
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QByteArray reply;
        SendInfoRecord info;
        result = SocketSend(n, request(), hex("A2 00 01 00 00"), reply, info);
    }));
    worker->start();
    // The pause lets the worker enter its wait before the stop is requested.
    QThread::msleep(100);
    worker->requestInterruption();
    ASSERT_TRUE(worker->wait(kHangMs)); // the reply wait is two minutes
    EXPECT_EQ(result, TR_NoReply);
    EXPECT_LT(t.elapsed(), kHangMs);
    CloseSocket(n.socket);
}
