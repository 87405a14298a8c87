#pragma once
// Helpers shared by the payload builders (not for other callers).
#include "link/Payloads.h"

#include <initializer_list>

namespace kestrova::payload_detail {

// Clears out, stores the reason and returns false.
bool Fail(CommandPayload& out, QString* error, const QString& reason);
// Clears the error text and returns true.
bool Done(QString* error);
void PutU16(QByteArray& b, long long v);
void PutU32(QByteArray& b, long long v);
void PutU32At(QByteArray& b, int offset, long long v);
// A name of 1 to width printable ASCII characters, padded with 00 bytes to
// width. False (with a reason) for anything else.
bool NameBytes(const QString& name, int width, QByteArray& bytes, QString* reason);
bool FixedPayload(std::initializer_list<uint8_t> bytes, CommandPayload& out, QString* error);

} // namespace kestrova::payload_detail
