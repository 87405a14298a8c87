#pragma once
// A controller on this machine's loopback: listens on TCP and UDP at
// 127.0.0.1 (free ports chosen by the system) and answers every frame through
// an EmulatorCore. TCP connections and UDP peers each get their own session;
// delayed and split replies leave from the emulator's own thread, so a delay
// never holds up another connection. Everything runs on one thread of its
// own and ends with stop() or the destructor.
#include "support/EmulatorCore.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrova::test {

// When one TCP connection was in use, as the emulator saw it: from the
// arrival of its first bytes until its last reply left (taken just before
// that reply is written, so a client that closes after the reply and then
// connects anew is seen with spans that do not overlap).
struct ConnectionSpan {
    std::chrono::steady_clock::time_point first;
    std::chrono::steady_clock::time_point last;
};

class ControllerEmulator {
public:
    explicit ControllerEmulator(std::shared_ptr<EmulatorCore> core = std::make_shared<EmulatorCore>());
    ~ControllerEmulator();
    ControllerEmulator(const ControllerEmulator&) = delete;
    ControllerEmulator& operator=(const ControllerEmulator&) = delete;

    // Binds and starts serving; false when a socket could not be made.
    bool start();
    void stop();

    EmulatorCore& core() { return *m_core; }
    std::shared_ptr<EmulatorCore> sharedCore() const { return m_core; }
    int tcpPort() const { return m_tcpPort; }
    int udpPort() const { return m_udpPort; }
    // TCP connections accepted so far.
    int connectionCount() const { return m_connections.load(); }
    // Close every TCP connection right after its next reply left (a
    // controller that hangs up).
    void setCloseAfterReply(bool on) { m_closeAfterReply = on; }
    // The spans of the TCP connections that sent something, in the order they were accepted.
    std::vector<ConnectionSpan> connectionSpans() const;

private:
    void loop();

    std::shared_ptr<EmulatorCore> m_core;
    int m_tcpListen = -1;
    int m_udp = -1;
    int m_tcpPort = 0;
    int m_udpPort = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_closeAfterReply{false};
    mutable std::mutex m_spanMutex;
    std::vector<std::pair<long long, ConnectionSpan>> m_spans; // by client id
    std::thread m_thread;
};

} // namespace kestrova::test
