// Deleting programs and zones and moving them one place up or down: the
// documents, the project tree and the design surface change together.
#include "editor/ProgramReorder.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace kestrova {

namespace {

const char* const kSharedLockText = "The program has been shared lock, for editing,the canceled programs sharing";

// Expansion of a node and its subtree, which a node loses while it is taken
// out of the tree.
void saveExpansion(QTreeWidgetItem* node, QList<QTreeWidgetItem*>& expanded)
{
    if (node->isExpanded())
        expanded << node;
    for (int i = 0; i < node->childCount(); ++i)
        saveExpansion(node->child(i), expanded);
}

void moveNode(QTreeWidgetItem* node, int delta)
{
    if (!node)
        return;
    QTreeWidget* tree = node->treeWidget();
    QTreeWidgetItem* parent = node->parent();
    const int count = parent ? parent->childCount() : (tree ? tree->topLevelItemCount() : 0);
    const int at = parent ? parent->indexOfChild(node) : (tree ? tree->indexOfTopLevelItem(node) : -1);
    const int to = at + delta;
    if (at < 0 || to < 0 || to >= count)
        return;
    const bool wasCurrent = tree && tree->currentItem() == node;
    const bool wasSelected = node->isSelected();
    QList<QTreeWidgetItem*> expanded;
    saveExpansion(node, expanded);
    if (parent) {
        parent->takeChild(at);
        parent->insertChild(to, node);
    } else {
        tree->takeTopLevelItem(at);
        tree->insertTopLevelItem(to, node);
    }
    for (QTreeWidgetItem* n : expanded)
        n->setExpanded(true);
    if (tree && wasCurrent)
        tree->setCurrentItem(node);
    node->setSelected(wasSelected || wasCurrent);
}

// The node to select once a node is deleted: its following sibling, else
// its preceding sibling, else its parent.
QTreeWidgetItem* nodeAfterDelete(QTreeWidgetItem* node)
{
    QTreeWidgetItem* parent = node->parent();
    if (!parent)
        return nullptr;
    const int at = parent->indexOfChild(node);
    if (at + 1 < parent->childCount())
        return parent->child(at + 1);
    if (at > 0)
        return parent->child(at - 1);
    return parent;
}

void selectNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!node)
        return;
    tree->setCurrentItem(node);
    node->setSelected(true);
}

} // namespace

void MoveNodeDown(QTreeWidgetItem* node) { moveNode(node, +1); }
void MoveNodeUp(QTreeWidgetItem* node) { moveNode(node, -1); }

// ---- deleting ----------------------------------------------------------------------

void TFrm_Main::DelProgramsArea()
{
    // 1. Nothing selected: nothing to delete.
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node)
        return;
    const int k = nodeKind(node);
    const Json& screens = m_store->screenList();
    QString src;
    int s = -1;
    if (isProgramKind(k)) {
        // 2. A program.
        const int p = nodePosition(node);
        if (GetScreenIndex(node->parent(), screens, src, s) && m_store->isProgramValid(s, p)) {
            if (jInt(m_store->program(s, p), "Pro_showstyle") == ShowStyleShared) {
                prompt().message(this, ktr(kSharedLockText), Prompt::Icon::Information);
                return;
            }
            const bool onlyOne = m_store->programCount(s) == 1;
            const QString question =
                onlyOne ? ktr("At least one program under the screen, sure to empty the program information?")
                        : ktr("Continue to delete this item?");
            if (prompt().confirm(this, question, Prompt::Icon::Information))
                deleteProgramAndNode(node, s, p);
        }
    } else if (isZoneKind(k)) {
        // 3. A zone.
        QTreeWidgetItem* programNode = node->parent();
        const int p = nodePosition(programNode);
        const int z = nodePosition(node);
        if (programNode && GetScreenIndex(programNode->parent(), screens, src, s) && m_store->isAreaValid(s, p, z)) {
            if (jInt(m_store->program(s, p), "Pro_showstyle") == ShowStyleShared) {
                prompt().message(this, ktr(kSharedLockText), Prompt::Icon::Information);
                return;
            }
            if (prompt().confirm(this, ktr("Continue to delete this item?"), Prompt::Icon::Information)) {
                QTreeWidgetItem* next = nodeAfterDelete(node);
                DeleteArea(s, p, z); // its node and image go with the store's change
                selectNode(TntTree_Project, next);
            }
        }
    }
    // 4. The node now selected.
    QTreeWidgetItem* now = TntTree_Project->currentItem();
    const int nk = nodeKind(now);
    const int nowScreen = NodeScreenIndex(now);
    if ((isProgramKind(nk) || isZoneKind(nk)) && nowScreen >= 0)
        SetNavigation(nowScreen, nk);
    TntTree_ProjectClick();
}

