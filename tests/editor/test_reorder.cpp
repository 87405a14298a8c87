// Deleting and moving programs and zones on the main window: the documents,
// the project tree nodes and the zone images of the design surface stay in
// step; a screen never stays without a program; shared programs are locked.
#include "test_main_window_fixture.h"

#include "editor/ProgramReorder.h"
#include "editor/surface/PanelImage.h"
#include "model/FileUtil.h"
#include "support/Translated.h"

#include <QFileInfo>
#include <QWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Collects each program's "Pro_name" in array order, so comparing the result checks both which
// programs remain and their order; an empty array gives an empty list.
QStringList programNames(const Json& programs)
{
    QStringList out;
    for (const Json& p : programs)
        out << jStr(p, "Pro_name");
    return out;
}

// Helpers build programs and zones through the DocumentStore, save the screen's document and then
// reload the window, so the tree nodes and zone images are rebuilt from what was saved rather than
// patched in place.
class ReorderTest : public MainWindowTest {
protected:
    // Loads the documents again, as closing the parameters dialog does.
    void reload(TFrm_Main& w)
    {
        w.ReadDeviceSP();
        // The click state goes back to its defaults with the reload, so later checks of
        // lastShownProgram start from a fresh state.
        w.treeClickState() = TreeClickState{};
    }
    // The first top-level item of the project tree; every test here works on the single screen 0.
    QTreeWidgetItem* screenNode(TFrm_Main& w) { return w.projectTree()->topLevelItem(0); }
    // The screen's project document path is kept in the screen's "Screen_ProjectName" key.
    QString docPath(TFrm_Main& w) { return jStr(w.store().screen(0), "Screen_ProjectName"); }
    // Reads the document back from disk, so tests check what was written and not only the
    // in-memory store; when the file cannot be read, the default-constructed Json is returned.
    Json docFile(TFrm_Main& w)
    {
        QByteArray b;
        Json j;
        if (readWholeFile(docPath(w), b))
            parseJsonLenient(b, j);
        return j;
    }
    // Three programs "Program-1".."Program-3" on the one screen; the second
    // not ticked.
    void threePrograms(TFrm_Main& w)
    {
        DocumentStore& st = w.store();
        // Two added programs plus the one the opened window already has make the three that the
        // tests expect.
        ASSERT_TRUE(st.AddProgram(0).added);
        ASSERT_TRUE(st.AddProgram(0).added);
        // The second program is unticked in the store before saving, so later checks can see that
        // a tick travels with its own program and node.
        st.program(0, 1)["Pro_SelectStatus"] = false;
        ASSERT_TRUE(st.SaveScreenProjectDoc(0));
        reload(w);
    }
    // Zones of three kinds in program 0, apart from each other.
    void threeZones(TFrm_Main& w)
    {
        DocumentStore& st = w.store();
        // Kinds 1, 3 and 4 appear in the tree as "Font-1", "Temperature-1" and "Humidity-1" in the
        // expected node texts below.
        const int kinds[] = {1, 3, 4};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(st.AddArea(0, 0, kinds[i]).added);
            Json& a = st.area(0, 0, i);
            // X positions of 0, 40 and 80 with widths of 10, 11 and 12 keep the zones apart and
            // give each image its own geometry, so an image left at the wrong position fails the x
            // or geometry checks.
            a["Area_X"] = i * 40;
            a["Area_Y"] = 0;
            a["Area_Width"] = 10 + i;
            a["Area_Height"] = 8;
            // The sensor zones take the size of their text: small, side by side.
            a["Area_StaticSize"] = 6;
        }
        ASSERT_TRUE(st.SaveScreenProjectDoc(0));
        reload(w);
    }
    // Builds the expected image object name from screen 0, program 0, zone position z and the
    // zone's Area_Id; for example, zone 1 with Area_Id 7 gives "Image_0_0_1_7".
    QString imageName(TFrm_Main& w, int z)
    {
        const Json& a = w.store().area(0, 0, z);
        return QStringLiteral("Image_0_0_%1_%2").arg(z).arg(jInt(a, "Area_Id"));
    }
};

} // namespace

