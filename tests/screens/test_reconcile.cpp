// Closing the parameters dialog: every screen's program document is kept
// and updated when it still fits the screen, or kept aside as a backup
// while the screen gets a new one; screens added in the dialog get their
// own new document. A document that a copied screen still shows (its own
// file not written yet) is set aside only once that copy has its file.
#include "link/SendEngine.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Language.h"
#include "model/Programs.h"
#include "screens/logic/Reconcile.h"
#include "screens/logic/ScreenGroups.h"
#include "support/JsonFiles.h"
#include "support/SendTestKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QDateTime kNow(QDate(2024, 5, 12), QTime(9, 15, 30));

class Reconcile : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        SwitchLanguage(1);
        ASSERT_TRUE(dir.isValid());
    }

    // n screens (addresses 1..n), each with a program document of one program.
    void makeScreens(int n)
    {
        store.ReadDeviceSP();
        Json copy = store.screen(0);
        for (int i = 1; i < n; ++i) {
            copy["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
            copy["Screen_name"] = toStd(QStringLiteral("S%1").arg(i + 1));
            copy["Com_address"] = i + 1;
            copy["Screen_ProjectName"] = "";
            store.screenList().push_back(copy);
        }
        store.screen(0)["Screen_name"] = "S1";
        ASSERT_TRUE(store.saveScreenList());
        store.ReadDeviceSP();
        ASSERT_EQ(store.documentCount(), n);
        for (int s = 0; s < n; ++s)
            ASSERT_GE(store.programCount(s), 1);
    }

    QString docPath(int s) const { return jStr(store.screen(s), "Screen_ProjectName"); }

    QTemporaryDir dir;
    DocumentStore store{dir.path()};
};

} // namespace

TEST_F(Reconcile, ADocumentThatStillFitsTakesTheNewSizeAndKeepsItsPrograms)
{
    makeScreens(3);
    const QString programName = jStr(store.program(0, 0), "Pro_name");
    // wider and taller, more colours; unchanged; the same type throughout
    store.screen(0)["Screen_Width"] = 512;
    store.screen(0)["Screen_Height"] = 128;
    store.screen(0)["Screen_color"] = 2;
    const QString paths[] = {docPath(0), docPath(1), docPath(2)};
    // the unchanged screen's file differs from its document in memory
    ASSERT_TRUE(SaveScreenProjectDoc(Json{{"stale", true}}, paths[1]));
    store.projectDocument(1)["Screen_Width"] = 384; // as loaded

    const ReconcileOutcome out = ReconcileProjects(store, kNow);
    EXPECT_TRUE(out.backups.isEmpty());
    EXPECT_TRUE(out.problems.isEmpty());
    EXPECT_TRUE(out.saved);
    const Json d0 = ReadJsonFile(paths[0]);
    EXPECT_EQ(jInt(d0, "Screen_Width"), 512);
    EXPECT_EQ(jInt(d0, "Screen_Height"), 128);
    EXPECT_EQ(jInt(d0, "Screen_color"), 2);
    EXPECT_EQ(jStr(jArr(d0, "Project")[0], "Pro_name"), programName);
    EXPECT_FALSE(jFind(ReadJsonFile(paths[1]), "stale")); // the unchanged screen's document is written again
    EXPECT_EQ(docPath(0), paths[0]);
    EXPECT_TRUE(ReconcileReportText(out).isEmpty());
}

TEST_F(Reconcile, ADocumentThatNoLongerFitsIsKeptAsABackupAndTheScreenStartsAnew)
{
    makeScreens(3);
    store.program(0, 0)["Pro_name"] = "Morning";
    ASSERT_TRUE(store.SaveScreenProjectDoc(0));
    const QString old0 = docPath(0), old1 = docPath(1);
    store.screen(0)["Screen_Width"] = jInt(store.screen(0), "Screen_Width") - 1; // one pixel narrower
    store.screen(1)["Screen_control"] = 81;                                      // another controller type

    const ReconcileOutcome out = ReconcileProjects(store, kNow);
    ASSERT_EQ(out.backups.size(), 2);
    EXPECT_EQ(out.backups[0].screenName, QStringLiteral("S1"));
    const QString backup0 = out.backups[0].backupPath;
    EXPECT_EQ(QFileInfo(backup0).fileName(), QStringLiteral("QVLED1.backup-20240512-091530.pj"));
    EXPECT_EQ(QFileInfo(backup0).absolutePath(), QFileInfo(old0).absolutePath());
    EXPECT_EQ(jStr(jArr(ReadJsonFile(backup0), "Project")[0], "Pro_name"), QStringLiteral("Morning"));
    EXPECT_TRUE(QFileInfo::exists(out.backups[1].backupPath));
    // each screen has a new default document in a file of its own
    EXPECT_FALSE(docPath(0).isEmpty());
    EXPECT_NE(docPath(0), docPath(1));
    const Json fresh = ReadJsonFile(docPath(0));
    EXPECT_EQ(jInt(fresh, "Screen_Width"), jInt(store.screen(0), "Screen_Width"));
    EXPECT_EQ(jArr(fresh, "Project").size(), 1u);
    EXPECT_NE(jStr(jArr(fresh, "Project")[0], "Pro_name"), QStringLiteral("Morning"));
    EXPECT_EQ(jInt(ReadJsonFile(docPath(1)), "Screen_control"), 81);
    // the screen list on disk names them, and the operator is told where the old programs are
    const Json list = ReadJsonFile(store.screenListPath());
    EXPECT_EQ(jStr(jArr(list, "ScreenList")[0], "Screen_ProjectName"), docPath(0));
    const QString report = ReconcileReportText(out);
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(backup0))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("S2")));

    // the loader then shows the new documents
    store.ReadDeviceSP();
    EXPECT_NE(jStr(store.program(0, 0), "Pro_name"), QStringLiteral("Morning"));
    EXPECT_TRUE(store.takeWarnings().isEmpty());
    // the default name was freed by the backup, so the new document takes it
    EXPECT_EQ(QFileInfo(docPath(1)).canonicalFilePath(), QFileInfo(old1).canonicalFilePath());
}

