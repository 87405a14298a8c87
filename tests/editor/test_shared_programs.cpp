// Shared programs on the main window: the sharing dialog and what it lists,
// sharing a program to two of three matching screens, the editing lock,
// unsharing and deleting everywhere (also when "ShareProgram.pj" lost the
// entry), and the checks before sharing.
#include "test_sheet_fixture.h"

#include "editor/SharedProgSelScreen.h"
#include "editor/surface/Designer.h"
#include "model/FileUtil.h"
#include "model/SharedPrograms.h"
#include "support/Translated.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The lock caption before translation. While a shared program is selected, the name label shows it
// through T(), and only once however often the program or its zones are clicked.
const char* const kLock = "The program has been shared lock, for editing,the canceled programs sharing";

// Collects each share-list entry's "Screen_src" in list order, so two share lists compare as plain
// lists such as {"SC0", "SC2", "SC3"}. An empty share list gives an empty list.
QStringList srcs(const Json& list)
{
    QStringList out;
    for (const Json& e : list)
        out << jStr(e, "Screen_src");
    return out;
}

// Runs fn on the sharing dialog each time it is shown modally, and rejects
// it if fn left it open; stops watching when it goes out of scope.
class DialogDriver {
public:
    // The timer fires from the event loop that the modal dialog itself runs. So fn runs inside the
    // dialog's modal loop while the action that opened it is still blocked.
    explicit DialogDriver(std::function<void(Ttntfrm_SharedProg_SelScreen&)> fn) : m_fn(std::move(fn))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<Ttntfrm_SharedProg_SelScreen*>(QApplication::activeModalWidget());
            // A message box or any other modal widget is skipped, and so is a hidden dialog. Only
            // a visible sharing dialog is counted and driven.
            if (!d || !d->isVisible())
                return;
            // Counted before fn runs. A test can then expect 1 after its action to show the dialog
            // came up once, or 0 when a check stopped the action before it.
            ++shown;
            m_fn(*d);
            // A dialog that fn neither accepted nor rejected is rejected here, so the modal loop
            // always ends. A driver with an empty fn therefore cancels every sharing dialog.
            if (d->isVisible())
                d->reject();
        });
        m_timer.start();
    }
    // The number of times a visible sharing dialog was driven.
    int shown = 0;

private:
    std::function<void(Ttntfrm_SharedProg_SelScreen&)> m_fn;
    // The timer is destroyed with the driver and stops then. Its lambda captures this, so the
    // driver must stay in scope for as long as dialogs should be driven.
    QTimer m_timer;
};

// Scrolls first so that the node's check-box rectangle lies inside the viewport, then clicks its
// centre, as the operator toggles a tick.
void clickTickBox(TProjectTree* tree, QTreeWidgetItem* node)
{
    tree->scrollToItem(node);
    ClickWidget(tree->viewport(), tree->stateImageRect(node).center());
}

// Searches the dialog's nodes at every depth and returns the first whose first column equals text,
// or nullptr when none does.
QTreeWidgetItem* dialogNode(Ttntfrm_SharedProg_SelScreen& d, const QString& text)
{
    for (QTreeWidgetItem* n : allNodes(d.tnttree_ScreenList))
        if (n->text(0) == text)
            return n;
    return nullptr;
}

