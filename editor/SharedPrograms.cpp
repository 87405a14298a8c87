// Shared programs on the main window: sharing a program through the sharing
// dialog, unsharing it, deleting it from every screen, and the lock that
// keeps a shared program from being edited.
#include "editor/MainWindow.h"

#include "editor/Prompt.h"
#include "editor/SharedProgSelScreen.h"
#include "model/DocumentStore.h"
#include "model/Overlap.h"
#include "model/Programs.h"
#include "model/SharedPrograms.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

namespace kestrova {

namespace {

const char* const kSharedLockText = "The program has been shared lock, for editing,the canceled programs sharing";

void selectNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!node)
        return;
    tree->setCurrentItem(node);
    node->setSelected(true);
}

// The selected node when it is a program node of a known screen and the
// program is there, with that screen and the program's position.
QTreeWidgetItem* selectedProgramNode(const QTreeWidget* tree, const DocumentStore& store, int& s, int& p)
{
    QTreeWidgetItem* node = tree->currentItem();
    if (!node || !isProgramKind(nodeKind(node)))
        return nullptr;
    QString src;
    int screen = -1;
    const int program = nodePosition(node);
    if (!GetScreenIndex(node->parent(), store.screenList(), src, screen) || !store.isProgramValid(screen, program))
        return nullptr;
    s = screen;
    p = program;
    return node;
}

} // namespace

void TFrm_Main::tntmntm_SetShareProgramClick()
{
    // 1. A selected program node.
    int s = -1, p = -1;
    QTreeWidgetItem* node = selectedProgramNode(TntTree_Project, *m_store, s, p);
    if (!node)
        return;
    // 2. Its zones must be apart.
    if (const auto overlap = FindProgramOverlap(m_store->programList(s), p)) {
        prompt().message(this,
                         ktr("The selected area within the overlap on this program,please re-edit!")
                             + QStringLiteral("\n") + DescribeOverlap(m_store->programList(s), *overlap),
                         Prompt::Icon::Information);
        return;
    }
    // 3. A program still named by default is better renamed first.
    if (jStr(m_store->program(s, p), "Pro_name").contains(ktr("Program-"))
        && prompt().confirm(this,
                            ktr("Before the program were shared, we recommend that you modify the name of the "
                                "program name for the eye-catching."),
                            Prompt::Icon::Information)) {
        if (auto* edit = findChild<QWidget*>(QStringLiteral("tntedtPro_Name")))
            edit->setFocus();
        return;
    }
    // 4. The dialog.
    OpenSharedProgSelScreen(s, p);
    // 5.
    TntTree_ProjectClick();
}

void TFrm_Main::OpenSharedProgSelScreen(int s, int p)
{
    if (!m_store->isProgramValid(s, p))
        return;
    const Json& program = m_store->program(s, p);
    Ttntfrm_SharedProg_SelScreen dialog(this);
    dialog.SourceScreen = s;
    dialog.SourceProgram = p;
    dialog.ProgramIdName = jStr(program, "Pro_idname");
    dialog.ProgramObject = program;
    dialog.setCaptionPrefix(jStr(program, "Pro_name") + QStringLiteral("----"));
    dialog.exec();
}

void TFrm_Main::tntmntm_CancelShareProgramClick()
{
    int s = -1, p = -1;
    QTreeWidgetItem* node = selectedProgramNode(TntTree_Project, *m_store, s, p);
    if (!node)
        return;
    UnshareProgram(node, s, jStr(m_store->program(s, p), "Pro_idname"), p);
}

void TFrm_Main::tntmntm_DeletesharedprogramClick()
{
    int s = -1, p = -1;
    QTreeWidgetItem* node = selectedProgramNode(TntTree_Project, *m_store, s, p);
    if (!node)
        return;
    if (!prompt().confirm(this, ktr("Continue to delete this shared program?"), Prompt::Icon::Information))
        return;
    DeleteSharedProgramEverywhere(node, jStr(m_store->program(s, p), "Pro_idname"), p);
}

