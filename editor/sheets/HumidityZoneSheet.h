#pragma once
// The humidity zone sheet (page 5, "Area_type" 4).
#include "editor/sheets/SensorZoneSheet.h"

namespace kestrova {

class THumidityZoneSheet : public TSensorZoneSheet {
    Q_OBJECT
public:
    explicit THumidityZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);
};

} // namespace kestrova