class SharedProgramsTest : public MainWindowTest {
protected:
    // S0..S3 of one controller and size, S4 of another controller; each at
    // the top level with its program "Program-1". S2's program is renamed
    // "Entrance" and holds a font zone.
    void makeScreens(TFrm_Main& w)
    {
        DocumentStore& st = w.store();
        // Every screen copies screen 0's record. So S0..S3 share its controller and size, and only
        // the fields set below differ.
        const Json base = st.screen(0);
        st.screenList().clear();
        for (int i = 0; i < 5; ++i) {
            Json s = base;
            s["Screen_name"] = toStd(QStringLiteral("S%1").arg(i));
            s["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
            // Gives the five screens the distinct addresses 1 to 5.
            s["Com_address"] = i + 1;
            s["Screen_ProjectName"] = "";
            // Only S4 gets controller 84, so the sharing dialog of any other screen never lists
            // it.
            if (i == 4)
                s["Screen_control"] = 84;
            st.screenList().push_back(s);
        }
        // The list is saved before ReadDeviceSP so that the reload reads these five screens.
        ASSERT_TRUE(st.saveScreenList());
        w.ReadDeviceSP();
        // The rename and the new zone are made in the store. The second ReadDeviceSP rebuilds the
        // tree so that S2's node shows "Entrance" with its "Font-1" zone.
        st.program(2, 0)["Pro_name"] = "Entrance";
        ASSERT_TRUE(st.AddArea(2, 0, 1).added);
        w.ReadDeviceSP();
        // Clears the click state left from the reloads before a test clicks any node.
        w.treeClickState() = TreeClickState{};
        ASSERT_EQ(w.projectTree()->topLevelItemCount(), 5);
    }
    // i is a top-level index. It equals the screen index only while no group node is shown.
    QTreeWidgetItem* screenNode(TFrm_Main& w, int i) { return w.projectTree()->topLevelItem(i); }
    // The program's "Pro_idname". Tests use it to find the shared program's copies on the other
    // screens.
    QString id(TFrm_Main& w, int s, int p) { return jStr(w.store().program(s, p), "Pro_idname"); }

    // Shares S2's "Entrance" with S0 and S3 (S1 unticked in the dialog).
    void shareEntrance(TFrm_Main& w)
    {
        // Selects S2's "Entrance" so that the share action applies to it.
        clickNode(w, screenNode(w, 2)->child(0));
        // The dialog lists S0, S1 and S3, all ticked. Unticking S1 leaves S0 and S3 as the
        // targets.
        DialogDriver driver([](Ttntfrm_SharedProg_SelScreen& d) {
            clickTickBox(d.tnttree_ScreenList, dialogNode(d, QStringLiteral("S1")));
            d.tntbtn_OK->click();
        });
        action(w, "tntmntm_SetShareProgram")->trigger();
        ASSERT_EQ(driver.shown, 1);
    }
};

} // namespace

TEST_F(SharedProgramsTest, TheDialogListsTheMatchingScreensUnderTheirGroups)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    // S0's ParentIndex 1 places it under the "Hall" group.
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    st.screen(0)["ParentIndex"] = 1;
    st.screen(3)["ParentIndex"] = 9; // a group that is gone

    // The dialog is built on its own with SourceScreen 2 and fills its tree through
    // LoadScreenTree, without the main window's share action.
    Ttntfrm_SharedProg_SelScreen d(w.get());
    d.SourceScreen = 2;
    d.LoadScreenTree();
    TProjectTree* tree = d.tnttree_ScreenList;
    // Three top-level nodes: Hall holding S0, then S1, then S3. S2 is the source and S4 has
    // another controller.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* hall = tree->topLevelItem(0);
    EXPECT_EQ(hall->text(0), QStringLiteral("Hall"));
    EXPECT_EQ(childTexts(hall), QStringList{"S0"});
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("S1")); // not the source, not S4
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("S3")); // its group is gone: at the top level
    // Every node starts ticked, the group node included.
    for (QTreeWidgetItem* n : allNodes(tree))
        EXPECT_EQ(nodeState(n), NodeCheckState::Ticked);
    EXPECT_EQ(nodeKind(hall->child(0)), NodeKind::ScreenOnline);

    // A tick on the group passes to its screens; "Select all" sets every node.
    ToggleTreeNodeCheck(hall);
    EXPECT_EQ(nodeState(hall->child(0)), NodeCheckState::Unticked);
    d.tntchk_SelectAll->setChecked(true);
    // setChecked alone emits no click, so the click handler is called by hand to apply the box's
    // new state to every node.
    d.tntchk_SelectAllClick();
    EXPECT_EQ(nodeState(hall->child(0)), NodeCheckState::Ticked);
    d.tntchk_SelectAll->setChecked(false);
    d.tntchk_SelectAllClick();
    for (QTreeWidgetItem* n : allNodes(tree))
        EXPECT_EQ(nodeState(n), NodeCheckState::Unticked);
    EXPECT_EQ(d.objectName(), QStringLiteral("tntfrm_SharedProg_SelScreen"));
    EXPECT_EQ(d.size(), QSize(307, 452));
}

