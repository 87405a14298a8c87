// The MAC address dialog and the controller IP (fixed-IP and server-mode)
// dialog over the parameters dialog: their fields stored at once, the
// countdown of "Auto Refresh", the checks on leaving a field and at closing
// (a rejected text never reaches the record), the two confirmations of
// "Setup" answered through the prompt, the command handed to the command
// pattern with its payload, and "Start the server".
#include "network_fixture.h"
#include "server_mode_start.h"

#include "editor/ProjectTree.h"
#include "link/Payloads.h"
#include "link/ServerMode.h"
#include "screens/EthernetSetMac.h"
#include "screens/NetSetupPage.h"
#include "screens/SocketAdvancedConfig.h"
#include "screens/logic/NetworkChecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// What the dialogs handed to the command pattern.
struct SentCommand {
    // Each record is built whole at the request runner, so these defaults only show on a record
    // made some other way; screen is the index of the screen in the list, and payload and error
    // are left empty there for the request's build to fill.
    int screen = -1;
    int commandId = 0;
    // Compared with SendKind::None in the MAC test; kept as the one byte the request carries.
    uint8_t sendKind = 0;
    QString caption;
    QByteArray payload;
    // Whatever build reports as a failure; the IP test prints it when the payload has the wrong
    // size, so a short payload explains itself.
    QString error;
};

// Adds to the network fixture the two dialogs under test, both made over the parameters dialog for
// screen 0, and a log of every command they hand on.
class NetworkDialogsTest : public NetworkScreensTest {
protected:
    // The MAC and IP dialogs hold a reference to *dialog, so they are destroyed first. The server
    // started by the "Start the server" test is then stopped before the base fixture's own
    // teardown runs.
    void TearDown() override
    {
        mac.reset();
        ip.reset();
        StopServer();
        NetworkScreensTest::TearDown();
    }

    // The dialog with the command pattern answered by recording what it is handed.
    void openWith(const ScreenEdit& first, const std::vector<ScreenEdit>& others = {})
    {
        // The base call creates dialog, which is dereferenced on the next line, so the runner can
        // only be replaced after it.
        NetworkScreensTest::openWith(first, others);
        // Nothing reaches a device: the runner builds the payload the request would carry, appends
        // the record to sent_ and returns true.
        dialog->requestRunner = [this](const DeviceListRequest& c) {
            SentCommand sent{c.screenIndex, c.commandId, c.sendKind, c.caption, {}, {}};
            // The error text is filled only if building fails; the payload then stays short, as
            // the size check in the IP test shows.
            c.build(sent.payload, &sent.error);
            // Appended in the order the dialogs hand requests on, so sent_.size() counts the
            // commands of one test.
            sent_ << sent;
            return true;
        };
    }

    void openMac()
    {
        // Screen 0 is the screen the test's first edit configured, such as networkScreen.
        mac = std::make_unique<TFrm_EthernetSetMAC>(*dialog, 0);
        mac->show();
        mac->activateWindow();
        // The tests leave fields by moving the focus and read QApplication::focusWidget, which
        // needs this dialog to be the active window.
        QApplication::setActiveWindow(mac.get());
        pump();
    }

    void openIp()
    {
        ip = std::make_unique<Ttntfrm_SocketAdvancedConfig>(*dialog, 0);
        ip->ModeSwitchAllowed = 0;
        ip->show();
        ip->activateWindow();
        QApplication::setActiveWindow(ip.get());
        pump();
    }

    // Empty at the start of each test; mac and ip stay null until openMac and openIp.
    QList<SentCommand> sent_;
    std::unique_ptr<TFrm_EthernetSetMAC> mac;
    std::unique_ptr<Ttntfrm_SocketAdvancedConfig> ip;
};

// Screen 0: a fixed-IP network screen.
void networkScreen(Json& s)
{
    // Send mode 2 with connect mode 2 and server mode 0 is the combination the clash checks treat
    // as a fixed-IP screen.
    s["Screen_SendMode"] = 2;
    s["Net_ConnnectMode"] = 2;
    s["Net_ServerMode"] = 0;
    s["Net_IP"] = "192.168.0.10";
    // Six parts, shown one per field as "00", "FF", "FE", "AA", "AB", "1c", with the case kept as
    // stored.
    s["Net_mac"] = "00-FF-FE-AA-AB-1c";
    // Three characters, so the IP setting command pads it to "abc00000".
    s["Net_ServerAccessPassword"] = "abc";
    s["Network_ID"] = "QV-NET000001";
}

