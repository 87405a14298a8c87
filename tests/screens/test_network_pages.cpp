// The "Network Settings", "WiFi configuration" and "GPRS Settings" pages of
// the parameters dialog, driven with the keyboard and the mouse: the pages a
// send mode shows, the connection-mode radios and their panels, the checks
// of the addresses and the network id when a field is left or the dialog
// closes (a rejected text is never stored), the WiFi fields, and the GPRS
// terminal and server settings. What reaches "screenlist.json" and
// "Setup.ini" is checked on disk.
#include "network_fixture.h"

#include "model/IniFile.h"
#include "screens/FieldHelpers.h"
#include "screens/GprsSetupPage.h"
#include "screens/NetSetupPage.h"
#include "screens/WiFiSetupPage.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class NetworkPagesTest : public NetworkScreensTest {
protected:
    // Each accessor finds its page by object name; showTab and tabShown use the same names.
    TNetSetupPage& net() const { return pageNamed<TNetSetupPage>("tntbsht_NetSetup"); }
    TWiFiSetupPage& wifi() const { return pageNamed<TWiFiSetupPage>("tntbsht_WiFiSetup"); }
    TGprsSetupPage& gprsPage() const { return pageNamed<TGprsSetupPage>("tntbsht_GPRSSetup"); }

    // Switches the page control to the named tab, then pumps so that what the switch sets off has
    // run before the caller reads the page's controls.
    void showTab(const char* name)
    {
        dialog->TntPageControl1->setCurrentIndex(dialog->tabOf(QString::fromLatin1(name)));
        pump();
    }
    // Types the text and leaves the field for another.
    void typeAndLeave(QWidget* field, const QString& text, QWidget* next)
    {
        type(field, text);
        // Moving the focus away is what sets off the field's leave check; the tests pass a field
        // on the same page, the first page or the screen list.
        focus(next);
    }
};

// A network screen (send mode 2) with connection mode 2 and server mode 0, the pair the tests read
// back as fixed IP, holding the given address in Net_IP.
void fixedIp(Json& s, const char* ip)
{
    s["Screen_SendMode"] = 2;
    s["Net_ConnnectMode"] = 2;
    s["Net_ServerMode"] = 0;
    s["Net_IP"] = ip;
}

// The same send and connection mode as fixedIp, but server mode 1, so the page shows the
// server-mode panel and the Network_ID field, which holds the given id.
void serverMode(Json& s, const char* id)
{
    s["Screen_SendMode"] = 2;
    s["Net_ConnnectMode"] = 2;
    s["Net_ServerMode"] = 1;
    s["Network_ID"] = id;
}

} // namespace

TEST_F(NetworkPagesTest, TheSendModeShowsItsPage)
{
    // The first record has send mode 0, and the extra screens get send modes 2, 1 and 4 in that
    // order; the cases below pair "Screen 2" to "Screen 4" with the page of each mode.
    openWith([](Json& s) { s["Screen_SendMode"] = 0; },
             {[](Json& s) { fixedIp(s, "192.168.0.20"); }, [](Json& s) { s["Screen_SendMode"] = 1; },
              [](Json& s) { s["Screen_SendMode"] = 4; }});
    struct Case {
        const char* node;
        const char* shown; // nullptr: none of the three
    };
    const Case cases[] = {{"Screen 2", "tntbsht_NetSetup"},
                          {"Screen 3", "tntbsht_GPRSSetup"},
                          {"Screen 4", "tntbsht_WiFiSetup"},
                          {nullptr, nullptr}};
    for (const Case& c : cases) {
        // A null node selects the first top-level item, the mode-0 screen.
        clickNode(c.node ? dialogNode(QString::fromLatin1(c.node)) : dialog->tnttree_ScreenList->topLevelItem(0));
        // Exactly the named page must be shown and the other two hidden; for the null case c.shown
        // is null, so all three are expected hidden.
        for (const char* page : {"tntbsht_NetSetup", "tntbsht_GPRSSetup", "tntbsht_WiFiSetup"})
            EXPECT_EQ(tabShown(page), c.shown && QByteArray(page) == c.shown) << (c.node ? c.node : "serial") << page;
    }
}

