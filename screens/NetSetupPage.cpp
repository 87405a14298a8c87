/*
 * Builds the Network Settings page and maps its three connection-mode radios onto the keys
 * Net_ConnnectMode and Net_ServerMode, with one stacked panel per mode. Radio clicks and port
 * changes go through the dialog's send-mode change handler. The address and the network id are
 * stored only through their exit checks, which refuse a malformed address or a value that another
 * screen in the matching mode holds. Closing runs the check of the focused field through canClose.
 * The MAC and IP Setup buttons open modal dialogs for the selected screen.
 */
#include "screens/NetSetupPage.h"

#include "model/DocumentStore.h"
#include "screens/DeviceList.h"
#include "screens/EthernetSetMac.h"
#include "screens/SocketAdvancedConfig.h"
#include "screens/logic/NetworkChecks.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova {

TNetSetupPage::TNetSetupPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_NetSetup"));
    createControls();
    connectFields();
}

const char* TNetSetupPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "Network Settings"); }

void TNetSetupPage::createControls()
{
    auto* page = new QVBoxLayout(this);
    TntGroupBox_Net = Named(new QGroupBox(ktrNet("Connection Mode"), this), "TntGroupBox_Net");
    auto* box = new QVBoxLayout(TntGroupBox_Net);

    auto* radios = new QHBoxLayout;
    tntradbtn_NET_DIRECT = Named(new QRadioButton(ktrNet("Direct link"), TntGroupBox_Net), "tntradbtn_NET_DIRECT");
    tntradbtn_NET_STATICIP =
        Named(new QRadioButton(ktrNet("Fixed IP mode"), TntGroupBox_Net), "tntradbtn_NET_STATICIP");
    tntradbtn_NET_ServerMode =
        Named(new QRadioButton(ktrNet("Server mode"), TntGroupBox_Net), "tntradbtn_NET_ServerMode");
    // The button group makes the three radios exclusive: checking one unchecks the others.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {tntradbtn_NET_DIRECT, tntradbtn_NET_STATICIP, tntradbtn_NET_ServerMode}) {
        group->addButton(r);
        radios->addWidget(r);
    }
    radios->addStretch(1);
    box->addLayout(radios);

    // One panel per connection mode; the mode's panel is in front.
    tntntbk_Ethernet = Named(new QStackedWidget(TntGroupBox_Net), "tntntbk_Ethernet");
    tntpnl_Ethernet_Direct = Named(new QWidget(tntntbk_Ethernet), "tntpnl_Ethernet_Direct");
    auto* direct = new QVBoxLayout(tntpnl_Ethernet_Direct);
    QLabel* directNote = TextLabel("The controller is in this computer's local network: commands reach it by "
                                   "broadcast, no address is needed.",
                                   tntpnl_Ethernet_Direct);
    directNote->setWordWrap(true);
    direct->addWidget(directNote);
    direct->addStretch(1);

    tntpnl_Ethernet_StaticIP = Named(new QWidget(tntntbk_Ethernet), "tntpnl_Ethernet_StaticIP");
    auto* fixed = new QFormLayout(tntpnl_Ethernet_StaticIP);
    // At most 15 characters, the length of the longest dotted address, 255.255.255.255.
    tntedt_StaticIP_IP = FilteredEdit(tntpnl_Ethernet_StaticIP, "tntedt_StaticIP_IP", 15, &IsIpAddressChar);
    // The fixed-IP port runs 4000..9999, narrower than the GPRS server port.
    rzspnedt_StaticIP_Port = RangeSpin(tntpnl_Ethernet_StaticIP, "rzspnedt_StaticIP_Port", 4000, 9999);
    fixed->addRow(TextLabel("IP address", tntpnl_Ethernet_StaticIP), tntedt_StaticIP_IP);
    fixed->addRow(TextLabel("Port", tntpnl_Ethernet_StaticIP), rzspnedt_StaticIP_Port);

    tntpnl_Ethernet_ServerMode = Named(new QWidget(tntntbk_Ethernet), "tntpnl_Ethernet_ServerMode");
    auto* server = new QFormLayout(tntpnl_Ethernet_ServerMode);
    // Network id: up to 12 characters that pass IsNetworkIdChar.
    tntedt_Network_ID = FilteredEdit(tntpnl_Ethernet_ServerMode, "tntedt_Network_ID", 12, &IsNetworkIdChar);
    server->addRow(TextLabel("Network ID(12 bytes)", tntpnl_Ethernet_ServerMode), tntedt_Network_ID);

    // Stack order is Direct, Fixed IP, Server; ShowConnectionPanel selects a panel by widget, not
    // by index.
    for (QWidget* panel : {tntpnl_Ethernet_Direct, tntpnl_Ethernet_StaticIP, tntpnl_Ethernet_ServerMode})
        tntntbk_Ethernet->addWidget(panel);
    box->addWidget(tntntbk_Ethernet);

    auto* buttons = new QHBoxLayout;
    tntbtn_EthernetSetIP2 = Named(new QPushButton(ktrNet("IP Setup"), TntGroupBox_Net), "tntbtn_EthernetSetIP2");
    tntbtn_EthernetSetMAC = Named(new QPushButton(ktrNet("MAC Setup"), TntGroupBox_Net), "tntbtn_EthernetSetMAC");
    for (QPushButton* b : {tntbtn_EthernetSetIP2, tntbtn_EthernetSetMAC}) {
        // With auto-default off, Enter in a field does not open the MAC or IP dialog.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    box->addLayout(buttons);

    page->addWidget(TntGroupBox_Net);
    page->addStretch(1);
}

