#pragma once
// The "Network Settings" page of the parameters dialog (`tntbsht_NetSetup`,
// shown for network screens): how the controller is reached (direct link by
// broadcast, its fixed IP address and port, or server mode by its network
// id), the checks that no other screen uses the same fixed IP address or
// network id, and the MAC address and fixed-IP/server-mode dialogs.
#include "screens/DeviceListPage.h"
#include "screens/FieldHelpers.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace kestrova {

class TNetSetupPage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TNetSetupPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    bool tabVisibleAtStart() const override { return false; }
    void enableEditor(int screen, bool on) override;
    void loadScreen(int screen, const ControllerTypeMatch& type) override;
    void storeScreen(int screen, DeviceStoreContext& context) override;
    bool canClose() override;

    // `ApplyServerModeValid`: the server-mode radio is enabled when the type
    // offers server mode. A screen in server mode that its type does not
    // offer keeps the radio checked, disabled: its mode stays stored until
    // the operator picks another one.
    void ApplyServerModeValid(const ControllerTypeRecord& type);
    // The panel of a connection mode and the "IP Setup" button.
    void ShowConnectionPanel(int connectMode, int serverMode);

    // Handlers.
    void tntradbtn_NET_DIRECTClick();
    void tntradbtn_NET_STATICIPClick();
    void tntradbtn_NET_ServerModeClick();
    // The uniqueness checks on leaving a field; true when the text was
    // stored (or is the stored one).
    bool tntedt_StaticIP_IPExit() { return checkFixedIp(false); }
    bool tntedt_Network_IDExit() { return checkNetworkId(false); }
    void tntbtn_EthernetSetMACClick();
    void tntbtn_EthernetSetIP2Click();

    // The controls (member names are their object names).
    QGroupBox* TntGroupBox_Net = nullptr;
    QRadioButton* tntradbtn_NET_DIRECT = nullptr;
    QRadioButton* tntradbtn_NET_STATICIP = nullptr;
    QRadioButton* tntradbtn_NET_ServerMode = nullptr;
    QStackedWidget* tntntbk_Ethernet = nullptr;
    QWidget* tntpnl_Ethernet_Direct = nullptr;
    QWidget* tntpnl_Ethernet_StaticIP = nullptr;
    QWidget* tntpnl_Ethernet_ServerMode = nullptr;
    QLineEdit* tntedt_StaticIP_IP = nullptr;
    QSpinBox* rzspnedt_StaticIP_Port = nullptr;
    QLineEdit* tntedt_Network_ID = nullptr;
    QPushButton* tntbtn_EthernetSetIP2 = nullptr;
    QPushButton* tntbtn_EthernetSetMAC = nullptr;

private:
    void createControls();
    void connectFields();
    bool checkFixedIp(bool atClose);
    bool checkNetworkId(bool atClose);
    // After a refusal on leaving a field: the edited screen's node is selected again.
    void reselectEditedScreen();

    FieldExitGuard m_exits;
};

} // namespace kestrova
