/*
 * Lets the operator tick which screens share a program with the source screen. When shown, the
 * dialog rebuilds its own tree with every group and every matching screen ticked. Clicks on a tick
 * box toggle a whole subtree, and the check box ticks or unticks every node. On Select, the ticked
 * and unticked screens are passed, in tree order, to BuildShareList and ApplySharing. The dialog
 * then updates the main window's project tree to match: it marks existing programs as shared and
 * adds program and zone nodes where one was appended, then restores the selection that was current
 * before.
 */
#include "editor/SharedProgSelScreen.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"
#include "model/SharedPrograms.h"
#include "model/Translate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// Recurses into every descendant, unlike ToggleNodeTick, which only reaches direct children.
void setSubtreeState(QTreeWidgetItem* node, int state)
{
    setNodeState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        setSubtreeState(node->child(i), state);
}

} // namespace

void ToggleTreeNodeCheck(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const int s = nodeState(node);
    // Ticked and unticked swap, and the new state is written to the node and all of its
    // descendants.
    const int next = s == NodeCheckState::Unticked ? NodeCheckState::Ticked
                   : s == NodeCheckState::Ticked   ? NodeCheckState::Unticked
                                                   : 0;
    setSubtreeState(node, next);
}

void SetTreeNodesChecked(QTreeWidget* tree, bool ticked)
{
    // Every node, groups included, gets a tick state, even one that had none before.
    for (QTreeWidgetItem* n : allNodes(tree))
        setNodeState(n, ticked ? NodeCheckState::Ticked : NodeCheckState::Unticked);
}

void ToggleClickedTreeNode(TProjectTree* tree)
{
    // The flag is cleared before acting on it, so one click is never counted twice.
    const bool onTick = tree->clickHitStateImage();
    tree->clearClickHit();
    // The press has already made the clicked node current through the base handler, so currentItem
    // is the node whose box was hit.
    if (onTick)
        ToggleTreeNodeCheck(tree->currentItem());
}

Ttntfrm_SharedProg_SelScreen::Ttntfrm_SharedProg_SelScreen(TFrm_Main* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint),
      m_main(owner)
{
    setObjectName(QStringLiteral("tntfrm_SharedProg_SelScreen"));
    setModal(true);
    setFixedSize(307, 452);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    tntlbl_ScreenList = new QLabel(this);
    tntlbl_ScreenList->setObjectName(QStringLiteral("tntlbl_ScreenList"));
    layout->addWidget(tntlbl_ScreenList);
    tnttree_ScreenList = new TProjectTree(this);
    tnttree_ScreenList->setObjectName(QStringLiteral("tnttree_ScreenList"));
    layout->addWidget(tnttree_ScreenList, 1);
    tntchk_SelectAll = new QCheckBox(this);
    tntchk_SelectAll->setObjectName(QStringLiteral("tntchk_SelectAll"));
    tntchk_SelectAll->setChecked(true);
    layout->addWidget(tntchk_SelectAll);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    tntbtn_OK = new QPushButton(this);
    tntbtn_OK->setObjectName(QStringLiteral("tntbtn_OK"));
    tntbtn_OK->setDefault(true);
    tntbtn_Cancel = new QPushButton(this);
    tntbtn_Cancel->setObjectName(QStringLiteral("tntbtn_Cancel"));
    buttons->addWidget(tntbtn_OK);
    buttons->addWidget(tntbtn_Cancel);
    layout->addLayout(buttons);

    // nodeClicked fires after the mouse is released, when the tick-box hit is known.
    connect(tnttree_ScreenList, &TProjectTree::nodeClicked, this, [this] { tnttree_ScreenListClick(); });
    connect(tntchk_SelectAll, &QCheckBox::clicked, this, [this] { tntchk_SelectAllClick(); });
    connect(tntbtn_OK, &QPushButton::clicked, this, [this] { tntbtn_OKClick(); });
    connect(tntbtn_Cancel, &QPushButton::clicked, this, [this] { tntbtn_CancelClick(); });
    TntFormCreate();
}

