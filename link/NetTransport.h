#pragma once
// Network transport: one frame out, its reply back, over a TCP connection to
// a controller, over UDP broadcast datagrams, or through a server-mode
// connection (the controller connected to us). POSIX sockets; every wait is
// bounded, a peer that went away never raises SIGPIPE, and every wait ends
// early when the calling thread was asked to stop
// (QThread::requestInterruption).
#include "link/LinkFrame.h"
#include "link/ReplyLedger.h"

#include <QString>

namespace kestrova {

// Where UDP requests go and where their replies come back. The defaults are
// the controller protocol's; tests give loopback ones.
struct NetTransportSettings {
    QString broadcastAddress = QStringLiteral("255.255.255.255");
    int udpRemotePort = 5007;          // controllers listen here
    QString udpBindAddress = QStringLiteral("0.0.0.0");
    int udpLocalPort = 9999;           // replies arrive here (0: any free port)
    int connectTimeoutMs = 10000;      // a TCP connect gives up after this
};

enum NetConnectMode : int { NetUdp = 0, NetTcp = 2 };

// The network part of an open medium.
struct tagNetwork {
    int connectMode = NetTcp;   // 0 UDP, 2 TCP
    int serverMode = 0;         // 1: the controller is reached through server mode
    QString networkId;          // "Network_ID" (server mode)
    QString ip;                 // dotted text; the broadcast address for UDP
    int port = 0;               // TCP port of the controller
    int socket = -1;            // -1: none
    int dataLen = 1024;
    int packageSleep = 0;
    int sendUnit = 1048;
    int unitSleepValue = 0;
    int replyWait = 15000;
    int errReSendTimes = 1;
    int mediumCode = 0x84;
    NetTransportSettings settings;
    ReplyLedger ledger;         // replies owed on the connection (a new TCP connection owes none)
};

// A reply payload handed to callers is at most kReplyBufferSize bytes.
constexpr int kReplyBufferSize = 4096;

// 15 opened, 13 creating the socket failed, 14 connecting or binding failed,
// 0 for a connect mode other than 0 and 2. The socket is -1 unless 15.
int OpenSocket(int connectMode, const QString& ip, int port, int& socket,
               const NetTransportSettings& settings = NetTransportSettings());
void CloseSocket(int& socket);

// Sends the frame of payload and reads its reply; the reply payload (at most
// kReplyBufferSize bytes, the two CRC bytes included) goes to reply and the
// reply header to replyInfo. Results as the serial transport gives them:
// 0 no socket, 1 refused by server mode (or its controller did not come back
// after its connection was dropped to bring it back in step), 2 no reply,
// 3 bad frame, 4/5 address mismatch, 11 success, 14 a socket operation failed
// (or the connection could not be opened again to bring it back in step).
// Before the frame goes out, the replies still owed on the connection are
// read and dropped (ReplyLedger); with awaitOwed false only those already there are.
int SocketSend(tagNetwork& net, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed = true);

// Collects the next reply of the medium (its socket, or its server-mode
// connection, polled every pollMs) up to its end byte 5Ah, for at most waitMs.
TakeResult SocketReadReply(tagNetwork& net, int pollMs, int waitMs, QByteArray& reply);

// Checks a received reply against the request: parses it into replyInfo,
// then 5 when its destination is not our source, 4 when its source is not
// our destination, else the parse result. Shared by the transports.
int EvaluateReply(const QByteArray& received, const SendInfoRecord& request, QByteArray& reply,
                  SendInfoRecord& replyInfo);

} // namespace kestrova
