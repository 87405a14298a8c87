/*
 * Opens serial ports by their "COM<n>" name and carries one link frame per SerialSend call,
 * reading its reply back. SerialOpen resolves the name through the process-wide numbering, builds
 * the port through a factory if one is set (otherwise QSerialPort) and applies settings checked by
 * SerialSettingsOf. SerialSend builds the frame and first settles the replies the ledger still
 * owes, opening the port afresh when the line is out of step. It then writes the frame in sendUnit
 * pieces and takes one reply frame through TakeReply. The ledger's owed count links one send to
 * the next: it rises before the first byte goes out and falls only when a reply is taken.
 */
#include "link/SerialTransport.h"

#include "link/LinkWaits.h"
#include "link/NetTransport.h"
#include "link/SerialPorts.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <algorithm>
#include <mutex>
#include <thread>

namespace kestrova {

namespace {

// Replies are looked for every 5 ms.
constexpr int kSerialPollMs = 5;

// A port on QSerialPort, used with its blocking waits (no event loop needed).
class QtSerialPortIo final : public SerialPortIo {
public:
    explicit QtSerialPortIo(const QString& devicePath) : m_devicePath(devicePath) {}

    bool open(const SerialPortSettings& s) override
    {
        // Each open makes a fresh QSerialPort, and any earlier one is destroyed.
        m_port = std::make_unique<QSerialPort>();
        m_port->setPortName(m_devicePath);
        QSerialPort::Parity parity = QSerialPort::NoParity;
        // Parity codes run 1 odd, 2 even, 3 mark and 4 space; any other value means none.
        switch (s.parity) {
        case 1: parity = QSerialPort::OddParity; break;
        case 2: parity = QSerialPort::EvenParity; break;
        case 3: parity = QSerialPort::MarkParity; break;
        case 4: parity = QSerialPort::SpaceParity; break;
        default: break;
        }
        QSerialPort::StopBits stop = QSerialPort::OneStop;
        if (s.stopBits == 1)
            stop = QSerialPort::OneAndHalfStop;
        else if (s.stopBits == 2)
            stop = QSerialPort::TwoStop;
        // Settings are applied after opening. If any setter fails, the port is closed and its
        // error text kept.
        if (!m_port->open(QIODevice::ReadWrite)) {
            m_error = m_port->errorString();
            return false;
        }
        // DataBits is cast straight from the int, so dataBits must be 5 to 8; SerialSettingsOf
        // ensures this.
        bool ok = m_port->setBaudRate(s.baudRate) && m_port->setDataBits(QSerialPort::DataBits(s.dataBits))
                  && m_port->setParity(parity) && m_port->setStopBits(stop)
                  && m_port->setFlowControl(QSerialPort::NoFlowControl);
        if (!ok) {
            m_error = m_port->errorString();
            m_port->close();
            return false;
        }
        // DTR and RTS stay low. Some devices (pseudo terminals) have no
        // modem lines; that is not an error for us.
        m_port->setDataTerminalReady(false);
        m_port->setRequestToSend(false);
        // Drops any error from the modem-line calls so that the error checks in read do not see
        // it.
        m_port->clearError();
        return true;
    }

    bool isOpen() const override { return m_port && m_port->isOpen(); }

    void close() override
    {
        if (m_port && m_port->isOpen())
            m_port->close();
    }

    void discardInput() override
    {
        if (!isOpen())
            return;
        // clear empties the driver's buffer, and readAll drops what QSerialPort had already
        // buffered.
        m_port->clear(QSerialPort::Input);
        m_port->readAll();
        m_port->clearError();
    }

    bool write(const QByteArray& bytes, int timeoutMs) override
    {
        if (!isOpen())
            return false;
        if (m_port->write(bytes) != bytes.size()) {
            m_error = m_port->errorString();
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        // Without an event loop, bytes go out only inside waitForBytesWritten, and each wait gets
        // the time left of timeoutMs. If a wait fails but the buffer has emptied, the write still
        // succeeds.
        while (m_port->bytesToWrite() > 0) {
            qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || !m_port->waitForBytesWritten(int(left))) {
                if (m_port->bytesToWrite() == 0)
                    break;
                m_error = m_port->error() == QSerialPort::TimeoutError || left <= 0
                              ? QStringLiteral("write timeout")
                              : m_port->errorString();
                return false;
            }
        }
        return true;
    }

