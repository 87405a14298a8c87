// Placeholder until server mode lands: no controller is ever connected.
#include "link/ServerMode.h"

namespace kestrova {

int StartServer(const QString&, int) { return 0; }
void StopServer() {}
int ServerSendTo(const QString&, const QByteArray&) { return 0; }
QByteArray ServerRecvFrom(const QString&) { return QByteArray(); }

} // namespace kestrova
