#pragma once
// Byte strings written the way protocol dumps are read: "A3 06 01 ...".
#include <QByteArray>

namespace kestrova::test {

// The bytes of a hexadecimal text; spaces between the bytes are ignored.
inline QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

} // namespace kestrova::test
