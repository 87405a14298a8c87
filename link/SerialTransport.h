#pragma once
// Serial transport: one frame out, its reply back, on a serial port.
#include "link/LinkFrame.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kestrova {

class SerialPortIo; // the open port (defined by the serial transport)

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
};

bool SerialOpen(tagSerialComm& comm);
void SerialClose(tagSerialComm& comm);
int SerialSend(tagSerialComm& comm, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo);

} // namespace kestrova
