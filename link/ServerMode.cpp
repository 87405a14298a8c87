/*
 * A process-wide TCP server that lets controllers connect in and addresses each one by the network
 * id it announces. The accept thread puts each new socket into the first free of the 255 managed
 * slots and starts a detached reader for it. The reader cuts the byte stream at end bytes and
 * passes each frame to takeFrame, which either records an announcement (id, online, rank) or
 * queues the raw reply in the slot's unclaimed bytes. Send tasks find a slot by id through
 * findSlot for sendTo, recvFrom and dropConnection. The slot table and reader count are shared
 * under m_mutex, and a per-slot generation makes late actions on a freed slot do nothing.
 */
#include "link/ServerMode.h"

#include "link/LinkFrame.h"
#include "link/LinkWaits.h"
#include "model/ScreenList.h"

#include <QElapsedTimer>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace kestrova {

namespace {

constexpr int kPollMs = 200;              // how often the threads look at the stop flag
constexpr int kRecvChunk = 2920;          // one receive
// When this is exceeded, only the newest half (32768 bytes) is kept.
constexpr int kMaxUnframed = 64 * 1024;   // bytes kept while waiting for an end byte
constexpr int kSendTimeoutMs = 5000;      // one send on a slow connection
constexpr int kSendBufferSize = 65536;
constexpr int kListenBacklog = 128;  // many controllers may reconnect at once
// Trimmed from the front a whole frame at a time, so the oldest replies go first.
constexpr int kMaxUnclaimed = 64 * 1024;  // reply bytes kept for a connection nobody reads
constexpr int kOnlinePollMs = 20;         // how often ServerWaitOnline looks

// An accepted socket. Closed when the last user lets go of it, so a send
// task never writes to a descriptor number that was reused meanwhile.
struct Connection {
    // Owns the descriptor: only the destructor closes it, so the number stays reserved while any
    // reader or sender still holds the shared pointer.
    explicit Connection(int f) : fd(f) {}
    ~Connection() { ::close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Wakes the reader and makes further sends fail.
    void shutdown() { ::shutdown(fd, SHUT_RDWR); }

    const int fd;
    // Held for a whole send loop, so two send tasks writing to the same controller cannot
    // interleave their frames on the stream.
    std::mutex sendMutex;
};

// One entry per slot, read and written only under Server::m_mutex.
struct ClientRecord {
    std::shared_ptr<Connection> connection; // none: the slot is free
    QString networkId;     // as announced, up to the first zero byte
    QByteArray unclaimed;  // the raw bytes of every reply frame not yet claimed, in order
    bool online = false;
    qint64 lastActivityMs = 0;
    // Starts at 0 (never announced); the first announcement gives highest live rank + 1, and
    // closeSlot moves higher ranks down one, so live ranks stay 1..n. Example: ranks 1, 2, 3;
    // closing rank 2 turns 3 into 2.
    int order = 0;          // rank of the connection among the live ones
    // Readers and dropConnection carry the generation they saw; a mismatch means the slot was
    // freed (and maybe reused), so their update or close is ignored. It is only ever increased, so
    // an old value never matches again.
    quint64 generation = 0; // changes whenever the slot is freed
};

// The single instance is reached through server(); start and stop are serialised by m_control, the
// table by m_mutex.
class Server {
public:
    ~Server() { stop(); }

    int start(const QString& ip, int port);
    void stop();
    int sendTo(const QString& id, const QByteArray& bytes);
    QByteArray recvFrom(const QString& id);
    int dropConnection(const QString& id);
    bool isOnline(const QString& id) const;
    void closeSlot(int slot, quint64 generation, bool anyGeneration);
    void ageNow();
    int state() const { return m_state.load(); }
    int listenPort() const { return m_listenPort.load(); }
    std::vector<ServerSlotInfo> connectedSlots();
    void setClock(std::function<qint64()> clock);

private:
    qint64 now();
    int findSlot(const QString& id) const; // under m_mutex
    void acceptLoop();
    void ageLoop();
    void readLoop(int slot, quint64 generation, std::shared_ptr<Connection> connection);
    void takeFrame(int slot, quint64 generation, const QByteArray& frame);

    std::mutex m_control; // start and stop
    // 0 never started, 1 running, 2 stopped.
    std::atomic<int> m_state{ 0 };
    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_listenPort{ 0 };
    int m_listenFd = -1;
    std::thread m_acceptThread;
    std::thread m_ageThread;
    std::mutex m_ageMutex;
    std::condition_variable m_ageWake;

