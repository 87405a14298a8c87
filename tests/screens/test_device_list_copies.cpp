// A screen record copied by hand into "screenlist.json": the same identity
// and program file under another name. Once the program has read the list,
// every node of the parameters dialog acts on its own record: what it
// shows, what is typed there and "Delete" reach that record on disk.
#include "device_list_fixture.h"

#include "link/SendEngine.h"

using namespace kestrova;
using namespace kestrova::test;

TEST_F(DeviceListTest, EveryNodeOfACopiedRecordActsOnItsOwnRecord)
{
    // The first start makes the list; the operator then copies its screen
    // in the file and names the copy.
    w = open(false);
    w.reset();
    prompt.messages.clear();
    const QString list = path(QStringLiteral("projectlist/screenlist.json"));
    const Json copy = CopyFirstScreenInFile(list, "Hall", "Hall copy");
    ASSERT_TRUE(copy.is_object());
    const QString hallSrc = jStr(copy, "Screen_src");
    const QString hallFile = jStr(copy, "Screen_ProjectName");

    openDialog();
    // the operator was told once, and the list was saved with the copy's new identity
    EXPECT_EQ(prompt.messages.size(), 1) << prompt.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.messages.value(0).contains(QStringLiteral("\"Hall copy\"")));
    ASSERT_EQ(diskScreens(), 2);
    EXPECT_EQ(jStr(diskScreen(0), "Screen_src"), hallSrc);
    const QString copySrc = jStr(diskScreen(1), "Screen_src");
    EXPECT_NE(copySrc, hallSrc);
    EXPECT_EQ(w->sendStateList().slot(1).screenId, copySrc);
    const QString copyFile = jStr(diskScreen(1), "Screen_ProjectName");
    EXPECT_NE(copyFile, hallFile);
    EXPECT_TRUE(QFileInfo(copyFile).isFile());

    // Selecting the copy's node shows the copy.
    QTreeWidgetItem* copyNode = dialogNode(QStringLiteral("Hall copy"));
    ASSERT_NE(copyNode, nullptr);
    clickNode(copyNode);
    EXPECT_EQ(dialog->SelectedScreenIndex, 1);
    EXPECT_EQ(dialog->SelectedScreenSrc, copySrc);
    EXPECT_EQ(page().Device_Name->text(), QStringLiteral("Hall copy"));

    // A name typed there is the copy's.
    type(page().Device_Name, QStringLiteral("Lobby"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_name"), QStringLiteral("Lobby"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("Hall"));
    EXPECT_EQ(copyNode->text(0), QStringLiteral("Lobby"));

    // "Delete" on the copy's node deletes the copy; Hall and its node stay.
    click(dialog->tnttlbtn_DeleteNode);
    ASSERT_EQ(diskScreens(), 1);
    EXPECT_EQ(jStr(diskScreen(0), "Screen_src"), hallSrc);
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("Hall"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_ProjectName"), hallFile);
    EXPECT_EQ(dialogNode(QStringLiteral("Lobby")), nullptr);
    EXPECT_NE(dialogNode(QStringLiteral("Hall")), nullptr);
    EXPECT_EQ(w->sendStateList().count(), 1);
    EXPECT_EQ(w->sendStateList().slot(0).screenId, hallSrc);
    EXPECT_TRUE(QFileInfo(hallFile).isFile());
}
