// A screen record copied by hand into "screenlist.json": the same identity
// and program file under another name. Once the program has read the list,
// every node of the parameters dialog acts on its own record: what it
// shows, what is typed there and "Delete" reach that record on disk. A copy
// whose own program file could not be written yet keeps showing what its
// original's file held: nothing done to the original on the main window
// (its programs changed, a new program file, the dialog closed) reaches it.
#include "device_list_fixture.h"

#include "editor/test_sheet_fixture.h"
#include "link/SendEngine.h"
#include "model/FileUtil.h"

#include <QPushButton>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QStringList programsIn(const QString& file)
{
    QStringList names;
    const Json document = ReadJsonFile(file);
    for (const Json& p : jArr(document, "Project"))
        names << jStr(p, "Pro_name");
    return names;
}

class CopiedScreenFilesTest : public DeviceListTest {
protected:
    void TearDown() override
    {
        failAtomicWritesForTesting(QString(), 0);
        DeviceListTest::TearDown();
    }

    // The first start makes the list; the operator then copies its screen
    // by hand as "AlphaCopy" (the same record under another name), and
    // Alpha's file holds 42 programs: "AlphaOwn", then "Big000" to "Big040".
    void prepare()
    {
        open(false).reset();
        const Json copy =
            CopyFirstScreenInFile(path(QStringLiteral("projectlist/screenlist.json")), "Alpha", "AlphaCopy");
        ASSERT_TRUE(copy.is_object());
        alphaFile = jStr(copy, "Screen_ProjectName");
        Json doc = ReadJsonFile(alphaFile);
        const Json first = doc["Project"][0];
        doc["Project"] = Json::array();
        for (int i = 0; i < 42; ++i) {
            alphaNames << (i == 0 ? QStringLiteral("AlphaOwn")
                                  : QStringLiteral("Big%1").arg(i - 1, 3, 10, QLatin1Char('0')));
            Json p = first;
            p["Pro_id"] = i;
            p["Pro_name"] = toStd(alphaNames.back());
            p["Pro_idname"] = toStd(QStringLiteral("PJ0101120000%1").arg(i, 3, 10, QLatin1Char('0')));
            doc["Project"].push_back(p);
        }
        ASSERT_TRUE(writeFileAtomic(alphaFile, dumpJsonBytes(doc)));
    }

    // The main window starts while the copy's own file cannot be written
    // (a full disk): the copy shows Alpha's programs, and the operator is told.
    void openWithWaitingCopy()
    {
        failAtomicWritesForTesting(QStringLiteral("/QVLED1_\\d+\\.pj$"), ENOSPC);
        w = open();
        QApplication::setActiveWindow(w.get());
        ASSERT_EQ(prompt.messages.size(), 1) << prompt.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("\"AlphaCopy\""))) << prompt.messages[0].toStdString();
        EXPECT_TRUE(prompt.messages[0].contains(
            QStringLiteral("a copy of those programs could not be made in a file of their own")))
            << prompt.messages[0].toStdString();
        ASSERT_EQ(childTexts(screenNode(1)), alphaNames);
        EXPECT_EQ(jStr(diskScreen(1), "Screen_ProjectName"), alphaFile);
        prompt.messages.clear();
    }

    QTreeWidgetItem* screenNode(int s) const { return w->GetScreenNode(w->projectTree(), s); }
    QTreeWidgetItem* programNode(int s, const QString& name) const { return findNode(*w, name, screenNode(s)); }

    // On the main window: Alpha's "AlphaOwn" renamed "AlphaEdited" on the
    // program sheet, and "Big000" deleted with "Delete".
    void renameAndDelete()
    {
        test::clickNode(*w, programNode(0, QStringLiteral("AlphaOwn")));
        operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("AlphaEdited")));
        test::clickNode(*w, programNode(0, QStringLiteral("Big000")));
        action(*w, "tnttlbtn_Delete")->trigger();
        pump();
    }
    QStringList renamedAndDeleted() const
    {
        QStringList names = alphaNames.mid(2);
        names.prepend(QStringLiteral("AlphaEdited"));
        return names;
    }

    // The program started again: the copy shows the programs it showed,
    // from its own file, which the list names; Alpha shows alphaAfter.
    void expectAfterARestart(const QStringList& alphaAfter)
    {
        dialog.reset();
        w.reset();
        prompt.messages.clear();
        w = open();
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(jStr(diskScreen(1), "Screen_ProjectName"), copyFile());
        EXPECT_EQ(programsIn(copyFile()), alphaNames);
        EXPECT_EQ(childTexts(screenNode(0)), alphaAfter);
        EXPECT_EQ(childTexts(screenNode(1)), alphaNames);
    }

    QString copyFile() const { return path(QStringLiteral("projectlist/QVLED1_2.pj")); }

    QString alphaFile;
    QStringList alphaNames;
};

} // namespace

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

