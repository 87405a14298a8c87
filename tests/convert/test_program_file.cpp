// Whole controller program files, byte for byte, built from saved documents
// in a temporary program folder.
#include "convert/BorderPatterns.h"
#include "convert/Crc16.h"
#include "convert/ProgramFile.h"
#include "convert/check/TextChecker.h"
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "link/LinkFrame.h"
#include "model/FileUtil.h"
#include "model/Programs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/HexBytes.h"
#include "support/WorkClock.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

using namespace kestrova;

namespace {

[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_program_file"));

using test::hex;

// A program folder with "projectlist/screenlist.json" holding one screen and
// its program document "projectlist/QVLED1.pj".
struct ProgramFolder {
    QTemporaryDir dir;
    Json screen = Json::object();
    Json programs = Json::array();

    ProgramFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("projectlist"));
        QDir(dir.path()).mkpath(QStringLiteral("Documents"));
        screen["Screen_name"] = "1-Screen";
        screen["Screen_color"] = 1;
        screen["Screen_pixels"] = 1;
        screen["Screen_nPixType"] = 8;
        screen["Screen_control"] = 0x5101;
        screen["Screen_Width"] = 128;
        screen["Screen_Height"] = 32;
        screen["Screen_ProjectName"] = toStd(projectFolder() + "/QVLED1.pj");
    }
    QString projectFolder() const { return dir.path() + "/projectlist"; }
    QString documents() const { return dir.path() + "/Documents/"; }

    // A font program with the dates 7 March (no year) to 7 March 2017.
    static Json program(int type = 0)
    {
        Json p = Json::object();
        p["Pro_name"] = "Program-1";
        p["Pro_showstyle"] = 7;
        p["Pro_Type"] = type;
        p["Pro_length"] = 0;
        p["Pro_times"] = 1;
        p["Pro_bEditweek"] = 0;
        p["Pro_playweek"] = 255;
        p["Pro_playDay_Year"] = 65535;
        p["Pro_playDay_Month"] = 3;
        p["Pro_playDay_Day"] = 7;
        p["Pro_endDay_Year"] = 2017;
        p["Pro_endDay_Month"] = 3;
        p["Pro_endDay_Day"] = 7;
        p["Pro_lstPeriodSetting"] = Json::array();
        Json frame = Json::object();
        frame["Pro_Frame_DispFlag"] = 0;
        frame["Pro_Frame_DispLine"] = 0;
        frame["Pro_Frame_DispOtherFile"] = "";
        frame["Pro_Frame_DispStype"] = 1;
        frame["Pro_Frame_DispWidth"] = 0;
        frame["Pro_Frame_DispSpeed"] = 5;
        frame["Pro_Frame_DispColor"] = 1;
        frame["Pro_Frame_DispMode"] = 0;
        p["Pro_tagFrameSetting"] = Json::array({frame});
        p["Pro_lstArea"] = Json::array();
        return p;
    }

    static Json zone(int kind, int x, int y, int w, int h)
    {
        Json z = test::MakeZoneRecord(kind, x, y, w, h, "Zone");
        z["Area_RimTop"] = 0;
        z["Area_RimLeft"] = 0;
        z["Area_RimRight"] = 0;
        z["Area_RimBottom"] = 0;
        z["AreaDY_Status"] = 0;
        z["AreaDY_TimeOut"] = 2;
        z["Area_Encoding"] = 1;
        z["PlayVoice"] = 0;
        return z;
    }

    static Json fileEntry(const QString& path, int style, int showStyle = 0)
    {
        return test::MakeZoneFileEntry(path, style, showStyle);
    }

    void save() const
    {
        Json list = Json::object();
        list["ProgramVersion"] = "1.0.0.1";
        list["ScreenList"] = Json::array({screen});
        list["GroupScreenList"] = Json::array();
        ASSERT_TRUE(writeFileAtomic(projectFolder() + "/screenlist.json", dumpJsonBytes(list)));
        Json doc = Json::object();
        doc["ProgramVersion"] = "1.0.0.1";
        doc["Project"] = programs;
        ASSERT_TRUE(writeFileAtomic(projectFolder() + "/QVLED1.pj", dumpJsonBytes(doc)));
    }

    ConvertResult convert(int program = 0, int showStyle = 7)
    {
        save();
        return ConvertProgramToFile(projectFolder(), 0, program, showStyle);
    }
};

void writeText(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeFileAtomic(path, bytes)); }

// The file carries its length at offset 5 and a CRC-16 that the link's own
// table agrees with.
void expectLengthAndCrc(const QByteArray& file)
{
    ASSERT_GE(file.size(), 27);
    const quint32 length = quint8(file[5]) | quint8(file[6]) << 8 | quint8(file[7]) << 16 | quint32(quint8(file[8])) << 24;
    EXPECT_EQ(length, quint32(file.size()));
    EXPECT_EQ(Crc16(file.left(file.size() - 2)),
              quint16(quint8(file[file.size() - 2]) | quint8(file[file.size() - 1]) << 8));
}

} // namespace

TEST(ProgramFile, FastCrcsAgreeWithTheBytewiseOne)
{
    const QByteArray check("123456789");
    EXPECT_EQ(FileCrc16(check), 0xBB3D); // the CRC-16/ARC check value

    quint32 seed = 99;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<uint8_t> data(5000);
    for (uint8_t& b : data)
        b = uint8_t(next());
    for (int round = 0; round < 300; ++round) {
        // Any start (alignment), any length (whole steps and a rest), any CRC carried in.
        const size_t start = next() % 16;
        // Every length around the steps of 16 and 64 bytes, then any.
        const size_t length = round < 140 ? size_t(round) : next() % (data.size() - start);
        const uint16_t crc = uint16_t(next());
        const uint16_t expected = Crc16Bytewise(data.data() + start, length, crc);
        EXPECT_EQ(CrcUpdateSliced(data.data() + start, length, crc), expected) << start << " " << length;
        EXPECT_EQ(CrcUpdate16(data.data() + start, length, crc), expected) << start << " " << length;
    }
}

TEST(ProgramFile, EmptyProgramIs27Bytes)
{
    ProgramFolder f;
    f.programs.push_back(ProgramFolder::program());
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("00"           // file type
                           "50 30 30 30"  // "P000": font program at position 0
                           "1B 00 00 00"  // 27 bytes in all
                           "FF"
                           "00 00"        // "Pro_length" 0
                           "01"           // "Pro_times" 1
                           "FF FF 03 07"  // year 65535 = no year, month 3, day 7 in BCD
                           "17 20 03 07"  // 2017: last two digits first, then 03 07
                           "FF"           // "Pro_bEditweek" 0: every day
                           "00"           // no play periods
                           "00"           // no border
                           "00"           // no zones
                           "9C 99"));     // CRC-16/ARC of the 25 bytes before, low byte first
    expectLengthAndCrc(r.bytes);
}

