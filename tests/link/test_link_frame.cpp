/*
 * Checks the link-layer frame code: CRC-16 values, byte escaping, and building frames whose header
 * fields and payload length must fit or be refused rather than cut. It also checks parsing replies
 * out of noisy input, and the small password, XOR, random and digit helpers. Random payloads are
 * cross-checked against the emulator's separate framing code, and failed parses are checked to
 * leave their outputs unchanged.
 */
#include "link/LinkFrame.h"

#include "support/EmulatorCore.h"
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;

using kestrova::test::hex;

TEST(Crc16, CheckValues)
{
    // The table entries and the CRCs of two strings pin the algorithm. Updating with a null buffer
    // of length zero must leave the running value as it was.
    EXPECT_EQ(CrcTable[1], 0xC0C1);
    EXPECT_EQ(CrcTable[2], 0xC181);
    EXPECT_EQ(Crc16("abc"), 0x9738);
    EXPECT_EQ(Crc16("123456789"), 0xBB3D); // CRC-16/ARC check value
    uint16_t crc = 0x1234;
    CrcUpdate(nullptr, 0, crc);
    EXPECT_EQ(crc, 0x1234);
}

TEST(LinkFrame, EscapingAndPingFrame)
{
    // Each special byte becomes a two-byte pair: A5 to A6 02, A6 to A6 01, 5A to 5B 02 and 5B to
    // 5B 01. The bytes 00 and FF pass unchanged, and unescaping reverses the mapping exactly.
    EXPECT_EQ(EscapeBody(hex("00 A5 A6 5A 5B FF")), hex("00 A6 02 A6 01 5B 02 5B 01 FF"));
    EXPECT_EQ(UnescapeBody(hex("00 A6 02 A6 01 5B 02 5B 01 FF")), hex("00 A5 A6 5A 5B FF"));

    SendInfoRecord info;
    info.DstAddr = 0xFFFE;
    info.SrcAddr = 0;
    info.DeviceType = 0xFE;
    info.ProtocolVer = 2;
    // The whole ping frame is fixed byte for byte, from the leading run of A5 bytes to the closing
    // 5A.
    EXPECT_EQ(BuildLinkFrame(info, hex("A2 00 01 00 00")),
              hex("A5 A5 A5 A5 A5 A5 A5 A5 FE FF 00 00 00 00 00 00 00 00 FE 02 05 00 A2 00 01 00 00 2D 7C 5A"));
}

TEST(LinkFrame, FramesMatchTheEmulatorsOwnOnRandomPayloads)
{
    // The emulator builds, escapes and checks frames with code of its own.
    quint32 seed = 11;
    // A linear congruential generator with a fixed seed, so every run builds the same 300 cases;
    // each value drops its low 8 bits.
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const uint8_t special[] = {0xA5, 0xA6, 0x5A, 0x5B};
    for (int round = 0; round < 300; ++round) {
        QByteArray payload(int(next() % 2100), Qt::Uninitialized);
        const quint32 density = next() % 4; // none, some, many, only the bytes that need escaping
        // For density 1 about one byte in 40 is special, for 2 about one in 3, and for 3 every
        // byte. This gives frames full of escape pairs.
        for (char& c : payload)
            c = char(density == 3 || (density && next() % (density == 1 ? 40 : 3) == 0) ? special[next() % 4]
                                                                                          : uint8_t(next()));
        SendInfoRecord info;
        // The masks keep each header field within its width, so every round must build a frame.
        info.DstAddr = int(next() & 0xFFFF);
        info.SrcAddr = int(next() & 0xFFFF);
        info.DeviceType = int(next() & 0xFF);
        info.ProtocolVer = int(next() & 0xFF);
        const QByteArray frame = BuildLinkFrame(info, payload);
        ASSERT_EQ(frame, test::EmulatorCore::BuildFrame(info.DstAddr, info.SrcAddr, info.DeviceType, info.ProtocolVer,
                                                        payload))
            << "round " << round << ", " << payload.size() << " bytes";
        // Both escapers must agree, and escaping followed by unescaping must give back the
        // payload.
        EXPECT_EQ(EscapeBody(payload), test::EmulatorCore::Escape(payload));
        EXPECT_EQ(UnescapeBody(EscapeBody(payload)), payload);
        EXPECT_EQ(Crc16(payload), test::EmulatorCore::Crc16(payload));
    }
}