TEST_F(CopiedScreenFilesTest, TheOriginalsChangesOnTheMainWindowNeverReachTheWaitingCopy)
{
    // Started on a full disk, then room is made; what the operator does to
    // Alpha writes the copy's own file first, which the list then names.
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList told;  // a part of each message the operator is shown, in order
        bool alphaRenamed; // Alpha's programs afterwards: AlphaEdited and 40 more, else one Program-1
    };
    const Case cases[] = {
        {"a program renamed on the sheet and another deleted", [this] { renameAndDelete(); },
         {T("Continue to delete this item?")}, true},
        {"a new program file for Alpha",
         [this] {
             test::clickNode(*w, screenNode(0));
             action(*w, "tnttlbtn_NewProgramFile")->trigger();
             pump();
         },
         {T("Continue to create full new program for %s ?").replace(QStringLiteral("%s"), QStringLiteral("Alpha"))},
         false},
        {"renamed and deleted, then the screen parameters dialog closed (the documents are read again)",
         [this] {
             renameAndDelete();
             openDialog();
             click(dialog->TntButton2);
         },
         {T("Continue to delete this item?")}, true},
        {"Alpha made narrower in the screen parameters dialog (its programs no longer fit)",
         [this] {
             openDialog();
             clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
             ASSERT_EQ(page().Device_Name->text(), QStringLiteral("Alpha"));
             type(page().Device_Width, QStringLiteral("256"));
             click(dialog->TntButton2);
         },
         {QStringLiteral("QVLED1.backup-")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.reset();
        w.reset();
        QDir(path(QStringLiteral("projectlist"))).removeRecursively();
        alphaNames.clear();
        prompt.messages.clear();
        prepare();
        openWithWaitingCopy();
        failAtomicWritesForTesting(QString(), 0); // room again

        c.act();
        EXPECT_EQ(prompt.messages.size(), c.told.size()) << prompt.messages.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < std::min(c.told.size(), prompt.messages.size()); ++i)
            EXPECT_TRUE(prompt.messages[i].contains(c.told[i])) << prompt.messages[i].toStdString();
        const QStringList alphaAfter = c.alphaRenamed ? renamedAndDeleted() : QStringList{QStringLiteral("Program-1")};
        EXPECT_EQ(childTexts(screenNode(0)), alphaAfter);
        EXPECT_EQ(childTexts(screenNode(1)), alphaNames);
        EXPECT_EQ(jStr(diskScreen(1), "Screen_ProjectName"), copyFile());
        EXPECT_EQ(programsIn(copyFile()), alphaNames);
        expectAfterARestart(alphaAfter);
    }
}

TEST_F(CopiedScreenFilesTest, WhileTheCopysFileCannotBeWrittenTheOriginalsChangesWaitOnTheMainWindow)
{
    prepare();
    const QByteArray alphaBytes = ReadFileBytes(alphaFile);
    openWithWaitingCopy();

    // Still no room for the copy's file: Alpha's changes show, but are not
    // saved, and the operator is told why, once.
    renameAndDelete();
    ASSERT_EQ(prompt.messages.size(), 2) << prompt.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompt.messages[0],
              QStringLiteral("The programs of screen Alpha were not saved: the screen AlphaCopy still keeps its "
                             "programs in %1, and a copy of them could not be made in a file of its own (%2 could "
                             "not be saved: %3). The change is shown but not saved; it is saved with a later change "
                             "once that copy can be made.")
                  .arg(QDir::toNativeSeparators(alphaFile), QDir::toNativeSeparators(copyFile()),
                       QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(prompt.messages[1], T("Continue to delete this item?"));
    EXPECT_EQ(childTexts(screenNode(0)), renamedAndDeleted());
    EXPECT_EQ(childTexts(screenNode(1)), alphaNames);
    // Nothing on disk changed: a start would show both screens as they were.
    EXPECT_EQ(ReadFileBytes(alphaFile), alphaBytes);
    EXPECT_EQ(jStr(diskScreen(1), "Screen_ProjectName"), alphaFile);
    EXPECT_FALSE(QFileInfo::exists(copyFile()));

    // Room again: Alpha's next change saves the copy's file first, then
    // Alpha's with every change made to it.
    failAtomicWritesForTesting(QString(), 0);
    prompt.messages.clear();
    test::clickNode(*w, programNode(0, QStringLiteral("Big001")));
    operate(named(*w, "tntedtPro_Name"), Input::type(QStringLiteral("Big001 edited")));
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
    QStringList alphaAfter = renamedAndDeleted();
    alphaAfter[1] = QStringLiteral("Big001 edited");
    EXPECT_EQ(programsIn(alphaFile), alphaAfter);
    expectAfterARestart(alphaAfter);
}
