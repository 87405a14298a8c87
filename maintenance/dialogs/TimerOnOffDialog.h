#pragma once
// The "Screen timer setting" dialog: up to three on/off time groups a day
// for one screen and whether timed switching is used. Every change is
// stored into the screen's record and saved at once; "Setup" sends the
// timed power command built from the groups the dialog shows, or the cancel
// command, so what is sent is what is seen.
// The rules of the groups are in model/PowerTimerRules.h.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"
#include "maintenance/dialogs/PowerTimerBox.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QWidget;

namespace kestrova {

class Ttntfrm_TimerONOFF : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_TimerONOFF(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    // Ticking or unticking group g (0..2): tntchk_TimerONOFF1Click ...
    void tntchk_TimerONOFFClick(int group);
    // A changed time of group g: tntdtmpckr_TimerON1Change ... tntdtmpckr_TimerOFF3Change.
    void tntdtmpckr_TimerChange(int group, bool onTime);
    void tntradbtn_TimerONOFFClick();
    void tntradbtn_UnTimerONOFFClick();
    void tntbtn_Setup_TimerONOFFClick();
    void tntbtn_CancelClick();
    void EnableTimerRow(int group, bool enabled);
    void EnableTimerGroups(bool enabled);

    QRadioButton* tntradbtn_TimerONOFF = nullptr;
    QRadioButton* tntradbtn_UnTimerONOFF = nullptr;
    std::unique_ptr<TPowerTimerBox> timerBox; // tntgrpbx_Timer with its rows
    QWidget* tntpnl1 = nullptr;
    QLabel* img_INfo = nullptr;
    QLabel* tntlbl_Information = nullptr;
    QPushButton* tntbtn_Setup_TimerONOFF = nullptr;
    QPushButton* tntbtn_Cancel = nullptr;
    QStatusBar* rzstsbr_Devicelist = nullptr;
    QLabel* rzstspn_Status = nullptr;

protected:
    void retranslateUi() override;
    void TntFormShow() override;
};

} // namespace kestrova
