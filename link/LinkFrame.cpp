/*
 * Builds and unwraps the controller's link frames: a 14-byte header, the payload and a CRC,
 * escaped, behind eight A5h bytes and ahead of a 5Ah end byte. BuildLinkFrame checks sizes,
 * computes the CRC and escapes everything through escapeInto into one preallocated buffer;
 * ParseLinkFrame undoes this with UnescapeBody and the same CRC. The only shared state is the
 * constant CRC table and RandomRange255's generator, which a mutex guards.
 */
#include "link/LinkFrame.h"

#include "convert/Crc16.h"

#include <climits>
#include <cstring>
#include <mutex>
#include <random>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova {

// Entry i is i shifted right eight times, XORed with A001h each time the bit shifted out was 1
// (the reflected CRC-16 polynomial).
static constexpr std::array<uint16_t, 256> makeCrcTable()
{
    std::array<uint16_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        uint16_t c = uint16_t(i);
        for (int b = 0; b < 8; ++b)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
        t[size_t(i)] = c;
    }
    return t;
}

const std::array<uint16_t, 256> CrcTable = makeCrcTable();

void CrcUpdateByte(uint8_t byte, uint16_t& crc)
{
    crc = uint16_t(CrcTable[(byte ^ crc) & 0xFF] ^ (crc >> 8));
}

void CrcUpdate(const uint8_t* buffer, size_t length, uint16_t& crc)
{
    // crc is both start value and result, so calls chain over several buffers, as BuildLinkFrame
    // does.
    crc = CrcUpdate16(buffer, length, crc);
}

// The frames' CRC is the files' CRC.
uint16_t Crc16(const QByteArray& data) { return FileCrc16(data); }

void AppendCrc16(QByteArray& data) { AppendFileCrc16(data); }

namespace {

// Writes the escaped form of n bytes to out (room for 2n bytes) and returns
// the end of what it wrote. The four bytes that need escaping are rare in
// frame data: sixteen bytes are looked at a time and runs without them
// are copied as they are.
char* escapeInto(const uint8_t* p, size_t n, char* out)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i a5 = _mm_set1_epi8(char(0xA5)), a6 = _mm_set1_epi8(char(0xA6)), x5a = _mm_set1_epi8(0x5A),
                  x5b = _mm_set1_epi8(0x5B);
    // A block without any of the four bytes is stored whole; otherwise only the bytes before the
    // first hit are copied and that byte escaped, and the next round loads again from the byte
    // after it.
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, a5), _mm_cmpeq_epi8(v, a6)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, x5a), _mm_cmpeq_epi8(v, x5b)));
        const unsigned mask = unsigned(_mm_movemask_epi8(hit));
        if (mask == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
            out += 16;
            i += 16;
            continue;
        }
        // The count of plain bytes before the first hit: mask 1000b gives 3.
        const unsigned plain = unsigned(__builtin_ctz(mask));
        std::memcpy(out, p + i, plain);
        out += plain;
        i += plain;
        const uint8_t c = p[i++];
        *out++ = char(c == 0xA5 || c == 0xA6 ? 0xA6 : 0x5B);
        *out++ = char(c == 0xA5 || c == 0x5A ? 0x02 : 0x01);
    }
#endif
    // The last fewer than 16 bytes, or all of them without SSE2, go byte by byte.
    for (; i < n; ++i) {
        const uint8_t c = p[i];
        switch (c) {
        case 0xA5: *out++ = char(0xA6); *out++ = char(0x02); break;
        case 0xA6: *out++ = char(0xA6); *out++ = char(0x01); break;
        case 0x5A: *out++ = char(0x5B); *out++ = char(0x02); break;
        case 0x5B: *out++ = char(0x5B); *out++ = char(0x01); break;
        default: *out++ = char(c);
        }
    }
    return out;
}

} // namespace

QByteArray EscapeBody(const QByteArray& body)
{
    // Each byte becomes at most two, so 2n bytes always suffice; the array is then cut to what was
    // written.
    QByteArray out(body.size() * 2, Qt::Uninitialized);
    char* end = escapeInto(reinterpret_cast<const uint8_t*>(body.constData()), size_t(body.size()), out.data());
    out.truncate(end - out.constData());
    return out;
}

