// Placeholder until the GPRS layer lands: GPRS is not available.
#include "link/GprsTransport.h"

namespace kestrova {

int GprsSend(tagGPRS&, const SendInfoRecord&, const QByteArray&, QByteArray&, SendInfoRecord&) { return TR_WriteRefused; }

} // namespace kestrova
