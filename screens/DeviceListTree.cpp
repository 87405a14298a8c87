// The dialog's tree of groups and screens: building it, adding and deleting
// groups and screens, renaming groups, and the buttons that follow the
// selected node. Tree and document change together, node by node.
#include "screens/DeviceList.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "link/SendEngine.h"
#include "model/DocumentStore.h"
#include "model/ScreenList.h"
#include "model/Programs.h"
#include "model/Translate.h"
#include "screens/ScreenParametersPage.h"
#include "screens/logic/NewScreen.h"
#include "screens/logic/ScreenGroups.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

namespace kestrova {

namespace {

// Translates the text first, then puts n in place of every "%d" it holds; for example "up to %d
// screens" with n = 3 becomes "up to 3 screens".
QString withNumber(const char* text, int n) { return ktr(text).replace(QLatin1String("%d"), QString::number(n)); }

// With a parent the item becomes that node's last child, otherwise a new top-level item of the
// tree.
QTreeWidgetItem* newNode(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    return parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
}

} // namespace

void TFrm_DeviceList::connectTree()
{
    // A change of the current node first sets the buttons for it and then loads its screen into
    // the pages.
    connect(tnttree_ScreenList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        tnttree_ScreenListChange(current);
        tnttree_ScreenListClick(); // every change of the selection loads its screen
    });
    // A click on the node that is already current raises no currentItemChanged, so the click loads
    // its screen again on its own.
    connect(tnttree_ScreenList, &QTreeWidget::itemClicked, this, [this] { tnttree_ScreenListClick(); });
    // The menu follows the current node, not the node under the pointer, and pops up only when it
    // is a group, the one case in which the rename action is visible.
    connect(tnttree_ScreenList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        tntpmn_GroupPopup();
        if (tntmntm_ReNameGroup->isVisible())
            tntpmn_Group->popup(tnttree_ScreenList->viewport()->mapToGlobal(pos));
    });
    connect(tntmntm_ReNameGroup, &QAction::triggered, this, [this] { tntmntm_ReNameGroupClick(); });
    connect(tnttlbtn_AddGroup, &QToolButton::clicked, this, [this] { tnttlbtn_AddGroupClick(); });
    connect(tnttlbtn_AddSubGroup, &QToolButton::clicked, this, [this] { tnttlbtn_AddSubGroupClick(); });
    connect(tnttlbtn_AddScreen, &QToolButton::clicked, this, [this] { tnttlbtn_AddScreenClick(); });
    connect(tnttlbtn_DeleteNode, &QToolButton::clicked, this, [this] { tnttlbtn_DeleteNodeClick(); });
}

// Selects a node without the loading that currentItemChanged would start, and sets the buttons for
// it; the caller runs tnttree_ScreenListClick itself when the screen must load.
void TFrm_DeviceList::selectNode(QTreeWidgetItem* node)
{
    {
        const QSignalBlocker quiet(tnttree_ScreenList);
        tnttree_ScreenList->setCurrentItem(node);
    }
    tnttree_ScreenListChange(node);
}

// Counts the node's ancestors: a top-level node has depth 0, a child of a top-level group has
// depth 1, and a null node has depth 0.
int TFrm_DeviceList::groupDepth(const QTreeWidgetItem* node) const
{
    int depth = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++depth;
    return depth;
}

// The position of the group's record in the store's group list, kept on the node; -1 for a null
// node, a node that is not a group, or a group node without a position.
int TFrm_DeviceList::groupRecordOf(const QTreeWidgetItem* node) const
{
    if (!node || !isGroupKind(nodeKind(node)))
        return -1;
    const QVariant position = node->data(0, kGroupRecordRole);
    return position.isValid() ? position.toInt() : -1;
}

// After the group record at position has gone, every later record moves up one, so node positions
// above it drop by one; with position 2 removed, a node holding 5 then holds 4 and one holding 1
// keeps 1.
void TFrm_DeviceList::groupRecordRemoved(int position)
{
    for (QTreeWidgetItem* n : allNodes(tnttree_ScreenList))
        if (const int g = groupRecordOf(n); g > position)
            n->setData(0, kGroupRecordRole, g - 1);
}