TEST(ProgramFile, PlayPeriodsWeekAndDynamicName)
{
    ProgramFolder f;
    for (int i = 0; i < 13; ++i)
        f.programs.push_back(ProgramFolder::program());
    Json& p = f.programs[12];
    p["Pro_showstyle"] = 24;
    p["Pro_length"] = 34;
    p["Pro_bEditweek"] = 1;
    p["Pro_playweek"] = 0x3E;
    p["Pro_playDay_Year"] = 2016;
    Json period1 = {{"Period_staHour", 8}, {"Period_staMinute", 0}, {"Period_StaSecond", 0},
                    {"Period_EndHour", 12}, {"Period_EndMinute", 30}, {"Period_EndSecond", 0}};
    Json period2 = {{"Period_staHour", 13}, {"Period_staMinute", 0}, {"Period_StaSecond", 0},
                    {"Period_EndHour", 18}, {"Period_EndMinute", 0}, {"Period_EndSecond", 0}};
    p["Pro_lstPeriodSetting"] = Json::array({period1, period2});
    const ConvertResult r = f.convert(12, 24);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    const QByteArray expected = hex("00 42 30 31 32" // "B012": show style 24 at position 12
                                    "28 00 00 00"    // 40 bytes
                                    "FF"
                                    "22 00"          // "Pro_length" 34
                                    "01"
                                    "16 20 03 07"    // 2016-3-7
                                    "17 20 03 07"
                                    "3E"             // week mask Monday..Friday
                                    "01 02"          // periods follow, two of them
                                    "08 00 00 12 30 00" // 08:00:00-12:30:00 in BCD
                                    "13 00 00 18 00 00" // 13:00:00-18:00:00
                                    "00 00"          // no border, no zones
                                    "5A 13");        // CRC: its low byte is the link's end byte
    EXPECT_EQ(r.bytes, expected);
    expectLengthAndCrc(r.bytes);
    // On the link the CRC's 5Ah must travel escaped.
    EXPECT_TRUE(EscapeBody(r.bytes).endsWith(hex("5B 02 13")));

    // The week mask FE counts as every day, and so does an unedited mask.
    p["Pro_playweek"] = 0xFE;
    ConvertResult r2 = f.convert(12, 24);
    ASSERT_TRUE(r2.ok);
    EXPECT_EQ(quint8(r2.bytes[21]), 0xFF);
    p["Pro_playweek"] = 0x3E;
    p["Pro_bEditweek"] = 0;
    r2 = f.convert(12, 24);
    ASSERT_TRUE(r2.ok);
    EXPECT_EQ(quint8(r2.bytes[21]), 0xFF);

    // Position 3, show style 7, font program: P003.
    r2 = f.convert(3, 7);
    ASSERT_TRUE(r2.ok);
    EXPECT_EQ(r2.bytes.mid(1, 4), QByteArray("P003"));
}

TEST(ProgramFile, OneSendReadsTheDocumentsOnce)
{
    ProgramFolder f;
    f.programs.push_back(ProgramFolder::program());
    f.programs.push_back(ProgramFolder::program());
    f.programs[1]["Pro_length"] = 5;
    f.save();
    const QString folder = f.projectFolder();
    {
        ConversionBatch batch;
        const ConvertResult first = ConvertProgramToFile(folder, 0, 0, 7);
        ASSERT_TRUE(first.ok) << first.reason.toStdString();
        // Saved again during the batch: the batch keeps converting what it read first.
        f.programs[1]["Pro_length"] = 9;
        f.save();
        const ConvertResult second = ConvertProgramToFile(folder, 0, 1, 7);
        ASSERT_TRUE(second.ok) << second.reason.toStdString();
        EXPECT_EQ(quint8(second.bytes[10]), 5);
        // A damaged screen list is not noticed within the batch either.
        ASSERT_TRUE(writeFileAtomic(folder + "/screenlist.json", "{ damaged"));
        EXPECT_TRUE(ConvertProgramToFile(folder, 0, 1, 7).ok);
    }
    // The next conversion reads the files as they are now.
    const ConvertResult after = ConvertProgramToFile(folder, 0, 1, 7);
    EXPECT_FALSE(after.ok);
    f.save();
    const ConvertResult saved = ConvertProgramToFile(folder, 0, 1, 7);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(quint8(saved.bytes[10]), 9);
}

