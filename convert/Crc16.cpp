#include "convert/Crc16.h"

#include <array>
#include <bit>
#include <cstring>

namespace kestrova {

namespace {

using Tables = std::array<std::array<uint16_t, 256>, 16>;

// Table k gives what a byte does to the CRC when k more bytes follow it.
constexpr Tables makeTables()
{
    Tables t{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t c = uint16_t(i);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
        t[0][i] = c;
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (unsigned i = 0; i < 256; ++i)
            t[k][i] = uint16_t((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    return t;
}
constexpr Tables kTables = makeTables();
static_assert(kTables[0][1] == 0xC0C1 && kTables[0][2] == 0xC181);

uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    return v;
}

} // namespace

uint16_t Crc16Bytewise(const uint8_t* data, size_t length, uint16_t crc)
{
    for (size_t i = 0; i < length; ++i)
        crc = uint16_t(kTables[0][(data[i] ^ crc) & 0xFF] ^ (crc >> 8));
    return crc;
}

uint16_t CrcUpdateSliced(const uint8_t* data, size_t length, uint16_t crc)
{
    const auto& t = kTables;
    for (; length >= 16; length -= 16, data += 16) {
        const uint64_t a = load64(data) ^ crc;
        const uint64_t b = load64(data + 8);
        crc = uint16_t(t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][(a >> 24) & 0xFF]
                       ^ t[11][(a >> 32) & 0xFF] ^ t[10][(a >> 40) & 0xFF] ^ t[9][(a >> 48) & 0xFF] ^ t[8][a >> 56]
                       ^ t[7][b & 0xFF] ^ t[6][(b >> 8) & 0xFF] ^ t[5][(b >> 16) & 0xFF] ^ t[4][(b >> 24) & 0xFF]
                       ^ t[3][(b >> 32) & 0xFF] ^ t[2][(b >> 40) & 0xFF] ^ t[1][(b >> 48) & 0xFF] ^ t[0][b >> 56]);
    }
    return Crc16Bytewise(data, length, crc);
}

uint16_t FileCrc16(const QByteArray& data, uint16_t crc)
{
    return CrcUpdateSliced(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), crc);
}

void AppendFileCrc16(QByteArray& data)
{
    const uint16_t crc = FileCrc16(data);
    data.append(char(crc & 0xFF));
    data.append(char(crc >> 8));
}

} // namespace kestrova