void serverModeScreen(Json& s)
{
    networkScreen(s);
    // Same keys as the fixed-IP screen with only the server flag turned on. The loopback server
    // address lets "Start the server" listen on this computer.
    s["Net_ServerMode"] = 1;
    s["Net_ServerIP"] = "127.0.0.1";
}

} // namespace

// ---- MAC address -----------------------------------------------------------------

namespace {

// Types over a MAC field's text: it is selected and replaced by what is typed
// (clearing it first would show "0" at once).
void typeOver(QLineEdit* field, const QString& text)
{
    // Focus first, so the selection and the keys that follow land in this field and its focus-out
    // check runs when another field is focused.
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    for (QChar c : text)
        SendKey(field, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c));
    pump();
}

} // namespace

TEST_F(NetworkDialogsTest, TheMacFieldsStoreEveryChangeAsTyped)
{
    openWith(&networkScreen);
    openMac();
    EXPECT_EQ(mac->windowTitle(), QStringLiteral("1-") + T("Screen") + QStringLiteral("----") + T("MAC Address"));
    QStringList shown;
    for (QLineEdit* f : mac->tntedt_MAC_Num)
        shown << f->text();
    EXPECT_EQ(shown, QStringList({"00", "FF", "FE", "AA", "AB", "1c"}));

    // The lower-case "a" is stored as typed: "00-FF-FE-AA-AB-1c" becomes "00-FF-FE-AA-a-1c", and
    // the other five parts are untouched.
    typeOver(mac->tntedt_MAC_Num[4], QStringLiteral("a"));
    EXPECT_EQ(jStr(diskScreen(0), "Net_mac"), QStringLiteral("00-FF-FE-AA-a-1c"));
    // a cleared field shows "0" at once and stores it
    focus(mac->tntedt_MAC_Num[5]);
    // Ctrl+A then Backspace empties the field in one step. This is the case that shows "0" and
    // stores "0" rather than an empty part.
    SendKey(mac->tntedt_MAC_Num[5], Qt::Key_A, QString(), Qt::ControlModifier);
    key(mac->tntedt_MAC_Num[5], Qt::Key_Backspace);
    EXPECT_EQ(mac->tntedt_MAC_Num[5]->text(), QStringLiteral("0"));
    EXPECT_EQ(jStr(diskScreen(0), "Net_mac"), QStringLiteral("00-FF-FE-AA-a-0"));
    // only hexadecimal digits, two at most
    typeOver(mac->tntedt_MAC_Num[0], QStringLiteral("g1z2x3"));
    // Of "g1z2x3" the field rejects g, z and x as non-hexadecimal. It takes 1 and 2, and the 3 is
    // refused because two digits are the limit.
    EXPECT_EQ(mac->tntedt_MAC_Num[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(jStr(diskScreen(0), "Net_mac"), QStringLiteral("12-FF-FE-AA-a-0"));
    // Enter moves on, from the last field to "Setup"
    focus(mac->tntedt_MAC_Num[1]);
    // Enter moves the focus from field 1 to field 2; from the last field it goes to the "Setup"
    // button.
    key(mac->tntedt_MAC_Num[1], Qt::Key_Return);
    pump();
    EXPECT_EQ(QApplication::focusWidget(), mac->tntedt_MAC_Num[2]);
    focus(mac->tntedt_MAC_Num[5]);
    key(mac->tntedt_MAC_Num[5], Qt::Key_Return);
    pump();
    EXPECT_EQ(QApplication::focusWidget(), mac->tntbtn_EthernetSetMAC);
}

TEST_F(NetworkDialogsTest, AutoRefreshMakesAnAddressFromTheClockAndRestsFiveTicks)
{
    openWith(&networkScreen);
    QDateTime now(QDate(2024, 6, 1), QTime(8, 0, 0));
    // The clock reads now by reference, so moving now forward later changes what the dialog sees
    // without rebuilding it.
    dialog->setClock([&now] { return now; });
    openMac();
    const QString caption = mac->tntbtn_AutoCreate->text();

    click(mac->tntbtn_AutoCreate);
    // Same instant as the dialog's clock, so the stored address must equal this one exactly.
    const QString first = MakeAutoMac(now);
    EXPECT_EQ(jStr(diskScreen(0), "Net_mac"), first);
    EXPECT_EQ(mac->tntedt_MAC_Num[0]->text() + mac->tntedt_MAC_Num[1]->text() + mac->tntedt_MAC_Num[2]->text(),
              QStringLiteral("00FFFE"));
    EXPECT_FALSE(mac->tntbtn_AutoCreate->isEnabled());
    EXPECT_TRUE(mac->tmr_MAC->isActive());
    EXPECT_EQ(mac->tmr_MAC->interval(), 1000);
    // A one-second timer starts at "5" plus the translated unit; each tick below takes one off.
    EXPECT_EQ(mac->tntbtn_AutoCreate->text(), QStringLiteral("5") + T("s"));

    // Six seconds on is past the next 5 s step, so a press after the rest yields a new suffix.
    now = now.addSecs(6);
    for (int left = 4; left >= 1; --left) {
        // The timer slot is called directly instead of waiting real seconds: four calls show 4, 3,
        // 2, 1, and the fifth restores the caption.
        mac->tmr_MACTimer();
        EXPECT_EQ(mac->tntbtn_AutoCreate->text(), QString::number(left) + T("s"));
        // The button is disabled, so the click does nothing and the stored address is still the
        // first.
        click(mac->tntbtn_AutoCreate); // cannot be pressed while it counts down
        EXPECT_EQ(jStr(diskScreen(0), "Net_mac"), first);
    }
    mac->tmr_MACTimer();
    EXPECT_EQ(mac->tntbtn_AutoCreate->text(), caption);
    EXPECT_TRUE(mac->tntbtn_AutoCreate->isEnabled());
    EXPECT_FALSE(mac->tmr_MAC->isActive());

    click(mac->tntbtn_AutoCreate);
    EXPECT_NE(jStr(diskScreen(0), "Net_mac"), first);
    EXPECT_TRUE(jStr(diskScreen(0), "Net_mac").startsWith(QStringLiteral("00-FF-FE-")));
}

TEST_F(NetworkDialogsTest, MacSetupSendsOnlyAfterTwoConfirmations)
{
    openWith(&networkScreen);
    openMac();
    // The fourth part becomes "5", which the command sends as the byte 05.
    typeOver(mac->tntedt_MAC_Num[3], QStringLiteral("5"));
    const QString note = T("Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all "
                           "of the LAN controller is set to the current IP address.");
    // A "no" to the first question stops after one prompt, a "no" to the second after two; neither
    // sends.
    for (const QList<bool>& answers : {QList<bool>{false}, QList<bool>{true, false}}) {
        prompt.messages.clear();
        prompt.confirmAnswers = answers;
        click(mac->tntbtn_EthernetSetMAC);
        EXPECT_EQ(prompt.messages.size(), answers.size());
        EXPECT_TRUE(sent_.isEmpty());
    }
    prompt.messages.clear();
    prompt.confirmAnswers = {true, true};
    click(mac->tntbtn_EthernetSetMAC);
    EXPECT_EQ(prompt.messages, QStringList({note, note}));
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].screen, 0);
    EXPECT_EQ(sent_[0].commandId, CommandId::MacSet);
    EXPECT_EQ(sent_[0].sendKind, SendKind::None);
    EXPECT_EQ(sent_[0].caption, T("Send command to set the screen MAC information"));
    // After the five header bytes come the six parts as bytes: "00-FF-FE-5-AB-1c" gives 00 FF FE
    // 05 AB 1C, so one-digit and lower-case parts are sent by value.
    EXPECT_EQ(sent_[0].payload, QByteArray::fromHex("A406010000" "00FFFE05AB1C"));
    // closing clears the main window's status pane
    w->rzstspn_SendMessage->setText(QStringLiteral("something"));
    mac->close();
    EXPECT_TRUE(w->rzstspn_SendMessage->text().isEmpty());
}

