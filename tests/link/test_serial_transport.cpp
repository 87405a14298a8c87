// The serial transport against fake ports: port settings, pieces, reply
// collection and checks; the port numbering, listing and start-up probe.
#include "link/SerialPorts.h"
#include "link/SerialTransport.h"
#include "model/IniFile.h"
#include "support/FakeSerialPort.h"

#include <QTemporaryDir>
#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

// The reply a controller at address 1 gives: addresses swapped, an acknowledgement.
QByteArray ackFor(const QByteArray& frame, const QByteArray& payload = hex("A0 00 00"))
{
    // Parses the request so the reply swaps its addresses and goes back to whichever addresses the
    // request used. DeviceType 0x51 and ProtocolVer 3 differ from the request's 0xFE and 2, so the
    // tests can tell the reply header apart.
    SendInfoRecord request;
    int result = 0;
    QByteArray ignored;
    ParseLinkFrame(frame, request, result, ignored);
    SendInfoRecord reply;
    reply.DstAddr = request.SrcAddr;
    reply.SrcAddr = request.DstAddr;
    reply.DeviceType = 0x51;
    reply.ProtocolVer = 3;
    return BuildLinkFrame(reply, payload);
}

// Destination 1 and source 0: the mismatch cases in RepliesThatAreNotAnAnswer build their replies
// against these two values.
SendInfoRecord request()
{
    SendInfoRecord info;
    info.DstAddr = 1;
    info.SrcAddr = 0;
    info.DeviceType = 0xFE;
    info.ProtocolVer = 2;
    return info;
}

// A fake line, a "Setup.ini" numbering COM1 -> /dev/fake1 and COM2 -> /dev/fake2.
class SerialFixture : public ::testing::Test {
protected:
    // Each test gets its own Setup.ini in a temporary directory and a lister with two devices.
    // ListSerialPorts numbers them, so comm("COM1") resolves to /dev/fake1.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetSerialPortsIniPath(dir.filePath("Setup.ini"));
        SetSerialDeviceLister([] { return QStringList{ "/dev/fake1", "/dev/fake2" }; });
        QStringList names;
        ListSerialPorts(names);
        ASSERT_EQ(names, (QStringList{ "COM1", "COM2" }));
    }
    void TearDown() override
    {
        // The global hooks are reset so later tests see the default lister and INI path again.
        // ClearSerialPortTable empties the table that ProbeSerialPorts fills.
        SetSerialDeviceLister(nullptr);
        SetSerialPortsIniPath(QString());
        ClearSerialPortTable();
    }

    // The 300 ms reply wait keeps failing cases short. The other fields keep tagSerialComm's
    // defaults.
    tagSerialComm comm(const QString& port = "COM1")
    {
        tagSerialComm c;
        c.portName = port;
        c.replyWait = 300;
        return c;
    }

    QTemporaryDir dir;
    // The shared fake line records opens, writes and discards for the checks, and the factory
    // built from it serves every port the transport opens in this fixture.
    std::shared_ptr<FakeSerialLine> line = std::make_shared<FakeSerialLine>();
    ScopedSerialFactory factory{ line->factory() };
};

} // namespace

// COM0 is refused outright and leaves port null, so SerialSend reports TR_NoPort. COM2, whose
// device fails to open, and COM9, which has no numbered device, both leave a port object behind;
// SerialSend then gives TR_Error and SerialClose releases it.
TEST_F(SerialFixture, OpenRefusesCom0AndKeepsAFailedPortClosed)
{
    tagSerialComm none = comm("COM0");
    EXPECT_FALSE(SerialOpen(none));
    EXPECT_FALSE(none.port);
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SerialSend(none, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_NoPort);

    line->setFailingDevice("/dev/fake2");
    for (const QString& name : { QString("COM2"), QString("COM9") }) { // in use; never seen
        tagSerialComm failed = comm(name);
        EXPECT_FALSE(SerialOpen(failed)) << name.toStdString();
        ASSERT_TRUE(failed.port);
        EXPECT_EQ(SerialSend(failed, request(), hex("A2 00 01 00 00"), reply, replyInfo), TR_Error);
        SerialClose(failed);
        EXPECT_FALSE(failed.port);
    }
    // No open reached the fake line for any of the three names.
    EXPECT_TRUE(line->opens().empty());
}

