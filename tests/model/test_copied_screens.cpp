// A screen list whose records were copied by hand: every screen is found by
// its own identity once the list is read, and no two screens keep their
// programs in one file. The first screen keeps what it had, so that the
// share lists that name it still mean it; the operator is told once. A copy
// whose own file cannot be written yet is still named with its original's
// file, and nothing replaces that file before the copy has its own.
#include "test_copied_screens_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace kestrova;
using namespace kestrova::test;

TEST_F(CopiedScreensTest, ACopiedRecordGetsItsOwnIdentityAndProgramFileWhenTheListIsRead)
{
    writeCopiedProject();
    const QByteArray hallFile = read(project(QStringLiteral("QVLED1.pj")));
    const QByteArray gateFile = read(project(QStringLiteral("QVLED3.pj")));
    const QByteArray sharedFile = read(project(QStringLiteral("ShareProgram.pj")));

    DocumentStore store(dir.path());
    store.ReadDeviceSP();
    ASSERT_EQ(store.screenCount(), 3);

    // Identities: the first keeps its own, the copy gets a new one, on disk too.
    const Json disk = readJson(store.screenListPath());
    const Json& screens = disk["ScreenList"];
    ASSERT_EQ(screens.size(), 3u);
    const QString copySrc = jStr(screens[1], "Screen_src");
    EXPECT_EQ(jStr(screens[0], "Screen_src"), QString::fromLatin1(kHall));
    EXPECT_EQ(jStr(screens[2], "Screen_src"), QString::fromLatin1(kGate));
    EXPECT_TRUE(isStamp(copySrc)) << copySrc.toStdString();
    EXPECT_NE(copySrc, QString::fromLatin1(kHall));
    EXPECT_NE(copySrc, QString::fromLatin1(kGate));
    EXPECT_EQ(store.indexOfScreen(copySrc), 1);
    EXPECT_EQ(store.indexOfScreen(QString::fromLatin1(kHall)), 0);

    // Program files: Hall keeps its file as it was; the copy has a file of
    // its own that holds the programs it showed.
    EXPECT_EQ(jStr(screens[0], "Screen_ProjectName"), project(QStringLiteral("QVLED1.pj")));
    const QString copyFile = jStr(screens[1], "Screen_ProjectName");
    EXPECT_FALSE(copyFile.isEmpty());
    EXPECT_NE(QFileInfo(copyFile).canonicalFilePath(), QFileInfo(project(QStringLiteral("QVLED1.pj"))).canonicalFilePath());
    EXPECT_EQ(read(project(QStringLiteral("QVLED1.pj"))), hallFile);
    EXPECT_EQ(read(project(QStringLiteral("QVLED3.pj"))), gateFile);
    const Json copyDoc = readJson(copyFile);
    EXPECT_EQ(programNames(copyDoc), (QStringList{"Welcome", "Notice"}));

    // The sharing still means Hall and Gate. On the copy, which no share
    // list names, "Notice" is a program of its own with an identity of its own.
    EXPECT_EQ(read(project(QStringLiteral("ShareProgram.pj"))), sharedFile);
    const Json& copyNotice = copyDoc["Project"][1];
    EXPECT_EQ(jInt(copyNotice, "Pro_showstyle"), int(ShowStyleNormal));
    EXPECT_TRUE(jArr(copyNotice, "Pro_ShareList").empty());
    EXPECT_NE(jStr(copyNotice, "Pro_idname"), QStringLiteral("PJNOTICE"));
    EXPECT_NE(jStr(copyDoc["Project"][0], "Pro_idname"), QStringLiteral("PJWELCOME")); // a copy has an identity of its own
    EXPECT_EQ(jInt(store.program(0, 1), "Pro_showstyle"), int(ShowStyleShared));
    const SharedCopies copies = FindSharedCopies(store, 0, QStringLiteral("PJNOTICE"), 1);
    ASSERT_EQ(copies.copies.size(), 2);
    EXPECT_EQ(copies.copies[0].screen, 0);
    EXPECT_EQ(copies.copies[1].screen, 2);

    // The operator is told once, naming the copy.
    const QStringList warnings = store.takeWarnings();
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("\"Hall copy\""))) << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains(QStringLiteral("\"Hall\""))) << warnings[0].toStdString();

    // An edit of the copy's programs reaches its own file only.
    ASSERT_TRUE(store.Edit(EditTarget::Program(1, 0), "Pro_name", "Welcome copy").onDisk());
    EXPECT_EQ(read(project(QStringLiteral("QVLED1.pj"))), hallFile);
    EXPECT_EQ(programNames(readJson(copyFile)), (QStringList{"Welcome copy", "Notice"}));

    // Read again, the list is as it was left, and nothing is said.
    const QByteArray listFile = read(store.screenListPath());
    DocumentStore again(dir.path());
    again.ReadDeviceSP();
    EXPECT_TRUE(again.takeWarnings().isEmpty());
    EXPECT_EQ(read(store.screenListPath()), listFile);
    EXPECT_EQ(jStr(again.screen(1), "Screen_src"), copySrc);
    EXPECT_EQ(jStr(again.screen(1), "Screen_ProjectName"), copyFile);
    EXPECT_EQ(programNames(again.projectDocument(1)), (QStringList{"Welcome copy", "Notice"}));
}