// ---- controller IP configuration ---------------------------------------------------

TEST_F(NetworkDialogsTest, AFixedIpScreenShowsItsAddressesAndCannotSwitchToServerMode)
{
    openWith(&networkScreen);
    openIp();
    EXPECT_EQ(ip->windowTitle(),
              QStringLiteral("1-") + T("Screen") + QStringLiteral("----") + T("Controller IP configuration"));
    EXPECT_EQ(ip->tntedt_StaticIP_IP->text(), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(ip->tntedt_StaticIP_SubnetMask->text(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(ip->rzspnedt_StaticIP_Port->value(), 5005);
    EXPECT_TRUE(ip->tntradbtn_NET_STATICIP->isChecked());
    EXPECT_FALSE(ip->tntradbtn_NET_ServerMode->isEnabled());
    EXPECT_FALSE(ip->tntlbl_Waring->isVisible());
    EXPECT_FALSE(ip->tntgrpbx_ServerIP->isEnabled());
    EXPECT_FALSE(ip->tntbtn_Start->isEnabled());
    EXPECT_TRUE(ip->rzspnedt_StaticIP_Port->isEnabled());
    EXPECT_FALSE(ip->tntedt_ServerMode_Password->isEnabled());
    EXPECT_EQ(ip->tntedt_ServerMode_Password->echoMode(), QLineEdit::Password);

    // 80 is below the port field's minimum; on leaving it is raised to 4000, not stored as 80.
    type(ip->rzspnedt_StaticIP_Port, QStringLiteral("80"));
    focus(ip->tntedt_StaticIP_Gateway);
    EXPECT_EQ(jInt(diskScreen(0), "Net_port"), 4000);
    // A value in range is stored at once, without leaving the field.
    type(ip->rzspnedt_StaticIP_Port, QStringLiteral("6001"));
    EXPECT_EQ(jInt(diskScreen(0), "Net_port"), 6001);
}

TEST_F(NetworkDialogsTest, AddressesAreCheckedWhenLeftAndTheRejectedOnesAreNeverStored)
{
    openWith(&networkScreen,
             {[](Json& s) { s["Net_IP"] = "192.168.0.20"; },
              [](Json& s) {
                  s["Net_IP"] = "192.168.0.30";
                  s["Net_ConnnectMode"] = 0; // direct link
              }});
    openIp();
    const QString invalid = T("Enter the IP address information is invalid, please re-enter!");
    const QString clash = T("A controller has been set for the IP address, please re-set");
    struct Case {
        QLineEdit* field;
        const char* key;
        const char* typed;
        QString message; // empty: stored
    };
    const Case cases[] = {
        {ip->tntedt_StaticIP_SubnetMask, "Net_mark", "255.255.255.0", {}},
        {ip->tntedt_StaticIP_SubnetMask, "Net_mark", "255.255.0.255", {}},
        {ip->tntedt_StaticIP_SubnetMask, "Net_mark", "255.255.256.0", invalid},
        {ip->tntedt_StaticIP_Gateway, "Net_gateway", "192.168.0.255", invalid},
        {ip->tntedt_StaticIP_Gateway, "Net_gateway", "192.168.0.0", invalid},
        {ip->tntedt_StaticIP_Gateway, "Net_gateway", "192.168.0.254", {}},
        {ip->tntedt_StaticIP_IP, "Net_IP", "192.168.0.256", invalid},
        // on leaving, every other screen counts, also one in direct link
        {ip->tntedt_StaticIP_IP, "Net_IP", "192.168.0.30", clash},
        {ip->tntedt_StaticIP_IP, "Net_IP", "192.168.0.20", clash},
        {ip->tntedt_StaticIP_IP, "Net_IP", "192.168.0.40", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.typed);
        // The stored value before typing, to show that a rejected text neither reaches the record
        // nor stays in the field.
        const QString before = jStr(diskScreen(0), c.key);
        prompt.messages.clear();
        type(c.field, QString::fromLatin1(c.typed));
        // Focus goes to another enabled field; leaving the edited field is what runs its check.
        focus(ip->tntedt_Network_ID->isEnabled() ? static_cast<QWidget*>(ip->tntedt_Network_ID)
                                                  : ip->rzspnedt_StaticIP_Port);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
            EXPECT_EQ(jStr(diskScreen(0), c.key), QString::fromLatin1(c.typed));
        } else {
            EXPECT_EQ(prompt.messages, QStringList{c.message});
            EXPECT_EQ(jStr(diskScreen(0), c.key), before);
            EXPECT_EQ(c.field->text(), before);
            // A rejected field takes the focus back, so the operator re-enters it.
            EXPECT_EQ(QApplication::focusWidget(), c.field);
        }
    }

    // At closing only the other fixed-IP screens count: the direct-link screen's address is taken.
    type(ip->tntedt_StaticIP_IP, QStringLiteral("192.168.0.30"));
    // The address was typed without leaving the field, so only the check at closing judges it.
    prompt.messages.clear();
    ip->close();
    pump();
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_FALSE(ip->isVisible());
    EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), QStringLiteral("192.168.0.30"));
}

