// The project tree of the main window: nodes, ticks, the pop-up menu by
// node kind, the navigation for two controller types, adding programs and
// zones, and the overlap guard of the click.
#include "test_main_window_fixture.h"

#include "link/SendEngine.h"

#include <QKeyEvent>
#include "model/Language.h"
#include "support/Translated.h"
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {
QStringList visibleItems(TFrm_Main& w)
{
    w.tntpmn_ProjectPopup();
    QStringList out;
    for (QAction* a : w.tntpmn_Project->actions())
        if (a->isVisible())
            out << a->objectName();
    return out;
}
} // namespace

TEST_F(MainWindowTest, TheTreeShowsGroupsScreensAndTheirPrograms)
{
    auto w = open();
    setupProject(*w);
    TProjectTree* tree = treeOf(*w);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* hall = tree->topLevelItem(0);
    EXPECT_EQ(hall->text(0), QStringLiteral("Hall"));
    EXPECT_EQ(nodeKind(hall), NodeKind::Group);
    EXPECT_EQ(nodeState(hall), NodeCheckState::Ticked);
    ASSERT_EQ(hall->childCount(), 3);
    EXPECT_EQ(nodeKind(hall->child(0)), NodeKind::ScreenOnline);  // serial
    EXPECT_EQ(nodeKind(hall->child(2)), NodeKind::ScreenOffline); // GPRS, not in the online list
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->GetScreenNode(tree, i), hall->child(i));
        EXPECT_EQ(hall->child(i)->childCount(), 1);
    }
    // the screen owning a node; none for a group or a node of no screen
    QString src;
    EXPECT_EQ(GetNodeScreenIndex(hall->child(1)->child(0), w->store().screenList(), src), 1);
    EXPECT_EQ(src, QStringLiteral("SCB0000000001"));
    EXPECT_EQ(GetNodeScreenIndex(hall, w->store().screenList(), src), -1);
    EXPECT_TRUE(src.isEmpty());
    QTreeWidgetItem stray;
    setNodeKind(&stray, NodeKind::ScreenOnline);
    stray.setData(0, NodeRole::ScreenSrc, QStringLiteral("gone"));
    EXPECT_EQ(GetNodeScreenIndex(&stray, w->store().screenList(), src), -1);
    EXPECT_EQ(GetChildNodeAt(hall, 2), hall->child(2));
    EXPECT_EQ(GetChildNodeAt(hall, 3), nullptr);
}

TEST_F(MainWindowTest, PopupItemsFollowTheNodeKind)
{
    auto w = open();
    setupProject(*w);
    // a shared program on screen B, a zone on screen A
    w->store().program(1, 0)["Pro_showstyle"] = 8;
    ASSERT_TRUE(w->store().SaveScreenProjectDoc(1));
    ASSERT_TRUE(w->store().AddArea(0, 0, 1).added);
    w->ReadDeviceSP();

    const QStringList afterDelete{"tntpopmntm_DeleteObject", "tntpopmntm_Separator2", "tntpopmntm_AddProgram_Normal",
                                  "tntpopmntm_Separator3", "tntpopmntm_FontArea"};
    struct Case {
        QTreeWidgetItem* node;
        QStringList items;
    };
    QTreeWidgetItem* a = findNode(*w, QStringLiteral("A"));
    QTreeWidgetItem* b = findNode(*w, QStringLiteral("B"));
    const Case cases[] = {
        {findNode(*w, QStringLiteral("Hall")), {}},
        {nullptr, {}},
        {a,
         {"tntpopmntm_NewProject", "tntpopmntm_OpenProject", "tntpopmntm_SaveProject", "tntpopmntm_Separator1",
          "tntpopmntm_AddProgram_Normal", "tntpopmntm_Separator3"}},
        {a->child(0), QStringList{"tntmntm_SetShareProgram", "tntpopmntm_Separator4"} + afterDelete},
        {b->child(0),
         QStringList{"tntmntm_CancelShareProgram", "tntmntm_Deletesharedprogram", "tntpopmntm_Separator4"}
             + afterDelete},
        {a->child(0)->child(0), afterDelete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node ? c.node->text(0).toStdString() : std::string("none"));
        treeOf(*w)->setCurrentItem(c.node);
        QStringList got = visibleItems(*w);
        QStringList want = c.items;
        got.sort();
        want.sort();
        EXPECT_EQ(got, want);
    }
}

