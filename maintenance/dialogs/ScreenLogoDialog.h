#pragma once
// The "Start LOGO configuration" dialog: the text logo a screen's
// controller shows when it starts (size, hold time, text), sent as the
// controller file "LOGO" or deleted there. Every change is stored into the
// screen's record and saved at once; loading the dialog stores nothing.
// "Setup" sends the logo the dialog shows.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace kestrova {

// What the dialog shows for a screen: the size limits are the screen's own,
// a stored logo larger than the screen shows at the screen's size.
struct LogoSettings {
    int maxWidth = 255;
    int maxHeight = 255;
    int width = 1;
    int height = 1;
    int holdTime = 4; // units of 0.5 s
    QString text;
};
LogoSettings LogoSettingsOf(const Json& screen);

class Ttntfrm_ScreenLOGO : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_ScreenLOGO(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void LanguageUse(int language) { Languageuse(language); }
    void rzspnedt_LogoWidthChange();
    void rzspnedt_LogoHeightChange();
    void rzspnedt_HoldtimeChange();
    void tntedt_LOGO_NameChange();
    void tntbtn_SetupClick();
    void tntbtn_DeleteLOGOClick();
    void tntbtn_CloseClick();
    void TntFormClose();

    QGroupBox* tntgrpbx_LOGOEnabled = nullptr;
    QGroupBox* tntgrpbx_StartLOGO = nullptr;
    QSpinBox* rzspnedt_LogoWidth = nullptr;
    QSpinBox* rzspnedt_LogoHeight = nullptr;
    QSpinBox* rzspnedt_Holdtime = nullptr;
    QLineEdit* tntedt_LOGO_Name = nullptr;
    QPushButton* tntbtn_Setup = nullptr;
    QPushButton* tntbtn_DeleteLOGO = nullptr;
    QPushButton* tntbtn_Close = nullptr;
    QStatusBar* rzstsbr_Devicelist = nullptr;
    QLabel* rzstspn_Status = nullptr;

public Q_SLOTS:
    // Every way of closing (the button, Esc, the close box) passes here.
    void done(int result) override;

protected:
    void retranslateUi() override;
    void TntFormShow() override;

private:
    bool m_closing = false;
};

} // namespace kestrova