TEST_F(ReorderTest, DeletingTheOnlyProgramLeavesAFreshDefaultOne)
{
    auto w = open();
    DocumentStore& st = w->store();
    // One zone is added so the image count can show that the zones go with the deleted program.
    ASSERT_TRUE(st.AddArea(0, 0, 1).added);
    st.program(0, 0)["Pro_name"] = "Morning";
    ASSERT_TRUE(st.SaveScreenProjectDoc(0));
    reload(*w);
    // The old id is kept to prove that the replacement is a new program with a new "PJ" id, not
    // the old one renamed.
    const QString oldId = jStr(st.program(0, 0), "Pro_idname");
    clickNode(*w, screenNode(*w)->child(0));
    ASSERT_EQ(w->AreaImages().size(), 1);

    // Cancel on the question: nothing goes.
    prompt.confirmAnswers = {false};
    // The queued answer cancels the first delete; because this is the screen's last program, the
    // question is about emptying it rather than the ordinary delete question.
    action(*w, "tnttlbtn_Delete")->trigger();
    EXPECT_EQ(prompt.messages.value(0), T("At least one program under the screen, sure to empty the program information?"));
    EXPECT_EQ(programNames(st.programList(0)), QStringList{"Morning"});

    // With the queued cancel used up, the menu's delete goes through and the program is replaced
    // by a default one.
    action(*w, "tntmntm_DeleteObject")->trigger();
    ASSERT_EQ(st.programCount(0), 1);
    const Json& p = st.program(0, 0);
    EXPECT_EQ(jStr(p, "Pro_name"), QStringLiteral("Program-1"));
    // The fresh program gets showstyle 7; the tests below use 8 to mark a shared program.
    EXPECT_EQ(jInt(p, "Pro_showstyle"), 7);
    EXPECT_EQ(jInt(p, "Pro_id"), 0);
    EXPECT_TRUE(jBool(p, "Pro_SelectStatus"));
    EXPECT_NE(jStr(p, "Pro_idname"), oldId);
    EXPECT_TRUE(jStr(p, "Pro_idname").startsWith(QStringLiteral("PJ")));
    // The "Project" array on disk must match the store exactly, so the replacement has been saved.
    EXPECT_EQ(docFile(*w)["Project"], st.programList(0));
    QTreeWidgetItem* s0 = screenNode(*w);
    ASSERT_EQ(s0->childCount(), 1);
    EXPECT_EQ(s0->child(0)->text(0), QStringLiteral("Program-1"));
    EXPECT_EQ(nodeKind(s0->child(0)), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeState(s0->child(0)), NodeCheckState::Ticked);
    EXPECT_EQ(s0->child(0)->childCount(), 0);
    EXPECT_EQ(w->projectTree()->currentItem(), s0->child(0));
    EXPECT_EQ(w->treeClickState().lastShownProgram, 0);
    // No zone images remain from the deleted program.
    EXPECT_TRUE(w->AreaImages().isEmpty());
}