// A screen whose group is gone stands at the top level of the project tree;
// the sharing dialog shows it there too, and it can carry the program.
TEST_F(SharedProgramsTest, AScreenWhoseGroupIsGoneIsListedWhereTheTreeShowsItAndCarriesTheProgram)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    st.screen(0)["ParentIndex"] = 1;
    st.screen(3)["ParentIndex"] = 9; // a group that is gone
    // Saved and reread so that the main window's tree shows the group too.
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();
    QStringList topLevel;
    for (int i = 0; i < w->projectTree()->topLevelItemCount(); ++i)
        topLevel << w->projectTree()->topLevelItem(i)->text(0);
    // Group 9 does not exist, so S3 stands at the top level beside S1, S2 and S4, while S0 sits
    // under Hall.
    ASSERT_EQ(topLevel, (QStringList{"Hall", "S1", "S2", "S3", "S4"}));

    // Once Hall stands first, top-level indices no longer follow screen indices, so the screen
    // node is looked up by GetScreenNode.
    clickNode(*w, w->GetScreenNode(w->projectTree(), 2)->child(0));
    QStringList dialogTopLevel;
    DialogDriver driver([&](Ttntfrm_SharedProg_SelScreen& d) {
        for (int i = 0; i < d.tnttree_ScreenList->topLevelItemCount(); ++i)
            dialogTopLevel << d.tnttree_ScreenList->topLevelItem(i)->text(0);
        clickTickBox(d.tnttree_ScreenList, dialogNode(d, QStringLiteral("S1")));
        d.tntbtn_OK->click();
    });
    action(*w, "tntmntm_SetShareProgram")->trigger();
    ASSERT_EQ(driver.shown, 1);
    // The dialog mirrors the tree's arrangement, without the source S2 and without S4.
    EXPECT_EQ(dialogTopLevel, (QStringList{"Hall", "S1", "S3"}));

    // The share list holds the source and both targets in screen order.
    const QStringList want{"SC0", "SC2", "SC3"};
    EXPECT_EQ(srcs(jArr(st.program(2, 0), "Pro_ShareList")), want);
    EXPECT_EQ(srcs(readJson(QStringLiteral("projectlist/ShareProgram.pj"))["SharedProgram"][0]["Pro_ShareList"]), want);
    // S3's program document on disk gains "Entrance" as its second program with "Pro_showstyle" 8.
    // Unshared programs in these tests keep 7.
    const Json onDisk = documentOnDisk(*w, 3);
    ASSERT_EQ(onDisk["Project"].size(), 2u);
    EXPECT_EQ(jStr(onDisk["Project"][1], "Pro_name"), QStringLiteral("Entrance"));
    EXPECT_EQ(jInt(onDisk["Project"][1], "Pro_showstyle"), 8);
    EXPECT_EQ(childTexts(w->GetScreenNode(w->projectTree(), 3)), (QStringList{"Program-1", "Entrance"}));
}