// A send converts its programs in one batch, which reuses the pages a file
// gave one zone for the other zones that show it alike. Every program of
// screens of every colour type, whose zones share text and picture files at
// other sizes, leads and effects, comes out of one batch as it comes out
// converted on its own without reuse; and a file changed between two sends
// is drawn again for the second.
TEST(ProgramFile, ASendGivesWhatEachProgramGivesWithoutReuse)
{
    ProgramFolder f;
    const QString docs = f.documents();
    writeText(docs + "news.txtf", "<p style=\"color:#ff0000\">Open today WWW</p><p style=\"color:#00ff00\">second line of news</p>");
    writeText(docs + "line.txts", "<p style=\"color:#ffff00\">A running line longer than every zone</p>");
    writeText(docs + "doc.rtf", "{\\rtf1\\ansi{\\colortbl;\\red0\\green255\\blue0;}\\fs28\\cf1 Green RTF\\par red\\par}");
    QImage picture(20, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(x * 13, 127 + (x & 1), y * 28));
    ASSERT_TRUE(picture.save(docs + "pic.bmp", "BMP"));
    QDir(docs).mkpath("Movie");
    writeText(docs + "Movie/news.txtf", "<p style=\"color:#00ff00\">the other news</p>"); // the same name elsewhere

    // Each program shows the shared files in zones of its own.
    struct ZoneRow {
        int x, y, w, h, effect;
    };
    const QList<QList<ZoneRow>> layouts = {
        {{0, 0, 64, 16, 0}, {64, 0, 64, 16, 1}, {0, 16, 32, 16, 7}},
        {{3, 0, 61, 16, 0}, {64, 0, 64, 32, 7}, {0, 16, 8, 8, 25}},
        {{8, 8, 64, 16, 5}, {80, 0, 1, 1, 0}, {0, 0, 7, 5, 7}},
        {{0, 0, 128, 32, 0}},
    };
    const QString stored[] = {"D:\\signs\\news.txtf", docs + "Movie/news.txtf", "E:\\pic.bmp", docs + "line.txts",
                              "D:\\doc.rtf"};
    const int styles[] = {FileStyleTxtf, FileStyleTxtf, FileStyleBmp, FileStyleTxts, FileStyleRtf};
    const int shows[] = {0, 0, 0, 1, 0};
    for (int p = 0; p < layouts.size(); ++p) {
        Json program = ProgramFolder::program(p == 1 ? 1 : 0);
        for (const ZoneRow& r : layouts[p]) {
            Json z = ProgramFolder::zone(0, r.x, r.y, r.w, r.h);
            z["Area_Stunt"] = r.effect;
            for (int k = 0; k < 5; ++k) // every file, starting at another one in each program
                z["Area_lstfile"].push_back(
                    ProgramFolder::fileEntry(stored[(p + k) % 5], styles[(p + k) % 5], shows[(p + k) % 5]));
            program["Pro_lstArea"].push_back(z);
        }
        f.programs.push_back(program);
    }
    f.save();
    // Screens of the three colour types, both pixel orders and three row units, all showing that document.
    Json list = Json::object();
    list["ScreenList"] = Json::array();
    for (auto [colours, order, unit] : {std::tuple{1, 1, 8}, std::tuple{2, 2, 8}, std::tuple{3, 1, 16}, std::tuple{2, 1, 32}}) {
        Json screen = f.screen;
        screen["Screen_color"] = colours;
        screen["Screen_pixels"] = order;
        screen["Screen_nPixType"] = unit;
        list["ScreenList"].push_back(screen);
    }
    const QString folder = f.projectFolder();
    ASSERT_TRUE(writeFileAtomic(folder + "/screenlist.json", dumpJsonBytes(list)));

    TFrm_parent* form = TFrm_parent::instance();
    form->setProjectFolder(folder);
    auto convertAll = [&](bool reuse) {
        form->setReusePages(reuse);
        QList<QByteArray> out;
        for (int s = 0; s < int(list["ScreenList"].size()); ++s)
            for (int p = 0; p < layouts.size(); ++p) {
                const ConvertResult r = form->BuildControllerProgramFile(s, p, 7);
                EXPECT_TRUE(r.ok) << s << " " << p << " " << r.reason.toStdString();
                out << r.bytes;
            }
        form->setReusePages(true);
        return out;
    };
    QList<QByteArray> firstSend;
    for (int send = 0; send < 2; ++send) {
        QList<QByteArray> sent;
        {
            ConversionBatch batch(form);
            sent = convertAll(true);
        }
        const QList<QByteArray> plain = convertAll(false);
        ASSERT_EQ(sent.size(), plain.size());
        for (int i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(sent[i] == plain[i]) << "send " << send << ", screen " << i / layouts.size() << ", program "
                                             << i % layouts.size();
        if (send == 0) {
            // Between the sends the shared text and picture change.
            firstSend = sent;
            writeText(docs + "news.txtf", "<p style=\"color:#ffff00\">Closed on Sunday</p>");
            picture.fill(qRgb(0, 255, 0));
            ASSERT_TRUE(picture.save(docs + "pic.bmp", "BMP"));
        } else {
            for (int i = 0; i < sent.size(); ++i)
                EXPECT_FALSE(sent[i] == firstSend[i]) << i; // every program shows the new files
        }
    }
}

// A zone whose text file the text checker refuses (Qt takes seconds to read
// it) is not converted: the program fails, naming the zone, the file and
// why, whether the batch reuses pages or every zone draws its own; the
// checker is asked about the file once. A program of files it passes
// converts as always.
TEST(ProgramFile, AZoneWhoseFileTheCheckerRefusesIsNotConverted)
{
    ProgramFolder f;
    const QString docs = f.documents();
    writeText(docs + "Deep.txtf", test::NestedRichText("Deep"));
    writeText(docs + "plain.txtf", "<p style=\"color:#ff0000\">Plain</p>");
    Json first = ProgramFolder::program();
    Json z = ProgramFolder::zone(0, 0, 0, 64, 16);
    z["Area_Name"] = "Prices";
    for (const Json& e : {ProgramFolder::fileEntry(docs + "plain.txtf", FileStyleTxtf),
                          ProgramFolder::fileEntry(docs + "Deep.txtf", FileStyleTxtf)})
        z["Area_lstfile"].push_back(e);
    first["Pro_lstArea"].push_back(z);
    Json second = ProgramFolder::program();
    z = ProgramFolder::zone(0, 0, 16, 64, 16);
    z["Area_lstfile"].push_back(ProgramFolder::fileEntry(docs + "plain.txtf", FileStyleTxtf));
    second["Pro_lstArea"].push_back(z);
    f.programs = Json::array({first, second});
    f.save();

    TFrm_parent* form = TFrm_parent::instance();
    form->setProjectFolder(f.projectFolder());
    const int asked = TextChecker::shared().filesAsked();
    for (const bool reuse : {true, false}) {
        form->setReusePages(reuse);
        ConversionBatch batch(form);
        const ConvertResult refused = form->BuildControllerProgramFile(0, 0, 7);
        EXPECT_FALSE(refused.ok) << reuse;
        EXPECT_TRUE(refused.bytes.isEmpty());
        EXPECT_TRUE(refused.reason.contains(QStringLiteral("\"Prices\""))) << refused.reason.toStdString();
        EXPECT_TRUE(refused.reason.contains(QDir::toNativeSeparators(docs + "Deep.txtf"))) << refused.reason.toStdString();
        // Refused for what Qt's reading costs: the CPU limit.
        EXPECT_TRUE(refused.reason.contains(test::RefusalFor(TextCheckVerdict::TooMuchWork)))
            << refused.reason.toStdString();
        const ConvertResult plain = form->BuildControllerProgramFile(0, 1, 7);
        EXPECT_TRUE(plain.ok) << plain.reason.toStdString();
    }
    form->setReusePages(true);
    // Each file, at its zone's width, asked once: the refusal is kept too.
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 2);
}

TEST(ProgramFile, FontZoneWithOneTxt)
{
    ProgramFolder f;
    Json p = ProgramFolder::program(0);
    Json z = ProgramFolder::zone(1, 8, 0, 64, 16);
    z["Area_LineSpace"] = 1;
    z["Area_Speed"] = 3;
    const QString txt = f.documents() + "ab.txt";
    writeText(txt, hex("FF FE 41 00 42 00")); // UTF-16 "AB"
    z["Area_lstfile"] = Json::array({ProgramFolder::fileEntry(txt, 5)});
    p["Pro_lstArea"] = Json::array({z});
    f.programs.push_back(p);
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("00 50 30 30 30 3C 00 00 00 FF 00 00 01 FF FF 03 07 17 20 03 07 FF 00" // 23 header bytes
                           "00"          // no border
                           "01"          // one zone
                           "1D 00 00 00" // its block: 29 bytes
                           "00"          // block type
                           "01 00"       // left (8 + 1) div 8 = 1
                           "00 00"       // top 0
                           "08 00"       // width 64 div 8
                           "10 00"       // height 16
                           "FF"
                           "01"          // "Area_LineSpace" (font program)
                           "00 00 00"
                           "00"          // "PlayVoice" 0: sound part is one byte
                           "00 00"
                           "02 02"       // "Area_SingleLine", "Area_NewLine"
                           "01"          // "Area_Stunt" 0 + 1
                           "00"          // "Area_OutsStunt"
                           "03"          // "Area_Speed"
                           "0A"          // "Area_Showtime"
                           "02 00 00 00" // content length: the two text bytes, no page count
                           "41 42"       // "AB" in the ANSI code page
                           "E4 B0"));
    expectLengthAndCrc(r.bytes);
}

TEST(ProgramFile, DocumentAndMediaFoundWhereTheLoaderFindsThem)
{
    // A relative program document path is taken from the program folder,
    // and a zone file that moved is found in "Documents" as the loader finds it.
    ProgramFolder f;
    f.screen["Screen_ProjectName"] = "projectlist/QVLED1.pj";
    Json p = ProgramFolder::program(0);
    Json z = ProgramFolder::zone(1, 8, 0, 64, 16);
    z["Area_LineSpace"] = 1;
    z["Area_Speed"] = 3;
    writeText(f.documents() + "ab.txt", "AB");
    z["Area_lstfile"] = Json::array({ProgramFolder::fileEntry("C:\\Old place\\ab.txt", 5)});
    p["Pro_lstArea"] = Json::array({z});
    f.programs.push_back(p);
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.right(4), hex("41 42 E4 B0")); // the same file as FontZoneWithOneTxt
}

