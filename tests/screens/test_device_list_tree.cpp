// The tree of the parameters dialog: adding screens, groups and child
// groups, renaming groups, deleting screens and groups, and the buttons
// that follow the selection. What counts is what reaches "screenlist.json",
// the send slots and the program documents.
#include "device_list_fixture.h"

#include "link/Payloads.h"
#include "link/SendEngine.h"
#include "model/ScreenList.h"
#include "screens/logic/NewScreen.h"
#include "support/ControllerEmulator.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <QMenu>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QStringList groupTexts(const Json& doc)
{
    QStringList out;
    for (const Json& g : jArr(doc, "GroupScreenList"))
        out << jStr(g, "Text");
    return out;
}

} // namespace

TEST_F(DeviceListTest, AddScreenAppendsATemplateRecordItsSlotAndItsNode)
{
    openDialog();
    const QString first = jStr(store().screen(0), "Screen_src");
    click(dialog->tnttlbtn_AddScreen);

    ASSERT_EQ(diskScreens(), 2);
    const Json added = diskScreen(1);
    EXPECT_EQ(jInt(added, "Com_address"), 2);
    EXPECT_EQ(jStr(added, "Screen_name"), QStringLiteral("2-") + T("Screen"));
    EXPECT_EQ(jStr(added, "Screen_ProjectName"), QString());
    EXPECT_TRUE(jStr(added, "Screen_src").startsWith(QStringLiteral("SC")));
    EXPECT_NE(jStr(added, "Screen_src"), first);
    EXPECT_EQ(int(added.size()), 127);
    // beside the selected screen: its size, its type, its group (the top level)
    EXPECT_EQ(jInt(added, "Screen_control"), 83);
    EXPECT_EQ(jInt(added, "ParentIndex"), 0);
    EXPECT_EQ(jInt(added, "Screen_Width"), jInt(diskScreen(0), "Screen_Width"));
    // one slot per screen, the new one at the new position
    ASSERT_EQ(w->sendStateList().count(), 2);
    EXPECT_EQ(w->sendStateList().slot(1).screenId, jStr(added, "Screen_src"));
    // the new node is selected and loaded; now either screen can be deleted
    QTreeWidgetItem* node = dialog->tnttree_ScreenList->currentItem();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), jStr(added, "Screen_name"));
    EXPECT_EQ(dialog->SelectedScreenIndex, 1);
    EXPECT_EQ(page().Device_Name->text(), jStr(added, "Screen_name"));
    EXPECT_TRUE(dialog->tnttlbtn_DeleteNode->isEnabled());
    // two clicks in a row never give the same identity
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_EQ(diskScreens(), 3);
    EXPECT_NE(jStr(diskScreen(2), "Screen_src"), jStr(diskScreen(1), "Screen_src"));
    EXPECT_EQ(jInt(diskScreen(2), "Com_address"), 3);
}