QByteArray UnescapeBody(const QByteArray& in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        uint8_t c = uint8_t(in[i]);
        // A lead byte counts only when 01h or 02h follows: A6h 02h becomes A5h, while A6h 03h and
        // a lone A6h at the end are kept as they are.
        if ((c == 0xA6 || c == 0x5B) && i + 1 < in.size()) {
            uint8_t n = uint8_t(in[i + 1]);
            if (n == 0x01 || n == 0x02) {
                if (c == 0xA6)
                    out.append(char(n == 0x02 ? 0xA5 : 0xA6));
                else
                    out.append(char(n == 0x02 ? 0x5A : 0x5B));
                ++i;
                continue;
            }
        }
        out.append(char(c));
    }
    return out;
}

namespace {

// The 14 header bytes of a frame carrying payloadSize bytes.
std::array<uint8_t, kFrameHeaderSize> frameHeader(const SendInfoRecord& info, qsizetype payloadSize)
{
    // Bytes 4 to 9 stay 0; multi-byte fields go low byte first.
    std::array<uint8_t, kFrameHeaderSize> h{};
    h[0] = uint8_t(info.DstAddr & 0xFF);
    h[1] = uint8_t((info.DstAddr >> 8) & 0xFF);
    h[2] = uint8_t(info.SrcAddr & 0xFF);
    h[3] = uint8_t((info.SrcAddr >> 8) & 0xFF);
    h[10] = uint8_t(info.DeviceType & 0xFF);
    h[11] = uint8_t(info.ProtocolVer & 0xFF);
    h[12] = uint8_t(payloadSize & 0xFF);
    h[13] = uint8_t((payloadSize >> 8) & 0xFF);
    return h;
}

} // namespace

bool FitsFrameHeader(const SendInfoRecord& info)
{
    auto fits = [](int32_t v, int32_t max) { return v >= 0 && v <= max; };
    return fits(info.DstAddr, 0xFFFF) && fits(info.SrcAddr, 0xFFFF) && fits(info.ProtocolVer, 0xFF);
}

QByteArray BuildFrameBody(const SendInfoRecord& info, const QByteArray& payload)
{
    if (!FitsOneFrame(payload) || !FitsFrameHeader(info))
        return QByteArray(); // a field would be cut: the frame is refused
    const auto header = frameHeader(info, payload.size());
    QByteArray body;
    body.reserve(kFrameHeaderSize + payload.size() + 2);
    body.append(reinterpret_cast<const char*>(header.data()), kFrameHeaderSize);
    body.append(payload);
    AppendCrc16(body);
    return body;
}

bool FitsOneFrame(const QByteArray& payload) { return payload.size() <= kMaxFramePayload; }

QByteArray BuildLinkFrame(const SendInfoRecord& info, const QByteArray& payload)
{
    if (!FitsOneFrame(payload) || !FitsFrameHeader(info))
        return QByteArray();
    // Preamble, then header, payload and CRC escaped straight into the frame.
    const auto header = frameHeader(info, payload.size());
    const auto* data = reinterpret_cast<const uint8_t*>(payload.constData());
    uint16_t crc = 0;
    CrcUpdate(header.data(), header.size(), crc);
    CrcUpdate(data, size_t(payload.size()), crc);
    const uint8_t tail[2] = {uint8_t(crc & 0xFF), uint8_t(crc >> 8)};

    // Room for the worst case: 8 preamble bytes, header, payload and CRC all doubled, and the end
    // byte; a 10-byte payload reserves 8 + 2·26 + 1 = 61 bytes before the cut to what was written.
    QByteArray frame(8 + 2 * (kFrameHeaderSize + payload.size() + 2) + 1, Qt::Uninitialized);
    char* out = frame.data();
    std::memset(out, kPreambleByte, 8);
    out = escapeInto(header.data(), header.size(), out + 8);
    out = escapeInto(data, size_t(payload.size()), out);
    out = escapeInto(tail, 2, out);
    *out++ = char(kEndByte);
    frame.truncate(out - frame.constData());
    return frame;
}

