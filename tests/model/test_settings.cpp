/*
 * Checks how the setup INI file is read and saved: first-start defaults, key order, stored values,
 * language clamping, the file-name counters and failure reports. Each test gets a fresh temporary
 * folder and a German system locale, so an automatic language always resolves to the same number.
 * Most tests compare the written file line by line, which pins down both the values and the order
 * of keys and sections. The last tests read the header values and the password key from a second
 * file, found through SysSetupIniPath, and check that bad entries fall back to the built-in
 * defaults.
 */
#include "model/FileUtil.h"
#include "model/IniFile.h"
#include "model/Language.h"
#include "model/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// The non-empty lines of a file, as written.
QStringList fileLines(const QString& path)
{
    // An unreadable or missing file gives an empty list, so comparing against an expected list
    // fails instead of crashing.
    QByteArray data;
    if (!readWholeFile(path, data))
        return {};
    QStringList out;
    // Splitting on CRLF only assumes the settings code writes CRLF line ends. Blank lines are
    // dropped so spacing between sections does not matter.
    for (const QString& l : QString::fromUtf8(data).split(QStringLiteral("\r\n")))
        if (!l.trimmed().isEmpty())
            out << l;
    return out;
}

void writeText(const QString& path, const QByteArray& text)
{
    // An ASSERT inside a void helper returns from the helper only, so the calling test goes on
    // after a failed write and reports the later mismatches too.
    ASSERT_TRUE(writeFileAtomic(path, text));
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // German is fixed so that a stored Language of 0 always resolves to 10 in the tests below,
        // whatever the machine's locale is.
        SetSystemLocaleProvider([] { return QLocale(QLocale::German, QLocale::Germany); });
    }
    // Replaces the provider after every test, including the one that switches to another locale
    // halfway through.
    void TearDown() override { SetSystemLocaleProvider({}); }
    QString folder() const { return dir.path(); }
    QString setupIni() const { return SetupIniPath(dir.path()); }

    // Removed together with its contents when the fixture is destroyed, so every test starts from
    // an empty folder.
    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsTest, FirstStartWritesDefaultsInOrderWithoutCounters)
{
    SysParameter sys;
    // A non-default value, so the test shows that the read overwrites it.
    sys.Language = 7; // replaced by the defaults
    // Non-zero counters show that a missing file resets every counter to 0.
    FileNameCounters counters{5, 6, 7, 8};
    const SysReadResult r = ReadSysParameter(folder(), sys, counters);
    EXPECT_FALSE(r.existed);
    EXPECT_TRUE(r.created);
    EXPECT_TRUE(r.error.isEmpty());
    // 2 is kept even though the German locale would resolve an automatic language to 10.
    EXPECT_EQ(sys.Language, 2); // the language switch does not run on this start
    EXPECT_EQ(counters.ncurtxtfOrd, 0);
    EXPECT_EQ(counters.ncurtbfOrd, 0);

    // The counter keys are not written on a first start. Other comes last here, while a save into
    // an empty folder puts it first.
    const QStringList expected = {
        "[Server]", "ip=0.0.0.0", "port1=6001", "port2=6002", "port3=6003", "refresh=100",
        "[Send]", "sendtime=2", "singalsend=1",
        "[NetTime]", QStringLiteral("urltime=") + QString::fromLatin1(kDefaultTimeServer), "autotime=0",
        "[Other]", "noblank=0", "Language=2", "useuser=0",
    };
    EXPECT_EQ(fileLines(setupIni()), expected);

    // After the first exit the counters are present, at the front of "Other".
    counters.ncurtxtfOrd = 3;
    // ncurtmOrd and ncurtbfOrd stay at the 0 left by the read and are written as 0.
    counters.ncurtxtsOrd = 1;
    ASSERT_TRUE(SaveSysParameter(folder(), sys, counters));
    const QStringList lines = fileLines(setupIni());
    const int other = lines.indexOf("[Other]");
    ASSERT_GE(other, 0);
    // The existing keys of Other keep their places, and the four counters follow in the fixed
    // order txtf, txts, m, bf.
    EXPECT_EQ(lines.mid(other), (QStringList{"[Other]", "noblank=0", "Language=2", "useuser=0", "ncurtxtfOrd=3",
                                             "ncurtxtsOrd=1", "ncurtmOrd=0", "ncurtbfOrd=0"}));

    // Fresh objects, so every checked value must come from the file written just before.
    SysParameter again;
    FileNameCounters c2;
    const SysReadResult r2 = ReadSysParameter(folder(), again, c2);
    EXPECT_TRUE(r2.existed);
    EXPECT_FALSE(r2.created);
    EXPECT_EQ(c2.ncurtxtfOrd, 3);
    EXPECT_EQ(c2.ncurtxtsOrd, 1);
    EXPECT_EQ(again.Language, 2);
    EXPECT_TRUE(again.singalsend);
    EXPECT_EQ(again.port3, 6003);
}