TEST_F(DeviceListTest, WhatIsTypedAfterAddingAScreenReachesTheNewScreen)
{
    openDialog();
    focus(page().Device_Name);
    click(dialog->tnttlbtn_AddScreen); // the tool button leaves the focus in the name field
    ASSERT_EQ(page().Device_Name, QApplication::focusWidget());
    key(page().Device_Name, Qt::Key_End);
    key(page().Device_Name, Qt::Key_unknown, QStringLiteral("!"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_name"), QStringLiteral("2-") + T("Screen") + QStringLiteral("!"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("1-") + T("Screen"));
}

TEST_F(DeviceListTest, AScreenAddedToAGroupOrWithoutModelTakesTheDefaultType)
{
    w = open();
    store().groupList().push_back(MakeGroupRecord(0, 4, 0, QStringLiteral("Hall")));
    store().screen(0)["Screen_control"] = 81; // QV-M15
    store().screen(0)["Screen_oe"] = 0;
    store().screen(0)["ParentIndex"] = 4;
    ASSERT_TRUE(store().saveScreenList());
    w->ReadDeviceSP();
    openDialog();
    clickNode(dialogNode(QStringLiteral("Hall")));
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_EQ(diskScreens(), 2);
    const Json added = diskScreen(1);
    EXPECT_EQ(jInt(added, "ParentIndex"), 4);
    EXPECT_EQ(jInt(added, "Screen_control"), 83);
    EXPECT_EQ(jInt(added, "Screen_oe"), 1);
    EXPECT_EQ(jInt(added, "Screen_Width"), 384);
    EXPECT_EQ(dialog->tnttree_ScreenList->currentItem()->parent(), dialogNode(QStringLiteral("Hall")));
}

TEST_F(DeviceListTest, TheTwoHundredFiftySixthScreenIsRefused)
{
    w = open();
    Json copy = store().screen(0);
    for (int i = 1; i < kMaxScreens; ++i) {
        copy["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
        copy["Com_address"] = i + 1;
        store().screenList().push_back(copy);
    }
    ASSERT_TRUE(store().saveScreenList());
    openDialog();
    click(dialog->tnttlbtn_AddScreen);
    EXPECT_EQ(prompt.messages, QStringList{T("The system supports up to %d screens!").replace("%d", "255")});
    EXPECT_EQ(diskScreens(), 255);
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItemCount(), 255);
}

TEST_F(DeviceListTest, DeletingAScreenAsksThenRemovesRecordSlotAndDocumentEntry)
{
    openDialog();
    click(dialog->tnttlbtn_AddScreen);
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_EQ(diskScreens(), 3);
    const QString third = jStr(diskScreen(2), "Screen_src");

    // Cancel: nothing changes
    clickNode(dialog->tnttree_ScreenList->topLevelItem(1));
    prompt.confirmAnswers = {false};
    click(dialog->tnttlbtn_DeleteNode);
    EXPECT_EQ(prompt.messages, QStringList{T("Continue to delete the screen?")});
    EXPECT_EQ(diskScreens(), 3);

    // OK: the second screen goes, with its slot
    prompt.messages.clear();
    click(dialog->tnttlbtn_DeleteNode);
    ASSERT_EQ(diskScreens(), 2);
    EXPECT_EQ(jStr(diskScreen(1), "Screen_src"), third);
    EXPECT_EQ(w->sendStateList().count(), 2);
    EXPECT_EQ(w->sendStateList().slot(1).screenId, third);
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItemCount(), 2);
    // the first screen, which had a document, keeps it in step
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    click(dialog->tnttlbtn_DeleteNode);
    ASSERT_EQ(diskScreens(), 1);
    EXPECT_EQ(store().documentCount(), 0);
    EXPECT_EQ(jStr(store().screen(0), "Screen_src"), third);
    // the last screen stays
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    EXPECT_FALSE(dialog->tnttlbtn_DeleteNode->isEnabled());
}

TEST_F(DeviceListTest, AScreenWhoseSendRunsIsNotDeleted)
{
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    emu.core().setSilent(true);
    QFile sys(path(QStringLiteral("SysSetup.ini")));
    ASSERT_TRUE(sys.open(QIODevice::WriteOnly));
    sys.write(ShortWaitSysSetup(1).toLatin1());
    sys.close();
    w = open();
    Json busy = store().screen(0);
    const Json net = MakeNetworkScreen(emu, 1500);
    for (const char* key : {"Screen_SendMode", "Net_ConnnectMode", "Net_ServerMode", "Net_IP", "Net_port",
                            "Screen_RealityReadWaitTimeOut"})
        busy[key] = net[key];
    busy["Screen_src"] = "SCBUSY";
    busy["Screen_name"] = "Busy";
    busy["Com_address"] = 2;
    busy["Screen_ProjectName"] = "";
    store().screenList().push_back(busy);
    ASSERT_TRUE(store().saveScreenList());
    w->ReadDeviceSP();
    w->sendStateList().setConfig(MakeTestConfig(dir.path(), &emu));
    ASSERT_TRUE(StartSend(1, 1, w.get(), w->sendStateList(), 2, PrepareSendInfo(store().screen(1), {}),
                          CommandId::Ping, 0, QStringLiteral("Ping"), QByteArray::fromHex("A200010000"),
                          w->sendStatusWindow(), 0, QString(), store().screen(1)));
    ASSERT_TRUE(w->sendStateList().isBusy(1));

    openDialog();
    clickNode(dialogNode(QStringLiteral("Busy")));
    click(dialog->tnttlbtn_DeleteNode);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Busy"))) << prompt.messages[0].toStdString();
    EXPECT_EQ(diskScreens(), 2);
    EXPECT_EQ(w->sendStateList().count(), 2);

    ASSERT_TRUE(w->sendStateList().WaitIdle(20000));
    prompt.messages.clear();
    clickNode(dialogNode(QStringLiteral("Busy")));
    click(dialog->tnttlbtn_DeleteNode);
    EXPECT_EQ(prompt.messages, QStringList{T("Continue to delete the screen?")});
    EXPECT_EQ(diskScreens(), 1);
    emu.stop();
}

TEST_F(DeviceListTest, GroupsAreAddedBesideAndBelowRenamedAndDeletedWithTheirScreens)
{
    openDialog();
    // a group beside the top-level screen: at the top level
    dialog->tnttlbtn_AddGroupClick();
    QTreeWidgetItem* g1 = dialog->tnttree_ScreenList->currentItem();
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->text(0), T("DefaultGroup") + QStringLiteral("1"));
    EXPECT_EQ(g1->parent(), nullptr);
    EXPECT_TRUE(dialog->tnttlbtn_AddSubGroup->isEnabled());
    // child groups down to the sixth level, no further
    for (int depth = 1; depth <= 5; ++depth)
        dialog->tnttlbtn_AddSubGroupClick();
    const Json doc = disk();
    ASSERT_EQ(jArr(doc, "GroupScreenList").size(), 6u);
    for (int level = 0; level <= 5; ++level) {
        const Json& g = jArr(doc, "GroupScreenList")[size_t(level)];
        EXPECT_EQ(jInt(g, "Level"), level);
        EXPECT_EQ(jInt(g, "AbsoluteIndex"), level + 1);
        EXPECT_EQ(jInt(g, "ParentIndex"), level);
        EXPECT_EQ(jInt(g, "Grp_SelectStatus"), -1);
    }
    EXPECT_TRUE(prompt.messages.isEmpty());
    dialog->tnttlbtn_AddSubGroupClick();
    EXPECT_EQ(prompt.messages, QStringList{T("The software just support up to %d -level group!").replace("%d", "6")});
    EXPECT_EQ(jArr(disk(), "GroupScreenList").size(), 6u);

    // a screen in the deepest group, a group beside it
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_EQ(diskScreens(), 2);
    EXPECT_EQ(jInt(diskScreen(1), "ParentIndex"), 6);
    dialog->tnttlbtn_AddGroupClick();
    EXPECT_EQ(jInt(jArr(disk(), "GroupScreenList")[6], "ParentIndex"), 5);
    EXPECT_EQ(jInt(jArr(disk(), "GroupScreenList")[6], "Level"), 5);

    // renaming: the pop-up offers it for groups only; Cancel keeps the name and still saves
    QTreeWidgetItem* g2 = dialogNode(T("DefaultGroup") + QStringLiteral("2"));
    clickNode(g2);
    dialog->tntpmn_GroupPopup();
    EXPECT_TRUE(dialog->tntmntm_ReNameGroup->isVisible());
    prompt.inputAnswers = {QStringLiteral("Hall")};
    dialog->tntmntm_ReNameGroup->trigger();
    EXPECT_EQ(g2->text(0), QStringLiteral("Hall"));
    EXPECT_EQ(jStr(jArr(disk(), "GroupScreenList")[1], "Text"), QStringLiteral("Hall"));
    dialog->tntmntm_ReNameGroupClick();
    EXPECT_EQ(jStr(jArr(disk(), "GroupScreenList")[1], "Text"), QStringLiteral("Hall"));
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0)); // the first screen
    dialog->tntpmn_GroupPopup();
    EXPECT_FALSE(dialog->tntmntm_ReNameGroup->isVisible());

    // deleting "Hall" deletes every group and screen below it
    clickNode(g2);
    prompt.messages.clear();
    click(dialog->tnttlbtn_DeleteNode);
    EXPECT_EQ(prompt.messages, QStringList{T("Continue to delete the group and all the screens in this group?")});
    EXPECT_EQ(groupTexts(disk()), QStringList{T("DefaultGroup") + QStringLiteral("1")});
    ASSERT_EQ(diskScreens(), 1);
    EXPECT_EQ(w->sendStateList().count(), 1);
    EXPECT_EQ(store().documentCount(), 1);
    // a group id that was freed is used again
    dialog->tnttlbtn_AddGroupClick();
    EXPECT_EQ(jInt(jArr(disk(), "GroupScreenList").back(), "AbsoluteIndex"), 2);
}