void ParseLinkFrame(const QByteArray& received, SendInfoRecord& reply, int& result, QByteArray& payload)
{
    if (received.isEmpty()) {
        result = TR_NoReply;
        return;
    }
    // Escaping leaves A5h only in a preamble, so the last one marks where the newest body starts
    // and anything earlier in the buffer is skipped; the body ends at the first 5Ah after it.
    qsizetype lastA5 = received.lastIndexOf(char(kPreambleByte));
    if (lastA5 < 0 || received.indexOf(char(kEndByte)) < 0) {
        result = TR_BadFrame;
        return;
    }
    QByteArray rest = received.mid(lastA5 + 1);
    qsizetype end = rest.indexOf(char(kEndByte));
    if (end < 0) {
        // The only end byte stands before the last preamble byte: no whole frame.
        result = TR_BadFrame;
        return;
    }
    QByteArray body = UnescapeBody(rest.left(end));
    if (body.size() < kFrameHeaderSize + 2) {
        result = TR_BadFrame;
        return;
    }
    uint16_t crc = 0;
    // The CRC covers all but the last two bytes, which hold the received CRC low byte first.
    CrcUpdate(reinterpret_cast<const uint8_t*>(body.constData()), size_t(body.size() - 2), crc);
    uint16_t got = uint16_t(uint8_t(body[body.size() - 2]) | (uint8_t(body[body.size() - 1]) << 8));
    if (crc != got) {
        result = TR_BadFrame;
        return;
    }
    auto u8 = [&body](int i) { return int(uint8_t(body[i])); };
    reply.DstAddr = u8(0) | (u8(1) << 8);
    reply.SrcAddr = u8(2) | (u8(3) << 8);
    reply.Reserved1 = u8(9);
    reply.DeviceType = u8(10);
    reply.ProtocolVer = u8(11);
    reply.MsgSeq = u8(11);
    reply.DataLen = u8(12) | (u8(13) << 8);
    payload = body.mid(kFrameHeaderSize);
    result = TR_Success;
}

QByteArray PasswordBytes6(const QString& password)
{
    // Only the low byte of each UTF-16 code is kept: "abc" gives 61h 62h 63h and three 0 bytes.
    QByteArray p(6, char(0));
    for (int i = 0; i < 6 && i < password.size(); ++i)
        p[i] = char(password[i].unicode() & 0xFF);
    return p;
}

bool MixPasswordKey(const std::array<uint8_t, 6>& c, const QString& password, SendInfoRecord& info)
{
    QByteArray p = PasswordBytes6(password);
    // Each byte is c XOR (c + p) mod 256: c 10h and p 01h give 01h.
    for (int i = 0; i < 6; ++i)
        info.MixedPassword[size_t(i)] = uint8_t(c[size_t(i)] ^ ((c[size_t(i)] + uint8_t(p[i])) & 0xFF));
    return true;
}

QByteArray XorStrings(const QByteArray& a, const QByteArray& b)
{
    // The result has b's length; where a is shorter, its missing bytes count as 0.
    QByteArray out(b.size(), char(0));
    for (qsizetype i = 0; i < b.size(); ++i) {
        uint8_t ai = i < a.size() ? uint8_t(a[i]) : 0;
        out[i] = char(ai ^ uint8_t(b[i]));
    }
    return out;
}

int RandomRange255(int from, int to)
{
    static std::mutex m;
    static std::mt19937 gen(std::random_device{}());
    if (to <= from)
        return from;
    // The generator is shared by all callers, hence the lock; the distribution includes its upper
    // bound, hence to - 1.
    std::lock_guard<std::mutex> lock(m);
    std::uniform_int_distribution<int> dist(from, to - 1);
    return dist(gen);
}

int DigitsToIntW(const QString& text)
{
    long long v = 0;
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            // Clamping after each digit keeps v below INT_MAX·10 + 10, far inside long long:
            // "a1-2" gives 12, eleven nines give INT_MAX.
            v = v * 10 + (c.unicode() - '0');
            if (v > INT_MAX)
                v = INT_MAX;
        }
    }
    return int(v);
}

} // namespace kestrova
