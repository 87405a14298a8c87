/*
 * A server-mode controller on its own thread. It connects to the listener's port, announces its
 * network id, and answers each frame through an emulator session with paced replies. When the
 * connection closes it reconnects after a delay, until stop.
 */
#include "support/EmulatedServerController.h"

#include "support/PacedReplies.h"
#include "support/ServerModeClient.h"

#include <chrono>

namespace kestrova::test {

EmulatedServerController::EmulatedServerController(std::shared_ptr<EmulatorCore> core) : m_core(std::move(core)) {}

EmulatedServerController::~EmulatedServerController() { stop(); }

void EmulatedServerController::start(int port, const QByteArray& networkId, int reconnectDelayMs)
{
    // Any running thread is stopped first, so only one connection loop runs.
    stop();
    m_stop = false;
    m_thread = std::thread([this, port, networkId, reconnectDelayMs] { run(port, networkId, reconnectDelayMs); });
}

void EmulatedServerController::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void EmulatedServerController::run(int port, QByteArray networkId, int reconnectDelayMs)
{
    while (!m_stop) {
        ServerModeClient client;
        if (client.connectTo(port)) {
            ++m_connections;
            // A new connection is a new byte stream: what was still to leave on the old one is lost.
            PacedReplies replies([&client](const QByteArray& bytes) { client.send(bytes); });
            std::shared_ptr<EmulatorCore::Session> session = m_core->newSession();
            client.setHandler([session, &replies](const QByteArray& frame) {
                replies.push(session->feed(frame));
                return QByteArray();
            });
            client.send(EmulatorCore::BuildAnnouncementFrame(networkId));
            while (!m_stop && !client.waitClosed(10)) {
            }
            // The handler is cleared before the replies stop, since it refers to this stack
            // PacedReplies.
            client.setHandler({});
            replies.stop();
            client.close();
        }
        // Also reached when connecting failed. The delay is slept in 10 ms steps, so stop is seen
        // within one step.
        for (int waited = 0; waited < reconnectDelayMs && !m_stop; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace kestrova::test
