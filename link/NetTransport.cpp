#include "link/NetTransport.h"

#include "link/LinkWaits.h"
#include "link/ServerMode.h"

#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova {

namespace {

// Waits are cut into slices so that a stop request ends them early.
constexpr int kWaitSliceMs = 50;

bool toAddress(const QString& ip, int port, sockaddr_in& addr)
{
    addr = {};
    if (port < 0 || port > 65535) // a port that does not fit is not cut to another one
        return false;
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    return inet_pton(AF_INET, ip.trimmed().toLatin1().constData(), &addr.sin_addr) == 1;
}

bool setNonBlocking(int fd, bool on)
{
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

// Waits until fd is ready for events or the time is up; false on time-out,
// error or stop request.
bool waitReady(int fd, short events, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (StopRequested())
            return false;
        qint64 left = waitMs - timer.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, int(std::min<qint64>(left, kWaitSliceMs)));
        if (r > 0)
            return true;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

int openTcp(const QString& ip, int port, int& socket, const NetTransportSettings& settings)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return TR_SocketCreateFailed;
    sockaddr_in addr;
    if (port == 0 || !toAddress(ip, port, addr) || !setNonBlocking(fd, true)) {
        ::close(fd);
        return TR_SocketFailed;
    }
    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (r < 0 && errno != EINPROGRESS) {
        ::close(fd);
        return TR_SocketFailed;
    }
    if (r < 0) {
        int wait = settings.connectTimeoutMs > 0 ? settings.connectTimeoutMs : NetTransportSettings().connectTimeoutMs;
        int err = 0;
        socklen_t len = sizeof err;
        if (!waitReady(fd, POLLOUT, wait) || getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0 || err != 0) {
            ::close(fd);
            return TR_SocketFailed;
        }
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    socket = fd;
    return TR_SocketOpened;
}

int openUdp(int& socket, const NetTransportSettings& settings)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return TR_SocketCreateFailed;
    int one = 1;
    sockaddr_in addr;
    if (setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) < 0
        || !toAddress(settings.udpBindAddress, settings.udpLocalPort, addr)
        || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || !setNonBlocking(fd, true)) {
        ::close(fd);
        return TR_SocketFailed;
    }
    socket = fd;
    return TR_SocketOpened;
}

bool sendAll(int fd, const char* data, qsizetype size, int waitMs)
{
    qsizetype done = 0;
    while (done < size) {
        ssize_t n = ::send(fd, data + done, size_t(size - done), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitReady(fd, POLLOUT, waitMs))
            continue;
        return false;
    }
    return true;
}

int16_t low16(int v) { return int16_t(v & 0xFFFF); }

// Replies of a server-mode connection are looked for every 5 ms.
constexpr int kServerPollMs = 5;

// What a socket received: at most one wait for the first byte, then what is
// there. A TCP peer that closed (or a failed socket) ends the reading.
ReplyReader socketReader(int fd, int connectMode)
{
    return [fd, connectMode](QByteArray& out, int waitMs) {
        if (waitMs > 0 && !waitReady(fd, POLLIN, waitMs))
            return true; // the wait ran out (or the thread was asked to stop): nothing more
        char buf[4096];
        for (int i = 0; i < 16; ++i) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                out.append(buf, n);
                // A waited-for read that brought a reply's end is done: what
                // may follow stays on the socket for the next look.
                if (waitMs > 0 && std::memchr(buf, kEndByte, size_t(n)))
                    return true;
                continue;
            }
            if (n == 0)
                return connectMode == NetUdp; // an empty datagram; on TCP the peer closed
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        return true;
    };
}

ReplyReader serverReader(const QString& networkId)
{
    return PollingReader([networkId] { return ServerRecvFrom(networkId); });
}

ReplyReader replyReader(const tagNetwork& net)
{
    return net.serverMode ? serverReader(net.networkId) : socketReader(net.socket, net.connectMode);
}

int replySlice(const tagNetwork& net) { return net.serverMode ? kServerPollMs : kWaitSliceMs; }

// Closes the connection and opens it again, so that no reply of what was
// sent on it before can come in any more. Server mode drops the controller's
// connection and waits (up to the reply wait) until it has connected and
// announced itself again.
bool reopenConnection(tagNetwork& net, int waitMs)
{
    net.ledger.reset();
    if (net.serverMode) {
        ServerDropConnection(net.networkId);
        return ServerWaitOnline(net.networkId, waitMs);
    }
    CloseSocket(net.socket);
    int fd = -1;
    const int r = OpenSocket(net.connectMode, net.ip, net.port, fd, net.settings);
    net.socket = fd;
    return r == TR_SocketOpened;
}