TEST_F(NetworkDialogsTest, ClosingWithAClashingAddressInTheFieldKeepsTheDialogOpen)
{
    openWith(&networkScreen, {[](Json& s) { s["Net_IP"] = "192.168.0.20"; }});
    openIp();
    type(ip->tntedt_StaticIP_IP, QStringLiteral("192.168.0.20"));
    // The first close is refused and the dialog stays open with the record unchanged. The second
    // close is accepted.
    ip->close();
    pump();
    EXPECT_TRUE(ip->isVisible());
    EXPECT_EQ(prompt.messages, QStringList{T("A controller has been set for the IP address, please re-set")});
    EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), QStringLiteral("192.168.0.10"));
    ip->close();
    pump();
    EXPECT_FALSE(ip->isVisible());
}

TEST_F(NetworkDialogsTest, AServerModeScreenEditsItsServerFieldsAndNetworkId)
{
    openWith(&serverModeScreen, {[](Json& s) { s["Network_ID"] = "QV-NET000002"; },
                                 [](Json& s) {
                                     s["Net_ServerMode"] = 0; // a fixed-IP screen's id
                                     s["Network_ID"] = "QV-NET000003";
                                 }});
    openIp();
    EXPECT_TRUE(ip->tntradbtn_NET_ServerMode->isChecked());
    EXPECT_FALSE(ip->tntradbtn_NET_STATICIP->isEnabled());
    EXPECT_TRUE(ip->tntgrpbx_ServerIP->isEnabled());
    EXPECT_TRUE(ip->tntbtn_Start->isVisible());
    EXPECT_FALSE(ip->rzspnedt_StaticIP_Port->isEnabled());
    EXPECT_FALSE(ip->tntedt_ServerMode_Password->isEnabled());

    // heartbeat and server port: brought into their ranges when left
    type(ip->rzspnedt_ServerMode_Heartbeat, QString());
    // An emptied heartbeat field is raised to its minimum of 20 on leaving.
    focus(ip->tntedt_Network_ID);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerHeartBeatInterval"), 20);
    type(ip->rzspnedt_ServerMode_Heartbeat, QStringLiteral("60"));
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerHeartBeatInterval"), 60);
    type(ip->rzspnedt_ServerMode_Port, QStringLiteral("7001"));
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerPort"), 7001);

    // the server address may not end in 0 or 255
    type(ip->tntedt_ServerMode_WAN_IP, QStringLiteral("10.0.0.0"));
    focus(ip->tntedt_Network_ID);
    EXPECT_EQ(prompt.messages, QStringList{T("Enter the IP address information is invalid, please re-enter!")});
    EXPECT_EQ(jStr(diskScreen(0), "Net_ServerIP"), QStringLiteral("127.0.0.1"));

    // the network id: on leaving any other screen's id clashes, at closing only a server-mode screen's
    prompt.messages.clear();
    // Screen 2 is a fixed-IP screen; on leaving its id still clashes, and the stored id stays
    // "QV-NET000001".
    type(ip->tntedt_Network_ID, QStringLiteral("QV-NET000003"));
    focus(ip->tntedt_ServerMode_WAN_IP);
    EXPECT_EQ(prompt.messages, QStringList{T("A controller has been set for the network ID, please re-set")});
    EXPECT_EQ(jStr(diskScreen(0), "Network_ID"), QStringLiteral("QV-NET000001"));
    prompt.messages.clear();
    // Screen 1 is in server mode, so its id is refused also at closing and the dialog stays open.
    type(ip->tntedt_Network_ID, QStringLiteral("QV-NET000002"));
    ip->close();
    pump();
    EXPECT_TRUE(ip->isVisible());
    EXPECT_EQ(prompt.messages.size(), 1);
    prompt.messages.clear();
    // The fixed-IP screen's id does not count at closing, so the dialog closes and stores it.
    type(ip->tntedt_Network_ID, QStringLiteral("QV-NET000003"));
    ip->close();
    pump();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
    EXPECT_FALSE(ip->isVisible());
    EXPECT_EQ(jStr(diskScreen(0), "Network_ID"), QStringLiteral("QV-NET000003"));
}

