// The serial transport on a real terminal device: QSerialPort on the slave
// side of a pseudo-terminal pair, a device answering on the master side.
#include "link/SerialPorts.h"
#include "link/SerialTransport.h"
#include "support/EmulatorCore.h"
#include "support/PtyPair.h"

#include <QTemporaryDir>
#include <QThread>
#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

// The controller emulator on the master side: each reply leaves after its
// delay (a split reply in two writes).
PtyPair::Handler emulatorDevice(EmulatorCore& core, PtyPair& pty)
{
    std::shared_ptr<EmulatorCore::Session> session = core.newSession();
    return [session, &pty](const QByteArray& chunk) {
        for (const EmulatorReply& r : session->feed(chunk)) {
            if (r.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
            pty.inject(r.bytes);
        }
        return QByteArray();
    };
}

// Serial I/O runs on a worker thread, as in a send task.
void onWorker(std::function<void()> fn)
{
    std::unique_ptr<QThread> t(QThread::create(std::move(fn)));
    t->start();
    ASSERT_TRUE(t->wait(10000));
}

class SerialPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        ASSERT_TRUE(dir.isValid());
        SetSerialPortsIniPath(dir.filePath("Setup.ini"));
        const QString path = pty.slavePath();
        SetSerialDeviceLister([path] { return QStringList{ path }; });
        QStringList names;
        ListSerialPorts(names);
        ASSERT_EQ(names, QStringList{ "COM1" });
        comm.portName = "COM1";
        comm.baudRate = 57600;
        comm.replyWait = 1000;
        info.DstAddr = 1;
        info.SrcAddr = 0;
        info.DeviceType = 0xFE;
        info.ProtocolVer = 2;
    }
    void TearDown() override
    {
        pty.stop();
        SetSerialDeviceLister(nullptr);
        SetSerialPortsIniPath(QString());
    }

    PtyPair pty;
    QTemporaryDir dir;
    tagSerialComm comm;
    SendInfoRecord info;
    EmulatorCore core;
};

} // namespace

TEST_F(SerialPty, RequestAndReplyThroughTheTerminal)
{
    pty.serve(emulatorDevice(core, pty));
    onWorker([this] {
        ASSERT_TRUE(SerialOpen(comm)) << comm.lastError.toStdString();
        for (int i = 0; i < 3; ++i) {
            QByteArray reply;
            SendInfoRecord replyInfo;
            ASSERT_EQ(SerialSend(comm, info, hex("A2 00 01 00 00"), reply, replyInfo), TR_Success) << i;
            EXPECT_TRUE(reply.startsWith(hex("A0 00 00 A2 00")));
            EXPECT_EQ(replyInfo.DeviceType, 0x41);
        }
        SerialClose(comm);
    });
    // Every byte of the frames reached the device as written.
    EXPECT_EQ(pty.received(), BuildLinkFrame(info, hex("A2 00 01 00 00")).repeated(3));
    EXPECT_FALSE(comm.port);
}

TEST_F(SerialPty, StaleInputIsDroppedAndASlowReplyIsCollected)
{
    // A late answer of another controller waits in the input before our request.
    SendInfoRecord other;
    other.SrcAddr = 9;
    ASSERT_TRUE(pty.inject(BuildLinkFrame(other, hex("A0 00 00"))));

    // The device answers late, in two pieces 60 ms apart.
    FaultRule split;
    split.action = FaultAction::Split;
    split.splitDelayMs = 60;
    core.addFault(split);
    pty.serve(emulatorDevice(core, pty));
    onWorker([this] {
        ASSERT_TRUE(SerialOpen(comm));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QByteArray reply;
        SendInfoRecord replyInfo;
        EXPECT_EQ(SerialSend(comm, info, hex("A2 00 01 00 00"), reply, replyInfo), TR_Success);
        EXPECT_EQ(replyInfo.SrcAddr, 1);
        SerialClose(comm);
    });
    EXPECT_EQ(core.commands(), QList<int>{ 0xA200 });
}

TEST_F(SerialPty, SilenceEndsWithinTheWait)
{
    onWorker([this] {
        ASSERT_TRUE(SerialOpen(comm));
        comm.replyWait = 200;
        QByteArray reply;
        SendInfoRecord replyInfo;
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(SerialSend(comm, info, hex("A2 00 01 00 00"), reply, replyInfo), TR_NoReply);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_GE(ms, 190);
        EXPECT_LT(ms, 2000); // the transport's default wait is 2.5 s
        SerialClose(comm);
    });
}
