#pragma once
// The page `tntbsht_Scantime` of the parameters dialog: the display
// optimisation value "Screen_ScanTime". Its tab is hidden when the dialog is
// created.
#include "screens/DeviceListPage.h"

class QSpinBox;

namespace kestrova {

class TScanTimePage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TScanTimePage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    bool tabVisibleAtStart() const override { return false; }
    void loadScreen(int screen, const ControllerTypeMatch& type) override;
    void storeScreen(int screen, DeviceStoreContext& context) override;

    QSpinBox* rzspnedt_Scantime = nullptr;
};

} // namespace kestrova
