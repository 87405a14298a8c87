/*
 * Stores each project tree node's kind, tick state, group id and screen source as item data under
 * the NodeRole keys, and builds on those accessors to find screens, groups and children and to add
 * group and screen nodes. TProjectTree is the read-only control: a left press records whether it
 * hit the node's tick box, and the following release emits nodeClicked while that flag can still
 * be read, so receivers decide whether to toggle. ProjectTreeDelegate paints the tick image for
 * any node whose State data is set and shifts the rest of the row past it, using the same width
 * and leading edge as stateImageRect, so hit tests match what is drawn.
 */
#include "editor/ProjectTree.h"

#include "editor/TreeIcons.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <functional>

namespace kestrova {

namespace {
// The selection covers the node's text, not the indentation before it.
class TreeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Returning 0 for SH_ItemView_ShowDecorationSelected keeps the selection highlight off the
    // branch and indentation area; every other hint goes to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_ItemView_ShowDecorationSelected)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};
} // namespace

// An item without Kind data also reads as NodeKind::None (255), so the range checks such as
// isProgramKind never match it.
int nodeKind(const QTreeWidgetItem* node)
{
    if (!node)
        return NodeKind::None;
    const QVariant v = node->data(0, NodeRole::Kind);
    return v.isValid() ? v.toInt() : NodeKind::None;
}

// Kind and icon are always set together, so a node's image always matches its kind.
void setNodeKind(QTreeWidgetItem* node, int kind)
{
    if (!node)
        return;
    node->setData(0, NodeRole::Kind, kind);
    node->setIcon(0, nodeKindIcon(kind));
}

int nodeState(const QTreeWidgetItem* node)
{
    if (!node)
        return NodeCheckState::None;
    const QVariant v = node->data(0, NodeRole::State);
    return v.isValid() ? v.toInt() : NodeCheckState::None;
}

// Passing None removes the State data instead of storing -1, because the delegate and sizeHint
// only test whether State is present when deciding to draw and reserve a tick box.
void setNodeState(QTreeWidgetItem* node, int state)
{
    if (!node)
        return;
    if (state == NodeCheckState::None)
        node->setData(0, NodeRole::State, QVariant());
    else
        node->setData(0, NodeRole::State, state);
}

// Returns 0 for no node and for a node without GroupId data, since an invalid QVariant converts to
// 0.
int nodeGroupId(const QTreeWidgetItem* node) { return node ? node->data(0, NodeRole::GroupId).toInt() : 0; }

QString nodeScreenSrc(const QTreeWidgetItem* node)
{
    return node ? node->data(0, NodeRole::ScreenSrc).toString() : QString();
}

// Checks for a parent first, because top-level items have none and are indexed by the tree. A node
// that belongs to no tree gives -1.
int nodePosition(const QTreeWidgetItem* node)
{
    if (!node)
        return -1;
    if (QTreeWidgetItem* parent = node->parent())
        return parent->indexOfChild(const_cast<QTreeWidgetItem*>(node));
    if (QTreeWidget* tree = node->treeWidget())
        return tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
    return -1;
}

// Matches on the node's "Screen_src" and stops at the first list entry that has it. Out values are
// written only on success.
bool GetScreenIndex(const QTreeWidgetItem* node, const Json& screenList, QString& screenSrc, int& index)
{
    if (!node || !isScreenKind(nodeKind(node)) || !screenList.is_array())
        return false;
    const QString src = nodeScreenSrc(node);
    for (size_t i = 0; i < screenList.size(); ++i) {
        if (jStr(screenList[i], "Screen_src") == src) {
            screenSrc = src;
            index = int(i);
            return true;
        }
    }
    return false;
}

// A top-level program node has no parent, so it yields nullptr. A zone node needs a parent before
// the grandparent can be read.
QTreeWidgetItem* ScreenNodeOf(QTreeWidgetItem* node)
{
    if (!node)
        return nullptr;
    const int k = nodeKind(node);
    if (isScreenKind(k))
        return node;
    if (isProgramKind(k))
        return node->parent();
    if (isZoneKind(k) && node->parent())
        return node->parent()->parent();
    return nullptr;
}

// index starts at -1 and stays -1 both when no screen owns the node and when GetScreenIndex fails,
// so callers test only for -1.
int GetNodeScreenIndex(const QTreeWidgetItem* node, const Json& screenList, QString& screenSrc)
{
    screenSrc.clear();
    const QTreeWidgetItem* screenNode = ScreenNodeOf(const_cast<QTreeWidgetItem*>(node));
    int index = -1;
    if (screenNode && !GetScreenIndex(screenNode, screenList, screenSrc, index))
        index = -1;
    return index;
}

QTreeWidgetItem* GetChildNodeAt(const QTreeWidgetItem* node, int position)
{
    // A null node, a negative position or one at or past childCount all give nullptr, so callers
    // can pass a stored index without checking it first.
    if (!node || position < 0 || position >= node->childCount())
        return nullptr;
    return node->child(position);
}

// Nodes without a tick, including a null node, report false and change nothing. The new state goes
// only to direct children whose kind is below 10 and that already have a tick. Zone kinds start at
// 10 and None is 255, so neither is changed.
bool ToggleNodeTick(QTreeWidgetItem* node)
{
    const int s = nodeState(node);
    int next;
    if (s == NodeCheckState::Unticked)
        next = NodeCheckState::Ticked;
    else if (s == NodeCheckState::Ticked)
        next = NodeCheckState::Unticked;
    else
        return false;
    setNodeState(node, next);
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* c = node->child(i);
        if (nodeKind(c) < 10 && nodeState(c) != NodeCheckState::None)
            setNodeState(c, next);
    }
    return true;
}

