#pragma once
// Server mode: controllers connect to this PC and are told apart by their
// network id. One process-wide listener.
#include <QByteArray>
#include <QString>

namespace kestrova {

// 1 started, 0 not started.
int StartServer(const QString& localIp, int port);
void StopServer();
// 1 sent, 0 not sent (no connected controller with that network id).
int ServerSendTo(const QString& networkId, const QByteArray& bytes);
// Bytes that arrived from that controller since the last call (at most 4096).
QByteArray ServerRecvFrom(const QString& networkId);

} // namespace kestrova