TEST_F(NetworkDialogsTest, SetupSendsTheStoredSettingAfterTwoConfirmationsAndOnlyWithValidAddresses)
{
    openWith(&networkScreen);
    openIp();
    // Same two confirmations as the MAC setup; neither partial answer sends.
    for (const QList<bool>& answers : {QList<bool>{false}, QList<bool>{true, false}}) {
        prompt.confirmAnswers = answers;
        click(ip->tntbtn_EthernetSetIP);
        EXPECT_TRUE(sent_.isEmpty());
    }
    prompt.confirmAnswers = {true, true};
    click(ip->tntbtn_EthernetSetIP);
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].commandId, CommandId::NetworkSet);
    EXPECT_EQ(sent_[0].caption, T("Sending the Set IP address command"));
    const QByteArray& p = sent_[0].payload;
    ASSERT_EQ(p.size(), 49) << sent_[0].error.toStdString();
    EXPECT_EQ(p.left(10), QByteArray::fromHex("A405010000" "02C0A8000A"));
    EXPECT_EQ(p.mid(27, 8), QByteArray("abc00000"));      // the password padded with "0" to 8
    EXPECT_EQ(p.mid(37, 12), QByteArray("QV-NET000001")); // the network id as 12 characters
    EXPECT_EQ(p.mid(37, 12).size(), 12);

    // A stored address that is not one (a hand-edited screen list) refuses the command, naming the field.
    store().screen(0)["Net_gateway"] = "192.168.0.300";
    sent_.clear();
    prompt.messages.clear();
    prompt.confirmAnswers = {true, true};
    click(ip->tntbtn_EthernetSetIP);
    EXPECT_TRUE(sent_.isEmpty());
    ASSERT_EQ(prompt.messages.size(), 3);
    EXPECT_TRUE(prompt.messages[2].startsWith(T("Gateway"))) << prompt.messages[2].toStdString();
    EXPECT_TRUE(prompt.messages[2].contains(QStringLiteral("192.168.0.300")));
}

