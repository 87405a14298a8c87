#pragma once
// CRC-16/ARC (reflected polynomial A001h, initial 0, no final XOR) of the
// files built for a controller. The link layer keeps its own table for its
// frames; the conversion cannot reach it because the link depends on it.
#include <QByteArray>
#include <cstdint>

namespace kestrova {

uint16_t FileCrc16(const QByteArray& data, uint16_t crc = 0);
// Appends the CRC-16 of everything in data, low byte first.
void AppendFileCrc16(QByteArray& data);

} // namespace kestrova