TEST_F(ReorderTest, DeletingAProgramSelectsTheNextOrThePreviousOne)
{
    auto w = open();
    threePrograms(*w);
    DocumentStore& st = w->store();
    QTreeWidgetItem* s0 = screenNode(*w);

    // Deleting the first of three programs asks the ordinary question, and the selection moves to
    // the program that followed, which is now at index 0.
    clickNode(*w, s0->child(0));
    action(*w, "tnttlbtn_Delete")->trigger();
    EXPECT_EQ(prompt.messages.value(0), T("Continue to delete this item?"));
    EXPECT_EQ(programNames(st.programList(0)), (QStringList{"Program-2", "Program-3"}));
    EXPECT_EQ(childTexts(s0), (QStringList{"Program-2", "Program-3"}));
    EXPECT_EQ(w->projectTree()->currentItem(), s0->child(0));
    EXPECT_EQ(w->treeClickState().lastShownProgram, 0);

    // Deleting the last program through the popup menu moves the selection back to the previous
    // program.
    clickNode(*w, s0->child(1));
    action(*w, "tntpopmntm_DeleteObject")->trigger();
    EXPECT_EQ(programNames(st.programList(0)), QStringList{"Program-2"});
    EXPECT_EQ(programNames(docFile(*w)["Project"]), QStringList{"Program-2"});
    EXPECT_EQ(w->projectTree()->currentItem(), s0->child(0));
    // Program-2 was unticked by threePrograms, so the survivor keeps that state rather than taking
    // the tick of the deleted program.
    EXPECT_EQ(nodeState(s0->child(0)), NodeCheckState::Unticked); // its own tick
}

TEST_F(ReorderTest, NothingIsDeletedOverAScreenOrFromASharedProgram)
{
    auto w = open();
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.AddArea(0, 0, 1).added);
    reload(*w);
    QTreeWidgetItem* s0 = screenNode(*w);

    // With the screen node current, DelProgramsArea neither asks anything nor removes anything.
    clickNode(*w, s0);
    w->DelProgramsArea();
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(st.programCount(0), 1);

    // Showstyle 8 marks the program as shared; after the reload, both its node and its zone node
    // are refused.
    st.program(0, 0)["Pro_showstyle"] = 8;
    ASSERT_TRUE(st.SaveScreenProjectDoc(0));
    reload(*w);
    s0 = screenNode(*w);
    for (QTreeWidgetItem* node : {s0->child(0), s0->child(0)->child(0)}) {
        // Messages are cleared on each round, so each attempt must give exactly one shared-lock
        // message.
        prompt.messages.clear();
        w->projectTree()->setCurrentItem(node);
        w->DelProgramsArea();
        EXPECT_EQ(prompt.messages, QStringList{T("The program has been shared lock, for editing,the canceled programs sharing")});
    }
    EXPECT_EQ(st.programCount(0), 1);
    EXPECT_EQ(st.areaCount(0, 0), 1);
    EXPECT_EQ(s0->child(0)->childCount(), 1);
}

TEST_F(ReorderTest, DeletingAZoneRenumbersTheImagesThatFollow)
{
    auto w = open();
    threeZones(*w);
    DocumentStore& st = w->store();
    QTreeWidgetItem* program = screenNode(*w)->child(0);
    // The first zone (kind 1) is selected, so the delete removes it and the two zones after it
    // move up.
    clickNode(*w, program->child(0));
    ASSERT_EQ(w->AreaImages().size(), 3);

    action(*w, "tnttlbtn_Delete")->trigger();
    ASSERT_EQ(st.areaCount(0, 0), 2);
    // The temperature zone, formerly at position 1, is now first.
    EXPECT_EQ(jInt(st.area(0, 0, 0), "Area_type"), 3);
    EXPECT_EQ(docFile(*w)["Project"][0]["Pro_lstArea"].size(), 2u);
    EXPECT_EQ(childTexts(program), (QStringList{"Temperature-1", "Humidity-1"}));
    ASSERT_EQ(w->AreaImages().size(), 2);
    // Each remaining image is renamed for its new position, and its Tag and x still match the zone
    // now at that position.
    for (int z = 0; z < 2; ++z) {
        QWidget* img = w->AreaImages()[z];
        EXPECT_EQ(img->objectName(), imageName(*w, z));
        EXPECT_EQ(img->property("Tag").toInt(), jInt(st.area(0, 0, z), "Area_type"));
        EXPECT_EQ(img->x(), jInt(st.area(0, 0, z), "Area_X"));
    }
    EXPECT_EQ(w->projectTree()->currentItem(), program->child(0)); // the zone that followed

    // A click on an image that moved up selects its own zone.
    QWidget* img = w->AreaImages()[1];
    // A click 2 pixels inside the image now at index 1 (the humidity zone at X 80) must select the
    // second zone node, so the surface finds zones by their renumbered positions.
    clickOnSurface(*w, img->geometry().topLeft() + QPoint(2, 2));
    EXPECT_EQ(w->projectTree()->currentItem(), program->child(1));
}

