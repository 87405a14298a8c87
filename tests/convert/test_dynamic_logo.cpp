// The dynamic-zone payloads and the start-logo file, byte for byte.
#include "convert/BitPlanes.h"
#include "convert/Crc16.h"
#include "convert/DynamicData.h"
#include "convert/LogoFile.h"
#include "link/LinkFrame.h"
#include "model/FileUtil.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <tuple>

#include "support/ConvertFixtures.h"
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_dynamic_logo"));

using test::hex;

// A dynamic-zone record: the shared zone keys plus the dynamic status,
// time-out and voice flag.
Json zone(int kind, int x, int y, int w, int h)
{
    Json z = test::MakeZoneRecord(kind, x, y, w, h, "Dynamic-1");
    z["AreaDY_Status"] = 0;
    z["AreaDY_TimeOut"] = 2;
    z["PlayVoice"] = 0;
    return z;
}

Json fileEntry(const QString& path, int style) { return test::MakeZoneFileEntry(path, style); }

Json program(const Json& zones)
{
    Json p = Json::object();
    p["Pro_Type"] = 0;
    p["Pro_lstArea"] = zones;
    return p;
}

Json singleColourScreen()
{
    return Json{{"Screen_color", 1}, {"Screen_pixels", 1}, {"Screen_nPixType", 8}, {"Screen_Width", 128},
                {"Screen_Height", 32}};
}

} // namespace

TEST(DynamicData, DeleteAndEmpty)
{
    const Json screen = singleColourScreen();
    const Json programs = Json::array({program(Json::array({zone(1, 0, 0, 32, 16)}))});
    ConvertResult r = BuildDynamicAreaData(screen, programs, true);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, hex("A3 06 01 02 00 FF 00")); // two bytes follow the count: delete all
    r = BuildDynamicAreaData(screen, programs, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, hex("A3 06 01 02 00 00 00")); // no dynamic zone: count 0, sent all the same
}

TEST(DynamicData, TwoProgramsWithOneDynamicZoneEach)
{
    QTemporaryDir dir;
    const QString txt = dir.path() + "/abcd.txt";
    ASSERT_TRUE(writeFileAtomic(txt, hex("FF FE 41 00 42 00 0A 00 43 00 44 00"))); // "AB", LF, "CD"

    Json a = zone(6, 8, 0, 64, 16);
    a["Area_lstfile"] = Json::array({fileEntry(dir.path() + "/missing.txt", 5)});
    Json b = zone(6, 0, 16, 32, 16);
    b["AreaDY_TimeOut"] = 5;
    b["PlayVoice"] = 1;
    b["SoundMode"] = 2;
    b["SoundType"] = 3;
    b["SoundTimes"] = 2;
    b["SoundVolume"] = 10;
    b["SoundSpeed"] = 5;
    b["SoundData"] = "Hello";
    b["Area_Stunt"] = 4;
    b["Area_Showtime"] = 6;
    b["Area_lstfile"] = Json::array({fileEntry(txt, 5), fileEntry(dir.path() + "/page.txtf", 2)});
    const Json programs = Json::array({program(Json::array({zone(1, 0, 0, 32, 16), a})),
                                       program(Json::array({zone(7, 0, 0, 32, 16), b}))});

    const ConvertResult r = BuildDynamicAreaData(singleColourScreen(), programs, false);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("A3 06 01"
                           "5B 00"       // 91 bytes follow
                           "00 02"       // send, two dynamic zones
                           "28 00"       // zone 0: 40-byte body
                           "06"
                           "01 00"       // left (8 + 1) div 8
                           "00 00 08 00 10 00" // top 0, width 64 div 8, height 16
                           "00"          // zone number 0
                           "00 00"       // line spacing, "AreaDY_Status"
                           "02 00"       // "AreaDY_TimeOut"
                           "00"          // no sound
                           "00 00 02 02 01 00 00 0A"
                           "0D 00 00 00" // 13 content bytes: the missing .txt
                           "5C 46 4F 30 30 30 5C 43 31 4E 55 4C 4C" // "\FO000\C1NULL"
                           "2D 00"       // zone 1: 45-byte body
                           "06 00 00 10 00 04 00 10 00"
                           "01"          // zone number 1
                           "00 00 05 00"
                           "02 23 0A 05 05 00 00 00 48 65 6C 6C 6F" // sound mode 2 with "Hello"
                           "00 00 02 02"
                           "05 00 00 06" // effect 4 + 1, exit, speed, stay
                           "06 00 00 00 41 42 0D 0A 43 44")); // the .txt; the .txtf adds nothing
}

