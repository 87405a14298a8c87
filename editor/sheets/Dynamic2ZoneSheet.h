#pragma once
// The dynamic zone 2 sheet (page 8, "Area_type" 7): name, effect (its own
// fixed list of 41 effects), speed, hold time, data type, and the inner page
// control: text pages (line settings, number of pages, page list) or a dot
// matrix picture; running state and time-out.
#include "editor/sheets/ZoneSheet.h"

class QStackedWidget;

namespace kestrova {

class TDynamic2ZoneSheet : public TZoneSheet {
    Q_OBJECT
public:
    explicit TDynamic2ZoneSheet(TFrm_Main& main, QWidget* parent = nullptr);
    void load(int screen, int program, int zone, int file) override;
    // Text pages only: the picture of dot data is no page.
    bool listsEntries(const Json& zone) const override;
    // A data type changed through another path: the inner page follows it.
    void documentChanged(const DocumentChange& change) override;

    // The page list's click handler (ShowDY2File).
    void tntlstbox_AreaDY2_FileListClick() { ShowFile(fileRow()); }

private:
    // The inner page of the stored data type: pictures (dot matrix) or text pages.
    void showDataTypePage();
    // The data type's following keys: a new type empties "Area_lstfile".
    KeyValues dataTypeChange(const Json& value) const;
    QStackedWidget* m_pages = nullptr;
};

} // namespace kestrova
