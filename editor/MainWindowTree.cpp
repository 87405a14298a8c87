// The project tree of the main window: building it from the documents, the
// lookups between nodes and documents, the ticks, the click that drives the
// editor, and the tree's pop-up menu.
#include "editor/MainWindow.h"

#include "editor/Prompt.h"
#include "editor/surface/DesignSurface.h"
#include "link/GprsLayer.h"
#include "link/SendEngine.h"
#include "link/ServerMode.h"
#include "model/DocumentStore.h"
#include "model/Overlap.h"
#include "model/ScreenList.h"
#include "model/TextCodec.h"
#include "model/Translate.h"
#include "model/Zones.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>

namespace kestrova {

namespace {

// The summary of a group on its page: label and value rows.
void showGroupSummary(QWidget* page, const QList<QPair<QString, QString>>& rows)
{
    // The summary widget is found by the page's object name plus "_Summary". A page without it, or
    // one whose layout is not a QFormLayout, makes the call do nothing.
    auto* summary = page->findChild<QWidget*>(page->objectName() + QStringLiteral("_Summary"));
    auto* form = summary ? qobject_cast<QFormLayout*>(summary->layout()) : nullptr;
    if (!form)
        return;
    // The old rows are removed first, so repeated clicks on groups replace the summary instead of
    // adding to it.
    while (form->rowCount() > 0)
        form->removeRow(0);
    for (const auto& [label, value] : rows) {
        // Each value label is a child of the summary widget, so removeRow on the next call deletes
        // it with its row.
        auto* v = new QLabel(value, summary);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label + QLatin1Char(':'), v);
    }
}
} // namespace

// ---- building ---------------------------------------------------------------

void TFrm_Main::ReadDeviceSP()
{
    // The tree is emptied before the store rereads its documents, and buildProjectTree clears it
    // again before filling it.
    TntTree_Project->clear();
    // The store receives the current GPRS and network online texts before the read; the timer
    // hands it the same texts on each tick.
    m_store->setOnlineTexts(m_gprsOnlineText, m_networkOnlineText);
    m_store->ReadDeviceSP();
    buildProjectTree();
    // One send slot per screen, in "ScreenList" order.
    QStringList ids;
    for (int s = 0; s < m_store->screenCount(); ++s)
        ids << jStr(m_store->screen(s), "Screen_src");
    // The send slots are rebuilt from the screen ids in the store's screen order, not the order of
    // the tree.
    m_sendStates->rebuild(ids);
}

void TFrm_Main::buildProjectTree()
{
    TntTree_Project->clear();
    // Each group refers to its parent by position in layout.groups. Parents are placed before
    // their children, so the parent's node already exists.
    const ProjectTreeLayout layout = m_store->treeLayout();
    // 1. Groups, level by level.
    for (const GroupNodeInfo& g : layout.groups) {
        // A root group (parentNode below zero) hangs under id 0. Any other group takes its
        // parent's absoluteIndex: for example, parentNode 2 gives groups[2].absoluteIndex.
        const int parentId = g.parentNode < 0 ? 0 : layout.groups[size_t(g.parentNode)].absoluteIndex;
        QTreeWidgetItem* node = ShowGroupNode(TntTree_Project, parentId, NodeKind::Group, g.absoluteIndex, g.text);
        // If a root group could not be placed, the same call under id 0 is made once more. A child
        // group that fails is not retried.
        if (!node && g.parentNode < 0)
            ShowGroupNode(TntTree_Project, 0, NodeKind::Group, g.absoluteIndex, g.text);
    }
    // 2.-4. Screens with their programs and zones.
    QTreeWidgetItem* last = nullptr;
    for (int s = 0; s < m_store->screenCount(); ++s) {
        const Json& screen = m_store->screen(s);
        // screenGroupId gives the id of the group the screen hangs under, just as absoluteIndex
        // does for groups.
        const int parentId = layout.screenGroupId(s);
        const int kind = ScreenNodeKind(screen, m_gprsOnlineText, m_networkOnlineText);
        QTreeWidgetItem* screenNode =
            ShowScreenNode(TntTree_Project, parentId, jBool(screen, "Screen_SelectStatus"), kind,
                           jInt(screen, "ParentIndex"), jStr(screen, "Screen_name"), jStr(screen, "Screen_src"));
        // Screens at or beyond the store's document count still get a node, but no program or zone
        // children.
        if (s >= m_store->documentCount())
            continue;
        for (int p = 0; p < m_store->programCount(s); ++p) {
            const Json& program = m_store->program(s, p);
            auto* programNode = new QTreeWidgetItem(screenNode, QStringList(jStr(program, "Pro_name")));
            // The icon kind of a program node comes from Pro_showstyle, and its tick from
            // Pro_SelectStatus.
            setNodeKind(programNode, programNodeKind(jInt(program, "Pro_showstyle")));
            setNodeState(programNode,
                         jBool(program, "Pro_SelectStatus") ? NodeCheckState::Ticked : NodeCheckState::Unticked);
            // last follows each added program and zone. After the build, the current item is the
            // last zone, or the last program, of the last screen that has documents.
            last = programNode;
            for (int z = 0; z < m_store->areaCount(s, p); ++z) {
                const Json& area = m_store->area(s, p, z);
                auto* zoneNode = new QTreeWidgetItem(programNode, QStringList(jStr(area, "Area_Name")));
                setNodeKind(zoneNode, zoneNodeKind(jInt(area, "Area_type")));
                last = zoneNode;
            }
        }
    }
    TntTree_Project->expandAll();
    // When no program was added, the tree keeps no current item.
    if (last) {
        TntTree_Project->setCurrentItem(last);
        last->setSelected(true);
    }
}

