#include "link/NetTransport.h"

#include "link/ServerMode.h"

#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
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

bool stopRequested()
{
    QThread* t = QThread::currentThread();
    return t && t->isInterruptionRequested();
}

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
        if (stopRequested())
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

// Drops whatever is waiting on the socket (a late reply to an earlier
// attempt must not be taken as the reply to the next frame).
void drainSocket(int fd)
{
    char buf[4096];
    for (int i = 0; i < 256; ++i) {
        ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0)
            break;
    }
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

QByteArray SocketReadReply(const QString& networkId, int serverMode, int connectMode, int pollMs, int waitMs,
                           int socket)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    if (serverMode) {
        int interval = pollMs > 0 ? pollMs : 5;
        for (;;) {
            got += ServerRecvFrom(networkId);
            if (got.contains(char(kEndByte)) || got.size() >= kReplyCollectLimit)
                break;
            if (timer.elapsed() >= waitMs || stopRequested())
                break;
            QThread::msleep(ulong(interval));
        }
        return got;
    }
    if (socket < 0)
        return got;
    char buf[4096];
    for (;;) {
        qint64 left = waitMs - timer.elapsed();
        if (left <= 0 || !waitReady(socket, POLLIN, int(left)))
            break;
        ssize_t n = ::recv(socket, buf, sizeof buf, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (n <= 0) // the peer closed the connection, or an error
            break;
        got.append(buf, n);
        if (got.contains(char(kEndByte)) || got.size() >= kReplyCollectLimit)
            break;
    }
    Q_UNUSED(connectMode);
    return got;
}

int SocketSend(tagNetwork& net, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo)
{
    reply.clear();
    const QByteArray frame = BuildLinkFrame(info, payload);
    const int unit = net.sendUnit > 0 ? net.sendUnit : 1048;
    const int wait = net.replyWait > 0 ? net.replyWait : 15000;
    if (net.serverMode) {
        ServerRecvFrom(net.networkId); // a stale reply must not answer this frame
        for (qsizetype off = 0; off < frame.size(); off += unit)
            if (!ServerSendTo(net.networkId, frame.mid(off, unit)))
                return TR_WriteRefused;
    } else {
        if (net.socket < 0)
            return TR_Error;
        drainSocket(net.socket);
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
            }
        } else {
            for (qsizetype off = 0; off < frame.size(); off += unit) {
                qsizetype len = std::min<qsizetype>(unit, frame.size() - off);
                if (!sendAll(net.socket, frame.constData() + off, len, wait))
                    return TR_SocketFailed;
            }
        }
    }
    QByteArray received = SocketReadReply(net.networkId, net.serverMode, net.connectMode, 5, wait, net.socket);
    return EvaluateReply(received, info, reply, replyInfo);
}

} // namespace kestrova
