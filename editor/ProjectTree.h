#pragma once
// The project tree: groups, screens, their programs and the programs' zones.
// Every node carries its kind (NodeKind) as its image, a tick box for
// screens and programs (NodeCheckState), and its data: a group's
// "AbsoluteIndex", a screen's group id and "Screen_src". Program and zone
// nodes carry nothing: their position under their parent is their index in
// "Project" and "Pro_lstArea".
#include "editor/ProjectTreeKinds.h"
#include "model/Json.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace kestrova {

namespace NodeRole {
enum : int {
    Kind = Qt::UserRole + 1,  // int, NodeKind
    State = Qt::UserRole + 2, // int, NodeCheckState (absent: none)
    GroupId = Qt::UserRole + 3, // int: a group's "AbsoluteIndex", a screen's group id
    ScreenSrc = Qt::UserRole + 4, // text: a screen's "Screen_src"
};
} // namespace NodeRole

// Node data accessors.
int nodeKind(const QTreeWidgetItem* node);               // NodeKind::None for no node
void setNodeKind(QTreeWidgetItem* node, int kind);       // also sets the icon
int nodeState(const QTreeWidgetItem* node);              // NodeCheckState::None when it has none
void setNodeState(QTreeWidgetItem* node, int state);
int nodeGroupId(const QTreeWidgetItem* node);
QString nodeScreenSrc(const QTreeWidgetItem* node);
// Position of the node among its siblings.
int nodePosition(const QTreeWidgetItem* node);

// A handle of a node that follows it when other nodes are added, moved or
// deleted, and becomes empty when the node itself is deleted or the tree is
// cleared (see TProjectTree::handleOf and TProjectTree::nodeOf).
using TreeNodeHandle = QPersistentModelIndex;

// `GetScreenIndex`: for a screen node, the position in screenList of the
// first screen with the node's "Screen_src". Returns false (and leaves the
// out values alone) when the node is no screen node or no screen matches.
bool GetScreenIndex(const QTreeWidgetItem* node, const Json& screenList, QString& screenSrc, int& index);
// The screen node owning a node: the node itself for a screen node, the
// parent of a program node, the grandparent of a zone node; none otherwise.
QTreeWidgetItem* ScreenNodeOf(QTreeWidgetItem* node);
// `GetNodeScreenIndex`: the screen owning a screen, program or zone node
// (the node, its parent, its grandparent). -1 when no screen owns it;
// screenSrc is cleared first.
int GetNodeScreenIndex(const QTreeWidgetItem* node, const Json& screenList, QString& screenSrc);
// `GetChildNodeAt`: the child at that position, none when there are fewer.
QTreeWidgetItem* GetChildNodeAt(const QTreeWidgetItem* node, int position);
// The tick toggle of a node and its passing on to the direct children whose
// kind is below 10 (programs 6..9 of a screen; sub-groups and online
// screens of a group). Returns false when the node has no tick.
bool ToggleNodeTick(QTreeWidgetItem* node);
// The online state of a screen node (3 or 23) comes from ScreenNodeKind and
// OnlineListHas of the document store (model/DocumentStore.h).
// Every node of the tree in tree order (depth first).
QList<QTreeWidgetItem*> allNodes(const QTreeWidget* tree);
// The first group node (in tree order) with that group id; none when there is none.
QTreeWidgetItem* FirstGroupNode(const QTreeWidget* tree, int groupId);
// A new group node (ticked) under the group node with parentGroupId, at the
// top level for 0; none when that group has no node.
QTreeWidgetItem* AddGroupTreeNode(QTreeWidget* tree, int parentGroupId, int kind, int groupId, const QString& text);
// A new screen node under the group node with parentGroupId, at the top
// level for -1 and when that group has no node (as the project tree shows
// a screen whose group is gone).
QTreeWidgetItem* AddScreenTreeNode(QTreeWidget* tree, int parentGroupId, bool ticked, int kind, int groupId,
                                   const QString& name, const QString& screenSrc);

// The tree control: read-only, tick boxes drawn as state images before the
// icon, a click reported after the mouse is released, Esc swallowed.
class TProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TProjectTree(QWidget* parent = nullptr);

    // Whether the click being handled hit the state image of its node.
    bool clickHitStateImage() const { return m_clickOnState; }
    void clearClickHit() { m_clickOnState = false; }
    // The handle of a node (empty for none) and the node of a handle (none
    // when the node is gone).
    TreeNodeHandle handleOf(QTreeWidgetItem* node) const;
    QTreeWidgetItem* nodeOf(const TreeNodeHandle& handle) const;
    // Where a node's state image is drawn (viewport coordinates).
    QRect stateImageRect(const QTreeWidgetItem* node) const;

    static constexpr int kStateImageWidth = 18;

Q_SIGNALS:
    void nodeClicked();     // mouse released over the tree
    void keyReleased();     // a key released in the tree
    void popupRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool m_clickOnState = false;
    bool m_pressed = false;
};

// Draws the state image in front of the node's icon.
class ProjectTreeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kestrova