TEST_F(CopiedScreensTest, ACopyWithAProgramFileOfItsOwnKeepsItsProgramsAndLeavesTheSharingAlone)
{
    // The copy names a file of its own, which holds a copy of Hall's shared program.
    writeCopiedProject();
    Json list = readJson(project(QStringLiteral("screenlist.json")));
    list["ScreenList"][1]["Screen_ProjectName"] = toStd(project(QStringLiteral("Copy.pj")));
    list["ScreenList"][1]["Com_address"] = 2;
    writeJson(project(QStringLiteral("screenlist.json")), list);
    writeJson(project(QStringLiteral("Copy.pj")), readJson(project(QStringLiteral("QVLED1.pj"))));
    const QByteArray sharedFile = read(project(QStringLiteral("ShareProgram.pj")));

    DocumentStore store(dir.path());
    store.ReadDeviceSP();
    EXPECT_EQ(jStr(store.screen(1), "Screen_ProjectName"), project(QStringLiteral("Copy.pj")));
    const Json copyDoc = readJson(project(QStringLiteral("Copy.pj")));
    EXPECT_EQ(programNames(copyDoc), (QStringList{"Welcome", "Notice"}));
    EXPECT_EQ(jInt(copyDoc["Project"][1], "Pro_showstyle"), int(ShowStyleNormal));
    EXPECT_EQ(read(project(QStringLiteral("ShareProgram.pj"))), sharedFile);

    // Deleting the shared program everywhere from Hall takes it from Hall
    // and Gate; the copy keeps its own.
    const UnshareOutcome out = DeleteSharedProgramEverywhereDocs(store, 0, QStringLiteral("PJNOTICE"), 1);
    EXPECT_EQ(out.removed.size(), 2);
    EXPECT_EQ(programNames(readJson(project(QStringLiteral("Copy.pj")))), (QStringList{"Welcome", "Notice"}));
    EXPECT_EQ(programNames(readJson(project(QStringLiteral("QVLED1.pj")))), (QStringList{"Welcome"}));
}

TEST_F(CopiedScreensTest, EveryScreenOfTheListIsGivenAnIdentityOfItsOwn)
{
    // A stamp for each millisecond of the coming seconds: a new identity is
    // none of those the list holds.
    QStringList coming;
    const QDateTime now = QDateTime::currentDateTime();
    for (int ms = 0; ms < 3000; ++ms)
        coming << QStringLiteral("SC") + IdStampOf(now.addMSecs(ms));

    struct Case {
        const char* what;
        QStringList stamps;    // "-" for a record without the key
        QList<int> replaced;   // the positions that get a new identity
        QStringList more = {}; // further records (other stamps) in the list
    };
    const Case cases[] = {
        {"distinct stamps", {"SC1", "SC2"}, {}},
        {"a copied stamp", {"SC1", "SC1"}, {1}},
        {"a copy with blanks around the stamp", {"SC1", " SC1 "}, {1}},
        {"an empty stamp", {"SC1", ""}, {1}},
        {"a record without a stamp", {"-", "SC1"}, {0}},
        {"three records of one stamp", {"SC1", "SC2", "SC1", "SC1"}, {2, 3}},
        {"a copy in a list that holds the coming stamps", {"SC1", "SC1"}, {1}, coming},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json list = Json::array();
        for (const QString& src : c.stamps) {
            Json s = Json::object();
            if (src != QStringLiteral("-"))
                s["Screen_src"] = toStd(src);
            list.push_back(s);
        }
        for (const QString& src : c.more)
            list.push_back(Json{{"Screen_src", toStd(src)}});
        const Json before = list;

        const std::vector<ReplacedScreenSrc> replaced = MakeScreenSrcsDistinct(list);
        QList<int> positions;
        for (const ReplacedScreenSrc& r : replaced) {
            positions << r.screen;
            EXPECT_EQ(r.previous, jStr(before[size_t(r.screen)], "Screen_src"));
            EXPECT_TRUE(isStamp(jStr(list[size_t(r.screen)], "Screen_src")));
        }
        EXPECT_EQ(positions, c.replaced);
        QSet<QString> seen;
        for (size_t i = 0; i < list.size(); ++i) {
            const QString src = jStr(list[i], "Screen_src");
            EXPECT_FALSE(seen.contains(src.trimmed())) << i;
            seen.insert(src.trimmed());
            if (!c.replaced.contains(int(i))) {
                EXPECT_EQ(list[i], before[i]) << i; // everything else as it was
            }
        }
    }
}

