#pragma once
// The "Controller IP configuration" dialog: what a network screen's
// controller keeps of its network, its own address, mask, gateway and port
// for the fixed-IP connection, and the server address, server port,
// heartbeat and network id for server mode. Every change is stored into the
// screen's record (an address or network id once its check took it),
// "Setup" sends the whole setting (0xA405) after two confirmations, and
// "Start the server" starts the server mode of this computer at the
// server address and port. Opened modally by the parameters dialog.
#include "screens/FieldHelpers.h"
#include "screens/FormDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

namespace kestrova {

class TFrm_DeviceList;

class Ttntfrm_SocketAdvancedConfig : public TFormDialog {
    Q_OBJECT
public:
    Ttntfrm_SocketAdvancedConfig(TFrm_DeviceList& owner, int screenIndex, QWidget* parent = nullptr);

    int ScreenIndex() const { return m_screen; }
    // Set by the opener before showing: 1 lets the operator switch the
    // connection mode here; the parameters dialog gives 0.
    int ModeSwitchAllowed = 0;

    void TntFormShow() override { LoadNetwork(); }
    // The dialog is translated as it is made: the language cannot change
    // while it is open (it is modal over the parameters dialog).
    void Languageuse(int) {}
    void LoadNetwork();
    // Stores the number fields of the screen's mode (ports, heartbeat); the
    // addresses and the network id are stored by their checks, the password
    // is never edited.
    void SaveNetwork();
    void EnableServerFields(bool on);
    void tntradbtn_NET_STATICIPClick() { EnableServerFields(false); }
    void tntradbtn_NET_ServerModeClick() { EnableServerFields(true); }
    // Leaving a field: true when its text was stored (or is the stored one).
    // Closing runs the check of the field that has the focus.
    bool tntedt_StaticIP_IPExit() { return checkAddress(tntedt_StaticIP_IP, false); }
    bool tntedt_StaticIP_SubnetMaskExit() { return checkAddress(tntedt_StaticIP_SubnetMask, false); }
    bool tntedt_StaticIP_GatewayExit() { return checkAddress(tntedt_StaticIP_Gateway, false); }
    bool tntedt_ServerMode_WAN_IPExit() { return checkAddress(tntedt_ServerMode_WAN_IP, false); }
    bool tntedt_Network_IDExit() { return checkNetworkId(false); }
    bool TntFormCloseQuery() override;
    void tntbtn_EthernetSetIPClick();
    void tntbtn_StartClick();
    void TntFormClose() override;

    // The controls (member names are their object names).
    QGroupBox* tntgrpbx_ConnectMode = nullptr;
    QRadioButton* tntradbtn_NET_STATICIP = nullptr;
    QRadioButton* tntradbtn_NET_ServerMode = nullptr;
    QGroupBox* tntgrpbx_ScreenIP = nullptr;
    QLineEdit* tntedt_StaticIP_IP = nullptr;
    QLineEdit* tntedt_StaticIP_SubnetMask = nullptr;
    QLineEdit* tntedt_StaticIP_Gateway = nullptr;
    QLabel* tntlbl_StaticIP_Port = nullptr;
    QSpinBox* rzspnedt_StaticIP_Port = nullptr;
    QGroupBox* tntgrpbx_ServerIP = nullptr;
    QLineEdit* tntedt_ServerMode_WAN_IP = nullptr;
    QSpinBox* rzspnedt_ServerMode_Port = nullptr;
    QPushButton* tntbtn_Start = nullptr;
    QGroupBox* tntgrpbx_Heartbeat = nullptr;
    QLabel* tntlbl_ServerMode_Password = nullptr;
    QLineEdit* tntedt_ServerMode_Password = nullptr;
    QSpinBox* rzspnedt_ServerMode_Heartbeat = nullptr;
    QLineEdit* tntedt_Network_ID = nullptr;
    QLabel* tntlbl_MessageStr = nullptr;
    QLabel* tntlbl_Waring = nullptr;
    QPushButton* tntbtn_EthernetSetIP = nullptr;
    QStatusBar* rzstsbr_Status = nullptr;

private:
    void createControls();
    void connectFields();
    bool checkAddress(QLineEdit* field, bool atClose);
    bool checkNetworkId(bool atClose);
    const char* keyOf(const QLineEdit* field) const;
    bool serverMode() const;

    TFrm_DeviceList& m_owner;
    int m_screen;
    bool m_loading = false;
    bool m_closed = false;
    FieldExitGuard m_exits;
};

// The main window's pane text of the server mode: running at the address
// and port, or not started.
QString ServerModeStatusText(bool running, const QString& ip, int port);

} // namespace kestrova
