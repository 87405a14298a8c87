#pragma once
// Serial transport: one frame out, its reply back, on a serial port.
//
// A medium's port is a SerialPortIo: the real one drives QSerialPort, tests
// install a factory that hands out fakes. All I/O of a port happens on the
// thread that opened it (the send task's worker thread); every wait is
// bounded.
#include "link/LinkFrame.h"
#include "link/ReplyLedger.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kestrova {

// What the transport sets on a port; everything else keeps the defaults
// (no flow control, DTR and RTS low).
struct SerialPortSettings {
    int baudRate = 9600;
    int dataBits = 8;   // 5 to 8
    int parity = 0;     // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 0;   // 0 one, 1 one and a half, 2 two
    int inputSize = 4096;
    int outputSize = 4096;
};

// An open (or failed) serial port.
class SerialPortIo {
public:
    virtual ~SerialPortIo() = default;
    // Opens the device with the settings; false (and errorString) on failure.
    virtual bool open(const SerialPortSettings& settings) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // Drops whatever arrived and was not read yet.
    virtual void discardInput() = 0;
    // Writes all bytes within timeoutMs; false on error or timeout.
    virtual bool write(const QByteArray& bytes, int timeoutMs) = 0;
    // Appends to out what has arrived (at most maxBytes), waiting up to
    // waitMs for the first byte; true with nothing appended on a timeout,
    // false on a port error.
    virtual bool read(QByteArray& out, int maxBytes, int waitMs) = 0;
    virtual QString errorString() const = 0;
};

// Creates the port object of a device path ("/dev/ttyUSB0").
using SerialPortFactory = std::function<std::shared_ptr<SerialPortIo>(const QString& devicePath)>;
// Installs a factory (tests); an empty one restores the QSerialPort one.
void SetSerialPortFactory(SerialPortFactory factory);
std::shared_ptr<SerialPortIo> CreateSerialPort(const QString& devicePath);

struct tagSerialComm {
    std::shared_ptr<SerialPortIo> port; // none until SerialOpen
    QString portName;                   // "COM" + "Com_port"
    int baudRate = 9600;
    int dataBits = 3;   // 0 five, 1 six, 2 seven, 3 eight
    int stopBits = 0;   // 0 one, 1 one and a half, 2 two
    int parity = 0;     // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int dataLen = 1024;
    int packageSleep = 0;
    int sendUnit = 128;
    int unitSleepValue = 0;
    int replyWait = 2500;
    int inputSize = 4096;
    int outputSize = 4096;
    int errReSendTimes = 1;
    int mediumCode = 0x84;
    QString lastError;  // why the last open or send failed (for logs; no secrets)
    ReplyLedger ledger; // replies owed on the line (they survive a reopen of the same port)
};

// The port settings SerialOpen uses for a medium (baud rates other than
// 9600, 57600 and 115200 give 9600; unknown codes give the defaults).
SerialPortSettings SerialSettingsOf(const tagSerialComm& comm);
// Opens the medium's port. "COM0" creates no port (a send then returns 12).
// A port that fails to open, or a "COM<n>" without a known device, stays in
// the medium as a closed port (a send then returns 0). Bytes not yet taken as
// replies are dropped; the count of replies owed stays (a reply still on its
// way comes in on the reopened port).
bool SerialOpen(tagSerialComm& comm);
void SerialClose(tagSerialComm& comm);
// Sends one frame and collects its reply. Returns a TransportResult:
// 12 no port, 0 port error (or a line that could not be brought back in
// step), 2 nothing, 3 bad frame, 4/5 address mismatch, 11. Before the frame
// goes out, the replies still owed on the line are read and dropped
// (ReplyLedger); with awaitOwed false only those already there are.
int SerialSend(tagSerialComm& comm, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed = true);
// Collects the next reply on the port (up to its end byte 5Ah), for at most
// waitMs, looking every pollMs; ends early when the calling thread was asked
// to stop (QThread::requestInterruption).
TakeResult SerialReadFrame(SerialPortIo& port, ReplyLedger& ledger, int waitMs, int pollMs, QByteArray& bytes);

// A reply payload longer than the callers' reply buffer (kReplyBufferSize,
// link/NetTransport.h) is a bad frame (result 3), never an overrun.
bool ReplyPayloadTooLong(const QByteArray& received);

} // namespace kestrova