TEST_F(CopiedScreensTest, ACopyWhoseFileCannotBeWrittenKeepsItsProgramsTillItCanBe)
{
    auto fail = [](const char* pattern) { return [pattern] { failAtomicWritesForTesting(QLatin1String(pattern), ENOSPC); }; };
    auto mend = [] { failAtomicWritesForTesting(QString(), 0); };
    const DiskTrouble cases[] = {
        {"the copy's own file cannot be written", fail("/QVLED1_\\d+\\.pj$"), mend, project(QStringLiteral("QVLED1_2.pj"))},
        {"the screen list cannot be written", fail("/screenlist\\.json$"), mend, project(QStringLiteral("screenlist.json"))},
    };
    for (const DiskTrouble& trouble : cases) {
        QDir(projectFolder()).removeRecursively();
        expectTheCopyWaitsForItsFile(trouble, 122);
        mend();
    }
}

// Run by OnAFullDiskTheCopyWaitsForItsFile, in a process of its own that
// has a small file system mounted at KESTROVA_SMALL_DISK.
TEST_F(CopiedScreensTest, OnAFullDiskTheCopyWaitsForItsFileInside)
{
    const QString disk = qEnvironmentVariable("KESTROVA_SMALL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "runs inside OnAFullDiskTheCopyWaitsForItsFile";
    root = disk;
    // The screen list fits, a copy of 122 programs does not.
    expectTheCopyWaitsForItsFile(smallDiskFull(project(QStringLiteral("QVLED1_2.pj"))), 122);
    EXPECT_GT(QFileInfo(project(QStringLiteral("QVLED1_2.pj"))).size(), 64 * 1024);
}

namespace {

// A disk that is really full: a small file system mounted where only a
// process of the test sees it (a mount namespace of its own), in which the
// test `inside` runs. Skipped where the system allows no such thing.
void runOnASmallDisk(const QString& folder, const QString& inside)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "no unshare here";
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=1m kestrova \"$KESTROVA_SMALL_DISK\" || exit 77; exec \"$0\" --gtest_filter=%1")
            .arg(inside);
    QString output;
    for (const QStringList& how : {QStringList{"--user", "--map-root-user", "--mount"}, QStringList{"--mount"}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KESTROVA_SMALL_DISK"), folder);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(unshare, how + QStringList{"sh", "-c", script, self});
        ASSERT_TRUE(p.waitForFinished(120000));
        output = QString::fromLocal8Bit(p.readAll());
        if (!output.contains(QStringLiteral("[ RUN      ] ") + inside))
            continue; // no file system of its own here: try the other way
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] ") + inside)) << output.toStdString();
        return;
    }
    GTEST_SKIP() << "no small file system can be mounted here: " << output.toStdString();
}

} // namespace

TEST_F(CopiedScreensTest, OnAFullDiskTheCopyWaitsForItsFile)
{
    runOnASmallDisk(dir.path(), QStringLiteral("CopiedScreensTest.OnAFullDiskTheCopyWaitsForItsFileInside"));
}

