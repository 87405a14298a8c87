/*
 * Serves the emulated controller from one background thread. start binds a non-blocking TCP
 * listener and UDP socket on free loopback ports and opens a wake pipe, then loop polls them.
 * Bytes from each TCP client or UDP peer go to that peer's own EmulatorCore session. The replies
 * are timed by that peer's ReplyPacer, queued as Outgoing entries and sent once due. stop raises
 * the flag, writes to the pipe so poll returns, joins the thread and closes every socket, so a
 * later start binds afresh.
 */
#include "support/ControllerEmulator.h"

#include "support/PacedReplies.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <algorithm>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace kestrova::test {

namespace {

using Clock = std::chrono::steady_clock;

// Port 0 lets the system pick a free port, which getsockname reads back into `port`; any failing
// step closes the socket and returns -1, and only stream sockets listen.
int boundSocket(int type, int& port)
{
    int fd = ::socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0
        || (type == SOCK_STREAM && ::listen(fd, 16) < 0)
        || getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) < 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// The socket is non-blocking, so send may take part of the bytes; on EAGAIN or EINTR it waits up
// to 10 ms for room, every try counts towards the 1000, and any other error returns with the rest
// unsent. MSG_NOSIGNAL keeps a peer that hung up from raising SIGPIPE.
void sendAllTcp(int fd, const QByteArray& b)
{
    qsizetype done = 0;
    for (int spins = 0; done < b.size() && spins < 1000; ++spins) {
        ssize_t n = ::send(fd, b.constData() + done, size_t(b.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 10);
            continue;
        }
        return;
    }
}

// One accepted connection, with a session and pacer of its own so its delays never shift another
// connection's replies.
struct Client {
    int fd = -1;
    std::unique_ptr<EmulatorCore::Session> session;
    ReplyPacer pacer;
};

struct Outgoing {
    Clock::time_point due;
    // Ids start at 1, so -1 never names a TCP client.
    long long client = -1; // TCP client id, or -1 for UDP
    sockaddr_in to{};
    QByteArray bytes;
};

} // namespace

ControllerEmulator::ControllerEmulator(std::shared_ptr<EmulatorCore> core) : m_core(std::move(core)) {}

ControllerEmulator::~ControllerEmulator() { stop(); }