TEST(ProgramFile, SameZoneInGraphicProgram)
{
    ProgramFolder f;
    Json p = ProgramFolder::program(1);
    Json z = ProgramFolder::zone(0, 8, 0, 64, 16);
    z["Area_LineSpace"] = 1;
    z["Area_Speed"] = 3;
    const QString txt = f.documents() + "ab.txt";
    writeText(txt, hex("FF FE 41 00 42 00"));
    z["Area_lstfile"] = Json::array({ProgramFolder::fileEntry(txt, 5)});
    p["Pro_lstArea"] = Json::array({z});
    f.programs.push_back(p);
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("00 41 30 30 30" // "A000": graphic program
                           "3E 00 00 00 FF 00 00 01 FF FF 03 07 17 20 03 07 FF 00 00 01"
                           "1F 00 00 00" // 31-byte block
                           "00 01 00 00 00 08 00 10 00 FF"
                           "00"          // line spacing 0 in a graphic program
                           "00 00 00 00 00 00"
                           "00 00"       // single-line and new-line settings 0
                           "01 00 03 0A"
                           "04 00 00 00" // content length 2 + 2
                           "00 00"       // page count: plain text carries no page
                           "41 42"
                           "84 65"));
    expectLengthAndCrc(r.bytes);
}

TEST(ProgramFile, ZoneWithPictureFile)
{
    ProgramFolder f;
    Json p = ProgramFolder::program(1);
    Json z = ProgramFolder::zone(0, 0, 0, 16, 2);
    z["Area_Stunt"] = 1;
    z["Area_Showtime"] = 4;
    QImage picture(16, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int x = 0; x < 8; ++x)
        picture.setPixel(x, 0, qRgb(255, 0, 0));
    const QString bmp = f.documents() + "red.bmp";
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    z["Area_lstfile"] = Json::array({ProgramFolder::fileEntry(bmp, 7)});
    p["Pro_lstArea"] = Json::array({z});
    f.programs.push_back(p);
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes, hex("00 41 30 30 30 44 00 00 00 FF 00 00 01 FF FF 03 07 17 20 03 07 FF 00 00 01"
                           "25 00 00 00" // 37-byte block
                           "00 00 00 00 00 02 00 02 00 FF 00 00 00 00 00 00 00 00 00"
                           "02 00 00 04" // effect 1 + 1, exit 0, speed 0, stay 4
                           "0A 00 00 00" // content: one page record of 8 bytes, + 2
                           "01 00"       // one page
                           "04 00 00 00" // the record: 16 x 2 pixels, one plane = 4 bytes
                           "00 FF"       // row 0: eight lit (0 bits), eight dark
                           "FF FF"       // row 1: dark
                           "A1 B3"));
    expectLengthAndCrc(r.bytes);

    // A GIF and a JPEG count as pictures too: each adds its page record.
    QImage jpeg(16, 2, QImage::Format_RGB32);
    jpeg.fill(Qt::white);
    const QString jpg = f.documents() + "white.jpeg";
    ASSERT_TRUE(jpeg.save(jpg, "JPEG"));
    f.programs[0]["Pro_lstArea"][0]["Area_lstfile"].push_back(ProgramFolder::fileEntry(jpg, 10));
    const ConvertResult r2 = f.convert();
    ASSERT_TRUE(r2.ok) << r2.reason.toStdString();
    const QByteArray block = r2.bytes.mid(29, r2.bytes.size() - 31);
    EXPECT_EQ(block.mid(23, 6), hex("12 00 00 00 02 00")); // 2 records of 8 bytes + 2, two pages
    EXPECT_EQ(block.mid(37), hex("04 00 00 00 00 00 00 00")); // the white page is lit everywhere
}

TEST(ProgramFile, ZoneCountSkipsDynamicAndNoiseZones)
{
    ProgramFolder f;
    Json p = ProgramFolder::program(1);
    p["Pro_lstArea"] = Json::array({ProgramFolder::zone(6, 0, 0, 32, 16), ProgramFolder::zone(5, 0, 0, 32, 16),
                                    ProgramFolder::zone(0, 0, 0, 32, 16), ProgramFolder::zone(7, 0, 0, 32, 16)});
    f.programs.push_back(p);
    const ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(quint8(r.bytes[24]), 1);
    // The one block: the placeholder page of an empty zone, 32 x 16 single
    // colour = 64 plane bytes in a 68-byte record, one page.
    const QByteArray block = r.bytes.mid(29, r.bytes.size() - 31);
    EXPECT_EQ(quint32(quint8(r.bytes[25])), quint32(block.size()));
    EXPECT_EQ(block.mid(23, 10), hex("46 00 00 00 01 00 40 00 00 00"));
    expectLengthAndCrc(r.bytes);
}

TEST(ProgramFile, BorderBlock)
{
    ProgramFolder f;
    Json p = ProgramFolder::program();
    Json& frame = p["Pro_tagFrameSetting"][0];
    frame["Pro_Frame_DispFlag"] = -1; // true, but not 1: written as 1 with its block
    frame["Pro_Frame_DispMode"] = 0;
    frame["Pro_Frame_DispLine"] = 30; // beyond the 23 single-colour patterns: the fallback
    frame["Pro_Frame_DispWidth"] = 2;
    frame["Pro_Frame_DispStype"] = 6; // written as 7
    frame["Pro_Frame_DispColor"] = 2; // green
    f.programs.push_back(p);
    f.screen["Screen_color"] = 2;
    ConvertResult r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    // 1, effect 7, speed 5, width 2, then 32 x 2 pixels in two planes (red,
    // green): the fallback's red dash over x = 0..15 recoloured green.
    EXPECT_EQ(r.bytes.mid(23, 4 + 16), hex("01 07 05 02"
                                           "FF 00 FF 00 FF FF FF FF" // row 0: red off, green lit for 16 pixels
                                           "FF 00 FF 00 FF FF FF FF"));
    EXPECT_EQ(quint8(r.bytes[23 + 20]), 0); // zone count
    EXPECT_EQ(r.bytes.size(), 23 + 20 + 1 + 2);
    expectLengthAndCrc(r.bytes);

    // The patterns of the executable. Single-colour pattern 1 is one row
    // "....RRRR" four times; recoloured yellow and stretched to 2 rows.
    LoadBorderBitmaps(23, 47);
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispLine"] = 0;
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispColor"] = 3; // yellow: red and green lit
    r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.mid(23, 4 + 16), hex("01 07 05 02"
                                           // per 8 pixels 4 dark (1) then 4 lit (0): F0, red then green
                                           "F0 F0 F0 F0 F0 F0 F0 F0"  // row 0
                                           "F0 F0 F0 F0 F0 F0 F0 F0")); // row 1, the same row stretched
    // Multi-colour pattern 1, "RRRR....GGGG....YYYY....GGGG....", keeps its
    // colours; green plane first for pixel order 2, one row of width 1.
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispMode"] = 1;
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"] = 1;
    f.screen["Screen_pixels"] = 2;
    r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.mid(23, 4 + 8), hex("01 07 05 01"
                                          "FF 0F"   // RRRR....: green none (FF), red 0000 1111
                                          "0F FF"   // GGGG....: green lit first half, red none
                                          "0F 0F"   // YYYY....: both
                                          "0F FF")); // GGGG....
    expectLengthAndCrc(r.bytes);
    f.screen["Screen_pixels"] = 1;
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"] = 2;

    // A manual bitmap, stretched from 16 x 1 over 32 x 2.
    QImage pic(16, 1, QImage::Format_RGB32);
    pic.fill(Qt::black);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    const QString bmp = f.documents() + "frame.bmp";
    ASSERT_TRUE(pic.save(bmp, "BMP"));
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispMode"] = 2;
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispOtherFile"] = toStd(bmp);
    f.screen["Screen_color"] = 1;
    r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.mid(23, 4 + 8), hex("01 07 05 02 3F FF FF FF 3F FF FF FF"));

    // A missing manual bitmap gives a black border.
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispOtherFile"] = toStd(f.documents() + "none.bmp");
    r = f.convert();
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.bytes.mid(27, 8), hex("FF FF FF FF FF FF FF FF"));

    // One that exists but is no BMP fails the conversion with a reason.
    writeText(f.documents() + "bad.bmp", "not a picture");
    f.programs[0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispOtherFile"] = toStd(f.documents() + "bad.bmp");
    r = f.convert();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(r.reason.contains("bad.bmp"));
}

