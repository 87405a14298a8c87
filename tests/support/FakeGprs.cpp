/*
 * Stands in for the GPRS layer: qvsend records each piece, gathers a device's bytes until an end
 * byte and passes that frame to the responder, then queues the reply in chunks that qvrecv hands
 * out one per call. All state sits behind one mutex, and the responder runs outside it.
 */
#include "FakeGprs.h"

namespace kestrova::test {

// Each piece's atMs counts from here.
FakeGprs::FakeGprs() { m_clock.start(); }

void FakeGprs::setAvailable(bool available)
{
    std::lock_guard lock(m_mutex);
    m_available = available;
}

void FakeGprs::setOnline(const QByteArray& deviceId, bool online)
{
    std::lock_guard lock(m_mutex);
    if (online)
        m_online.insert(deviceId);
    else
        m_online.remove(deviceId);
}

void FakeGprs::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void FakeGprs::setReplyChunkSize(int bytes)
{
    std::lock_guard lock(m_mutex);
    m_chunk = bytes;
}

void FakeGprs::setStartResult(bool started)
{
    std::lock_guard lock(m_mutex);
    m_startResult = started;
}

std::vector<FakeGprs::Piece> FakeGprs::pieces() const
{
    std::lock_guard lock(m_mutex);
    return m_pieces;
}

int FakeGprs::recvCalls() const
{
    std::lock_guard lock(m_mutex);
    return m_recvCalls;
}

QByteArray FakeGprs::startedIp() const
{
    std::lock_guard lock(m_mutex);
    return m_startedIp;
}

int FakeGprs::startedPort() const
{
    std::lock_guard lock(m_mutex);
    return m_startedPort;
}

bool FakeGprs::available() const
{
    std::lock_guard lock(m_mutex);
    return m_available;
}

QString FakeGprs::errorText() const { return available() ? QString() : QStringLiteral("GPRS is not available"); }

bool FakeGprs::qvstart(const QByteArray& ip, int port)
{
    std::lock_guard lock(m_mutex);
    if (!m_available)
        return false;
    m_startedIp = ip;
    m_startedPort = port;
    return m_startResult;
}

bool FakeGprs::qvsend(const QByteArray& deviceId, const QByteArray& bytes)
{
    Responder responder;
    QByteArray frame;
    {
        std::lock_guard lock(m_mutex);
        // When the service is unavailable or the device is offline, the send fails and nothing is
        // recorded.
        if (!m_available || !m_online.contains(deviceId))
            return false;
        m_pieces.push_back(Piece{ deviceId, bytes, m_clock.elapsed() });
        QByteArray& incoming = m_incoming[deviceId];
        incoming.append(bytes);
        // Only the first end byte is handled per call; bytes sent after it wait in the device's
        // buffer until the next send.
        qsizetype end = incoming.indexOf(char(0x5A));
        if (end < 0 || !m_responder)
            return true;
        frame = incoming.left(end + 1);
        incoming.remove(0, end + 1);
        responder = m_responder;
    }
    // Run without the lock, so the responder may call back into the fake.
    QByteArray reply = responder(deviceId, frame);
    std::lock_guard lock(m_mutex);
    auto& queue = m_replies[deviceId];
    // A 10-byte reply with chunk size 4 is queued as 4, 4 and 2 bytes; an empty reply queues
    // nothing.
    const int chunk = m_chunk > 0 ? m_chunk : int(reply.size());
    for (qsizetype at = 0; at < reply.size(); at += chunk)
        queue.push_back(reply.mid(at, chunk));
    return true;
}

QByteArray FakeGprs::qvrecv(const QByteArray& deviceId)
{
    std::lock_guard lock(m_mutex);
    // Every call counts, including calls that find nothing waiting.
    ++m_recvCalls;
    auto it = m_replies.find(deviceId);
    if (it == m_replies.end() || it->second.empty())
        return QByteArray();
    QByteArray out = it->second.front();
    it->second.pop_front();
    return out;
}

QByteArray FakeGprs::qvlist()
{
    std::lock_guard lock(m_mutex);
    QByteArrayList ids(m_online.begin(), m_online.end());
    // Sorting makes the result independent of set order: online devices b and a give "a;b".
    std::sort(ids.begin(), ids.end());
    return ids.join(';');
}

} // namespace kestrova::test