TEST_F(SettingsTest, SaveIntoEmptyFolderFollowsTheWriteOrder)
{
    SysParameter sys;
    sys.ip = "10.1.2.3";
    // Written as 1 in the expected lines below.
    sys.autotime = true;
    // The four values map to ncurtxtfOrd, ncurtxtsOrd, ncurtmOrd and ncurtbfOrd in this order.
    ASSERT_TRUE(SaveSysParameter(folder(), sys, FileNameCounters{1, 2, 3, 4}));
    // With no file, Other and its counters come first, followed by Server, Send and NetTime.
    const QStringList expected = {
        "[Other]", "ncurtxtfOrd=1", "ncurtxtsOrd=2", "ncurtmOrd=3", "ncurtbfOrd=4",
        "noblank=0", "Language=2", "useuser=0",
        "[Server]", "ip=10.1.2.3", "port1=6001", "port2=6002", "port3=6003", "refresh=100",
        "[Send]", "sendtime=2", "singalsend=1",
        "[NetTime]", QStringLiteral("urltime=") + QString::fromLatin1(kDefaultTimeServer), "autotime=1",
    };
    EXPECT_EQ(fileLines(setupIni()), expected);
}

TEST_F(SettingsTest, ReadsStoredValuesAndKeepsForeignLines)
{
    // The file mixes a comment line, a key in odd case, boolean keys holding 5 and -1, and a
    // section the settings code does not know.
    writeText(setupIni(),
              "; operator notes\r\n[Server]\r\nip=192.168.0.9\r\nport1=7001\r\n[Send]\r\nsinGalSend=0\r\n"
              "[NetTime]\r\nautotime=5\r\nurltime=time.local\r\n[Other]\r\nLanguage=6\r\nnoblank=-1\r\n"
              "ncurtmOrd=9\r\n[ZI-DIRA]\r\nZI-DIRA_SERVER_PORT=9000\r\n");
    SysParameter sys;
    FileNameCounters c;
    const SysReadResult r = ReadSysParameter(folder(), sys, c);
    ASSERT_TRUE(r.existed);
    EXPECT_EQ(sys.ip, "192.168.0.9");
    EXPECT_EQ(sys.port1, 7001);
    EXPECT_EQ(sys.port2, 6002); // missing: default
    EXPECT_EQ(sys.refresh, 100);
    // The value stored under sinGalSend is read, so key lookup ignores case.
    EXPECT_FALSE(sys.singalsend);
    EXPECT_TRUE(sys.autotime); // any non-zero value is true
    // -1 counts as true just as 5 does for autotime.
    EXPECT_TRUE(sys.noblank);
    EXPECT_EQ(sys.urltime, "time.local");
    EXPECT_EQ(sys.Language, 6);
    // storedLanguage reports the stored number after clamping. Here 6 is in range and is kept.
    EXPECT_EQ(r.storedLanguage, 6);
    EXPECT_EQ(c.ncurtmOrd, 9);

    ASSERT_TRUE(SaveSysParameter(folder(), sys, c));
    const QStringList lines = fileLines(setupIni());
    // The comment line keeps its place at the top after the save.
    EXPECT_EQ(lines.first(), "; operator notes");
    EXPECT_TRUE(lines.contains("ZI-DIRA_SERVER_PORT=9000"));
    // Non-zero booleans are written back as 1.
    EXPECT_TRUE(lines.contains("autotime=1"));
    EXPECT_TRUE(lines.contains("noblank=1"));
    // Language is replaced where it stands, not added a second time.
    EXPECT_EQ(lines.filter("Language=").size(), 1);
}

