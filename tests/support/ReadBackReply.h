#pragma once
// Replies of the read-parameters command (A20Ah) as a controller gives them:
// the acknowledgement head A0 00 <status> A2 0A, then the screen address,
// controller type, baud code, size, colour mask, panel bytes, line blanking
// value, scan style and scan item (17 bytes).
#include "model/Json.h"

#include <QByteArray>

namespace kestrova::test {

struct ReadBackFields {
    int address = 1;
    int typeCode = 0x53;
    int baudCode = 2;
    int width = 384;
    int height = 64;
    int colorMask = 1;
    int dataPolarity = 0;
    int oePolarity = 0;
    int frequency = 0;
    int rowOrder = 0;
    int dataFlow = 0;
    int lineBlanking = 0; // the value 0, 2 or 4
    int scanStyle = 16;
    int scanItem = 0;
};

// The 17 bytes after the reply head.
QByteArray ReadBackData(const ReadBackFields& f);
// The head and the data: 22 bytes.
QByteArray ReadBackReply(const ReadBackFields& f);
// The values a controller holding this screen's record reports.
ReadBackFields ReadBackFieldsOfScreen(const Json& screen);
// The values a controller reports after it took the parameter file "C000";
// the type code and the scan setting are not in that file.
ReadBackFields ReadBackFieldsFromParameterFile(const QByteArray& c000, int typeCode, int scanStyle, int scanItem);

} // namespace kestrova::test
