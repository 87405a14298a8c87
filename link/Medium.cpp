/*
 * Opens the medium a send task uses and routes frames and pacing queries to the transport it was
 * opened for. ReadMediumSettings merges a "SysSetup.ini" section, chosen by send mode through
 * defaultsFor, with the screen's reply wait and clamps the result. OpenMedium copies those values
 * and the screen's connection fields into the matching member of tagCommunication and records the
 * mode in kind. MediumSend and the getters then dispatch on kind, so OpenMedium must run first;
 * with MediumNone they send nothing and report 0.
 */
#include "link/Medium.h"

#include "link/Payloads.h"
#include "model/IniFile.h"

#include <QThread>
#include <algorithm>

namespace kestrova {

namespace {

// The defaults of one send mode's ini section; replyWait is also the threshold below which a
// configured wait may be replaced.
struct SectionDefaults {
    const char* section;
    int sendUnit;
    int dataLen;
    int replyWait;
    bool replaceShortWait; // a wait below the default takes the screen's value
};

// Network, WiFi and any unknown mode all fall to the "Static_Net" section.
SectionDefaults defaultsFor(int sendMode)
{
    switch (sendMode) {
    case MediumSerial: return {"Com", 128, 1024, 2500, true};
    case MediumGprs: return {"ZI-DIRA", 0, 512, 40000, false};
    default: return {"Static_Net", 1048, 1024, 15000, true};
    }
}

// A serial or network link takes its pacing from the medium settings; both
// speak medium code 0x84, which the send record reports with the frame size.
template <class Link>
void takeLinkPacing(Link& link, const MediumSettings& s, SendInfoRecord& info)
{
    link.dataLen = s.dataLen;
    link.packageSleep = s.packageSleep;
    link.sendUnit = s.sendUnit;
    link.unitSleepValue = s.unitSleepValue;
    link.replyWait = s.replyWait;
    link.errReSendTimes = s.errReSendTimes;
    link.mediumCode = 0x84;
    info.MediumCode = link.mediumCode;
    info.DataLen = link.dataLen;
}

} // namespace

bool IsServedSendMode(int sendMode)
{
    return sendMode == MediumSerial || sendMode == MediumGprs || sendMode == MediumNetwork || sendMode == MediumWiFi;
}

MediumSettings ReadMediumSettings(const QString& sysSetupPath, int sendMode, const Json& screen)
{
    const SectionDefaults d = defaultsFor(sendMode);
    const IniFile ini(sysSetupPath);
    const QString sec = QString::fromLatin1(d.section);
    MediumSettings s;
    if (sendMode == MediumSerial) {
        s.dataBits = ini.readInteger(sec, "nComDataBits", 3);
        s.stopBits = ini.readInteger(sec, "nComStopBits", 0);
        s.parity = ini.readInteger(sec, "nComParity", 0);
        s.inputSize = ini.readInteger(sec, "nInputSize", 4096);
        s.outputSize = ini.readInteger(sec, "nOutputSize", 4096);
    }
    // GPRS reads no send unit or unit pause; its sendUnit stays 0, and the clamp below leaves it
    // so.
    if (sendMode == MediumGprs) {
        s.sendUnit = 0;
        s.dataLen = ini.readInteger(sec, "DataLen", d.dataLen);
        s.packageSleep = ini.readInteger(sec, "nPackageSleep", 0);
        s.replyWait = ini.readInteger(sec, "nRealityReadWaitTimeOut", d.replyWait);
        s.errReSendTimes = ini.readInteger(sec, "nErrReSendTimes", 1);
    } else {
        s.sendUnit = ini.readInteger(sec, "nSendUnit", d.sendUnit);
        s.unitSleepValue = ini.readInteger(sec, "nUnitSleepValue", 0);
        s.dataLen = ini.readInteger(sec, "DataLen", d.dataLen);
        s.packageSleep = ini.readInteger(sec, "nPackageSleep", 0);
        s.errReSendTimes = ini.readInteger(sec, "nErrReSendTimes", 1);
        s.replyWait = ini.readInteger(sec, "nRealityReadWaitTimeOut", d.replyWait);
    }
    // The unsigned cast makes a negative wait compare as huge, so it is not replaced here but
    // falls to the default below: a "Com" wait of -1 becomes 2500, while a wait of 1000 takes the
    // screen's value, which itself becomes 2500 if it is 0 or less.
    if (d.replaceShortWait && uint32_t(s.replyWait) < uint32_t(d.replyWait))
        s.replyWait = jInt(screen, "Screen_RealityReadWaitTimeOut");

    // Values that would stall a task are replaced by working ones.
    if (s.errReSendTimes < 0)
        s.errReSendTimes = 0;
    if (s.errReSendTimes > kMaxErrReSendTimes)
        s.errReSendTimes = kMaxErrReSendTimes;
    // Example for "Com": DataLen 18 becomes 1024, 19 is kept, 70000 becomes 65535.
    if (s.dataLen <= 18)
        s.dataLen = d.dataLen;
    if (s.dataLen > 65535)
        s.dataLen = 65535;
    if (s.sendUnit <= 0 && sendMode != MediumGprs)
        s.sendUnit = d.sendUnit;
    if (s.replyWait <= 0)
        s.replyWait = d.replyWait;
    if (s.replyWait > kMaxReplyWaitMs)
        s.replyWait = kMaxReplyWaitMs;
    if (s.packageSleep < 0)
        s.packageSleep = 0;
    if (s.packageSleep > kMaxPauseMs)
        s.packageSleep = kMaxPauseMs;
    return s;
}

bool IsBroadcastCommand(int commandId)
{
    return commandId == CommandId::NetworkSet || commandId == CommandId::MacSet
        || commandId == CommandId::NetworkBroadcastA407;
}

// A "Com_port" of 3 gives "COM3".
QString MediumPortText(const Json& screen)
{
    return QStringLiteral("COM%1").arg(jInt(screen, "Com_port"));
}

QString MediumIpText(int sendMode, const Json& screen)
{
    return sendMode == MediumWiFi ? jStr(screen, "Screen_WiFi_NetIP") : jStr(screen, "Net_IP");
}

int OpenMedium(int sendMode, int commandId, SendInfoRecord& info, const QString& sysSetupPath, const Json& screen,
               tagCommunication& comm, int baudRate, const NetTransportSettings& netSettings)
{
    const MediumSettings s = ReadMediumSettings(sysSetupPath, sendMode, screen);
    comm.kind = sendMode;
    switch (sendMode) {
    case MediumSerial: {
        tagSerialComm& c = comm.serial;
        // The port is closed before its fields change, so it is opened again with the new
        // settings.
        SerialClose(c);
        const QString portName = MediumPortText(screen);
        // Replies still owed on the line keep their count when the same port
        // opens again at the same rate; at another rate they cannot be read.
        if (portName != c.portName || baudRate != c.baudRate)
            c.ledger.reset();
        c.portName = portName;
        c.baudRate = baudRate;
        c.dataBits = s.dataBits;
        c.stopBits = s.stopBits;
        c.parity = s.parity;
        c.inputSize = s.inputSize;
        c.outputSize = s.outputSize;
        takeLinkPacing(c, s, info);
        return SerialOpen(c) ? TR_SocketOpened : TR_Error;
    }
    case MediumGprs: {
        tagGPRS& g = comm.gprs;
        g.gprsStyle = jInt(screen, "Gprs_style");
        g.gprsId = jStr(screen, "Gprs_id");
        g.dataLen = s.dataLen;
        g.packageSleep = s.packageSleep;
        g.unitSize = jInt(screen, "Gprs_Unitsize");
        g.unitTime = jInt(screen, "Gprs_Unittime");
        if (g.unitSize <= 0) // a piece size of 0 would never finish a frame
            g.unitSize = 512;
        g.unitTime = std::clamp(g.unitTime, 0, kMaxPauseMs);
        g.replyWait = s.replyWait;
        g.errReSendTimes = s.errReSendTimes;
        g.mediumCode = 8;
        info.MediumCode = g.mediumCode;
        info.DataLen = g.dataLen;
        // The result reports opened although no connection is made here for GPRS.
        return TR_SocketOpened;
    }
    case MediumNetwork:
    case MediumWiFi: {
        tagNetwork& n = comm.net;
        // Any socket left from an earlier open is closed first, since the descriptor is
        // overwritten below.
        CloseSocket(n.socket);
        n.settings = netSettings;
        // WiFi is always a TCP client with no network id.
        if (sendMode == MediumWiFi) {
            n.connectMode = NetTcp;
            n.serverMode = 0;
            n.networkId.clear();
            n.ip = jStr(screen, "Screen_WiFi_NetIP");
            n.port = jInt(screen, "Screen_WiFi_NetPort");
        } else {
            n.connectMode = jInt(screen, "Net_ConnnectMode");
            n.serverMode = jInt(screen, "Net_ServerMode") != 0 ? 1 : 0;
            n.networkId = jStr(screen, "Network_ID");
            n.ip = jStr(screen, "Net_IP");
            n.port = jInt(screen, "Net_port");
        }
        // Broadcast commands override both branches, even a WiFi or server-mode screen, with a UDP
        // client.
        if (IsBroadcastCommand(commandId)) {
            n.connectMode = NetUdp;
            n.serverMode = 0;
        }
        // For UDP the screen's address is not used; datagrams go to the broadcast address from
        // netSettings.
        if (n.connectMode == NetUdp)
            n.ip = n.settings.broadcastAddress;
        takeLinkPacing(n, s, info);
        // A new TCP connection owes no replies; a UDP port and a server-mode
        // connection still receive what was owed before.
        if (n.connectMode == NetTcp && !n.serverMode)
            n.ledger.reset();
        // Server mode opens no socket here; n.socket keeps the -1 CloseSocket left.
        if (n.serverMode)
            return TR_SocketOpened;
        int socket = -1;
        int r = OpenSocket(n.connectMode, n.ip, n.port, socket, n.settings);
        n.socket = socket;
        return r;
    }
    default:
        // kind is reset so the dispatchers below treat the medium as not open.
        comm.kind = MediumNone;
        return TR_Error;
    }
}

void CloseMedium(int sendMode, tagCommunication& comm)
{
    switch (sendMode) {
    case MediumSerial: SerialClose(comm.serial); break;
    case MediumNetwork:
    case MediumWiFi:
        // Server mode has no socket of its own to close.
        if (!comm.net.serverMode)
            CloseSocket(comm.net.socket);
        break;
    default: break;
    }
}

int MediumSend(tagCommunication& comm, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed)
{
    switch (comm.kind) {
    case MediumSerial: {
        // Serial and GPRS parse into a copy that is written back, and their reply is cut to
        // kReplyBufferSize here; SocketSend cuts its reply itself.
        SendInfoRecord parsed = replyInfo;
        int r = SerialSend(comm.serial, info, payload, reply, parsed, awaitOwed);
        replyInfo = parsed;
        reply = reply.left(kReplyBufferSize);
        return r;
    }
    case MediumGprs: {
        SendInfoRecord parsed = replyInfo;
        int r = GprsSend(comm.gprs, info, payload, reply, parsed, awaitOwed);
        replyInfo = parsed;
        reply = reply.left(kReplyBufferSize);
        return r;
    }
    case MediumNetwork:
    case MediumWiFi: return SocketSend(comm.net, info, payload, reply, replyInfo, awaitOwed);
    default: reply.clear(); return TR_Error;
    }
}

// Each getter reads only the member matching kind, so values a former open left in another member
// are not seen.
int MediumRetries(const tagCommunication& comm)
{
    switch (comm.kind) {
    case MediumSerial: return comm.serial.errReSendTimes;
    case MediumGprs: return comm.gprs.errReSendTimes;
    case MediumNetwork:
    case MediumWiFi: return comm.net.errReSendTimes;
    default: return 0;
    }
}

int MediumPackageSleep(const tagCommunication& comm)
{
    switch (comm.kind) {
    case MediumSerial: return comm.serial.packageSleep;
    case MediumGprs: return comm.gprs.packageSleep;
    case MediumNetwork:
    case MediumWiFi: return comm.net.packageSleep;
    default: return 0;
    }
}

int MediumReplyWait(const tagCommunication& comm)
{
    switch (comm.kind) {
    case MediumSerial: return comm.serial.replyWait;
    case MediumGprs: return comm.gprs.replyWait;
    case MediumNetwork:
    case MediumWiFi: return comm.net.replyWait;
    default: return 0;
    }
}

// The value is stored as given, without the clamping ReadMediumSettings applies.
void SetMediumReplyWait(tagCommunication& comm, int waitMs)
{
    switch (comm.kind) {
    case MediumSerial: comm.serial.replyWait = waitMs; break;
    case MediumGprs: comm.gprs.replyWait = waitMs; break;
    case MediumNetwork:
    case MediumWiFi: comm.net.replyWait = waitMs; break;
    default: break;
    }
}

} // namespace kestrova
