#pragma once
// The open medium of a send task (`tagCommunication`): which transport
// serves a screen, the settings it takes from "SysSetup.ini" sections "Com",
// "Static_Net" and "ZI-DIRA" and from the screen record, and one frame sent
// through it.
#include "link/GprsTransport.h"
#include "link/NetTransport.h"
#include "link/SerialTransport.h"
#include "model/Json.h"

#include <QString>

namespace kestrova {

enum MediumKind : int { MediumNone = -1, MediumSerial = 0, MediumGprs = 1, MediumNetwork = 2, MediumWiFi = 4 };

struct tagCommunication {
    int kind = MediumNone; // the send mode the medium was opened for
    tagSerialComm serial;
    tagNetwork net;
    tagGPRS gprs;
};

// Whether a transport of ours serves the send mode (0 serial, 1 GPRS,
// 2 network, 4 WiFi; not 3 USB).
bool IsServedSendMode(int sendMode);

// The transfer settings of one section of "SysSetup.ini" after the values
// that would stall a task were replaced by working ones.
struct MediumSettings {
    int dataLen = 1024;       // 19 .. 65535
    int packageSleep = 0;     // >= 0 ms
    int sendUnit = 128;       // > 0 bytes
    int unitSleepValue = 0;   // read and kept
    int replyWait = 2500;     // > 0 ms
    int errReSendTimes = 1;   // >= 0 repetitions
    // serial only
    int dataBits = 3;
    int stopBits = 0;
    int parity = 0;
    int inputSize = 4096;
    int outputSize = 4096;
};

// The largest values a task works with: a step is tried at most
// 1 + kMaxErrReSendTimes times, a reply is awaited at most kMaxReplyWaitMs,
// and a pause after a packet (or a GPRS piece) lasts at most kMaxPauseMs.
inline constexpr int kMaxErrReSendTimes = 100;
inline constexpr int kMaxReplyWaitMs = 600000;
inline constexpr int kMaxPauseMs = 60000;

// Reads the section of the send mode (missing file or keys give the
// defaults). A reply wait below the section's default ("Com" 2500,
// "Static_Net" 15000, compared without sign) is replaced by the screen's
// "Screen_RealityReadWaitTimeOut"; "ZI-DIRA" has no replacement. Then:
// repetitions below 0 become 0, a data length of 18 or less becomes the
// section's default (and one above 65535 becomes 65535), a send unit of 0
// or less the section's default, a wait of 0 or less the section's default,
// a negative pause 0, and values above the largest ones above become those.
MediumSettings ReadMediumSettings(const QString& sysSetupPath, int sendMode, const Json& screen);

// The commands that always go by UDP broadcast (network and MAC settings).
bool IsBroadcastCommand(int commandId);

// Fills the medium from the screen and the settings, writes the medium code
// and DataLen into info and opens it. Result: 15 opened (serial, GPRS and
// server mode count as opened without a socket), 0 a serial port that did not
// open, 13/14 a socket that could not be created or connected, 0 a send mode
// without a transport. baudRate is the serial rate of this attempt.
int OpenMedium(int sendMode, int commandId, SendInfoRecord& info, const QString& sysSetupPath, const Json& screen,
               tagCommunication& comm, int baudRate, const NetTransportSettings& netSettings);
// Serial: closes and frees the port; network and WiFi: closes the socket
// unless in server mode; GPRS: nothing.
void CloseMedium(int sendMode, tagCommunication& comm);

// One frame through the medium's transport and its reply. The replies still
// owed on the medium are read and dropped before the frame goes out, so the
// reply returned answers this frame (ReplyLedger). awaitOwed false takes only
// the owed replies already there (the handshake: any answer to any ping
// will do; the first frame after it waits for the rest).
int MediumSend(tagCommunication& comm, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
               SendInfoRecord& replyInfo, bool awaitOwed = true);
// The medium's repetitions after a failed attempt, pause after a data
// packet, and reply wait.
int MediumRetries(const tagCommunication& comm);
int MediumPackageSleep(const tagCommunication& comm);
int MediumReplyWait(const tagCommunication& comm);
// Sets the reply wait of the medium (the serial handshake waits 500 ms).
void SetMediumReplyWait(tagCommunication& comm, int waitMs);
// The port text ("COM" + number) and the address text for status messages.
QString MediumPortText(const Json& screen);
QString MediumIpText(int sendMode, const Json& screen);

} // namespace kestrova
