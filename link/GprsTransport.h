#pragma once
// GPRS transport through the GPRS layer (link/GprsLayer.h).
#include "link/LinkFrame.h"
#include "link/ReplyLedger.h"

#include <QString>

namespace kestrova {

struct tagGPRS {
    int gprsStyle = 0;  // "Gprs_style"
    QString gprsId;     // "Gprs_id"
    int dataLen = 512;
    int packageSleep = 0;
    int unitSize = 0;   // "Gprs_Unitsize"
    int unitTime = 0;   // "Gprs_Unittime"
    int replyWait = 40000;
    int errReSendTimes = 1;
    int mediumCode = 8;
    ReplyLedger ledger; // replies owed by the device
};

// Reply polls of the GPRS transport.
constexpr int kGprsPollInterval = 100;

// Sends one frame to the device "Gprs_id" and collects its reply. Returns a
// TransportResult: 1 a piece was refused (device not online), 2 nothing,
// 3 bad frame, 4/5 address mismatch, 11, 14 GPRS not available or an error.
// The frame goes in pieces of "Gprs_Unitsize" bytes (the whole frame when it
// is 0 or less) with a pause of "Gprs_Unittime" ms after each piece. Before
// the frame goes out, the replies still owed by the device are read and
// dropped (ReplyLedger); a device that stays silent about them cannot be
// reconnected from here, so they are then given up.
int GprsSend(tagGPRS& gprs, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
             SendInfoRecord& replyInfo, bool awaitOwed = true);
// Collects the device's next reply (up to its end byte 5Ah), polling every
// intervalMs for at most waitMs; ends early when the calling thread was asked
// to stop (QThread::requestInterruption).
TakeResult GprsReadReply(tagGPRS& gprs, int waitMs, int intervalMs, QByteArray& reply);
// The first IPv4 address the host name resolves to, dotted; empty when it
// does not resolve.
QString LocalIPAddress();
// The same for a given host name (at most 64 characters are used).
QString LocalIPAddress(const QString& hostName);

} // namespace kestrova