TEST(LinkFrame, APayloadTheLengthFieldCannotHoldIsRefusedNotCut)
{
    SendInfoRecord info;
    // At the largest payload the length field at body offsets 12 and 13 reads FF FF. A payload one
    // byte longer therefore cannot be described, and it must give empty results instead of a frame
    // with a wrapped length.
    const QByteArray largest(kMaxFramePayload, '\x11');
    const QByteArray body = BuildFrameBody(info, largest);
    ASSERT_EQ(body.size(), kFrameHeaderSize + kMaxFramePayload + 2);
    EXPECT_EQ(body.mid(12, 2), hex("FF FF"));
    EXPECT_FALSE(BuildLinkFrame(info, largest).isEmpty());

    const QByteArray tooLong(kMaxFramePayload + 1, '\x11');
    EXPECT_FALSE(FitsOneFrame(tooLong));
    EXPECT_TRUE(BuildFrameBody(info, tooLong).isEmpty());
    EXPECT_TRUE(BuildLinkFrame(info, tooLong).isEmpty());
}

// The addresses and the protocol version go into the header as they are:
// a value the field cannot hold gives no frame, never one with the value cut
// (70000 would reach the controller 4464).
TEST(LinkFrame, HeaderFieldsThatDoNotFitAreRefusedNotCut)
{
    const QByteArray ping = hex("A2 00 01 00 00");
    struct Case {
        int32_t dst, src, version;
        bool fits;
    };
    const Case cases[] = {
        {0, 0, 0, true},           {0xFFFF, 0xFFFF, 0xFF, true}, {70000, 0, 2, false}, {-1, 0, 2, false},
        {0x10000, 0, 2, false},    {1, 70000, 2, false},         {1, -5, 2, false},    {1, 0, 0x100, false},
        {1, 0, -1, false},
    };
    // Each field is tried on both sides of its limit. 0xFFFF passes for the addresses and 0xFF for
    // the version, while 0x10000, 70000 and negatives are refused alike by the check and by both
    // builders.
    for (const Case& c : cases) {
        SendInfoRecord info;
        info.DstAddr = c.dst;
        info.SrcAddr = c.src;
        info.ProtocolVer = c.version;
        info.DeviceType = 0xFFFE; // the handshake's type: its low byte is the field
        EXPECT_EQ(FitsFrameHeader(info), c.fits) << c.dst << " " << c.src << " " << c.version;
        EXPECT_EQ(BuildFrameBody(info, ping).isEmpty(), !c.fits) << c.dst << " " << c.src << " " << c.version;
        EXPECT_EQ(BuildLinkFrame(info, ping).isEmpty(), !c.fits) << c.dst << " " << c.src << " " << c.version;
    }
    SendInfoRecord largest;
    largest.DstAddr = 0xFFFF;
    largest.SrcAddr = 0xFFFE;
    largest.ProtocolVer = 0xFF;
    largest.DeviceType = 0xFFFE;
    // With every field at its largest the header holds the values unchanged, each address written
    // low byte first.
    EXPECT_EQ(BuildFrameBody(largest, ping).left(kFrameHeaderSize), hex("FF FF FE FF 00 00 00 00 00 00 FE FF 05 00"));
}

TEST(LinkFrame, ParseWithNoiseAndTwoFrames)
{
    SendInfoRecord a;
    a.DstAddr = 0x0000;
    a.SrcAddr = 0xFFFE;
    a.DeviceType = 0x51;
    a.ProtocolVer = 3;
    // The payload holds 5A and A5, so the escaped body carries escape pairs that the parser must
    // not mistake for frame bounds.
    QByteArray body1 = EscapeBody(BuildFrameBody(a, hex("A2 00 00 5A A5")));
    SendInfoRecord b = a;
    b.DeviceType = 0x52;
    QByteArray body2 = EscapeBody(BuildFrameBody(b, hex("A3 01")));

    struct Case { QByteArray input; int deviceType; QByteArray payloadStart; };
    // Noise before the first start byte and after the end byte is skipped. In the third case the
    // expected type 0x52 shows that the frame after the second run of start bytes is the one
    // reported.
    const Case cases[] = {
        { hex("A5 A5 A5") + body1 + hex("5A 13 37"), 0x51, hex("A2 00 00 5A A5") },
        { hex("01 02 A5") + body1 + hex("5A 5A"), 0x51, hex("A2 00 00 5A A5") },
        { hex("A5") + body1 + hex("5A A5 A5") + body2 + hex("5A"), 0x52, hex("A3 01") },
    };
    for (const auto& c : cases) {
        SendInfoRecord r;
        int result = -1;
        QByteArray payload;
        ParseLinkFrame(c.input, r, result, payload);
        ASSERT_EQ(result, TR_Success);
        EXPECT_EQ(r.DeviceType, c.deviceType);
        EXPECT_EQ(r.SrcAddr, 0xFFFE);
        EXPECT_EQ(r.ProtocolVer, 3);
        // The two CRC bytes stay at the end of the payload.
        EXPECT_EQ(payload.size(), c.payloadStart.size() + 2);
        EXPECT_TRUE(payload.startsWith(c.payloadStart));
    }
}