TEST_F(CopiedScreensTest, AChangeToACopyWithoutItsFileMakesTheFileOnceItCanBeSaved)
{
    writeHallAndCopy(3);
    const QString hallFile = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const QByteArray hallBytes = read(hallFile);

    DocumentStore store(root);
    {
        FullDiskFor full(QStringLiteral("/QVLED1_2\\.pj$"));
        store.ReadDeviceSP();
        store.takeWarnings();
        // Still no room for the copy: the change stays, unsaved, and is told.
        EXPECT_FALSE(store.Edit(EditTarget::Program(1, 0), "Pro_name", "First").saved);
        EXPECT_EQ(store.takeWarnings().size(), 1);
        // Hall's file still holds what the copy shows after a start: Hall's
        // change waits for the copy's file, unsaved and told; the copy's
        // programs are the copy's.
        const EditResult hall = store.Edit(EditTarget::Program(0, 2), "Pro_name", "Hall edit");
        EXPECT_TRUE(hall.applied);
        EXPECT_FALSE(hall.saved);
        EXPECT_EQ(store.takeWarnings().size(), 1);
        EXPECT_EQ(programNames(store.projectDocument(1)), (QStringList{"First", "Item 2", "Item 3"}));
        EXPECT_EQ(read(hallFile), hallBytes);
    }
    {
        // Room for the copy, none for the list that would name it: the file goes again.
        FullDiskFor full(QStringLiteral("/screenlist\\.json$"));
        EXPECT_FALSE(store.Edit(EditTarget::Program(1, 1), "Pro_name", "Second").saved);
        EXPECT_FALSE(QFileInfo::exists(copyFile));
        EXPECT_EQ(listedFiles(), (QStringList{hallFile, hallFile}));
        EXPECT_EQ(read(hallFile), hallBytes);
    }
    // Room for both: the copy's file is written and named, with every change made to it.
    EXPECT_TRUE(store.Edit(EditTarget::Program(1, 2), "Pro_name", "Third").saved);
    EXPECT_EQ(listedFiles(), (QStringList{hallFile, copyFile}));
    EXPECT_EQ(programNames(readJson(copyFile)), (QStringList{"First", "Second", "Third"}));
    EXPECT_EQ(read(hallFile), hallBytes);
    // Hall's change goes with its next save.
    EXPECT_TRUE(store.Edit(EditTarget::Program(0, 2), "Pro_name", "Hall edit").saved);
    EXPECT_EQ(programNames(readJson(hallFile)), (QStringList{"Alpha", "Item 2", "Hall edit"}));

    DocumentStore next(root);
    next.ReadDeviceSP();
    EXPECT_TRUE(next.takeWarnings().isEmpty());
    EXPECT_EQ(programNames(next.projectDocument(0)), (QStringList{"Alpha", "Item 2", "Hall edit"}));
    EXPECT_EQ(programNames(next.projectDocument(1)), (QStringList{"First", "Second", "Third"}));
}

TEST_F(CopiedScreensTest, SharingAProgramOfTheCopyLeavesTheOriginalsOwnProgramsAlone)
{
    writeHallAndCopy(2);
    DocumentStore store(root);
    store.ReadDeviceSP();
    const QString hallFile = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    ASSERT_EQ(listedFiles(), (QStringList{hallFile, copyFile}));
    // Every program of the copy has an identity of its own.
    QSet<QString> ids;
    for (const QString& file : {hallFile, copyFile}) {
        const Json document = readJson(file);
        for (const Json& p : jArr(document, "Project"))
            ids.insert(jStr(p, "Pro_idname"));
    }
    EXPECT_EQ(ids.size(), 4);

    // Each screen changes its "Alpha"; the copy's is then shared with Hall.
    ASSERT_TRUE(store.Edit(EditTarget::Program(0, 0), "Pro_name", "AlphaEdited").onDisk());
    ASSERT_TRUE(store.Edit(EditTarget::Program(1, 0), "Pro_name", "AlphaOwn").onDisk());
    const Json list = BuildShareList(store.screenList(), 1, {{0, true}});
    const ShareOutcome out = ApplySharing(store, 1, 0, store.program(1, 0), list);
    ASSERT_EQ(out.changes.size(), 2);

    EXPECT_EQ(programNames(readJson(hallFile)), (QStringList{"AlphaEdited", "Item 2", "AlphaOwn"}));
    EXPECT_EQ(programNames(readJson(copyFile)), (QStringList{"AlphaOwn", "Item 2"}));
    EXPECT_EQ(jInt(readJson(hallFile)["Project"][0], "Pro_showstyle"), int(ShowStyleNormal));
    EXPECT_EQ(jInt(readJson(hallFile)["Project"][2], "Pro_showstyle"), int(ShowStyleShared));
}

