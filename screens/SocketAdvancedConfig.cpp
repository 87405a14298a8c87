/*
 * The controller IP dialog for one screen of the device list: it switches between fixed IP mode
 * and server mode, edits the screen's addresses, the server address and port, the heartbeat and
 * the network ID, sends the set-IP command and starts the server. LoadNetwork copies the stored
 * screen into the fields with m_loading raised. Number fields write back through SaveNetwork into
 * m_owner.EditScreen. Text fields are stored by StoreCheckedField when the m_exits guards see them
 * left, or at closing. m_loading and m_closed both stop SaveNetwork from writing, so neither
 * loading nor the dialog going away stores anything.
 */
#include "screens/SocketAdvancedConfig.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "link/Payloads.h"
#include "link/ServerMode.h"
#include "model/DocumentStore.h"
#include "screens/DeviceList.h"
#include "screens/logic/NetworkChecks.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

QString ServerModeStatusText(bool running, const QString& ip, int port)
{
    return running ? ktrNet("Server mode is running (IP:%1; port:%2)").arg(ip).arg(port)
                   : ktrNet("Server mode start failed! (IP:%1, Port:%2)").arg(ip).arg(port);
}

// With no parent given, the owning device list dialog becomes the parent. m_screen is the index
// into the store's screen list that every load, save and check below uses.
Ttntfrm_SocketAdvancedConfig::Ttntfrm_SocketAdvancedConfig(TFrm_DeviceList& owner, int screenIndex,
                                                           QWidget* parent)
    : TFormDialog(parent ? parent : &owner), m_owner(owner), m_screen(screenIndex)
{
    setObjectName(QStringLiteral("tntfrm_SocketAdvancedConfig"));
    setWindowTitle(
        ScreenDialogTitle(owner, screenIndex, QT_TRANSLATE_NOOP("Kestrova", "Controller IP configuration")));
    // The controls must exist before connectFields, which takes their pointers.
    createControls();
    connectFields();
}