TEST(ProgramFile, RefusalsCarryAReason)
{
    struct Case {
        const char* what;
        std::function<void(ProgramFolder&)> spoil;
        int program;
        int programCount = 1;
    };
    const std::vector<Case> cases = {
        {"no screen list", [](ProgramFolder& f) { QFile::remove(f.projectFolder() + "/screenlist.json"); }, 0},
        {"damaged program document", [](ProgramFolder& f) { writeText(f.projectFolder() + "/QVLED1.pj", "{oops"); }, 0},
        {"missing program document", [](ProgramFolder& f) { QFile::remove(f.projectFolder() + "/QVLED1.pj"); }, 0},
        {"program index beyond the list", [](ProgramFolder&) {}, 5},
        {"index that needs five characters", [](ProgramFolder&) {}, 1000, 1001},
    };
    for (const Case& c : cases) {
        ProgramFolder f;
        for (int i = 0; i < c.programCount; ++i)
            f.programs.push_back(ProgramFolder::program());
        f.save();
        c.spoil(f);
        const ConvertResult r = ConvertProgramToFile(f.projectFolder(), 0, c.program, 7);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.reason.isEmpty()) << c.what;
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
    }

    ProgramFolder f;
    f.programs.push_back(ProgramFolder::program(5)); // unknown program type
    EXPECT_FALSE(f.convert().ok);
    f.programs[0]["Pro_Type"] = 0;
    f.programs[0]["Pro_length"] = 70000; // does not fit its u16 field
    EXPECT_FALSE(f.convert().ok);
    f.programs[0]["Pro_length"] = 0;
    f.programs[0]["Pro_playDay_Month"] = 123; // not two decimal digits
    EXPECT_FALSE(f.convert().ok);
    f.programs[0]["Pro_playDay_Month"] = 3;
    // A border deeper than the 8 rows the design surface shows and keeps the zones clear of.
    Json& frame = f.programs[0]["Pro_tagFrameSetting"][0];
    frame["Pro_Frame_DispFlag"] = 1;
    for (const int width : {8, 9, 255, -1}) {
        frame["Pro_Frame_DispWidth"] = width;
        const ConvertResult r = f.convert();
        EXPECT_EQ(r.ok, width == 8) << width << " " << r.reason.toStdString();
    }
    frame["Pro_Frame_DispFlag"] = 0; // a border that is off sends no width
    frame["Pro_Frame_DispWidth"] = 255;
    EXPECT_TRUE(f.convert().ok);
    EXPECT_FALSE(ConvertProgramToFile(f.projectFolder(), 3, 0, 7).ok); // no such screen
}

TEST(ProgramFile, AScreenWithoutAnAreaGetsNoProgram)
{
    // A width or height of 0 (what an uninitialised controller reports) is
    // refused with the screen's name and its size.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{128, 0}, std::pair{0, 32}}) {
        ProgramFolder f;
        f.screen["Screen_Width"] = width;
        f.screen["Screen_Height"] = height;
        f.programs.push_back(ProgramFolder::program());
        const ConvertResult r = f.convert();
        EXPECT_FALSE(r.ok) << width << "x" << height;
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.reason.contains(QStringLiteral("1-Screen"))) << r.reason.toStdString();
        EXPECT_TRUE(r.reason.contains(QStringLiteral("%1 x %2").arg(width).arg(height))) << r.reason.toStdString();
    }
}

namespace {

// The address space this process has mapped, in bytes (0 when not known).
qint64 mappedBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

} // namespace

