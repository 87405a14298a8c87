#pragma once
// The dynamic zone sheet (page 7, "Area_type" 6): name, file list with its
// tool bar, effect, speed and hold time, line settings, running state and
// time-out, and the voice panel.
#include "editor/sheets/ZoneSheet.h"

namespace kestrova {

class TDynamicZoneSheet : public TZoneSheet {
    Q_OBJECT
public:
    explicit TDynamicZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);

    // The file list's click handler (ShowDYFile).
    void tntlst_AreaDY_FileListClick() { ShowFile(fileRow()); }
};

} // namespace kestrova
