#include "link/GprsTransport.h"

#include "link/GprsLayer.h"
#include "link/NetTransport.h"
#include "link/SerialTransport.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

namespace kestrova {

// The send task that runs us was asked to stop (the program closes).
static bool stopRequested() { return QThread::currentThread()->isInterruptionRequested(); }

// Sleeps in short slices so that a stop request ends the pause early.
static void sleepMs(int ms)
{
    for (int left = ms; left > 0 && !stopRequested(); left -= 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 20)));
}

void GprsReadReply(const QString& deviceId, int waitMs, int intervalMs, QByteArray& reply)
{
    std::shared_ptr<GprsLayer> layer = CurrentGprsLayer();
    const QByteArray id = GprsText(deviceId);
    intervalMs = std::max(1, intervalMs);
    const int polls = std::max(0, waitMs) / intervalMs;
    for (int i = 0; i < polls; ++i) {
        reply.append(layer->qvrecv(id).left(kGprsRecvBufferSize));
        // An end byte, or more than any reply can hold: stop collecting.
        if (reply.contains(char(kEndByte)) || reply.size() > 4 * kReplyBufferSize)
            return;
        if (i + 1 < polls && !stopRequested())
            sleepMs(intervalMs);
        if (stopRequested())
            return;
    }
}

int GprsSend(tagGPRS& gprs, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
             SendInfoRecord& replyInfo)
{
    reply.clear();
    try {
        std::shared_ptr<GprsLayer> layer = CurrentGprsLayer();
        if (!layer->available())
            return TR_SocketFailed;
        const QByteArray id = GprsText(gprs.gprsId);
        const QByteArray frame = BuildLinkFrame(info, payload);
        const int unit = gprs.unitSize > 0 ? gprs.unitSize : int(frame.size());
        for (qsizetype at = 0; at < frame.size(); at += unit) {
            if (!layer->qvsend(id, frame.mid(at, unit)))
                return TR_WriteRefused;
            sleepMs(gprs.unitTime);
            if (stopRequested())
                return TR_SocketFailed;
        }
        QByteArray received;
        GprsReadReply(gprs.gprsId, gprs.replyWait, kGprsPollInterval, received);
        if (received.isEmpty())
            return TR_NoReply;
        if (ReplyPayloadTooLong(received))
            return TR_BadFrame;
        return EvaluateReply(received, info, reply, replyInfo);
    } catch (const std::exception&) {
        return TR_SocketFailed;
    }
}

QString LocalIPAddress()
{
    // The PC's own addresses, read from its interfaces: no name lookup, so
    // nothing leaves the machine. The first IPv4 address that is not a
    // loopback one, else the empty text.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    return QString();
}

QString LocalIPAddress(const QString& hostName)
{
    const QString name = hostName.left(64);
    if (name.isEmpty())
        return QString();
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() != QHostInfo::NoError)
        return QString();
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

} // namespace kestrova