// A running line no transfer to the screen can carry (4,060 letters of 500
// points on a zone 64 wide and 2,048 high: about 38,000 slices, 1.9 GB of
// pages in full colour) is refused as soon as its pages come to more than
// one transfer carries, naming the zone, its size and the limit, in bounded
// memory: drawn whole, it ran out of memory after half a minute. The limit
// is what one transfer of the send carries; a text just within it converts.
TEST(ProgramFile, PagesNoTransferCanCarryAreRefusedInBoundedMemory)
{
    ProgramFolder f;
    f.screen["Screen_color"] = 3;
    f.screen["Screen_Width"] = 64;
    f.screen["Screen_Height"] = 2048;
    writeText(f.documents() + "Huge.txts",
              "<html><body><p style=\"font-size:500pt\">" + QByteArray(4060, 'W') + "</p></body></html>");
    Json program = ProgramFolder::program();
    Json z = ProgramFolder::zone(0, 0, 0, 64, 2048);
    z["Area_lstfile"].push_back(ProgramFolder::fileEntry(f.documents() + "Huge.txts", FileStyleTxts, 1));
    program["Pro_lstArea"].push_back(z);
    f.programs = Json::array({program});
    const QString refusal = QStringLiteral("The pages of the zone \"Zone\" (64 x 2048) come to more than the 65929216 "
                                           "bytes one transfer to the screen can carry.");
    // On a slow or busy machine the drawing's limit on its time may come
    // first: refused all the same.
    const QString refusalInTime = QStringLiteral("The zone \"Zone\" (64 x 2048) is not converted: laying out and drawing "
                                                 "its pages took more than %1 ms of processor time.")
                                      .arg(kMaxTextDrawingMs);
    // In a process of its own that may map 768 MB more than it has.
    auto convertWithin768MBMore = [&] {
        const qint64 mapped = mappedBytes();
        const rlim_t most = rlim_t(mapped + 768ll * 1024 * 1024);
        const rlimit limit{most, most};
        if (mapped <= 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            std::_Exit(2);
        const ConvertResult r = f.convert();
        f.dir.remove();
        std::_Exit(!r.ok && r.bytes.isEmpty() && (r.reason == refusal || r.reason == refusalInTime) ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(convertWithin768MBMore(), ::testing::ExitedWithCode(0), "");
    // Its preview shows its first page.
    EXPECT_GT(test::LitPixels(RenderZoneFilePreview(f.documents() + "Huge.txts", FileStyleTxts, 1, 0, 64, 2048, 3, 1)),
              0);

    // A running line of a few slices, and a transfer that carries its pages
    // exactly, or a byte less.
    f.screen["Screen_color"] = 1;
    f.screen["Screen_Height"] = 16;
    writeText(f.documents() + "Line.txts", "<p>Welcome to our shop, special prices today</p>");
    z = ProgramFolder::zone(0, 0, 0, 64, 16);
    z["Area_lstfile"].push_back(ProgramFolder::fileEntry(f.documents() + "Line.txts", FileStyleTxts, 1));
    f.programs[0]["Pro_lstArea"] = Json::array({z});
    f.save();
    ZoneTextDocument doc;
    LoadZoneTextDocument(doc, f.documents() + "Line.txts", FileStyleTxts, 1);
    const RenderedPages pages = RenderText(doc, TextRendering::SingleLine, 64, 16, 0, PlaneFormat{1, 1, 8, 0});
    ASSERT_GT(pages.pageCount, 2);
    TFrm_parent* form = TFrm_parent::instance();
    form->setProjectFolder(f.projectFolder());
    {
        ConversionBatch batch(form, pages.records.size());
        const ConvertResult r = form->BuildControllerProgramFile(0, 0, 7);
        ASSERT_TRUE(r.ok) << r.reason.toStdString();
        EXPECT_TRUE(r.bytes.contains(pages.records));
    }
    {
        ConversionBatch batch(form, pages.records.size() - 1);
        const ConvertResult r = form->BuildControllerProgramFile(0, 0, 7);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason.toStdString(), QStringLiteral("The pages of the zone \"Zone\" (64 x 16) come to more than "
                                                         "the %1 bytes one transfer to the screen can carry.")
                                              .arg(pages.records.size() - 1)
                                              .toStdString());
    }
    // Without a send, what a transfer of the default piece carries.
    EXPECT_EQ(form->transferCapacity(), kDefaultTransferCapacity);
    EXPECT_TRUE(f.convert().ok);
}

// The schedule and border settings: the largest value a field holds goes out
// as it is, one more is refused with a reason that names the key and the
// program; nothing of the file is made.
TEST(ProgramFile, AValueBeyondItsFieldIsRefusedNotCut)
{
    struct Case {
        const char* key;
        bool border; // a key of the border block (the border on, 2 wide)
        Json fits;
        int offset;
        int byte;
        Json beyond;
    };
    const Case cases[] = {
        {"Pro_times", false, 255, 12, 0xFF, 256},
        {"Pro_playweek", false, 255, 21, 0xFF, 256},
        {"Pro_playweek", false, 0, 21, 0x00, -1},
        {"Pro_Frame_DispStype", true, 255, 24, 0xFF, 256},
        {"Pro_Frame_DispSpeed", true, 255, 25, 0xFF, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.fits.dump());
        ProgramFolder f;
        Json p = ProgramFolder::program();
        p["Pro_bEditweek"] = 1;
        p["Pro_playweek"] = 0x7F;
        Json& frame = p["Pro_tagFrameSetting"][0];
        frame["Pro_Frame_DispFlag"] = c.border ? 1 : 0;
        frame["Pro_Frame_DispWidth"] = 2;
        Json& holder = c.border ? frame : p;
        holder[c.key] = c.fits;
        f.programs.push_back(p);
        ConvertResult r = f.convert();
        ASSERT_TRUE(r.ok) << r.reason.toStdString();
        EXPECT_EQ(quint8(r.bytes[c.offset]), c.byte);
        expectLengthAndCrc(r.bytes);

        (c.border ? f.programs[0]["Pro_tagFrameSetting"][0] : f.programs[0])[c.key] = c.beyond;
        r = f.convert();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.reason.contains(QLatin1String(c.key))) << r.reason.toStdString();
        EXPECT_TRUE(r.reason.contains(QLatin1String("Program-1"))) << r.reason.toStdString();
    }
}

// The dates and the play periods go out in BCD as the calendar and the clock
// have them: a date that does not exist (leap years honoured; with no year
// the day of any year, 29 February too) or a time that is no time of day is
// refused with a reason that names the key and the program, never written
// as the digits it holds. Both the schedule on its own and the whole file.
TEST(ProgramFile, ImpossibleDatesAndTimesAreRefusedNamingTheKey)
{
    struct Case {
        std::vector<std::pair<const char*, int>> set; // JSON pointers into the program
        const char* refusedKey;                       // nullptr: converted
        int offset = 0;                               // where the bytes below stand in the file
        const char* bytes = "";
    };
    const char* const startYear = "/Pro_playDay_Year";
    const char* const startMonth = "/Pro_playDay_Month";
    const char* const startDay = "/Pro_playDay_Day";
    const char* const endYear = "/Pro_endDay_Year";
    const char* const endMonth = "/Pro_endDay_Month";
    const char* const endDay = "/Pro_endDay_Day";
    auto period = [](const char* key) { return (std::string("/Pro_lstPeriodSetting/0/") + key); };
    const std::string staHour = period("Period_staHour"), staMinute = period("Period_staMinute"),
                      staSecond = period("Period_StaSecond"), endHour = period("Period_EndHour"),
                      endMinute = period("Period_EndMinute"), endSecond = period("Period_EndSecond");
    const Case cases[] = {
        // Dates that exist: the bytes they always gave.
        {{}, nullptr, 13, "FF FF 03 07 17 20 03 07 FF 01 01 08 00 00 12 30 00"},
        {{{startYear, 2016}, {startMonth, 3}, {startDay, 7}}, nullptr, 13, "16 20 03 07"},
        {{{startYear, 2024}, {startMonth, 2}, {startDay, 29}}, nullptr, 13, "24 20 02 29"},
        {{{startYear, 2000}, {startMonth, 2}, {startDay, 29}}, nullptr, 13, "00 20 02 29"},
        {{{startMonth, 2}, {startDay, 29}}, nullptr, 13, "FF FF 02 29"}, // no year: 29 February stands
        {{{startMonth, 12}, {startDay, 31}}, nullptr, 13, "FF FF 12 31"},
        {{{startMonth, 1}, {startDay, 1}}, nullptr, 13, "FF FF 01 01"},
        {{{endYear, 9999}, {endMonth, 12}, {endDay, 31}}, nullptr, 17, "99 99 12 31"},
        {{{endYear, 2031}, {endMonth, 4}, {endDay, 30}}, nullptr, 17, "31 20 04 30"},
        {{{endYear, 65535}, {endMonth, 2}, {endDay, 29}}, nullptr, 17, "FF FF 02 29"},
        // Times of day from the first second to the last.
        {{{staHour.c_str(), 0}, {staMinute.c_str(), 0}, {staSecond.c_str(), 0},
          {endHour.c_str(), 23}, {endMinute.c_str(), 59}, {endSecond.c_str(), 59}},
         nullptr, 22, "01 01 00 00 00 23 59 59"},
        // Dates that do not exist.
        {{{startYear, 2031}, {startMonth, 13}, {startDay, 40}}, "Pro_playDay_Month"},
        {{{startYear, 2031}, {startMonth, 2}, {startDay, 30}}, "Pro_playDay_Day"},
        {{{startYear, 2023}, {startMonth, 2}, {startDay, 29}}, "Pro_playDay_Day"},
        {{{startYear, 2100}, {startMonth, 2}, {startDay, 29}}, "Pro_playDay_Day"},
        {{{startYear, 2031}, {startMonth, 4}, {startDay, 31}}, "Pro_playDay_Day"},
        {{{startYear, 2031}, {startMonth, 1}, {startDay, 32}}, "Pro_playDay_Day"},
        {{{startYear, 2031}, {startMonth, 0}, {startDay, 1}}, "Pro_playDay_Month"},
        {{{startYear, 2031}, {startMonth, 1}, {startDay, 0}}, "Pro_playDay_Day"},
        {{{startYear, 10000}}, "Pro_playDay_Year"},
        {{{startMonth, 2}, {startDay, 30}}, "Pro_playDay_Day"}, // no year
        {{{startMonth, 13}, {startDay, 1}}, "Pro_playDay_Month"},
        {{{startMonth, 6}, {startDay, 31}}, "Pro_playDay_Day"},
        {{{endYear, 2032}, {endMonth, 6}, {endDay, 31}}, "Pro_endDay_Day"},
        {{{endYear, 2031}, {endMonth, 2}, {endDay, 29}}, "Pro_endDay_Day"},
        {{{endYear, 2031}, {endMonth, 13}, {endDay, 1}}, "Pro_endDay_Month"},
        {{{endYear, 65535}, {endMonth, 2}, {endDay, 30}}, "Pro_endDay_Day"},
        // Times that are no time of day, in each member.
        {{{staHour.c_str(), 25}, {endHour.c_str(), 30}}, "Period_staHour"},
        {{{staHour.c_str(), 24}}, "Period_staHour"},
        {{{staMinute.c_str(), 60}}, "Period_staMinute"},
        {{{staMinute.c_str(), 70}}, "Period_staMinute"},
        {{{staSecond.c_str(), 60}}, "Period_StaSecond"},
        {{{endHour.c_str(), 24}}, "Period_EndHour"},
        {{{endMinute.c_str(), 60}}, "Period_EndMinute"},
        {{{endSecond.c_str(), 60}}, "Period_EndSecond"},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const auto& [key, value] : c.set)
            what += std::string(key) + "=" + std::to_string(value) + " ";
        SCOPED_TRACE(what);
        Json p = ProgramFolder::program();
        p["Pro_lstPeriodSetting"] = Json::array({MakePeriodSetting(8, 0, 0, 12, 30, 0)});
        for (const auto& [key, value] : c.set)
            p[Json::json_pointer(key)] = value;
        ProgramFolder f;
        f.programs.push_back(p);
        const ConvertResult schedule = BuildProgramSchedule(p);
        const ConvertResult file = f.convert();
        if (c.refusedKey) {
            for (const ConvertResult& r : {schedule, file}) {
                EXPECT_FALSE(r.ok);
                EXPECT_TRUE(r.bytes.isEmpty());
                EXPECT_TRUE(r.reason.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.refusedKey))))
                    << r.reason.toStdString();
                EXPECT_TRUE(r.reason.contains(QLatin1String("\"Program-1\""))) << r.reason.toStdString();
            }
            continue;
        }
        ASSERT_TRUE(schedule.ok) << schedule.reason.toStdString();
        ASSERT_TRUE(file.ok) << file.reason.toStdString();
        const QByteArray expected = hex(c.bytes);
        EXPECT_EQ(file.bytes.mid(c.offset, expected.size()).toHex(' '), expected.toHex(' '));
        EXPECT_EQ(schedule.bytes, file.bytes.mid(10, schedule.bytes.size()));
        expectLengthAndCrc(file.bytes);
    }
}

