#pragma once
// The "WiFi configuration" page of the parameters dialog
// (`tntbsht_WiFiSetup`, shown for WiFi screens): the WiFi module's mode (its
// own access point, or a station of a wireless router), the network name,
// the module's address and port, and the way to its configuration page and
// setup guide.
#include "screens/DeviceListPage.h"
#include "screens/FieldHelpers.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kestrova {

class TWiFiSetupPage : public TDeviceListPage {
    Q_OBJECT
public:
    // The web address of the module's configuration page (its own access point).
    static constexpr const char* kModuleSetupUrl = "http://10.10.100.254";
    // The setup guide in the resource folder; its button shows only when it is there.
    static constexpr const char* kSetupGuideFile = "ZO-ZuVa Setup Guide.chm";

    explicit TWiFiSetupPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    bool tabVisibleAtStart() const override { return false; }
    void formCreate() override;
    void enableEditor(int screen, bool on) override;
    void loadScreen(int screen, const ControllerTypeMatch& type) override;
    void storeScreen(int screen, DeviceStoreContext& context) override;
    bool canClose() override;

    // Handlers.
    void tntradbtn_APClick();
    // Leaving the address: true when it was stored (or is the stored one).
    bool tntedt_AP_IPAddrExit();
    // Leaving the port: the value brought into its range is stored.
    void rzspedt_AP_PortExit();
    void tntlbl_WiFi_SetupClick();
    void tntbtn_WiFiHelpClick();
    // The caption of the network name by the mode ("AP" or "STA").
    void ShowNetNameLabel(const QString& mode);

    // The controls (member names are their object names).
    QGroupBox* TntGroupBox_WiFi = nullptr;
    QRadioButton* tntradbtn_AP = nullptr;
    QRadioButton* tntradbtn_STA = nullptr;
    QLabel* tntlbl_AP_NetName = nullptr;
    QLineEdit* tntedt_AP_NetName = nullptr;
    QLineEdit* tntedt_AP_IPAddr = nullptr;
    QSpinBox* rzspedt_AP_Port = nullptr;
    QLabel* tntlbl_WiFi_Setup = nullptr;
    QLabel* tntlbl_WiFi_Note = nullptr;
    QPushButton* tntbtn_WiFiHelp = nullptr;

private:
    void createControls();
    void connectFields();
    QString guidePath() const;

    FieldExitGuard m_exits;
};

} // namespace kestrova
