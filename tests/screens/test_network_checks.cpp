// The checks behind the network, WiFi and MAC fields: which screens clash
// over a fixed IP address or a network id, whether the stored addresses
// may go into the network setting command, the characters the fields
// take, and the MAC address as the six fields show and store it.
#include "screens/logic/NetworkChecks.h"

#include "link/Payloads.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

Json Screen(int sendMode, int connectMode, int serverMode, const char* ip, const char* id)
{
    return {{"Screen_SendMode", sendMode}, {"Net_ConnnectMode", connectMode}, {"Net_ServerMode", serverMode},
            {"Net_IP", ip},                {"Network_ID", id}};
}

} // namespace

TEST(NetworkChecks, ClashesOverFixedAddressesAndNetworkIds)
{
    const Json list = Json::array({
        Screen(2, 2, 0, "192.168.0.10", "QV-A"), // 0: fixed IP
        Screen(2, 0, 0, "192.168.0.11", "QV-B"), // 1: direct link
        Screen(0, 2, 0, "192.168.0.12", "QV-C"), // 2: serial, network keys of a fixed-IP screen
        Screen(2, 0, 1, "192.168.0.13", "QV-D"), // 3: server mode although "Net_ConnnectMode" is 0
        Screen(2, 2, 1, "192.168.0.14", "QV-E"), // 4: server mode
        Screen(2, 2, 0, "192.168.0.10", "QV-F"), // 5: the same fixed IP as 0
    });
    struct Case {
        const char* what;
        bool networkId;
        int self;
        const char* text;
        ClashScope scope;
        int clash;
    };
    const Case cases[] = {
        {"a fixed-IP screen clashes", false, 1, "192.168.0.10", ClashScope::MatchingMode, 0},
        {"the first of several", false, 4, "192.168.0.10", ClashScope::MatchingMode, 0},
        {"the own screen never clashes", false, 0, "192.168.0.10", ClashScope::MatchingMode, 5},
        {"a direct-link screen does not", false, 0, "192.168.0.11", ClashScope::MatchingMode, -1},
        {"a serial screen does not", false, 0, "192.168.0.12", ClashScope::MatchingMode, -1},
        {"any screen counts in any mode", false, 0, "192.168.0.11", ClashScope::AnyMode, 1},
        {"exact texts only", false, 1, "192.168.0.010", ClashScope::MatchingMode, -1},
        {"no screen has it", false, 1, "10.0.0.1", ClashScope::AnyMode, -1},
        {"server mode by its second key", true, 0, "QV-D", ClashScope::MatchingMode, 3},
        {"a server-mode screen", true, 0, "QV-E", ClashScope::MatchingMode, 4},
        {"a fixed-IP id does not", true, 4, "QV-A", ClashScope::MatchingMode, -1},
        {"any screen's id in any mode", true, 4, "QV-A", ClashScope::AnyMode, 0},
        {"the own id", true, 4, "QV-E", ClashScope::AnyMode, -1},
        {"case counts", true, 0, "qv-e", ClashScope::MatchingMode, -1},
        // server mode takes an id in its padded field form
        {"the padded form of an id", true, 0, "QV-E00000000", ClashScope::MatchingMode, 4},
        {"an id whose padded form it is", true, 0, "QV-D0", ClashScope::MatchingMode, 3},
        {"a longer id is another", true, 0, "QV-E1", ClashScope::MatchingMode, -1},
        {"a shorter id is another", true, 0, "QV-", ClashScope::MatchingMode, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.networkId ? FindNetworkIdClash(list, c.self, text, c.scope)
                              : FindIpClash(list, c.self, text, c.scope),
                  c.clash);
    }
    EXPECT_EQ(FindIpClash(Json(), 0, QStringLiteral("1.2.3.4"), ClashScope::AnyMode), -1);
}

