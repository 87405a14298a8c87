// Server mode on 127.0.0.1: controllers connect, announce their network id
// and are reached by it; idle ones are closed; the table has 255 slots.
#include "link/NetTransport.h"
#include "link/ServerMode.h"
#include "model/ScreenList.h"
#include "support/ServerModeClient.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

template <typename F>
bool waitUntil(F pred, int timeoutMs = 10000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int onlineCount()
{
    int n = 0;
    for (const auto& s : ServerConnectedSlots())
        n += s.online ? 1 : 0;
    return n;
}

// A reply frame of controller `address` with the given payload.
QByteArray replyFrame(const QByteArray& payload, int address = 0xFFFE)
{
    SendInfoRecord r;
    r.DstAddr = 0;
    r.SrcAddr = address;
    r.DeviceType = 0x51;
    r.ProtocolVer = 3;
    return BuildLinkFrame(r, payload);
}

// Answers every frame with an acknowledgement that carries a tag of the controller.
ServerModeClient::Handler acker(char tag)
{
    return [tag](const QByteArray&) { return replyFrame(hex("A0 00 00") + QByteArray(1, tag)); };
}

class ServerMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartServer("127.0.0.1", 0), 1);
        port = ServerListenPort();
        ASSERT_GT(port, 0);
    }
    void TearDown() override
    {
        StopServer();
        SetServerModeClock(nullptr);
    }

    std::unique_ptr<ServerModeClient> controller(const QByteArray& id, ServerModeClient::Handler handler = {})
    {
        auto c = std::make_unique<ServerModeClient>();
        EXPECT_TRUE(c->connectTo(port));
        c->setHandler(std::move(handler));
        if (!id.isNull()) {
            EXPECT_TRUE(c->announce(id));
        }
        return c;
    }

    int port = 0;
};

} // namespace