TEST_F(MainWindowTest, TheNoiseItemFollowsItsVisibleButton)
{
    {
        auto w = open(false);
    }
    writeSetup(QStringLiteral("Advanvc_Area"), QStringLiteral("bShow_Area_Noise"), QStringLiteral("1"));
    auto w = open();
    QTreeWidgetItem* program = treeOf(*w)->topLevelItem(0)->child(0);
    clickNode(*w, program);
    EXPECT_FALSE(action(*w, "tnttlbtn_Noise")->isEnabled()); // no controller offers noise sensors
    EXPECT_TRUE(visibleItems(*w).contains(QStringLiteral("tntpopmntm_NoiseArea")));
    EXPECT_FALSE(action(*w, "tntpopmntm_NoiseArea")->isEnabled());
    EXPECT_FALSE(visibleItems(*w).contains(QStringLiteral("tntpopmntm_TemperatureArea")));

    action(*w, "tnttlbtn_Font")->trigger();
    EXPECT_TRUE(isZoneKind(nodeKind(treeOf(*w)->currentItem())));
    EXPECT_TRUE(action(*w, "tnttlbtn_Noise")->isEnabled()); // a zone node offers it
    EXPECT_TRUE(action(*w, "tntmntm_NoiseArea")->isEnabled());
}

TEST_F(MainWindowTest, NavigationFollowsTheNodeAndItsController)
{
    auto w = open();
    setupProject(*w);
    auto enabled = [&](const char* name) { return action(*w, name)->isEnabled(); };

    // QV-M15: dynamic zones, but no dynamic zone 2
    clickNode(*w, findNode(*w, QStringLiteral("B"))->child(0));
    for (const char* on : {"tnttlbtn_NormalProgram", "tnttlbtn_Font", "tntmntm_FontArea", "tnttlbtn_Area_Dynamic",
                           "tntmntm_DynamicZone", "tnttlbtn_SendDynamic", "tntmntm_DeleteAllDynamicZone",
                           "tnttlbtn_Delete", "tntmntm_DeleteObject", "tntmntm_NewProject", "tnttlbtn_SaveProgram",
                           "tnttlbtn_Send_Program", "tntmntm_Firmware"})
        EXPECT_TRUE(enabled(on)) << on;
    for (const char* off : {"tnttlbtn_Area_Dynamic2", "tnttlbtn_Send_SetDyanmic2", "tntpopmntm_DeleteDY2",
                            "tntmntm_ScreenEncryption"})
        EXPECT_FALSE(enabled(off)) << off;
    EXPECT_TRUE(w->tntpnl_TWSound->isHidden());

    // QV-M19: both dynamic zones
    clickNode(*w, findNode(*w, QStringLiteral("C"))->child(0));
    for (const char* on : {"tnttlbtn_Area_Dynamic", "tnttlbtn_SendDynamic", "tnttlbtn_Area_Dynamic2",
                           "tnttlbtn_Send_SetDyanmic2", "tntpopmntm_DeleteDY2"})
        EXPECT_TRUE(enabled(on)) << on;

    // a screen: programs and files, no zones and no delete; the dynamic
    // commands stay as the program left them
    clickNode(*w, findNode(*w, QStringLiteral("A")));
    EXPECT_TRUE(enabled("tnttlbtn_NormalProgram"));
    EXPECT_TRUE(enabled("tntmntm_OpenProject"));
    EXPECT_FALSE(enabled("tnttlbtn_Font"));
    EXPECT_FALSE(enabled("tnttlbtn_Delete"));
    EXPECT_TRUE(enabled("tnttlbtn_Area_Dynamic2"));
    // (a hidden action reads as disabled; shown, it tells the state it was given)
    action(*w, "tntmntm_ScreenEncryption")->setVisible(true);
    EXPECT_TRUE(enabled("tntmntm_ScreenEncryption")); // "Screen_control" 83 is 64 or more
    w->store().screen(0)["Screen_control"] = 63;
    clickNode(*w, findNode(*w, QStringLiteral("A"))->child(0));
    EXPECT_FALSE(enabled("tntmntm_ScreenEncryption")); // 63 is below 64
    w->store().screen(0)["Screen_control"] = 83;
    clickNode(*w, findNode(*w, QStringLiteral("A")));
    EXPECT_TRUE(enabled("tntmntm_Send_Ping"));
    EXPECT_EQ(w->PropertyPage->currentIndex(), 1);

    // a group: nothing to create, open or delete, no controller commands
    clickNode(*w, findNode(*w, QStringLiteral("Hall")));
    for (const char* off : {"tnttlbtn_NormalProgram", "tntmntm_NewProject", "tnttlbtn_NewProgramFile",
                            "tntmntm_SaveProject", "tnttlbtn_Delete", "tntmntm_Send_Ping", "tnttlbtn_Send_Program"})
        EXPECT_FALSE(enabled(off)) << off;
    EXPECT_EQ(w->PropertyPage->currentIndex(), 0);

    // "Dynamic Preview" only over programs and zones
    w->tntpmn_PreviewPopup();
    EXPECT_FALSE(enabled("tntmntm_Preview_Stunt"));
    treeOf(*w)->setCurrentItem(findNode(*w, QStringLiteral("A"))->child(0));
    w->tntpmn_PreviewPopup();
    EXPECT_TRUE(enabled("tntmntm_Preview_Stunt"));
}

