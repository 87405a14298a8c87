#pragma once
// The humidity zone sheet (page 5, "Area_type" 4).
#include "editor/sheets/SensorZoneSheet.h"

namespace kestrova {

class THumidityZoneSheet : public TSensorZoneSheet {
    Q_OBJECT
public:
    explicit THumidityZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);

    // The correction field's handlers (its key filter admits digits, "+", "-" and ".").
    void tntedt_AreaHum_CorrectionChange() { CorrectionChange(); }
    void btn_AreaHum_CorrectionUpClick() { CorrectionUpClick(); }
    void btn_AreaHum_CorrectionDownClick() { CorrectionDownClick(); }
};

} // namespace kestrova