void Ttntfrm_SocketAdvancedConfig::createControls()
{
    auto* root = new QVBoxLayout(this);

    tntgrpbx_ConnectMode = Named(new QGroupBox(ktrNet("Connection Mode"), this), "tntgrpbx_ConnectMode");
    auto* modes = new QHBoxLayout(tntgrpbx_ConnectMode);
    tntradbtn_NET_STATICIP =
        Named(new QRadioButton(ktrNet("Fixed IP mode"), tntgrpbx_ConnectMode), "tntradbtn_NET_STATICIP");
    tntradbtn_NET_ServerMode =
        Named(new QRadioButton(ktrNet("Server mode"), tntgrpbx_ConnectMode), "tntradbtn_NET_ServerMode");
    // The button group keeps exactly one of the two connection modes checked.
    auto* group = new QButtonGroup(this);
    group->addButton(tntradbtn_NET_STATICIP);
    group->addButton(tntradbtn_NET_ServerMode);
    modes->addWidget(tntradbtn_NET_STATICIP);
    modes->addWidget(tntradbtn_NET_ServerMode);
    modes->addStretch(1);
    root->addWidget(tntgrpbx_ConnectMode);

    tntgrpbx_ScreenIP = Named(new QGroupBox(ktrNet("Screen IP Information"), this), "tntgrpbx_ScreenIP");
    auto* ip = new QGridLayout(tntgrpbx_ScreenIP);
    // Fifteen characters is the length of the longest dotted address, such as 255.255.255.255.
    tntedt_StaticIP_IP = FilteredEdit(tntgrpbx_ScreenIP, "tntedt_StaticIP_IP", 15, &IsIpAddressChar);
    tntedt_StaticIP_SubnetMask = FilteredEdit(tntgrpbx_ScreenIP, "tntedt_StaticIP_SubnetMask", 15, &IsIpAddressChar);
    tntedt_StaticIP_Gateway = FilteredEdit(tntgrpbx_ScreenIP, "tntedt_StaticIP_Gateway", 15, &IsIpAddressChar);
    tntlbl_StaticIP_Port = TextLabel("Port", tntgrpbx_ScreenIP, "tntlbl_StaticIP_Port");
    // Both ports are limited to 4000–9999, so a stored value outside that range is shown clamped.
    rzspnedt_StaticIP_Port = RangeSpin(tntgrpbx_ScreenIP, "rzspnedt_StaticIP_Port", 4000, 9999);
    ip->addWidget(TextLabel("IP address", tntgrpbx_ScreenIP), 0, 0);
    ip->addWidget(tntedt_StaticIP_IP, 0, 1);
    ip->addWidget(TextLabel("Subnet mask", tntgrpbx_ScreenIP), 0, 2);
    ip->addWidget(tntedt_StaticIP_SubnetMask, 0, 3);
    ip->addWidget(TextLabel("Gateway", tntgrpbx_ScreenIP), 1, 0);
    ip->addWidget(tntedt_StaticIP_Gateway, 1, 1);
    ip->addWidget(tntlbl_StaticIP_Port, 1, 2);
    ip->addWidget(rzspnedt_StaticIP_Port, 1, 3);
    root->addWidget(tntgrpbx_ScreenIP);

    tntgrpbx_ServerIP = Named(new QGroupBox(ktrNet("Server IP Information"), this), "tntgrpbx_ServerIP");
    auto* server = new QGridLayout(tntgrpbx_ServerIP);
    tntedt_ServerMode_WAN_IP = FilteredEdit(tntgrpbx_ServerIP, "tntedt_ServerMode_WAN_IP", 15, &IsIpAddressChar);
    rzspnedt_ServerMode_Port = RangeSpin(tntgrpbx_ServerIP, "rzspnedt_ServerMode_Port", 4000, 9999);
    // 5010 only lasts until LoadNetwork sets the stored server port.
    rzspnedt_ServerMode_Port->setValue(5010);
    tntbtn_Start = Named(new QPushButton(ktrNet("Start the server"), tntgrpbx_ServerIP), "tntbtn_Start");
    // Without auto-default, pressing Enter in a field does not start the server.
    tntbtn_Start->setAutoDefault(false);
    server->addWidget(TextLabel("Server IP address", tntgrpbx_ServerIP), 0, 0);
    server->addWidget(tntedt_ServerMode_WAN_IP, 0, 1);
    server->addWidget(TextLabel("Server port", tntgrpbx_ServerIP), 0, 2);
    server->addWidget(rzspnedt_ServerMode_Port, 0, 3);
    server->addWidget(tntbtn_Start, 1, 3);
    root->addWidget(tntgrpbx_ServerIP);

    tntgrpbx_Heartbeat = Named(new QGroupBox(ktrNet("Screen heartbeat information"), this), "tntgrpbx_Heartbeat");
    auto* beat = new QGridLayout(tntgrpbx_Heartbeat);
    tntlbl_ServerMode_Password =
        TextLabel("Server access password(8 bytes)", tntgrpbx_Heartbeat, "tntlbl_ServerMode_Password");
    tntedt_ServerMode_Password = Named(new QLineEdit(tntgrpbx_Heartbeat), "tntedt_ServerMode_Password");
    // The password is limited to 8 characters, as its label says, and is shown masked.
    tntedt_ServerMode_Password->setMaxLength(8);
    tntedt_ServerMode_Password->setEchoMode(QLineEdit::Password);
    // The heartbeat interval runs from 20 to 255 and is shown in seconds.
    rzspnedt_ServerMode_Heartbeat = RangeSpin(tntgrpbx_Heartbeat, "rzspnedt_ServerMode_Heartbeat", 20, 255);
    rzspnedt_ServerMode_Heartbeat->setSuffix(QStringLiteral(" ") + ktrNet("s"));
    tntedt_Network_ID = FilteredEdit(tntgrpbx_Heartbeat, "tntedt_Network_ID", 12, &IsNetworkIdChar);
    beat->addWidget(tntlbl_ServerMode_Password, 0, 0);
    beat->addWidget(tntedt_ServerMode_Password, 0, 1);
    beat->addWidget(TextLabel("Heartbeat interval", tntgrpbx_Heartbeat), 0, 2);
    beat->addWidget(rzspnedt_ServerMode_Heartbeat, 0, 3);
    beat->addWidget(TextLabel("Network ID(12 bytes)", tntgrpbx_Heartbeat), 1, 0);
    beat->addWidget(tntedt_Network_ID, 1, 1);
    root->addWidget(tntgrpbx_Heartbeat);

    tntlbl_MessageStr = BlueNote(kLanOneControllerNote, this, "tntlbl_MessageStr");
    tntlbl_Waring = BlueNote("'Server IP address' is the server in the Internet network IP address. 'Server port' "
                             "must be 'Network server configuration' window 'Port' parameter the same!",
                             this, "tntlbl_Waring");
    root->addWidget(tntlbl_MessageStr);
    root->addWidget(tntlbl_Waring);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    tntbtn_EthernetSetIP = Named(new QPushButton(ktrNet("Setup"), this), "tntbtn_EthernetSetIP");
    tntbtn_EthernetSetIP->setToolTip(ktrNet(kLanOneControllerNote));
    tntbtn_EthernetSetIP->setAutoDefault(false);
    buttons->addWidget(tntbtn_EthernetSetIP);
    root->addLayout(buttons);

    // The status bar is created hidden, and this file never shows it.
    rzstsbr_Status = Named(new QStatusBar(this), "rzstsbr_Status");
    rzstsbr_Status->hide();
    root->addWidget(rzstsbr_Status);
}

