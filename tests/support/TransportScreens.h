#pragma once
// Screen records and files for the transport tests that run whole requests:
// a serial screen, a GPRS screen and a server-mode network screen, and a
// file shaped like a controller program file.
#include "model/Json.h"

#include <QByteArray>
#include <QString>

namespace kestrova::test {

// A serial screen on "COM<port>" at the given baud rate; waitMs is its reply wait.
Json MakeSerialScreen(int comPort, int baudRate = 57600, int waitMs = 600);
// A GPRS screen for the device id; the frame goes in pieces of unitSize bytes.
Json MakeGprsScreen(const QString& gprsId, int unitSize = 512, int unitTimeMs = 0);
// A network screen in server mode, reached by its network id.
Json MakeServerModeScreen(const QString& networkId, int waitMs = 1500, const QString& name = QStringLiteral("Screen 1"));

// 00, name "P<nnn>", total length, FF, content with every byte value, CRC-16.
QByteArray MakeProgramFileBytes(int programIndex, int size);
// A program record with zones (ticked for sending).
Json MakeTickedProgram(int zones = 1);

// A "SysSetup.ini" text with short waits: serial and network waits come from
// the screen, GPRS waits gprsWaitMs.
QString ShortWaitSysSetup(int retries = 1, int gprsWaitMs = 1500);

} // namespace kestrova::test