TEST(ServerModeState, StartAndStopRules)
{
    StopServer(); // never started: nothing happens
    EXPECT_EQ(ServerModeState(), 0);
    EXPECT_EQ(ServerSendTo("000000000001", "x"), 0);

    EXPECT_EQ(StartServer("not an address", 0), 0);
    EXPECT_EQ(StartServer("10.255.255.1", 0), 0); // not an address of this PC
    ASSERT_EQ(StartServer("127.0.0.1", 0), 1);
    const int port = ServerListenPort();
    EXPECT_EQ(StartServer("127.0.0.1", 0), 0); // already running
    EXPECT_EQ(ServerModeState(), 1);
    StopServer();
    EXPECT_EQ(ServerModeState(), 2);
    EXPECT_EQ(ServerListenPort(), 0);
    // Restart on the same port right away.
    ASSERT_EQ(StartServer("127.0.0.1", port), 1);
    StopServer();

    // A port another program listens on.
    int other = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(other, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(other, reinterpret_cast<sockaddr*>(&addr), &len);
    EXPECT_EQ(StartServer("127.0.0.1", ntohs(addr.sin_port)), 0);
    EXPECT_EQ(ServerModeState(), 2);
    ::close(other);
}

TEST(ServerModeLookUp, FieldsAreTakenAsFarAsTheAnnouncementReaches)
{
    QByteArray full = ServerModeAnnouncement("000000000042");
    SendInfoRecord header;
    int result = 0;
    QByteArray payload;
    ParseLinkFrame(full, header, result, payload);
    ASSERT_EQ(result, TR_Success);
    QByteArray d = QByteArray(1, char(header.ProtocolVer)) + payload.chopped(2);

    tagServerModeLookUpRecord r;
    ParseServerModeLookUp(d, r);
    EXPECT_EQ(r.text, "LEDCTRL1");
    EXPECT_EQ(r.ip, "192.168.1.50");
    EXPECT_EQ(r.mask, "255.255.255.0");
    EXPECT_EQ(r.gateway, "192.168.1.1");
    EXPECT_EQ(r.port, 5005);
    EXPECT_EQ(r.mac, "00-11-22-33-44-AA");
    EXPECT_EQ(r.networkId, "000000000042");

    struct Case { int length; bool port, mac, id; };
    for (const Case& c : { Case{ 47, true, true, false }, Case{ 36, true, true, false },
                           Case{ 35, true, false, false }, Case{ 29, false, false, false } }) {
        tagServerModeLookUpRecord s;
        ParseServerModeLookUp(d.left(c.length), s);
        EXPECT_EQ(s.port != 0, c.port) << c.length;
        EXPECT_EQ(!s.mac.isEmpty(), c.mac) << c.length;
        EXPECT_EQ(!s.networkId.isEmpty(), c.id) << c.length;
    }
    tagServerModeLookUpRecord none;
    ParseServerModeLookUp(QByteArray(), none);
    EXPECT_TRUE(none.ip.isEmpty());
}

// A controller announces either the whole 12-character field (the form the
// program writes into it, padded with "0") or a shorter id (the rest of the
// field zero bytes), which is the id it spells: one id inside another never
// matches, and "NET42" and "NET420" are two controllers.
TEST(ServerModeLookUp, NetworkIdMatching)
{
    using M = NetworkIdMatch;
    struct Case {
        const char* announced;
        const char* screen;
        M match;
    };
    const Case cases[] = {
        {"000000000002", "000000000002", M::Exact},
        {"000000000002", "00000000002", M::None},  // the screen's id is shorter
        {"000000000002", "000000000001", M::None},
        {"0042", "NET0042", M::None},              // inside the screen's id
        {"NET0042", "0042", M::None},              // the screen's id inside the controller's
        {"NET0042", "NET0042", M::Exact},
        {"NET004200000", "NET0042", M::Padded},    // the field as the program wrote it
        {"NET004200000", "NET004200000", M::Exact},
        {"NET0042", "NET004200000", M::None},      // spells NET0042, not the screen's id
        {"NET00420", "NET0042", M::None},          // a shorter id is the id it spells
        {"NET42", "NET420", M::None},
        {"NET420", "NET42", M::None},
        {"NET420000000", "NET42", M::Padded},
        {"NET420000000", "NET420", M::Padded},
        {"QV NET 10000", "QV NET 1", M::Padded},   // spaces are part of an id
        {"QV NET 10000", "10000", M::None},
        {"NET0042000001", "NET0042000001", M::None}, // does not fit the field
        {"NET0042", "NET00421", M::None},
        {"net0042", "NET0042", M::None},
        {"", "", M::None},
        {"", "000000000002", M::None},
        {"000000000000", "", M::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchNetworkId(c.announced, c.screen), c.match) << c.announced << " / " << c.screen;
        EXPECT_EQ(ServerNetworkIdMatches(c.announced, c.screen), c.match != M::None) << c.announced << " / " << c.screen;
        EXPECT_EQ(NetworkIdMatches(c.announced, c.screen), c.match != M::None) << c.announced << " / " << c.screen;
    }
}

TEST_F(ServerMode, EachControllerIsReachedByItsNetworkId)
{
    auto first = controller("000000000001", acker('1'));
    auto second = controller("000000000002", acker('2'));
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 2; }));

    const QByteArray request = BuildLinkFrame(SendInfoRecord(), hex("A2 00 01 00 00"));
    ASSERT_EQ(ServerSendTo("000000000002", request), 1);
    ASSERT_TRUE(second->waitFrames(1, 2000));
    QByteArray reply;
    ASSERT_TRUE(waitUntil([&] { return !(reply = ServerRecvFrom("000000000002")).isEmpty(); }));
    EXPECT_EQ(reply, replyFrame(hex("A0 00 00 32")));
    EXPECT_TRUE(ServerRecvFrom("000000000002").isEmpty()); // claimed
    EXPECT_EQ(first->frames(), 0);
    EXPECT_EQ(ServerSendTo("000000000003", request), 0);
    EXPECT_EQ(ServerSendTo("00000000002", request), 0);

    // The network transport's server-mode path: frame out, reply parsed.
    tagNetwork net;
    net.serverMode = 1;
    net.networkId = "000000000001";
    net.replyWait = 2000;
    SendInfoRecord info;
    info.DstAddr = 0xFFFE;
    QByteArray payload;
    SendInfoRecord replyInfo;
    EXPECT_EQ(SocketSend(net, info, hex("A2 00 01 00 00"), payload, replyInfo), TR_Success);
    EXPECT_TRUE(payload.startsWith(hex("A0 00 00 31")));
    EXPECT_EQ(replyInfo.DeviceType, 0x51);
    net.networkId = "000000000009";
    EXPECT_EQ(SocketSend(net, info, hex("A2 00 01 00 00"), payload, replyInfo), TR_WriteRefused);
}