TEST(NetworkChecks, TheNetworkSettingNamesTheFirstInvalidAddress)
{
    const Json valid = {{"Net_IP", "192.168.0.235"},
                        {"Net_mark", "255.255.255.0"},
                        {"Net_gateway", "192.168.0.1"},
                        {"Net_ServerIP", "10.0.0.2"}};
    EXPECT_TRUE(NetworkSetRefusal(valid).isEmpty());

    struct Case {
        const char* key;
        const char* value;
        const char* field; // nullptr: accepted
    };
    const Case cases[] = {
        {"Net_IP", "192.168.0.255", "IP address"},
        {"Net_IP", "192.168.0.0", "IP address"},
        {"Net_IP", "192.168.0", "IP address"},
        {"Net_IP", "", "IP address"},
        {"Net_mark", "255.255.255.255", nullptr}, // a mask may end in 255 or 0
        {"Net_mark", "255.255.0.0", nullptr},
        {"Net_mark", "255.255.256.0", "Subnet mask"},
        {"Net_gateway", "192.168.0.255", "Gateway"},
        {"Net_gateway", "1.2.3.x", "Gateway"},
        {"Net_ServerIP", "10.0.0.0", "Server IP address"},
        {"Net_ServerIP", "10.0.0.2 ", "Server IP address"},
        {"Net_ServerIP", "010.0.0.2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Json s = valid;
        s[c.key] = c.value;
        const QString refusal = NetworkSetRefusal(s);
        if (!c.field) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.startsWith(QString::fromLatin1(c.field))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.value))) << refusal.toStdString();
    }
    // The first invalid one is named when there are several.
    Json two = valid;
    two["Net_gateway"] = "x";
    two["Net_ServerIP"] = "y";
    EXPECT_TRUE(NetworkSetRefusal(two).startsWith(QStringLiteral("Gateway")));
}

TEST(NetworkChecks, FieldsTakeOnlyTheirCharacters)
{
    struct Case {
        bool (*allowed)(QChar);
        const char* takes;
        const char* refuses;
    };
    const Case cases[] = {
        {&IsIpAddressChar, "0123456789.", "a -:,/\t"},
        {&IsDigitChar, "0123456789", ".a -+"},
        {&IsHexDigitChar, "0123456789abcdefABCDEF", "gG -xX."},
        {&IsNetworkIdChar, "QV-NET 0~!", "\t\n"},
    };
    for (const Case& c : cases) {
        for (const char* p = c.takes; *p; ++p)
            EXPECT_TRUE(c.allowed(QLatin1Char(*p))) << *p;
        for (const char* p = c.refuses; *p; ++p)
            EXPECT_FALSE(c.allowed(QLatin1Char(*p))) << int(*p);
    }
    EXPECT_FALSE(IsNetworkIdChar(QChar(0x4E2D))); // a character the command cannot carry

    CharFilterValidator validator(&IsIpAddressChar, nullptr);
    int pos = 0;
    QString typed = QStringLiteral("192.168.0.1");
    EXPECT_EQ(validator.validate(typed, pos), QValidator::Acceptable);
    QString pasted = QStringLiteral("192.168.0.1; rm");
    EXPECT_EQ(validator.validate(pasted, pos), QValidator::Invalid);
}

TEST(NetworkChecks, TheMacAddressAsTheFieldsShowAndStoreIt)
{
    EXPECT_EQ(JoinMacParts({"00", "ff", " ", "", "a", "1C"}), QStringLiteral("00-ff-0-0-a-1C"));
    EXPECT_EQ(SplitMacParts(QStringLiteral("00-FF-FE-AA-AB-1c")),
              QStringList({"00", "FF", "FE", "AA", "AB", "1c"}));
    // A hand-edited address of fewer or more parts: shown without changing what is stored.
    EXPECT_EQ(SplitMacParts(QStringLiteral("00-FF")), QStringList({"00", "FF", "0", "0", "0", "0"}));
    EXPECT_EQ(SplitMacParts(QStringLiteral("1-2-3-4-5-6-7")), QStringList({"1", "2", "3", "4", "5", "6"}));

    // "Auto Refresh": the fixed prefix, then a suffix that follows the clock in steps of 5 s.
    const QDateTime t(QDate(2024, 3, 1), QTime(12, 0, 0));
    const QString mac = MakeAutoMac(t);
    EXPECT_TRUE(mac.startsWith(QStringLiteral("00-FF-FE-"))) << mac.toStdString();
    EXPECT_EQ(mac.size(), 17);
    EXPECT_EQ(MakeAutoMac(t.addSecs(4)), mac);
    EXPECT_NE(MakeAutoMac(t.addSecs(6)), mac);

    // What the fields store is what the setting command sends.
    const Json list = Json::array({{{"Screen_src", "S1"}, {"Net_mac", toStd(mac)}}});
    CommandPayload out;
    ASSERT_TRUE(BuildMacSetCmd(list, QStringLiteral("S1"), out));
    EXPECT_EQ(out.left(8), QByteArray::fromHex("A406010000" "00FFFE"));
}