TEST_F(NetworkPagesTest, TheConnectionModeRadiosStoreTheModeAndBringItsPanelToTheFront)
{
    openWith([](Json& s) { fixedIp(s, "192.168.0.10"); });
    TNetSetupPage& p = net();
    showTab("tntbsht_NetSetup");
    EXPECT_TRUE(p.tntradbtn_NET_STATICIP->isChecked());
    EXPECT_EQ(p.tntntbk_Ethernet->currentWidget(), p.tntpnl_Ethernet_StaticIP);
    EXPECT_TRUE(p.tntbtn_EthernetSetIP2->isVisible());
    EXPECT_EQ(p.tntedt_StaticIP_IP->text(), QStringLiteral("192.168.0.10"));
    // no type of the catalogue offers server mode
    EXPECT_FALSE(p.tntradbtn_NET_ServerMode->isEnabled());

    // Direct stores connection mode 0 and also server mode 0, brings the direct panel to the front
    // and hides the set-IP button.
    click(p.tntradbtn_NET_DIRECT);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ConnnectMode"), 0);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerMode"), 0);
    EXPECT_EQ(p.tntntbk_Ethernet->currentWidget(), p.tntpnl_Ethernet_Direct);
    EXPECT_FALSE(p.tntbtn_EthernetSetIP2->isVisible());

    click(p.tntradbtn_NET_STATICIP);
    // Going back to fixed IP stores 2 with server mode 0 again, so the pair fully encodes the
    // choice.
    EXPECT_EQ(jInt(diskScreen(0), "Net_ConnnectMode"), 2);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerMode"), 0);
    EXPECT_EQ(p.tntntbk_Ethernet->currentWidget(), p.tntpnl_Ethernet_StaticIP);

    // the port: typed values within the range are stored, a low one is raised when left
    type(p.rzspnedt_StaticIP_Port, QStringLiteral("5006"));
    // Typing alone stores an in-range port here; no leave is needed, unlike the WiFi port further
    // down.
    EXPECT_EQ(jInt(diskScreen(0), "Net_port"), 5006);
    typeAndLeave(p.rzspnedt_StaticIP_Port, QStringLiteral("80"), p.tntedt_StaticIP_IP);
    // 80 is below the lower bound of 4000, so leaving the field clamps both the control and the
    // stored Net_port to 4000.
    EXPECT_EQ(p.rzspnedt_StaticIP_Port->value(), 4000);
    EXPECT_EQ(jInt(diskScreen(0), "Net_port"), 4000);
    type(p.rzspnedt_StaticIP_Port, QStringLiteral("12000")); // the fifth digit is refused
    // Only an upper bound is checked: the value must stay at four digits whatever is done with the
    // refused fifth one.
    EXPECT_LE(p.rzspnedt_StaticIP_Port->value(), 9999);
}

TEST_F(NetworkPagesTest, AServerModeScreenKeepsItsModeUntilTheOperatorPicksAnother)
{
    openWith([](Json& s) { serverMode(s, "QV-NET000001"); });
    TNetSetupPage& p = net();
    showTab("tntbsht_NetSetup");
    // No type offers server mode: the radio shows the stored mode, disabled.
    EXPECT_TRUE(p.tntradbtn_NET_ServerMode->isChecked());
    // The radio is checked but disabled, so the operator cannot choose server mode again once they
    // leave it.
    EXPECT_FALSE(p.tntradbtn_NET_ServerMode->isEnabled());
    EXPECT_EQ(p.tntntbk_Ethernet->currentWidget(), p.tntpnl_Ethernet_ServerMode);
    // Stores of other fields, on this page and the first, keep it.
    type(page().Device_Place, QStringLiteral("Roof"));
    typeAndLeave(p.tntedt_Network_ID, QStringLiteral("QV-NET000009"), page().Device_Place);
    // Selecting the first top-level item takes the dialog off the network page, so the name below
    // is stored through the first page.
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    type(page().Device_Name, QStringLiteral("Roof screen"));
    // One read after all the stores: every typed value is present and the connection/server pair
    // is still 2/1.
    Json s = diskScreen(0);
    EXPECT_EQ(jStr(s, "Screen_place"), QStringLiteral("Roof"));
    EXPECT_EQ(jStr(s, "Network_ID"), QStringLiteral("QV-NET000009"));
    EXPECT_EQ(jInt(s, "Net_ConnnectMode"), 2);
    EXPECT_EQ(jInt(s, "Net_ServerMode"), 1);
    EXPECT_TRUE(p.tntradbtn_NET_ServerMode->isChecked());
    // The operator's pick of another mode is stored.
    showTab("tntbsht_NetSetup");
    click(p.tntradbtn_NET_STATICIP);
    // Connection mode stays 2 and only server mode drops to 0: fixed IP and server mode differ by
    // Net_ServerMode alone.
    EXPECT_EQ(jInt(diskScreen(0), "Net_ConnnectMode"), 2);
    EXPECT_EQ(jInt(diskScreen(0), "Net_ServerMode"), 0);
    EXPECT_EQ(p.tntntbk_Ethernet->currentWidget(), p.tntpnl_Ethernet_StaticIP);
}