TEST_F(NetworkDialogsTest, StartTheServerListensAtTheDialogsAddressAndTheMainWindowSaysSo)
{
    openWith(&serverModeScreen);
    openIp();
    ASSERT_TRUE(ip->tntbtn_Start->isEnabled());
    const int port = StartServerModeFromDialog(*ip);
    ASSERT_NE(port, 0);
    EXPECT_EQ(w->rzstspn_ServerMode->text(), ServerModeStatusText(true, QStringLiteral("127.0.0.1"), port));

    // an address of no interface of this computer
    prompt.messages.clear();
    type(ip->tntedt_ServerMode_WAN_IP, QStringLiteral("192.0.2.1"));
    click(ip->tntbtn_Start);
    // With the listen failing, the status text carries the typed address and the earlier port, and
    // the same text is shown as a prompt.
    EXPECT_NE(ServerModeState(), 1);
    const QString failed = ServerModeStatusText(false, QStringLiteral("192.0.2.1"), port);
    EXPECT_EQ(w->rzstspn_ServerMode->text(), failed);
    EXPECT_TRUE(prompt.messages.contains(failed));

    // Closing marks the main window's screen node by the screen's mode and clears its status pane.
    QTreeWidgetItem* node = w->GetScreenNode(w->projectTree(), 0);
    ASSERT_NE(node, nullptr);
    // The screen's first child is made current when it has children, else the screen node itself.
    w->projectTree()->setCurrentItem(node->childCount() > 0 ? node->child(0) : node);
    w->rzstspn_SendMessage->setText(QStringLiteral("something"));
    focus(ip->tntbtn_EthernetSetIP);
    ip->close();
    // Closing sets the node's kind from the screen's mode; here it is marked offline.
    EXPECT_EQ(nodeKind(node), NodeKind::ScreenOffline);
    EXPECT_TRUE(w->rzstspn_SendMessage->text().isEmpty());
}