void Ttntfrm_SocketAdvancedConfig::connectFields()
{
    // The number fields store as they change and once more when left (a
    // typed number brought into range then).
    for (QSpinBox* spin : {rzspnedt_StaticIP_Port, rzspnedt_ServerMode_Port, rzspnedt_ServerMode_Heartbeat}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { SaveNetwork(); });
        connect(spin, &QSpinBox::editingFinished, this, [this] { SaveNetwork(); });
        // Closing with the focus in the field takes the typed number as
        // leaving it does (the guard interprets it; the change stores it).
        m_exits.watch(spin, [] { return true; });
    }
    // The checks on leaving a field, and at closing with the focus in it
    // (then against the other screens in the matching mode, whatever the
    // radios show).
    for (QLineEdit* field :
         {tntedt_StaticIP_IP, tntedt_StaticIP_SubnetMask, tntedt_StaticIP_Gateway, tntedt_ServerMode_WAN_IP})
        m_exits.watch(
            field, [this, field] { return checkAddress(field, false); },
            [this, field] { return checkAddress(field, true); });
    // On leaving, the network ID goes through tntedt_Network_IDExit. At closing, it goes through
    // checkNetworkId with the at-close scope.
    m_exits.watch(
        tntedt_Network_ID, [this] { return tntedt_Network_IDExit(); }, [this] { return checkNetworkId(true); });
    connect(tntradbtn_NET_STATICIP, &QRadioButton::clicked, this, [this] { tntradbtn_NET_STATICIPClick(); });
    connect(tntradbtn_NET_ServerMode, &QRadioButton::clicked, this, [this] { tntradbtn_NET_ServerModeClick(); });
    connect(tntbtn_EthernetSetIP, &QPushButton::clicked, this, [this] { tntbtn_EthernetSetIPClick(); });
    connect(tntbtn_Start, &QPushButton::clicked, this, [this] { tntbtn_StartClick(); });
}

// Server mode needs both keys: Net_ConnnectMode equal to 2 and Net_ServerMode equal to 1. Any
// other pair, such as 2 and 0, counts as fixed IP mode.
bool Ttntfrm_SocketAdvancedConfig::serverMode() const
{
    const Json& s = m_owner.store().screen(m_screen);
    return jInt(s, "Net_ConnnectMode") == 2 && jInt(s, "Net_ServerMode") == 1;
}

// An invalid screen index leaves every field as it is. m_loading makes the valueChanged signals
// that setValue raises return early in SaveNetwork, so loading never writes the loaded values
// back.
void Ttntfrm_SocketAdvancedConfig::LoadNetwork()
{
    if (!m_owner.store().isScreenValid(m_screen))
        return;
    m_loading = true;
    const Json& s = m_owner.store().screen(m_screen);
    tntedt_StaticIP_IP->setText(jStr(s, "Net_IP"));
    tntedt_StaticIP_SubnetMask->setText(jStr(s, "Net_mark"));
    tntedt_StaticIP_Gateway->setText(jStr(s, "Net_gateway"));
    rzspnedt_StaticIP_Port->setValue(jInt(s, "Net_port"));
    tntedt_ServerMode_WAN_IP->setText(jStr(s, "Net_ServerIP"));
    rzspnedt_ServerMode_Port->setValue(jInt(s, "Net_ServerPort"));
    tntedt_ServerMode_Password->setText(jStr(s, "Net_ServerAccessPassword"));
    rzspnedt_ServerMode_Heartbeat->setValue(jInt(s, "Net_ServerHeartBeatInterval"));
    tntedt_Network_ID->setText(jStr(s, "Network_ID"));
    if (serverMode()) {
        tntradbtn_NET_ServerMode->setChecked(true);
        EnableServerFields(true);
        // Leaving the current mode is possible only while ModeSwitchAllowed is non-zero. The
        // warning label's visibility is set only in the fixed-IP branch.
        tntradbtn_NET_STATICIP->setEnabled(ModeSwitchAllowed != 0);
    } else {
        tntradbtn_NET_STATICIP->setChecked(true);
        EnableServerFields(false);
        tntradbtn_NET_ServerMode->setEnabled(ModeSwitchAllowed != 0);
        tntlbl_Waring->setVisible(ModeSwitchAllowed != 0);
    }
    m_loading = false;
}

