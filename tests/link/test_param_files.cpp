// The controller setting files: screen parameters "C000", scan setting
// "S000" and the font file.
#include "link/LinkFrame.h"
#include "link/ParamFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

using kestrova::test::hex;
// Upper-case, spaced hex, so that a mismatch in the expectations below prints readable bytes.
QString show(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

// Builders receive this preloaded output, so tests can see it replaced on success and emptied on
// refusal.
const QByteArray kStale = hex("DE AD BE EF DE AD BE EF");

// One valid screen record; each test changes a single key to reach one field.
Json Screen(const char* src)
{
    return {{"Screen_src", src},         {"Screen_controllerName", "LED"}, {"Com_address", 1},
            {"Com_baudrate", 9600},      {"Screen_Width", 128},            {"Screen_Height", 32},
            {"Screen_color", 2},         {"Screen_MirrorMode", 1},         {"Screen_oe", 0},
            {"Screen_da", 1},            {"Screen_roworder", 2},           {"Screen_FreqPar", 3},
            {"Screen_oewidth", 4},       {"Screen_oefront", 1},            {"Screen_ReadWaitTimeOut", 44}};
}

// The bytes before the CRC and the CRC over them.
void ExpectCrcTrailer(const QByteArray& file)
{
    // The CRC covers every byte before it and is stored low byte first in the last two bytes.
    ASSERT_GE(file.size(), 2);
    const uint16_t crc = Crc16(file.left(file.size() - 2));
    EXPECT_EQ(uint8_t(file[file.size() - 2]), crc & 0xFF);
    EXPECT_EQ(uint8_t(file[file.size() - 1]), crc >> 8);
}

uint32_t U32At(const QByteArray& b, int offset)
{
    uint32_t v = 0;
    // Reads four bytes low byte first, so the byte at offset+3 ends up most significant.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(b[offset + i]);
    return v;
}

} // namespace

TEST(ParamFiles, ScreenParameterFileLayout)
{
    Json list = Json::array({Screen("SC1"), Screen("SC2")});
    list[1]["Screen_controllerName"] = "OTHER";
    CommandPayload out = kStale;
    QString error;
    // The id " SC1 " with spaces still matches SC1, and the second screen's OTHER name does not
    // appear. The whole file must be kScreenParameterFileSize bytes long.
    ASSERT_TRUE(BuildScreenParameterFile(list, " SC1 ", 1, out, &error)) << error.toStdString();
    ASSERT_EQ(out.size(), kScreenParameterFileSize);
    EXPECT_EQ(show(out.left(44)), show(hex("01 43 30 30 30 2E 00 00 00"
                                           "4C 45 44 30 30 30 30 30" // "LED" and five "0"
                                           "01 00 01 80 00 20 00 03 01 00 01 02 03 04 02 00"
                                           "2C 00 00 01 00 00 00 00 00 00 00")));
    ExpectCrcTrailer(out);

    // The first screen with the id gives the file.
    list.push_back(Screen("SC1"));
    // With a third screen reusing SC1, the name at offset 9 stays the first screen's, so an
    // earlier match wins over a later duplicate.
    list[2]["Screen_controllerName"] = "LATER";
    ASSERT_TRUE(BuildScreenParameterFile(list, "SC1", 1, out, &error));
    EXPECT_EQ(out.mid(9, 8), QByteArray("LED00000"));
}