TEST(LinkFrame, BadRepliesAreNotSuccess)
{
    SendInfoRecord a;
    a.DeviceType = 0x51;
    QByteArray good = BuildLinkFrame(a, hex("A2 00 00"));
    QByteArray corrupted = good;
    // Index 20 is body offset 12 after the eight leading A5 bytes, so this flips a bit in the low
    // byte of the length field.
    corrupted[20] = char(corrupted[20] ^ 0x10);
    // Only the first 10 bytes of the escaped body sit between the start and end bytes, which is
    // shorter than a header.
    QByteArray truncated = hex("A5") + EscapeBody(BuildFrameBody(a, QByteArray())).left(10) + hex("5A");

    struct Case { QByteArray input; int result; };
    const Case cases[] = {
        { QByteArray(), TR_NoReply },
        { hex("01 02 03"), TR_BadFrame },
        { hex("A5 01 02"), TR_BadFrame },
        { hex("01 5A 02"), TR_BadFrame },
        { hex("A5 A6 03 5A"), TR_BadFrame },
        { corrupted, TR_BadFrame },
        { truncated, TR_BadFrame },
        { good, TR_Success },
    };
    for (const auto& c : cases) {
        SendInfoRecord r;
        // The preset values let the loop check that a failed parse leaves both the record and the
        // payload as they were. Only empty input counts as no reply; any other failing input is a
        // bad frame.
        r.DeviceType = 77;
        int result = -1;
        QByteArray payload = "untouched";
        ParseLinkFrame(c.input, r, result, payload);
        EXPECT_EQ(result, c.result) << c.input.toHex(' ').constData();
        if (c.result != TR_Success) {
            EXPECT_EQ(payload, QByteArray("untouched"));
            EXPECT_EQ(r.DeviceType, 77);
        }
    }
}

TEST(LinkFrame, PasswordAndSmallRoutines)
{
    std::array<uint8_t, 6> c{ 0x11, 0x22, 0x33, 0x44, 0x55, 0xF0 };
    SendInfoRecord info;
    // Each mixed byte pairs key byte i with password character i. For example, c[0] = 0x11 plus
    // '1' = 0x31 gives 0x42, and 0x11 ^ 0x42 gives the mixed byte 0x53.
    EXPECT_TRUE(MixPasswordKey(c, QStringLiteral("123456"), info));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.MixedPassword[size_t(i)], uint8_t(c[size_t(i)] ^ ((c[size_t(i)] + '1' + i) & 0xFF)));

    // The result takes the length of the second argument. FF 0F AA against 0F 0F drops AA, while
    // 01 against 10 20 keeps the unmatched 20.
    EXPECT_EQ(XorStrings(hex("FF 0F AA"), hex("0F 0F")), hex("F0 00"));
    EXPECT_EQ(XorStrings(hex("01"), hex("10 20")), hex("11 20"));

    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive: asking for 2 to 255 must not reach 255 in any of the 2000
        // draws.
        int v = RandomRange255(2, 255);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 254);
    }
    struct D { const char* text; int value; };
    // Every digit in the text is joined, so "a1b2" gives 12. Text with no digits gives 0, and a
    // number too large for int comes back as 2147483647.
    const D digits[] = { { "COM12", 12 }, { "a1b2", 12 }, { "", 0 }, { "COM", 0 }, { "99999999999999", 2147483647 } };
    for (const auto& d : digits)
        EXPECT_EQ(DigitsToIntW(QString::fromLatin1(d.text)), d.value) << d.text;
}