QTreeWidgetItem* TFrm_Main::ShowGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                          const QString& text)
{
    return AddGroupTreeNode(tree, parentGroupId, imageIndex, groupId, text);
}

QTreeWidgetItem* TFrm_Main::ShowScreenNode(QTreeWidget* tree, int parentGroupId, bool ticked, int kind, int groupId,
                                           const QString& name, const QString& screenSrc)
{
    return AddScreenTreeNode(tree, parentGroupId, ticked, kind, groupId, name, screenSrc);
}

QTreeWidgetItem* TFrm_Main::GetScreenNode(QTreeWidget* tree, int screenIndex) const
{
    // An invalid screen index returns null without walking the tree.
    if (!m_store->isScreenValid(screenIndex))
        return nullptr;
    const QString src = jStr(m_store->screen(screenIndex), "Screen_src");
    // The match uses Screen_src, not position, so it holds even when the tree orders screens
    // differently. The first screen node that allNodes yields with that source wins.
    for (QTreeWidgetItem* n : allNodes(tree))
        if (isScreenKind(nodeKind(n)) && nodeScreenSrc(n) == src)
            return n;
    return nullptr;
}

int TFrm_Main::NodeScreenIndex(QTreeWidgetItem* node) const
{
    QString src;
    // The source text found by the lookup is discarded; only the index is returned.
    return GetNodeScreenIndex(node, m_store->screenList(), src);
}

// ---- ticks ------------------------------------------------------------------

void TFrm_Main::ToggleNodeCheckState(QTreeWidgetItem* node)
{
    // Ticks are written only when ToggleNodeTick reports a change.
    if (ToggleNodeTick(node))
        SaveSelectStatus();
}

void TFrm_Main::SaveSelectStatus()
{
    // The ticks of the tree, one edit per document: the screen list, and
    // the program document of each screen (a tick that did not change
    // writes nothing).
    const Json& screens = m_store->screenList();
    // The screen ticks form one batch. Program ticks are grouped by screen index, so each screen's
    // program document gets a single EditMany.
    std::vector<std::pair<EditTarget, KeyValues>> screenTicks;
    QMap<int, std::vector<std::pair<EditTarget, KeyValues>>> programTicks;
    for (QTreeWidgetItem* n : allNodes(TntTree_Project)) {
        const int k = nodeKind(n);
        const bool ticked = nodeState(n) == NodeCheckState::Ticked;
        QString src;
        int s = -1;
        if (isScreenKind(k)) {
            if (GetScreenIndex(n, screens, src, s))
                screenTicks.push_back({EditTarget::Screen(s), {{"Screen_SelectStatus", ticked}}});
        } else if (isProgramKind(k) || (k == NodeKind::None && n->parent() && isScreenKind(nodeKind(n->parent())))) {
            if (!GetScreenIndex(n->parent(), screens, src, s))
                continue;
            // The program index is the node's position under its screen, so the tree's child order
            // must match the store's program order.
            const int p = nodePosition(n);
            if (m_store->isProgramValid(s, p))
                programTicks[s].push_back({EditTarget::Program(s, p), {{"Pro_SelectStatus", ticked}}});
        }
    }
    // The program documents are written first, in ascending screen index (QMap order), and the
    // screen list is written last.
    for (auto it = programTicks.cbegin(); it != programTicks.cend(); ++it)
        m_store->EditMany(it.value());
    m_store->EditMany(screenTicks);
}

