// Program files of a screen: a new program file, opening another one into
// the screen, and saving the screen's programs under another name; the
// project-tree operations they share; and the connection of the program
// file, delete, move and sharing commands to their controls.
#include "editor/MainWindow.h"

#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/ProgramOps.h"
#include "model/Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace kestrova {

namespace {

QString projectFileFilter() { return ktr("Project Files (*.pj)") + QStringLiteral(";;") + ktr("All files (*)"); }

QString usedByText(const QString& path, const QString& screenName)
{
    return ktr("The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one "
               "file, please select another file.")
        .arg(QDir::toNativeSeparators(path), screenName);
}

} // namespace

// ---- commands ----------------------------------------------------------------------

void TFrm_Main::installProgramCommands()
{
    // The control of a command by its name; made when the window has none.
    auto control = [this](QAction* member, const char* name, const char* caption) {
        QAction* a = member ? member : findChild<QAction*>(QString::fromLatin1(name));
        if (!a) {
            a = new QAction(ktr(caption), this);
            a->setObjectName(QString::fromLatin1(name));
        }
        return a;
    };
    auto on = [this](QAction* a, void (TFrm_Main::*fn)()) {
        connect(a, &QAction::triggered, this, fn, Qt::UniqueConnection);
    };
    // Program files
    on(control(tnttlbtn_NewProgramFile, "tnttlbtn_NewProgramFile", "New"), &TFrm_Main::tnttlbtn_NewProgramFileClick);
    on(control(tntmntm_NewProject, "tntmntm_NewProject", "New Program file"), &TFrm_Main::tnttlbtn_NewProgramFileClick);
    on(control(tntpopmntm_NewProject, "tntpopmntm_NewProject", "New Program file"),
       &TFrm_Main::tnttlbtn_NewProgramFileClick);
    on(control(tnttlbtn_OpenProgram, "tnttlbtn_OpenProgram", "Open"), &TFrm_Main::tnttlbtn_OpenProgramClick);
    on(control(tntmntm_OpenProject, "tntmntm_OpenProject", "Open Program file"), &TFrm_Main::tnttlbtn_OpenProgramClick);
    on(control(tntpopmntm_OpenProject, "tntpopmntm_OpenProject", "Open Program file"),
       &TFrm_Main::tnttlbtn_OpenProgramClick);
    on(control(tnttlbtn_SaveProgram, "tnttlbtn_SaveProgram", "Save As"), &TFrm_Main::tnttlbtn_SaveProgramClick);
    on(control(tntmntm_SaveProject, "tntmntm_SaveProject", "Program file Save As"),
       &TFrm_Main::tnttlbtn_SaveProgramClick);
    on(control(tntpopmntm_SaveProject, "tntpopmntm_SaveProject", "Program file Save As"),
       &TFrm_Main::tnttlbtn_SaveProgramClick);
    // Deleting and moving
    on(control(tnttlbtn_Delete, "tnttlbtn_Delete", "Delete"), &TFrm_Main::tnttlbtn_DeleteClick);
    on(control(tntmntm_DeleteObject, "tntmntm_DeleteObject", "Delete Zone"), &TFrm_Main::tntmntm_DeleteObjectClick);
    on(control(tntpopmntm_DeleteObject, "tntpopmntm_DeleteObject", "Delete the selected objects"),
       &TFrm_Main::tntmntm_DeleteObjectClick);
    on(control(tnttlbtn_Programs_Up, "tnttlbtn_Programs_Up", "Move"), &TFrm_Main::tnttlbtn_Programs_UpClick);
    on(control(tnttlbtn_Programs_Down, "tnttlbtn_Programs_Down", "Down"), &TFrm_Main::tnttlbtn_Programs_DownClick);
    // Shared programs
    on(control(tntmntm_SetShareProgram, "tntmntm_SetShareProgram", "Sharing the program"),
       &TFrm_Main::tntmntm_SetShareProgramClick);
    on(control(tntmntm_CancelShareProgram, "tntmntm_CancelShareProgram", "The program unshared"),
       &TFrm_Main::tntmntm_CancelShareProgramClick);
    on(control(tntmntm_Deletesharedprogram, "tntmntm_Deletesharedprogram", "Delete the shared program"),
       &TFrm_Main::tntmntm_DeletesharedprogramClick);
}