QList<QTreeWidgetItem*> allNodes(const QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> out;
    if (!tree)
        return out;
    // std::function is needed so the lambda can call itself. Each node is added before its
    // children, so parents always come before their descendants in the list.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
        out << n;
        for (int i = 0; i < n->childCount(); ++i)
            walk(n->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return out;
}

// Walks the whole tree on every call, so the cost grows with the node count.
QTreeWidgetItem* FirstGroupNode(const QTreeWidget* tree, int groupId)
{
    for (QTreeWidgetItem* n : allNodes(tree))
        if (nodeKind(n) == NodeKind::Group && nodeGroupId(n) == groupId)
            return n;
    return nullptr;
}

QTreeWidgetItem* AddGroupTreeNode(QTreeWidget* tree, int parentGroupId, int kind, int groupId, const QString& text)
{
    QTreeWidgetItem* parent = nullptr;
    // Group id 0 means the top level. Any other id must already have a group node, otherwise
    // nothing is created and nullptr is returned, so parents must be added before their children.
    if (parentGroupId != 0 && !(parent = FirstGroupNode(tree, parentGroupId)))
        return nullptr;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    setNodeKind(node, kind);
    setNodeState(node, NodeCheckState::Ticked);
    node->setData(0, NodeRole::GroupId, groupId);
    return node;
}

QTreeWidgetItem* AddScreenTreeNode(QTreeWidget* tree, int parentGroupId, bool ticked, int kind, int groupId,
                                   const QString& name, const QString& screenSrc)
{
    // Unlike AddGroupTreeNode, a missing parent group does not fail: the screen falls back to the
    // top level, and -1 asks for the top level directly.
    QTreeWidgetItem* parent = parentGroupId != -1 ? FirstGroupNode(tree, parentGroupId) : nullptr;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, name);
    setNodeKind(node, kind);
    setNodeState(node, ticked ? NodeCheckState::Ticked : NodeCheckState::Unticked);
    node->setData(0, NodeRole::GroupId, groupId);
    node->setData(0, NodeRole::ScreenSrc, screenSrc);
    return node;
}

// --- the control ---------------------------------------------------------

TProjectTree::TProjectTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TntTree_Project"));
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    // The delegate and the style are parented to the tree, so they are deleted with it.
    setItemDelegate(new ProjectTreeDelegate(this));
    auto* style = new TreeStyle;
    style->setParent(this);
    setStyle(style);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

TreeNodeHandle TProjectTree::handleOf(QTreeWidgetItem* node) const
{
    // Only nodes of this tree get a handle; a null node or one of another tree gives an empty
    // handle.
    return node && node->treeWidget() == this ? TreeNodeHandle(indexFromItem(node)) : TreeNodeHandle();
}

QTreeWidgetItem* TProjectTree::nodeOf(const TreeNodeHandle& handle) const
{
    // The model check rejects a handle taken from another tree. A handle whose node was deleted is
    // invalid and gives nullptr.
    return handle.isValid() && handle.model() == model() ? itemFromIndex(handle) : nullptr;
}

