#pragma once
// The "Brightness adjustment" dialog: one manual level, or up to four timed
// levels that each start at a whole or half hour. Every change is stored
// into the screen's record and saved at once; "Setup" sends the brightness
// command built from the setting the dialog shows (the record with the
// shown mode, level or rows), so what is sent is what is seen. The rules are
// in model/BrightnessRules.h.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"
#include "maintenance/dialogs/BrightnessPanels.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QStatusBar;
class QWidget;

namespace kestrova {

class Ttntfrm_AdjustLight : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_AdjustLight(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void tntradbtn_ManualLightClick();
    void tntradbtn_TimerLightClick();
    void tntrckbr_ManualLightChange();
    // Row r (0..3): tntchk_Timer1Click ..., tntcombox_Timer_Hour1Change /
    // tntcombox_Timer_Second1Change ..., tntrckbr_TimerLight1Change ...
    void tntchk_TimerClick(int row);
    void tntcombox_TimerChange(int row);
    void tntrckbr_TimerLightChange(int row);
    void tntbtn_AdjustLightClick();
    void tntbtn_CancelClick();
    void EnableLightRow(int row, bool enabled);

    QGroupBox* TntGroupBox1 = nullptr;
    QRadioButton* tntradbtn_ManualLight = nullptr;
    QRadioButton* tntradbtn_TimerLight = nullptr;
    std::unique_ptr<TBrightnessPanels> lightPanels; // tntpnl_Light with the manual and the timed panel
    QPushButton* tntbtn_AdjustLight = nullptr;
    QPushButton* tntbtn_Cancel = nullptr;
    QStatusBar* rzstsbr_Devicelist = nullptr;
    QLabel* rzstspn_Status = nullptr;

protected:
    void retranslateUi() override;
    void TntFormShow() override;

private:
    void storeRow(int row);
    // The screen's record with the setting the controls show.
    Json shownSetting() const;
};

} // namespace kestrova