    bool read(QByteArray& out, int maxBytes, int waitMs) override
    {
        if (!isOpen())
            return false;
        // A wait of 0 still looks at the driver once (without an event loop
        // the port learns of new bytes only in its waits).
        if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(std::max(0, waitMs))) {
            QSerialPort::SerialPortError e = m_port->error();
            if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError) {
                m_error = m_port->errorString();
                return false;
            }
            m_port->clearError();
        }
        // Appends at most maxBytes, and at least 1, so callers can add to what they already have.
        if (m_port->bytesAvailable() > 0)
            out.append(m_port->read(std::max(1, maxBytes)));
        QSerialPort::SerialPortError e = m_port->error();
        // After reading, only resource and read errors fail the call.
        if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError) {
            m_error = m_port->errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    QString m_devicePath;
    std::unique_ptr<QSerialPort> m_port;
    QString m_error;
};

// The port of a name that stands for no known device: never opens.
class MissingPortIo final : public SerialPortIo {
public:
    explicit MissingPortIo(QString error) : m_error(std::move(error)) {}
    bool open(const SerialPortSettings&) override { return false; }
    bool isOpen() const override { return false; }
    void close() override {}
    void discardInput() override {}
    bool write(const QByteArray&, int) override { return false; }
    bool read(QByteArray&, int, int) override { return false; }
    QString errorString() const override { return m_error; }

private:
    QString m_error;
};

// The factory is copied under this mutex in CreateSerialPort and called outside it.
std::mutex g_factoryMutex;
SerialPortFactory g_factory;

} // namespace