TEST_F(SharedProgramsTest, SharingToTwoOfThreeScreensAndUnsharingIt)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    const QString entrance = id(*w, 2, 0);
    // S1 holds a program that happens to carry the same "Pro_idname".
    st.program(1, 0)["Pro_idname"] = toStd(entrance);
    // S1's program now carries Entrance's "Pro_idname" on disk. Since S1 stays unticked, the
    // checks below show that neither sharing nor unsharing touches it.
    ASSERT_TRUE(st.SaveScreenProjectDoc(1));

    clickNode(*w, screenNode(*w, 2)->child(0));
    QString caption;
    QStringList listed;
    DialogDriver driver([&](Ttntfrm_SharedProg_SelScreen& d) {
        caption = d.windowTitle();
        for (QTreeWidgetItem* n : allNodes(d.tnttree_ScreenList))
            listed << n->text(0);
        clickTickBox(d.tnttree_ScreenList, dialogNode(d, QStringLiteral("S1")));
        d.tntbtn_OK->click();
    });
    action(*w, "tntmntm_SetShareProgram")->trigger();
    ASSERT_EQ(driver.shown, 1);
    // The caption is the program name, four dashes, then the translated prompt.
    EXPECT_EQ(caption, QStringLiteral("Entrance----") + T("Select the same parameters sceen"));
    // allNodes lists the nodes flat; with no groups these are S0, S1 and S3.
    EXPECT_EQ(listed, (QStringList{"S0", "S1", "S3"}));

    // The share list: S0, the source, S3.
    const QStringList want{"SC0", "SC2", "SC3"};
    EXPECT_EQ(srcs(jArr(st.program(2, 0), "Pro_ShareList")), want);
    const Json shared = readJson(QStringLiteral("projectlist/ShareProgram.pj"));
    ASSERT_EQ(shared["SharedProgram"].size(), 1u);
    EXPECT_EQ(srcs(shared["SharedProgram"][0]["Pro_ShareList"]), want);
    // Each target gets a copy as its second program. The copy keeps the source's id and its zone,
    // and shows as a shared node.
    for (int s : {0, 3}) {
        QTreeWidgetItem* copy = screenNode(*w, s)->child(1);
        ASSERT_NE(copy, nullptr) << s;
        EXPECT_EQ(copy->text(0), QStringLiteral("Entrance"));
        EXPECT_EQ(nodeKind(copy), NodeKind::ProgramShared);
        EXPECT_EQ(childTexts(copy), QStringList{"Font-1"});
        EXPECT_EQ(jStr(st.program(s, 1), "Pro_idname"), entrance);
    }
    EXPECT_EQ(nodeKind(screenNode(*w, 2)->child(0)), NodeKind::ProgramShared);
    EXPECT_EQ(childTexts(screenNode(*w, 1)), QStringList{"Program-1"}); // untouched
    EXPECT_EQ(jInt(st.program(1, 0), "Pro_showstyle"), 7);
    EXPECT_EQ(childTexts(screenNode(*w, 4)), QStringList{"Program-1"});
    // After sharing, the selection stays on the source program's node.
    EXPECT_EQ(w->projectTree()->currentItem(), screenNode(*w, 2)->child(0));

    // The lock, with its caption added once.
    clickNode(*w, screenNode(*w, 2)->child(0));
    // Sheets are looked up by object name. While a shared program is selected, the program sheet
    // and the listed sheets are disabled, but both dynamic sheets stay enabled.
    auto sheet = [&](const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name)); };
    for (const char* locked : {"tntbsht_Program", "tntbsht_TW", "tntbsht_TW2", "tntbsht_Temperature",
                               "tntbsht_Humidity", "tntbsht_Noise"})
        EXPECT_FALSE(sheet(locked)->isEnabled()) << locked;
    EXPECT_TRUE(sheet("tntbsht_Dynamic")->isEnabled());
    EXPECT_TRUE(sheet("tntbsht_Dynamic2")->isEnabled());
    // SetSharedLock is called once more by hand. The label must still carry the lock caption once,
    // and selecting a zone must not add it again.
    w->SetSharedLock(true);
    const QString label = w->tntlbl_Attirb_Name->text();
    EXPECT_EQ(label, QStringLiteral("Entrance(") + T(kLock) + QLatin1Char(')'));
    ASSERT_EQ(w->AreaImages().size(), 1);
    EXPECT_TRUE(w->LMDDesigner->isLocked());
    clickNode(*w, screenNode(*w, 2)->child(0)->child(0)); // a zone of it
    EXPECT_EQ(w->tntlbl_Attirb_Name->text().count(T(kLock)), 1);

    // S3 keeps nothing but the copy.
    clickNode(*w, screenNode(*w, 3)->child(0));
    // Deleting S3's own "Program-1" leaves only the shared copy on S3.
    action(*w, "tnttlbtn_Delete")->trigger();
    ASSERT_EQ(childTexts(screenNode(*w, 3)), QStringList{"Entrance"});

    // Unsharing from the source.
    clickNode(*w, screenNode(*w, 2)->child(0));
    // Unsharing from the source sets it back to showstyle 7 with an empty share list and a normal
    // node. The program written to disk equals the one held in memory.
    action(*w, "tntmntm_CancelShareProgram")->trigger();
    const Json& kept = st.program(2, 0);
    EXPECT_EQ(jInt(kept, "Pro_showstyle"), 7);
    EXPECT_TRUE(jArr(kept, "Pro_ShareList").empty());
    EXPECT_EQ(nodeKind(screenNode(*w, 2)->child(0)), NodeKind::ProgramNormal);
    EXPECT_EQ(readJson(QStringLiteral("projectlist/QVLED3.pj"))["Project"][0], kept);
    // The copy on S0 is removed and only S0's own program remains.
    EXPECT_EQ(childTexts(screenNode(*w, 0)), QStringList{"Program-1"});
    EXPECT_EQ(st.programCount(0), 1);
    // S3 held nothing but the copy, so a new program with its own id takes the copy's place.
    EXPECT_EQ(childTexts(screenNode(*w, 3)), QStringList{"Program-1"}); // a new program in place of the copy
    EXPECT_NE(jStr(st.program(3, 0), "Pro_idname"), entrance);
    EXPECT_EQ(jStr(st.program(1, 0), "Pro_idname"), entrance); // never part of it
    // The recorded shared-program list on disk is empty afterwards.
    EXPECT_TRUE(readJson(QStringLiteral("projectlist/ShareProgram.pj"))["SharedProgram"].empty());
    EXPECT_EQ(w->projectTree()->currentItem(), screenNode(*w, 2)->child(0));
    EXPECT_FALSE(w->tntlbl_Attirb_Name->text().contains(T(kLock)));
    EXPECT_TRUE(sheet("tntbsht_Program")->isEnabled());
}