    mutable std::mutex m_mutex; // the table and the reader count
    std::array<ClientRecord, kServerSlotCount> m_slots;
    // Counts detached readers; raised under m_mutex before a reader thread starts and lowered as
    // its last step, so stop can wait until every reader has left.
    int m_readers = 0;
    std::condition_variable m_readersDone;

    std::mutex m_clockMutex;
    // Held as a shared pointer to a const function, so now() copies the pointer under m_clockMutex
    // and calls the clock without holding it while setClock may replace it.
    std::shared_ptr<const std::function<qint64()>> m_clock;
};

// A function-local static; its destructor runs stop at process exit.
Server& server()
{
    static Server s;
    return s;
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reads d[at..at+3]; callers check that d is long enough.
QString dotted(const QByteArray& d, int at)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(uint8_t(d[at]))
        .arg(uint8_t(d[at + 1]))
        .arg(uint8_t(d[at + 2]))
        .arg(uint8_t(d[at + 3]));
}

// mid clamps to the data, so a short d gives a shorter text; the text ends at its first zero byte.
QString text8(const QByteArray& d, int at, int length)
{
    QByteArray t = d.mid(at, length);
    qsizetype zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    return QString::fromLatin1(t);
}

qint64 Server::now()
{
    std::shared_ptr<const std::function<qint64()>> clock;
    {
        std::lock_guard lock(m_clockMutex);
        clock = m_clock;
    }
    return clock ? (*clock)() : steadyMs();
}

void Server::setClock(std::function<qint64()> clock)
{
    std::lock_guard lock(m_clockMutex);
    m_clock = clock ? std::make_shared<const std::function<qint64()>>(std::move(clock)) : nullptr;
}

// Returns 0 when already running, for a port outside 0..65535, an address inet_pton cannot parse,
// or a failing socket, bind or listen.
int Server::start(const QString& ip, int port)
{
    std::lock_guard control(m_control);
    if (m_state == 1)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    if (port < 0 || port > 65535 || inet_pton(AF_INET, ip.trimmed().toLatin1().constData(), &addr.sin_addr) != 1)
        return 0;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    // SO_REUSEADDR lets a restart bind the port while connections of the previous run linger in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, kListenBacklog) != 0) {
        ::close(fd);
        return 0;
    }
    // With port 0 the kernel picks the port; getsockname reads the one actually bound for
    // ServerListenPort.
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    {
        std::lock_guard lock(m_mutex);
        // Every slot is reset with its generation carried on, so no generation captured before
        // this point can match again.
        for (ClientRecord& r : m_slots) {
            quint64 generation = r.generation + 1;
            r = ClientRecord();
            r.generation = generation;
        }
    }
    m_listenFd = fd;
    m_listenPort = ntohs(bound.sin_port);
    // The stop flag is cleared before the threads start, and the state is set to 1 only once both
    // are running.
    m_stop = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    m_ageThread = std::thread([this] { ageLoop(); });
    m_state = 1;
    return 1;
}

// Order matters: the accept and ageing threads are joined before the listening descriptor is
// closed, so neither polls a closed descriptor; then the connections are shut down and the readers
// awaited.
void Server::stop()
{
    std::lock_guard control(m_control);
    if (m_state != 1)
        return;
    m_stop = true;
    {
        std::lock_guard lock(m_ageMutex);
        m_ageWake.notify_all();
    }
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (m_ageThread.joinable())
        m_ageThread.join();
    ::close(m_listenFd);
    m_listenFd = -1;
    m_listenPort = 0;
    // Wake every reader and wait until the last one has left.
    std::unique_lock lock(m_mutex);
    for (ClientRecord& r : m_slots)
        if (r.connection)
            r.connection->shutdown();
    // The wait releases m_mutex, which readers need for closeSlot and for lowering the count.
    m_readersDone.wait(lock, [this] { return m_readers == 0; });
    for (ClientRecord& r : m_slots) {
        quint64 generation = r.generation + 1;
        r = ClientRecord();
        r.generation = generation;
    }
    // Start only refuses state 1, so a stopped server can be started again.
    m_state = 2;
}

void Server::acceptLoop()
{
    // Polling with a 200 ms timeout lets the loop see m_stop without blocking in accept.
    while (!m_stop) {
        pollfd p{ m_listenFd, POLLIN, 0 };
        int ready = ::poll(&p, 1, kPollMs);
        if (ready <= 0)
            continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // On these resource errors the pending connection stays queued and poll reports it
            // again at once, so the loop sleeps instead of spinning.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        int size = kSendBufferSize;
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        // 5000 ms gives {5 s, 0 µs}; a blocking send that stalls longer fails, and sendTo then
        // returns 0.
        timeval tv{ kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000 };
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        // TCP_NODELAY sends each small frame at once instead of holding it back to coalesce.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto connection = std::make_shared<Connection>(fd);
        const qint64 t = now();
        std::lock_guard lock(m_mutex);
        int slot = -1;
        // Only slots 0..254 take connections; slot 255 never gets one here.
        for (int i = 0; i < kServerManagedSlots; ++i)
            if (!m_slots[size_t(i)].connection) {
                slot = i;
                break;
            }
        if (slot < 0)
            continue; // every managed slot is taken: the connection is closed at once
        ClientRecord& r = m_slots[size_t(slot)];
        r.connection = connection;
        r.networkId.clear();
        r.unclaimed.clear();
        r.online = false;
        r.lastActivityMs = t;
        r.order = 0;
        // The reader is given the generation of this use of the slot, so its later closeSlot and
        // takeFrame calls cannot touch a successor.
        const quint64 generation = r.generation;
        // Raised before the thread exists, so a stop running now waits for this reader too.
        ++m_readers;
        // If the thread cannot be created, the count is undone, the slot freed with a new
        // generation, and the socket closes when the local pointer goes.
        try {
            std::thread([this, slot, generation, connection] { readLoop(slot, generation, connection); }).detach();
        } catch (const std::system_error&) {
            --m_readers;
            r.connection.reset();
            ++r.generation;
        }
    }
}

// Runs detached on its own thread for one connection until the peer closes, the socket is shut
// down, an error occurs or the server stops; then it frees its slot.
void Server::readLoop(int slot, quint64 generation, std::shared_ptr<Connection> connection)
{
    QByteArray unframed;
    char chunk[kRecvChunk];
    while (!m_stop) {
        pollfd p{ connection->fd, POLLIN, 0 };
        int ready = ::poll(&p, 1, kPollMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        // MSG_DONTWAIT keeps a spurious poll wakeup from blocking the reader past the stop check.
        ssize_t n = ::recv(connection->fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0)
            break; // the peer closed, or the ageing / StopServer shut it down
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            break;
        }
        unframed.append(chunk, n);
        // A frame ends at its end byte; the escaped body never holds one.
        for (qsizetype end; (end = unframed.indexOf(char(kEndByte))) >= 0;) {
            QByteArray frame = unframed.left(end + 1);
            unframed.remove(0, end + 1);
            // Bytes ending at an end byte with no preamble byte in them are dropped.
            if (frame.contains(char(kPreambleByte)))
                takeFrame(slot, generation, frame);
        }
        // Example: 70000 bytes with no end byte lose the first 37232 and keep the last 32768.
        if (unframed.size() > kMaxUnframed)
            unframed.remove(0, unframed.size() - kMaxUnframed / 2); // garbage without an end byte
    }
    // Frees the slot only if it still holds this connection's generation; releasing the own
    // pointer then lets the descriptor close once senders let go.
    closeSlot(slot, generation, false);
    connection.reset();
    // The count is lowered last, under m_mutex, and stop is woken to recheck it.
    std::lock_guard lock(m_mutex);
    --m_readers;
    m_readersDone.notify_all();
}

// Parses the frame outside the lock; frames that do not parse cleanly are ignored and do not count
// as activity.
void Server::takeFrame(int slot, quint64 generation, const QByteArray& frame)
{
    SendInfoRecord header;
    int result = TR_NoReply;
    QByteArray payload;
    ParseLinkFrame(frame, header, result, payload);
    if (result != TR_Success)
        return;
    // An announcement is a payload starting A4h 08h; any other parsed frame is treated as a reply.
    const bool announcement = payload.size() >= 2 && uint8_t(payload[0]) == 0xA4 && uint8_t(payload[1]) == 0x08;
    tagServerModeLookUpRecord lookUp;
    if (announcement) {
        // d is laid out as ParseServerModeLookUp expects: the header's protocol version byte, then
        // the payload without its two CRC bytes.
        QByteArray d(1, char(header.ProtocolVer & 0xFF));
        d.append(payload.left(payload.size() - 2)); // without the CRC bytes
        ParseServerModeLookUp(d, lookUp);
    }
    const qint64 t = now();
    std::lock_guard lock(m_mutex);
    ClientRecord& r = m_slots[size_t(slot)];
    // A frame from a reader whose slot has since been freed is dropped.
    if (r.generation != generation || !r.connection)
        return;
    r.lastActivityMs = t;
    if (announcement) {
        // Only the first announcement ranks the connection; later ones keep the rank. Example:
        // live ranks 1 and 3 give the newcomer 4.
        if (r.order == 0) {
            int highest = 0;
            for (int i = 0; i < kServerManagedSlots; ++i)
                highest = std::max(highest, m_slots[size_t(i)].order);
            r.order = highest + 1;
        }
        // Replies not claimed yet stay: they are owed to a sender, which
        // counts them. An announcement too short to carry an id gives no id: such a
        // controller is never reachable (an empty id matches nothing).
        r.networkId = lookUp.networkId;
        r.online = !r.networkId.isEmpty();
    } else {
        // Every reply is kept, in order: a sender matches replies to its
        // frames by counting them, so none may be lost or replaced.
        r.unclaimed.append(frame);
        // Appended frames each end with an end byte, so trimming removes whole oldest frames until
        // at most 64 KiB remain.
        while (r.unclaimed.size() > kMaxUnclaimed) {
            const qsizetype end = r.unclaimed.indexOf(char(kEndByte));
            r.unclaimed.remove(0, end < 0 ? r.unclaimed.size() : end + 1);
        }
    }
}

// Clears the slot under the lock and shuts the socket down outside it. With anyGeneration false, a
// stale generation or an already empty slot makes it do nothing, so the reader's own later call
// after a drop is harmless.
void Server::closeSlot(int slot, quint64 generation, bool anyGeneration)
{
    if (slot < 0 || slot >= kServerSlotCount)
        return;
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(m_mutex);
        ClientRecord& r = m_slots[size_t(slot)];
        if (!r.connection || (!anyGeneration && r.generation != generation))
            return;
        // Ranks above the closed connection move down one, keeping the live ranks gapless.
        for (int i = 0; i < kServerManagedSlots; ++i)
            if (r.order > 0 && m_slots[size_t(i)].order > r.order)
                --m_slots[size_t(i)].order;
        connection = std::move(r.connection);
        const quint64 next = r.generation + 1;
        r = ClientRecord();
        r.generation = next;
    }
    connection->shutdown(); // the descriptor closes with its last user
}