TEST_F(MainWindowTest, ZoneNodesFollowTheControllerOfTheirScreen)
{
    auto w = open();
    setupProject(*w);
    ASSERT_TRUE(w->store().AddArea(1, 0, 1).added); // a font zone on B (QV-M15)
    ASSERT_TRUE(w->store().AddArea(2, 0, 1).added); // and on C (QV-M19)
    w->ReadDeviceSP();
    auto enabled = [&](const char* name) { return action(*w, name)->isEnabled(); };
    action(*w, "tntmntm_ScreenEncryption")->setVisible(true); // a hidden action reads as disabled
    struct Case {
        const char* screen;
        bool dynamic2;
    };
    for (const Case c : {Case{"C", true}, Case{"B", false}, Case{"C", true}}) {
        SCOPED_TRACE(c.screen);
        QTreeWidgetItem* zone = findNode(*w, QString::fromLatin1(c.screen))->child(0)->child(0);
        ASSERT_TRUE(isZoneKind(nodeKind(zone)));
        clickNode(*w, zone);
        ASSERT_EQ(treeOf(*w)->currentItem(), zone);
        for (const char* on : {"tnttlbtn_NormalProgram", "tnttlbtn_Font", "tntmntm_FontArea", "tnttlbtn_Area_Dynamic",
                               "tnttlbtn_SendDynamic", "tnttlbtn_Delete", "tntmntm_DeleteObject", "tntmntm_OpenProject",
                               "tnttlbtn_SaveProgram", "tnttlbtn_Send_Program", "tntmntm_Send_Ping"})
            EXPECT_TRUE(enabled(on)) << on;
        for (const char* name : {"tnttlbtn_Area_Dynamic2", "tnttlbtn_Send_SetDyanmic2", "tntpopmntm_DeleteDY2"})
            EXPECT_EQ(enabled(name), c.dynamic2) << name;
        EXPECT_EQ(enabled("tntmntm_ScreenEncryption"), true); // both controllers are 64 or more
        EXPECT_TRUE(w->tntpnl_TWSound->isHidden());             // neither has voice
    }
}

