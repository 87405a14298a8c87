// Whole requests of server-mode screens: controllers (the emulator's core
// behind a TCP client) connect to our listener on 127.0.0.1, announce their
// network ids, and the send tasks reach each one by its screen's id.
#include "link/Payloads.h"
#include "link/ServerMode.h"
#include "model/ScreenList.h"
#include "support/SendTestKit.h"
#include "support/ServerModeClient.h"
#include "support/TransportScreens.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A controller: the emulator core answering on a server-mode connection.
struct EmulatedController {
    std::shared_ptr<EmulatorCore> core = std::make_shared<EmulatorCore>();
    ServerModeClient client;

    bool connect(int port, const QByteArray& networkId)
    {
        if (!client.connectTo(port))
            return false;
        std::shared_ptr<EmulatorCore::Session> session = core->newSession();
        client.setHandler([session](const QByteArray& frame) {
            QByteArray out;
            for (const EmulatorReply& r : session->feed(frame))
                out += r.bytes;
            return out;
        });
        return client.send(EmulatorCore::BuildAnnouncementFrame(networkId));
    }
};

class ServerModeSend : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        folder.writeSysSetup(ShortWaitSysSetup());
        SendEngineConfig cfg = MakeTestConfig(folder.path());
        cfg.converter = [](const QString&, int, int programIndex, int) {
            return ConvertResult::Success(MakeProgramFileBytes(programIndex, 6000));
        };
        list.setConfig(cfg);
        list.rebuild({ "SC1", "SC2" });
        ASSERT_EQ(StartServer("127.0.0.1", 0), 1);
    }
    void TearDown() override { StopServer(); }

    bool waitOnline(int count)
    {
        return WaitFor([count] {
            int n = 0;
            for (const auto& s : ServerConnectedSlots())
                n += s.online;
            return n == count;
        });
    }
    bool send(int screenIndex, const Json& screen, int commandId, const QByteArray& payload,
              uint8_t kind = SendKind::None, const Json& programs = Json::array())
    {
        return RunRequest(list, window, screenIndex, screen, commandId, kind, payload, "Send command", programs);
    }

    SendTestFolder folder;
    SendStateList list;
    StatusRecorder window{ &list };
};

} // namespace

TEST_F(ServerModeSend, EachScreenReachesItsOwnController)
{
    EmulatedController first, second;
    ASSERT_TRUE(first.connect(ServerListenPort(), "000000000001"));
    ASSERT_TRUE(second.connect(ServerListenPort(), "000000000002"));
    ASSERT_TRUE(waitOnline(2));

    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    ASSERT_TRUE(send(1, MakeServerModeScreen("000000000002", 1500, "2"), CommandId::ScreenStatus, status));
    EXPECT_EQ(second.core->commands(), (QList<int>{ CommandId::Ping, CommandId::ScreenStatus }));
    EXPECT_TRUE(first.core->commands().isEmpty());

    ASSERT_TRUE(send(0, MakeServerModeScreen("000000000001"), CommandId::ProgramSend, {}, SendKind::Program,
                     Json::array({ MakeTickedProgram() })));
    const auto files = first.core->files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].complete && files[0].lengthOk && files[0].crcOk && files[0].sequenceOk);
    EXPECT_EQ(files[0].data, MakeProgramFileBytes(0, 6000));
    EXPECT_TRUE(second.core->files().isEmpty());
}

// Two controllers whose ids overlap ("0042" lies inside "NET0042"): each
// command reaches only the controller of its own screen, whichever of the
// two connected first. A controller that announces the id as the program
// wrote it into the controller ("NET0042" padded to its field) is the
// controller of the screen "NET0042".
TEST_F(ServerModeSend, ControllersWhoseIdsOverlapGetOnlyTheirOwnCommands)
{
    EmulatedController shortId, longId;
    ASSERT_TRUE(shortId.connect(ServerListenPort(), "0042"));
    ASSERT_TRUE(waitOnline(1));
    ASSERT_TRUE(longId.connect(ServerListenPort(), "NET0042"));
    ASSERT_TRUE(waitOnline(2));

    struct Case {
        int screenIndex;
        const char* networkId;
        EmulatedController* owner;
        EmulatedController* other;
    };
    const Case cases[] = {{1, "NET0042", &longId, &shortId}, {0, "0042", &shortId, &longId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.networkId);
        c.owner->core->reset();
        c.other->core->reset();
        const Json screen = MakeServerModeScreen(QString::fromLatin1(c.networkId), 1500);
        CommandPayload brightness;
        ASSERT_TRUE(BuildBrightnessCmd(Json::array({screen}), 0, brightness));
        ASSERT_TRUE(send(c.screenIndex, screen, CommandId::Brightness, brightness));
        // the handshake, then the brightness payload
        const QList<ReceivedFrame> frames = c.owner->core->frames();
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames[0].command, CommandId::Ping);
        EXPECT_EQ(frames[1].payload, brightness);
        EXPECT_TRUE(c.other->core->frames().isEmpty());
    }

    // The long id's controller comes back announcing its padded field.
    longId.client.close();
    ASSERT_TRUE(waitOnline(1));
    EmulatedController padded;
    QByteArray field;
    ASSERT_TRUE(NetworkIdField("NET0042", field));
    ASSERT_EQ(field, QByteArray("NET004200000"));
    ASSERT_TRUE(padded.connect(ServerListenPort(), field));
    ASSERT_TRUE(waitOnline(2));
    const Json screen = MakeServerModeScreen(QStringLiteral("NET0042"), 1500);
    shortId.core->reset();
    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    ASSERT_TRUE(send(1, screen, CommandId::ScreenStatus, status));
    EXPECT_EQ(padded.core->commands(), (QList<int>{CommandId::Ping, CommandId::ScreenStatus}));
    EXPECT_TRUE(shortId.core->commands().isEmpty());
}