TEST_F(ServerMode, UnclaimedRepliesWaitInOrderAndNoneIsReplaced)
{
    // A sender matches replies to its frames by counting them: none may be lost.
    // The server's clock moves before each frame, so that the connection's idle
    // time tells when the server has read it, however busy the machine.
    std::atomic<qint64> now{1'000'000};
    SetServerModeClock([&now] { return now.load(); });
    auto read = [] {
        return waitUntil([] {
            for (const auto& s : ServerConnectedSlots())
                if (s.networkId == "000000000005")
                    return s.idleMs == 0;
            return false;
        });
    };
    auto c = controller("000000000005");
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 1; }));
    ++now;
    ASSERT_TRUE(c->send(replyFrame(hex("A0 00 00 01"))));
    ASSERT_TRUE(read());
    ++now;
    ASSERT_TRUE(c->send(replyFrame(hex("A0 00 00 02")).left(10))); // a frame split over two segments
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(c->send(replyFrame(hex("A0 00 00 02")).mid(10)));
    ASSERT_TRUE(read());
    ++now;
    ASSERT_TRUE(c->send(ServerModeAnnouncement("000000000005"))); // announced again: not a reply
    ASSERT_TRUE(read());
    ASSERT_EQ(ServerSendTo("000000000005", "ping"), 1); // sending drops nothing either
    EXPECT_EQ(ServerRecvFrom("000000000005"), replyFrame(hex("A0 00 00 01")) + replyFrame(hex("A0 00 00 02")));
    EXPECT_TRUE(ServerRecvFrom("000000000005").isEmpty());

    // More than a buffer's worth is handed out in whole frames, the rest later.
    const QByteArray one = replyFrame(QByteArray(1000, '\x11'));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(c->send(one));
    QByteArray all;
    ASSERT_TRUE(waitUntil([&] {
        all += ServerRecvFrom("000000000005");
        return all.size() >= one.size() * 5;
    }));
    EXPECT_EQ(all, one.repeated(5));
}

TEST_F(ServerMode, ADroppedControllerIsAwaitedUntilItIsBack)
{
    auto c = controller("000000000006");
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 1; }));
    EXPECT_EQ(ServerDropConnection("000000000009"), 0);
    EXPECT_EQ(ServerDropConnection("000000000006"), 1);
    ASSERT_TRUE(c->waitClosed(2000));
    EXPECT_FALSE(ServerWaitOnline("000000000006", 100));
    std::unique_ptr<ServerModeClient> back;
    std::thread later([this, &back] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        back = controller("000000000006");
    });
    EXPECT_TRUE(ServerWaitOnline("000000000006", 5000));
    later.join();
}

