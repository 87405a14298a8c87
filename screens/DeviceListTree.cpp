// The dialog's tree of groups and screens: building it, adding and deleting
// groups and screens, renaming groups, and the buttons that follow the
// selected node. Tree and document change together, node by node.
#include "screens/DeviceList.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "link/SendEngine.h"
#include "model/DocumentStore.h"
#include "model/IdStamp.h"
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

QString withNumber(const char* text, int n) { return ktr(text).replace(QLatin1String("%d"), QString::number(n)); }

QTreeWidgetItem* newNode(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    return parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
}

// A new group node under parent (at the top level without one) and its
// record at that level, the tree's signals held.
QTreeWidgetItem* newGroupNode(QTreeWidget* tree, Json& groupList, QTreeWidgetItem* parent, int level,
                              const QString& name)
{
    const QSignalBlocker quiet(tree);
    QTreeWidgetItem* added = newNode(tree, parent);
    const int id = AppendGroupRecord(groupList, level, parent ? nodeGroupId(parent) : 0, name);
    added->setText(0, name);
    setNodeKind(added, NodeKind::Group);
    added->setData(0, NodeRole::GroupId, id);
    return added;
}

} // namespace

void TFrm_DeviceList::connectTree()
{
    connect(tnttree_ScreenList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        tnttree_ScreenListChange(current);
        tnttree_ScreenListClick(); // every change of the selection loads its screen
    });
    connect(tnttree_ScreenList, &QTreeWidget::itemClicked, this, [this] { tnttree_ScreenListClick(); });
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

void TFrm_DeviceList::selectNode(QTreeWidgetItem* node)
{
    {
        const QSignalBlocker quiet(tnttree_ScreenList);
        tnttree_ScreenList->setCurrentItem(node);
    }
    tnttree_ScreenListChange(node);
}

int TFrm_DeviceList::groupDepth(const QTreeWidgetItem* node) const
{
    int depth = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++depth;
    return depth;
}

// ---- building -----------------------------------------------------------------------------

void TFrm_DeviceList::BuildScreenTree()
{
    const QSignalBlocker quiet(tnttree_ScreenList);
    tnttree_ScreenList->clear();
    const DeviceTreeLayout layout = BuildDeviceTreeLayout(store().screenListDocument());
    for (const GroupNodeInfo& g : layout.groups) {
        const int parentId = g.parentNode < 0 ? 0 : layout.groups[size_t(g.parentNode)].absoluteIndex;
        AddGroupNode(tnttree_ScreenList, parentId, NodeKind::Group, g.absoluteIndex, g.text);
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
        tnttlbtn_DeleteNode->setEnabled(store().screenCount() > 1); // the last screen stays
        tnttlbtn_AddSubGroup->setEnabled(false);
    } else if (isGroupKind(nodeKind(node))) {
        tnttlbtn_AddSubGroup->setEnabled(true);
    }
}

void TFrm_DeviceList::tntpmn_GroupPopup()
{
    tntmntm_ReNameGroup->setVisible(isGroupKind(nodeKind(tnttree_ScreenList->currentItem()))
                                    && tnttree_ScreenList->currentItem());
}

void TFrm_DeviceList::tntmntm_ReNameGroupClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (!node || !isGroupKind(nodeKind(node)))
        return;
    QString name = node->text(0); // Cancel keeps it
    prompt().inputText(this, ktr("Group name"), ktr("Enter a group name"), name);
    RenameGroup(node, name);
}

void TFrm_DeviceList::RenameGroup(QTreeWidgetItem* node, const QString& name)
{
    if (!node)
        return;
    RenameGroupRecord(store().groupList(), nodeGroupId(node), name);
    node->setText(0, name);
    SaveScreenList();
}

// ---- groups --------------------------------------------------------------------------------------

void TFrm_DeviceList::tnttlbtn_AddGroupClick()
{
    EditingMark = 0;
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    QTreeWidgetItem* reference = nullptr;
    if (isGroupKind(nodeKind(node)) && node)
        reference = node;
    else if (isScreenKind(nodeKind(node)))
        reference = node->parent();
    const QString name = ktr("DefaultGroup") + QString::number(GroupNameCounter);
    ++GroupNameCounter;

    // Beside the reference group: under its parent, or at the top level.
    QTreeWidgetItem* parent = reference ? reference->parent() : nullptr;
    QTreeWidgetItem* added = newGroupNode(tnttree_ScreenList, store().groupList(), parent,
                                          parent ? groupDepth(parent) + 1 : 0, name);
    selectNode(added);
    SaveScreenList();
    tnttree_ScreenListClick();
    restoreEditingMark();
}