bool ControllerEmulator::start()
{
    // A second start while running keeps the bound sockets and ports.
    if (m_thread.joinable())
        return true;
    m_tcpListen = boundSocket(SOCK_STREAM, m_tcpPort);
    m_udp = boundSocket(SOCK_DGRAM, m_udpPort);
    if (m_tcpListen < 0 || m_udp < 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) < 0) {
        // stop closes whichever of the sockets and pipe were opened.
        stop();
        return false;
    }
    // Reset so that a start after stop runs the loop again.
    m_stop = false;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void ControllerEmulator::stop()
{
    m_stop = true;
    // One byte makes the wake end readable, so a poll waiting in loop returns at once and sees
    // m_stop.
    if (m_wake[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    // Each descriptor is set to -1, so the destructor's stop after an explicit stop closes nothing
    // twice.
    for (int* fd : {&m_tcpListen, &m_udp, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void ControllerEmulator::loop()
{
    // All per-peer state lives on the loop's thread only, so it needs no lock.
    std::map<long long, Client> clients;
    std::map<std::string, std::unique_ptr<EmulatorCore::Session>> udpSessions;
    std::map<std::string, ReplyPacer> udpPacers;
    std::vector<Outgoing> out;
    long long nextId = 1;

    // Each connection (and each UDP peer) is a controller working through its
    // frames one at a time: a late reply holds back the ones after it.
    auto schedule = [&](const QList<EmulatorReply>& replies, long long client, const sockaddr_in* to,
                        ReplyPacer& pacer) {
        // One due time per reply, in the same order as `replies`.
        const std::vector<Clock::time_point> due = pacer.schedule(replies, Clock::now());
        for (qsizetype i = 0; i < replies.size(); ++i) {
            const EmulatorReply& r = replies[i];
            Outgoing o;
            o.due = due[size_t(i)];
            o.client = client;
            if (to)
                o.to = *to;
            o.bytes = r.bytes;
            out.push_back(o);
        }
    };

    while (!m_stop) {
        // Replies that are due leave first.
        const Clock::time_point now = Clock::now();
        // Waits at most 20 ms. A pending reply shortens this to its time plus 1, because
        // duration_cast truncates: a reply due in 3.7 ms gives 3 + 1 = 4 ms, so poll does not wake
        // just before it is due.
        int timeout = 20;
        // Due replies leave in the order they are due.
        std::stable_sort(out.begin(), out.end(), [](const Outgoing& a, const Outgoing& b) { return a.due < b.due; });
        for (auto it = out.begin(); it != out.end();) {
            if (it->due > now) {
                timeout = std::min<int>(timeout,
                    int(std::chrono::duration_cast<std::chrono::milliseconds>(it->due - now).count()) + 1);
                ++it;
                continue;
            }
            // UDP replies go back to the sender's address. A TCP reply whose client was already
            // removed is dropped, yet still erased from the queue.
            if (it->client < 0) {
                ::sendto(m_udp, it->bytes.constData(), size_t(it->bytes.size()), MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr*>(&it->to), sizeof it->to);
            } else if (auto c = clients.find(it->client); c != clients.end()) {
                sendAllTcp(c->second.fd, it->bytes);
                // Closing here drops the client, so any later replies queued for it are skipped.
                if (m_closeAfterReply) {
                    ::close(c->second.fd);
                    clients.erase(c);
                }
            }
            it = out.erase(it);
        }

        std::vector<pollfd> fds;
        std::vector<long long> ids;
        // Slots 0 to 2 are fixed (wake, listener, UDP); client sockets follow from slot 3, with
        // `ids` kept parallel to them.
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_tcpListen, POLLIN, 0});
        fds.push_back({m_udp, POLLIN, 0});
        for (auto& [id, c] : clients) {
            fds.push_back({c.fd, POLLIN, 0});
            ids.push_back(id);
        }
        int r = ::poll(fds.data(), nfds_t(fds.size()), std::max(timeout, 1));
        // On a timeout or error, the loop goes back to the top to send what has become due.
        if (r <= 0)
            continue;
        if (fds[1].revents & POLLIN) {
            // The listener is non-blocking, so this accepts every pending connection until accept4
            // fails.
            for (;;) {
                int fd = ::accept4(m_tcpListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0)
                    break;
                clients[nextId++] = Client{fd, m_core->newSession(), ReplyPacer()};
                ++m_connections;
            }
        }
        if (fds[2].revents & POLLIN) {
            char buf[65536];
            for (;;) {
                sockaddr_in from{};
                socklen_t len = sizeof from;
                ssize_t n = ::recvfrom(m_udp, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
                if (n < 0)
                    break;
                // The raw network-order address and port tell peers apart; each peer's session and
                // pacer are made on its first datagram and kept until the loop ends.
                const std::string key = std::to_string(from.sin_addr.s_addr) + ":" + std::to_string(from.sin_port);
                auto& s = udpSessions[key];
                if (!s)
                    s = m_core->newSession();
                schedule(s->feed(QByteArray(buf, int(n))), -1, &from, udpPacers[key]);
            }
        }
        for (size_t k = 3; k < fds.size(); ++k) {
            // POLLHUP and POLLERR are included so a closed connection is read, gets 0 or an error,
            // and is removed.
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            auto c = clients.find(ids[k - 3]);
            if (c == clients.end())
                continue;
            char buf[65536];
            ssize_t n = ::recv(c->second.fd, buf, sizeof buf, 0);
            if (n > 0) {
                schedule(c->second.session->feed(QByteArray(buf, int(n))), c->first, nullptr, c->second.pacer);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                ::close(c->second.fd);
                clients.erase(c);
            }
        }
    }
    // Client sockets are closed when the loop ends; the UDP sessions go with their maps.
    for (auto& [id, c] : clients)
        ::close(c.fd);
}

} // namespace kestrova::test
