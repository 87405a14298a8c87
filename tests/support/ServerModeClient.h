#pragma once
// A controller as server mode sees it: a TCP client of our listener on
// 127.0.0.1 that announces its network id and answers the frames it gets
// through a handler (the controller emulator's core, or a small stand-in).
#include <QByteArray>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kestrova::test {

// The announcement frame of a controller (payload A4h 08h ...). The network
// id stands at payload bytes 35 to 46; a payload shorter than 47 bytes
// carries no id.
QByteArray ServerModeAnnouncement(const QByteArray& networkId, int payloadLength = 47);

class ServerModeClient {
public:
    // Answers one complete frame (up to its end byte); empty: no answer.
    using Handler = std::function<QByteArray(const QByteArray& frame)>;

    ServerModeClient() = default;
    ~ServerModeClient();
    ServerModeClient(const ServerModeClient&) = delete;
    ServerModeClient& operator=(const ServerModeClient&) = delete;

    // Connects to 127.0.0.1:port (bounded) and starts reading.
    bool connectTo(int port, int timeoutMs = 2000);
    void setHandler(Handler handler);
    bool send(const QByteArray& bytes);
    bool announce(const QByteArray& networkId) { return send(ServerModeAnnouncement(networkId)); }
    // Waits until the listener closed the connection.
    bool waitClosed(int timeoutMs);
    // Waits until at least count frames arrived.
    bool waitFrames(int count, int timeoutMs);
    bool closedByPeer() const { return m_closed; }
    QByteArray received() const;
    int frames() const;
    void close();

private:
    void run();

    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{ false };
    std::atomic<bool> m_closed{ false };
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Handler m_handler;
    QByteArray m_received;
    QByteArray m_unframed;
    int m_frames = 0;
};

} // namespace kestrova::test