// Writes the frame: in pieces of unit bytes to server mode and as datagrams,
// whole on a TCP connection. Result 11 when all went out.
int writeFrame(tagNetwork& net, const QByteArray& frame, int unit, int waitMs, bool& anySent)
{
    anySent = false;
    if (net.serverMode) {
        for (qsizetype off = 0; off < frame.size(); off += unit) {
            if (!ServerSendTo(net.networkId, frame.mid(off, unit)))
                return TR_WriteRefused;
            anySent = true;
        }
        return TR_Success;
    }
    if (net.connectMode == NetUdp) {
        sockaddr_in to;
        if (!toAddress(net.ip, net.settings.udpRemotePort, to))
            return TR_SocketFailed;
        for (qsizetype off = 0; off < frame.size(); off += unit) {
            QByteArray piece = frame.mid(off, unit);
            ssize_t n = ::sendto(net.socket, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL,
                                 reinterpret_cast<sockaddr*>(&to), sizeof to);
            if (n < 0)
                return TR_SocketFailed;
            anySent = true;
        }
        return TR_Success;
    }
    // A TCP connection is one stream of bytes: the frame goes out whole in
    // one write (pieces of a send unit would only cost a system call and a
    // wake-up of the controller each; they matter for datagrams).
    anySent = true; // a write that fails may have left in part
    if (!sendAll(net.socket, frame.constData(), frame.size(), waitMs))
        return TR_SocketFailed;
    return TR_Success;
}

} // namespace

int OpenSocket(int connectMode, const QString& ip, int port, int& socket, const NetTransportSettings& settings)
{
    QThread::yieldCurrentThread();
    socket = -1;
    if (connectMode == NetTcp)
        return openTcp(ip, port, socket, settings);
    if (connectMode == NetUdp)
        return openUdp(socket, settings);
    return TR_Error;
}

void CloseSocket(int& socket)
{
    if (socket >= 0) {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }
    socket = -1;
}

int EvaluateReply(const QByteArray& received, const SendInfoRecord& request, QByteArray& reply,
                  SendInfoRecord& replyInfo)
{
    if (received.isEmpty())
        return TR_NoReply;
    SendInfoRecord parsed = replyInfo;
    int result = TR_NoReply;
    QByteArray payload;
    ParseLinkFrame(received, parsed, result, payload);
    if (result != TR_Success)
        return result;
    replyInfo = parsed;
    reply = payload.left(kReplyBufferSize);
    if (low16(parsed.DstAddr) != low16(request.SrcAddr))
        return TR_DstMismatch;
    if (low16(parsed.SrcAddr) != low16(request.DstAddr))
        return TR_SrcMismatch;
    return TR_Success;
}

TakeResult SocketReadReply(tagNetwork& net, int pollMs, int waitMs, QByteArray& reply)
{
    if (!net.serverMode && net.socket < 0) {
        reply.clear();
        return TakeResult::Nothing;
    }
    return TakeReply(net.ledger, replyReader(net), waitMs, net.serverMode ? std::max(1, pollMs) : kWaitSliceMs, reply);
}

int SocketSend(tagNetwork& net, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed)
{
    reply.clear();
    const QByteArray frame = BuildLinkFrame(info, payload);
    if (frame.isEmpty()) // a payload or a header field the frame cannot hold
        return TR_SocketFailed;
    const int unit = net.sendUnit > 0 ? net.sendUnit : 1048;
    const int wait = net.replyWait > 0 ? net.replyWait : 15000;
    if (!net.serverMode && net.socket < 0)
        return TR_Error;

    // Every reply still owed is read first, so the next one answers this frame.
    switch (CatchUp(net.ledger, replyReader(net), wait, replySlice(net), awaitOwed)) {
    case CatchUpResult::InStep:
        break;
    case CatchUpResult::Failed:
        return TR_SocketFailed;
    case CatchUpResult::OutOfStep:
        if (StopRequested() || !reopenConnection(net, wait))
            return net.serverMode ? TR_WriteRefused : TR_SocketFailed;
        break;
    }

    bool anySent = false;
    ++net.ledger.owed;
    const int written = writeFrame(net, frame, unit, wait, anySent);
    if (!anySent)
        --net.ledger.owed;
    if (written != TR_Success)
        return written;

    QByteArray received;
    switch (SocketReadReply(net, kServerPollMs, wait, received)) {
    case TakeResult::Reply:
        --net.ledger.owed;
        break;
    case TakeResult::Incomplete:
        return TR_BadFrame;
    case TakeResult::Nothing:
        return TR_NoReply;
    case TakeResult::Failed: // the peer closed before a whole reply came
        return received.isEmpty() ? TR_NoReply : TR_BadFrame;
    }
    return EvaluateReply(received, info, reply, replyInfo);
}

} // namespace kestrova
