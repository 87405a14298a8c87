// Placeholder until the serial transport lands: every port fails to open.
#include "link/SerialTransport.h"

namespace kestrova {

bool SerialOpen(tagSerialComm&) { return false; }
void SerialClose(tagSerialComm& comm) { comm.port.reset(); }
int SerialSend(tagSerialComm& comm, const SendInfoRecord&, const QByteArray&, QByteArray&, SendInfoRecord&)
{
    return comm.port ? TR_Error : TR_NoPort;
}

} // namespace kestrova