TEST_F(MainWindowTest, TickingAScreenPassesToItsProgramsAndIsStoredAsBooleans)
{
    auto w = open();
    setupProject(*w);
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.AddProgram(0).added);
    ASSERT_TRUE(st.AddProgram(0).added);
    st.program(0, 1)["Pro_showstyle"] = 8;
    st.program(0, 2)["Pro_showstyle"] = 24;
    ASSERT_TRUE(st.SaveScreenProjectDoc(0));
    w->ReadDeviceSP();

    QTreeWidgetItem* a = findNode(*w, QStringLiteral("A"));
    ASSERT_EQ(a->childCount(), 3);
    clickNode(*w, a, true);
    EXPECT_EQ(nodeState(a), NodeCheckState::Unticked);
    EXPECT_EQ(nodeState(a->child(0)), NodeCheckState::Unticked); // normal
    EXPECT_EQ(nodeState(a->child(1)), NodeCheckState::Unticked); // shared
    EXPECT_EQ(nodeState(a->child(2)), NodeCheckState::Ticked);   // dynamic keeps its tick

    const Json list = readJson(QStringLiteral("projectlist/screenlist.json"));
    const Json& screen = list["ScreenList"][0];
    ASSERT_TRUE(screen["Screen_SelectStatus"].is_boolean());
    EXPECT_FALSE(screen["Screen_SelectStatus"].get<bool>());
    EXPECT_TRUE(list["ScreenList"][1]["Screen_SelectStatus"].get<bool>());
    const QString docPath = jStr(st.screen(0), "Screen_ProjectName");
    QFile f(docPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Json doc;
    ASSERT_TRUE(parseJsonLenient(f.readAll(), doc));
    const Json& programs = doc["Project"];
    for (int p : {0, 1}) {
        ASSERT_TRUE(programs[p]["Pro_SelectStatus"].is_boolean()) << p;
        EXPECT_FALSE(programs[p]["Pro_SelectStatus"].get<bool>()) << p;
    }
    EXPECT_TRUE(jBool(programs[2], "Pro_SelectStatus"));

    // a click on the tick box of a program ticks only that program
    clickNode(*w, a->child(1), true);
    EXPECT_EQ(nodeState(a->child(1)), NodeCheckState::Ticked);
    EXPECT_EQ(nodeState(a), NodeCheckState::Unticked);
    EXPECT_TRUE(jBool(st.program(0, 1), "Pro_SelectStatus"));
    // a click beside the tick box changes nothing
    clickNode(*w, a->child(1));
    EXPECT_EQ(nodeState(a->child(1)), NodeCheckState::Ticked);
}

TEST_F(MainWindowTest, TickingAGroupPassesToOnlineScreensOnly)
{
    auto w = open();
    setupProject(*w);
    QTreeWidgetItem* hall = findNode(*w, QStringLiteral("Hall"));
    QTreeWidgetItem* c = findNode(*w, QStringLiteral("C"));
    clickNode(*w, hall, true);
    EXPECT_EQ(nodeState(hall), NodeCheckState::Unticked);
    EXPECT_EQ(nodeState(findNode(*w, QStringLiteral("A"))), NodeCheckState::Unticked);
    EXPECT_EQ(nodeState(findNode(*w, QStringLiteral("B"))), NodeCheckState::Unticked);
    EXPECT_EQ(nodeState(c), NodeCheckState::Ticked); // offline
    // programs are not reached from a group
    EXPECT_EQ(nodeState(findNode(*w, QStringLiteral("A"))->child(0)), NodeCheckState::Ticked);
    EXPECT_FALSE(jBool(w->store().screen(0), "Screen_SelectStatus"));
    EXPECT_TRUE(jBool(w->store().screen(2), "Screen_SelectStatus"));
}