// Pages that light nothing on the screen end in bounded time whatever their
// colour: letters and backgrounds that snap to black, and colours only the
// screen's planes leave dark (blue on a screen of red and green, green on a
// screen of red). 4,060 letters of 500 points as a running line on a zone 64
// wide and 2,048 high (38,000 slices) and 60 KB of them as a scroll on 64 x
// 16 were drawn page by page, and the preview drew every one looking for one
// that lights: not done after half a minute. They convert to what a zone
// whose text lights nothing converts to, and preview black.
TEST(ProgramFile, PagesThatLightNothingConvertAndPreviewInBoundedTime)
{
    const QByteArray w4060(4060, 'W');
    // 9,000 lines of 500-point letters, 8.1 million rows; Qt's layout never
    // ends past 8.4 million (30,000 lines): the text checker refuses that at
    // its CPU limit.
    const QByteArray spaced = QByteArray("W ").repeated(9000);
    const QByteArray endless = QByteArray("W ").repeated(30000);
    const struct {
        const char* what;
        int planes;
        int height;
        int effect;
        int showStyle;
        QByteArray body;
        bool refused = false;
    } cases[] = {
        {"a running line in #101010", 3, 2048, 0, 1,
         "<body><p style=\"font-size:500pt; color:#101010\">" + w4060 + "</p></body>"},
        {"a running line in black", 3, 2048, 0, 1,
         "<body><p style=\"font-size:500pt; color:#000000\">" + w4060 + "</p></body>"},
        {"a running line on a #0a0a0a background", 3, 2048, 0, 1,
         "<body bgcolor=\"#0a0a0a\"><p style=\"font-size:500pt; color:#0a0a0a; background-color:#0a0a0a\">" + w4060
             + "</p></body>"},
        {"a running line in blue on a screen of red and green", 2, 2048, 0, 1,
         "<body><p style=\"font-size:500pt; color:#0000ff\">" + w4060 + "</p></body>"},
        {"a running line in green on a screen of red", 1, 2048, 0, 1,
         "<body><p style=\"font-size:500pt; color:#00ff00\">" + w4060 + "</p></body>"},
        {"a scroll of 8 million rows in #101010", 3, 16, 7, 0,
         "<body><p style=\"font-size:500pt; color:#101010\">" + spaced + "</p></body>"},
        {"a scroll of 60 KB in #101010, taller than Qt lays out", 3, 16, 7, 0,
         "<body><p style=\"font-size:500pt; color:#101010\">" + endless + "</p></body>", true},
    };
    for (const auto& c : cases) {
        ProgramFolder f;
        f.screen["Screen_color"] = c.planes;
        f.screen["Screen_Width"] = 64;
        f.screen["Screen_Height"] = c.height;
        const QString name = f.documents() + (c.showStyle == 1 ? "Dark.txts" : "Dark.txtf");
        const int style = c.showStyle == 1 ? FileStyleTxts : FileStyleTxtf;
        auto convertWith = [&](const QByteArray& body) {
            writeText(name, "<html>" + body + "</html>");
            Json program = ProgramFolder::program();
            Json z = ProgramFolder::zone(0, 0, 0, 64, c.height);
            z["Area_Stunt"] = c.effect;
            z["Area_lstfile"].push_back(ProgramFolder::fileEntry(name, style, c.showStyle));
            program["Pro_lstArea"] = Json::array({z});
            f.programs = Json::array({program});
            return f.convert();
        };
        QElapsedTimer clock;
        clock.start();
        const ConvertResult r = convertWith(c.body);
        const QImage preview = RenderZoneFilePreview(name, style, c.showStyle, c.effect, 64, c.height, c.planes, 1);
        const qint64 ms = clock.elapsed();
        // A hang is caught; the figures are the benchmark's.
        EXPECT_LT(ms, 60000) << c.what;
        if (c.refused) {
            EXPECT_FALSE(r.ok) << c.what;
            EXPECT_TRUE(r.reason.contains(test::RefusalFor(TextCheckVerdict::TooMuchWork)))
                << c.what << ": " << r.reason.toStdString();
            EXPECT_EQ(test::LitPixels(preview), 0) << c.what;
            continue;
        }
        ASSERT_TRUE(r.ok) << c.what << ": " << r.reason.toStdString();
        EXPECT_EQ(test::LitPixels(preview), 0) << c.what;
        const ConvertResult one = convertWith("<body><p style=\"color:#000000\">W</p></body>");
        ASSERT_TRUE(one.ok) << c.what;
        EXPECT_TRUE(r.bytes == one.bytes) << c.what;
    }
}