TEST_F(ReorderTest, MovingAProgramMovesItsNodeWithItsTick)
{
    auto w = open();
    threePrograms(*w);
    DocumentStore& st = w->store();
    QTreeWidgetItem* s0 = screenNode(*w);
    QTreeWidgetItem* second = s0->child(1);

    // The up button on Program-2 swaps it with Program-1 in the store, the tree and the saved
    // file; the node object itself moves, as the pointer checks show.
    clickNode(*w, second);
    w->tnttlbtn_Programs_UpClick();
    EXPECT_EQ(programNames(st.programList(0)), (QStringList{"Program-2", "Program-1", "Program-3"}));
    EXPECT_EQ(childTexts(s0), (QStringList{"Program-2", "Program-1", "Program-3"}));
    EXPECT_EQ(programNames(docFile(*w)["Project"]), (QStringList{"Program-2", "Program-1", "Program-3"}));
    EXPECT_EQ(s0->child(0), second);
    EXPECT_EQ(nodeState(second), NodeCheckState::Unticked);
    EXPECT_EQ(w->projectTree()->currentItem(), second);
    EXPECT_EQ(w->treeClickState().lastShownProgram, 0);

    // At the edges nothing changes and nothing is written.
    ASSERT_TRUE(QFile::remove(docPath(*w)));
    // With the document removed, moves at the top and bottom edges must not save, and the file
    // still being absent proves it.
    w->MoveUPProgramsArea();
    clickNode(*w, s0->child(2));
    w->MoveDOWNProgramsArea();
    EXPECT_FALSE(QFileInfo::exists(docPath(*w)));
    EXPECT_EQ(childTexts(s0), (QStringList{"Program-2", "Program-1", "Program-3"}));

    clickNode(*w, s0->child(0));
    // The down button on the first program restores the original order, and the same node is back
    // at index 1.
    w->tnttlbtn_Programs_DownClick();
    EXPECT_EQ(programNames(docFile(*w)["Project"]), (QStringList{"Program-1", "Program-2", "Program-3"}));
    EXPECT_EQ(s0->child(1), second);
}