// The screen node of the selected node for the program file commands: the
// node itself, the parent of a program node, the grandparent of a zone node.
QTreeWidgetItem* TFrm_Main::programFileScreenNode(bool withOldZoneKinds, int* screen) const
{
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (!node)
        return nullptr;
    // Zone nodes of the old kinds 19..22 count only when asked for.
    const int k = nodeKind(node);
    QTreeWidgetItem* screenNode = !withOldZoneKinds && k >= 19 && k <= 22 ? nullptr : ScreenNodeOf(node);
    QString src;
    int s = -1;
    if (!screenNode || !GetScreenIndex(screenNode, m_store->screenList(), src, s) || s >= m_store->documentCount())
        return nullptr;
    *screen = s;
    return screenNode;
}

void TFrm_Main::tnttlbtn_NewProgramFileClick()
{
    int s = -1;
    QTreeWidgetItem* screenNode = programFileScreenNode(false, &s);
    if (!screenNode)
        return;
    // 1. The operator confirms.
    const QString name = jStr(m_store->screen(s), "Screen_name");
    if (!prompt().confirm(this, ktr("Continue to create full new program for %s ?").replace(QStringLiteral("%s"), name),
                          Prompt::Icon::Question))
        return;
    // A file that another screen keeps its programs in is replaced only when
    // the operator says so.
    const QString path = m_store->defaultProjectPath(jInt(m_store->screen(s), "Com_address"));
    const int other = ScreenUsingProgramFile(*m_store, path, s);
    if (other >= 0
        && !prompt().confirm(this,
                             ktr("The program file %1 holds the programs of the screen %2. Replace it with the new "
                                 "program file of %3?")
                                 .arg(QDir::toNativeSeparators(path), jStr(m_store->screen(other), "Screen_name"), name),
                             Prompt::Icon::Warning))
        return;
    // 2. The screen's nodes and zone images go.
    ClearScreenPrograms(s, screenNode);
    // 3.-5. The new document, its file and the screen list. The other
    //       screen keeps its programs, now in a file of its own.
    const ProgramFileResult made = NewProgramFile(*m_store, s);
    for (const int t : made.moved) {
        const QString own = jStr(m_store->screen(t), "Screen_ProjectName");
        if (m_store->programFileOnDisk(t) == own)
            prompt().message(this,
                             ktr("The programs of the screen %1 are now kept in the program file %2.")
                                 .arg(jStr(m_store->screen(t), "Screen_name"), QDir::toNativeSeparators(own)),
                             Prompt::Icon::Information);
    }
    // 6. The node of its program, ticked and selected.
    if (m_store->programCount(s) > 0) {
        const Json& program = m_store->program(s, 0);
        auto* programNode = new QTreeWidgetItem(screenNode, QStringList(jStr(program, "Pro_name")));
        setNodeState(programNode, NodeCheckState::Ticked);
        setNodeKind(programNode, NodeKind::ProgramNormal);
        screenNode->setExpanded(true);
        TntTree_Project->setCurrentItem(programNode);
        programNode->setSelected(true);
    }
    // 7. The next click builds the design surface again.
    m_treeClick.lastShownProgram = -1;
    TntTree_ProjectClick();
}

void TFrm_Main::tnttlbtn_OpenProgramClick()
{
    int s = -1;
    QTreeWidgetItem* screenNode = programFileScreenNode(true, &s);
    if (!screenNode)
        return;
    OpenProjectFile(s, screenNode);
    m_treeClick.lastShownProgram = -1;
    TntTree_ProjectClick();
}