TEST_F(ServerModeSend, ScreensWithoutAConnectedControllerFail)
{
    EmulatedController noId;
    ASSERT_TRUE(noId.client.connectTo(ServerListenPort()));
    std::shared_ptr<EmulatorCore> core = noId.core;
    noId.client.setHandler([core](const QByteArray& f) {
        QByteArray out;
        for (const auto& r : core->handleFrame(f))
            out += r.bytes;
        return out;
    });
    // An announcement cut before its network id.
    ASSERT_TRUE(noId.client.send(ServerModeAnnouncement("000000000003", 40)));
    ASSERT_TRUE(WaitFor([] { return ServerConnectedSlots().size() == 1; }));

    for (const QString& id : { QString(), QString("000000000003") }) {
        window.clear();
        EXPECT_FALSE(send(0, MakeServerModeScreen(id, 300), CommandId::Ping, QByteArray::fromHex("A200010000")))
            << id.toStdString();
        EXPECT_EQ(window.finals(0).size(), 1);
    }
    EXPECT_TRUE(core->frames().isEmpty()); // nothing ever reached the controller without an id
}

// A controller that was given its id otherwise pads it with zero bytes and
// announces the id it spells: "NET42" and "NET420" are two controllers. One
// that the program gave "NET42" or "NET420" (A405h) announces the field
// "NET420000000". Each screen reaches the controller whose id spells its own
// before one that announces the padded field, and nothing depends on which
// of the two connected first.
TEST_F(ServerModeSend, IdsThatDifferByATrailingZeroReachTheirOwnControllers)
{
    const auto zeroPadded = [](const char* id) {
        QByteArray b(id);
        return b + QByteArray(12 - b.size(), '\0');
    };
    struct Case {
        QByteArray a, b;
        char forNet42, forNet420; // which controller the screen reaches
    };
    const Case cases[] = {
        {zeroPadded("NET42"), zeroPadded("NET420"), 'a', 'b'},
        {zeroPadded("NET42"), "NET420000000", 'a', 'b'},
        {zeroPadded("NET420"), "NET420000000", 'b', 'a'},
    };
    for (const Case& c : cases) {
        for (bool aFirst : {true, false}) {
            SCOPED_TRACE(QString::fromLatin1(c.a.toHex() + (aFirst ? " first, " : " second, ") + c.b.toHex()).toStdString());
            EmulatedController a, b;
            ASSERT_TRUE((aFirst ? a : b).connect(ServerListenPort(), aFirst ? c.a : c.b));
            ASSERT_TRUE(waitOnline(1));
            ASSERT_TRUE((aFirst ? b : a).connect(ServerListenPort(), aFirst ? c.b : c.a));
            ASSERT_TRUE(waitOnline(2));
            for (auto [id, owner] : {std::pair{"NET42", c.forNet42}, std::pair{"NET420", c.forNet420}}) {
                SCOPED_TRACE(id);
                a.core->reset();
                b.core->reset();
                CommandPayload status;
                ASSERT_TRUE(BuildScreenStatusCmd(status));
                ASSERT_TRUE(send(0, MakeServerModeScreen(QString::fromLatin1(id), 1500), CommandId::ScreenStatus, status));
                EmulatedController& reached = owner == 'a' ? a : b;
                EmulatedController& other = owner == 'a' ? b : a;
                EXPECT_EQ(reached.core->commands(), (QList<int>{CommandId::Ping, CommandId::ScreenStatus}));
                EXPECT_TRUE(other.core->frames().isEmpty());
            }
            a.client.close();
            b.client.close();
            ASSERT_TRUE(WaitFor([] { return ServerConnectedSlots().empty(); }));
        }
    }
}

// A "Network_ID" longer than the 12 characters of its field is no
// controller's id: the request is refused naming the id, before anything
// is sent, not met with a failed connection.
TEST_F(ServerModeSend, AStoredIdLongerThanItsFieldIsRefusedNamingIt)
{
    EmulatedController controller;
    ASSERT_TRUE(controller.connect(ServerListenPort(), "NET004200000"));
    ASSERT_TRUE(waitOnline(1));
    CommandPayload status;
    ASSERT_TRUE(BuildScreenStatusCmd(status));
    window.clear();
    EXPECT_FALSE(send(0, MakeServerModeScreen(QStringLiteral("NET0042000001"), 300), CommandId::ScreenStatus, status));
    const auto finals = window.finals(0);
    ASSERT_EQ(finals.size(), 1);
    EXPECT_TRUE(finals[0].text.contains(QStringLiteral("\"NET0042000001\""))) << finals[0].text.toStdString();
    EXPECT_TRUE(finals[0].text.contains(QStringLiteral("12 printable characters"))) << finals[0].text.toStdString();
    EXPECT_TRUE(controller.core->frames().isEmpty());

    // An id that fits still reaches its controller.
    EXPECT_TRUE(send(0, MakeServerModeScreen(QStringLiteral("NET0042"), 1500), CommandId::ScreenStatus, status));
    EXPECT_EQ(controller.core->commands(), (QList<int>{CommandId::Ping, CommandId::ScreenStatus}));
}