TEST_F(SerialFixture, OpenAppliesTheMediumSettings)
{
    // The expected settings show the code mapping. dataBits 0, 2 and 3 give 5, 7 and 8 bits. Known
    // parity and stop-bit codes pass through. An unknown code keeps the defaults 8, 0 and 0, and
    // an unlisted baud rate falls back to 9600.
    struct Case { int baud, dataBits, parity, stopBits; SerialPortSettings expect; };
    const Case cases[] = {
        { 57600, 3, 0, 0, { 57600, 8, 0, 0 } },
        { 115200, 2, 2, 2, { 115200, 7, 2, 2 } },
        { 38400, 0, 4, 1, { 9600, 5, 4, 1 } },   // an unlisted rate opens at 9600
        { 9600, 7, 9, 5, { 9600, 8, 0, 0 } },    // unknown codes keep the defaults
    };
    for (const Case& c : cases) {
        tagSerialComm m = comm();
        m.baudRate = c.baud;
        m.dataBits = c.dataBits;
        m.parity = c.parity;
        m.stopBits = c.stopBits;
        ASSERT_TRUE(SerialOpen(m));
        const SerialPortSettings got = line->opens().back();
        EXPECT_EQ(got.baudRate, c.expect.baudRate);
        EXPECT_EQ(got.dataBits, c.expect.dataBits);
        EXPECT_EQ(got.parity, c.expect.parity);
        EXPECT_EQ(got.stopBits, c.expect.stopBits);
        SerialClose(m);
    }
    // The first open went to /dev/fake1, the device that SetUp numbered COM1.
    EXPECT_EQ(line->openedDevices().first(), "/dev/fake1");
}

TEST_F(SerialFixture, FrameGoesInPiecesAndTheReplyIsCollectedAcrossReads)
{
    // Three chunks, the end byte in the last one.
    line->setResponder([](const QByteArray& frame, const SerialPortSettings&) {
        QByteArray r = ackFor(frame);
        // The reply is split at bytes 5 and 14, so SerialSend must join three reads before it
        // parses the frame.
        return QList<QByteArray>{ r.left(5), r.mid(5, 9), r.mid(14) };
    });
    tagSerialComm m = comm();
    ASSERT_TRUE(SerialOpen(m));
    // Subtracting 25 bytes of framing leaves a 275-byte payload. The 'x' filler needs no escaping,
    // so the frame is exactly 300 bytes, as the assert checks.
    const QByteArray payload(300 - 14 - 2 - 9, 'x'); // a frame of 300 bytes, nothing to escape
    ASSERT_EQ(BuildLinkFrame(request(), payload).size(), 300);
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SerialSend(m, request(), payload, reply, replyInfo), TR_Success);
    std::vector<int> sizes;
    for (const QByteArray& w : line->writes())
        sizes.push_back(int(w.size()));
    // The frame goes out in writes of at most 128 bytes: 300 = 128 + 128 + 44.
    EXPECT_EQ(sizes, (std::vector<int>{ 128, 128, 44 }));
    EXPECT_TRUE(reply.startsWith(hex("A0 00 00")));
    EXPECT_EQ(replyInfo.DeviceType, 0x51);
    EXPECT_EQ(replyInfo.ProtocolVer, 3);
    EXPECT_GE(line->discards(), 1); // stale input dropped before the request
}