int Server::findSlot(const QString& id) const
{
    // MatchNetworkId: a controller whose id spells the screen's id is its
    // controller before one that announces the padded field; among equals
    // the first slot serves.
    const QString field = QString::fromLatin1(NetworkIdKey(id));
    // An id with an empty key field matches no slot.
    if (field.isEmpty())
        return -1;
    int padded = -1;
    for (int i = 0; i < kServerManagedSlots; ++i) {
        const ClientRecord& r = m_slots[size_t(i)];
        if (!r.connection || !r.online)
            continue;
        const NetworkIdMatch match = MatchNetworkIdField(r.networkId, id, field);
        if (match == NetworkIdMatch::Exact)
            return i;
        if (match == NetworkIdMatch::Padded && padded < 0)
            padded = i;
    }
    return padded;
}

// Returns 1 only when every byte was handed to the socket; a partial send followed by an error or
// timeout returns 0.
int Server::sendTo(const QString& id, const QByteArray& bytes)
{
    if (m_state != 1)
        return 0;
    const qint64 t = now();
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(m_mutex);
        int slot = findSlot(id);
        if (slot < 0)
            return 0;
        ClientRecord& r = m_slots[size_t(slot)];
        r.lastActivityMs = t;
        // The connection is copied so the send runs without m_mutex; if the slot is freed
        // meanwhile, the shutdown makes the send fail instead of reaching a reused descriptor.
        connection = r.connection;
    }
    std::lock_guard sending(connection->sendMutex);
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a broken connection into an error return instead of SIGPIPE; the loop
        // continues after partial sends.
        ssize_t n = ::send(connection->fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        sent += n;
    }
    return 1;
}