TEST_F(NetworkDialogsTest, IpSetupOnTheNetworkPageOpensTheDialogAndShowsWhatItChanged)
{
    openWith(&networkScreen);
    auto* page = dialog->findChild<TNetSetupPage*>(QStringLiteral("tntbsht_NetSetup"));
    ASSERT_NE(page, nullptr);
    dialog->TntPageControl1->setCurrentWidget(page);
    pump();
    QString failure;
    // The lambda runs once an event loop turns, which the click below enters for the modal dialog.
    // It types, closes the dialog and records a failure instead of asserting, so the click can
    // return either way.
    QTimer::singleShot(0, dialog.get(), [&] {
        auto* d = qobject_cast<Ttntfrm_SocketAdvancedConfig*>(QApplication::activeModalWidget());
        if (!d) {
            failure = QStringLiteral("no IP dialog");
            return;
        }
        d->activateWindow();
        QApplication::setActiveWindow(d);
        TypeInto(d->tntedt_StaticIP_IP, QStringLiteral("192.168.0.77"));
        TypeInto(d->tntedt_StaticIP_Gateway, QStringLiteral("192.168.0.254"));
        d->close();
    });
    click(page->tntbtn_EthernetSetIP2);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), QStringLiteral("192.168.0.77"));
    EXPECT_EQ(jStr(diskScreen(0), "Net_gateway"), QStringLiteral("192.168.0.254"));
    // The page's own field shows the address the dialog stored.
    EXPECT_EQ(page->tntedt_StaticIP_IP->text(), QStringLiteral("192.168.0.77"));
}

TEST_F(NetworkDialogsTest, TheNumberFieldsOfTheOtherModeKeepTheirStoredValues)
{
    // A fixed-IP screen whose server fields (disabled here) hold values they cannot show.
    openWith([](Json& s) {
        networkScreen(s);
        s["Net_ServerPort"] = 80;
        s["Net_ServerHeartBeatInterval"] = 5;
    });
    openIp();
    EXPECT_FALSE(ip->rzspnedt_ServerMode_Heartbeat->isEnabled());
    type(ip->rzspnedt_StaticIP_Port, QStringLiteral("6002"));
    EXPECT_EQ(jInt(diskScreen(0), "Net_port"), 6002);
    // The disabled server fields are not brought into range: 80 and 5 stay as stored after an edit
    // in the other mode.
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerPort"), 80);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerHeartBeatInterval"), 5);
}

TEST_F(NetworkDialogsTest, ClosingWithTheFocusInANumberFieldTakesWhatWasTyped)
{
    struct Case {
        bool serverMode;
        const char* field;
        const char* key;
        int stored;
    };
    // What is typed is below the field's minimum: closing brings it up as leaving does.
    const Case cases[] = {
        {true, "rzspnedt_ServerMode_Heartbeat", "Net_ServerHeartBeatInterval", 20},
        {true, "rzspnedt_ServerMode_Port", "Net_ServerPort", 4000},
        {false, "rzspnedt_StaticIP_Port", "Net_port", 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        openWith([&c](Json& s) {
            c.serverMode ? serverModeScreen(s) : networkScreen(s);
            s["Net_ServerHeartBeatInterval"] = 60;
            s["Net_ServerPort"] = 6001;
            s["Net_port"] = 5005;
        });
        openIp();
        auto* field = FindNamed<QSpinBox>(ip.get(), c.field);
        ASSERT_TRUE(field->isEnabled());
        type(field, QStringLiteral("5"));
        // Escape closes the dialog with the focus still in the number field.
        key(field, Qt::Key_Escape);
        pump();
        EXPECT_FALSE(ip->isVisible());
        EXPECT_EQ(jInt(diskScreen(0), c.key), c.stored);
        // Each case reopens everything, so the IP dialog goes before the parameters dialog it
        // refers to, and the main window goes last.
        ip.reset();
        dialog.reset();
        w.reset();
    }
}