TEST_F(CopiedScreensTest, TheOriginalsLaterChangesNeverReachACopyWaitingForItsFile)
{
    // Loaded while the copy's own file cannot be written; then there is
    // room, and Alpha's file is changed or replaced. The copy's file is
    // written, and named in the list, before Alpha's file changes.
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const DiskTrouble trouble = copysFileCannotBeWritten(copyFile);
    const FullDiskFor none{QString()}; // mends the disk whatever way the test ends
    const QStringList alphaNames = writeAlphaCopyAndBeta();
    for (const OriginalChange& c : originalChanges(alphaNames)) {
        SCOPED_TRACE(c.what);
        QDir(projectFolder()).removeRecursively();
        writeAlphaCopyAndBeta();
        auto store = loadWithWaitingCopy(trouble, alphaNames);
        trouble.end();
        EXPECT_FALSE(QFileInfo::exists(copyFile));

        EXPECT_TRUE(c.change(*store));
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        EXPECT_EQ(listedFiles().value(1), copyFile);
        EXPECT_EQ(programNames(readJson(copyFile)), alphaNames);
        EXPECT_EQ(programNames(store->projectDocument(1)), alphaNames);
        expectListedFilesExist();
        expectAfterAStart(c, alphaNames);
    }
}

TEST_F(CopiedScreensTest, WhileTheCopysFileCannotBeWrittenTheOriginalsChangesWait)
{
    // The same changes while the copy's own file still cannot be written:
    // each is refused with the reason, stays in memory, and nothing on disk
    // changes that the copy shows after a start. Once there is room, the
    // change is saved again, the copy's file first.
    const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const DiskTrouble trouble = copysFileCannotBeWritten(copyFile);
    const FullDiskFor none{QString()}; // mends the disk whatever way the test ends
    const QStringList alphaNames = writeAlphaCopyAndBeta();
    for (const OriginalChange& c : originalChanges(alphaNames)) {
        SCOPED_TRACE(c.what);
        QDir(projectFolder()).removeRecursively();
        writeAlphaCopyAndBeta();
        const QByteArray alphaBytes = read(alphaFile);
        auto store = loadWithWaitingCopy(trouble, alphaNames);

        EXPECT_FALSE(c.change(*store));
        const QStringList told = store->takeWarnings();
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        const QString writer = jStr(store->screen(c.writer), "Screen_name");
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The programs of screen %1 were not saved: the screen "
                                                      "AlphaCopy still keeps its programs in %2, and a copy of them "
                                                      "could not be made in a file of its own (%3 could not be "
                                                      "saved: %4).")
                                           .arg(writer, QDir::toNativeSeparators(alphaFile),
                                                QDir::toNativeSeparators(copyFile), noSpace())))
            << told[0].toStdString();
        EXPECT_EQ(programNames(store->projectDocument(c.writer)), c.writer == 0 ? c.alphaAfter : c.betaAfter);
        EXPECT_EQ(programNames(store->projectDocument(1)), alphaNames);
        EXPECT_EQ(read(alphaFile), alphaBytes);
        EXPECT_EQ(listedFiles().value(1), alphaFile);
        EXPECT_FALSE(QFileInfo::exists(copyFile));
        expectListedFilesExist();

        trouble.end();
        EXPECT_TRUE(c.again ? c.again(*store) : store->SaveScreenProjectDoc(c.writer));
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        EXPECT_EQ(programNames(readJson(copyFile)), alphaNames);
        expectAfterAStart(c, alphaNames);
    }
}

