#pragma once
// The "Enter the password" dialog, in which the operator tells the program
// the password a controller already has, and the questions that a
// request's password replies (statuses 20, 22 and 23) lead to.
#include "maintenance/dialogs/MaintenanceDialog.h"

class QLineEdit;
class QPushButton;

namespace kestrova {

struct tagSendThread;

class Ttntfrm_Modi_ScreenPassword : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_Modi_ScreenPassword(TFrm_Main& owner);

    void TntFormCreate();
    // Stores the password typed when it has six characters; the dialog stays open.
    void tntbtn_SetupClick();
    void tntbtn_CloseClick();

    QLineEdit* tntedt_ScreenPassword = nullptr;
    QPushButton* tntbtn_Setup = nullptr;
    QPushButton* tntbtn_Close = nullptr;

protected:
    void retranslateUi() override;
};

// The questions after an ended request of a screen, by the slot's last reply
// status: 22 offers the switch to normal communication, 23 and 20 lead to
// the "Enter the password" dialog; any other status asks nothing.
void ShowPasswordStateDialog(TFrm_Main& window, int screenIndex, const tagSendThread& slot);

} // namespace kestrova