QByteArray Server::recvFrom(const QString& id)
{
    if (m_state != 1)
        return QByteArray();
    std::lock_guard lock(m_mutex);
    int slot = findSlot(id);
    if (slot < 0)
        return QByteArray();
    ClientRecord& r = m_slots[size_t(slot)];
    // Whole frames as far as they fit; a longer frame in pieces.
    qsizetype take = 0;
    // Takes whole frames while each ends before byte 4096. Example: ends at 99 and 4199 give take
    // 100; a first frame ending at 5000 gives take 0, and the next line hands out its first 4096
    // bytes, the rest on later calls.
    for (qsizetype end; (end = r.unclaimed.indexOf(char(kEndByte), take)) >= 0 && end < kServerRecvBufferSize;)
        take = end + 1;
    if (take == 0)
        take = std::min<qsizetype>(r.unclaimed.size(), kServerRecvBufferSize);
    QByteArray out = r.unclaimed.left(take);
    r.unclaimed.remove(0, take);
    return out;
}

int Server::dropConnection(const QString& id)
{
    int slot = -1;
    quint64 generation = 0;
    {
        std::lock_guard lock(m_mutex);
        slot = findSlot(id);
        if (slot < 0)
            return 0;
        // The generation is captured so that, if the slot is freed and reused before closeSlot
        // runs, the new connection is left alone.
        generation = m_slots[size_t(slot)].generation;
    }
    closeSlot(slot, generation, false);
    return 1;
}