TEST_F(DeviceListTest, DeletingAGroupThatHoldsEveryScreenLeavesTheListEmpty)
{
    w = open();
    store().groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("All")));
    store().screen(0)["ParentIndex"] = 1;
    ASSERT_TRUE(store().saveScreenList());
    openDialog();
    clickNode(dialogNode(QStringLiteral("All")));
    click(dialog->tnttlbtn_DeleteNode);
    EXPECT_EQ(diskScreens(), 0);
    EXPECT_TRUE(jArr(disk(), "GroupScreenList").empty());
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->tnttlbtn_DeleteNode->isEnabled());
    EXPECT_FALSE(dialog->tnttlbtn_AddSubGroup->isEnabled());
}

TEST_F(DeviceListTest, GroupsThatShareAnIdAreEachActedOnAsTheNodeChosen)
{
    w = open();
    // An older or hand-edited file: three groups of id 1; the screen names
    // id 1, so it shows in the first of them.
    for (const char* name : {"Hall", "Yard", "Barn"})
        store().groupList().push_back(MakeGroupRecord(0, 1, 0, QString::fromLatin1(name)));
    store().screen(0)["ParentIndex"] = 1;
    ASSERT_TRUE(store().saveScreenList());
    openDialog();
    ASSERT_EQ(dialogNode(QStringLiteral("1-") + T("Screen"))->parent(), dialogNode(QStringLiteral("Hall")));

    // renaming the second renames the second
    clickNode(dialogNode(QStringLiteral("Yard")));
    prompt.inputAnswers = {QStringLiteral("Garden")};
    dialog->tntmntm_ReNameGroupClick();
    EXPECT_EQ(groupTexts(disk()), (QStringList{"Hall", "Garden", "Barn"}));

    // deleting the third deletes the third, and the first keeps its screen
    clickNode(dialogNode(QStringLiteral("Barn")));
    click(dialog->tnttlbtn_DeleteNode);
    EXPECT_EQ(groupTexts(disk()), (QStringList{"Hall", "Garden"}));
    EXPECT_EQ(diskScreens(), 1);
    EXPECT_NE(dialogNode(QStringLiteral("Hall")), nullptr);

    // a screen added to the second stays in it: that group takes a free id first
    clickNode(dialogNode(QStringLiteral("Garden")));
    click(dialog->tnttlbtn_AddScreen);
    const Json groups = jArr(disk(), "GroupScreenList");
    EXPECT_EQ(jInt(groups[0], "AbsoluteIndex"), 1);
    EXPECT_EQ(jInt(groups[1], "AbsoluteIndex"), 2);
    ASSERT_EQ(diskScreens(), 2);
    EXPECT_EQ(jInt(diskScreen(0), "ParentIndex"), 1);
    EXPECT_EQ(jInt(diskScreen(1), "ParentIndex"), 2);
    // and shows there when the dialog is opened again
    dialog->close();
    pump();
    dialog.reset();
    openDialog();
    QTreeWidgetItem* added = dialogNode(QStringLiteral("2-") + T("Screen"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), dialogNode(QStringLiteral("Garden")));
    EXPECT_EQ(dialogNode(QStringLiteral("1-") + T("Screen"))->parent(), dialogNode(QStringLiteral("Hall")));
}

