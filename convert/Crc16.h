#pragma once
// CRC-16/ARC (reflected polynomial A001h, initial 0, no final XOR) of the
// files built for a controller and of the link's frames (the link layer
// computes its frame CRC with CrcUpdateSliced).
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace kestrova {

// Sixteen bytes a step from sixteen tables; the same result as
// Crc16Bytewise.
uint16_t CrcUpdateSliced(const uint8_t* data, size_t length, uint16_t crc);
// One byte a step: the plain reference.
uint16_t Crc16Bytewise(const uint8_t* data, size_t length, uint16_t crc);

uint16_t FileCrc16(const QByteArray& data, uint16_t crc = 0);
// Appends the CRC-16 of everything in data, low byte first.
void AppendFileCrc16(QByteArray& data);

} // namespace kestrova