TEST_F(NetworkPagesTest, AControlTheOperatorCannotChangeNeverRewritesItsKey)
{
    // A GPRS screen with values its disabled or hidden controls cannot show:
    // the frequency list and the packet size are always disabled, the
    // address list in this mode, the pages of other send modes and the
    // display optimisation page are hidden.
    openWith([](Json& s) {
        s["Screen_SendMode"] = 1;
        s["Screen_FreqPar"] = 2;
        s["Gprs_Unitsize"] = 500;
        s["Screen_controllerName"] = "Hall LED";
        s["Screen_ScanTime"] = 0;
        s["Net_port"] = 80;
        // Several values are ones the pages' own checks would refuse: Net_IP has an octet of 300,
        // Net_port 80 is below 4000, the WiFi port 80 is below 1024 and the WiFi mode is neither
        // AP nor STA. They must survive unchanged.
        s["Net_IP"] = "10.0.0.300";
        s["Screen_WiFi_NetPort"] = "80";
        s["Screen_WiFi_EnWiFIMode"] = "Other";
    });
    // Snapshot taken before any store, to compare key by key afterwards.
    const Json before = diskScreen(0);
    type(page().Device_Place, QStringLiteral("Yard"));
    showTab("tntbsht_GPRSSetup");
    // A second store, from another page, so that both page-level save paths are covered.
    type(gprsPage().Device_Gprsno, QStringLiteral("QV-GP000042"));
    const Json after = diskScreen(0);
    EXPECT_EQ(jStr(after, "Screen_place"), QStringLiteral("Yard"));
    EXPECT_EQ(jStr(after, "Gprs_id"), QStringLiteral("QV-GP000042"));
    // Keys the lambda does not set, such as Com_address, Com_baudrate and Net_ConnnectMode, are
    // compared too, so whatever the fixture wrote for them must also be kept.
    for (const char* key : {"Screen_FreqPar", "Gprs_Unitsize", "Screen_controllerName", "Com_address",
                            "Screen_ScanTime", "Net_port", "Net_IP", "Net_ConnnectMode", "Net_ServerMode",
                            "Screen_WiFi_NetPort", "Screen_WiFi_EnWiFIMode", "Screen_WiFi_NetIP", "Com_baudrate",
                            "Com_port"})
        EXPECT_EQ(after[key], before[key]) << key;
    // what the page shows is what is stored
    EXPECT_EQ(page().Device_Freq->currentIndex(), 2);
}

TEST_F(NetworkPagesTest, AFixedAddressIsStoredWhenLeftUnlessAnotherFixedIpScreenHasIt)
{
    openWith([](Json& s) { fixedIp(s, "192.168.0.10"); },
             {[](Json& s) { fixedIp(s, "192.168.0.20"); },
              [](Json& s) {
                  fixedIp(s, "192.168.0.30");
                  s["Net_ConnnectMode"] = 0; // a direct-link screen keeps its address unchecked
              }});
    TNetSetupPage& p = net();
    showTab("tntbsht_NetSetup");
    // The port spinner is where the focus goes, so each typed address is left for another field on
    // the same page.
    QWidget* elsewhere = p.rzspnedt_StaticIP_Port;

    struct Case {
        const char* typed;
        const char* message; // nullptr: stored
    };
    // Rows run in order and each starts from what the previous accepted row stored: .020 is
    // stored, then .30, then .10 restores the start. Only .20 clashes, because screen 2 is fixed
    // IP with that exact text.
    const Case cases[] = {
        {"192.168.0.20", "A controller has been set for the IP address, please re-set"},
        {"192.168.0.255", "Enter the IP address information is invalid, please re-enter!"},
        {"192.168.0", "Enter the IP address information is invalid, please re-enter!"},
        {"192.168.0.020", nullptr}, // texts are compared exactly
        {"192.168.0.30", nullptr},
        {"192.168.0.10", nullptr}, // the own screen never clashes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Read afresh for each row, because accepted rows change the stored address for the rows
        // that follow them.
        const QString before = jStr(diskScreen(0), "Net_IP");
        // Cleared so that only this row's prompts are compared.
        prompt.messages.clear();
        typeAndLeave(p.tntedt_StaticIP_IP, QString::fromLatin1(c.typed), elsewhere);
        if (c.message) {
            EXPECT_EQ(prompt.messages, QStringList{T(c.message)});
            EXPECT_EQ(p.tntedt_StaticIP_IP->text(), before); // the field shows the stored address again
            EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), before);
            EXPECT_EQ(QApplication::focusWidget(), p.tntedt_StaticIP_IP); // and has the focus back
            // the next store of any field keeps the stored address
            type(page().Device_Place, QStringLiteral("Hall ") + QString::fromLatin1(c.typed));
            EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), before);
        } else {
            EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
            EXPECT_EQ(jStr(diskScreen(0), "Net_IP"), QString::fromLatin1(c.typed));
        }
    }
    // The edited screen stays selected after a clash.
    typeAndLeave(p.tntedt_StaticIP_IP, QStringLiteral("192.168.0.20"), elsewhere);
    EXPECT_EQ(dialog->tnttree_ScreenList->currentItem(), dialog->tnttree_ScreenList->topLevelItem(0));
}