TEST_F(DeviceListTest, AScreenWhoseGroupHasNoNodeStandsAtTheTopLevelAndCanBeEdited)
{
    w = open();
    // "Hall" is shown; "Loft" is a level-2 group without a level 1 above
    // it, so it never gets a node.
    store().groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    store().groupList().push_back(MakeGroupRecord(2, 3, 2, QStringLiteral("Loft")));
    store().screen(0)["ParentIndex"] = 1;
    Json copy = store().screen(0);
    const std::pair<const char*, int> others[] = {{"Orphan", 9}, {"Stray", 3}};
    for (const auto& [name, group] : others) {
        copy["Screen_src"] = toStd(QStringLiteral("SC-%1").arg(QString::fromLatin1(name)));
        copy["Screen_name"] = name;
        copy["Com_address"] = int(store().screenCount()) + 1;
        copy["Screen_ProjectName"] = "";
        copy["ParentIndex"] = group;
        store().screenList().push_back(copy);
    }
    ASSERT_TRUE(store().saveScreenList());
    w->ReadDeviceSP();
    openDialog();

    // where the project tree shows them: at the top level, after the group
    ASSERT_EQ(dialog->tnttree_ScreenList->topLevelItemCount(), 3);
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItem(0), dialogNode(QStringLiteral("Hall")));
    EXPECT_EQ(dialogNode(QStringLiteral("1-") + T("Screen"))->parent(), dialogNode(QStringLiteral("Hall")));
    for (const auto& [name, group] : others) {
        SCOPED_TRACE(name);
        QTreeWidgetItem* node = dialogNode(QString::fromLatin1(name));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->parent(), nullptr);
        QTreeWidgetItem* projectNode = findNode(*w, QString::fromLatin1(name));
        ASSERT_NE(projectNode, nullptr);
        EXPECT_EQ(projectNode->parent(), nullptr);
    }
    EXPECT_EQ(dialogNode(QStringLiteral("Loft")), nullptr);

    // selected, it loads into the editor; what is typed reaches its record on disk
    clickNode(dialogNode(QStringLiteral("Orphan")));
    EXPECT_EQ(dialog->SelectedScreenIndex, 1);
    EXPECT_EQ(page().Device_Name->text(), QStringLiteral("Orphan"));
    EXPECT_TRUE(page().Device_Name->isEnabled());
    type(page().Device_Name, QStringLiteral("Found"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_name"), QStringLiteral("Found"));
    EXPECT_EQ(jInt(diskScreen(1), "ParentIndex"), 9); // its group reference is left as it is
    EXPECT_EQ(jStr(diskScreen(2), "Screen_name"), QStringLiteral("Stray"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("1-") + T("Screen"));
}
