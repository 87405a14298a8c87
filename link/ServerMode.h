#pragma once
// Server mode: controllers connect to this PC and are told apart by their
// network id. One process-wide listener.
//
// Threads: one accepts connections, one reader per connection stores the
// frames that arrive, one ages the connections once a second (a connection
// silent for more than 180 s is closed). The send tasks reach a controller
// with ServerSendTo / ServerRecvFrom from their own threads. StopServer ends
// every one of these threads and waits for them.
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace kestrova {

constexpr int kServerSlotCount = 256;    // connection records
constexpr int kServerManagedSlots = 255; // of which these take connections
constexpr int kServerIdleLimitSeconds = 180;
constexpr int kServerRecvBufferSize = 4096;

// 1 started, 0 not started (already running, bad address, port in use).
// Port 0 picks a free port (see ServerListenPort).
int StartServer(const QString& localIp, int port);
void StopServer();
// 1 sent, 0 not sent (no connected controller with that network id).
int ServerSendTo(const QString& networkId, const QByteArray& bytes);
// The reply frames that arrived from that controller and were not claimed
// yet, oldest first, as raw bytes (at most 4096: whole frames as far as they
// fit, a longer frame in pieces). Every reply is kept until it is claimed, so
// a sender can match replies to its frames by counting them (ReplyLedger).
QByteArray ServerRecvFrom(const QString& networkId);
// Closes the connection of that controller (it connects again by itself);
// 1 when there was one.
int ServerDropConnection(const QString& networkId);
// Waits up to waitMs until a controller with that network id is connected
// and announced; ends early when the calling thread was asked to stop.
bool ServerWaitOnline(const QString& networkId, int waitMs);
// Frees a slot (its connection is closed).
void CloseSlot(int slot);

// 0 never started, 1 running, 2 stopped.
int ServerModeState();
// The port the listener is bound to; 0 when not running.
int ServerListenPort();

// What a controller's announcement (payload A4h 08h ...) says of it. d is
// the reply header's protocol version byte followed by the payload (without
// its CRC); each field is filled only when d reaches it. Texts end at their
// first zero byte.
struct tagServerModeLookUpRecord {
    QString text;      // d[8..15]
    QString ip;        // d[16..19], dotted
    QString mask;      // d[20..23]
    QString gateway;   // d[24..27]
    int port = 0;      // d[28..29], low byte first
    QString mac;       // d[30..35], "AA-BB-..."
    QString networkId; // d[36..47]; empty when the announcement is too short
};
void ParseServerModeLookUp(const QByteArray& d, tagServerModeLookUpRecord& record);

// A network id matches a slot when the slot is online and the id it
// announced answers to the requested id by MatchNetworkId
// (model/ScreenList.h): the id it spells, or the 12-character field the
// program writes into a controller, never one inside the other. A slot whose
// id spells the requested id serves before one that announced the padded
// field, whichever connected first. An empty id never matches.
bool ServerNetworkIdMatches(const QString& slotId, const QString& requested);

// The state of one connected slot (for tests and the status display).
struct ServerSlotInfo {
    int slot = 0;
    bool online = false;
    QString networkId;
    qint64 idleMs = 0;
    int order = 0;
};
std::vector<ServerSlotInfo> ServerConnectedSlots();

// The clock of the ageing, in milliseconds (tests move it); an empty
// function restores the steady clock.
void SetServerModeClock(std::function<qint64()> clock);
// One ageing pass now (the ageing thread does one every second).
void ServerModeAgeNow();

} // namespace kestrova
