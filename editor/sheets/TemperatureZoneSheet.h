#pragma once
// The temperature zone sheet (page 4, "Area_type" 3).
#include "editor/sheets/SensorZoneSheet.h"

namespace kestrova {

class TTemperatureZoneSheet : public TSensorZoneSheet {
    Q_OBJECT
public:
    explicit TTemperatureZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);

    // The correction field's handlers (its key filter admits digits, "+", "-" and ".").
    void tntedt_AreaTmp_CorrectionChange() { CorrectionChange(); }
    void btn_AreaTmp_CorrectionUpClick() { CorrectionUpClick(); }
    void btn_AreaTmp_CorrectionDownClick() { CorrectionDownClick(); }
};

} // namespace kestrova