TEST(DynamicData, ZoneWithoutFilesAndPictures)
{
    QTemporaryDir dir;
    QImage pic(16, 2, QImage::Format_RGB32);
    pic.fill(Qt::black);
    pic.setPixel(0, 0, qRgb(255, 255, 255));
    const QString bmp = dir.path() + "/p.bmp";
    ASSERT_TRUE(pic.save(bmp, "BMP"));

    Json empty = zone(6, 0, 0, 32, 8);
    Json picture = zone(6, 0, 8, 16, 2);
    picture["Area_lstfile"] = Json::array({fileEntry(bmp, 7)});
    const ConvertResult r =
        BuildDynamicAreaData(singleColourScreen(), Json::array({program(Json::array({empty, picture}))}), false);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    // Zone 0: the placeholder page record (32 x 8 single colour = 32 bytes).
    EXPECT_EQ(r.bytes.mid(7, 2), hex("3F 00"));          // 27 header bytes + 4 + 32
    EXPECT_EQ(r.bytes.mid(9 + 23, 8), hex("24 00 00 00 20 00 00 00"));
    // Zone 1: one page record of its picture.
    const QByteArray body1 = r.bytes.mid(9 + 0x3F + 2);
    EXPECT_EQ(body1.mid(9, 1), hex("01"));
    EXPECT_EQ(body1.mid(23), hex("08 00 00 00 04 00 00 00 7F FF FF FF"));
}

TEST(DynamicData, Zone2PageAndDotData)
{
    QTemporaryDir dir;
    const QString t1 = dir.path() + "/1.txt", t3 = dir.path() + "/3.txt";
    ASSERT_TRUE(writeFileAtomic(t1, "one"));
    ASSERT_TRUE(writeFileAtomic(t3, hex("FF FE 33 00 0D 00 0A 00 33 00")));
    Json z = zone(7, 3, 0, 10, 2);
    z["Area_lstfile"] = Json::array({fileEntry(t1, 5), fileEntry(dir.path() + "/2.txt", 5), fileEntry(t3, 5)});
    const Json programs = Json::array({program(Json::array({zone(1, 0, 0, 8, 8), z}))});

    ConvertResult r = BuildDynamicArea2PageData(programs, 0, 1, 2);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("A4 02 01 00 00"
                           "02"        // third file of the list
                           "04 00"     // four text bytes
                           "33 0D 0A 33"));
    r = BuildDynamicArea2PageData(programs, 0, 1, 1);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, hex("A4 02 01 00 00 01 0D 00") + QByteArray("\\FO000\\C1NULL"));
    EXPECT_FALSE(BuildDynamicArea2PageData(programs, 0, 1, 3).ok);
    EXPECT_FALSE(BuildDynamicArea2PageData(programs, 0, 4, 0).ok);

    // Dot data: the picture at zone size in planes, no header. The stored
    // colour 0 and row unit 0 are corrected as for a program file (one plane,
    // rows of 8): 3 blank columns, 10 lit, 3 blank per row.
    QImage pic(10, 2, QImage::Format_RGB32);
    pic.fill(Qt::red);
    const QString bmp = dir.path() + "/dot.bmp";
    ASSERT_TRUE(pic.save(bmp, "BMP"));
    Json dot = z;
    dot["Area_lstfile"] = Json::array({fileEntry(bmp, 7)});
    const Json dotPrograms = Json::array({program(Json::array({dot}))});
    const Json raw = {{"Screen_color", 0}, {"Screen_pixels", 2}, {"Screen_nPixType", 0}};
    r = BuildDynamicArea2DotData(dotPrograms, raw, 0, 0, 0);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("E0 07 E0 07"));
    EXPECT_EQ(r.bytes, BuildDynamicArea2DotData(dotPrograms, singleColourScreen(), 0, 0, 0).bytes);

    // A picture that does not decode is refused with its name, not sent black.
    const QString broken = dir.path() + "/broken.bmp";
    ASSERT_TRUE(writeFileAtomic(broken, "BM not a bitmap"));
    dot["Area_lstfile"] = Json::array({fileEntry(broken, 7)});
    r = BuildDynamicArea2DotData(Json::array({program(Json::array({dot}))}), raw, 0, 0, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.contains("broken.bmp")) << r.reason.toStdString();
}

