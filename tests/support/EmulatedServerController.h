#pragma once
// A controller in server mode: the emulator's core behind a TCP client of
// our listener on 127.0.0.1. It announces its network id, answers through
// paced replies (a late reply holds back the ones after it), and connects
// and announces itself again whenever the listener drops its connection.
#include "support/EmulatorCore.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <thread>

namespace kestrova::test {

class EmulatedServerController {
public:
    explicit EmulatedServerController(std::shared_ptr<EmulatorCore> core = std::make_shared<EmulatorCore>());
    ~EmulatedServerController();
    EmulatedServerController(const EmulatedServerController&) = delete;
    EmulatedServerController& operator=(const EmulatedServerController&) = delete;

    // Starts connecting to 127.0.0.1:port as networkId (and keeps doing so).
    void start(int port, const QByteArray& networkId, int reconnectDelayMs = 5);
    void stop();

    EmulatorCore& core() { return *m_core; }
    // Connections made so far.
    int connections() const { return m_connections.load(); }

private:
    void run(int port, QByteArray networkId, int reconnectDelayMs);

    std::shared_ptr<EmulatorCore> m_core;
    std::thread m_thread;
    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_connections{ 0 };
};

} // namespace kestrova::test