int TFrm_DeviceList::groupIdForMembers(QTreeWidgetItem* groupNode)
{
    // Screens and groups name their group by its id alone. A group that
    // shares its id with a group shown before it (an older or hand-edited
    // file) would hand what is added to it to that other group: it takes a
    // free id first, so that what the operator adds to it stays in it.
    const int id = nodeGroupId(groupNode);
    // Without a record position the group cannot be renumbered and keeps its id.
    const int g = groupRecordOf(groupNode);
    if (FirstGroupNode(tnttree_ScreenList, id) == groupNode || g < 0)
        return id;
    // The store is edited first; the node takes the new id only once the edit was applied, so tree
    // and document keep the same id.
    const int fresh = NextFreeGroupId(store().groupList());
    if (!store().Edit(EditTarget::Group(g), "AbsoluteIndex", fresh).applied)
        return id;
    groupNode->setData(0, NodeRole::GroupId, fresh);
    return fresh;
}

QTreeWidgetItem* TFrm_DeviceList::addGroupRecordNode(QTreeWidgetItem* parent, int level, const QString& name)
{
    // A top-level group names parent id 0; a subgroup first makes sure its parent's id is its own
    // (groupIdForMembers).
    const int parentId = parent ? groupIdForMembers(parent) : 0;
    const Json record = NewGroupRecord(store().groupList(), level, parentId, name);
    // Group(-1) inserts the record as a new one; when the store refuses it no node is made and the
    // caller gets nullptr.
    const EditResult added = store().Insert(EditTarget::Group(-1), record);
    if (!added)
        return nullptr;
    const QSignalBlocker quiet(tnttree_ScreenList);
    // Made with the tree's signals blocked, so adding the node starts none of the selection
    // handlers.
    QTreeWidgetItem* node = newNode(tnttree_ScreenList, parent);
    node->setText(0, name);
    setNodeKind(node, NodeKind::Group);
    // The node keeps the id the new record was given and the position the insert reports, which
    // RenameGroup and deleteGroupNode use.
    node->setData(0, NodeRole::GroupId, jInt(record, "AbsoluteIndex"));
    node->setData(0, kGroupRecordRole, added.position);
    return node;
}

// ---- building -----------------------------------------------------------------------------

void TFrm_DeviceList::BuildScreenTree()
{
    // Clearing and refilling raise no selection signals, so no page loads a screen from a
    // half-built tree.
    const QSignalBlocker quiet(tnttree_ScreenList);
    tnttree_ScreenList->clear();
    const DeviceTreeLayout layout = BuildDeviceTreeLayout(store().screenListDocument());
    // Groups are added before screens, so every screen's parent group is already in the tree when
    // it is placed.
    for (const GroupNodeInfo& g : layout.groups) {
        // A top-level group has parent id 0, while a screen outside any group (below) has -1.
        const int parentId = g.parentNode < 0 ? 0 : layout.groups[size_t(g.parentNode)].absoluteIndex;
        // Each group node added also advances GroupNameCounter, so new default group names carry
        // numbers past the groups loaded.
        if (QTreeWidgetItem* node = AddGroupNode(tnttree_ScreenList, parentId, NodeKind::Group, g.absoluteIndex, g.text))
            node->setData(0, kGroupRecordRole, g.group);
    }
    for (const DeviceTreeLayout::ScreenNode& n : layout.screens) {
        const Json& screen = store().screen(n.screen);
        const int parentId = n.parentNode < 0 ? -1 : layout.groups[size_t(n.parentNode)].absoluteIndex;
        AddScreenNode(tnttree_ScreenList, parentId, NodeKind::ScreenOnline, jInt(screen, "ParentIndex"),
                      jStr(screen, "Screen_name"), jStr(screen, "Screen_src"));
    }
    tnttree_ScreenList->expandAll();
}

