#include "convert/Crc16.h"

#include <QtGlobal>

#include <array>
#include <bit>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// x^n mod P for P = x^16 + x^15 + x^2 + 1, as the 64-bit lane of the
// reflected frame holds it: the coefficient of x^d in bit 63 - d.
constexpr uint64_t reflectedPower(int n)
{
    uint32_t r = 1; // x^0
    for (int i = 0; i < n; ++i) {
        r <<= 1;
        if (r & 0x10000)
            r ^= 0x18005;
    }
    uint64_t out = 0;
    for (int d = 0; d < 16; ++d)
        if (r & (1u << d))
            out |= uint64_t(1) << (63 - d);
    return out;
}

// Folding in the reflected frame (bit k of a 128-bit block stands for
// x^(127-k), the first bit of the message highest): an accumulator X
// followed by n more bits becomes X * x^n, worked out as its two halves
// times x^(n+64-1) and x^(n-1) mod P (a carry-less product of 64-bit
// lanes comes out one degree high, hence the -1). Four accumulators take
// every fourth block, then fold into one; the 16 bytes of what is left
// carry the same CRC as all the blocks did.
constexpr uint64_t kFold512High = reflectedPower(512 + 64 - 1), kFold512Low = reflectedPower(512 - 1);
constexpr uint64_t kFold128High = reflectedPower(128 + 64 - 1), kFold128Low = reflectedPower(128 - 1);

__attribute__((target("pclmul,sse2"))) __m128i fold(__m128i x, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, constants, 0x00), _mm_clmulepi64_si128(x, constants, 0x11));
}

__attribute__((target("pclmul,sse2"))) uint16_t crcCarryLess(const uint8_t* data, size_t length, uint16_t crc)
{
    // Called with 64 bytes or more.
    const __m128i by512 = _mm_set_epi64x(qint64(kFold512Low), qint64(kFold512High));
    const __m128i by128 = _mm_set_epi64x(qint64(kFold128Low), qint64(kFold128High));
    auto load = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    // The CRC carried in goes into the first two bytes of the message.
    __m128i x0 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(crc));
    __m128i x1 = load(data + 16), x2 = load(data + 32), x3 = load(data + 48);
    data += 64;
    length -= 64;
    for (; length >= 64; data += 64, length -= 64) {
        x0 = _mm_xor_si128(fold(x0, by512), load(data));
        x1 = _mm_xor_si128(fold(x1, by512), load(data + 16));
        x2 = _mm_xor_si128(fold(x2, by512), load(data + 32));
        x3 = _mm_xor_si128(fold(x3, by512), load(data + 48));
    }
    __m128i x = _mm_xor_si128(fold(x0, by128), x1);
    x = _mm_xor_si128(fold(x, by128), x2);
    x = _mm_xor_si128(fold(x, by128), x3);
    for (; length >= 16; data += 16, length -= 16)
        x = _mm_xor_si128(fold(x, by128), load(data));
    alignas(16) uint8_t rest[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rest), x);
    return CrcUpdateSliced(data, length, CrcUpdateSliced(rest, 16, 0));
}

bool carryLessOffered()
{
    static const bool offered = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return offered;
}

} // namespace

uint16_t CrcUpdate16(const uint8_t* data, size_t length, uint16_t crc)
{
    if (length >= 64 && carryLessOffered())
        return crcCarryLess(data, length, crc);
    return CrcUpdateSliced(data, length, crc);
}

#else

uint16_t CrcUpdate16(const uint8_t* data, size_t length, uint16_t crc)
{
    return CrcUpdateSliced(data, length, crc);
}

#endif

uint16_t FileCrc16(const QByteArray& data, uint16_t crc)
{
    return CrcUpdate16(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), crc);
}

void AppendFileCrc16(QByteArray& data)
{
    const uint16_t crc = FileCrc16(data);
    data.append(char(crc & 0xFF));
    data.append(char(crc >> 8));
}

} // namespace kestrova