QRect TProjectTree::stateImageRect(const QTreeWidgetItem* node) const
{
    if (!node || nodeState(node) == NodeCheckState::None)
        return {};
    // On the leading side of the node: the right one when the tree runs
    // right to left.
    const QRect r = visualItemRect(node);
    // Example: a row spanning x 40..239 gives x 40 left to right, and 239 + 1 - 18 = 222 right to
    // left, so the box covers 222..239.
    const int x = isRightToLeft() ? r.right() + 1 - kStateImageWidth : r.left();
    return QRect(x, r.top(), kStateImageWidth, r.height());
}

void TProjectTree::mousePressEvent(QMouseEvent* e)
{
    QTreeWidgetItem* node = itemAt(e->position().toPoint());
    // Evaluated before the base handler runs, so the hit is judged against the node under the
    // cursor at the moment of the press.
    m_clickOnState = e->button() == Qt::LeftButton && node && stateImageRect(node).contains(e->position().toPoint());
    m_pressed = e->button() == Qt::LeftButton;
    QTreeWidget::mousePressEvent(e);
}

void TProjectTree::mouseReleaseEvent(QMouseEvent* e)
{
    // The base handler runs first, and m_clickOnState is cleared only after nodeClicked, so slots
    // connected to nodeClicked can still read clickHitStateImage.
    QTreeWidget::mouseReleaseEvent(e);
    if (m_pressed && e->button() == Qt::LeftButton) {
        m_pressed = false;
        Q_EMIT nodeClicked();
    }
    m_clickOnState = false;
}

void TProjectTree::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click on a tick box is two clicks on it, nothing more.
    QTreeWidgetItem* node = itemAt(e->position().toPoint());
    // Qt sends press, release, double click, release. Swallowing the double click stops the node
    // from expanding or collapsing, and setting both flags makes the final release emit
    // nodeClicked with a tick hit again.
    if (node && stateImageRect(node).contains(e->position().toPoint())) {
        m_clickOnState = true;
        m_pressed = true;
        e->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(e);
}

void TProjectTree::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept(); // Esc does nothing in the tree
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void TProjectTree::keyReleaseEvent(QKeyEvent* e)
{
    QTreeWidget::keyReleaseEvent(e);
    // Auto-repeated releases are skipped, so holding a key emits keyReleased only once.
    if (!e->isAutoRepeat()) {
        m_clickOnState = false;
        Q_EMIT keyReleased();
    }
}

void TProjectTree::contextMenuEvent(QContextMenuEvent* e)
{
    // Accepted so the base class shows no menu of its own; the receiver of popupRequested builds
    // it from the global position.
    e->accept();
    Q_EMIT popupRequested(e->globalPos());
}

// Together with NoEditTriggers, this blocks in-place editing from any trigger.
bool TProjectTree::edit(const QModelIndex&, EditTrigger, QEvent*)
{
    return false; // node texts are never edited in place
}

// --- the delegate --------------------------------------------------------

void ProjectTreeDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant state = index.data(NodeRole::State);
    if (!state.isValid()) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    const int w = TProjectTree::kStateImageWidth;
    const QPixmap pm = stateImage(state.toInt());
    // Centres the pixmap in the row: with a row height of 20 and a pixmap height of 16, y is top +
    // 2.
    const int y = option.rect.top() + (option.rect.height() - pm.height()) / 2;
    if (option.direction == Qt::RightToLeft) {
        p->drawPixmap(option.rect.right() + 1 - w + 1, y, pm);
        // Narrowing the option rect by the box width makes the default painting put the icon and
        // text after the tick box.
        opt.rect.setRight(option.rect.right() - w);
    } else {
        p->drawPixmap(option.rect.left() + 1, y, pm);
        opt.rect.setLeft(option.rect.left() + w);
    }
    QStyledItemDelegate::paint(p, opt, index);
}

QSize ProjectTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The extra width matches the space paint reserves. The height is at least 20 so rows with and
    // without a tick box line up.
    if (index.data(NodeRole::State).isValid())
        s.rwidth() += TProjectTree::kStateImageWidth;
    s.setHeight(std::max(s.height(), 20));
    return s;
}

} // namespace kestrova
