#pragma once
// GPRS transport through the GPRS layer.
#include "link/LinkFrame.h"

#include <QString>

namespace kestrova {

struct tagGPRS {
    int gprsStyle = 0;  // "Gprs_style"
    QString gprsId;     // "Gprs_id"
    int dataLen = 512;
    int packageSleep = 0;
    int unitSize = 0;   // "Gprs_Unitsize"
    int unitTime = 0;   // "Gprs_Unittime"
    int replyWait = 40000;
    int errReSendTimes = 1;
    int mediumCode = 8;
};

int GprsSend(tagGPRS& gprs, const SendInfoRecord& info, const QByteArray& payload, QByteArray& reply,
             SendInfoRecord& replyInfo);

} // namespace kestrova
