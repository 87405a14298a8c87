#include "link/GprsTransport.h"

#include "link/GprsLayer.h"
#include "link/LinkWaits.h"
#include "link/NetTransport.h"
#include "link/SerialTransport.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace kestrova {

static ReplyReader deviceReader(const QString& deviceId)
{
    std::shared_ptr<GprsLayer> layer = CurrentGprsLayer();
    const QByteArray id = GprsText(deviceId);
    return PollingReader([layer, id] { return layer->qvrecv(id).left(kGprsRecvBufferSize); });
}

TakeResult GprsReadReply(tagGPRS& gprs, int waitMs, int intervalMs, QByteArray& reply)
{
    return TakeReply(gprs.ledger, deviceReader(gprs.gprsId), std::max(0, waitMs), std::max(1, intervalMs), reply);
}

int GprsSend(tagGPRS& gprs, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
             SendInfoRecord& replyInfo, bool awaitOwed)
{
    reply.clear();
    try {
        std::shared_ptr<GprsLayer> layer = CurrentGprsLayer();
        if (!layer->available())
            return TR_SocketFailed;
        const QByteArray id = GprsText(gprs.gprsId);
        const QByteArray frame = BuildLinkFrame(info, payload);
        if (frame.isEmpty()) // a payload or a header field the frame cannot hold
            return TR_SocketFailed;
        // Every reply still owed is read first, so the next one answers this
        // frame. The device's link cannot be opened afresh from here: replies
        // that did not come within the wait are given up.
        if (CatchUp(gprs.ledger, deviceReader(gprs.gprsId), gprs.replyWait, kGprsPollInterval, awaitOwed)
            != CatchUpResult::InStep)
            gprs.ledger.reset();
        if (StopRequested())
            return TR_SocketFailed;
        const int unit = gprs.unitSize > 0 ? gprs.unitSize : int(frame.size());
        for (qsizetype at = 0; at < frame.size(); at += unit) {
            if (!layer->qvsend(id, frame.mid(at, unit)))
                return TR_WriteRefused;
            if (at == 0)
                ++gprs.ledger.owed;
            SleepInterruptible(gprs.unitTime);
            if (StopRequested())
                return TR_SocketFailed;
        }
        QByteArray received;
        switch (GprsReadReply(gprs, gprs.replyWait, kGprsPollInterval, received)) {
        case TakeResult::Reply:
            --gprs.ledger.owed;
            break;
        case TakeResult::Nothing:
        case TakeResult::Failed:
            return TR_NoReply;
        case TakeResult::Incomplete:
            return TR_BadFrame;
        }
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