// What cannot be told dark without drawing it (a table whose cell has a
// partly transparent background, which mixes with what lies under it, here
// of text a thousand times as tall as its letters, under a scroll of
// thousands of bands), and what Qt draws dearly page after page (a table of
// thousands of cells, every one visited again for each band of a 1-pixel
// zone), are laid out and drawn only for as long as the drawing stage's
// limit on the processor's time: the conversion refuses the zone, naming it, its size and
// the limit, and the preview stops looking for a band that lights and tells
// so; neither hangs. A shorter such file, drawn within it,
// sends what the plain way draws.
TEST(ProgramFile, DrawingPagesIsHeldToItsLimitOnProcessorTime)
{
    ProgramFolder f;
    f.screen["Screen_color"] = 3;
    f.screen["Screen_Width"] = 2048;
    f.screen["Screen_Height"] = 64;
    const QByteArray tall = "<p style=\"line-height:100000px; color:#000000\">x</p>";
    auto table = [](const QByteArray& cell) {
        return "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td style=\"background-color:rgba(16,16,16,128)\">"
               + cell + "</td></tr></table>";
    };
    const QByteArray lit = "<p style=\"color:#ff0000\">Welcome</p>";
    const QString name = f.documents() + "Tall.txtf";
    writeText(name, "<html><body>" + table(tall.repeated(10)) + lit + "</body></html>");
    Json program = ProgramFolder::program();
    Json z = ProgramFolder::zone(0, 0, 0, 2048, 64);
    z["Area_Stunt"] = 7;
    z["Area_lstfile"].push_back(ProgramFolder::fileEntry(name, FileStyleTxtf));
    program["Pro_lstArea"] = Json::array({z});
    f.programs = Json::array({program});
    auto expectHeldToTheLimit = [&](int width, int height, const std::string& what) {
        f.screen["Screen_Width"] = width;
        f.screen["Screen_Height"] = height;
        Json& zone = f.programs[0]["Pro_lstArea"][0];
        zone["Area_Width"] = width;
        zone["Area_Height"] = height;
        test::WorkClock clock;
        const ConvertResult r = f.convert();
        EXPECT_LT(clock.cpuMs(), test::kHangMs) << what;
        EXPECT_FALSE(r.ok) << what;
        EXPECT_EQ(r.reason.toStdString(),
                  QStringLiteral("The zone \"Zone\" (%1 x %2) is not converted: laying out and drawing its pages "
                                 "took more than %3 ms of processor time.")
                      .arg(width)
                      .arg(height)
                      .arg(kMaxTextDrawingMs)
                      .toStdString())
            << what;
        clock.restart();
        QStringList told;
        const QImage preview = RenderZoneFilePreview(name, FileStyleTxtf, 0, 7, width, height, 3, 1, &told);
        EXPECT_LT(clock.cpuMs(), test::kHangMs) << what;
        EXPECT_EQ(test::LitPixels(preview), 0) << what;
        EXPECT_EQ(told, QStringList{QStringLiteral("The preview stopped looking for a page that lights: laying out "
                                                   "and drawing its pages took more than %1 ms of processor time.")
                                        .arg(kMaxTextDrawingMs)})
            << what;
    };
    expectHeldToTheLimit(2048, 64, "tall cells that light nothing");
    // Black letters in 3,000 cells of a partly transparent background, then
    // a line that lights: a 1-pixel zone scrolls through some 50,000 bands,
    // each drawn, and each drawing visits every cell again.
    QByteArray cells;
    for (int i = 0; i < 3000; ++i)
        cells += "<tr><td style=\"color:#000000; background-color:rgba(16,16,16,128)\">" + QByteArray::number(i)
                 + "</td></tr>";
    writeText(name, "<html><body><table>" + cells + "</table>" + lit + "</body></html>");
    expectHeldToTheLimit(1, 1, "a table walked again for every band");
    f.screen["Screen_Width"] = 2048;
    f.screen["Screen_Height"] = 64;
    f.programs[0]["Pro_lstArea"][0]["Area_Width"] = 2048;
    f.programs[0]["Pro_lstArea"][0]["Area_Height"] = 64;
    QStringList told;

    // A shorter such paragraph, drawn well within the limit on the busiest
    // machine: its bands and its preview as drawn.
    writeText(name, "<html><body>" + table("<p style=\"line-height:20000px; color:#000000\">x</p>") + lit
                        + "</body></html>");
    QByteArray drawn[2];
    for (const RenderWay way : {RenderWay::Quick, RenderWay::Plain}) {
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, name, FileStyleTxtf, 0, 2048));
        const RenderedPages pages =
            RenderText(doc, TextRendering::Scrolling, 2048, 64, 0, PlaneFormat{3, 1, 8, 0}, way);
        EXPECT_FALSE(pages.drawingBeyondLimit);
        EXPECT_GT(pages.pageCount, 0);
        drawn[way == RenderWay::Quick ? 0 : 1] = pages.records;
    }
    EXPECT_TRUE(drawn[0] == drawn[1]);
    const ConvertResult within = f.convert();
    EXPECT_TRUE(within.ok) << within.reason.toStdString();
    told.clear();
    EXPECT_GT(test::LitPixels(RenderZoneFilePreview(name, FileStyleTxtf, 0, 7, 2048, 64, 3, 1, &told)), 0);
    EXPECT_TRUE(told.isEmpty());
}
