#pragma once
// The noise zone sheet (page 6, "Area_type" 5).
#include "editor/sheets/SensorZoneSheet.h"

namespace kestrova {

class TNoiseZoneSheet : public TSensorZoneSheet {
    Q_OBJECT
public:
    explicit TNoiseZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);
};

} // namespace kestrova