// Run by OnAFullDiskTheOriginalWaitsForItsCopy, in a process of its own that
// has a small file system mounted at KESTROVA_SMALL_DISK.
TEST_F(CopiedScreensTest, OnAFullDiskTheOriginalWaitsForItsCopyInside)
{
    const QString disk = qEnvironmentVariable("KESTROVA_SMALL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "runs inside OnAFullDiskTheOriginalWaitsForItsCopy";
    root = disk;
    const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const QStringList alphaNames = writeAlphaCopyAndBeta();
    const QByteArray alphaBytes = read(alphaFile);
    const DiskTrouble full = smallDiskFull(copyFile);
    auto store = loadWithWaitingCopy(full, alphaNames);

    // No room for the copy: Alpha's rename waits for it, and says why.
    EXPECT_FALSE(store->Edit(EditTarget::Program(0, 0), "Pro_name", "AlphaEdited").saved);
    const QStringList told = store->takeWarnings();
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("The programs of screen Alpha were not saved: the screen AlphaCopy")))
        << told[0].toStdString();
    EXPECT_TRUE(
        told[0].contains(QDir::toNativeSeparators(copyFile) + QStringLiteral(" could not be saved: ") + noSpace()))
        << told[0].toStdString();
    EXPECT_EQ(read(alphaFile), alphaBytes);

    // Room again: deleting "Big000" writes the copy's file, then Alpha's with both changes.
    full.end();
    EXPECT_TRUE(DeleteProgram(*store, 0, 1).saved);
    EXPECT_TRUE(store->takeWarnings().isEmpty());
    EXPECT_GT(QFileInfo(copyFile).size(), 64 * 1024);
    expectAfterAStart(originalChanges(alphaNames)[0], alphaNames);
}

TEST_F(CopiedScreensTest, OnAFullDiskTheOriginalWaitsForItsCopy)
{
    runOnASmallDisk(dir.path(), QStringLiteral("CopiedScreensTest.OnAFullDiskTheOriginalWaitsForItsCopyInside"));
}

TEST_F(CopiedScreensTest, ScreensWaitingOnEachOthersFilesReplaceNeither)
{
    // Alpha is given Beta's file as its new program file, and Beta a file of
    // its own, while neither can be written: the list still names Alpha's
    // own file for Alpha, and Beta's for Beta. Beta is then given Alpha's
    // file: Beta's save would need Alpha's file written first, which needs
    // Beta's. Neither file changes, and the operator is told.
    const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
    const QString betaFile = project(QStringLiteral("QVLED2.pj"));
    const Json alpha = screen(kHall, "Alpha", 1, alphaFile);
    const Json beta = screen(kGate, "Beta", 2, betaFile);
    Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
    list["ScreenList"] = Json::array({alpha, beta});
    writeJson(project(QStringLiteral("screenlist.json")), list);
    Json doc = DefaultProjectDocument(QStringLiteral("1.0"), alpha);
    doc["Project"] = Json::array({program(alpha, 0, "AlphaOne", "PJALPHAONE")});
    writeJson(alphaFile, doc);
    doc["Project"] = Json::array({program(beta, 0, "BetaOne", "PJBETAONE")});
    writeJson(betaFile, doc);
    writeJson(project(QStringLiteral("ShareProgram.pj")), EmptySharedProgramDocument(QStringLiteral("1.0")));

    DocumentStore store(root);
    store.ReadDeviceSP();
    ASSERT_TRUE(store.takeWarnings().isEmpty());
    {
        FullDiskFor full(QStringLiteral("/QVLED2(_\\d+)?\\.pj$"));
        EXPECT_EQ(store.setNewProgramFile(0, betaFile), QList<int>{1});
        EXPECT_FALSE(store.SaveScreenProjectDoc(0));
        store.takeWarnings();
    }
    EXPECT_EQ(store.screensWaitingOn(alphaFile), QList<int>{0});
    const QByteArray alphaBytes = read(alphaFile), betaBytes = read(betaFile);
    const QByteArray listBytes = read(project(QStringLiteral("screenlist.json")));

    store.setNewProgramFile(1, alphaFile);
    EXPECT_EQ(store.screensWaitingOn(betaFile), QList<int>{1});
    EXPECT_FALSE(store.SaveScreenProjectDoc(1));
    const QStringList told = store.takeWarnings();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The programs of screen Beta were not saved: the screen Alpha")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("the screens Beta and Alpha each wait for the other's program file")))
        << told[0].toStdString();
    EXPECT_EQ(read(alphaFile), alphaBytes);
    EXPECT_EQ(read(betaFile), betaBytes);
    EXPECT_EQ(read(project(QStringLiteral("screenlist.json"))), listBytes);
}