TEST_F(NetworkPagesTest, ANetworkIdInUseKeepsTheDialogOpenWhenItIsClosedWithTheFocusInIt)
{
    openWith([](Json& s) { serverMode(s, "QV-NET000001"); },
             {[](Json& s) { serverMode(s, "QV-NET000002"); },
              [](Json& s) {
                  fixedIp(s, "192.168.0.9");
                  // Only server-mode screens count for id clashes, so taking this id is allowed.
                  s["Network_ID"] = "QV-NET000003"; // not a server-mode screen
              }});
    TNetSetupPage& p = net();
    showTab("tntbsht_NetSetup");
    ASSERT_TRUE(p.tntedt_Network_ID->isVisible());

    typeAndLeave(p.tntedt_Network_ID, QStringLiteral("QV-NET000003"), dialog->tnttree_ScreenList);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(jStr(diskScreen(0), "Network_ID"), QStringLiteral("QV-NET000003"));

    // Typed but not left: the close below is what has to run the check.
    type(p.tntedt_Network_ID, QStringLiteral("QV-NET000002"));
    prompt.messages.clear();
    // Closing runs the same check as leaving the field. The clash with screen 1 keeps the dialog
    // visible and leaves both the record and the field at QV-NET000003.
    dialog->close();
    pump();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompt.messages, QStringList{T("A controller has been set for the network ID, please re-set")});
    EXPECT_EQ(jStr(diskScreen(0), "Network_ID"), QStringLiteral("QV-NET000003"));
    EXPECT_EQ(p.tntedt_Network_ID->text(), QStringLiteral("QV-NET000003"));
    // The field shows the stored id again: the next close goes through.
    focus(p.tntedt_Network_ID);
    dialog->close();
    pump();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NetworkPagesTest, NetworkIdsThatServerModeTakesForOneControllerClash)
{
    // Server mode pads an id with "0" to the 12 characters of the field: the
    // controller "NET004200000" is the one of a screen whose id is "NET0042".
    openWith([](Json& s) { serverMode(s, "QV-NET000001"); }, {[](Json& s) { serverMode(s, "NET0042"); }});
    TNetSetupPage& p = net();
    showTab("tntbsht_NetSetup");
    ASSERT_TRUE(p.tntedt_Network_ID->isVisible());
    const QString clash = T("A controller has been set for the network ID, please re-set");
    struct Case {
        const char* typed;
        bool clashes;
    };
    // Worked padding: NET00420 and NET0042 both become NET004200000, the same controller; NET004
    // becomes NET004000000 and NET0043 becomes NET004300000, which differ.
    const Case cases[] = {
        {"NET004200000", true}, {"NET00420", true}, {"NET0042", true}, // one controller
        {"NET004", false},      {"NET0043", false},                   // others
    };
    // Tracks what screen 0 should hold: clashing rows leave it alone, accepted rows replace it.
    QString stored = QStringLiteral("QV-NET000001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.messages.clear();
        typeAndLeave(p.tntedt_Network_ID, QString::fromLatin1(c.typed), page().Device_Place);
        if (c.clashes) {
            EXPECT_EQ(prompt.messages, QStringList{clash});
        } else {
            EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
            stored = QString::fromLatin1(c.typed);
        }
        EXPECT_EQ(jStr(diskScreen(0), "Network_ID"), stored);
        // The other screen's id is never rewritten, not even to its padded form.
        EXPECT_EQ(jStr(diskScreen(1), "Network_ID"), QStringLiteral("NET0042"));
    }
}

