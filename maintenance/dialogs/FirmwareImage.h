#pragma once
// Firmware files ("*.REL") and the firmware query's reply, without widgets.
//
// A firmware image may start with the marker 01 02 FE FF at bytes 1 to 4;
// those four bytes are removed before anything else (byte 0 stays). The
// image then ends with one of two trailers, tried in this order:
//   CRC: the last 2 bytes are the CRC-16/ARC of every byte before them (low
//        byte first); type u16 LE at 2-3, version 8 bytes at 4-11 (each
//        shown as at least two decimal digits), date-time 19 characters at
//        12-30. Needs at least 33 bytes.
//   sum: the last 4 bytes are the 32-bit sum of every byte before them (LE);
//        type u16 LE at 8-9, version 8 characters at 10-17, date-time 19
//        characters at 18-36. Needs at least 41 bytes.
// A file too short for the fields of a trailer, or that matches neither,
// is refused.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kestrova {

// The bytes after the marker is taken out (the file itself when it has none).
QByteArray RemoveFirmwareMarker(const QByteArray& file);
// The 32-bit sum of the first count bytes, each taken unsigned.
uint32_t SumFirmwareBytes(const QByteArray& bytes, int count);

enum class FirmwareTrailer { None, Crc, Sum };

struct FirmwareImage {
    FirmwareTrailer trailer = FirmwareTrailer::None; // None: refused
    QByteArray image;       // the file without its marker: what is checked and what is sent
    int controllerType = 0; // the type code the file is for
    QString version;        // without the leading "V"
    QString dateTime;
    bool ok() const { return trailer != FirmwareTrailer::None; }
};
// Checks a whole file as read from disk.
FirmwareImage CheckFirmwareImage(const QByteArray& file);

// The fields of a firmware query's reply (bytes 0 to 4 are its head): the
// name (4 characters at 5-8, with at least 9 bytes), the version (8
// characters at 9-16, with at least 17 bytes) and the date-time (19
// characters from byte 17, with at least dateMinimum bytes: 36 on the
// maintenance page, 33 on the factory-settings page, which shows what is
// there). A missing field is "Unknown".
struct FirmwareInfo {
    QString name;
    QString version; // "V" and the characters
    QString dateTime;
};
inline constexpr int kFirmwareInfoDateBytes = 36;
inline constexpr int kFactoryInfoDateBytes = 33;
FirmwareInfo DecodeFirmwareInfo(const QByteArray& reply, int dateMinimum);
// The text of a field that is not known (not translated).
QString FirmwareUnknown();

} // namespace kestrova