TEST_F(MainWindowTest, AddingProgramsAndZonesOfEveryOfferedKind)
{
    auto w = open();
    setupProject(*w);
    QTreeWidgetItem* b = findNode(*w, QStringLiteral("B"));
    clickNode(*w, b);

    action(*w, "tnttlbtn_NormalProgram")->trigger();
    ASSERT_EQ(b->childCount(), 2);
    QTreeWidgetItem* program = b->child(1);
    EXPECT_EQ(program->text(0), T("Program-") + QStringLiteral("2"));
    EXPECT_EQ(nodeKind(program), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeState(program), NodeCheckState::Ticked);
    EXPECT_EQ(treeOf(*w)->currentItem(), program);
    const QString docPath = jStr(w->store().screen(1), "Screen_ProjectName");
    auto onDisk = [&] {
        QFile f(docPath);
        Json doc;
        if (f.open(QIODevice::ReadOnly))
            parseJsonLenient(f.readAll(), doc);
        return doc;
    };
    EXPECT_EQ(onDisk()["Project"].size(), 2u);

    // the zone kinds QV-M15 offers: fonts and dynamic zones
    action(*w, "tnttlbtn_Font")->trigger();
    action(*w, "tnttlbtn_Area_Dynamic")->trigger();
    action(*w, "tnttlbtn_Area_Dynamic2")->trigger(); // disabled for QV-M15: nothing happens
    ASSERT_EQ(program->childCount(), 2);
    EXPECT_EQ(nodeKind(program->child(0)), NodeKind::ZoneFont);
    EXPECT_EQ(nodeKind(program->child(1)), NodeKind::ZoneDynamic);
    EXPECT_EQ(treeOf(*w)->currentItem(), program->child(1));
    Json doc = onDisk();
    ASSERT_EQ(doc["Project"][1]["Pro_lstArea"].size(), 2u);
    EXPECT_EQ(jInt(doc["Project"][1]["Pro_lstArea"][0], "Area_type"), 1);
    EXPECT_EQ(jInt(doc["Project"][1]["Pro_lstArea"][1], "Area_type"), 6);
    ASSERT_EQ(w->AreaImages().size(), 2);
    EXPECT_EQ(w->AreaImages()[0]->objectName(), QStringLiteral("Image_1_1_0_0"));
    EXPECT_EQ(w->editContext().zone, 1);
    EXPECT_EQ(w->PropertyPage->currentIndex(), 7); // the dynamic zone sheet

    // an image/text zone is refused in a font program
    prompt.messages.clear();
    action(*w, "tnttlbtn_PhotoText")->trigger();

    EXPECT_EQ(prompt.messages, QStringList{T("The current program for font program, you can not add graphic area.")});
    EXPECT_EQ(program->childCount(), 2);

    // QV-M19 offers dynamic zones of the second kind too (the two zones of
    // B are moved apart first, or B could not be left)
    w->store().area(1, 1, 1)["Area_X"] = 100;
    clickNode(*w, findNode(*w, QStringLiteral("C"))->child(0));
    action(*w, "tntmntm_FontArea")->trigger();
    QTreeWidgetItem* zone = treeOf(*w)->currentItem();
    action(*w, "tnttlbtn_Area_Dynamic2")->trigger();
    EXPECT_EQ(nodeKind(treeOf(*w)->currentItem()), NodeKind::ZoneDynamic2);
    EXPECT_EQ(zone->parent()->childCount(), 2);
}

