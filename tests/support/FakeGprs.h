#pragma once
// A GPRS layer for tests: devices go online and offline at will, every piece
// handed to qvsend is recorded with its time, and a responder answers each
// complete frame (up to its end byte 5Ah). Replies are handed out by qvrecv
// in chunks of a chosen size, one chunk per call.
#include "link/GprsLayer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSet>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace kestrova::test {

class FakeGprs : public GprsLayer {
public:
    struct Piece {
        QByteArray deviceId;
        QByteArray bytes;
        qint64 atMs = 0; // since the fake was made
    };
    // Answers one frame sent to a device; the bytes it returns are queued for qvrecv.
    using Responder = std::function<QByteArray(const QByteArray& deviceId, const QByteArray& frame)>;

    FakeGprs();

    void setAvailable(bool available);
    void setOnline(const QByteArray& deviceId, bool online);
    void setResponder(Responder responder);
    void setReplyChunkSize(int bytes); // 0: the whole reply in one call
    void setStartResult(bool started);

    std::vector<Piece> pieces() const;
    int recvCalls() const;
    QByteArray startedIp() const;
    int startedPort() const;

    bool available() const override;
    QString errorText() const override;
    bool qvstart(const QByteArray& ip, int port) override;
    bool qvsend(const QByteArray& deviceId, const QByteArray& bytes) override;
    QByteArray qvrecv(const QByteArray& deviceId) override;
    QByteArray qvlist() override;

private:
    mutable std::mutex m_mutex;
    QElapsedTimer m_clock;
    bool m_available = true;
    bool m_startResult = true;
    QByteArray m_startedIp;
    int m_startedPort = 0;
    QSet<QByteArray> m_online;
    Responder m_responder;
    int m_chunk = 0;
    int m_recvCalls = 0;
    std::vector<Piece> m_pieces;
    std::map<QByteArray, QByteArray> m_incoming;            // per device, bytes of an unfinished frame
    std::map<QByteArray, std::deque<QByteArray>> m_replies; // per device, chunks to hand out
};

// Installs a layer for the life of the object.
class ScopedGprsLayer {
public:
    explicit ScopedGprsLayer(std::shared_ptr<GprsLayer> layer) { InstallGprsLayer(std::move(layer)); }
    ~ScopedGprsLayer() { InstallGprsLayer(nullptr); }
    ScopedGprsLayer(const ScopedGprsLayer&) = delete;
    ScopedGprsLayer& operator=(const ScopedGprsLayer&) = delete;
};

} // namespace kestrova::test