// ---- the click --------------------------------------------------------------

void TFrm_Main::TntTree_ProjectKeyUp() { TntTree_ProjectClick(); }

void TFrm_Main::TntTree_ProjectClick()
{
    // Clicks that arrive before the window is created, or with no store, are ignored.
    if (!m_created || !m_store)
        return;
    // 1. The tree panel is off while the click runs; the tree keeps its focus.
    const bool hadFocus = TntTree_Project->hasFocus();
    // The hit on the tick image is read and then cleared, so a later click from
    // TntTree_ProjectKeyUp does not toggle the tick again.
    const bool hitState = TntTree_Project->clickHitStateImage();
    TntTree_Project->clearClickHit();
    // m_clickDepth counts nested runs, because overlapGuard re-enters this method. The scope guard
    // lowers the depth and re-enables the panel on every return path.
    ++m_clickDepth;
    tntpnl_Left->setEnabled(false);
    auto restore = qScopeGuard([&] {
        --m_clickDepth;
        tntpnl_Left->setEnabled(true);
        if (hadFocus)
            TntTree_Project->setFocus();
    });

    // 2. Nothing selected.
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node) {
        SetNavigation(0, NodeKind::None);
        return;
    }
    // 3. The name of the node above the sheets.
    surface().setSelectedImage(nullptr);
    tntlbl_Attirb_Name->setText(node->text(0));
    // 4. A click on the tick box.
    if (hitState)
        ToggleNodeCheckState(node);
    // 5. The kind.
    const int kind = nodeKind(node);
    // currentKind is what the screen, program and zone handlers compare with and store as
    // lastShownKind.
    m_treeClick.currentKind = kind;

    if (isGroupKind(kind)) {
        // 6. A group.
        SetNavigation(0, NodeKind::None);
        // Groups use page 0 of the property sheets.
        PropertyPage->setCurrentIndex(0);
        // The count is node->childCount(), meaning every direct child node of the group.
        showGroupSummary(PropertyPage->widget(0), {{ktr("Screen group"), node->text(0)},
                                                   {ktr("Screens"), QString::number(node->childCount())}});
        // Index -1 clears the zone selection on the surface.
        SelectAreaImage(-1);
        EnableScreenCommands(false);
    } else if (isScreenKind(kind)) {
        treeClickScreen(node);
    } else if (isProgramKind(kind)) {
        treeClickProgram(node);
    } else if (isZoneKind(kind)) {
        treeClickZone(node);
    } else {
        // A node of no kind: nothing to show.
        SetNavigation(0, NodeKind::None);
        EnableScreenCommands(false);
    }
}