void TFrm_Main::OpenProjectFile(int s, QTreeWidgetItem* screenNode)
{
    // 1. The file.
    const QString path =
        prompt().openFileName(this, ktr("Open Program file"), m_store->projectFolder(), projectFileFilter());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Another screen's file stays that screen's alone.
    const int other = ScreenUsingProgramFile(*m_store, path, s);
    if (other >= 0) {
        prompt().message(this, usedByText(path, jStr(m_store->screen(other), "Screen_name")), Prompt::Icon::Warning);
        return;
    }
    // 3. It must be a program document made for a screen no larger than this one.
    Json document;
    switch (CheckProgramFile(path, m_store->screen(s), &document)) {
    case ProgramFileCheck::Fits:
        break;
    case ProgramFileCheck::TooLarge:
        prompt().message(this,
                         ktr("To open the file size is larger than the current screen size, please select it again!"),
                         Prompt::Icon::Warning);
        return;
    case ProgramFileCheck::Unreadable:
        prompt().message(this, ktr("The file %1 could not be read.").arg(QDir::toNativeSeparators(path)),
                         Prompt::Icon::Warning);
        return;
    case ProgramFileCheck::NotProgramDocument:
        prompt().message(this,
                         ktr("The file %1 is not a program file; nothing was opened.").arg(QDir::toNativeSeparators(path)),
                         Prompt::Icon::Warning);
        return;
    }
    // 4.-8. The screen's nodes go, the document becomes the screen's, its
    //       programs are shown, the screen list keeps the path.
    ClearScreenPrograms(s, screenNode);
    AdoptProgramFile(*m_store, s, path, std::move(document));
    ShowScreenPrograms(s, screenNode, m_store->programList(s));
}

void TFrm_Main::tnttlbtn_SaveProgramClick()
{
    int s = -1;
    if (!programFileScreenNode(false, &s))
        return;
    // 1. The new name.
    const QString current = jStr(m_store->screen(s), "Screen_ProjectName");
    const QString chosen = WithProgramFileSuffix(
        prompt().saveFileName(this, ktr("Program file Save As"), current, projectFileFilter()));
    if (chosen.isEmpty())
        return;
    const int other = ScreenUsingProgramFile(*m_store, chosen, s);
    if (other >= 0) {
        prompt().message(this, usedByText(chosen, jStr(m_store->screen(other), "Screen_name")), Prompt::Icon::Warning);
        return;
    }
    if (IsStoreDocumentPath(*m_store, chosen)) {
        prompt().message(this,
                         ktr("The file %1 holds the screen list or the shared programs, please select another file.")
                             .arg(QDir::toNativeSeparators(chosen)),
                         Prompt::Icon::Warning);
        return;
    }
    // 2.-3. The document under the new name, which the screen uses from now on.
    SaveProgramFileAs(*m_store, s, chosen);
    TntTree_ProjectClick();
}

// ---- the screen's nodes ----------------------------------------------------------------

void TFrm_Main::ClearScreenPrograms(int s, QTreeWidgetItem* screenNode)
{
    if (!screenNode)
        return;
    // The design surface shows a program of this screen: its zone images go.
    if (m_shownScreen == s) {
        ClearAllAreaImage();
        m_shownProgram = -1;
    }
    while (screenNode->childCount() > 0) {
        QTreeWidgetItem* programNode = screenNode->child(0);
        while (programNode->childCount() > 0)
            delete programNode->child(0);
        delete programNode;
    }
}

void TFrm_Main::ShowScreenPrograms(int s, QTreeWidgetItem* screenNode, const Json& programs)
{
    if (!screenNode || !programs.is_array())
        return;
    for (const Json& program : programs) {
        auto* programNode = new QTreeWidgetItem(screenNode, QStringList(jStr(program, "Pro_name")));
        setNodeState(programNode, NodeCheckState::Ticked);
        setNodeKind(programNode, programNodeKind(jInt(program, "Pro_showstyle")));
        for (const Json& area : jArr(program, "Pro_lstArea")) {
            auto* zoneNode = new QTreeWidgetItem(programNode, QStringList(jStr(area, "Area_Name")));
            setNodeKind(zoneNode, zoneNodeKind(jInt(area, "Area_type")));
        }
        programNode->setExpanded(true);
    }
    screenNode->setExpanded(true);
    if (!programs.empty())
        ShowFirstProject(s, 0);
}

} // namespace kestrova