TEST_F(NetworkPagesTest, TheWiFiPageStoresItsModeNameAddressAndPort)
{
    openWith([](Json& s) { s["Screen_SendMode"] = 4; });
    TWiFiSetupPage& p = wifi();
    showTab("tntbsht_WiFiSetup");
    // A record that sets only the send mode shows AP and port 5005.
    EXPECT_TRUE(p.tntradbtn_AP->isChecked());
    // The label joins the translated name caption with a mode-dependent hint in parentheses; for
    // AP this is the first hint.
    EXPECT_EQ(p.tntlbl_AP_NetName->text(), T("Network Name") + "(" + T("ZO-ZuVa") + ")");
    EXPECT_EQ(p.rzspedt_AP_Port->value(), 5005);
    EXPECT_FALSE(p.tntbtn_WiFiHelp->isVisible()); // no setup guide in this folder

    click(p.tntradbtn_STA);
    // The mode is stored as the text "STA", not as an index.
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_EnWiFIMode"), QStringLiteral("STA"));
    EXPECT_EQ(p.tntlbl_AP_NetName->text(), T("Network Name") + "(" + T("Wireless router") + ")");

    type(p.tntedt_AP_NetName, QStringLiteral("Hall WiFi"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_Name"), QStringLiteral("Hall WiFi"));

    for (const char* refused : {"192.168.1.0", "192.168.1.255", "192.168.1"}) {
        prompt.messages.clear();
        typeAndLeave(p.tntedt_AP_IPAddr, QString::fromLatin1(refused), p.tntedt_AP_NetName);
        EXPECT_EQ(prompt.messages, QStringList{T("Enter the IP address information is invalid, please re-enter!")})
            << refused;
        EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_NetIP"), QStringLiteral("192.168.100.1"));
        EXPECT_EQ(p.tntedt_AP_IPAddr->text(), QStringLiteral("192.168.100.1"));
    }
    prompt.messages.clear();
    typeAndLeave(p.tntedt_AP_IPAddr, QStringLiteral("192.168.1.7"), p.tntedt_AP_NetName);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_NetIP"), QStringLiteral("192.168.1.7"));

    // The port is stored when it is left, within 1024..9999, as the text the record keeps.
    type(p.rzspedt_AP_Port, QStringLiteral("6000"));
    // Unlike the Ethernet port, typing alone stores nothing: the record still holds 5005.
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_NetPort"), QStringLiteral("5005"));
    focus(p.tntedt_AP_NetName);
    // Compared as Json("6000"), so the stored value is a string, not a number.
    EXPECT_EQ(diskScreen(0)["Screen_WiFi_NetPort"], Json("6000"));
    typeAndLeave(p.rzspedt_AP_Port, QStringLiteral("80"), p.tntedt_AP_NetName);
    // 80 is below 1024, so leaving the field raises it to 1024 and stores that text.
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_NetPort"), QStringLiteral("1024"));

    // The module's configuration page opens in the browser.
    QList<QUrl> opened;
    // Swaps in a recorder so that no browser is started; it is reset to nullptr straight after.
    SetExternalUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Emits the label's link signal with its own text; the only check is that the opener receives
    // kModuleSetupUrl.
    p.tntlbl_WiFi_Setup->linkActivated(p.tntlbl_WiFi_Setup->text());
    SetExternalUrlOpener(nullptr);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(TWiFiSetupPage::kModuleSetupUrl))});
}