QTreeWidgetItem* TFrm_DeviceList::AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                               const QString& text)
{
    QTreeWidgetItem* node = AddGroupTreeNode(tree, parentGroupId, imageIndex, groupId, text);
    // Only a node that was actually made counts.
    if (node)
        ++GroupNameCounter;
    return node;
}

QTreeWidgetItem* TFrm_DeviceList::AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex,
                                                int dataGroupId, const QString& name, const QString& screenSrc)
{
    return AddScreenTreeNode(tree, parentGroupId, true, imageIndex, dataGroupId, name, screenSrc);
}

bool TFrm_DeviceList::FindScreenIndex(QTreeWidgetItem* node, QString& screenSrc, int& index) const
{
    return GetScreenIndex(node, store().screenList(), screenSrc, index);
}

// ---- buttons and pop-up menu -----------------------------------------------------------------

void TFrm_DeviceList::tnttree_ScreenListChange(QTreeWidgetItem* node)
{
    if (!node) {
        tnttlbtn_AddSubGroup->setEnabled(false);
        tnttlbtn_DeleteNode->setEnabled(false);
        return;
    }
    tnttlbtn_DeleteNode->setEnabled(true);
    if (isScreenKind(nodeKind(node))) {
        // Deleting stays off while one screen is left, so the document always keeps at least one
        // screen.
        tnttlbtn_DeleteNode->setEnabled(store().screenCount() > 1); // the last screen stays
        tnttlbtn_AddSubGroup->setEnabled(false);
    } else if (isGroupKind(nodeKind(node))) {
        tnttlbtn_AddSubGroup->setEnabled(true);
    }
}

void TFrm_DeviceList::tntpmn_GroupPopup()
{
    // The rename action shows only when there is a current node and it is a group.
    tntmntm_ReNameGroup->setVisible(isGroupKind(nodeKind(tnttree_ScreenList->currentItem()))
                                    && tnttree_ScreenList->currentItem());
}

void TFrm_DeviceList::tntmntm_ReNameGroupClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (!node || !isGroupKind(nodeKind(node)))
        return;
    QString name = node->text(0); // Cancel keeps it
    // The name is edited in place; after Cancel it still holds the node's text, so RenameGroup
    // stores the same name again.
    prompt().inputText(this, ktr("Group name"), ktr("Enter a group name"), name);
    RenameGroup(node, name);
}

void TFrm_DeviceList::RenameGroup(QTreeWidgetItem* node, const QString& name)
{
    // The record the node shows, by its position (not the first of its id).
    const int g = groupRecordOf(node);
    // The node's text changes only after the store applied the new text, so a refused edit leaves
    // tree and record alike.
    if (g < 0 || !store().Edit(EditTarget::Group(g), "Text", toStd(name)).applied)
        return;
    node->setText(0, name);
}

// ---- groups --------------------------------------------------------------------------------------

void TFrm_DeviceList::tnttlbtn_AddGroupClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    QTreeWidgetItem* reference = nullptr;
    // The reference is the selected group or the group of the selected screen; with nothing
    // selected, or a screen at the top level, the new group goes to the top level.
    if (isGroupKind(nodeKind(node)) && node)
        reference = node;
    else if (isScreenKind(nodeKind(node)))
        reference = node->parent();
    // The counter advances even when the insert below is refused, so the next default name takes
    // the next number.
    const QString name = ktr("DefaultGroup") + QString::number(GroupNameCounter);
    ++GroupNameCounter;

    // Beside the reference group: under its parent, or at the top level.
    QTreeWidgetItem* parent = reference ? reference->parent() : nullptr;
    // The level is the depth of the new node: 0 at the top level, or the parent's depth plus 1.
    if (QTreeWidgetItem* added = addGroupRecordNode(parent, parent ? groupDepth(parent) + 1 : 0, name))
        selectNode(added);
    // selectNode blocks the tree's signals, so the screen of the selection is loaded here.
    tnttree_ScreenListClick();
}