TEST_F(SharedProgramsTest, DeletingEverywhereWorksWithoutTheRecordedEntry)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    const QString entrance = id(*w, 2, 0);
    // "Program-2" is added after "Entrance" on S2. The reload and click reset follow, as in
    // makeScreens.
    ASSERT_TRUE(st.AddProgram(2).added); // "Program-2" follows "Entrance" on S2
    w->ReadDeviceSP();
    w->treeClickState() = TreeClickState{};
    shareEntrance(*w);
    // S0 now holds its own program plus the copy.
    ASSERT_EQ(st.programCount(0), 2);
    // "ShareProgram.pj" lost the entry.
    st.sharedPrograms().clear();
    // The emptied record is saved, so deleting has to find the copies without the recorded entry.
    ASSERT_TRUE(st.saveSharedPrograms());

    clickNode(*w, screenNode(*w, 2)->child(0));
    // The first confirmation is answered No. The question is shown and S2 keeps both of its
    // programs.
    prompt.confirmAnswers = {false};
    action(*w, "tntmntm_Deletesharedprogram")->trigger();
    EXPECT_EQ(prompt.messages.value(0), T("Continue to delete this shared program?"));
    EXPECT_EQ(st.programCount(2), 2);

    action(*w, "tntmntm_Deletesharedprogram")->trigger();
    // Entrance's id is gone from S0, S2 and S3. FindProgramByIdName gives -1 when no program
    // carries it.
    for (int s : {0, 2, 3})
        EXPECT_EQ(FindProgramByIdName(st.programList(s), entrance), -1) << s;
    EXPECT_EQ(childTexts(screenNode(*w, 0)), QStringList{"Program-1"});
    EXPECT_EQ(childTexts(screenNode(*w, 2)), QStringList{"Program-2"});
    EXPECT_EQ(childTexts(screenNode(*w, 3)), QStringList{"Program-1"});
    // "Program-2" moved up to child 0, and the selection follows it.
    EXPECT_EQ(w->projectTree()->currentItem(), screenNode(*w, 2)->child(0)); // the node that followed
    // No program on any screen keeps the shared showstyle 8.
    for (int s = 0; s < 5; ++s)
        for (int p = 0; p < st.programCount(s); ++p)
            EXPECT_NE(jInt(st.program(s, p), "Pro_showstyle"), 8) << s << "," << p;
}