bool Server::isOnline(const QString& id) const
{
    if (m_state != 1)
        return false;
    std::lock_guard lock(m_mutex);
    // findSlot considers only connected, online slots, so an unannounced connection is never
    // online.
    return findSlot(id) >= 0;
}

// Example: a slot last active 180001 ms ago is over the 180000 ms limit and is shut down.
void Server::ageNow()
{
    const qint64 t = now();
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < kServerManagedSlots; ++i) {
        ClientRecord& r = m_slots[size_t(i)];
        // Connections that never announced themselves age too, so they
        // cannot hold a slot for ever.
        if (r.connection && t - r.lastActivityMs > qint64(kServerIdleLimitSeconds) * 1000)
            r.connection->shutdown(); // its reader sees the end and frees the slot
    }
}

void Server::ageLoop()
{
    std::unique_lock lock(m_ageMutex);
    while (!m_stop) {
        // Wakes after one second or as soon as stop notifies; m_ageMutex is released during
        // ageNow.
        m_ageWake.wait_for(lock, std::chrono::milliseconds(1000), [this] { return m_stop.load(); });
        if (m_stop)
            break;
        lock.unlock();
        ageNow();
        lock.lock();
    }
}

// Lists every slot that holds a connection, announced or not, across all 256 slots.
std::vector<ServerSlotInfo> Server::connectedSlots()
{
    const qint64 t = now();
    std::vector<ServerSlotInfo> out;
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < kServerSlotCount; ++i) {
        const ClientRecord& r = m_slots[size_t(i)];
        if (!r.connection)
            continue;
        ServerSlotInfo info;
        info.slot = i;
        info.online = r.online;
        info.networkId = r.networkId;
        info.idleMs = t - r.lastActivityMs;
        info.order = r.order;
        out.push_back(info);
    }
    return out;
}

} // namespace

int StartServer(const QString& localIp, int port) { return server().start(localIp, port); }
void StopServer() { server().stop(); }
int ServerSendTo(const QString& networkId, const QByteArray& bytes) { return server().sendTo(networkId, bytes); }
QByteArray ServerRecvFrom(const QString& networkId) { return server().recvFrom(networkId); }
int ServerDropConnection(const QString& networkId) { return server().dropConnection(networkId); }

// Checks before looking at the clock, so a waitMs of 0 still looks once; then polls every 20 ms.
bool ServerWaitOnline(const QString& networkId, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (server().isOnline(networkId))
            return true;
        if (clock.elapsed() >= waitMs || StopRequested())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kOnlinePollMs));
    }
}
// Closes whatever connection the slot holds, whatever its generation.
void CloseSlot(int slot) { server().closeSlot(slot, 0, true); }
int ServerModeState() { return server().state(); }
int ServerListenPort() { return server().listenPort(); }
std::vector<ServerSlotInfo> ServerConnectedSlots() { return server().connectedSlots(); }
void SetServerModeClock(std::function<qint64()> clock) { server().setClock(std::move(clock)); }
void ServerModeAgeNow() { server().ageNow(); }

bool ServerNetworkIdMatches(const QString& slotId, const QString& requested)
{
    return NetworkIdMatches(slotId, requested);
}

// Each threshold is the length needed for that field. Example: n = 30 fills text, ip, mask,
// gateway and port, but neither mac nor networkId.
void ParseServerModeLookUp(const QByteArray& d, tagServerModeLookUpRecord& record)
{
    const qsizetype n = d.size();
    if (n > 15)
        record.text = text8(d, 8, 8);
    if (n >= 20)
        record.ip = dotted(d, 16);
    if (n > 23)
        record.mask = dotted(d, 20);
    if (n > 27)
        record.gateway = dotted(d, 24);
    // Low byte first: d[28] = 50h, d[29] = 00h gives 80.
    if (n >= 30)
        record.port = uint8_t(d[28]) | (uint8_t(d[29]) << 8);
    if (n > 35) {
        QStringList parts;
        for (int i = 30; i < 36; ++i)
            parts << QStringLiteral("%1").arg(uint8_t(d[i]), 2, 16, QLatin1Char('0')).toUpper();
        record.mac = parts.join(QLatin1Char('-'));
    }
    if (n >= 48)
        record.networkId = text8(d, 36, 12);
}

} // namespace kestrova