TEST_F(MainWindowTest, LeavingAnOverlappingProgramIsRefused)
{
    auto w = open();
    setupProject(*w);
    QTreeWidgetItem* b = findNode(*w, QStringLiteral("B"));
    clickNode(*w, b->child(0));
    // two new zones both start at the top-left corner
    action(*w, "tnttlbtn_Font")->trigger();
    action(*w, "tnttlbtn_Font")->trigger();
    QTreeWidgetItem* second = b->child(0)->child(1);
    ASSERT_EQ(treeOf(*w)->currentItem(), second);

    // within the program: allowed
    prompt.messages.clear();
    clickNode(*w, b->child(0)->child(0));
    clickNode(*w, b->child(0));
    EXPECT_TRUE(prompt.messages.isEmpty());

    // to another screen: refused, back to the node that was left
    clickNode(*w, findNode(*w, QStringLiteral("A")));
    ASSERT_EQ(prompt.messages.size(), 1);
    const QString program = jStr(w->store().program(1, 0), "Pro_name");
    EXPECT_EQ(prompt.messages[0],
              T("The program %s overlap within the zone, please re-edit!").replace(QStringLiteral("%s"), program)
                  + "\n"
                  + T("The zones \"%1\" and \"%2\" of the program \"%3\" overlap.")
                        .arg(b->child(0)->child(0)->text(0), second->text(0), program));
    EXPECT_EQ(treeOf(*w)->currentItem(), b->child(0));
    EXPECT_EQ(w->editContext().screen, 1);
    EXPECT_EQ(w->editContext().program, 0);
    EXPECT_TRUE(treeOf(*w)->isEnabled() && w->tntpnl_Left->isEnabled());

    // apart again: leaving is allowed
    w->store().area(1, 0, 1)["Area_X"] = 100;
    clickNode(*w, findNode(*w, QStringLiteral("A")));
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(treeOf(*w)->currentItem(), findNode(*w, QStringLiteral("A")));
}

TEST_F(MainWindowTest, TheTreeIsReadOnlyAndIgnoresEsc)
{
    auto w = open();
    TProjectTree* tree = treeOf(*w);
    QTreeWidgetItem* program = tree->topLevelItem(0)->child(0);
    tree->setCurrentItem(program);
    tree->editItem(program);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(tree, &f2);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(tree, &esc);
    pump();
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(tree->currentItem(), program);
    EXPECT_EQ(program->text(0), T("Program-") + QStringLiteral("1"));
    // a click with nothing selected leaves the tree usable
    tree->setCurrentItem(nullptr);
    w->TntTree_ProjectClick();
    EXPECT_TRUE(w->tntpnl_Left->isEnabled());
    EXPECT_FALSE(action(*w, "tnttlbtn_NormalProgram")->isEnabled());
}

TEST_F(MainWindowTest, TheReturnNodeHandleFollowsItsNodeAndDiesWithIt)
{
    auto w = open();
    setupProject(*w);
    TProjectTree* tree = treeOf(*w);
    QTreeWidgetItem* hall = findNode(*w, QStringLiteral("Hall"));
    QTreeWidgetItem* c = findNode(*w, QStringLiteral("C"));
    const TreeNodeHandle h = tree->handleOf(c);
    EXPECT_EQ(tree->nodeOf(h), c);
    delete hall->child(0); // a sibling before it goes away
    EXPECT_EQ(tree->nodeOf(h), c);
    delete c;
    EXPECT_EQ(tree->nodeOf(h), nullptr);
    EXPECT_EQ(tree->nodeOf(TreeNodeHandle()), nullptr);

    // the click's own return node goes when the tree is rebuilt
    clickNode(*w, findNode(*w, QStringLiteral("B")));
    EXPECT_NE(tree->nodeOf(w->treeClickState().returnNode), nullptr);
    w->ReadDeviceSP();
    EXPECT_EQ(tree->nodeOf(w->treeClickState().returnNode), nullptr);
}

