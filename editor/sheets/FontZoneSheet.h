#pragma once
// The font zone sheet (page 3, "Area_type" 1): name, file list with its tool
// bar, effect, speed and hold time, line settings and the voice panel.
#include "editor/sheets/ZoneSheet.h"

namespace kestrova {

class TFontZoneSheet : public TZoneSheet {
    Q_OBJECT
public:
    // fileBar: the main window's tool bar of the font zone's file list.
    TFontZoneSheet(TFrm_Main& main, QToolBar* fileBar, QWidget* parent = nullptr);
    QAction* textButton() const override { return m_text; }

    // The file list's click handler: the selected entry shown (ShowTwFile).
    void tntlst_AreaTw_FileListClick() { ShowFile(fileRow()); }

private:
    QAction* m_text = nullptr;
};

} // namespace kestrova