TEST_F(Reconcile, NewScreensNeverTakeAnotherScreensOrAnOrphanedDocument)
{
    makeScreens(2);
    // screen 0 keeps "QVLED1.pj" but moves to address 5; an old file "QVLED3.pj" lies about
    const QString kept = docPath(0);
    store.screen(0)["Com_address"] = 5;
    const QString orphan = store.defaultProjectPath(3);
    ASSERT_TRUE(SaveScreenProjectDoc(Json{{"orphan", true}}, orphan));
    // two screens added in the dialog: addresses 1 and 3, no documents yet
    Json added = store.screen(1);
    for (auto [src, address] : {std::pair{"SCA", 1}, {"SCB", 3}}) {
        added["Screen_src"] = src;
        added["Com_address"] = address;
        added["Screen_ProjectName"] = "";
        store.screenList().push_back(added);
    }
    ASSERT_EQ(store.documentCount(), 2); // the added screens have none

    const ReconcileOutcome out = ReconcileProjects(store, kNow);
    EXPECT_TRUE(out.backups.isEmpty());
    EXPECT_EQ(docPath(0), kept);
    const QString a = docPath(2), b = docPath(3);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_FALSE(b.isEmpty());
    EXPECT_NE(QFileInfo(a).canonicalFilePath(), QFileInfo(kept).canonicalFilePath());
    EXPECT_NE(QFileInfo(b).canonicalFilePath(), QFileInfo(orphan).canonicalFilePath());
    EXPECT_TRUE(jFind(ReadJsonFile(orphan), "orphan")); // left as it was
    EXPECT_FALSE(jFind(ReadJsonFile(b), "orphan"));
    EXPECT_EQ(jArr(ReadJsonFile(a), "Project").size(), 1u);

    store.ReadDeviceSP();
    EXPECT_EQ(store.documentCount(), 4);
    EXPECT_FALSE(jFind(store.projectDocument(3), "orphan"));
}

TEST_F(Reconcile, AfterDeletingTheFirstScreenTheOthersKeepTheirOwnDocuments)
{
    makeScreens(3);
    store.program(1, 0)["Pro_name"] = "Second";
    store.program(2, 0)["Pro_name"] = "Third";
    ASSERT_TRUE(store.SaveScreenProjectDoc(1));
    ASSERT_TRUE(store.SaveScreenProjectDoc(2));
    // the third screen is made smaller than the first's document, larger than its own
    store.projectDocument(0)["Screen_Width"] = 4096;
    SendStateList slots;
    slots.rebuild({jStr(store.screen(0), "Screen_src"), QStringLiteral("SC1"), QStringLiteral("SC2")});
    ASSERT_EQ(RemoveScreen(store, slots, jStr(store.screen(0), "Screen_src")), RemoveScreenResult::Removed);

    const ReconcileOutcome out = ReconcileProjects(store, kNow);
    EXPECT_TRUE(out.backups.isEmpty());
    store.ReadDeviceSP();
    ASSERT_EQ(store.screenCount(), 2);
    EXPECT_EQ(jStr(store.program(0, 0), "Pro_name"), QStringLiteral("Second"));
    EXPECT_EQ(jStr(store.program(1, 0), "Pro_name"), QStringLiteral("Third"));
}

TEST_F(Reconcile, ABackupNeverReplacesAnEarlierOne)
{
    makeScreens(1);
    const QString doc = docPath(0);
    const QDir folder = QFileInfo(doc).absoluteDir();
    ASSERT_TRUE(SaveScreenProjectDoc(Json{{"earlier", 1}}, folder.filePath(QStringLiteral("QVLED1.backup-20240512-091530.pj"))));
    ASSERT_TRUE(SaveScreenProjectDoc(Json{{"earlier", 2}}, folder.filePath(QStringLiteral("QVLED1.backup-20240512-091530-2.pj"))));
    store.screen(0)["Screen_Height"] = 16;

    const ReconcileOutcome out = ReconcileProjects(store, kNow);
    ASSERT_EQ(out.backups.size(), 1);
    EXPECT_EQ(QFileInfo(out.backups[0].backupPath).fileName(), QStringLiteral("QVLED1.backup-20240512-091530-3.pj"));
    EXPECT_EQ(jInt(ReadJsonFile(folder.filePath(QStringLiteral("QVLED1.backup-20240512-091530.pj"))), "earlier"), 1);
    EXPECT_EQ(jInt(ReadJsonFile(folder.filePath(QStringLiteral("QVLED1.backup-20240512-091530-2.pj"))), "earlier"), 2);
    EXPECT_EQ(jArr(ReadJsonFile(out.backups[0].backupPath), "Project").size(), 1u);
}