void Ttntfrm_SharedProg_SelScreen::setCaptionPrefix(const QString& prefix)
{
    m_captionPrefix = prefix;
    // The prefix is stored before the texts are rebuilt, so the next retranslation keeps it.
    retranslateUi();
}

void Ttntfrm_SharedProg_SelScreen::TntFormCreate() { retranslateUi(); }

void Ttntfrm_SharedProg_SelScreen::retranslateUi()
{
    setWindowTitle(m_captionPrefix + ktr("Select the same parameters sceen"));
    tntlbl_ScreenList->setText(ktr("Screen list"));
    tntchk_SelectAll->setText(ktr("Select all"));
    tntbtn_OK->setText(ktr("Select"));
    tntbtn_Cancel->setText(ktr("Cancel"));
}

void Ttntfrm_SharedProg_SelScreen::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

void Ttntfrm_SharedProg_SelScreen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The tree is rebuilt every time the dialog is shown, so ticks from an earlier showing are not
    // kept.
    TntFormShow();
}

void Ttntfrm_SharedProg_SelScreen::TntFormShow()
{
    Languageuse(m_main ? m_main->UiLanguage() : 0);
    LoadScreenTree();
}

void Ttntfrm_SharedProg_SelScreen::Languageuse(int language)
{
    // The catalogue of the operator's language is installed for the whole
    // application by the main window; the form takes its texts from it.
    Q_UNUSED(language);
    retranslateUi();
}

void Ttntfrm_SharedProg_SelScreen::LoadScreenTree()
{
    tnttree_ScreenList->clear();
    if (!m_main)
        return;
    const DocumentStore& store = m_main->store();
    // Groups level by level, as the project tree shows them.
    const ProjectTreeLayout layout = store.treeLayout();
    for (const GroupNodeInfo& g : layout.groups) {
        // Groups with no parent node go to the top level (id 0). A child's parent must come
        // earlier in layout.groups, otherwise AddGroupTreeNode finds no parent node and returns
        // nullptr, and that group and its subtree are missing from the dialog.
        const int parentId = g.parentNode < 0 ? 0 : layout.groups[size_t(g.parentNode)].absoluteIndex;
        AddGroupNode(tnttree_ScreenList, parentId, NodeKind::Group, g.absoluteIndex, g.text);
    }
    // The screens that match the source screen, where the project tree shows
    // them: one whose group has no node stands at the top level.
    const Json& screens = store.screenList();
    for (int i : MatchingShareScreens(screens, SourceScreen)) {
        const Json& scr = screens[size_t(i)];
        const int group = jInt(scr, "ParentIndex");
        // Every screen node is given the online kind here. Its GroupId data is the screen's
        // "ParentIndex", while its place in the tree comes from screenGroupId.
        AddScreenNode(tnttree_ScreenList, layout.screenGroupId(i), NodeKind::ScreenOnline, group,
                      jStr(scr, "Screen_name"), jStr(scr, "Screen_src"));
    }
    tnttree_ScreenList->expandAll();
}

QTreeWidgetItem* Ttntfrm_SharedProg_SelScreen::AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex,
                                                            int groupId, const QString& text)
{
    return AddGroupTreeNode(tree, parentGroupId, imageIndex, groupId, text);
}

QTreeWidgetItem* Ttntfrm_SharedProg_SelScreen::AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex,
                                                             int groupId, const QString& name,
                                                             const QString& screenSrc)
{
    // New screen nodes always start ticked.
    return AddScreenTreeNode(tree, parentGroupId, true, imageIndex, groupId, name, screenSrc);
}

void Ttntfrm_SharedProg_SelScreen::tnttree_ScreenListClick()
{
    ToggleClickedTreeNode(tnttree_ScreenList);
}