TEST(DynamicData, RefusesWhatDoesNotFitItsField)
{
    QTemporaryDir dir;
    // A page text longer than a u16 count.
    const QString big = dir.path() + "/big.txt";
    ASSERT_TRUE(writeFileAtomic(big, QByteArray(70000, 'x')));
    Json z = zone(7, 0, 0, 32, 16);
    z["Area_lstfile"] = Json::array({fileEntry(big, 5)});
    ConvertResult r = BuildDynamicArea2PageData(Json::array({program(Json::array({z}))}), 0, 0, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());

    // Dynamic zone data that no longer fits one frame.
    Json d = zone(6, 0, 0, 32, 16);
    d["Area_lstfile"] = Json::array({fileEntry(big, 5)});
    r = BuildDynamicAreaData(singleColourScreen(), Json::array({program(Json::array({d}))}), false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.bytes.isEmpty());
}

// The settings of a dynamic zone: the largest value its field holds goes out
// as it is, one more is refused with a reason that names the key and the
// zone, and nothing is sent.
TEST(DynamicData, ASettingBeyondItsFieldIsRefusedNotCut)
{
    struct Case {
        const char* key;
        long long fits;
        int offset; // in the first body, after A3 06 01, the count, 00 N and the body length
        QByteArray bytes;
        long long beyond;
    };
    const Case cases[] = {
        {"AreaDY_TimeOut", 65535, 12, hex("FF FF"), 65536},
        {"AreaDY_TimeOut", 0, 12, hex("00 00"), -1},
        {"AreaDY_Status", 255, 11, hex("FF"), 256},
        {"Area_LineSpace", 255, 10, hex("FF"), 256},
        {"Area_SingleLine", 255, 17, hex("FF"), 256},
        {"Area_Stunt", 254, 19, hex("FF"), 255},
        {"Area_Showtime", 255, 22, hex("FF"), 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.fits));
        Json d = zone(6, 0, 0, 32, 16);
        d[c.key] = c.fits;
        ConvertResult r = BuildDynamicAreaData(singleColourScreen(), Json::array({program(Json::array({d}))}), false);
        ASSERT_TRUE(r.ok) << r.reason.toStdString();
        EXPECT_EQ(r.bytes.mid(9 + c.offset, c.bytes.size()), c.bytes);
        d[c.key] = c.beyond;
        r = BuildDynamicAreaData(singleColourScreen(), Json::array({program(Json::array({d}))}), false);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.reason.contains(QLatin1String(c.key))) << r.reason.toStdString();
        EXPECT_TRUE(r.reason.contains(QLatin1String("Dynamic-1"))) << r.reason.toStdString();
    }
}

// A document can hold a dynamic zone that reaches beyond the screen: it is
// refused with the zone's name; one that ends at the screen's edge is sent.
TEST(DynamicData, AZoneBeyondTheScreenIsRefused)
{
    const struct {
        QRect zone;
        bool inside;
    } cases[] = {
        {{96, 16, 32, 16}, true},     // ends at 128 x 32, the screen's corner
        {{0, 0, 128, 32}, true},
        {{97, 0, 32, 16}, false},     // one pixel beyond the right edge
        {{0, 17, 32, 16}, false},     // one below the bottom
        {{0, 0, 8192, 16}, false},
        {{-8, 0, 32, 16}, false},
        {{0, 0, 32, 65536}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4").arg(c.zone.x()).arg(c.zone.y()).arg(c.zone.width())
                         .arg(c.zone.height()).toStdString());
        const Json d = zone(6, c.zone.x(), c.zone.y(), c.zone.width(), c.zone.height());
        const ConvertResult r =
            BuildDynamicAreaData(singleColourScreen(), Json::array({program(Json::array({d}))}), false);
        EXPECT_EQ(r.ok, c.inside) << r.reason.toStdString();
        if (!c.inside) {
            EXPECT_TRUE(r.bytes.isEmpty());
            EXPECT_TRUE(r.reason.contains(QLatin1String("Dynamic-1"))) << r.reason.toStdString();
            EXPECT_TRUE(r.reason.contains(QLatin1String("128 x 32"))) << r.reason.toStdString();
        }
    }
}

// ---- Start logo ----------------------------------------------------------------------