TEST_F(SerialFixture, RepliesThatAreNotAnAnswer)
{
    struct Case {
        const char* what;
        std::function<QList<QByteArray>(const QByteArray&)> answer;
        int result;
    };
    // Builds a well-formed acknowledgement with chosen addresses. Destination 7 fails against our
    // source 0, and source 9 fails against our destination 1.
    auto withAddresses = [](int dst, int src) {
        return [dst, src](const QByteArray&) {
            SendInfoRecord r;
            r.DstAddr = dst;
            r.SrcAddr = src;
            return QList<QByteArray>{ BuildLinkFrame(r, hex("A0 00 00")) };
        };
    };
    const Case cases[] = {
        { "silence", [](const QByteArray&) { return QList<QByteArray>{}; }, TR_NoReply },
        { "no end byte", [](const QByteArray& f) { return QList<QByteArray>{ ackFor(f).chopped(1) }; }, TR_BadFrame },
        { "noise", [](const QByteArray&) { return QList<QByteArray>{ hex("01 02 03") }; }, TR_BadFrame },
        { "to another PC", withAddresses(7, 1), TR_DstMismatch },
        { "from another controller", withAddresses(0, 9), TR_SrcMismatch },
        { "longer than the reply buffer",
          [](const QByteArray& f) { return QList<QByteArray>{ ackFor(f, QByteArray(5000, 'y')) }; }, TR_BadFrame },
    };
    for (const Case& c : cases) {
        line->setResponder([&c](const QByteArray& frame, const SerialPortSettings&) { return c.answer(frame); });
        tagSerialComm m = comm();
        // A 100 ms wait makes the silent case end quickly.
        m.replyWait = 100;
        ASSERT_TRUE(SerialOpen(m));
        // The reply starts out non-empty, so the check below shows that SerialSend empties it on
        // TR_NoReply and TR_BadFrame instead of leaving old contents.
        QByteArray reply("old");
        SendInfoRecord replyInfo;
        EXPECT_EQ(SerialSend(m, request(), hex("A2 00 01 00 00"), reply, replyInfo), c.result) << c.what;
        if (c.result == TR_NoReply || c.result == TR_BadFrame) {
            EXPECT_TRUE(reply.isEmpty()) << c.what;
        }
        SerialClose(m);
    }
}

TEST(SerialPortNumbering, DevicesKeepTheirNumbersAndNewOnesTakeTheSmallestFree)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Setup.ini");
    {
        IniFile f(ini);
        f.writeString("Main", "UiLanguage", "3");
        f.writeString("SerialPorts", "COM1", "/dev/ttyUSB0");
        f.writeString("SerialPorts", "COM3", "/dev/ttyS0");
    }
    SerialPortNumbering numbering(ini);
    // Stored numbers are kept: ttyS0 stays COM3 and ttyUSB0 stays COM1. New devices take the
    // smallest free numbers in list order, so ttyACM0 gets COM2 and ttyACM1 gets COM4 because 3 is
    // taken. The result follows the input order.
    EXPECT_EQ(numbering.assign({ "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyACM1" }),
              (QStringList{ "COM3", "COM2", "COM1", "COM4" }));
    // The lookup accepts a lower-case COM name.
    EXPECT_EQ(numbering.devicePath("com2"), "/dev/ttyACM0");
    EXPECT_EQ(numbering.comName("/dev/ttyACM1"), "COM4");
    EXPECT_TRUE(numbering.devicePath("COM5").isEmpty());

    IniFile f(ini);
    EXPECT_EQ(f.readString("SerialPorts", "COM2"), "/dev/ttyACM0");
    EXPECT_EQ(f.readString("SerialPorts", "COM4"), "/dev/ttyACM1");
    // Writing the SerialPorts section leaves the other sections of the same file as they were.
    EXPECT_EQ(f.readString("Main", "UiLanguage"), "3");
    // A later run finds the same numbers, also for a device that is gone.
    SerialPortNumbering again(ini);
    // Numbers persist through the INI file. A device missing from this listing keeps its entry and
    // can still be looked up.
    EXPECT_EQ(again.assign({ "/dev/ttyACM1" }), QStringList{ "COM4" });
    EXPECT_EQ(again.devicePath("COM1"), "/dev/ttyUSB0");
}

