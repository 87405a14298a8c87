#include "convert/Crc16.h"

#include <array>

namespace kestrova {

namespace {
constexpr std::array<uint16_t, 256> makeTable()
{
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t c = uint16_t(i);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint16_t, 256> kTable = makeTable();
static_assert(kTable[1] == 0xC0C1 && kTable[2] == 0xC181);
} // namespace

uint16_t FileCrc16(const QByteArray& data, uint16_t crc)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    for (qsizetype i = 0; i < data.size(); ++i)
        crc = uint16_t(kTable[(p[i] ^ crc) & 0xFF] ^ (crc >> 8));
    return crc;
}

void AppendFileCrc16(QByteArray& data)
{
    const uint16_t crc = FileCrc16(data);
    data.append(char(crc & 0xFF));
    data.append(char(crc >> 8));
}

} // namespace kestrova