TEST_F(NetworkPagesTest, TheGprsPageStoresTheTerminalAndKeepsTheServerInSetupIni)
{
    // Written before the dialog opens, so the page reads the server from Setup.ini when it is
    // shown.
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_IP"), QStringLiteral("10.1.1.1"));
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), QStringLiteral("8001"));
    openWith([](Json& s) { s["Screen_SendMode"] = 1; });
    TGprsSetupPage& p = gprsPage();
    showTab("tntbsht_GPRSSetup");
    EXPECT_EQ(p.Device_GprsServerIP->text(), QStringLiteral("10.1.1.1"));
    EXPECT_EQ(p.rzspnedt_Device_GprsPort->value(), 8001);
    // The packet size is disabled and the interval shows 2000 on a record that sets only the send
    // mode.
    EXPECT_FALSE(p.Device_GprsPageSize->isEnabled());
    EXPECT_EQ(p.Device_GprsPagetime->value(), 2000);

    // the terminal: SIM digits only, the id, the packet interval
    type(p.Device_GprsPhone, QStringLiteral("138-0013-8000"));
    // The dashes are dropped: 138-0013-8000 is stored as 13800138000.
    EXPECT_EQ(jStr(diskScreen(0), "Gprs_sim"), QStringLiteral("13800138000"));
    type(p.Device_Gprsno, QStringLiteral("QV-GP000777"));
    EXPECT_EQ(jStr(diskScreen(0), "Gprs_id"), QStringLiteral("QV-GP000777"));
    type(p.Device_GprsPagetime, QStringLiteral("2500"));
    EXPECT_EQ(jInt(diskScreen(0), "Gprs_Unittime"), 2500);

    // the server of this computer: in "Setup.ini", not in the screen
    const QString setup = path(QStringLiteral("Setup.ini"));
    type(p.Device_GprsServerIP, QStringLiteral("10.0.0.5"));
    type(p.rzspnedt_Device_GprsPort, QStringLiteral("9100"));
    // A new IniFile is made for each read, so the values come from the file on disk.
    EXPECT_EQ(IniFile(setup).readString(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_IP"), {}),
              QStringLiteral("10.0.0.5"));
    EXPECT_EQ(IniFile(setup).readInteger(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), 0), 9100);
    // The screen record never gets the server key.
    EXPECT_FALSE(diskScreen(0).contains("ZI-DIRA_SERVER_IP"));

    // a missing "Setup.ini" is not made by the page
    ASSERT_TRUE(QFile::remove(setup));
    type(p.Device_GprsServerIP, QStringLiteral("10.0.0.6"));
    EXPECT_FALSE(QFile::exists(setup));
}

TEST_F(NetworkPagesTest, StartServiceStartsTheGprsServerOnceAndAsksBeforeARestart)
{
    openWith([](Json& s) { s["Screen_SendMode"] = 1; });
    TGprsSetupPage& p = gprsPage();
    showTab("tntbsht_GPRSSetup");
    int restarts = 0;
    // The restart hook is replaced by a counter, so no real restart takes place.
    p.setRestartProgram([&] { ++restarts; });
    type(p.Device_GprsServerIP, QStringLiteral("127.0.0.1"));
    type(p.rzspnedt_Device_GprsPort, QStringLiteral("8123"));

    // The fake server reports failure: nothing is marked started, and the main window and the
    // dialog both show the failure text with the IP and port that were typed.
    gprs->setStartResult(false);
    click(p.tntbtn_Start_Gprs_Server);
    const QString failed = T("ZI-DIRA server start failed! (IP:%1, Port:%2)").arg("127.0.0.1").arg(8123);
    EXPECT_FALSE(w->GprsServerStarted());
    EXPECT_EQ(w->rzstspn_Server_Status->text(), failed);
    EXPECT_EQ(dialog->rzstspn_DeviceStatus->text(), failed);

    gprs->setStartResult(true);
    click(p.tntbtn_Start_Gprs_Server);
    // The fake records what it was started with: the IP as bytes and the port from the spinner.
    EXPECT_EQ(gprs->startedIp(), QByteArray("127.0.0.1"));
    EXPECT_EQ(gprs->startedPort(), 8123);
    EXPECT_TRUE(w->GprsServerStarted());
    // A successful start also sets off the GPRS list timer on the main window.
    EXPECT_TRUE(w->tmr_GPRSList->isActive());
    EXPECT_EQ(w->rzstspn_Server_Status->text(),
              T("ZI-DIRA server has started successfully! (IP:%1; port:%2)").arg("127.0.0.1").arg(8123));

    // Running: a second start only by a restart of the program, after the question.
    prompt.messages.clear();
    // Answers are taken in order: the first click is refused, so no restart happens; the next
    // click is accepted, giving exactly one restart.
    prompt.confirmAnswers = {false};
    click(p.tntbtn_Start_Gprs_Server);
    EXPECT_EQ(prompt.messages, QStringList{T("GPRS server restart, the software will automatically re-start, continue?")});
    EXPECT_EQ(restarts, 0);
    prompt.confirmAnswers = {true};
    click(p.tntbtn_Start_Gprs_Server);
    EXPECT_EQ(restarts, 1);
}