TEST(SerialPortList, IsSortedAsText)
{
    QTemporaryDir dir;
    SetSerialPortsIniPath(dir.filePath("Setup.ini"));
    QStringList devices;
    for (int i = 0; i < 11; ++i)
        devices << QStringLiteral("/dev/ttyX%1").arg(i);
    SetSerialDeviceLister([devices] { return devices; });
    QStringList names;
    ListSerialPorts(names);
    // Names compare as text, so COM10 and COM11 sort between COM1 and COM2.
    EXPECT_EQ(names.mid(0, 4), (QStringList{ "COM1", "COM10", "COM11", "COM2" }));
    SetSerialDeviceLister([] { return QStringList(); });
    // An empty device listing gives an empty list and replaces the earlier contents of names.
    ListSerialPorts(names);
    EXPECT_TRUE(names.isEmpty());
    SetSerialDeviceLister(nullptr);
    SetSerialPortsIniPath(QString());
}

TEST(SerialProbe, EchoingAndUnopenablePortsAreExcluded)
{
    QTemporaryDir dir;
    SetSerialPortsIniPath(dir.filePath("Setup.ini"));
    SetSerialDeviceLister([] { return QStringList{ "/dev/busy", "/dev/loop", "/dev/free", "/dev/modem" }; });
    QStringList names;
    ListSerialPorts(names);
    ASSERT_EQ(names, (QStringList{ "COM1", "COM2", "COM3", "COM4" }));

    // COM1 is in use, COM2 loops back, COM3 has nothing attached, COM4 answers something else.
    auto busyLine = std::make_shared<FakeSerialLine>();
    busyLine->setFailingDevice("/dev/busy");
    auto echoLine = std::make_shared<FakeSerialLine>();
    echoLine->setEcho(true);
    auto quietLine = std::make_shared<FakeSerialLine>();
    auto modemLine = std::make_shared<FakeSerialLine>();
    // The modem line answers no frame but already holds "OK\r\n" as input. Bytes that are not an
    // echo do not exclude a port, so COM4 lands in the table next to COM3.
    modemLine->setResponder([](const QByteArray&, const SerialPortSettings&) { return QList<QByteArray>(); });
    modemLine->queueInput("OK\r\n");
    // Each device name gets its own fake line, so the probe meets four different behaviours in one
    // run.
    ScopedSerialFactory factory([&](const QString& device) -> std::shared_ptr<SerialPortIo> {
        auto lineFor = device == "/dev/busy" ? busyLine : device == "/dev/loop" ? echoLine
                     : device == "/dev/free" ? quietLine : modemLine;
        return lineFor->factory()(device);
    });

    ClearSerialPortTable();
    QString first, excluded;
    ProbeSerialPorts(names, first, excluded);
    // The failed open (COM1) and the echoing port (COM2) are excluded, each name followed by ';'.
    // COM3 is the first port kept.
    EXPECT_EQ(first, "COM3");
    EXPECT_EQ(excluded, "COM1;COM2;");
    EXPECT_EQ(FirstComPortName(), "COM3");
    EXPECT_EQ(ExcludedComPorts(), "COM1;COM2;");
    ASSERT_EQ(quietLine->opens().size(), 1u);
    // The silent port was opened once at 57600, and one four-byte probe frame was written to it.
    EXPECT_EQ(quietLine->opens()[0].baudRate, 57600);
    EXPECT_EQ(quietLine->writes(), std::vector<QByteArray>{ hex("01 02 FE FF") });

    const auto table = SerialPortTable();
    ASSERT_EQ(table.size(), 2u);
    // The table holds only the usable ports, by port number, and each busy flag starts false.
    EXPECT_EQ(table[0].portNumber, 3);
    EXPECT_EQ(table[1].portNumber, 4);
    EXPECT_FALSE(IsComPortBusy(3));
    SetComPortBusy(3, true);
    SetComPortBusy(2, true); // no entry: nothing happens, and it counts as free
    EXPECT_TRUE(IsComPortBusy(3));
    EXPECT_FALSE(IsComPortBusy(2));

    // Nothing usable: "COM0".
    ClearSerialPortTable();
    QString none, all;
    // Only the two excluded ports are probed, so first stays empty while FirstComPortName falls
    // back to "COM0".
    ProbeSerialPorts({ "COM1", "COM2" }, none, all);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(FirstComPortName(), "COM0");

    // The global hooks are restored by hand because this test does not use the fixture's TearDown.
    SetSerialDeviceLister(nullptr);
    SetSerialPortsIniPath(QString());
    ClearSerialPortTable();
}
