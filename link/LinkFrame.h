#pragma once
// The link layer of the controller protocol: CRC-16/ARC, frame building
// (header, payload, CRC, escaping, preamble, end byte) and reply parsing.
// Every function is pure and may be called from any thread.
#include "link/SendInfo.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace kestrova {

// Result of a transport operation.
enum TransportResult : int {
    TR_Error = 0,
    TR_WriteRefused = 1,
    TR_NoReply = 2,
    TR_BadFrame = 3,
    TR_SrcMismatch = 4,
    TR_DstMismatch = 5,
    TR_Success = 11,
    TR_NoPort = 12,
    TR_SocketCreateFailed = 13,
    TR_SocketFailed = 14,
    TR_SocketOpened = 15,
};

constexpr int kFrameHeaderSize = 14;
constexpr uint8_t kPreambleByte = 0xA5;
constexpr uint8_t kEndByte = 0x5A;

extern const std::array<uint16_t, 256> CrcTable;

void CrcUpdateByte(uint8_t byte, uint16_t& crc);
void CrcUpdate(const uint8_t* buffer, size_t length, uint16_t& crc);
uint16_t Crc16(const QByteArray& data);
// Appends the CRC-16 of data (low byte first).
void AppendCrc16(QByteArray& data);

QByteArray EscapeBody(const QByteArray& body);
QByteArray UnescapeBody(const QByteArray& escaped);

// The most payload bytes the 16-bit length field of a frame can hold.
constexpr int kMaxFramePayload = 0xFFFF;
bool FitsOneFrame(const QByteArray& payload);
// Whether the record's header fields fit the frame header as they are:
// DstAddr and SrcAddr 0 to FFFFh, ProtocolVer 0 to FFh. (DeviceType goes
// in as its low byte: the byte of a type code; the handshake sends FFFEh.)
bool FitsFrameHeader(const SendInfoRecord& info);
// A payload longer than kMaxFramePayload, or a record whose header fields
// do not fit, is refused: both give an empty array, never a frame whose
// length field or addresses were cut.
QByteArray BuildFrameBody(const SendInfoRecord& info, const QByteArray& payload);
QByteArray BuildLinkFrame(const SendInfoRecord& info, const QByteArray& payload);

// Unwraps a reply. result: 2 (nothing), 3 (no A5h/5Ah, shorter than a
// header and its CRC, or a CRC that does not match) or 11. The payload
// (the controller's payload followed by its two CRC bytes) is written only
// with 11; reply fields are updated only with 11.
void ParseLinkFrame(const QByteArray& received, SendInfoRecord& reply, int& result, QByteArray& payload);

// Writes the six mixed password bytes into the record. The password is the
// first six characters of "Screen_PA1" as single bytes (missing ones are 0).
bool MixPasswordKey(const std::array<uint8_t, 6>& constant, const QString& password, SendInfoRecord& info);
QByteArray XorStrings(const QByteArray& a, const QByteArray& b);
// A value v with from <= v < to.
int RandomRange255(int from, int to);
// The number the decimal digits of a text make (other characters skipped);
// 0 without digits; saturates instead of overflowing.
int DigitsToIntW(const QString& text);

// The password of a screen as six bytes (cut or padded with 0).
QByteArray PasswordBytes6(const QString& password);

} // namespace kestrova
