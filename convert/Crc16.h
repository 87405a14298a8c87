#pragma once
// CRC-16/ARC (reflected polynomial A001h, initial 0, no final XOR) of the
// files built for a controller and of the link's frames.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace kestrova {

// The CRC of data carried on from crc: the fastest way this processor has
// (carry-less multiplication for longer data where it is offered, else
// CrcUpdateSliced). All three give the same result.
uint16_t CrcUpdate16(const uint8_t* data, size_t length, uint16_t crc);
// Sixteen bytes a step from sixteen tables.
uint16_t CrcUpdateSliced(const uint8_t* data, size_t length, uint16_t crc);
// One byte a step: the plain reference.
uint16_t Crc16Bytewise(const uint8_t* data, size_t length, uint16_t crc);

uint16_t FileCrc16(const QByteArray& data, uint16_t crc = 0);
// Appends the CRC-16 of everything in data, low byte first.
void AppendFileCrc16(QByteArray& data);

} // namespace kestrova