// The overlap guard: true when the click was refused and sent back to the
// return node.
bool TFrm_Main::overlapGuard(QTreeWidgetItem* node)
{
    // A depth above 1 means this is the nested click that overlapGuard itself started.
    if (m_clickDepth > 1)
        return false; // the click back to the return node is never refused
    Q_UNUSED(node);
    // When the store reports no overlap, the click goes on normally.
    if (!CheckLeftProgramOverlap(node))
        return false;
    // The edit context goes back to the last shown screen and program, so both the message and the
    // nested click refer to them.
    const int lastScreen = m_treeClick.lastShownScreen;
    const int lastProgram = m_treeClick.lastShownProgram;
    m_edit.screen = lastScreen;
    m_edit.program = lastProgram;
    // returnNode is kept as a handle. If its node no longer exists, nodeOf gives null, and neither
    // reselection nor the nested click happens.
    QTreeWidgetItem* back = TntTree_Project->nodeOf(m_treeClick.returnNode);
    QString text = ktr("The program %s overlap within the zone, please re-edit!");
    // The program name and the overlap description are added only when both last shown indices are
    // valid; otherwise the text keeps its "%s".
    if (lastScreen >= 0 && lastProgram >= 0) {
        text.replace(QStringLiteral("%s"), jStr(m_store->program(lastScreen, lastProgram), "Pro_name"));
        const Json& programs = m_store->programList(lastScreen);
        if (const auto overlap = FindProgramOverlap(programs, lastProgram))
            text += QStringLiteral("\n") + DescribeOverlap(programs, *overlap);
    }
    if (back) {
        TntTree_Project->setCurrentItem(back);
        back->setSelected(true);
    }
    // The message appears after the return node is reselected and before it is shown again.
    prompt().message(this, text, Prompt::Icon::Information);
    // The nested click runs at depth 2, so overlapGuard lets it through and it shows the return
    // node.
    if (back)
        TntTree_ProjectClick();
    return true;
}

bool TFrm_Main::CheckLeftProgramOverlap(QTreeWidgetItem* node)
{
    bool makeReturn = false;
    // The store is told whether the return node still exists in the tree.
    const bool hasReturn = TntTree_Project->nodeOf(m_treeClick.returnNode) != nullptr;
    const int r = m_store->checkLeftProgramOverlap(hasReturn, m_edit.screen, m_edit.program,
                                                   m_treeClick.lastShownScreen, m_treeClick.lastShownProgram,
                                                   &makeReturn);
    // The store may ask for the clicked node to become the new return node.
    if (makeReturn)
        m_treeClick.returnNode = TntTree_Project->handleOf(node);
    // Any nonzero result from the store counts as an overlap.
    return r != 0;
}

void TFrm_Main::updateScreenEncryption(int screen)
{
    // The command is enabled only for a valid screen whose Screen_control is at least 64. For
    // example, 63 leaves it disabled and 64 enables it.
    tntmntm_ScreenEncryption->setEnabled(m_store->isScreenValid(screen)
                                         && jInt(m_store->screen(screen), "Screen_control") >= 64);
}

void TFrm_Main::treeClickScreen(QTreeWidgetItem* node)
{
    QString src;
    int s = -1;
    // A screen can be in the list while s is at or beyond documentCount; such a screen has no
    // documents to show.
    if (!GetScreenIndex(node, m_store->screenList(), src, s) || s >= m_store->documentCount()) {
        // A screen node whose screen is gone: no command may act on it.
        SetNavigation(0, NodeKind::None);
        EnableScreenCommands(false);
        return;
    }
    const int kind = m_treeClick.currentKind;
    // 7.1 Another screen (or another kind of node) was shown: rebuild.
    if (kind != m_treeClick.lastShownKind || s != m_treeClick.lastShownScreen) {
        // The edit context is set before the guard, so the store's overlap check sees the new
        // target next to the last shown one.
        m_edit.screen = s;
        m_edit.program = -1;
        m_edit.zone = -1;
        if (overlapGuard(node))
            return;
        m_treeClick.returnNode = TntTree_Project->handleOf(node);
        ClearAllAreaImage();
        // A rebuild shows program 0 of the screen and its properties.
        ShowFirstProject(s, 0);
        ShowProjectProper(s, 0, 0);
    }
    // 7.2
    ShowScreenProper(s, 0);
    EnableScreenCommands(true);
    updateScreenEncryption(s);
    // 7.3
    m_treeClick.lastShownKind = kind;
    m_treeClick.lastShownScreen = s;
    // After a rebuild this is -1, because m_edit.program was reset above.
    m_treeClick.lastShownProgram = m_edit.program;
    SelectAreaImage(-1);
}