TEST_F(ServerMode, ControllersWithoutAnIdAreNeverReached)
{
    auto real = controller("000000000001", acker('1'));
    auto noId = std::make_unique<ServerModeClient>();
    ASSERT_TRUE(noId->connectTo(port));
    ASSERT_TRUE(noId->send(ServerModeAnnouncement("000000000009", 40))); // too short for an id
    auto blank = controller(QByteArray(12, '\0')); // an id of zero bytes only
    ASSERT_TRUE(waitUntil([] { return ServerConnectedSlots().size() == 3 && onlineCount() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const auto& s : ServerConnectedSlots()) {
        if (!s.online) {
            EXPECT_TRUE(s.networkId.isEmpty());
        }
    }

    EXPECT_EQ(ServerSendTo("", "x"), 0);
    EXPECT_EQ(ServerSendTo("000000000009", "x"), 0);
    ASSERT_EQ(ServerSendTo("000000000001", BuildLinkFrame(SendInfoRecord(), hex("A2 00"))), 1);
    ASSERT_TRUE(real->waitFrames(1, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(noId->received().isEmpty());
    EXPECT_TRUE(blank->received().isEmpty());
}

TEST_F(ServerMode, IdleConnectionsAreClosedAndBusyOnesStay)
{
    std::atomic<qint64> now{ 1'000'000 };
    SetServerModeClock([&now] { return now.load(); });
    auto silent = controller("000000000001");
    auto talker = controller("000000000002");
    auto mute = controller(QByteArray()); // never announces
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 2 && ServerConnectedSlots().size() == 3; }));

    for (int t = 20; t <= 180; t += 20) {
        now += 20'000;
        ASSERT_TRUE(talker->send(replyFrame(hex("A0 00 00"))));
        ASSERT_TRUE(waitUntil([] {
            for (const auto& s : ServerConnectedSlots())
                if (s.networkId == "000000000002")
                    return s.idleMs == 0;
            return false;
        }));
        ServerModeAgeNow();
    }
    EXPECT_FALSE(silent->closedByPeer()); // 180 s is not more than 180 s
    now += 1'000;
    ServerModeAgeNow();
    EXPECT_TRUE(silent->waitClosed(2000));
    EXPECT_TRUE(mute->waitClosed(2000));
    EXPECT_FALSE(talker->closedByPeer());
    ASSERT_TRUE(waitUntil([] { return ServerConnectedSlots().size() == 1; }));
    EXPECT_EQ(ServerConnectedSlots()[0].networkId, "000000000002");
    EXPECT_EQ(ServerSendTo("000000000001", "x"), 0);

    // The ageing thread does the same on its own, once a second.
    now += 181'000;
    EXPECT_TRUE(talker->waitClosed(3000));
    EXPECT_TRUE(waitUntil([] { return ServerConnectedSlots().empty(); }));
}

TEST_F(ServerMode, ADroppedConnectionFreesItsSlot)
{
    auto c = controller("000000000007");
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 1; }));
    c->close();
    ASSERT_TRUE(waitUntil([] { return ServerConnectedSlots().empty(); }));
    EXPECT_EQ(ServerSendTo("000000000007", "x"), 0);
    // The freed slot serves the next controller.
    auto again = controller("000000000007", acker('7'));
    ASSERT_TRUE(waitUntil([] { return onlineCount() == 1; }));
    EXPECT_EQ(ServerConnectedSlots()[0].slot, 0);
    EXPECT_EQ(ServerSendTo("000000000007", BuildLinkFrame(SendInfoRecord(), hex("A2 00"))), 1);
    EXPECT_TRUE(again->waitFrames(1, 2000));
}

TEST_F(ServerMode, AConnectionBeyondTheManagedSlotsIsClosedAtOnce)
{
    std::vector<std::unique_ptr<ServerModeClient>> clients;
    for (int i = 0; i < kServerManagedSlots; ++i)
        clients.push_back(controller(QByteArray::number(i).rightJustified(12, '0')));
    ASSERT_TRUE(waitUntil([] { return onlineCount() == kServerManagedSlots; }, 10000));
    auto extra = controller("999999999999");
    EXPECT_TRUE(extra->waitClosed(2000));
    EXPECT_EQ(ServerSendTo("999999999999", "x"), 0);
    EXPECT_EQ(int(ServerConnectedSlots().size()), kServerManagedSlots);

    // StopServer ends every connection and waits for the readers.
    auto t0 = std::chrono::steady_clock::now();
    StopServer();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_TRUE(ServerConnectedSlots().empty());
    for (auto& c : clients)
        EXPECT_TRUE(c->waitClosed(2000));
}
