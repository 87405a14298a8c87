#pragma once
// "Sensors Configurations": which sensor zone kinds (temperature, humidity,
// noise) the main window offers for adding. The choice is kept in
// "Setup.ini", section "Advanvc_Area", and applied to the main window's
// tool buttons and menu items when the dialog is confirmed. It concerns no
// screen; the "B" service code opens it.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace kestrova {

class TFrm_Advance : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFrm_Advance(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    // Reads the three switches into the check boxes and translates the form.
    void TntFormCreate();
    // Stores the switches, shows or hides the main window's controls by
    // them, lets the commands follow the selected node, and closes.
    void tntbtn_OKClick();
    // Closes; nothing is stored.
    void tntbtn_CancelClick();
    // The three check boxes into "Setup.ini"; false (after telling the operator) when it cannot be written.
    bool SaveZoneOptions();

    QTabWidget* tntpgcntrl_Advance = nullptr;
    QWidget* tntbsht_ScreenArea = nullptr;
    QCheckBox* tntchk_Temperature = nullptr;
    QCheckBox* tntchk_Humidity = nullptr;
    QCheckBox* tntchk_Noise = nullptr; // disabled: the noise switch is changed in the file only
    QPushButton* tntbtn_OK = nullptr;
    QPushButton* tntbtn_Cancel = nullptr;

protected:
    void retranslateUi() override;
};

} // namespace kestrova