void TFrm_Main::UnshareProgram(QTreeWidgetItem* node, int s, const QString& idName, int p)
{
    if (!node)
        return;
    const TreeNodeHandle start = TntTree_Project->handleOf(node);
    QTreeWidgetItem* programNode = isProgramKind(nodeKind(node)) ? node : node->parent();
    // 1.-2. The copies, found through "ShareProgram.pj" and the program's
    //       own share list: the one on screen s stays as a normal program,
    //       the others are deleted.
    const SharedCopies found = FindSharedCopies(*m_store, s, idName, p);
    for (const SharedCopy& c : found.copies) {
        if (c.screen == s) {
            // The copy that stays becomes a normal program; its node follows the edit.
            Json unlocked = m_store->program(s, c.program);
            UnlockSharedProgram(unlocked);
            m_store->Edit(EditTarget::Program(s, c.program), {{"Pro_showstyle", unlocked["Pro_showstyle"]},
                                                              {"Pro_ShareList", unlocked["Pro_ShareList"]}});
            if (programNode)
                setNodeKind(programNode, NodeKind::ProgramNormal);
            continue;
        }
        QTreeWidgetItem* copyNode = GetChildNodeAt(GetScreenNode(TntTree_Project, c.screen), c.program);
        if (!copyNode)
            continue;
        selectNode(TntTree_Project, copyNode);
        DelSharedProgram();
    }
    // 3. Back to the node the command started from.
    if (QTreeWidgetItem* back = TntTree_Project->nodeOf(start)) {
        selectNode(TntTree_Project, back);
        tntlbl_Attirb_Name->setText(back->text(0));
    }
    // 4. The entry leaves "ShareProgram.pj".
    RemoveSharedEntry(*m_store, found.entry);
    // The program is shown unlocked.
    TntTree_ProjectClick();
}

void TFrm_Main::DeleteSharedProgramEverywhere(QTreeWidgetItem* node, const QString& idName, int p)
{
    if (!node || !isProgramKind(nodeKind(node)))
        return;
    QString src;
    int s = -1;
    if (!GetScreenIndex(node->parent(), m_store->screenList(), src, s))
        return;
    // 1. The node to select at the end.
    QTreeWidgetItem* parent = node->parent();
    const int at = parent->indexOfChild(node);
    QTreeWidgetItem* after = at + 1 < parent->childCount() ? parent->child(at + 1)
                           : at > 0                        ? parent->child(at - 1)
                                                           : parent;
    const TreeNodeHandle end = TntTree_Project->handleOf(after);
    // 2.-3. Every copy goes, that of this screen too.
    const SharedCopies found = FindSharedCopies(*m_store, s, idName, p);
    for (const SharedCopy& c : found.copies) {
        QTreeWidgetItem* copyNode = GetChildNodeAt(GetScreenNode(TntTree_Project, c.screen), c.program);
        if (!copyNode)
            continue;
        selectNode(TntTree_Project, copyNode);
        DelSharedProgram();
    }
    // 4. The entry leaves "ShareProgram.pj".
    RemoveSharedEntry(*m_store, found.entry);
    // 5.
    if (QTreeWidgetItem* back = TntTree_Project->nodeOf(end))
        selectNode(TntTree_Project, back);
    TntTree_ProjectClick();
}

void TFrm_Main::DelSharedProgram()
{
    int s = -1, p = -1;
    QTreeWidgetItem* node = selectedProgramNode(TntTree_Project, *m_store, s, p);
    if (!node)
        return;
    deleteProgramAndNode(node, s, p);
}

void TFrm_Main::SetSharedLockSheets(bool on)
{
    // The program sheet and the sheets of the zones a shared program may
    // hold; the dynamic zone sheets stay open.
    for (const char* name : {"tntbsht_Program", "tntbsht_TW2", "tntbsht_TW", "tntbsht_Temperature",
                             "tntbsht_Humidity", "tntbsht_Noise"}) {
        if (auto* sheet = findChild<QWidget*>(QString::fromLatin1(name)))
            sheet->setEnabled(!on);
    }
    if (!on || !tntlbl_Attirb_Name)
        return;
    const QString lock = ktr(kSharedLockText);
    if (!tntlbl_Attirb_Name->text().contains(lock))
        tntlbl_Attirb_Name->setText(tntlbl_Attirb_Name->text() + QLatin1Char('(') + lock + QLatin1Char(')'));
}

} // namespace kestrova
