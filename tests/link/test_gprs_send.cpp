// Whole requests of a GPRS screen through the fake GPRS layer, with the
// controller emulator answering behind it.
#include "link/Payloads.h"
#include "support/FakeGprs.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Fixture that runs whole send requests over a fake GPRS layer whose replies come from an
// in-process controller emulator. The fields are declared in this order so that fake exists before
// installed hands it to ScopedGprsLayer.
class GprsSendTask : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        folder.writeSysSetup(ShortWaitSysSetup(1, 600));
        SendEngineConfig cfg = MakeTestConfig(folder.path());
        // The converter ignores the file and returns 2000 program bytes built from the program
        // index, so a test can compare what the emulator received with MakeProgramFileBytes for
        // the same index.
        cfg.converter = [](const QString&, int, int programIndex, int) {
            return ConvertResult::Success(MakeProgramFileBytes(programIndex, 2000));
        };
        list.setConfig(cfg);
        list.rebuild({ "SCGprs" });
        // Only this id is online; every other device id stays offline, which the failure test
        // relies on.
        fake->setOnline("861234", true);
        // The session is captured by shared pointer so it lives as long as the responder. Each
        // frame sent to the fake is fed to it, and all of its replies are joined into one answer.
        std::shared_ptr<EmulatorCore::Session> session = core.newSession();
        fake->setResponder([session](const QByteArray&, const QByteArray& frame) {
            QByteArray out;
            for (const EmulatorReply& r : session->feed(frame))
                out += r.bytes;
            return out;
        });
    }

    SendTestFolder folder;
    SendStateList list;
    StatusRecorder window{ &list };
    EmulatorCore core;
    std::shared_ptr<FakeGprs> fake = std::make_shared<FakeGprs>();
    ScopedGprsLayer installed{ fake };
};

} // namespace

TEST_F(GprsSendTask, HandshakeAndProgramThroughTheLayer)
{
    // The screen's 200 is checked below as the largest piece the layer may carry.
    ASSERT_TRUE(RunRequest(list, window, 0, MakeGprsScreen("861234", 200), CommandId::ProgramSend, SendKind::Program,
                           {}, "Send", Json::array({ MakeTickedProgram() })));
    // The handshake ping reaches the controller before the program does.
    EXPECT_EQ(core.frames().first().command, CommandId::Ping);
    const auto files = core.files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].crcOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, MakeProgramFileBytes(0, 2000));
    for (const auto& piece : fake->pieces()) {
        EXPECT_LE(piece.bytes.size(), 200);
        EXPECT_EQ(piece.deviceId, "861234");
    }
}

TEST_F(GprsSendTask, ADeviceThatIsNotOnlineFails)
{
    // A single final status for row 0 and an empty emulator frame list show the request ended
    // before anything reached the controller.
    EXPECT_FALSE(RunRequest(list, window, 0, MakeGprsScreen("869999"), CommandId::Ping,
                            SendKind::None, QByteArray::fromHex("A200010000")));
    EXPECT_EQ(window.finals(0).size(), 1);
    EXPECT_TRUE(core.frames().isEmpty());
}