void SetSerialPortFactory(SerialPortFactory factory)
{
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

std::shared_ptr<SerialPortIo> CreateSerialPort(const QString& devicePath)
{
    SerialPortFactory factory;
    {
        std::lock_guard lock(g_factoryMutex);
        factory = g_factory;
    }
    // A factory that is set decides on its own; a null result from it is reported by SerialOpen.
    if (factory)
        return factory(devicePath);
    return std::make_shared<QtSerialPortIo>(devicePath);
}

SerialPortSettings SerialSettingsOf(const tagSerialComm& comm)
{
    SerialPortSettings s;
    // Only 9600, 57600 and 115200 are kept; any other rate becomes 9600. dataBits 0 to 3 maps to 5
    // to 8 data bits (3 gives 8), and any other value gives 8. Parity outside 0 to 4 and stopBits
    // outside 0 to 2 fall back to 0.
    s.baudRate = (comm.baudRate == 9600 || comm.baudRate == 57600 || comm.baudRate == 115200) ? comm.baudRate : 9600;
    s.parity = (comm.parity >= 0 && comm.parity <= 4) ? comm.parity : 0;
    s.dataBits = (comm.dataBits >= 0 && comm.dataBits <= 3) ? 5 + comm.dataBits : 8;
    s.stopBits = (comm.stopBits >= 0 && comm.stopBits <= 2) ? comm.stopBits : 0;
    s.inputSize = comm.inputSize;
    s.outputSize = comm.outputSize;
    return s;
}

bool SerialOpen(tagSerialComm& comm)
{
    // Drops the old port and the ledger's pending bytes; the owed count is left alone, and
    // SerialSend resets the ledger after a reopen.
    comm.port.reset();
    comm.lastError.clear();
    comm.ledger.pending.clear();
    // comm.port stays null here, so a later SerialSend returns TR_NoPort instead of TR_Error.
    if (DigitsToIntW(comm.portName) == 0) {
        comm.lastError = QStringLiteral("no serial port");
        return false;
    }
    QString device = SerialDevicePath(comm.portName);
    if (device.isEmpty()) {
        // Like a port that fails to open: the send reports the port.
        comm.lastError = QStringLiteral("unknown serial port %1").arg(comm.portName);
        comm.port = std::make_shared<MissingPortIo>(comm.lastError);
        return false;
    }
    try {
        comm.port = CreateSerialPort(device);
        if (!comm.port) {
            comm.lastError = QStringLiteral("no port object for %1").arg(device);
            return false;
        }
        // Both open and isOpen must hold.
        if (comm.port->open(SerialSettingsOf(comm)) && comm.port->isOpen())
            return true;
        // The closed port object is kept, so a later SerialSend takes its not-open branch.
        comm.lastError = comm.port->errorString();
        comm.port->close();
    } catch (const std::exception& e) {
        comm.lastError = QString::fromLocal8Bit(e.what());
        if (comm.port)
            comm.port->close();
    }
    return false;
}

void SerialClose(tagSerialComm& comm)
{
    if (comm.port)
        comm.port->close();
    comm.port.reset();
}

namespace {

ReplyReader portReader(SerialPortIo& port)
{
    // The reader holds the port by reference, so it must not outlive it. It takes at most
    // kReplyBufferSize bytes per read.
    return [&port](QByteArray& out, int waitMs) { return port.read(out, kReplyBufferSize, waitMs); };
}

} // namespace

TakeResult SerialReadFrame(SerialPortIo& port, ReplyLedger& ledger, int waitMs, int pollMs, QByteArray& bytes)
{
    return TakeReply(ledger, portReader(port), waitMs, pollMs, bytes);
}

bool ReplyPayloadTooLong(const QByteArray& received)
{
    SendInfoRecord parsed;
    int result = TR_NoReply;
    QByteArray payload;
    ParseLinkFrame(received, parsed, result, payload);
    // A reply that parses as a success but carries a payload longer than kReplyBufferSize counts
    // as a bad frame.
    return result == TR_Success && payload.size() > kReplyBufferSize;
}

int SerialSend(tagSerialComm& comm, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed)
{
    // Cleared on every path, so a failed call never leaves an earlier reply behind.
    reply.clear();
    if (!comm.port)
        return TR_NoPort;
    try {
        if (!comm.port->isOpen()) {
            comm.lastError = QStringLiteral("serial port not open");
            return TR_Error;
        }
        const QByteArray frame = BuildLinkFrame(info, payload);
        if (frame.isEmpty()) {
            comm.lastError = QStringLiteral("payload or header field too large for a frame");
            return TR_Error;
        }
        // Every reply still owed is read first, so the next one answers this frame.
        switch (CatchUp(comm.ledger, portReader(*comm.port), comm.replyWait, kSerialPollMs, awaitOwed)) {
        case CatchUpResult::InStep:
            break;
        case CatchUpResult::Failed:
            comm.lastError = comm.port->errorString();
            return TR_Error;
        case CatchUpResult::OutOfStep:
            // A reply that did not come may come later still: the port is
            // opened afresh (its buffers dropped) before anything is sent.
            if (StopRequested() || !SerialOpen(comm)) {
                if (comm.lastError.isEmpty())
                    comm.lastError = QStringLiteral("serial line out of step");
                return TR_Error;
            }
            // The port was opened afresh, so nothing is owed on it any more.
            comm.ledger.reset();
            break;
        }
        SerialPortIo& port = *comm.port;
        if (comm.ledger.owed == 0)
            port.discardInput(); // nothing that came is awaited: stale bytes go
        // A sendUnit of 0 or less sends the whole frame in one write.
        const int unit = comm.sendUnit > 0 ? comm.sendUnit : int(frame.size());
        ++comm.ledger.owed; // from the first byte on, an answer may come
        for (qsizetype at = 0; at < frame.size(); at += unit) {
            QByteArray piece = frame.mid(at, unit);
            // Each piece gets 100 ms per byte plus 1000 ms, capped at 600000 ms; a 64-byte piece
            // gets 7400 ms. The qint64 keeps large pieces from overflowing before the cap.
            const int timeoutMs = int(std::min<qint64>(100 * qint64(piece.size()) + 1000, 600000));
            // owed stays raised, so the next send's CatchUp still accounts for a reply that may
            // come.
            if (!port.write(piece, timeoutMs)) {
                comm.lastError = port.errorString();
                return TR_Error;
            }
        }
        QByteArray received;
        switch (SerialReadFrame(port, comm.ledger, comm.replyWait, kSerialPollMs, received)) {
        // Only a complete reply lowers owed. With Nothing or Incomplete it stays raised, and the
        // next send first waits for or drains that reply.
        case TakeResult::Reply:
            --comm.ledger.owed;
            break;
        case TakeResult::Failed:
            comm.lastError = port.errorString();
            return TR_Error;
        case TakeResult::Nothing:
            return TR_NoReply;
        case TakeResult::Incomplete:
            return TR_BadFrame;
        }
        if (ReplyPayloadTooLong(received))
            return TR_BadFrame;
        // EvaluateReply sets the final result from the received frame and the header that was
        // sent.
        return EvaluateReply(received, info, reply, replyInfo);
    } catch (const std::exception& e) {
        comm.lastError = QString::fromLocal8Bit(e.what());
        return TR_Error;
    }
}

} // namespace kestrova