void TFrm_DeviceList::tnttlbtn_AddSubGroupClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (!node || !isGroupKind(nodeKind(node)))
        return;
    const QString name = ktr("DefaultGroup") + QString::number(GroupNameCounter);
    // Refuses a subgroup under a group whose depth is already kMaxGroupDepth or more; the message
    // names kGroupLevelsShown levels, and the counter is not advanced.
    if (groupDepth(node) > kMaxGroupDepth - 1) {
        prompt().message(this, withNumber("The software just support up to %d -level group!", kGroupLevelsShown),
                         Prompt::Icon::Information);
    } else {
        ++GroupNameCounter;
        if (QTreeWidgetItem* added = addGroupRecordNode(node, groupDepth(node) + 1, name)) {
            // Expanded so that the new subgroup can be seen selected.
            node->setExpanded(true);
            selectNode(added);
        }
    }
    tnttree_ScreenListClick();
}

// ---- adding a screen ----------------------------------------------------------------------------

void TFrm_DeviceList::tnttlbtn_AddScreenClick() { AddScreen(tnttree_ScreenList->currentItem()); }

void TFrm_DeviceList::AddScreen(QTreeWidgetItem* node)
{
    DocumentStore& st = store();
    // A full document gets a message and no new record.
    if (st.screenCount() >= kMaxScreens) {
        prompt().message(this, withNumber("The system supports up to %d screens!", kMaxScreens),
                         Prompt::Icon::Information);
        return;
    }
    TScreenParametersPage* page = m_screenPage;
    NewScreenInput in;
    in.address = NextFreeScreenAddress(st.screenList());
    // The name is the address, a dash and the translated word "Screen"; address 5 gives
    // "5-Screen".
    in.screenName = QString::number(in.address) + QLatin1Char('-') + ktr("Screen");

    // The group and the model screen by the selected node.
    QTreeWidgetItem* group = nullptr;
    Json model;
    // A selected screen puts the new one into the same group and serves as its model; its record
    // is copied into model, which in.model points to until NewScreenRecord has run.
    if (isScreenKind(nodeKind(node))) {
        group = node->parent();
        QString src;
        int s = -1;
        if (FindScreenIndex(node, src, s)) {
            model = st.screen(s);
            in.model = &model;
        }
    } else if (isGroupKind(nodeKind(node)) && node) {
        group = node;
    }
    in.groupId = group ? groupIdForMembers(group) : 0;

    // The type: the one the controller list shows beside a model screen, else the default.
    const ControllerTypeMatch type = isScreenKind(nodeKind(node))
        ? GetControllerType(catalogue(), 0, page->Device_Control->currentIndex())
        : DefaultControllerType(catalogue());
    in.type = type.record;
    int modePos = page->tntcbb_Device_SendMode->currentIndex();
    // A send-mode position beyond the type's communication list falls back to the type's default
    // mode; the combo box is set inside DeviceListBusy, so this change is not stored as an edit of
    // the shown screen.
    if (modePos >= int(type.record.communicationList().size())) {
        modePos = IndexOfCommunication(type.record, type.record.defaultCommunicationMode());
        const DeviceListBusy busy(*this);
        page->tntcbb_Device_SendMode->setCurrentIndex(modePos);
    }
    in.sendMode = NewScreenSendMode(type.record, modePos);
    // Without a selection in the port combo box, the owner's first port name is used.
    in.comPort = DigitsToInt(page->tntcbb_Device_Comm->currentIndex() >= 0 ? page->tntcbb_Device_Comm->currentText()
                                                                           : m_owner.FirstComPortName());
    in.baudRate = BaudOfPosition(page->Device_Baud->currentIndex());
    in.pixelPosition = page->Device_Pixel->currentIndex();
    in.screenSrc = NewScreenSrc(st.screenList());
    in.now = now();
    page->ApplyVisibleFlags(type.record);

    // Nothing reaches the tree or the send states when the store refuses the record.
    if (!st.Insert(EditTarget::Screen(-1), NewScreenRecord(in)))
        return;
    QTreeWidgetItem* added = nullptr;
    {
        const QSignalBlocker quiet(tnttree_ScreenList);
        added = newNode(tnttree_ScreenList, group);
        added->setText(0, in.screenName);
        setNodeKind(added, NodeKind::ScreenOnline);
        added->setData(0, NodeRole::GroupId, in.groupId);
        added->setData(0, NodeRole::ScreenSrc, in.screenSrc);
    }
    // The send-state slot goes to the last position, where a record inserted with Screen(-1) is
    // taken to land, and carries the same Screen_src as the node.
    sendStates().insertSlot(st.screenCount() - 1, in.screenSrc);
    if (group)
        group->setExpanded(true);
    selectNode(added);
    // Loads the new screen into the pages, which selectNode does not.
    tnttree_ScreenListClick();
}

