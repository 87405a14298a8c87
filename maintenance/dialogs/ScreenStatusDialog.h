#pragma once
// The "Check the screen state" dialog: asks a screen's controller for its
// state and shows the answer (power, brightness, font library, firmware,
// clock). The reply reaches it through the send-status handler; when a
// query fails, the fields of the earlier reply are emptied, so that nothing
// shows as the controller's state that this query did not confirm.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova {

class Ttntfrm_ScreenStatus : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_ScreenStatus(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void tntbtn_CheckScreenStatusClick();
    // WM_SCREENSTATUS: copies the reply and shows it.
    void WMScreenStatus(const QByteArray& reply);
    void SetStatusData(const QByteArray& bytes);
    void ShowStatus();
    // A status query failed: the reply kept and the fields it filled are emptied.
    void ClearStatus();

    QByteArray ReplyData;
    int ReplyLength = 0;

    QPushButton* tntbtn_CheckScreenStatus = nullptr;
    QLineEdit* tntedt_curPowerStatus = nullptr;
    QLineEdit* tntedt_TimerONOFF = nullptr;
    QLineEdit* tntedt_BrightnessAdjMode = nullptr;
    QLineEdit* tntedt_curBrightness = nullptr;
    QLineEdit* tntedt_Programnumber = nullptr;
    QLineEdit* tntedt_curProgram = nullptr;
    QLineEdit* tntedt_LockScreen = nullptr;
    QLineEdit* tntedt_LockProgram = nullptr;
    QLineEdit* tntedt_RTCState = nullptr;
    QLineEdit* tntedt_RTCDateTime = nullptr;
    QLineEdit* tntedt_FontStatus = nullptr;
    QLineEdit* tntedt_Firmwarestatus = nullptr;

protected:
    void retranslateUi() override;
};

} // namespace kestrova
