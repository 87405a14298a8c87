// Whole requests of a serial screen: the controller emulator answers on the
// master side of a pseudo-terminal pair while the send task drives
// QSerialPort on the slave side; the baud rate fallback on a fake port.
#include "link/Payloads.h"
#include "link/SerialPorts.h"
#include "support/FakeSerialPort.h"
#include "support/PtyPair.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class SerialSend : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        folder.writeSysSetup(ShortWaitSysSetup());
        SendEngineConfig cfg = MakeTestConfig(folder.path());
        cfg.converter = [](const QString&, int, int programIndex, int) {
            return ConvertResult::Success(MakeProgramFileBytes(programIndex, 3000));
        };
        list.setConfig(cfg);
        list.rebuild({ "SCSerial" });
        SetSerialPortsIniPath(folder.dir.filePath("Setup.ini"));
    }
    void TearDown() override
    {
        SetSerialDeviceLister(nullptr);
        SetSerialPortsIniPath(QString());
    }
    // Numbers the devices; the first becomes COM1.
    void useDevices(const QStringList& devices)
    {
        SetSerialDeviceLister([devices] { return devices; });
        QStringList names;
        ListSerialPorts(names);
        ASSERT_EQ(names.size(), devices.size());
    }
    bool send(const Json& screen, int commandId, const QByteArray& payload, uint8_t kind = SendKind::None,
              const Json& programs = Json::array())
    {
        window.clear();
        return RunRequest(list, window, 0, screen, commandId, kind, payload, "Send command", programs, 15000);
    }
    QString finalText() const
    {
        const auto f = window.finals(0);
        return f.size() == 1 ? f[0].text : QStringLiteral("<%1 final reports>").arg(f.size());
    }

    SendTestFolder folder;
    SendStateList list;
    StatusRecorder window{ &list };
    EmulatorCore core;
};

} // namespace

TEST_F(SerialSend, HandshakeCommandAndProgramOverATerminal)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
    useDevices({ pty.slavePath() });
    pty.serve(EmulatorOnLine(core));
    const Json screen = MakeSerialScreen(1, 57600);

    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    ASSERT_TRUE(send(screen, CommandId::ScreenStatus, status)) << finalText().toStdString();
    EXPECT_EQ(core.commands(), (QList<int>{ CommandId::Ping, CommandId::ScreenStatus }));
    EXPECT_EQ(core.frames()[0].deviceType, 0xFE);
    EXPECT_EQ(core.frames()[1].deviceType, 0x41); // learned from the handshake reply
    EXPECT_EQ(core.frames()[1].dstAddr, 1);

    core.reset();
    ASSERT_TRUE(send(screen, CommandId::ProgramSend, {}, SendKind::Program, Json::array({ MakeTickedProgram() })))
        << finalText().toStdString();
    const auto files = core.files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].lengthOk && files[0].crcOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, MakeProgramFileBytes(0, 3000));
    EXPECT_EQ(core.badFrames(), 0);
    EXPECT_EQ(window.finals(0).size(), 1);
    pty.stop();
}

TEST_F(SerialSend, AScreenWithoutAPortFailsWithThePortName)
{
    useDevices({ "/dev/kestrova-test-no-such-device" });
    ASSERT_FALSE(send(MakeSerialScreen(1), CommandId::Ping, QByteArray::fromHex("A200010000")));
    EXPECT_EQ(finalText(), "Open the serial port (COM1) failed!");
    EXPECT_FALSE(list.isBusy(0));
}

TEST_F(SerialSend, BaudRatesAreTriedInOrderUntilTheControllerAnswers)
{
    useDevices({ "/dev/fake-line" });
    auto line = std::make_shared<FakeSerialLine>();
    std::shared_ptr<EmulatorCore::Session> session = core.newSession();
    line->setResponder([session](const QByteArray& frame, const SerialPortSettings& s) {
        QList<QByteArray> out;
        if (s.baudRate == 115200) // the controller only understands this rate
            for (const EmulatorReply& r : session->feed(frame))
                out << r.bytes;
        return out;
    });
    ScopedSerialFactory factory(line->factory());

    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    ASSERT_TRUE(send(MakeSerialScreen(1, 57600), CommandId::ScreenStatus, status)) << finalText().toStdString();
    // Two attempts at 57600, two at 9600, then 115200 answers and the task goes on there.
    EXPECT_EQ(line->openedBaudRates(), (QList<int>{ 57600, 57600, 9600, 9600, 115200 }));
    EXPECT_EQ(core.commands(), (QList<int>{ CommandId::Ping, CommandId::ScreenStatus }));
}

// A "Com_address" beyond 16 bits (a damaged file) is refused with its reason
// before anything goes out on the line; it never reaches the controller cut
// to 16 bits (70000 would be 4464). The largest address goes out as it is.
TEST_F(SerialSend, AnAddressBeyondSixteenBitsIsRefusedNotCut)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
    useDevices({ pty.slavePath() });
    pty.serve(EmulatorOnLine(core));
    Json screen = MakeSerialScreen(1, 57600);
    screen["Com_address"] = 70000;
    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    EXPECT_FALSE(send(screen, CommandId::ScreenStatus, status));
    EXPECT_EQ(finalText(), QStringLiteral("Send command failed!(The value 70000 of \"Com_address\" of the screen "
                                          "\"%1\" does not fit its field (0 to 65535).)")
                               .arg(jStr(screen, "Screen_name")));
    EXPECT_TRUE(core.frames().isEmpty());

    screen["Com_address"] = 65535;
    ASSERT_TRUE(send(screen, CommandId::ScreenStatus, status)) << finalText().toStdString();
    ASSERT_EQ(core.frames().size(), 2);
    EXPECT_EQ(core.frames()[1].dstAddr, 65535);
}