TEST_F(NetworkPagesTest, ClosingWithTheFocusInAFieldTakesWhatWasTypedAsLeavingItDoes)
{
    struct Case {
        int sendMode;
        const char* page;
        const char* field;
        const char* typed;
        const char* key;
        // Held as Json so that a row can expect a string (the WiFi port) or a number (Net_port,
        // Gprs_Unittime).
        Json stored;
    };
    const Case cases[] = {
        {4, "tntbsht_WiFiSetup", "tntedt_AP_IPAddr", "192.168.1.7", "Screen_WiFi_NetIP", "192.168.1.7"},
        {4, "tntbsht_WiFiSetup", "rzspedt_AP_Port", "6000", "Screen_WiFi_NetPort", "6000"},
        {4, "tntbsht_WiFiSetup", "rzspedt_AP_Port", "80", "Screen_WiFi_NetPort", "1024"},
        {2, "tntbsht_NetSetup", "rzspnedt_StaticIP_Port", "80", "Net_port", 4000},
        {1, "tntbsht_GPRSSetup", "Device_GprsPagetime", "7", "Gprs_Unittime", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // Each row opens a new dialog. Net_ConnnectMode 2 makes the fixed-IP port field the one
        // shown for send mode 2; the other modes do not use it.
        openWith([&c](Json& s) {
            s["Screen_SendMode"] = c.sendMode;
            s["Net_ConnnectMode"] = 2; // a fixed-IP network screen
        });
        showTab(c.page);
        auto* field = control<QWidget>(c.field);
        type(field, QString::fromLatin1(c.typed));
        // Escape closes the dialog while the focus is still in the field, so the close has to take
        // the typed value.
        key(field, Qt::Key_Escape);
        pump();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
        EXPECT_EQ(diskScreen(0)[c.key], c.stored);
        // Both are released so that the next row's openWith builds a new window and dialog.
        dialog.reset();
        w.reset();
    }

    // A refused address is said, and the dialog stays open with the stored one.
    openWith([](Json& s) { s["Screen_SendMode"] = 4; });
    showTab("tntbsht_WiFiSetup");
    type(wifi().tntedt_AP_IPAddr, QStringLiteral("192.168.1.255"));
    key(wifi().tntedt_AP_IPAddr, Qt::Key_Escape);
    pump();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompt.messages, QStringList{T("Enter the IP address information is invalid, please re-enter!")});
    EXPECT_EQ(jStr(diskScreen(0), "Screen_WiFi_NetIP"), QStringLiteral("192.168.1.7"));
    EXPECT_EQ(wifi().tntedt_AP_IPAddr->text(), QStringLiteral("192.168.1.7"));
}

TEST_F(NetworkPagesTest, TheGprsServerPortEndsAt65535)
{
    writeSetup(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), QStringLiteral("65530"));
    openWith([](Json& s) { s["Screen_SendMode"] = 1; });
    TGprsSetupPage& p = gprsPage();
    showTab("tntbsht_GPRSSetup");
    EXPECT_EQ(p.rzspnedt_Device_GprsPort->value(), 65530);
    // Reads Setup.ini from disk on each call.
    auto storedPort = [this] {
        return IniFile(path(QStringLiteral("Setup.ini")))
            .readInteger(QStringLiteral("ZI-DIRA"), QStringLiteral("ZI-DIRA_SERVER_PORT"), 0);
    };
    // 65536 is one past the largest port; only the bound is checked, for both the control and the
    // file.
    type(p.rzspnedt_Device_GprsPort, QStringLiteral("65536"));
    focus(p.Device_Gprsno);
    EXPECT_LE(p.rzspnedt_Device_GprsPort->value(), 65535);
    EXPECT_LE(storedPort(), 65535);
    type(p.rzspnedt_Device_GprsPort, QStringLiteral("65535"));
    // Up at 65535 does not go past it, and leaving the field stores exactly 65535.
    key(p.rzspnedt_Device_GprsPort, Qt::Key_Up);
    focus(p.Device_Gprsno);
    EXPECT_EQ(p.rzspnedt_Device_GprsPort->value(), 65535);
    EXPECT_EQ(storedPort(), 65535);
}
