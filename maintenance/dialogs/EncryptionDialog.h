#pragma once
// The "Screen Encryption" dialog: sets or deletes the six-character
// password of a screen's controller. The old password typed here is the one
// the requests use; the screen's record takes the new password (or loses
// the old one) only when the controller has confirmed the command: the
// request carries that change as its result, which the send-status handler
// writes when the request ends confirmed, also after the dialog has closed.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kestrova {

class Ttntfrm_Encryption : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_Encryption(TFrm_Main& owner);

    // The factory of the dialog opener: codes A and B fill the old password
    // with the screen's "Screen_PA1", the factory code leaves it empty.
    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void tntbtn_OKClick();
    void tntbtn_DeleteClick();
    void btn_EncryptionModeClick();
    void tntbtn_CloseClick();
    // Called by the send-status handler after the controller confirmed and
    // the record took the change: the edits follow it.
    void SetPasswordResult(int screenIndex);
    void ClearPasswordResult(int screenIndex);

    QLabel* tntlbl_OldPassword = nullptr;
    QLabel* tntlbl_NewPassword = nullptr;
    QLabel* tntlbl_NewPassword2 = nullptr;
    QLineEdit* tntedt_OldPassword = nullptr;
    QLineEdit* tntedt_NewPassword = nullptr;
    QLineEdit* tntedt_NewPassword2 = nullptr;
    QLabel* tntlbl_Encryption_Memo = nullptr;
    QPushButton* tntbtn_Delete = nullptr;
    QPushButton* tntbtn_OK = nullptr;
    QPushButton* tntbtn_Close = nullptr;
    QPushButton* btn_EncryptionMode = nullptr;   // never shown
    QComboBox* tntcomb_EncryptionMode = nullptr; // never shown
    QStatusBar* tntstsbr_Status = nullptr;
    QLabel* tntstsbr_StatusPanel = nullptr;      // its one panel

protected:
    void retranslateUi() override;

private:
    // The record of a request: the password bytes of the old password typed
    // here, mixed with the key the payload was built with.
    void useTypedPassword(CommandRequest& request, const std::array<uint8_t, 6>& key);
};

} // namespace kestrova