void TNetSetupPage::connectFields()
{
    TFrm_DeviceList& d = dialog();
    // A typed port is stored as it changes, and as leaving the field (or
    // closing the dialog) brings it into range.
    connect(rzspnedt_StaticIP_Port, &QSpinBox::valueChanged, this, [&d] { d.tntcbb_Device_SendModeChange(); });
    // The three radios share the dialog's send-mode change handler; the stored mode decides the
    // panel in storeScreen.
    connect(tntradbtn_NET_DIRECT, &QRadioButton::clicked, this, [this] { tntradbtn_NET_DIRECTClick(); });
    connect(tntradbtn_NET_STATICIP, &QRadioButton::clicked, this, [this] { tntradbtn_NET_STATICIPClick(); });
    connect(tntradbtn_NET_ServerMode, &QRadioButton::clicked, this, [this] { tntradbtn_NET_ServerModeClick(); });
    // The checks on leaving a field; at closing the other screens in the
    // matching mode are compared, whatever the radios show.
    m_exits.watch(
        tntedt_StaticIP_IP, [this] { return tntedt_StaticIP_IPExit(); }, [this] { return checkFixedIp(true); });
    m_exits.watch(
        tntedt_Network_ID, [this] { return tntedt_Network_IDExit(); }, [this] { return checkNetworkId(true); });
    connect(tntbtn_EthernetSetMAC, &QPushButton::clicked, this, [this] { tntbtn_EthernetSetMACClick(); });
    connect(tntbtn_EthernetSetIP2, &QPushButton::clicked, this, [this] { tntbtn_EthernetSetIP2Click(); });
}

void TNetSetupPage::enableEditor(int, bool on)
{
    // Radios are skipped, so the server-mode radio keeps the state that ApplyServerModeValid gave
    // it.
    for (QWidget* w : TntGroupBox_Net->findChildren<QWidget*>())
        if (!qobject_cast<QRadioButton*>(w))
            w->setEnabled(on);
}

void TNetSetupPage::ApplyServerModeValid(const ControllerTypeRecord& type)
{
    // The server-mode radio is enabled only when the type record's Network_ServerMode_Valid flag
    // is set.
    tntradbtn_NET_ServerMode->setEnabled(type.flag("Network_ServerMode_Valid"));
}

void TNetSetupPage::tntradbtn_NET_DIRECTClick() { dialog().tntcbb_Device_SendModeChange(); }
void TNetSetupPage::tntradbtn_NET_STATICIPClick() { dialog().tntcbb_Device_SendModeChange(); }
void TNetSetupPage::tntradbtn_NET_ServerModeClick() { dialog().tntcbb_Device_SendModeChange(); }

void TNetSetupPage::ShowConnectionPanel(int connectMode, int serverMode)
{
    // Mode 0 is a direct link with no address, so IP Setup is hidden; for mode 2, serverMode picks
    // the panel: 2 and 1 give the server panel, 2 and 0 the fixed-IP panel. Any other mode leaves
    // the panel and the button as they were.
    if (connectMode == 0) {
        tntntbk_Ethernet->setCurrentWidget(tntpnl_Ethernet_Direct);
        tntbtn_EthernetSetIP2->hide();
    } else if (connectMode == 2) {
        tntntbk_Ethernet->setCurrentWidget(serverMode == 1 ? tntpnl_Ethernet_ServerMode : tntpnl_Ethernet_StaticIP);
        tntbtn_EthernetSetIP2->show();
    }
}

void TNetSetupPage::loadScreen(int s, const ControllerTypeMatch& type)
{
    const Json& screen = dialog().store().screen(s);
    ApplyServerModeValid(type.record);
    const int connectMode = jInt(screen, "Net_ConnnectMode");
    const int serverMode = jInt(screen, "Net_ServerMode");
    // A connectMode other than 0 or 2 checks no radio, so the radios stay as they were.
    if (connectMode == 0)
        tntradbtn_NET_DIRECT->setChecked(true);
    else if (connectMode == 2)
        (serverMode == 1 ? tntradbtn_NET_ServerMode : tntradbtn_NET_STATICIP)->setChecked(true);
    ShowConnectionPanel(connectMode, serverMode);
    // All three fields are filled whatever the mode, so switching mode shows the screen's stored
    // address, port and id.
    tntedt_StaticIP_IP->setText(jStr(screen, "Net_IP"));
    rzspnedt_StaticIP_Port->setValue(jInt(screen, "Net_port"));
    tntedt_Network_ID->setText(jStr(screen, "Network_ID"));
}