// The stored value of each disabled spin box stays untouched. In fixed mode only Net_port is
// written; in server mode only Net_ServerPort and Net_ServerHeartBeatInterval are written.
void Ttntfrm_SocketAdvancedConfig::SaveNetwork()
{
    if (m_loading || m_closed || !m_owner.store().isScreenValid(m_screen))
        return;
    // A field of the mode the screen is not in is disabled: it keeps the
    // stored value. The server access password cannot be edited here.
    KeyValues values;
    const std::pair<QSpinBox*, const char*> fields[] = {{rzspnedt_StaticIP_Port, "Net_port"},
                                                        {rzspnedt_ServerMode_Port, "Net_ServerPort"},
                                                        {rzspnedt_ServerMode_Heartbeat, "Net_ServerHeartBeatInterval"}};
    for (const auto& [spin, key] : fields)
        if (spin->isEnabled())
            values.emplace_back(key, spin->value());
    m_owner.EditScreen(m_screen, values);
}

// A true argument enables the server and heartbeat groups and disables the fixed-IP port; false
// does the opposite. The loops also set the enabled flag of each child widget itself, beyond what
// the group passes down.
void Ttntfrm_SocketAdvancedConfig::EnableServerFields(bool on)
{
    tntgrpbx_ServerIP->setEnabled(on);
    for (QWidget* w : tntgrpbx_ServerIP->findChildren<QWidget*>())
        w->setEnabled(on);
    tntlbl_StaticIP_Port->setEnabled(!on);
    rzspnedt_StaticIP_Port->setEnabled(!on);
    tntgrpbx_Heartbeat->setEnabled(on);
    for (QWidget* w : tntgrpbx_Heartbeat->findChildren<QWidget*>())
        w->setEnabled(on);
    // The server access password is kept as stored; it cannot be edited here.
    tntlbl_ServerMode_Password->setEnabled(false);
    // This must come after the heartbeat loop, which would otherwise enable the password field
    // again.
    tntedt_ServerMode_Password->setEnabled(false);
}

// Any field other than the three fixed-IP edits maps to Net_ServerIP, so this mapping holds only
// for the four address edits watched in connectFields.
const char* Ttntfrm_SocketAdvancedConfig::keyOf(const QLineEdit* field) const
{
    if (field == tntedt_StaticIP_IP)
        return "Net_IP";
    if (field == tntedt_StaticIP_SubnetMask)
        return "Net_mark";
    if (field == tntedt_StaticIP_Gateway)
        return "Net_gateway";
    return "Net_ServerIP";
}

// The store key comes from keyOf. A format refusal comes first. Only the screen IP field is then
// compared against the other screens. On leaving, that happens while the fixed radio is checked,
// with every other screen counting. At closing, it happens always, but only against screens in the
// matching mode.
bool Ttntfrm_SocketAdvancedConfig::checkAddress(QLineEdit* field, bool atClose)
{
    const Json& list = m_owner.store().screenList();
    return StoreCheckedField(m_owner, this, m_screen, field, keyOf(field), [&](const QString& text) {
        // The mask may end in 0 or 255; the addresses may not.
        FieldRefusal refusal = AddressRefusal(text, field == tntedt_StaticIP_SubnetMask);
        // On leaving, every other screen counts while "Fixed IP mode" is
        // checked; at closing, the other fixed-IP screens whatever the radios show.
        const bool compare = field == tntedt_StaticIP_IP && (atClose || tntradbtn_NET_STATICIP->isChecked());
        const ClashScope scope = atClose ? ClashScope::MatchingMode : ClashScope::AnyMode;
        // The clash message is set only when the format check found nothing, so a malformed
        // address reports its format error first.
        if (refusal.message.isEmpty() && compare && FindIpClash(list, m_screen, text, scope) >= 0)
            refusal.message = IpClashMessage();
        return refusal;
    });
}