TEST_F(Reconcile, ADocumentACopyStillWaitsOnIsSetAsideOnlyOnceTheCopyHasItsOwnFile)
{
    // S1 and its copy made by hand in the list file (the same record under
    // another name), read while the copy's own file cannot be written: the
    // list still names S1's file for the copy, which shows S1's programs.
    // Then S1 is made narrower, so that its document no longer fits.
    struct Case {
        const char* what;
        bool room; // the copy's own file can be written when the dialog closes
    };
    const Case cases[] = {{"there is room for the copy's file", true}, {"still no room for the copy's file", false}};
    auto programNames = [](const Json& document) {
        QStringList names;
        for (const Json& p : jArr(document, "Project"))
            names << jStr(p, "Pro_name");
        return names;
    };
    const QStringList s1Programs{QStringLiteral("Morning"), QStringLiteral("Evening")};
    struct Mend {
        ~Mend() { failAtomicWritesForTesting(QString(), 0); }
    } mend; // whatever way the test ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(store.projectFolder()).removeRecursively();
        makeScreens(1);
        store.program(0, 0)["Pro_name"] = "Morning";
        Json evening = store.program(0, 0);
        evening["Pro_name"] = "Evening";
        evening["Pro_idname"] = "PJEVENING";
        store.programList(0).push_back(evening);
        ASSERT_TRUE(store.SaveScreenProjectDoc(0));
        ASSERT_TRUE(CopyFirstScreenInFile(store.screenListPath(), "S1", "S1 copy").is_object());
        const QString s1File = docPath(0);
        const QString copyFile = store.projectFolder() + QStringLiteral("QVLED1_2.pj");
        failAtomicWritesForTesting(QStringLiteral("/QVLED1_\\d+\\.pj$"), ENOSPC);
        store.ReadDeviceSP();
        store.takeWarnings();
        ASSERT_EQ(programNames(store.projectDocument(1)), s1Programs);
        ASSERT_EQ(jStr(jArr(ReadJsonFile(store.screenListPath()), "ScreenList")[1], "Screen_ProjectName"), s1File);
        const QByteArray s1Bytes = [&] {
            QByteArray b;
            readWholeFile(s1File, b);
            return b;
        }();
        ASSERT_TRUE(store.Edit(EditTarget::Screen(0), "Screen_Width", jInt(store.screen(0), "Screen_Width") - 1).saved);
        if (c.room)
            failAtomicWritesForTesting(QString(), 0);

        const ReconcileOutcome out = ReconcileProjects(store, kNow);
        if (c.room) {
            // The copy's file first, then S1's document aside; S1 starts anew.
            ASSERT_EQ(out.backups.size(), 1);
            EXPECT_EQ(out.backups[0].screenName, QStringLiteral("S1"));
            EXPECT_TRUE(out.problems.isEmpty()) << out.problems.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(programNames(ReadJsonFile(out.backups[0].backupPath)), s1Programs);
            EXPECT_EQ(programNames(ReadJsonFile(copyFile)), s1Programs);
        } else {
            // The document stays where it is, with S1, and the operator is told why.
            EXPECT_TRUE(out.backups.isEmpty());
            ASSERT_EQ(out.problems.size(), 1);
            EXPECT_EQ(out.problems[0],
                      QStringLiteral("The program document %1 of screen S1 does not fit the screen's new parameters "
                                     "and was not set aside: the screen S1 copy still keeps its programs in it, and "
                                     "a copy of them could not be made in a file of its own (%2 could not be saved: "
                                     "%3). The screen keeps the document.")
                          .arg(QDir::toNativeSeparators(s1File), QDir::toNativeSeparators(copyFile),
                               QString::fromLocal8Bit(std::strerror(ENOSPC))));
            EXPECT_TRUE(ReconcileReportText(out).contains(out.problems[0]));
            QByteArray now;
            ASSERT_TRUE(readWholeFile(s1File, now));
            EXPECT_EQ(now, s1Bytes);
            EXPECT_FALSE(QFileInfo::exists(copyFile));
        }

        // The main window loads the documents again: the copy still shows its programs.
        store.ReadDeviceSP();
        EXPECT_EQ(programNames(store.projectDocument(1)), s1Programs);
        EXPECT_EQ(programNames(store.projectDocument(0)),
                  c.room ? QStringList{QStringLiteral("Program-1")} : s1Programs);
        failAtomicWritesForTesting(QString(), 0);
    }
}