TEST_F(ReorderTest, MovingAZoneKeepsNodesImagesAndArrayInStep)
{
    auto w = open();
    threeZones(*w);
    DocumentStore& st = w->store();
    QTreeWidgetItem* program = screenNode(*w)->child(0);
    clickNode(*w, program->child(0));
    ASSERT_EQ(w->AreaImages().size(), 3);
    const QString name0 = w->AreaImages()[0]->objectName();
    const QString name1 = w->AreaImages()[1]->objectName();
    // The node pointer is kept to check that the Font zone's own node moves, not just its text.
    QTreeWidgetItem* font = program->child(0);

    // Moving the Font zone down swaps it with the Temperature zone in the area array, the saved
    // file and the tree.
    w->MoveDOWNProgramsArea();
    EXPECT_EQ(jInt(st.area(0, 0, 0), "Area_type"), 3);
    EXPECT_EQ(jInt(st.area(0, 0, 1), "Area_type"), 1);
    EXPECT_EQ(jInt(docFile(*w)["Project"][0]["Pro_lstArea"][1], "Area_type"), 1);
    EXPECT_EQ(childTexts(program), (QStringList{"Temperature-1", "Font-1", "Humidity-1"}));
    EXPECT_EQ(program->child(1), font);
    EXPECT_EQ(w->projectTree()->currentItem(), font);
    ASSERT_EQ(w->AreaImages().size(), 3);
    // Each image must show the zone now at its position: the Tag gives the area type and the
    // geometry gives the zone's rectangle.
    for (int z = 0; z < 3; ++z) {
        QWidget* img = w->AreaImages()[z];
        const Json& a = st.area(0, 0, z);
        EXPECT_EQ(img->property("Tag").toInt(), jInt(a, "Area_type")) << z;
        EXPECT_EQ(img->geometry(), QRect(jInt(a, "Area_X"), jInt(a, "Area_Y"), jInt(a, "Area_Width"),
                                         jInt(a, "Area_Height")))
            << z;
    }
    // Names follow positions, so the widget named name0 now shows the Temperature zone.
    EXPECT_EQ(w->AreaImages()[0]->objectName(), name0); // each keeps the name of its position
    EXPECT_EQ(w->AreaImages()[1]->objectName(), name1);
    EXPECT_EQ(w->editContext().zone, 1); // the moved zone is selected
    // the images stack in zone order
    QList<QWidget*> stacked;
    // The panel's children, filtered to zone images, must come in the same order as AreaImages, so
    // the images are restacked in zone order after a move.
    for (QObject* o : w->AreaPanel->children())
        if (w->AreaImages().contains(static_cast<QWidget*>(o)))
            stacked << static_cast<QWidget*>(o);
    EXPECT_EQ(stacked, w->AreaImages());

    // Moving up again puts Font back first, and the first image's Tag follows it.
    w->MoveUPProgramsArea();
    EXPECT_EQ(childTexts(program), (QStringList{"Font-1", "Temperature-1", "Humidity-1"}));
    EXPECT_EQ(w->AreaImages()[0]->property("Tag").toInt(), 1);
    w->MoveUPProgramsArea(); // the first zone stays first
    EXPECT_EQ(jInt(st.area(0, 0, 0), "Area_type"), 1);

    // A shared program's zones keep their order.
    st.program(0, 0)["Pro_showstyle"] = 8;
    // Both the store's showstyle and the node's kind are set to shared, so the refusal is checked
    // without a reload.
    setNodeKind(program, NodeKind::ProgramShared);
    w->MoveDOWNProgramsArea();
    EXPECT_EQ(prompt.messages.value(0), T("The program has been shared lock, for editing,the canceled programs sharing"));
    EXPECT_EQ(jInt(st.area(0, 0, 0), "Area_type"), 1);
}

TEST(MoveNode, SiblingsChangePlacesAndTheNodeKeepsItsState)
{
    // A Qt application object must exist before any widget is created.
    kestrova::test::ensureApp();
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("root")));
    for (const char* t : {"a", "b", "c"})
        new QTreeWidgetItem(root, QStringList(QString::fromLatin1(t)));
    QTreeWidgetItem* a = root->child(0);
    new QTreeWidgetItem(a, QStringList(QStringLiteral("a1")));
    // An unticked, expanded, current node with a child must keep all of this through the moves.
    setNodeState(a, NodeCheckState::Unticked);
    tree.expandAll();
    tree.setCurrentItem(a);

    // Each move swaps the node with its neighbour; at the end of the list, the call leaves the
    // order unchanged.
    MoveNodeDown(a);
    EXPECT_EQ(childTexts(root), (QStringList{"b", "a", "c"}));
    MoveNodeDown(a);
    MoveNodeDown(a); // already last
    EXPECT_EQ(childTexts(root), (QStringList{"b", "c", "a"}));
    MoveNodeUp(root->child(0)); // already first
    EXPECT_EQ(childTexts(root), (QStringList{"b", "c", "a"}));
    MoveNodeUp(a);
    EXPECT_EQ(childTexts(root), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(nodeState(a), NodeCheckState::Unticked);
    EXPECT_TRUE(a->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);
    // The child stays under the moved node.
    EXPECT_EQ(a->child(0)->text(0), QStringLiteral("a1"));
}
