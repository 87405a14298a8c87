#pragma once
// The "GPRS Settings" page of the parameters dialog (`tntbsht_GPRSSetup`,
// shown for GPRS screens): the screen's GPRS terminal (style, SIM number,
// id, packet size and interval), and the GPRS server of this computer,
// whose address and port live in "Setup.ini" section "ZI-DIRA" and which
// "Start Service" starts through the GPRS layer.
#include "screens/DeviceListPage.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kestrova {

class TGprsSetupPage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TGprsSetupPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    bool tabVisibleAtStart() const override { return false; }
    void formCreate() override;
    void enableEditor(int screen, bool on) override;
    void loadScreen(int screen, const ControllerTypeMatch& type) override;
    void storeScreen(int screen, DeviceStoreContext& context) override;

    // The GPRS server settings ("Setup.ini" is written only when it exists).
    void Device_GprsServerIPChange();
    void rzspnedt_Device_GprsPortChange();
    void tntbtn_LocateIPClick();
    void tntbtn_Start_Gprs_ServerClick();
    // What a restart of the program does (start a new instance, end this
    // one); tests put their own in place.
    void setRestartProgram(std::function<void()> restart) { m_restart = std::move(restart); }

    // The controls (member names are their object names).
    QGroupBox* TntGroupBox_Gprs = nullptr;
    QComboBox* Device_GprsStyle = nullptr;
    QLineEdit* Device_GprsPhone = nullptr;
    QLineEdit* Device_Gprsno = nullptr;
    QLabel* TntLabel41 = nullptr; // "Packet Size"
    QSpinBox* Device_GprsPageSize = nullptr;
    QSpinBox* Device_GprsPagetime = nullptr;
    QLabel* tntlbl_GPRS_Info = nullptr;
    QGroupBox* TntGroupBox_GprsServer = nullptr;
    QLineEdit* Device_GprsServerIP = nullptr;
    QSpinBox* rzspnedt_Device_GprsPort = nullptr;
    QPushButton* tntbtn_LocateIP = nullptr;
    QPushButton* tntbtn_Start_Gprs_Server = nullptr;

private:
    void createControls();
    void connectFields();

    bool m_fillingServer = false; // the server fields are being filled: nothing is written
    std::function<void()> m_restart;
};

} // namespace kestrova