void TNetSetupPage::storeScreen(int, DeviceStoreContext& context)
{
    Json& screen = *context.record;
    const TFrm_DeviceList& d = dialog();
    // What the operator can change now; a checked radio that is disabled
    // (server mode that the type does not offer) keeps the stored mode.
    const bool ipEditable = d.isEditable(tntedt_StaticIP_IP);
    const bool portEditable = d.isEditable(rzspnedt_StaticIP_Port);
    QRadioButton* checked = nullptr;
    // A checked radio that is disabled is not taken, so checked stays null.
    for (QRadioButton* r : {tntradbtn_NET_DIRECT, tntradbtn_NET_STATICIP, tntradbtn_NET_ServerMode})
        if (r->isChecked() && d.isEditable(r))
            checked = r;
    ApplyServerModeValid(context.type);
    // The address field holds the stored address or one its check took.
    if (ipEditable)
        jSet(screen, "Net_IP", tntedt_StaticIP_IP->text());
    // With no editable checked radio, both mode keys keep their stored values.
    if (checked == tntradbtn_NET_DIRECT) {
        screen["Net_ConnnectMode"] = 0;
        screen["Net_ServerMode"] = 0;
    } else if (checked == tntradbtn_NET_STATICIP) {
        screen["Net_ConnnectMode"] = 2;
        screen["Net_ServerMode"] = 0;
    } else if (checked == tntradbtn_NET_ServerMode) {
        screen["Net_ConnnectMode"] = 2;
        screen["Net_ServerMode"] = 1;
    }
    // The panel follows the stored keys rather than the radios; for example, a disabled server
    // radio leaves the stored mode's panel in front.
    ShowConnectionPanel(jInt(screen, "Net_ConnnectMode"), jInt(screen, "Net_ServerMode"));
    if (portEditable)
        screen["Net_port"] = rzspnedt_StaticIP_Port->value();
}

// True when no watched field has the focus or the focused one holds what is stored; false keeps
// the dialog open.
bool TNetSetupPage::canClose() { return m_exits.checkFocusedField(); }

void TNetSetupPage::reselectEditedScreen()
{
    // Nothing happens when no tree node shows the edited screen.
    if (QTreeWidgetItem* node = FindScreenNode(dialog(), dialog().SelectedScreenIndex))
        dialog().tnttree_ScreenList->setCurrentItem(node);
}

bool TNetSetupPage::checkFixedIp(bool atClose)
{
    const Json& list = dialog().store().screenList();
    const int s = dialog().SelectedScreenIndex;
    // The address must be a dotted IPv4 address without edge values, and no other screen in the
    // matching mode may hold it; the format check runs first, so a malformed text shows its own
    // message.
    return StoreCheckedField(
        dialog(), &dialog(), s, tntedt_StaticIP_IP, "Net_IP",
        [&](const QString& text) {
            FieldRefusal refusal = AddressRefusal(text, false);
            if (refusal.message.isEmpty() && FindIpClash(list, s, text, ClashScope::MatchingMode) >= 0)
                refusal.message = IpClashMessage();
            return refusal;
        },
        [this, atClose] {
            // Outside closing, a refusal puts the tree selection back on the edited screen, while
            // RejectField returns the focus to the field.
            if (!atClose)
                reselectEditedScreen();
        });
}

bool TNetSetupPage::checkNetworkId(bool atClose)
{
    const Json& list = dialog().store().screenList();
    const int s = dialog().SelectedScreenIndex;
    return StoreCheckedField(
        dialog(), &dialog(), s, tntedt_Network_ID, "Network_ID",
        [&](const QString& text) {
            // Any text passes the format test; only a clash with another screen in the matching
            // mode refuses it, with the default Information icon.
            FieldRefusal refusal;
            if (FindNetworkIdClash(list, s, text, ClashScope::MatchingMode) >= 0)
                refusal.message = NetworkIdClashMessage();
            return refusal;
        },
        [this, atClose] {
            if (!atClose)
                reselectEditedScreen();
        });
}

void TNetSetupPage::tntbtn_EthernetSetMACClick()
{
    // A negative index means no selected screen, and nothing is opened.
    const int s = dialog().selectedScreen();
    if (s < 0)
        return;
    // The form lives on the stack and is destroyed when exec returns.
    TFrm_EthernetSetMAC form(dialog(), s);
    form.exec();
}

void TNetSetupPage::tntbtn_EthernetSetIP2Click()
{
    const int s = dialog().selectedScreen();
    if (s < 0)
        return;
    {
        Ttntfrm_SocketAdvancedConfig form(dialog(), s);
        form.ModeSwitchAllowed = 0; // the connection mode is chosen on this page
        form.exec();
    }
    // The page shows what the dialog changed.
    dialog().tnttree_ScreenListClick();
}

} // namespace kestrova