// The network ID has no format check here, only the clash test. On leaving, the test runs only
// while the server-mode radio is checked.
bool Ttntfrm_SocketAdvancedConfig::checkNetworkId(bool atClose)
{
    const Json& list = m_owner.store().screenList();
    return StoreCheckedField(m_owner, this, m_screen, tntedt_Network_ID, "Network_ID", [&](const QString& text) {
        FieldRefusal refusal;
        const bool compare = atClose || tntradbtn_NET_ServerMode->isChecked();
        const ClashScope scope = atClose ? ClashScope::MatchingMode : ClashScope::AnyMode;
        if (compare && FindNetworkIdClash(list, m_screen, text, scope) >= 0)
            refusal.message = NetworkIdClashMessage();
        return refusal;
    });
}

// The close check runs the at-close check of the field that holds the focus and returns its
// result. A value typed but not yet left is checked the same way as when the field is left.
bool Ttntfrm_SocketAdvancedConfig::TntFormCloseQuery() { return m_exits.checkFocusedField(); }

// The user's confirmation is asked before the screen index is checked. The refusal test reads the
// stored screen, not the field texts.
void Ttntfrm_SocketAdvancedConfig::tntbtn_EthernetSetIPClick()
{
    if (!ConfirmLanCommand(this) || !m_owner.store().isScreenValid(m_screen))
        return;
    // The command carries the addresses as stored: each must be one.
    const Json& s = m_owner.store().screen(m_screen);
    const QString refusal = NetworkSetRefusal(s);
    if (!refusal.isEmpty()) {
        prompt().message(this, refusal, Prompt::Icon::Warning);
        return;
    }
    TFrm_DeviceList& owner = m_owner;
    const QString screenId = jStr(s, "Screen_src");
    // The builder captures the screen by its Screen_src id and reads owner.store().screenList()
    // when it runs, so it uses the list as it stands at that moment, not as it was at the click.
    owner.RunDeviceCommand(MakeDeviceListRequest(
        m_screen, CommandId::NetworkSet, SendKind::None, ktrNet("Sending the Set IP address command"),
        [&owner, screenId](CommandPayload& out, QString* error) {
            return BuildNetworkSetCmd(owner.store().screenList(), screenId, out, error);
        },
        false));
}

void Ttntfrm_SocketAdvancedConfig::tntbtn_StartClick()
{
    // The server uses the text and port as they are in the fields, trimmed, whether or not they
    // have been stored.
    const QString ip = tntedt_ServerMode_WAN_IP->text().trimmed();
    const int port = rzspnedt_ServerMode_Port->value();
    // Stopping first means a server that is already running is restarted on the new address. Only
    // a return of 1 from StartServer counts as running.
    StopServer();
    const bool running = StartServer(ip, port) == 1;
    const QString text = ServerModeStatusText(running, ip, port);
    // The main window's server-mode pane, if it exists, shows the result either way. A warning box
    // appears only on failure.
    TFrm_Main& main = m_owner.owner();
    if (main.rzstspn_ServerMode)
        main.rzstspn_ServerMode->setText(text);
    // The project tree shows which server-mode screens are connected.
    main.RefreshOnlineMonitor();
    if (!running)
        prompt().message(this, text, Prompt::Icon::Warning);
}

// The selected screen node gets NodeKind::ScreenOffline when the stored screen is in server mode,
// and NodeKind::ScreenOnline otherwise. The main window's status text is then cleared.
void Ttntfrm_SocketAdvancedConfig::TntFormClose()
{
    m_closed = true; // the focus the fields give up as the dialog goes stores nothing
    // The screen node of the main window's selection shows the server mode.
    TFrm_Main& main = m_owner.owner();
    if (TProjectTree* tree = main.projectTree(); tree && m_owner.store().isScreenValid(m_screen)) {
        if (QTreeWidgetItem* node = ScreenNodeOf(tree->currentItem()))
            setNodeKind(node, serverMode() ? NodeKind::ScreenOffline : NodeKind::ScreenOnline);
    }
    m_owner.SetMainStatusText(QString());
}

} // namespace kestrova