TEST_F(SettingsTest, StoredLanguageIsClampedAndResolved)
{
    struct Case {
        const char* stored;
        int clamped;
        int resolved; // system language is German (10)
    };
    // Numbers from 0 to 14 are kept and anything else becomes 0. A clamped 0 then resolves to the
    // German 10: "15" clamps to 0 and resolves to 10, while "14" stays 14.
    const Case cases[] = {
        {"0", 0, 10}, {"1", 1, 1}, {"5", 5, 5}, {"14", 14, 14}, {"15", 0, 10},
        {"-1", 0, 10}, {"99", 0, 10}, {"abc", 0, 10}, {"2147483647", 0, 10},
    };
    for (const Case& c : cases) {
        // The file is rewritten for each case, and sys and counters are fresh, so cases cannot
        // leak into each other.
        writeText(setupIni(), QByteArray("[Other]\r\nLanguage=") + c.stored + "\r\n");
        SysParameter sys;
        FileNameCounters counters;
        const SysReadResult r = ReadSysParameter(folder(), sys, counters);
        // Streaming the stored text names the failing case in the message.
        EXPECT_EQ(r.storedLanguage, c.clamped) << c.stored;
        EXPECT_EQ(sys.Language, c.resolved) << c.stored;
    }
    EXPECT_EQ(ClampStoredLanguage(14), 14);
    EXPECT_EQ(ClampStoredLanguage(15), 0);
}

TEST_F(SettingsTest, AutomaticLanguageIsStoredAsTheResolvedNumber)
{
    writeText(setupIni(), "[Other]\r\nLanguage=0\r\n");
    SysParameter sys;
    FileNameCounters c;
    ReadSysParameter(folder(), sys, c);
    ASSERT_EQ(sys.Language, 10);
    ASSERT_TRUE(SaveSysParameter(folder(), sys, c));
    // The default of -5 would show if the key were missing instead of written as 10.
    EXPECT_EQ(IniFile(setupIni()).readInteger("Other", "Language", -5), 10);

    // A system language without an entry gives English, stored as 1.
    SetSystemLocaleProvider([] { return QLocale(QLocale::Swahili, QLocale::Tanzania); });
    writeText(setupIni(), "[Other]\r\nLanguage=0\r\n");
    // sys and c are reused; Language is checked right after the read.
    ReadSysParameter(folder(), sys, c);
    EXPECT_EQ(sys.Language, 1);
    ASSERT_TRUE(SaveSysParameter(folder(), sys, c));
    EXPECT_EQ(IniFile(setupIni()).readInteger("Other", "Language", -5), 1);
}

TEST_F(SettingsTest, FileOrdWritesOnlyTheCounters)
{
    writeText(setupIni(), "[Other]\r\nLanguage=3\r\nncurtxtfOrd=4\r\n");
    // The values set ncurtxtfOrd to 5, ncurtxtsOrd and ncurtmOrd to 0 and ncurtbfOrd to 2.
    ASSERT_TRUE(SaveFileOrd(folder(), FileNameCounters{5, 0, 0, 2}));
    // The existing counter is updated where it stands, the three missing ones are appended, and
    // Language is left alone.
    EXPECT_EQ(fileLines(setupIni()), (QStringList{"[Other]", "Language=3", "ncurtxtfOrd=5", "ncurtxtsOrd=0",
                                                  "ncurtmOrd=0", "ncurtbfOrd=2"}));
}