TEST_F(SharedProgramsTest, UnsharingWithoutTheRecordedEntryStillSetsItFree)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    shareEntrance(*w);
    // As in the deletion test, unsharing runs with no recorded entry. The handler is called
    // directly instead of through the action.
    st.sharedPrograms().clear();
    ASSERT_TRUE(st.saveSharedPrograms());

    clickNode(*w, screenNode(*w, 2)->child(0));
    w->tntmntm_CancelShareProgramClick();
    EXPECT_EQ(jInt(st.program(2, 0), "Pro_showstyle"), 7);
    EXPECT_EQ(childTexts(screenNode(*w, 0)), QStringList{"Program-1"});
    EXPECT_EQ(childTexts(screenNode(*w, 3)), QStringList{"Program-1"});
}

TEST_F(SharedProgramsTest, ChecksBeforeTheDialogAndACancelledDialog)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    // An empty fn means every sharing dialog is rejected, while shown still counts each
    // appearance.
    DialogDriver driver([](Ttntfrm_SharedProg_SelScreen&) {}); // cancels the dialog

    // A default name: OK on the advice stops, Cancel goes on to the dialog.
    st.program(2, 0)["Pro_name"] = "Program-7";
    // With the name "Program-7", the advice to rename comes first. Answering OK stops the action
    // before the dialog opens.
    clickNode(*w, screenNode(*w, 2)->child(0));
    prompt.confirmAnswers = {true};
    w->tntmntm_SetShareProgramClick();
    EXPECT_EQ(driver.shown, 0);
    EXPECT_EQ(prompt.messages.value(0), T("Before the program were shared, we recommend that you modify the name of the "
                                           "program name for the eye-catching."));
    // Cancel goes on to the dialog. Rejecting the dialog leaves the program unshared: showstyle 7,
    // S0 unchanged and nothing recorded.
    prompt.confirmAnswers = {false};
    w->tntmntm_SetShareProgramClick();
    EXPECT_EQ(driver.shown, 1);
    EXPECT_EQ(jInt(st.program(2, 0), "Pro_showstyle"), 7);
    EXPECT_EQ(st.programCount(0), 1);
    EXPECT_TRUE(st.sharedPrograms().empty());

    // Overlapping zones are refused before anything else.
    st.program(2, 0)["Pro_name"] = "Entrance";
    // The second zone lies where the first does. The overlap check refuses to share before the
    // dialog opens, so shown stays 1.
    ASSERT_TRUE(st.AddArea(2, 0, 1).added); // at the same place as the first one
    prompt.messages.clear();
    // The single message joins the general overlap line and a line naming both zones and the
    // program.
    w->tntmntm_SetShareProgramClick();
    EXPECT_EQ(driver.shown, 1);
    QTreeWidgetItem* entrance = w->GetScreenNode(w->projectTree(), 2)->child(0);
    ASSERT_EQ(entrance->childCount(), 2);
    EXPECT_EQ(prompt.messages,
              QStringList{T("The selected area within the overlap on this program,please re-edit!") + "\n"
                          + T("The zones \"%1\" and \"%2\" of the program \"%3\" overlap.")
                                .arg(entrance->child(0)->text(0), entrance->child(1)->text(0),
                                     QStringLiteral("Entrance"))});
}

TEST_F(SharedProgramsTest, WithEveryScreenUntickedTheSourceAloneSharesIt)
{
    auto w = open();
    makeScreens(*w);
    DocumentStore& st = w->store();
    clickNode(*w, screenNode(*w, 2)->child(0));
    // Every node starts ticked, so one click on "Select all" unticks them all before OK.
    DialogDriver driver([](Ttntfrm_SharedProg_SelScreen& d) {
        d.tntchk_SelectAll->click(); // unticks every node
        d.tntbtn_OK->click();
    });
    w->tntmntm_SetShareProgramClick();
    ASSERT_EQ(driver.shown, 1);
    // With no target ticked, the source alone makes up the share list and is still marked shared.
    // The other screens keep one program each.
    EXPECT_EQ(srcs(jArr(st.program(2, 0), "Pro_ShareList")), QStringList{"SC2"});
    EXPECT_EQ(nodeKind(screenNode(*w, 2)->child(0)), NodeKind::ProgramShared);
    for (int s : {0, 1, 3, 4})
        EXPECT_EQ(st.programCount(s), 1) << s;
}