void TFrm_Main::deleteProgramAndNode(QTreeWidgetItem* node, int s, int p)
{
    QTreeWidgetItem* screenNode = node->parent();
    QTreeWidgetItem* next = nodeAfterDelete(node);
    const ProgramDeleteResult r = DeleteProgram(*m_store, s, p);
    if (!r.deleted)
        return;
    m_treeClick.lastShownProgram = -1;
    if (m_surface->imageCount() > 0) {
        SelectAreaImage(-1);
        ClearAllAreaImage();
    }
    if (m_shownScreen == s)
        m_shownProgram = -1;
    if (next == screenNode)
        next = nullptr; // the screen gets its new program selected below
    delete node;
    selectNode(TntTree_Project, next);
    if (r.defaultAdded && screenNode) {
        // A screen keeps one program: the new "Program-1", ticked and shown.
        auto* programNode = new QTreeWidgetItem(screenNode, QStringList(r.defaultName));
        setNodeKind(programNode, NodeKind::ProgramNormal);
        setNodeState(programNode, NodeCheckState::Ticked);
        screenNode->setExpanded(true);
        selectNode(TntTree_Project, programNode);
        TntTree_ProjectClick();
    } else if (!TntTree_Project->currentItem() && screenNode) {
        selectNode(TntTree_Project, screenNode);
    }
}

void TFrm_Main::DeleteArea(int s, int p, int z)
{
    // The zone leaves the document, which is written; its tree node and its
    // image go, and the images after it take their new positions, with the
    // store's change (MainWindowChanges.cpp).
    DeleteAreaItem(*m_store, s, p, z);
}

// ---- moving ------------------------------------------------------------------------

void TFrm_Main::MoveUPProgramsArea() { moveProgramsArea(-1); }
void TFrm_Main::MoveDOWNProgramsArea() { moveProgramsArea(+1); }

void TFrm_Main::moveProgramsArea(int delta)
{
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node)
        return;
    const int k = nodeKind(node);
    const Json& screens = m_store->screenList();
    QString src;
    int s = -1;
    if (isProgramKind(k)) {
        const int p = nodePosition(node);
        if (!GetScreenIndex(node->parent(), screens, src, s) || !m_store->isProgramValid(s, p))
            return;
        // At the edge nothing changes and nothing is written.
        if (!MoveProgramItem(*m_store, s, p, delta))
            return;
        if (delta > 0)
            MoveNodeDown(node);
        else
            MoveNodeUp(node);
        // The node keeps its own tick through the move.
        setNodeState(node, nodeState(node));
        TntTree_ProjectClick();
        return;
    }
    const bool movableZone = (k >= 10 && k <= 16) || k == NodeKind::ZoneDynamic || k == NodeKind::ZoneDynamic2;
    if (!movableZone)
        return;
    QTreeWidgetItem* programNode = node->parent();
    const int p = nodePosition(programNode);
    const int z = nodePosition(node);
    if (!programNode || !GetScreenIndex(programNode->parent(), screens, src, s) || !m_store->isAreaValid(s, p, z))
        return;
    // A shared program is locked: its zones keep their order on every screen.
    if (jInt(m_store->program(s, p), "Pro_showstyle") == ShowStyleShared) {
        prompt().message(this, ktr(kSharedLockText), Prompt::Icon::Information);
        return;
    }
    // The nodes and the images follow the store's change (MainWindowChanges.cpp).
    if (!MoveAreaItem(*m_store, s, p, z, delta))
        return;
    if (delta > 0)
        MoveDownImage(s, p, z);
    else
        MoveUpImage(s, p, z);
}

void TFrm_Main::MoveDownImage(int s, int p, int z) { moveAreaImage(s, p, z, +1); }
void TFrm_Main::MoveUpImage(int s, int p, int z) { moveAreaImage(s, p, z, -1); }

void TFrm_Main::moveAreaImage(int s, int p, int z, int delta)
{
    const int other = z + delta;
    const QList<QWidget*> images = AreaImages();
    if (m_shownScreen != s || m_shownProgram != p || z < 0 || other < 0 || z >= images.size()
        || other >= images.size())
        return;
    // The images show the zones now at their positions (the store's change);
    // the moved zone is the only selection and the images stack in zone order.
    SelectAreaImage(other);
    for (QWidget* w : images)
        w->raise();
}

} // namespace kestrova
