#pragma once
// A send task's open TCP medium to a peer on loopback (the controller
// emulator, or a peer of the benchmark's own) with the default data length
// (1024: pieces of 1006 bytes), ready for the transfer routines. Its status
// reports are counted and the last one kept, as a status window would.
#include "link/FileTransfer.h"
#include "link/Medium.h"
#include "link/Payloads.h"
#include "link/SendEngine.h"

#include <QEventLoop>
#include <QTemporaryDir>

#include <functional>
#include <thread>

namespace kestrova::bench {

class LoopbackLink {
public:
    explicit LoopbackLink(int port)
    {
        m_info.DstAddr = 0xFFFE;
        m_info.DeviceType = 0x41;
        m_info.ProtocolVer = 3;
        // Opened as a send task opens a network screen's medium. Its folder
        // has no "SysSetup.ini", so it takes the defaults: data length 1024,
        // reply wait 15 s, one repetition.
        Json screen = Json::object();
        screen["Net_ConnnectMode"] = int(NetTcp);
        screen["Net_ServerMode"] = 0;
        screen["Net_IP"] = "127.0.0.1";
        screen["Net_port"] = port;
        NetTransportSettings loopback;
        loopback.broadcastAddress = QStringLiteral("127.0.0.1");
        const QString sysSetup = m_folder.filePath(QStringLiteral("SysSetup.ini"));
        m_open = port > 0
                 && OpenMedium(MediumNetwork, CommandId::ProgramSend, m_info, sysSetup, screen, m_comm, 0, loopback)
                        == TR_SocketOpened;
        m_context.comm = &m_comm;
        m_context.info = &m_info;
        m_context.status = &m_status;
        m_context.report = [this](const tagSendStatus& s) {
            m_last = s;
            ++m_reports;
        };
    }
    ~LoopbackLink() { CloseMedium(MediumNetwork, m_comm); }
    LoopbackLink(const LoopbackLink&) = delete;
    LoopbackLink& operator=(const LoopbackLink&) = delete;

    bool isOpen() const { return m_open; }
    // Runs transfer as a send task runs it: on a thread of its own, every
    // status report going to a status window on this (the main) thread,
    // whose events are processed meanwhile. Returns what transfer returned.
    bool runAsSendTask(const std::function<bool(TransferContext&)>& transfer)
    {
        SendStatusFunctionReceiver window([this](int, const tagSendStatus& s) {
            m_last = s;
            ++m_reports;
        });
        TransferContext context = m_context;
        context.report = [&window](const tagSendStatus& s) { SendStatusMessage(&window, 0, s); };
        QEventLoop loop;
        bool result = false;
        std::thread task([&] {
            result = transfer(context);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        task.join();
        return result;
    }
    TransferContext& context() { return m_context; }
    tagCommunication& comm() { return m_comm; }
    SendInfoRecord& info() { return m_info; }
    long long reports() const { return m_reports; }

private:
    QTemporaryDir m_folder;
    tagCommunication m_comm;
    SendInfoRecord m_info;
    tagSendStatus m_status;
    tagSendStatus m_last;
    long long m_reports = 0;
    TransferContext m_context;
    bool m_open = false;
};

} // namespace kestrova::bench
