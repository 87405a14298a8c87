// Closing the parameters dialog: the program documents follow the changed
// screens (a document that no longer fits is kept as a backup), the main
// window reloads and shows the new screen list; and a screen list that
// cannot be saved.
#include "device_list_fixture.h"

#include "link/SendEngine.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QTimer>

using namespace kestrova;
using namespace kestrova::test;

TEST_F(DeviceListTest, ClosingReconcilesTheDocumentsAndTheMainWindowReloads)
{
    openDialog();
    const QString oldDoc = jStr(store().screen(0), "Screen_ProjectName");
    click(dialog->tnttlbtn_AddScreen);
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    type(page().Device_Width, QStringLiteral("256")); // narrower: its programs no longer fit
    ASSERT_EQ(jInt(diskScreen(0), "Screen_Width"), 256);
    EXPECT_FALSE(w->tmr_GPRSList->isActive()); // the online icons wait while the dialog is open

    click(dialog->TntButton2);
    EXPECT_FALSE(dialog->isVisible());

    // the old document is kept beside the new one, and the operator is told where
    const QStringList backups = QDir(path(QStringLiteral("projectlist")))
                                    .entryList({QStringLiteral("QVLED1.backup-*.pj")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(backups[0])) << prompt.messages[0].toStdString();
    EXPECT_TRUE(QFile::exists(oldDoc)); // the new document took the freed name

    // both screens have their documents; the main window shows them
    ASSERT_EQ(store().screenCount(), 2);
    EXPECT_EQ(store().documentCount(), 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(jStr(diskScreen(s), "Screen_ProjectName").isEmpty()) << s;
        EXPECT_EQ(jInt(store().projectDocument(s), "Screen_Width"), jInt(store().screen(s), "Screen_Width"));
    }
    EXPECT_EQ(jInt(store().projectDocument(0), "Screen_Width"), 256);
    EXPECT_EQ(w->sendStateList().count(), 2);
    ASSERT_EQ(treeOf(*w)->topLevelItemCount(), 2);
    EXPECT_EQ(treeOf(*w)->currentItem(), treeOf(*w)->topLevelItem(0));
    EXPECT_EQ(w->editContext().zone, -1);
    EXPECT_TRUE(w->tmr_GPRSList->isActive());
}

TEST_F(DeviceListTest, EveryWayOfClosingReconcilesOnce)
{
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        prompt.messages.clear();
        openDialog();
        clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
        type(page().Device_Height, QStringLiteral("32"));
        if (way == 0)
            dialog->close(); // the window's close box
        else
            key(dialog.get(), Qt::Key_Escape);
        pump();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(prompt.messages.size(), 1); // one document set aside, reported once
        EXPECT_EQ(jInt(store().projectDocument(0), "Screen_Height"), 32);
        dialog.reset();
        // the next time the height grows again: the document fits and is kept
        openDialog();
        type(page().Device_Height, QStringLiteral("64"));
        prompt.messages.clear();
        dialog->close();
        EXPECT_TRUE(prompt.messages.isEmpty());
        EXPECT_EQ(jInt(store().projectDocument(0), "Screen_Height"), 64);
        dialog.reset();
    }
}

TEST_F(DeviceListTest, AScreenListThatCannotBeSavedIsReportedOnceAndKeptInMemory)
{
    openDialog();
    const QString file = path(QStringLiteral("projectlist/screenlist.json"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should go

    type(page().Device_Name, QStringLiteral("Gate"));
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("screenlist.json"))) << prompt.messages[0].toStdString();
    EXPECT_EQ(jStr(store().screen(0), "Screen_name"), QStringLiteral("Gate")); // the change stays
    activate();
    type(page().Device_Place, QStringLiteral("Hall"));
    EXPECT_EQ(prompt.messages.size(), 1); // not again for every key
    EXPECT_EQ(jStr(store().screen(0), "Screen_place"), QStringLiteral("Hall"));

    // once it can be saved again, everything kept reaches the file
    ASSERT_TRUE(QDir(file).removeRecursively());
    type(page().Device_Place, QStringLiteral("Hall 2"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("Gate"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_place"), QStringLiteral("Hall 2"));
}
