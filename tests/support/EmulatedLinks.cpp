/*
 * Three emulated controllers behind the EmulatedLink interface, one per LinkKind, with
 * MakeEmulatedLink choosing which. A test calls start first (false with a reason where the link
 * cannot run here), sends with the screen record and config the link gives, and calls settle to
 * wait for replies still owed. The serial and server-mode links set process-wide state in start
 * (the serial lister and ini path, the server listener) and take it down in their destructors.
 */
#include "support/EmulatedLinks.h"

#include "link/Payloads.h"
#include "link/SerialPorts.h"
#include "link/ServerMode.h"
#include "model/Settings.h"
#include "support/ControllerEmulator.h"
#include "support/EmulatedServerController.h"
#include "support/PacedReplies.h"
#include "support/PtyPair.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

namespace kestrova::test {

namespace {

class TcpLink : public EmulatedLink {
public:
    bool start(QString& why) override
    {
        // Fails where the emulator cannot listen on loopback.
        if (m_emu.start())
            return true;
        why = QStringLiteral("no loopback sockets");
        return false;
    }
    EmulatorCore& core() override { return m_emu.core(); }
    Json screen(int waitMs) const override { return MakeNetworkScreen(m_emu, waitMs); }
    // Unlike the default config, this one is handed the emulator itself.
    SendEngineConfig config(const QString& folder) const override { return MakeTestConfig(folder, &m_emu); }

private:
    ControllerEmulator m_emu;
};

class SerialLink : public EmulatedLink {
public:
    ~SerialLink() override
    {
        // The pty is stopped before the replies go, since its serve callback holds a raw pointer
        // to them. The lister and ini path are reset so later tests see no terminal left over.
        m_pty.stop();
        m_replies.reset();
        SetSerialDeviceLister(nullptr);
        SetSerialPortsIniPath(QString());
    }
    bool start(QString& why) override
    {
        if (!m_pty.ok() || !m_dir.isValid()) {
            why = m_pty.error();
            return false;
        }
        // The port list is kept in a temporary Setup.ini, and the only device listed is the pseudo
        // terminal, so listing names it COM1.
        SetSerialPortsIniPath(m_dir.filePath(QStringLiteral("Setup.ini")));
        const QString path = m_pty.slavePath();
        SetSerialDeviceLister([path] { return QStringList{path}; });
        QStringList names;
        ListSerialPorts(names); // the terminal becomes COM1
        m_replies = std::make_unique<PacedReplies>([this](const QByteArray& bytes) { m_pty.inject(bytes); });
        std::shared_ptr<EmulatorCore::Session> session = m_core.newSession();
        PacedReplies* replies = m_replies.get();
        // Each chunk from the terminal goes to one emulator session, and its replies leave through
        // PacedReplies into the pty, so the callback itself answers nothing.
        m_pty.serve([session, replies](const QByteArray& chunk) {
            replies->push(session->feed(chunk));
            return QByteArray();
        });
        // Started only where the listing gives exactly COM1 and nothing else.
        return names == QStringList{QStringLiteral("COM1")};
    }
    EmulatorCore& core() override { return m_core; }
    Json screen(int waitMs) const override { return MakeSerialScreen(1, 57600, waitMs); }
    void settle() override { m_replies->waitIdle(10000); }

private:
    EmulatorCore m_core;
    PtyPair m_pty;
    QTemporaryDir m_dir;
    std::unique_ptr<PacedReplies> m_replies;
};

class ServerModeLink : public EmulatedLink {
public:
    ~ServerModeLink() override
    {
        m_controller.stop();
        StopServer();
    }
    bool start(QString& why) override
    {
        // A result other than 1 is a failure; the port the controller connects to is read back
        // afterwards with ServerListenPort.
        if (StartServer(QStringLiteral("127.0.0.1"), 0) != 1) {
            why = QStringLiteral("the listener did not start");
            return false;
        }
        m_controller.start(ServerListenPort(), kNetworkId);
        if (ServerWaitOnline(QString::fromLatin1(kNetworkId), 5000))
            return true;
        why = QStringLiteral("the controller did not connect");
        return false;
    }
    EmulatorCore& core() override { return m_controller.core(); }
    Json screen(int waitMs) const override { return MakeServerModeScreen(QString::fromLatin1(kNetworkId), waitMs); }
    // A controller whose connection was dropped is back.
    void settle() override { ServerWaitOnline(QString::fromLatin1(kNetworkId), 5000); }

private:
    static constexpr const char* kNetworkId = "000000000042";
    EmulatedServerController m_controller;
};

} // namespace

const char* LinkName(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Tcp: return "Tcp";
    case LinkKind::Serial: return "Serial";
    case LinkKind::ServerMode: return "ServerMode";
    }
    // Reached only for a value outside the enum.
    return "?";
}

SendEngineConfig EmulatedLink::config(const QString& folder) const { return MakeTestConfig(folder); }

std::unique_ptr<EmulatedLink> MakeEmulatedLink(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Tcp: return std::make_unique<TcpLink>();
    case LinkKind::Serial: return std::make_unique<SerialLink>();
    case LinkKind::ServerMode: return std::make_unique<ServerModeLink>();
    }
    return nullptr;
}

int OpenTestMedium(EmulatedLink& link, const QString& folder, const Json& screen, tagCommunication& comm,
                   SendInfoRecord& info)
{
    // The request record, send mode and baud rate come from the screen record, and the network
    // settings from the link's config for the folder.
    info = PrepareSendInfo(screen, kDefaultPasswordKey);
    const int sendMode = jInt(screen, "Screen_SendMode");
    return OpenMedium(sendMode, CommandId::ProgramSend, info, QDir(folder).filePath(QStringLiteral("SysSetup.ini")),
                      screen, comm, jInt(screen, "Com_baudrate"), link.config(folder).net);
}

} // namespace kestrova::test