TEST(ParamFiles, ScreenParameterFileFields)
{
    struct Case {
        const char* key;
        Json value;
        int offset;
        int expected;
    };
    // The baud rates 57600 and 115200 both give 2. Colours 1, 2 and 3 give 1, 3 and 7, and colour
    // 0 falls back to 1. Frequency -1 gives 2 and line blanking 2 gives 4. The reply wait and the
    // address are written low byte first, and a width given as the string "256" is accepted and
    // written as 00 01.
    const Case cases[] = {
        {"Com_baudrate", 9600, 19, 1},   {"Com_baudrate", 57600, 19, 2},  {"Com_baudrate", 115200, 19, 2},
        {"Screen_color", 1, 24, 1},      {"Screen_color", 2, 24, 3},      {"Screen_color", 3, 24, 7},
        {"Screen_color", 0, 24, 1},      {"Screen_FreqPar", -1, 29, 2},   {"Screen_FreqPar", 0, 29, 0},
        {"Screen_oefront", 0, 31, 0},    {"Screen_oefront", 2, 31, 4},    {"Screen_ReadWaitTimeOut", 255, 33, 0xFF},
        {"Screen_ReadWaitTimeOut", 255, 34, 0}, {"Com_address", 0x1234, 17, 0x34}, {"Com_address", 0x1234, 18, 0x12},
        {"Screen_Width", "256", 20, 0},  {"Screen_Width", "256", 21, 1},
        // The largest values the fields hold go out as they are.
        {"Com_address", 65535, 18, 0xFF}, {"Screen_Height", 65535, 23, 0xFF}, {"Screen_MirrorMode", 255, 25, 0xFF},
        {"Screen_oe", 255, 26, 0xFF},     {"Screen_da", 255, 27, 0xFF},       {"Screen_roworder", 255, 28, 0xFF},
        {"Screen_FreqPar", 255, 29, 0xFF}, {"Screen_oewidth", 255, 30, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        Json s = Screen("SC1");
        s[c.key] = c.value;
        CommandPayload out;
        ASSERT_TRUE(BuildScreenParameterFile(Json::array({s}), "SC1", 1, out, nullptr));
        EXPECT_EQ(uint8_t(out[c.offset]), c.expected);
        // Every changed field must still leave a matching CRC trailer.
        ExpectCrcTrailer(out);
    }
    // The language flag at offset 36: 0 only for interface language 2.
    for (auto [language, flag] : {std::pair{2, 0}, {1, 1}, {0, 1}, {14, 1}}) {
        CommandPayload out;
        ASSERT_TRUE(BuildScreenParameterFile(Json::array({Screen("SC1")}), "SC1", language, out, nullptr));
        EXPECT_EQ(uint8_t(out[36]), flag) << "language " << language;
    }
    // An eight-character name fills the field exactly.
    Json s = Screen("SC1");
    s["Screen_controllerName"] = "LED00001";
    CommandPayload out;
    ASSERT_TRUE(BuildScreenParameterFile(Json::array({s}), "SC1", 1, out, nullptr));
    EXPECT_EQ(out.mid(9, 8), QByteArray("LED00001"));
}

TEST(ParamFiles, ScreenParameterFileRefusals)
{
    struct Case {
        const char* what;
        const char* key;
        Json value;
    };
    // Each case changes one key of a valid screen. The refusals cover names over eight characters
    // or holding a non-ASCII byte, line blanking outside 0 to 2, an id that no screen has, and any
    // value one past its field's range.
    const Case cases[] = {
        {"name longer than 8", "Screen_controllerName", "LED000001"},
        {"name not ASCII", "Screen_controllerName", "LED\xC3\xA9"},
        {"line blanking 3", "Screen_oefront", 3},
        {"line blanking -1", "Screen_oefront", -1},
        {"no such screen", "Screen_src", "SC9"},
        // One more than a field holds is refused, not cut to its low byte(s).
        {"reply wait of 300", "Screen_ReadWaitTimeOut", 300},
        {"address 65536", "Com_address", 65536},
        {"width 65536", "Screen_Width", 65536},
        {"height -1", "Screen_Height", -1},
        {"mirror mode 256", "Screen_MirrorMode", 256},
        {"oe 256", "Screen_oe", 256},
        {"da 256", "Screen_da", 256},
        {"row order 256", "Screen_roworder", 256},
        {"frequency 256", "Screen_FreqPar", 256},
        {"oe width 256", "Screen_oewidth", 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json s = Screen("SC1");
        s[c.key] = c.value;
        CommandPayload out = kStale;
        QString error;
        EXPECT_FALSE(BuildScreenParameterFile(Json::array({s}), "SC1", 1, out, &error));
        // A refusal empties the preloaded output and sets an error text.
        EXPECT_TRUE(out.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ParamFiles, ScanSettingFile)
{
    tagScreenFlowItem item;
    item.Kind = 5;
    item.Name = "not written";
    // Both groups have seven entries and Data is filled with 0x77, yet with DataCount 0 the file
    // is 25 bytes, so no data bytes are written.
    item.GroupA = {1, 2, 3, 4, 5, 6, 7};
    item.GroupB = {11, 12, 13, 14, 15, 16, 17};
    item.Data.fill(0x77);
    item.DataCount = 0;

    CommandPayload out = kStale;
    QString error;
    ASSERT_TRUE(BuildScanSettingFile(item, 3, out, &error)) << error.toStdString();
    ASSERT_EQ(out.size(), 25);
    EXPECT_EQ(show(out.left(23)), show(hex("02 53 30 30 30 19 00 00 00 05 03 01 02 03 04 05 06 0B 0C 0D 0E 0F 00")));
    ExpectCrcTrailer(out);

    item.DataCount = 3;
    // The data bytes include A5 and 5A, and the file stores them raw from offset 23 with no
    // escaping.
    item.Data[0] = 0xA5;
    item.Data[1] = 0x5A;
    item.Data[2] = 0x00;
    ASSERT_TRUE(BuildScanSettingFile(item, 255, out, &error));
    ASSERT_EQ(out.size(), 28);
    // The 32-bit length at offset 5 is the whole file size with the CRC included: 25 plus three
    // data bytes gives 28. The position sits at offset 10 and the data count at 22.
    EXPECT_EQ(U32At(out, 5), 28u);
    EXPECT_EQ(uint8_t(out[10]), 255);
    EXPECT_EQ(uint8_t(out[22]), 3);
    EXPECT_EQ(out.mid(23, 3), hex("A5 5A 00"));
    ExpectCrcTrailer(out);

    // A count of 255 gives 25 + 255 = 280 bytes.
    item.DataCount = 255;
    ASSERT_TRUE(BuildScanSettingFile(item, 0, out, &error));
    EXPECT_EQ(out.size(), 25 + 255);
    EXPECT_EQ(U32At(out, 5), uint32_t(25 + 255));
    ExpectCrcTrailer(out);

    // The position must fit in one byte: 256 and -1 are refused, and the stale output is emptied.
    for (int position : {256, -1}) {
        out = kStale;
        EXPECT_FALSE(BuildScanSettingFile(item, position, out, &error)) << position;
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(ParamFiles, FontFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("font.bin");
    QByteArray font(1000, char(0));
    // Byte i is i * 7 cut to a char, so the font bytes vary and are compared whole below.
    for (int i = 0; i < font.size(); ++i)
        font[i] = char(i * 7);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(font);
    }

    CommandPayload out = kStale;
    QString error;
    // The type " E " is trimmed to E. The size 1014 is 11 header bytes plus 1000 font bytes, one
    // encoding byte at offset 1011 and two CRC bytes.
    ASSERT_TRUE(BuildFontFile(path, " E ", 3, 16, 12, 1, out, &error)) << error.toStdString();
    ASSERT_EQ(out.size(), 1014);
    EXPECT_EQ(show(out.left(11)), show(hex("03 45 30 30 33 F6 03 00 00 10 0C")));
    EXPECT_EQ(out.mid(11, 1000), font);
    EXPECT_EQ(uint8_t(out[1011]), 1);
    ExpectCrcTrailer(out);

    // Width 256 is written as 0; the number keeps three digits.
    ASSERT_TRUE(BuildFontFile(path, "T", 125, 256, 1, 2, out, &error));
    EXPECT_EQ(out.mid(1, 4), QByteArray("T125"));
    // The width is at offset 9 and the height at offset 10.
    EXPECT_EQ(uint8_t(out[9]), 0);
    EXPECT_EQ(uint8_t(out[10]), 1);
    EXPECT_EQ(uint8_t(out[1011]), 2);

    // An empty font file still gives a whole file.
    const QString empty = dir.filePath("empty.bin");
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An empty font gives 11 header bytes, the encoding byte 0 and two CRC bytes, 14 bytes in all.
    ASSERT_TRUE(BuildFontFile(empty, "O", 0, 8, 8, 0, out, &error));
    EXPECT_EQ(show(out.left(12)), show(hex("03 4F 30 30 30 0E 00 00 00 08 08 00")));
    EXPECT_EQ(out.size(), 14);
    ExpectCrcTrailer(out);

    struct Refusal {
        const char* what;
        QString path;
        QString type;
        int number, width, height, encoding;
    };
    // Refused: a missing file, a type that is not one letter after trimming, a number outside 0 to
    // 999, width 257, height 0 and encoding 3.
    const Refusal refusals[] = {
        {"missing file", dir.filePath("none.bin"), "E", 3, 16, 16, 1},
        {"two-letter type", path, "EO", 3, 16, 16, 1},
        {"empty type", path, " ", 3, 16, 16, 1},
        {"number of four digits", path, "E", 1000, 16, 16, 1},
        {"negative number", path, "E", -1, 16, 16, 1},
        {"width 257", path, "E", 3, 257, 16, 1},
        {"height 0", path, "E", 3, 16, 0, 1},
        {"encoding 3", path, "E", 3, 16, 16, 3},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        out = kStale;
        error.clear();
        EXPECT_FALSE(BuildFontFile(r.path, r.type, r.number, r.width, r.height, r.encoding, out, &error));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}