void TFrm_DeviceList::tnttlbtn_AddSubGroupClick()
{
    EditingMark = 0;
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (!node || !isGroupKind(nodeKind(node)))
        return;
    const QString name = ktr("DefaultGroup") + QString::number(GroupNameCounter);
    if (groupDepth(node) > kMaxGroupDepth - 1) {
        prompt().message(this, withNumber("The software just support up to %d -level group!", kGroupLevelsShown),
                         Prompt::Icon::Information);
    } else {
        ++GroupNameCounter;
        QTreeWidgetItem* added =
            newGroupNode(tnttree_ScreenList, store().groupList(), node, groupDepth(node) + 1, name);
        node->setExpanded(true);
        selectNode(added);
    }
    SaveScreenList();
    tnttree_ScreenListClick();
    restoreEditingMark();
}

// ---- adding a screen ----------------------------------------------------------------------------

void TFrm_DeviceList::tnttlbtn_AddScreenClick() { AddScreen(tnttree_ScreenList->currentItem()); }

void TFrm_DeviceList::AddScreen(QTreeWidgetItem* node)
{
    EditingMark = 0;
    DocumentStore& st = store();
    if (st.screenCount() >= kMaxScreens) {
        prompt().message(this, withNumber("The system supports up to %d screens!", kMaxScreens),
                         Prompt::Icon::Information);
        restoreEditingMark();
        return;
    }
    TScreenParametersPage* page = m_screenPage;
    NewScreenInput in;
    in.address = NextFreeScreenAddress(st.screenList());
    in.screenName = QString::number(in.address) + QLatin1Char('-') + ktr("Screen");

    // The group and the model screen by the selected node.
    QTreeWidgetItem* group = nullptr;
    Json model;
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
    in.groupId = group ? nodeGroupId(group) : 0;

    // The type: the one the controller list shows beside a model screen, else the default.
    const ControllerTypeMatch type = isScreenKind(nodeKind(node))
        ? GetControllerType(catalogue(), 0, page->Device_Control->currentIndex())
        : DefaultControllerType(catalogue());
    in.type = type.record;
    int modePos = page->tntcbb_Device_SendMode->currentIndex();
    if (modePos >= int(type.record.communicationList().size())) {
        modePos = IndexOfCommunication(type.record, type.record.defaultCommunicationMode());
        const DeviceListBusy busy(*this);
        page->tntcbb_Device_SendMode->setCurrentIndex(modePos);
    }
    in.sendMode = NewScreenSendMode(type.record, modePos);
    in.comPort = DigitsToInt(page->tntcbb_Device_Comm->currentIndex() >= 0 ? page->tntcbb_Device_Comm->currentText()
                                                                           : m_owner.FirstComPortName());
    in.baudRate = BaudOfPosition(page->Device_Baud->currentIndex());
    in.pixelPosition = page->Device_Pixel->currentIndex();
    in.screenSrc = QStringLiteral("SC") + IdStamp();
    in.now = now();
    page->ApplyVisibleFlags(type.record);

    const Json record = NewScreenRecord(in);
    QTreeWidgetItem* added = nullptr;
    {
        const QSignalBlocker quiet(tnttree_ScreenList);
        added = newNode(tnttree_ScreenList, group);
        added->setText(0, in.screenName);
        setNodeKind(added, NodeKind::ScreenOnline);
        added->setData(0, NodeRole::GroupId, in.groupId);
        added->setData(0, NodeRole::ScreenSrc, in.screenSrc);
    }
    st.screenList().push_back(record);
    SaveScreenList();
    sendStates().insertSlot(st.screenCount() - 1, in.screenSrc);
    if (group)
        group->setExpanded(true);
    selectNode(added);
    tnttree_ScreenListClick();
    restoreEditingMark();
}

// ---- deleting ----------------------------------------------------------------------------------------

QStringList TFrm_DeviceList::screensUnder(QTreeWidgetItem* node) const
{
    QStringList out;
    if (!node)
        return out;
    if (isScreenKind(nodeKind(node)))
        out << nodeScreenSrc(node);
    for (int i = 0; i < node->childCount(); ++i)
        out << screensUnder(node->child(i));
    return out;
}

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
    RemoveGroupRecord(store().groupList(), nodeGroupId(node));
    delete node;
}

void TFrm_DeviceList::tnttlbtn_DeleteNodeClick()
{
    EditingMark = 0;
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (node && isScreenKind(nodeKind(node))) {
        const QString src = nodeScreenSrc(node);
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
        if (!refuseBusyScreens(screensUnder(node))
            && prompt().confirm(this, ktr("Continue to delete the group and all the screens in this group?"),
                                Prompt::Icon::Warning)) {
            const QSignalBlocker quiet(tnttree_ScreenList);
            deleteGroupNode(node);
        }
    }
    tnttree_ScreenListChange(tnttree_ScreenList->currentItem());
    SaveScreenList();
    tnttree_ScreenListClick();
    restoreEditingMark();
}

} // namespace kestrova
