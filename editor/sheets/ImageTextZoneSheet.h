#pragma once
// The image/text zone sheet (page 9, "Area_type" 0): name, file list with
// its tool bar, effect, speed and hold time.
#include "editor/sheets/ZoneSheet.h"

namespace kestrova {

class TImageTextZoneSheet : public TZoneSheet {
    Q_OBJECT
public:
    explicit TImageTextZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);
    QAction* textButton() const override { return m_text; }

    // The file list's click handler (ShowTW2File).
    void lst_TW2_FileListClick() { ShowFile(fileRow()); }

private:
    QAction* m_text = nullptr;
};

} // namespace kestrova
