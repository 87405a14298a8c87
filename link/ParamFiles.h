#pragma once
// The three setting files written into a controller's file store with the
// file transfer: the screen parameters "C000", the scan setting "S000" and
// a font file. Each begins with a type byte and a name, carries its own
// length and ends with a CRC-16 (low byte first).
//
// The builders follow the payload builders' convention (Payloads.h): out is
// cleared first; false with a reason when a value cannot be written.
#include "link/Payloads.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace kestrova {

constexpr int kScreenParameterFileSize = 46;

// One scan configuration item of the parameters dialog.
struct tagScreenFlowItem {
    uint8_t Kind = 0;
    int32_t NameLength = 0;
    QString Name;
    int32_t NotesLength = 0;
    QString Notes;
    std::array<uint8_t, 7> GroupA{};   // the first group of 7 bytes
    uint8_t DataCount = 0;             // n: data bytes used
    std::array<uint8_t, 256> Data{};
    std::array<uint8_t, 7> GroupB{};   // the last group of 7 bytes
};

// "C000" (46 bytes) of the first screen of screenList (the "ScreenList"
// array) whose trimmed "Screen_src" equals the trimmed id. uiLanguage is
// the interface language number (2 writes the language flag 0, any other 1).
// Refused when no screen matches, "Screen_controllerName" is longer than 8
// characters or not printable ASCII, "Screen_oefront" is not 0, 1 or 2, or
// a number does not fit its field (one byte, or two for the address and the
// size; "Screen_ReadWaitTimeOut" has one byte).
bool BuildScreenParameterFile(const Json& screenList, const QString& screenId, int uiLanguage, CommandPayload& out,
                              QString* error = nullptr);

// "S000" of one scan item at its position (0 to 255) in its list:
// 25 + n bytes.
bool BuildScanSettingFile(const tagScreenFlowItem& item, int position, CommandPayload& out,
                          QString* error = nullptr);

// The font file: 03h, the type letter (trimmed, one printable character,
// "E", "O" or "T" in the dialog) and the number (0 to 999) as three digits,
// the length L + 14, width and height (1 to 256; 256 is written as 0), the
// font file's L bytes, the encoding (0 ASCII, 1 GB2312, 2 GBK) and the CRC.
// Refused when the font file does not exist or cannot be read.
bool BuildFontFile(const QString& fontFilePath, const QString& typeText, int number, int width, int height,
                   int encoding, CommandPayload& out, QString* error = nullptr);

} // namespace kestrova
