/*
 * Simulates a serial line shared by every port its factory makes. FakeSerialPort::write records
 * the bytes, gathers them until an end byte and queues the responder's chunks, and read hands
 * those chunks out front first. All line state is guarded by the line's mutex, which ports lock
 * directly. The responder runs outside the lock, so it may use the line.
 */
#include "FakeSerialPort.h"

#include <chrono>
#include <thread>

namespace kestrova::test {

void FakeSerialLine::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void FakeSerialLine::setFailingDevice(const QString& devicePath)
{
    std::lock_guard lock(m_mutex);
    m_failing.insert(devicePath);
}

void FakeSerialLine::setEcho(bool echo)
{
    std::lock_guard lock(m_mutex);
    m_echo = echo;
}

std::vector<SerialPortSettings> FakeSerialLine::opens() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

QList<int> FakeSerialLine::openedBaudRates() const
{
    std::lock_guard lock(m_mutex);
    QList<int> rates;
    for (const auto& s : m_opens)
        rates << s.baudRate;
    return rates;
}

QStringList FakeSerialLine::openedDevices() const
{
    std::lock_guard lock(m_mutex);
    return m_devices;
}

std::vector<QByteArray> FakeSerialLine::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

int FakeSerialLine::discards() const
{
    std::lock_guard lock(m_mutex);
    return m_discards;
}

void FakeSerialLine::queueInput(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    m_input.push_back(bytes);
}

SerialPortFactory FakeSerialLine::factory()
{
    // The line must already be owned by a std::shared_ptr. Each port holds a reference, so the
    // line outlives its ports.
    std::shared_ptr<FakeSerialLine> self = shared_from_this();
    return [self](const QString& devicePath) { return std::make_shared<FakeSerialPort>(self, devicePath); };
}

FakeSerialPort::FakeSerialPort(std::shared_ptr<FakeSerialLine> line, QString devicePath)
    : m_line(std::move(line)), m_device(std::move(devicePath))
{
}

bool FakeSerialPort::open(const SerialPortSettings& settings)
{
    std::lock_guard lock(m_line->m_mutex);
    // A device marked as failing refuses to open with a fixed error text, and nothing is recorded.
    if (m_line->m_failing.contains(m_device)) {
        m_error = QStringLiteral("Permission denied");
        return false;
    }
    m_settings = settings;
    m_line->m_opens.push_back(settings);
    m_line->m_devices << m_device;
    // Half-received bytes are dropped on open so they cannot join the next frame; queued input is
    // kept.
    m_line->m_incoming.clear();
    m_open = true;
    return true;
}

void FakeSerialPort::discardInput()
{
    std::lock_guard lock(m_line->m_mutex);
    ++m_line->m_discards;
    // Only the queue that read takes from is cleared; bytes of an unfinished written frame stay.
    m_line->m_input.clear();
}

bool FakeSerialPort::write(const QByteArray& bytes, int)
{
    if (!m_open)
        return false;
    FakeSerialLine::Responder responder;
    QByteArray frame;
    {
        std::lock_guard lock(m_line->m_mutex);
        m_line->m_writes.push_back(bytes);
        // With echo on, the written bytes are queued before any reply, so a reader sees its own
        // bytes first.
        if (m_line->m_echo)
            m_line->m_input.push_back(bytes);
        m_line->m_incoming.append(bytes);
        // One frame per write is answered; bytes after the first end byte wait for the next write.
        // The write timeout argument is ignored.
        qsizetype end = m_line->m_incoming.indexOf(char(kEndByte));
        if (end < 0 || !m_line->m_responder)
            return true;
        frame = m_line->m_incoming.left(end + 1);
        m_line->m_incoming.remove(0, end + 1);
        responder = m_line->m_responder;
    }
    const QList<QByteArray> chunks = responder(frame, m_settings);
    std::lock_guard lock(m_line->m_mutex);
    for (const QByteArray& c : chunks)
        m_line->m_input.push_back(c);
    return true;
}

bool FakeSerialPort::read(QByteArray& out, int maxBytes, int waitMs)
{
    if (!m_open)
        return false;
    {
        std::lock_guard lock(m_line->m_mutex);
        if (!m_line->m_input.empty()) {
            QByteArray& front = m_line->m_input.front();
            // Reads from the front chunk only and never joins chunks: with chunks "abc" and "de"
            // and maxBytes 5, one call appends "abc".
            out.append(front.left(maxBytes));
            front.remove(0, maxBytes);
            if (front.isEmpty())
                m_line->m_input.pop_front();
            return true;
        }
    }
    // Nothing there: the wait runs out (kept short; tests use short waits).
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(waitMs, 20)));
    return true;
}

} // namespace kestrova::test