TEST_F(SettingsTest, UnwritableFolderIsReportedNotFatal)
{
    const QString missing = QDir(folder()).filePath("no/such/folder");
    SysParameter sys;
    FileNameCounters c;
    // A folder that does not exist cannot hold the file and cannot be created.
    const SysReadResult r = ReadSysParameter(missing, sys, c);
    EXPECT_FALSE(r.existed);
    EXPECT_FALSE(r.created);
    EXPECT_FALSE(r.error.isEmpty());
    // Defaults are still filled in when the read fails.
    EXPECT_EQ(sys.Language, 2);
    QString err;
    // The optional error argument receives the reason the save failed.
    EXPECT_FALSE(SaveSysParameter(missing, sys, c, &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST_F(SettingsTest, ShowOptionsAndGprsServer)
{
    ShowOptions none = ReadShowOptions(folder(), "192.168.1.5");
    EXPECT_FALSE(none.existed);
    EXPECT_FALSE(none.showTemperature || none.showHumidity || none.showNoise);
    EXPECT_EQ(none.sendStyle, 0);
    // With no file, the address passed in is returned as the server address.
    EXPECT_EQ(none.gprsServerIp, "192.168.1.5");
    EXPECT_EQ(none.gprsServerPort, 8000);

    // The parameters dialog never creates the file.
    EXPECT_FALSE(WriteGprsServerIp(folder(), "1.2.3.4"));
    EXPECT_FALSE(QFileInfo::exists(setupIni()));

    // The file has the noise flag and the send style only.
    writeText(setupIni(), "[Advanvc_Area]\r\nbShow_Area_Noise=1\r\n[SendStyle]\r\nnSendStyle=2\r\n");
    ShowOptions o = ReadShowOptions(folder(), "192.168.1.5");
    EXPECT_TRUE(o.existed);
    EXPECT_TRUE(o.showNoise);
    EXPECT_FALSE(o.showTemperature);
    EXPECT_EQ(o.sendStyle, 2);
    // The file has no Server section, so 6001 here is a default.
    EXPECT_EQ(o.netServerModePort, 6001);

    EXPECT_TRUE(WriteGprsServerIp(folder(), "10.0.0.7"));
    EXPECT_TRUE(WriteGprsServerPort(folder(), 4100));
    // The fallback "x" is not used because the file now holds the address.
    const GprsServerSetting g = ReadGprsServerSetting(folder(), "x");
    EXPECT_TRUE(g.existed);
    EXPECT_EQ(g.ip, "10.0.0.7");
    EXPECT_EQ(g.port, 4100);

    // The fields are given in the order temperature, humidity, noise, as the checks below show.
    ASSERT_TRUE(WriteSensorZoneOptions(folder(), SensorZoneOptions{true, false, false}));
    const SensorZoneOptions s = ReadSensorZoneOptions(folder());
    EXPECT_TRUE(s.temperature);
    EXPECT_FALSE(s.humidity);
    EXPECT_FALSE(s.noise);
}

TEST_F(SettingsTest, ProtocolHeaderValues)
{
    // With no second file present, every field has its default.
    const ProtocolHeaderValues d = ReadProtocolHeaderValues(folder()); // no file
    EXPECT_EQ(d.DstAddr, 1);
    EXPECT_EQ(d.SrcAddr, 0);
    EXPECT_EQ(d.ProtocolVer, 2);
    EXPECT_EQ(d.MsgSeq, 1);
    EXPECT_EQ(d.DataLen, 512);
    EXPECT_EQ(d.Reserved2, 0);

    const QString sysSetup = SysSetupIniPath(folder());
    // DataLen is put under Com, so its 100 must be ignored.
    writeText(sysSetup, "[Main]\r\nDstAddr=5\r\nSrcAddr=3\r\nProtecolType=4\r\nDeviceType=66\r\nPHYType=7\r\n"
                        "Reserved1=8\r\nReserved2=9\r\n[Com]\r\nDataLen=100\r\n");
    const ProtocolHeaderValues v = ReadProtocolHeaderValues(folder());
    EXPECT_EQ(v.DstAddr, 5);
    EXPECT_EQ(v.SrcAddr, 3);
    EXPECT_EQ(v.ProtecolType, 4);
    EXPECT_EQ(v.DeviceType, 66);
    EXPECT_EQ(v.PHYType, 7);
    EXPECT_EQ(v.Reserved1, 8);
    EXPECT_EQ(v.Reserved2, 9);
    EXPECT_EQ(v.DataLen, 512); // only "Main" counts

    // Zero, negative and non-numeric lengths all fall back to 512.
    for (const char* bad : {"0", "-4", "x"}) {
        writeText(sysSetup, QByteArray("[Main]\r\nDataLen=") + bad + "\r\n");
        EXPECT_EQ(ReadProtocolHeaderValues(folder()).DataLen, 512) << bad;
    }
    // A positive length replaces the default.
    writeText(sysSetup, "[Main]\r\nDataLen=1024\r\n");
    EXPECT_EQ(ReadProtocolHeaderValues(folder()).DataLen, 1024);
}

TEST_F(SettingsTest, PasswordKeyConstant)
{
    EXPECT_EQ(ReadPasswordKeyConstant(folder()), kDefaultPasswordKey);
    std::array<uint8_t, 6> parsed{};
    // The built-in text form must parse to the built-in bytes.
    ASSERT_TRUE(ParsePasswordKeyText(QString::fromLatin1(kDefaultPasswordKeyText), parsed));
    EXPECT_EQ(parsed, kDefaultPasswordKey);

    const QString sysSetup = SysSetupIniPath(folder());
    // Twelve hex digits give six bytes, and upper and lower case are accepted alike.
    writeText(sysSetup, "[Main]\r\nPasswordKey=0102a0B0fF00\r\n");
    EXPECT_EQ(ReadPasswordKeyConstant(folder()), (std::array<uint8_t, 6>{0x01, 0x02, 0xA0, 0xB0, 0xFF, 0x00}));

    // Empty, too short, too long, non-hex and space-separated texts all give the default key.
    for (const char* bad : {"", "12345", "0102030405", "01020304050607", "0102030405GG", "01 02 03 04 05"}) {
        writeText(sysSetup, QByteArray("[Main]\r\nPasswordKey=") + bad + "\r\n");
        EXPECT_EQ(ReadPasswordKeyConstant(folder()), kDefaultPasswordKey) << bad;
    }
}
