// The main window's entry points of the zone file lists: the operations of
// each member under its own name, the font zone's tool bar (the window's
// own), the dynamic zone 2's picture choice, and what a change of a zone's
// files shows (the list follows, the zone image is redrawn).
#include "editor/MainWindow.h"

#include "editor/filelists/ZoneFileList.h"
#include "editor/sheets/ZoneSheet.h"
#include "editor/surface/DesignSurface.h"
#include "model/DocumentStore.h"
#include "model/ZoneFiles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kestrova {

void TFrm_Main::installFileLists()
{
    for (const ZoneFileListTraits& traits : ZoneFileListTraitsTable())
        m_fileLists[int(traits.sheet)] = new TZoneFileList(*this, traits, this);
    if (auto* dot = findChild<QPushButton*>(QStringLiteral("tntbtn_AreaDY2_Dot"))) {
        connect(dot, &QPushButton::clicked, this, [this] { tntbtn_AreaDY2_DotClick(); });
        dot->setEnabled(true);
    }
}

void TFrm_Main::zoneFilesChanged(const DocumentChange& change)
{
    for (TZoneFileList* list : m_fileLists)
        if (list)
            list->documentChanged(change);
    // A zone whose whole list was written (a picture chosen, the data type
    // changed) shows its files anew; entries changed one by one are shown
    // by the operation that changed them.
    const EditTarget& t = change.target;
    if (t.kind != EditTargetKind::Zone || t.screen != m_shownScreen || t.program != m_shownProgram)
        return;
    TAreaImage* image = m_surface->image(t.zone);
    if (!image)
        return;
    TAreaImage* selected = m_surface->selectedImage();
    DrawAreaData(t.screen, t.program, t.zone, -1, image);
    m_surface->setSelectedImage(selected);
}

// ---- font zone ---------------------------------------------------------------------------------

void TFrm_Main::AddTwFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::TW)]->AddFile(s, p, z); }
void TFrm_Main::ShowTwFile(int, int, int, int file) { m_fileLists[int(ZoneSheet::TW)]->ShowFile(file); }
void TFrm_Main::DeleteTwFile(int s, int p, int z, int file) { m_fileLists[int(ZoneSheet::TW)]->DeleteFile(s, p, z, file); }
void TFrm_Main::MoveTwFile(int s, int p, int z, int file, int direction)
{
    m_fileLists[int(ZoneSheet::TW)]->MoveFile(s, p, z, file, direction);
}
void TFrm_Main::tntlst_AreaTw_FileListClick() { m_fileLists[int(ZoneSheet::TW)]->Click(); }
void TFrm_Main::tntlst_AreaTw_FileListDblClick() { m_fileLists[int(ZoneSheet::TW)]->DblClick(); }
void TFrm_Main::AddTWTXTFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::TW)]->AddTextFile(s, p, z, false); }
void TFrm_Main::tnttlbtn_AreaBmpText_OpenListClick() { m_fileLists[int(ZoneSheet::TW)]->OpenListClick(); }
void TFrm_Main::tnttlbtn_AreaBmpText_TextClick() { m_fileLists[int(ZoneSheet::TW)]->TextClick(); }
void TFrm_Main::tnttlbtn_AreaBmpText_UpListClick() { m_fileLists[int(ZoneSheet::TW)]->UpListClick(); }
void TFrm_Main::tnttlbtn_AreaBmpText_DownListClick() { m_fileLists[int(ZoneSheet::TW)]->DownListClick(); }
void TFrm_Main::tnttlbtn_AreaBmpText_DelFileClick() { m_fileLists[int(ZoneSheet::TW)]->DelFileClick(); }

// ---- image/text zone ---------------------------------------------------------------------------

void TFrm_Main::AddTW2File(int s, int p, int z) { m_fileLists[int(ZoneSheet::TW2)]->AddFile(s, p, z); }
void TFrm_Main::DeleteTW2File(int s, int p, int file, int z) { m_fileLists[int(ZoneSheet::TW2)]->DeleteFile(s, p, z, file); }
void TFrm_Main::MoveTW2File(int s, int p, int down, int file, int z)
{
    m_fileLists[int(ZoneSheet::TW2)]->MoveFile(s, p, z, file, down);
}
void TFrm_Main::ShowTW2File(int, int, int file, int) { m_fileLists[int(ZoneSheet::TW2)]->ShowFile(file); }
void TFrm_Main::lst_TW2_FileListDblClick() { m_fileLists[int(ZoneSheet::TW2)]->DblClick(); }
void TFrm_Main::AddTW2txtfFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::TW2)]->AddTextFile(s, p, z, false); }
void TFrm_Main::AddTW2txtsFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::TW2)]->AddTextFile(s, p, z, true); }

// ---- dynamic zone ------------------------------------------------------------------------------

void TFrm_Main::AddDYFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::Dynamic)]->AddFile(s, p, z); }
void TFrm_Main::DeleteDYFile(int s, int p, int file, int z) { m_fileLists[int(ZoneSheet::Dynamic)]->DeleteFile(s, p, z, file); }
void TFrm_Main::MoveDYFile(int s, int p, int down, int file, int z)
{
    m_fileLists[int(ZoneSheet::Dynamic)]->MoveFile(s, p, z, file, down);
}
void TFrm_Main::ShowDYFile(int, int, int file, int) { m_fileLists[int(ZoneSheet::Dynamic)]->ShowFile(file); }
void TFrm_Main::tntlst_AreaDY_FileListDblClick() { m_fileLists[int(ZoneSheet::Dynamic)]->DblClick(); }
void TFrm_Main::AddDYTXTFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::Dynamic)]->AddTextFile(s, p, z, false); }

// ---- dynamic zone 2 ----------------------------------------------------------------------------

void TFrm_Main::AddDY2File(int s, int p, int z) { m_fileLists[int(ZoneSheet::Dynamic2)]->AddFile(s, p, z); }
void TFrm_Main::DeleteDY2File(int s, int p, int file, int z) { m_fileLists[int(ZoneSheet::Dynamic2)]->DeleteFile(s, p, z, file); }
void TFrm_Main::ShowDY2File(int, int, int file, int) { m_fileLists[int(ZoneSheet::Dynamic2)]->ShowFile(file); }
void TFrm_Main::tntlstbox_AreaDY2_FileListDblClick() { m_fileLists[int(ZoneSheet::Dynamic2)]->DblClick(); }
void TFrm_Main::AddDY2TXTFile(int s, int p, int z) { m_fileLists[int(ZoneSheet::Dynamic2)]->AddTextFile(s, p, z, false); }

void TFrm_Main::tntbtn_AreaDY2_DotClick()
{
    const int s = m_edit.screen, p = m_edit.program, z = m_edit.zone;
    if (!m_store->isAreaValid(s, p, z))
        return;
    const QString chosen = TZoneFileList::askForFile(*this, QStringLiteral("Bmp (*.bmp)"));
    if (chosen.isEmpty())
        return;
    // The picture is the zone's only entry: one edit of the whole list.
    const DocumentsPlacement placed = PlaceInDocuments(chosen, m_documentsFolder);
    if (!m_store->Edit(EditTarget::Zone(s, p, z), "Area_lstfile", Json::array({MakeAreaFileItem(placed.path, 0)}))
             .applied)
        return;
    // The field shows the path the operator chose, not the copy's; a change of
    // the data type leaves it as it is.
    if (auto* dot = findChild<QLineEdit*>(QStringLiteral("tntedt_AreaDY2_DotFile"))) {
        const QSignalBlocker hold(dot);
        dot->setText(chosen);
    }
}

} // namespace kestrova