void Ttntfrm_SharedProg_SelScreen::tntchk_SelectAllClick()
{
    // An empty tree is left alone.
    if (tnttree_ScreenList->topLevelItemCount() > 0)
        SetTreeNodesChecked(tnttree_ScreenList, tntchk_SelectAll->isChecked());
}

int Ttntfrm_SharedProg_SelScreen::FindShareScreen(const QString& screenSrc, const Json& shareList)
{
    return kestrova::FindShareScreen(screenSrc, shareList);
}

void Ttntfrm_SharedProg_SelScreen::tntbtn_OKClick()
{
    if (!m_main || !m_main->store().isScreenValid(SourceScreen)) {
        reject();
        return;
    }
    DocumentStore& store = m_main->store();
    TProjectTree* mainTree = m_main->projectTree();
    // 1. The node selected in the project tree.
    const TreeNodeHandle remembered = mainTree->handleOf(mainTree->currentItem());
    // 2.-3. The program becomes shared with the ticked screens.
    ProgramObject["Pro_Shared"] = true;
    // 8 is NodeKind::ProgramShared, which is the kind the tree nodes below are given.
    ProgramObject["Pro_showstyle"] = 8;
    QList<ShareCandidate> order;
    for (QTreeWidgetItem* n : allNodes(tnttree_ScreenList)) {
        QString src;
        int index = -1;
        // Group nodes fail GetScreenIndex and are skipped, so order holds only screens, each with
        // its screenList index and whether it is ticked.
        if (GetScreenIndex(n, store.screenList(), src, index))
            order << ShareCandidate{index, nodeState(n) == NodeCheckState::Ticked};
    }
    const Json shareList = BuildShareList(store.screenList(), SourceScreen, order);
    // 4. Every screen of the list carries it (in place of its copy, or added).
    const ShareOutcome out = ApplySharing(store, SourceScreen, SourceProgram, ProgramObject, shareList);
    const QString name = jStr(out.program, "Pro_name");
    for (const ShareChange& c : out.changes) {
        QTreeWidgetItem* screenNode = m_main->GetScreenNode(mainTree, c.screen);
        if (!screenNode)
            continue;
        // A program that replaced an existing copy keeps its node at the same position; it is only
        // re-kinded and renamed. A missing child leaves the tree unchanged.
        if (!c.appended) {
            if (QTreeWidgetItem* n = GetChildNodeAt(screenNode, c.program)) {
                setNodeKind(n, NodeKind::ProgramShared);
                n->setText(0, name);
            }
            continue;
        }
        const Json& program = store.program(c.screen, c.program);
        auto* programNode = new QTreeWidgetItem(screenNode, QStringList(name));
        // The new program node's tick follows "Pro_SelectStatus". Its zone nodes get no tick
        // state, matching the project tree, where only screens and programs have tick boxes.
        setNodeState(programNode, jBool(program, "Pro_SelectStatus") ? NodeCheckState::Ticked
                                                                      : NodeCheckState::Unticked);
        setNodeKind(programNode, NodeKind::ProgramShared);
        for (const Json& area : jArr(program, "Pro_lstArea")) {
            auto* zoneNode = new QTreeWidgetItem(programNode, QStringList(jStr(area, "Area_Name")));
            setNodeKind(zoneNode, zoneNodeKind(jInt(area, "Area_type")));
        }
        screenNode->setExpanded(true);
        programNode->setExpanded(true);
        // Each appended program becomes current in turn; the remembered node replaces it after the
        // loop.
        mainTree->setCurrentItem(programNode);
    }
    // 5. The node selected before.
    if (QTreeWidgetItem* back = mainTree->nodeOf(remembered)) {
        // Nothing is restored when nothing was selected or when the remembered node is gone.
        mainTree->setCurrentItem(back);
        back->setSelected(true);
    }
    // 6. (the shared-program document was written by ApplySharing)
    ProgramObject = out.program;
    // 7.
    accept();
}

void Ttntfrm_SharedProg_SelScreen::tntbtn_CancelClick() { reject(); }

} // namespace kestrova