void TFrm_Main::treeClickProgram(QTreeWidgetItem* node)
{
    QString src;
    int s = -1;
    // The program index is the node's position under its screen node.
    const int p = nodePosition(node);
    if (!GetScreenIndex(node->parent(), m_store->screenList(), src, s) || !m_store->isProgramValid(s, p)) {
        SetNavigation(0, NodeKind::None);
        EnableScreenCommands(false);
        return;
    }
    const int kind = m_treeClick.currentKind;
    // 8.1 - 8.3
    if (!enterProgramOfNode(node, s, p, -1))
        return;
    ShowProjectProper(s, p, 1);
    SelectAreaImage(-1);
    EnableScreenCommands(true);
    // The shared lock is on only when the clicked program is a shared program.
    SetSharedLock(kind == NodeKind::ProgramShared);
    updateScreenEncryption(s);
}

// The common steps of a click on a program or zone node: the edit context
// follows the node, the overlap guard may send the click back (false), the
// node becomes the return node, and the program is shown when it is not the
// one on the surface already.
bool TFrm_Main::enterProgramOfNode(QTreeWidgetItem* node, int s, int p, int z)
{
    const int kind = m_treeClick.currentKind;
    m_edit.screen = s;
    m_edit.program = p;
    m_edit.zone = z;
    if (overlapGuard(node))
        return false;
    m_treeClick.returnNode = TntTree_Project->handleOf(node);
    // The program is redrawn when either the last shown pair from the tree or the pair actually on
    // the surface differs from the target.
    if (s != m_treeClick.lastShownScreen || p != m_treeClick.lastShownProgram || m_shownScreen != s
        || m_shownProgram != p)
        ShowFirstProject(s, p);
    // These updates come after the guard, so a refused click leaves them to the nested click.
    m_treeClick.lastShownKind = kind;
    m_treeClick.lastShownScreen = s;
    m_treeClick.lastShownProgram = p;
    return true;
}

void TFrm_Main::treeClickZone(QTreeWidgetItem* node)
{
    QTreeWidgetItem* programNode = node->parent();
    QString src;
    int s = -1;
    const int p = nodePosition(programNode);
    const int z = nodePosition(node);
    // A zone with no program node, a screen that cannot be found, or an invalid area index stops
    // the click.
    if (!programNode || !GetScreenIndex(programNode->parent(), m_store->screenList(), src, s)
        || !m_store->isAreaValid(s, p, z)) {
        SetNavigation(0, NodeKind::None);
        EnableScreenCommands(false);
        return;
    }
    // 9.1 - 9.3
    if (!enterProgramOfNode(node, s, p, z))
        return;
    // The zone's own image is selected on the surface.
    SelectAreaImage(z);
    EnableScreenCommands(true);
    // The lock follows the parent program node's kind, because the zone node carries a zone kind.
    SetSharedLock(nodeKind(programNode) == NodeKind::ProgramShared);
    updateScreenEncryption(s);
}

// ---- the pop-up menu --------------------------------------------------------

void TFrm_Main::tntpmn_ProjectPopup()
{
    // Every managed item is hidden first and then shown by kind. Groups and nodes of no kind
    // therefore get none of them.
    for (QAction* a : {tntpopmntm_NewProject, tntpopmntm_OpenProject, tntpopmntm_SaveProject, tntpopmntm_Separator1,
                       tntpopmntm_DeleteObject, tntpopmntm_Separator2, tntpopmntm_AddProgram_Normal,
                       tntpopmntm_Separator3, tntpopmntm_BmpTextArea, tntpopmntm_FontArea, tntpopmntm_TemperatureArea,
                       tntpopmntm_HumidityArea, tntpopmntm_NoiseArea, tntmntm_SetShareProgram,
                       tntmntm_CancelShareProgram, tntmntm_Deletesharedprogram, tntpopmntm_Separator4})
        a->setVisible(false);
    const int kind = nodeKind(TntTree_Project->currentItem());
    // Each sensor item is shown exactly when its toolbar button is visible. Its enabled state is
    // copied only while the button is visible.
    auto sensorItems = [this] {
        const std::pair<QAction*, QAction*> pairs[] = {{tntpopmntm_TemperatureArea, tnttlbtn_Temperature},
                                                       {tntpopmntm_HumidityArea, tnttlbtn_Humidity},
                                                       {tntpopmntm_NoiseArea, tnttlbtn_Noise}};
        for (const auto& [item, button] : pairs) {
            item->setVisible(button->isVisible());
            if (button->isVisible())
                item->setEnabled(button->isEnabled());
        }
    };
    // Program and zone nodes share this set: delete, add program, font and the sensor zones.
    auto fromDelete = [&] {
        for (QAction* a : {tntpopmntm_DeleteObject, tntpopmntm_Separator2, tntpopmntm_AddProgram_Normal,
                           tntpopmntm_Separator3, tntpopmntm_FontArea})
            a->setVisible(true);
        sensorItems();
    };
    if (isProgramKind(kind)) {
        // A shared program offers cancel-share and delete-shared. Any other program offers
        // set-share.
        if (kind == NodeKind::ProgramShared) {
            tntmntm_CancelShareProgram->setVisible(true);
            tntmntm_Deletesharedprogram->setVisible(true);
        } else {
            tntmntm_SetShareProgram->setVisible(true);
        }
        tntpopmntm_Separator4->setVisible(true);
        fromDelete();
    } else if (isScreenKind(kind)) {
        // A screen node offers the project file commands and adding a program, but not delete.
        for (QAction* a : {tntpopmntm_NewProject, tntpopmntm_OpenProject, tntpopmntm_SaveProject,
                           tntpopmntm_Separator1, tntpopmntm_AddProgram_Normal, tntpopmntm_Separator3})
            a->setVisible(true);
    } else if (isZoneKind(kind)) {
        fromDelete();
    }
}

