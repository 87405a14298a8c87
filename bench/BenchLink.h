#pragma once
// A connection to the controller emulator over loopback TCP with the
// default data length (1024: pieces of 1006 bytes), ready for the transfer
// routines of a send task. Its status reports are kept, as a status window
// would keep them.
#include "link/FileTransfer.h"
#include "link/NetTransport.h"
#include "support/ControllerEmulator.h"

namespace kestrova::bench {

class EmulatorLink {
public:
    EmulatorLink()
    {
        if (!m_emulator.start())
            return;
        m_comm.kind = MediumNetwork;
        m_comm.net.connectMode = NetTcp;
        m_comm.net.ip = "127.0.0.1";
        m_comm.net.port = m_emulator.tcpPort();
        m_comm.net.replyWait = 15000;
        m_comm.net.errReSendTimes = 1;
        m_comm.net.dataLen = 1024;
        m_open = OpenSocket(NetTcp, m_comm.net.ip, m_comm.net.port, m_comm.net.socket, m_comm.net.settings)
                 == TR_SocketOpened;
        m_info.DstAddr = 0xFFFE;
        m_info.DeviceType = 0x41;
        m_info.ProtocolVer = 3;
        m_info.DataLen = 1024;
        m_context.comm = &m_comm;
        m_context.info = &m_info;
        m_context.status = &m_status;
        m_context.report = [this](const tagSendStatus& s) {
            m_last = s;
            ++m_reports;
        };
    }
    ~EmulatorLink()
    {
        if (m_open)
            CloseSocket(m_comm.net.socket);
    }
    EmulatorLink(const EmulatorLink&) = delete;
    EmulatorLink& operator=(const EmulatorLink&) = delete;

    bool isOpen() const { return m_open; }
    test::ControllerEmulator& emulator() { return m_emulator; }
    TransferContext& context() { return m_context; }
    tagCommunication& comm() { return m_comm; }
    SendInfoRecord& info() { return m_info; }
    long long reports() const { return m_reports; }

private:
    test::ControllerEmulator m_emulator;
    tagCommunication m_comm;
    SendInfoRecord m_info;
    tagSendStatus m_status;
    tagSendStatus m_last;
    long long m_reports = 0;
    TransferContext m_context;
    bool m_open = false;
};

} // namespace kestrova::bench
