// The commands that add programs and zones to the documents, the tree and
// the design surface.
#include "editor/MainWindow.h"

#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/Zones.h"

#include <QWidget>

namespace kestrova {

void TFrm_Main::AddProgram(int showStyle)
{
    // 1. Nothing selected: nothing to do.
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node)
        return;
    // 2. The screen of the node.
    QTreeWidgetItem* screenNode = ScreenNodeOf(node);
    QString src;
    int s = -1;
    if (!screenNode || !GetScreenIndex(screenNode, m_store->screenList(), src, s) || s >= m_store->documentCount())
        return; // no screen owns the node: nothing may be added
    // 3.-6. The program in the document (refused at the controller's limit).
    const AddResult r = m_store->AddProgram(s, showStyle);
    if (!r.added) {
        if (!r.refusal.isEmpty())
            prompt().message(this, r.refusal, Prompt::Icon::Information);
        return;
    }
    // 7. Its node, ticked, last under the screen, selected.
    auto* programNode = new QTreeWidgetItem(screenNode, QStringList(r.name));
    setNodeKind(programNode, programNodeKind(showStyle));
    setNodeState(programNode, NodeCheckState::Ticked);
    screenNode->setExpanded(true);
    TntTree_Project->setCurrentItem(programNode);
    programNode->setSelected(true);
    // 8. A shared program also stands in the shared programs (the store
    //    entered and saved it); the operator picks the screens that carry it.
    if (showStyle == 8)
        OpenSharedProgSelScreen(s, r.program);
    // 9. Show the new program.
    TntTree_ProjectClick();
    // 10. The document was saved by the store.
}

void TFrm_Main::AddArea(int kind)
{
    // 1. The program of the selected node.
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node)
        return;
    const int k = nodeKind(node);
    QTreeWidgetItem* programNode = nullptr;
    if (isProgramKind(k))
        programNode = node;
    else if (isZoneKind(k))
        programNode = node->parent();
    if (!programNode || !programNode->parent())
        return;
    QString src;
    int s = -1;
    if (!GetScreenIndex(programNode->parent(), m_store->screenList(), src, s))
        return; // no screen owns the node: nothing may be added
    const int p = nodePosition(programNode);
    if (!m_store->isProgramValid(s, p))
        return;
    // 2.-4. Refusals: a shared program, the controller's zone limit (counted
    //       on the design surface when it shows this program), the program type.
    const bool shown = m_shownScreen == s && m_shownProgram == p;
    const AddResult r = m_store->AddArea(s, p, kind, shown ? m_surface->imageCount() : -1);
    if (!r.added) {
        if (!r.refusal.isEmpty())
            prompt().message(this, r.refusal, Prompt::Icon::Information);
        return;
    }
    // 5.-9. Its zone image and its tree node came with the store's change
    //       (MainWindowChanges.cpp); the node is selected.
    QTreeWidgetItem* zoneNode = GetChildNodeAt(programNode, r.zone);
    if (!zoneNode)
        return;
    TntTree_Project->setCurrentItem(zoneNode);
    zoneNode->setSelected(true);
    // 10. The document was saved by the store.
    // 11. Select the new zone and bring its sheet up.
    TntTree_ProjectClick();
}

} // namespace kestrova
