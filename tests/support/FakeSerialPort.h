#pragma once
// Serial ports for tests without hardware. A FakeSerialLine stands for the
// device side of every fake port a factory makes: it records how the ports
// were opened and what was written, and a responder answers each complete
// frame (up to its end byte 5Ah) with chunks that the port's reads hand out
// one per read.
#include "link/SerialTransport.h"

#include <QList>
#include <QSet>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kestrova::test {

class FakeSerialLine : public std::enable_shared_from_this<FakeSerialLine> {
public:
    // Chunks answering one frame, given the settings of the port it came on.
    using Responder = std::function<QList<QByteArray>(const QByteArray& frame, const SerialPortSettings& settings)>;

    void setResponder(Responder responder);
    // Devices whose open fails.
    void setFailingDevice(const QString& devicePath);
    // Every write comes back as it was written (a looped-back line).
    void setEcho(bool echo);

    std::vector<SerialPortSettings> opens() const; // the settings of every successful open
    QList<int> openedBaudRates() const;
    QStringList openedDevices() const;
    std::vector<QByteArray> writes() const;
    int discards() const;
    // Bytes waiting to be read (noise put on the line before a request).
    void queueInput(const QByteArray& bytes);

    // Makes fake ports on this line (the line must be held by a shared_ptr).
    SerialPortFactory factory();

private:
    friend class FakeSerialPort;
    mutable std::mutex m_mutex;
    Responder m_responder;
    QSet<QString> m_failing;
    bool m_echo = false;
    std::vector<SerialPortSettings> m_opens;
    QStringList m_devices;
    std::vector<QByteArray> m_writes;
    int m_discards = 0;
    std::deque<QByteArray> m_input;
    QByteArray m_incoming;
};

class FakeSerialPort : public SerialPortIo {
public:
    FakeSerialPort(std::shared_ptr<FakeSerialLine> line, QString devicePath);

    bool open(const SerialPortSettings& settings) override;
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    void discardInput() override;
    bool write(const QByteArray& bytes, int timeoutMs) override;
    bool read(QByteArray& out, int maxBytes, int waitMs) override;
    QString errorString() const override { return m_error; }

private:
    std::shared_ptr<FakeSerialLine> m_line;
    QString m_device;
    SerialPortSettings m_settings;
    bool m_open = false;
    QString m_error;
};

// Installs a serial port factory for the life of the object.
class ScopedSerialFactory {
public:
    explicit ScopedSerialFactory(SerialPortFactory factory) { SetSerialPortFactory(std::move(factory)); }
    ~ScopedSerialFactory() { SetSerialPortFactory(nullptr); }
    ScopedSerialFactory(const ScopedSerialFactory&) = delete;
    ScopedSerialFactory& operator=(const ScopedSerialFactory&) = delete;
};

} // namespace kestrova::test