// ---- online state -----------------------------------------------------------

void TFrm_Main::UpdateScreenOnlineIcons()
{
    const Json& screens = m_store->screenList();
    for (QTreeWidgetItem* n : allNodes(TntTree_Project)) {
        if (!isScreenKind(nodeKind(n)))
            continue;
        QString src;
        int s = -1;
        if (!GetScreenIndex(n, screens, src, s))
            continue;
        // Only GPRS screens and network screens in server mode follow the lists.
        const Json& screen = screens[size_t(s)];
        const int mode = jInt(screen, "Screen_SendMode");
        // Only screens in GPRS mode, and network screens with Net_ServerMode 1, get their icon
        // kind recomputed. Other screens keep the kind they got at build time.
        if (mode == SendModeGprs || (mode == SendModeNetwork && jInt(screen, "Net_ServerMode") == 1))
            setNodeKind(n, ScreenNodeKind(screen, m_gprsOnlineText, m_networkOnlineText));
    }
}

void TFrm_Main::tmr_GPRSListTimer()
{
    // The timer is stopped while it ticks, so a slow refresh cannot overlap the next tick. The
    // scope guard restarts it on return and after a caught exception.
    tmr_GPRSList->stop();
    auto restart = qScopeGuard([this] { tmr_GPRSList->start(); });
    // If an exception is thrown, any text assigned before it stays in place, and the rest waits
    // for the next tick.
    try {
        m_gprsOnlineText = GetGprsOnlineList();
        m_networkOnlineText = GetNetworkOnlineList();
        m_store->setOnlineTexts(m_gprsOnlineText, m_networkOnlineText);
        UpdateScreenOnlineIcons();
    } catch (...) {
        // the next tick tries again
    }
}

// With no GPRS layer, the list is an empty string.
QString TFrm_Main::GetGprsOnlineList() const { return m_gprs ? fromAnsi(m_gprs->qvlist()) : QString(); }

QString TFrm_Main::GetNetworkOnlineList() const
{
    // The controllers connected to the server mode that announced their id,
    // each id as announced: the icons follow the rule of the send.
    QStringList ids;
    // Slots are listed only when ServerModeState is 1. Otherwise NetworkOnlineListText receives an
    // empty list.
    if (ServerModeState() == 1) {
        for (const ServerSlotInfo& slot : ServerConnectedSlots())
            if (slot.online && !slot.networkId.isEmpty())
                ids << slot.networkId;
    }
    return NetworkOnlineListText(ids);
}

void TFrm_Main::RefreshOnlineMonitor()
{
    // The timer runs while the GPRS server is started or server mode is 1. Once stopped, the icons
    // keep the state of the last tick.
    if (m_gprsServerStarted || ServerModeState() == 1)
        tmr_GPRSList->start();
    else
        tmr_GPRSList->stop();
}

} // namespace kestrova