// ---- deleting ----------------------------------------------------------------------------------------

QStringList TFrm_DeviceList::screensUnder(QTreeWidgetItem* node) const
{
    // Lists the Screen_src of the node, if it is a screen, and then of every screen below it,
    // depth first.
    QStringList out;
    if (!node)
        return out;
    if (isScreenKind(nodeKind(node)))
        out << nodeScreenSrc(node);
    for (int i = 0; i < node->childCount(); ++i)
        out << screensUnder(node->child(i));
    return out;
}

// Returns true, after a message naming the first busy screen, when any listed screen is
// communicating; a source not found or without a send-state slot counts as not busy.
bool TFrm_DeviceList::refuseBusyScreens(const QStringList& screenSrcs)
{
    const DocumentStore& st = store();
    for (const QString& src : screenSrcs) {
        const int s = st.indexOfScreen(src);
        if (s >= 0 && s < sendStates().count() && sendStates().isBusy(s)) {
            prompt().message(this,
                             ktr("Screen %1 is communicating with its controller; it can be deleted when that has "
                                 "ended.")
                                 .arg(jStr(st.screen(s), "Screen_name")),
                             Prompt::Icon::Information);
            return true;
        }
    }
    return false;
}

void TFrm_DeviceList::deleteGroupNode(QTreeWidgetItem* node)
{
    // Always takes child 0, because deleting a child moves the next one there; a subgroup is
    // emptied and deleted by the recursive call.
    while (node->childCount() > 0) {
        QTreeWidgetItem* child = node->child(0);
        if (isGroupKind(nodeKind(child))) {
            deleteGroupNode(child);
            continue;
        }
        if (isScreenKind(nodeKind(child)))
            RemoveScreen(store(), sendStates(), nodeScreenSrc(child));
        delete child;
    }
    // The record the node shows, by its position (not the first of its id).
    const int g = groupRecordOf(node);
    delete node;
    if (g >= 0 && store().Remove(EditTarget::Group(g)))
        groupRecordRemoved(g);
}

void TFrm_DeviceList::tnttlbtn_DeleteNodeClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (node && isScreenKind(nodeKind(node))) {
        const QString src = nodeScreenSrc(node);
        // Busy screens are refused before the question is asked, so a screen in use never raises
        // it.
        if (!refuseBusyScreens({src})
            && prompt().confirm(this, ktr("Continue to delete the screen?"), Prompt::Icon::Warning)) {
            const QSignalBlocker quiet(tnttree_ScreenList);
            // The screen is found again now: nothing acts on a position found before.
            if (RemoveScreen(store(), sendStates(), src) != RemoveScreenResult::Busy)
                delete node;
            else
                refuseBusyScreens({src});
        }
    } else if (node && isGroupKind(nodeKind(node))) {
        // A group is refused when any screen anywhere below it is communicating.
        if (!refuseBusyScreens(screensUnder(node))
            && prompt().confirm(this, ktr("Continue to delete the group and all the screens in this group?"),
                                Prompt::Icon::Warning)) {
            const QSignalBlocker quiet(tnttree_ScreenList);
            deleteGroupNode(node);
        }
    }
    // Deleting ran with the tree's signals blocked, so the buttons and the loaded screen are set
    // here for whatever node is current now.
    tnttree_ScreenListChange(tnttree_ScreenList->currentItem());
    tnttree_ScreenListClick();
}

} // namespace kestrova
