#pragma once
// The font download, without widgets: what the type letter allows, where
// the font file goes, and whether a chosen font file can be sent.
#include "link/SendInfo.h"
#include "model/Json.h"

#include <QString>

namespace kestrova {

// Encodings of the list, by index.
inline constexpr int kFontEncodingAscii = 0;
inline constexpr int kFontEncodingGb2312 = 1;
inline constexpr int kFontEncodingGbk = 2;

// What a type letter allows:
//   "E": width and height, encoding ASCII (fixed);
//   "O": width and height, encoding GB2312 unless GBK was chosen (changeable);
//   "T": no width and height, encoding ASCII (fixed).
struct FontTypeState {
    bool sizeEnabled = true;
    bool encodingEnabled = false;
    int encoding = kFontEncodingAscii;
};
FontTypeState FontTypeRule(const QString& type, int currentEncoding);

// The font file goes to 0xFFFE only for a network screen ("Screen_SendMode"
// 2); every other screen, GPRS and WiFi included, takes its "Com_address".
int FontDownloadAddress(const Json& screen);

// Empty when the file can be sent; otherwise the translated reason (it is
// gone, cannot be read or is empty).
QString FontFileProblem(const QString& path);

} // namespace kestrova
