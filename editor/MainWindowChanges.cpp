// What the main window shows of a change of the documents. Every edit
// reaches the documents through the store's edit path, which reports it with
// documentChanged(); the project tree, the design surface and the sheets
// update here what they show of it, and only that.
//
// Zones: their images and tree nodes follow added, removed and moved zones
// and their geometry and name keys. Programs: the tree follows "Pro_name"
// and "Pro_showstyle", the surface the border block of the shown program.
// Screens: the tree follows "Screen_name". File entries: the zone sheet's
// file list follows them (editor/filelists/). (Programs that are added, removed
// or moved keep their tree nodes through the commands that make them.)
#include "editor/MainWindow.h"

#include "editor/sheets/ProgramSheet.h"
#include "editor/sheets/ScreenSheet.h"
#include "editor/surface/DesignSurface.h"
#include "model/DocumentStore.h"

#include <QLabel>
#include <QStackedWidget>

namespace kestrova {

void TFrm_Main::DocumentChanged(const DocumentChange& c)
{
    const EditTarget& t = c.target;
    const bool shown = t.screen == m_shownScreen && t.program == m_shownProgram;
    switch (t.kind) {
    case EditTargetKind::Zone: {
        if (c.kind != ChangeKind::Keys) {
            zoneStructureChanged(c);
            return;
        }
        if (shown && c.touchesAny({"Area_X", "Area_Y", "Area_Width", "Area_Height", "Area_type"}))
            TDesignSurface::place(m_surface->image(t.zone), m_store->area(t.screen, t.program, t.zone),
                                  frameWidthOf(t.screen, t.program));
        const bool edited = t == EditTarget::Zone(m_edit.screen, m_edit.program, m_edit.zone);
        if (c.touches("Area_Name")) {
            const QString name = jStr(m_store->area(t.screen, t.program, t.zone), "Area_Name");
            if (QTreeWidgetItem* node = zoneNode(t.screen, t.program, t.zone))
                node->setText(0, name);
            if (edited)
                tntlbl_Attirb_Name->setText(name);
        }
        // The sheet of the zone follows; a position or size field that stores
        // what the operator typed keeps its text as typed.
        if (edited && !m_geometryStoring && c.touchesAny({"Area_X", "Area_Y", "Area_Width", "Area_Height"}))
            loadAreaGeometry(t.screen, t.program, t.zone);
        if (auto* sheet = qobject_cast<TPropertySheet*>(PropertyPage->currentWidget()))
            sheet->documentChanged(c);
        if (c.touches("Area_lstfile"))
            zoneFilesChanged(c);
        return;
    }
    case EditTargetKind::Program:
        if (c.kind != ChangeKind::Keys)
            return;
        if (QTreeWidgetItem* node = zoneNode(t.screen, t.program, -1)) {
            const Json& program = m_store->program(t.screen, t.program);
            if (c.touches("Pro_name"))
                node->setText(0, jStr(program, "Pro_name"));
            if (c.touches("Pro_showstyle"))
                setNodeKind(node, programNodeKind(jInt(program, "Pro_showstyle")));
        }
        if (c.touches("Pro_name") && PropertyPage->currentIndex() == 2
            && t == EditTarget::Program(m_edit.screen, m_edit.program))
            tntlbl_Attirb_Name->setText(jStr(m_store->program(t.screen, t.program), "Pro_name"));
        if (shown && c.touches("Pro_tagFrameSetting")) {
            // The border may have another width: the surface, the limits of
            // the position fields and the zones inside the border again.
            SetScreenLocateAndSize(t.screen, t.program);
            SetAreaInputVaild(1, t.screen, t.program);
            ModiProgramAllAreaLocateAndSize(t.screen, t.program);
        }
        m_programSheet->documentChanged(c);
        return;
    case EditTargetKind::Screen:
        if (c.kind == ChangeKind::Keys && c.touches("Screen_name"))
            if (QTreeWidgetItem* node = GetScreenNode(TntTree_Project, t.screen))
                node->setText(0, jStr(m_store->screen(t.screen), "Screen_name"));
        m_screenSheet->documentChanged(c);
        return;
    case EditTargetKind::FileEntry:
        zoneFilesChanged(c); // the file lists of the zone sheets
        return;
    case EditTargetKind::Group:
        return; // groups change in the screen list dialog, after which the tree is built again
    }
}

void TFrm_Main::zoneStructureChanged(const DocumentChange& c)
{
    const EditTarget& t = c.target;
    const int s = t.screen, p = t.program, z = t.zone;
    QTreeWidgetItem* programNode = zoneNode(s, p, -1);
    const bool shown = s == m_shownScreen && p == m_shownProgram;
    auto idOf = [&](int k) { return jInt(m_store->area(s, p, k), "Area_Id"); };
    switch (c.kind) {
    case ChangeKind::Added: {
        const Json& area = m_store->area(s, p, z);
        if (programNode) {
            auto* node = new QTreeWidgetItem(QStringList(jStr(area, "Area_Name")));
            programNode->insertChild(z, node);
            setNodeKind(node, zoneNodeKind(jInt(area, "Area_type")));
            programNode->setExpanded(true);
        }
        if (shown) {
            m_surface->insertImage(z);
            prepareZoneImage(s, p, z, idOf(z));
            for (int k = z + 1; k < m_surface->imageCount(); ++k)
                m_surface->image(k)->setObjectName(MakeAreaImageName(s, p, k, idOf(k)));
            // The new zone shows what it will show (a sensor zone takes its text's size).
            DrawAreaData(s, p, z, -1, m_surface->image(z));
        }
        return;
    }
    case ChangeKind::Removed:
        if (programNode && z < programNode->childCount())
            delete programNode->child(z);
        if (shown) {
            // The images after it take their new positions: name and kind.
            m_surface->removeImage(z);
            for (int k = z; k < m_surface->imageCount() && k < m_store->areaCount(s, p); ++k) {
                m_surface->image(k)->setObjectName(MakeAreaImageName(s, p, k, idOf(k)));
                m_surface->image(k)->setTag(jInt(m_store->area(s, p, k), "Area_type"));
            }
            showBoundsCut();
        }
        return;
    case ChangeKind::Moved: {
        const int to = c.movedTo;
        if (programNode && z < programNode->childCount() && to >= 0 && to < programNode->childCount()) {
            // The two nodes exchange places, keeping their own state.
            QTreeWidgetItem* a = programNode->child(std::min(z, to));
            QTreeWidgetItem* b = programNode->child(std::max(z, to));
            const bool current = TntTree_Project->currentItem() == a || TntTree_Project->currentItem() == b;
            QTreeWidgetItem* wasCurrent = TntTree_Project->currentItem();
            programNode->takeChild(std::max(z, to));
            programNode->insertChild(std::min(z, to), b);
            if (current)
                selectTreeNode(wasCurrent);
        }
        if (shown) {
            // Each image shows the zone now at its position and keeps its name.
            for (int k : {z, to}) {
                TAreaImage* img = m_surface->image(k);
                if (!img || !m_store->isAreaValid(s, p, k))
                    continue;
                const QString name = img->objectName();
                prepareZoneImage(s, p, k, k);
                img->setObjectName(name);
                TAreaImage* selected = m_surface->selectedImage();
                DrawAreaData(s, p, k, -1, img);
                m_surface->setSelectedImage(selected);
            }
        }
        return;
    }
    case ChangeKind::Keys:
        return;
    }
}

} // namespace kestrova