TEST(LogoFile, WholeFile)
{
    const Json screen = {{"Screen_Width", 128}, {"Screen_Height", 32}, {"Screen_LOGO_Width", 64}, {"Screen_LOGO_Height", 16},
                         {"Screen_LOGOHoldtime", 5}, {"Screen_LOGOInfo", "Hi"}};
    const ConvertResult r = BuildLogoFile(screen);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, hex("00 4C 4F 47 4F" // "LOGO"
                           "3C 00 00 00"    // 60 bytes
                           "FF 00 00 01"    // program length 0, played once
                           "FF FF 01 01 FF FF 01 01" // no year limit, 1 January, both dates
                           "FF 00 00 01"    // every week day, no periods, no border, one zone
                           "1D 00 00 00"    // 29-byte zone block
                           "00"
                           "08 00"          // left: x = 128 - 64, (64 + 1) div 8 = 8
                           "00 00 08 00 10 00" // top 0, 64 div 8, height 16
                           "FF 00 00 00 00 00 00 00"
                           "01 01 02 00 00" // single line, new line, effect 2, exit, speed
                           "05"             // hold time
                           "02 00 00 00 48 69" // "Hi"
                           "F7 C8"));       // CRC-16/ARC, low byte first
    EXPECT_EQ(Crc16(r.bytes.left(58)), 0xC8F7); // the link's own table agrees
}

TEST(LogoFile, EmptyTextAndAnsiConversion)
{
    Json screen = {{"Screen_Width", 128}, {"Screen_Height", 32}, {"Screen_LOGO_Width", 128}, {"Screen_LOGO_Height", 8},
                   {"Screen_LOGOHoldtime", 0}, {"Screen_LOGOInfo", ""}};
    ConvertResult r = BuildLogoFile(screen);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, hex("00 4C 4F 47 4F 3A 00 00 00 FF 00 00 01 FF FF 01 01 FF FF 01 01 FF 00 00 01"
                           "1B 00 00 00"    // a zone block of 27 bytes
                           "00 00 00"       // the logo fills the width: left 0
                           "00 00 10 00 08 00 FF 00 00 00 00 00 00 00 01 01 02 00 00 00"
                           "00 00 00 00"    // no text
                           "EF AE"));       // 58 bytes in all

    screen["Screen_LOGOInfo"] = "\u4E2D\U0001F600"; // one GBK character, one it cannot hold
    r = BuildLogoFile(screen);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes.mid(29 + 23, 7), hex("03 00 00 00 D6 D0 3F"));
    EXPECT_EQ(FileCrc16(r.bytes.left(r.bytes.size() - 2)), Crc16(r.bytes.left(r.bytes.size() - 2)));

    screen["Screen_LOGO_Width"] = 256; // wider than the screen
    r = BuildLogoFile(screen);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());

    // The hold time has one byte: 255 goes out as it is, 256 is refused.
    screen["Screen_LOGO_Width"] = 128;
    screen["Screen_LOGOHoldtime"] = 255;
    r = BuildLogoFile(screen);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(quint8(r.bytes[29 + 22]), 0xFF);
    screen["Screen_LOGOHoldtime"] = 256;
    r = BuildLogoFile(screen);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(r.reason.contains(QLatin1String("Screen_LOGOHoldtime"))) << r.reason.toStdString();
}

TEST(LogoFile, AScreenWithoutAnAreaGetsNoLogo)
{
    // A width or height of 0 (what an uninitialised controller reports) is
    // refused with the screen's name and its size, whatever the logo's size.
    for (const auto& [width, height, logoWidth] :
         {std::tuple{0, 0, 0}, std::tuple{0, 32, 0}, std::tuple{128, 0, 64}, std::tuple{128, 0, 0}}) {
        const Json screen = {{"Screen_name", "Gate"},          {"Screen_Width", width},
                             {"Screen_Height", height},        {"Screen_LOGO_Width", logoWidth},
                             {"Screen_LOGO_Height", 16},       {"Screen_LOGOHoldtime", 5},
                             {"Screen_LOGOInfo", "Hi"}};
        const ConvertResult r = BuildLogoFile(screen);
        EXPECT_FALSE(r.ok) << width << "x" << height;
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.reason.contains(QStringLiteral("Gate"))) << r.reason.toStdString();
        EXPECT_TRUE(r.reason.contains(QStringLiteral("%1 x %2").arg(width).arg(height))) << r.reason.toStdString();
    }
}