TEST_F(SharedProgramsTest, SharingACopysProgramWithItsOriginalLeavesTheOriginalsPrograms)
{
    // The first start makes the list; the operator then copies its screen
    // in the file (the same record under another name), whose programs are
    // "Alpha" and "Beta".
    open(false).reset();
    // The copy is the same record under a new name, so it still names Hall's program document.
    // hallFile is taken from it for that reason.
    const Json copy = CopyFirstScreenInFile(path(QStringLiteral("projectlist/screenlist.json")), "Hall", "Hall copy");
    ASSERT_TRUE(copy.is_object());
    const QString hallFile = jStr(copy, "Screen_ProjectName");
    Json hallDoc = ReadJsonFile(hallFile);
    // "Beta" duplicates the first program with a new "Pro_id" and "Pro_idname", so Hall's document
    // holds two programs.
    Json beta = hallDoc["Project"][0];
    hallDoc["Project"][0]["Pro_name"] = "Alpha";
    beta["Pro_name"] = "Beta";
    beta["Pro_id"] = 1;
    beta["Pro_idname"] = "PJ0101120000999";
    hallDoc["Project"].push_back(beta);
    ASSERT_TRUE(writeFileAtomic(hallFile, dumpJsonBytes(hallDoc)));

    // The reopened window is made active before its sheet controls are driven. The one expected
    // message is joined into the failure output.
    auto w = open();
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(prompt.messages.size(), 1) << prompt.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(childTexts(screenNode(*w, 1)), (QStringList{"Alpha", "Beta"}));

    // Each screen's "Alpha" is renamed on the program sheet.
    clickNode(*w, screenNode(*w, 0)->child(0));
    // Each screen's "Alpha" gets a different name. The two files read back below then prove the
    // copy was given its own program document on opening.
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("AlphaEdited")));
    clickNode(*w, screenNode(*w, 1)->child(0));
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("AlphaOwn")));
    auto namesIn = [](const QString& file) {
        QStringList names;
        const Json document = ReadJsonFile(file);
        for (const Json& p : jArr(document, "Project"))
            names << jStr(p, "Pro_name");
        return names;
    };
    ASSERT_EQ(namesIn(hallFile), (QStringList{"AlphaEdited", "Beta"}));
    const QString copyFile = jStr(w->store().screen(1), "Screen_ProjectName");
    ASSERT_EQ(namesIn(copyFile), (QStringList{"AlphaOwn", "Beta"}));

    // The copy's "AlphaOwn" is shared with Hall, ticked in the dialog.
    clickNode(*w, screenNode(*w, 1)->child(0));
    // The dialog lists only Hall, which stays ticked, since OK is pressed without any change.
    QStringList listed;
    DialogDriver driver([&](Ttntfrm_SharedProg_SelScreen& d) {
        for (QTreeWidgetItem* n : allNodes(d.tnttree_ScreenList))
            listed << n->text(0);
        d.tntbtn_OK->click();
    });
    action(*w, "tntmntm_SetShareProgram")->trigger();
    ASSERT_EQ(driver.shown, 1);
    EXPECT_EQ(listed, QStringList{"Hall"});

    // Hall keeps its own programs and carries the shared one beside them.
    EXPECT_EQ(namesIn(hallFile), (QStringList{"AlphaEdited", "Beta", "AlphaOwn"}));
    // The copy's own document keeps its two programs. In Hall, only the third node, the added
    // program, shows as shared.
    EXPECT_EQ(namesIn(copyFile), (QStringList{"AlphaOwn", "Beta"}));
    EXPECT_EQ(childTexts(screenNode(*w, 0)), (QStringList{"AlphaEdited", "Beta", "AlphaOwn"}));
    EXPECT_EQ(nodeKind(screenNode(*w, 0)->child(0)), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeKind(screenNode(*w, 0)->child(2)), NodeKind::ProgramShared);
}
