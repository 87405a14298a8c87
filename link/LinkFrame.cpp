#include "link/LinkFrame.h"

#include <climits>
#include <mutex>
#include <random>

namespace kestrova {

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
    for (size_t i = 0; i < length; ++i)
        CrcUpdateByte(buffer[i], crc);
}

uint16_t Crc16(const QByteArray& data)
{
    uint16_t crc = 0;
    CrcUpdate(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), crc);
    return crc;
}

void AppendCrc16(QByteArray& data)
{
    uint16_t crc = Crc16(data);
    data.append(char(crc & 0xFF));
    data.append(char(crc >> 8));
}

QByteArray EscapeBody(const QByteArray& body)
{
    QByteArray out;
    out.reserve(body.size() + body.size() / 8 + 4);
    for (char ch : body) {
        uint8_t c = uint8_t(ch);
        switch (c) {
        case 0xA5: out.append(char(0xA6)); out.append(char(0x02)); break;
        case 0xA6: out.append(char(0xA6)); out.append(char(0x01)); break;
        case 0x5A: out.append(char(0x5B)); out.append(char(0x02)); break;
        case 0x5B: out.append(char(0x5B)); out.append(char(0x01)); break;
        default: out.append(ch);
        }
    }
    return out;
}

QByteArray UnescapeBody(const QByteArray& in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        uint8_t c = uint8_t(in[i]);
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

QByteArray BuildFrameBody(const SendInfoRecord& info, const QByteArray& payload)
{
    if (!FitsOneFrame(payload))
        return QByteArray(); // the length field would be cut: the frame is refused
    QByteArray body;
    body.reserve(kFrameHeaderSize + payload.size() + 2);
    auto u16 = [&body](int v) {
        body.append(char(v & 0xFF));
        body.append(char((v >> 8) & 0xFF));
    };
    u16(info.DstAddr);
    u16(info.SrcAddr);
    body.append(6, char(0));
    body.append(char(info.DeviceType & 0xFF));
    body.append(char(info.ProtocolVer & 0xFF));
    u16(int(payload.size()));
    body.append(payload);
    AppendCrc16(body);
    return body;
}

bool FitsOneFrame(const QByteArray& payload) { return payload.size() <= kMaxFramePayload; }

QByteArray BuildLinkFrame(const SendInfoRecord& info, const QByteArray& payload)
{
    const QByteArray body = BuildFrameBody(info, payload);
    if (body.isEmpty())
        return QByteArray();
    QByteArray frame(8, char(kPreambleByte));
    frame.append(EscapeBody(body));
    frame.append(char(kEndByte));
    return frame;
}

void ParseLinkFrame(const QByteArray& received, SendInfoRecord& reply, int& result, QByteArray& payload)
{
    if (received.isEmpty()) {
        result = TR_NoReply;
        return;
    }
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
    QByteArray p(6, char(0));
    for (int i = 0; i < 6 && i < password.size(); ++i)
        p[i] = char(password[i].unicode() & 0xFF);
    return p;
}

bool MixPasswordKey(const std::array<uint8_t, 6>& c, const QString& password, SendInfoRecord& info)
{
    QByteArray p = PasswordBytes6(password);
    for (int i = 0; i < 6; ++i)
        info.MixedPassword[size_t(i)] = uint8_t(c[size_t(i)] ^ ((c[size_t(i)] + uint8_t(p[i])) & 0xFF));
    return true;
}

QByteArray XorStrings(const QByteArray& a, const QByteArray& b)
{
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
    std::lock_guard<std::mutex> lock(m);
    std::uniform_int_distribution<int> dist(from, to - 1);
    return dist(gen);
}

int DigitsToIntW(const QString& text)
{
    long long v = 0;
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            v = v * 10 + (c.unicode() - '0');
            if (v > INT_MAX)
                v = INT_MAX;
        }
    }
    return int(v);
}

} // namespace kestrova
