/*
 * A POSIX TCP client that plays a controller. connectTo makes a non-blocking loopback connection
 * with a bounded wait, then starts a reader thread. run polls the socket, collects bytes, cuts
 * them into frames at each kEndByte, and passes every frame to the handler, sending back any
 * non-empty answer. m_mutex guards the buffers, handler and frame count, and m_changed wakes
 * waitFrames and waitClosed. close stops and joins the reader before it closes the socket.
 */
#include "ServerModeClient.h"

#include "link/LinkFrame.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova::test {

QByteArray ServerModeAnnouncement(const QByteArray& networkId, int payloadLength)
{
    // The payload is at least 2 bytes so the two lead bytes fit; the rest starts as zeros.
    QByteArray p(std::max(payloadLength, 2), char(0));
    p[0] = char(0xA4);
    p[1] = char(0x08);
    // Writes only inside the payload, so a short payload cuts later fields: with 40 bytes, only
    // the first five bytes of the network id remain.
    auto put = [&p](int at, const QByteArray& bytes) {
        for (int i = 0; i < bytes.size() && at + i < p.size(); ++i)
            p[at + i] = bytes[i];
    };
    put(7, "LEDCTRL1");
    put(15, QByteArray::fromHex("C0A80132"));   // 192.168.1.50
    put(19, QByteArray::fromHex("FFFFFF00"));   // 255.255.255.0
    put(23, QByteArray::fromHex("C0A80101"));   // 192.168.1.1
    put(27, QByteArray::fromHex("8D13"));       // port 5005
    put(29, QByteArray::fromHex("0011223344AA"));
    // At most 12 id bytes are used; a shorter id leaves zeros after it.
    put(35, networkId.left(12));
    SendInfoRecord header;
    header.DstAddr = 0;
    header.SrcAddr = 0xFFFE;
    header.DeviceType = 0x51;
    header.ProtocolVer = 3;
    return BuildLinkFrame(header, p);
}

ServerModeClient::~ServerModeClient() { close(); }

bool ServerModeClient::connectTo(int port, int timeoutMs)
{
    // Non-blocking, so the connect can be bounded by poll instead of blocking.
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int r = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // EINPROGRESS is the normal answer of a non-blocking connect; any other error fails at once.
    if (r != 0 && errno != EINPROGRESS) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    pollfd p{ m_fd, POLLOUT, 0 };
    int err = 0;
    socklen_t len = sizeof err;
    // Writable means the connect finished, and SO_ERROR tells whether it succeeded. A timeout, a
    // poll error or a refusal all close the socket and leave m_fd at -1.
    if (::poll(&p, 1, timeoutMs) != 1 || ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    // Cleared before the thread starts, so a stop left over from an earlier close does not end the
    // new reader.
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void ServerModeClient::setHandler(Handler handler)
{
    // run copies m_handler under this same mutex, so the handler can be replaced while frames
    // arrive.
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

bool ServerModeClient::send(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
        // SIGPIPE.
        ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR))
            continue;
        // The socket buffer is full: wait up to 2 s until it is writable, then retry; if it stays
        // full, fail with part of the bytes already sent.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{ m_fd, POLLOUT, 0 };
            if (::poll(&p, 1, 2000) != 1)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool ServerModeClient::waitClosed(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // The predicate is checked under the lock that run holds while it sets m_closed, so the
    // notification cannot be missed.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_closed.load(); });
}

bool ServerModeClient::waitFrames(int count, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // m_frames counts frames already handled and answered, not bytes received.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_frames >= count; });
}

QByteArray ServerModeClient::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

int ServerModeClient::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

void ServerModeClient::close()
{
    // run checks the flag between polls of at most 20 ms, so the join waits about that long.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so that a later send fails and a second close does nothing.
    m_fd = -1;
}

void ServerModeClient::run()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd p{ m_fd, POLLIN, 0 };
        int ready = ::poll(&p, 1, 20);
        if (ready <= 0)
            continue;
        ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // Zero means the peer closed the connection and a negative value is an error; both mark
        // the connection closed, wake waiters and end the thread, but the socket stays open until
        // close.
        if (n <= 0) {
            std::lock_guard lock(m_mutex);
            m_closed = true;
            m_changed.notify_all();
            return;
        }
        std::vector<QByteArray> frames;
        Handler handler;
        {
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, n);
            m_unframed.append(buffer, n);
            // Each frame keeps its end byte; bytes after the last end byte wait in m_unframed for
            // the next read.
            for (qsizetype end; (end = m_unframed.indexOf(char(kEndByte))) >= 0;) {
                frames.push_back(m_unframed.left(end + 1));
                m_unframed.remove(0, end + 1);
            }
            // The handler is copied under the lock and called without it, so a slow handler does
            // not block setHandler or the readers.
            handler = m_handler;
        }
        for (const QByteArray& f : frames) {
            QByteArray answer = handler ? handler(f) : QByteArray();
            if (!answer.isEmpty())
                send(answer);
            // A frame is counted only after its answer is sent, so when waitFrames(n) succeeds,
            // the answers to the first n frames are already sent.
            std::lock_guard lock(m_mutex);
            ++m_frames;
            m_changed.notify_all();
        }
    }
}

} // namespace kestrova::test