// A screen list with a group and no screen: the window opens and every
// command of the tree and the menus finds nothing to act on, without harm.
TEST_F(MainWindowTest, AListWithoutScreensLeavesEveryCommandHarmless)
{
    {
        Json empty = EmptyScreenListDocument(QStringLiteral("1.0"));
        empty["GroupScreenList"].push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
        QDir().mkpath(path(QStringLiteral("projectlist")));
        QFile f(path(QStringLiteral("projectlist/screenlist.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(dumpJson(empty)));
    }
    auto w = open();
    ASSERT_EQ(w->store().screenCount(), 0);
    TProjectTree* tree = treeOf(*w);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* hall = tree->topLevelItem(0);
    clickNode(*w, hall, true); // the tick of a group with nothing under it
    clickNode(*w, hall);
    for (QTreeWidgetItem* node : {hall, static_cast<QTreeWidgetItem*>(nullptr)}) {
        tree->setCurrentItem(node);
        prompt.messages.clear();
        w->AddProgram(7);
        w->AddArea(1);
        w->tnttlbtn_NewProgramFileClick();
        w->tnttlbtn_OpenProgramClick();
        w->tnttlbtn_SaveProgramClick();
        w->DelProgramsArea();
        w->MoveUPProgramsArea();
        w->MoveDOWNProgramsArea();
        w->tntmntm_SetShareProgramClick();
        w->tntmntm_CancelShareProgramClick();
        w->tntmntm_DeletesharedprogramClick();
        w->tntpmn_ProjectPopup();
        w->tntpmn_PreviewPopup();
        w->tmr_GPRSListTimer();
        w->TntTree_ProjectClick();
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(hall->childCount(), 0);
        EXPECT_TRUE(w->tntpnl_Left->isEnabled());
    }
    EXPECT_EQ(w->NodeScreenIndex(hall), -1);
    EXPECT_EQ(w->GetScreenNode(tree, 0), nullptr);
    EXPECT_EQ(w->UpdateProgramSelectStatus(0, nullptr), 0);
    EXPECT_EQ(w->sendStateList().count(), 0);
}

// A group of level 1 or deeper whose "ParentIndex" is 0 stands at the top
// level, with its screens under it (and its own sub-groups).
TEST_F(MainWindowTest, AGroupOfAnyLevelWithParentZeroStandsAtTheTopLevel)
{
    auto w = open();
    setupProject(*w); // A, B and C in "Hall" (level 0, id 1)
    DocumentStore& st = w->store();
    st.groupList().push_back(MakeGroupRecord(1, 5, 0, QStringLiteral("Yard")));
    st.groupList().push_back(MakeGroupRecord(2, 6, 5, QStringLiteral("Gate")));
    st.screen(1)["ParentIndex"] = 5; // B in "Yard"
    st.screen(2)["ParentIndex"] = 6; // C in "Gate"
    ASSERT_TRUE(st.saveScreenList());
    w->ReadDeviceSP();

    TProjectTree* tree = treeOf(*w);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* yard = tree->topLevelItem(1);
    EXPECT_EQ(yard->text(0), QStringLiteral("Yard"));
    EXPECT_EQ(nodeKind(yard), NodeKind::Group);
    ASSERT_EQ(yard->childCount(), 2);
    EXPECT_EQ(yard->child(0)->text(0), QStringLiteral("Gate"));
    EXPECT_EQ(yard->child(1)->text(0), QStringLiteral("B"));
    ASSERT_EQ(yard->child(0)->childCount(), 1);
    EXPECT_EQ(yard->child(0)->child(0)->text(0), QStringLiteral("C"));
    EXPECT_EQ(findNode(*w, QStringLiteral("A"))->parent(), tree->topLevelItem(0));

    // Its tick reaches its online screen, and the documents on disk.
    clickNode(*w, yard, true);
    EXPECT_EQ(nodeState(findNode(*w, QStringLiteral("B"))), NodeCheckState::Unticked);
    const Json list = readJson(QStringLiteral("projectlist/screenlist.json"));
    ASSERT_EQ(list["ScreenList"].size(), 3u);
    EXPECT_FALSE(jBool(list["ScreenList"][1], "Screen_SelectStatus"));
    EXPECT_TRUE(jBool(list["ScreenList"][0], "Screen_SelectStatus"));
}
