// Two screens never keep their programs in one file. A new program file in
// the file of another screen leaves that screen its programs in a file of
// its own; a save under another name writes its file, then the screen list
// naming it, and a save that fails or is cut short leaves the list naming
// the file the screen had. What the list on disk names decides who waits
// for a file of its own, whatever the screen's name in memory says.
#include "test_copied_screens_fixture.h"

#include <QMap>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// What a folder holds: each file's bytes by name.
using FolderBytes = QMap<QString, QByteArray>;

class ProgramFileOwnersTest : public CopiedScreensTest {
protected:
    FolderBytes folderNow() const
    {
        FolderBytes files;
        for (const QString& name : projectFiles())
            files.insert(name, read(project(name)));
        return files;
    }
    void putBack(const FolderBytes& files) const
    {
        QDir(projectFolder()).removeRecursively();
        QDir().mkpath(projectFolder());
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile f(project(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(it.value()), it.value().size());
        }
    }
    // What the disk holds at each write change makes, and after the last:
    // what a program killed at any moment of it leaves.
    std::vector<FolderBytes> diskAtEachWrite(const std::function<void()>& change) const
    {
        std::vector<FolderBytes> cuts;
        watchAtomicWritesForTesting([&](const QString&) { cuts.push_back(folderNow()); });
        change();
        watchAtomicWritesForTesting({});
        cuts.push_back(folderNow());
        return cuts;
    }
    // The programs each screen shows after a start.
    QList<QStringList> programsAfterAStart() const
    {
        DocumentStore next(root);
        next.ReadDeviceSP();
        QList<QStringList> programs;
        for (int s = 0; s < next.screenCount(); ++s)
            programs << programNames(next.projectDocument(s));
        return programs;
    }
    // No two screens of the list on disk name one file.
    void expectOneScreenPerFile() const
    {
        QSet<QString> files;
        for (const QString& name : listedFiles()) {
            EXPECT_FALSE(files.contains(canonicalPath(name))) << name.toStdString();
            files.insert(canonicalPath(name));
        }
    }

    // S0 (address 1, QVLED1.pj with "S0 One" and "S0 Two") and S1 (address
    // 2, QVLED2.pj with "S1 One"), loaded.
    std::unique_ptr<DocumentStore> loadTwoScreens()
    {
        const Json s0 = screen(kHall, "S0", 1, project(QStringLiteral("QVLED1.pj")));
        const Json s1 = screen(kGate, "S1", 2, project(QStringLiteral("QVLED2.pj")));
        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        list["ScreenList"] = Json::array({s0, s1});
        writeJson(project(QStringLiteral("screenlist.json")), list);
        Json doc = DefaultProjectDocument(QStringLiteral("1.0"), s0);
        doc["Project"] = Json::array({program(s0, 0, "S0 One", "PJS0ONE"), program(s0, 1, "S0 Two", "PJS0TWO")});
        writeJson(project(QStringLiteral("QVLED1.pj")), doc);
        doc["Project"] = Json::array({program(s1, 0, "S1 One", "PJS1ONE")});
        writeJson(project(QStringLiteral("QVLED2.pj")), doc);
        writeJson(project(QStringLiteral("ShareProgram.pj")), EmptySharedProgramDocument(QStringLiteral("1.0")));
        auto store = std::make_unique<DocumentStore>(root);
        store->ReadDeviceSP();
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        return store;
    }
};

} // namespace

TEST_F(ProgramFileOwnersTest, AKillAtAnyWriteOfANewProgramFileOrASaveAsLosesNoProgram)
{
    // Each change gives a screen a file that another screen's programs are
    // in, or that a copy still waits on. Whenever the program is killed, a
    // start shows every screen the programs it had, or the new file's.
    const QString qvled1 = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const QStringList program1{QStringLiteral("Program-1")};
    struct Case {
        const char* what;
        std::function<std::unique_ptr<DocumentStore>()> load;
        std::function<ProgramFileResult(DocumentStore&)> change;
        // Each screen's programs (none: Alpha's): what a start may show it
        // meanwhile, and what it shows once the change is made.
        QList<QList<QStringList>> meanwhile;
        QList<QStringList> after;
        QList<int> moved; // the screens given a file of their own
    };
    const QStringList s0{QStringLiteral("S0 One"), QStringLiteral("S0 Two")}, s1{QStringLiteral("S1 One")};
    const QStringList hall{QStringLiteral("Alpha"), QStringLiteral("Item 2")};
    const QStringList beta{QStringLiteral("BetaOne")};
    QStringList alpha;
    const Case cases[] = {
        {"a new program file on a screen given the address of another",
         [&] {
             auto store = loadTwoScreens();
             EXPECT_TRUE(store->Edit(EditTarget::Screen(1), "Com_address", 1).saved);
             return store;
         },
         [](DocumentStore& st) { return NewProgramFile(st, 1); }, {{s0}, {s1, program1}}, {s0, program1}, {0}},
        {"a new program file on a copy waiting for its own file, named as its original's",
         [&] {
             writeHallAndCopy(2);
             failAtomicWritesForTesting(QStringLiteral("/QVLED1_\\d+\\.pj$"), ENOSPC);
             auto store = std::make_unique<DocumentStore>(root);
             store->ReadDeviceSP();
             failAtomicWritesForTesting(QString(), 0);
             EXPECT_EQ(listedFiles(), (QStringList{qvled1, qvled1}));
             return store;
         },
         [](DocumentStore& st) { return NewProgramFile(st, 1); }, {{hall}, {hall, program1}}, {hall, program1},
         {0}},
        {"a save under the name of the file a copy waits on",
         [&] {
             alpha = writeAlphaCopyAndBeta();
             auto store = loadWithWaitingCopy(copysFileCannotBeWritten(copyFile), alpha);
             failAtomicWritesForTesting(QString(), 0);
             EXPECT_TRUE(SaveProgramFileAs(*store, 0, project(QStringLiteral("AlphaMoved.pj"))).saved);
             return store;
         },
         [&](DocumentStore& st) { return SaveProgramFileAs(st, 2, qvled1); }, {{}, {}, {beta}}, {{}, {}, beta}, {}},
    };
    const FullDiskFor none{QString()}; // mends the disk whatever way the test ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(projectFolder()).removeRecursively();
        std::unique_ptr<DocumentStore> store = c.load();
        store->takeWarnings();
        // Alpha's programs stay Alpha's, on Alpha and its copy.
        QList<QList<QStringList>> meanwhile = c.meanwhile;
        QList<QStringList> after = c.after;
        for (QList<QStringList>& options : meanwhile)
            if (options.isEmpty())
                options << alpha;
        for (QStringList& programs : after)
            if (programs.isEmpty())
                programs = alpha;

        ProgramFileResult result;
        const std::vector<FolderBytes> cuts = diskAtEachWrite([&] { result = c.change(*store); });
        EXPECT_TRUE(result.saved);
        EXPECT_EQ(result.moved, c.moved);
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        expectOneScreenPerFile();
        const FolderBytes done = folderNow();

        ASSERT_GE(cuts.size(), 2u);
        for (size_t k = 0; k < cuts.size(); ++k) {
            SCOPED_TRACE(k == cuts.size() - 1 ? std::string("done") : "killed at write " + std::to_string(k));
            putBack(cuts[k]);
            const QList<QStringList> shown = programsAfterAStart();
            ASSERT_EQ(shown.size(), meanwhile.size());
            for (int s = 0; s < shown.size(); ++s)
                EXPECT_TRUE(meanwhile[s].contains(shown[s])) << s << ": " << shown[s].join(QLatin1Char(',')).toStdString();
            expectListedFilesExist();
        }

        // Done: every screen saves into a file of its own, and a start shows
        // each what it was last told saved.
        putBack(done);
        QList<QStringList> expected = after;
        for (int s = 0; s < expected.size(); ++s) {
            expected[s][0] = QStringLiteral("Edited %1").arg(s);
            EXPECT_TRUE(store->Edit(EditTarget::Program(s, 0), "Pro_name", toStd(expected[s][0])).saved) << s;
        }
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        expectOneScreenPerFile();
        EXPECT_EQ(programsAfterAStart(), expected);
    }
}

TEST_F(ProgramFileOwnersTest, ASaveAsThatCannotBeWrittenLeavesTheScreenOnItsOwnFile)
{
    // Alpha has moved to another file; its copy still waits on QVLED1.pj,
    // which Beta is then saved as on a full disk: the copy gets its own file
    // first, Beta's write fails, and Beta stays on QVLED2.pj in memory and in
    // the list on disk.
    const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
    const QString betaFile = project(QStringLiteral("QVLED2.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const QString moved = project(QStringLiteral("AlphaMoved.pj"));
    const FullDiskFor none{QString()};
    const QStringList alphaNames = writeAlphaCopyAndBeta();
    auto store = loadWithWaitingCopy(copysFileCannotBeWritten(copyFile), alphaNames);
    failAtomicWritesForTesting(QString(), 0);
    ASSERT_TRUE(SaveProgramFileAs(*store, 0, moved).saved);
    const QByteArray alphaBytes = read(alphaFile);

    failAtomicWritesForTesting(QStringLiteral("/QVLED1\\.pj$"), ENOSPC);
    const ProgramFileResult r = SaveProgramFileAs(*store, 2, alphaFile);
    failAtomicWritesForTesting(QString(), 0);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.path, betaFile);
    const QStringList told = store->takeWarnings();
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    const QString failed = QDir::toNativeSeparators(alphaFile) + QStringLiteral(" could not be saved: ") + noSpace();
    EXPECT_TRUE(told[0].contains(failed)) << told[0].toStdString();
    EXPECT_EQ(jStr(store->screen(2), "Screen_ProjectName"), betaFile);
    EXPECT_EQ(store->programFileOnDisk(2), betaFile);
    EXPECT_EQ(listedFiles(), (QStringList{moved, copyFile, betaFile}));
    EXPECT_EQ(read(alphaFile), alphaBytes);
    EXPECT_EQ(programsAfterAStart(), (QList<QStringList>{alphaNames, alphaNames, {QStringLiteral("BetaOne")}}));

    // Beta's next change goes to its own file.
    EXPECT_TRUE(store->Edit(EditTarget::Program(2, 0), "Pro_name", "BetaEdited").saved);
    EXPECT_EQ(programNames(readJson(betaFile)), QStringList{QStringLiteral("BetaEdited")});
    EXPECT_EQ(read(alphaFile), alphaBytes);
}

TEST_F(ProgramFileOwnersTest, ACopyThatMovesWhileTheListCannotBeWrittenStillWaitsOnItsOriginalsFile)
{
    // The copy waits on Alpha's file; it is then saved under another name,
    // or another file is opened in it, while the screen list cannot be
    // written. The list on disk still names Alpha's file for the copy, so
    // Alpha's change waits until the copy's own file and the list naming it
    // can be written; then Alpha's next save writes them first.
    const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
    const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
    const QString copyOwn = project(QStringLiteral("CopyOwn.pj"));
    const QString other = project(QStringLiteral("Other.pj"));
    struct Case {
        const char* what;
        std::function<bool(DocumentStore&)> move; // whether it was told made
        QString copysFile;                        // the copy's file once the list is written
        QStringList copysPrograms;
    };
    const QStringList otherOne{QStringLiteral("OtherOne")};
    QStringList alphaNames;
    const Case cases[] = {
        {"saved under another name",
         [&](DocumentStore& st) {
             const ProgramFileResult r = SaveProgramFileAs(st, 1, copyOwn);
             EXPECT_EQ(r.path, copyFile); // the name it had
             EXPECT_EQ(jStr(st.screen(1), "Screen_ProjectName"), copyFile);
             EXPECT_FALSE(QFileInfo::exists(copyOwn)); // no file that no list names
             return r.saved;
         },
         copyFile, {}},
        {"another file opened",
         [&](DocumentStore& st) {
             Json document;
             EXPECT_EQ(CheckProgramFile(other, st.screen(1), &document), ProgramFileCheck::Fits);
             return AdoptProgramFile(st, 1, other, std::move(document)).listSaved;
         },
         other, otherOne},
    };
    const FullDiskFor none{QString()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(projectFolder()).removeRecursively();
        alphaNames = writeAlphaCopyAndBeta();
        Json otherDoc = readJson(project(QStringLiteral("QVLED2.pj")));
        otherDoc["Project"][0]["Pro_name"] = "OtherOne";
        writeJson(other, otherDoc);
        auto store = loadWithWaitingCopy(copysFileCannotBeWritten(copyFile), alphaNames);
        failAtomicWritesForTesting(QString(), 0);
        const QByteArray alphaBytes = read(alphaFile);

        failAtomicWritesForTesting(QStringLiteral("/screenlist\\.json$"), ENOSPC);
        EXPECT_FALSE(c.move(*store));
        QStringList told = store->takeWarnings();
        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told.value(0).contains(noSpace())) << told.value(0).toStdString();
        EXPECT_EQ(listedFiles().value(1), alphaFile);
        EXPECT_EQ(store->screensWaitingOn(alphaFile), QList<int>{1});

        // Alpha's change would reach the copy after a start: it waits, and says why.
        EXPECT_FALSE(store->Edit(EditTarget::Program(0, 0), "Pro_name", "AlphaEdited").saved);
        told = store->takeWarnings();
        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        const QString waits = QStringLiteral("The programs of screen Alpha were not saved: the screen AlphaCopy still "
                                             "keeps its programs in %1")
                                  .arg(QDir::toNativeSeparators(alphaFile));
        EXPECT_TRUE(told.value(0).startsWith(waits)) << told.value(0).toStdString();
        EXPECT_EQ(read(alphaFile), alphaBytes);
        const FolderBytes meanwhile = folderNow();
        failAtomicWritesForTesting(QString(), 0);
        EXPECT_EQ(programsAfterAStart().value(1), alphaNames); // a start shows the copy what it showed
        putBack(meanwhile);

        // The list can be written: Alpha's next save writes the copy's file and the list naming it first.
        EXPECT_TRUE(store->SaveScreenProjectDoc(0));
        EXPECT_TRUE(store->takeWarnings().isEmpty());
        EXPECT_EQ(listedFiles().value(1), c.copysFile);
        expectListedFilesExist();
        QStringList alphaAfter = alphaNames;
        alphaAfter[0] = QStringLiteral("AlphaEdited");
        const QList<QStringList> shown = programsAfterAStart();
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[0], alphaAfter);
        EXPECT_EQ(shown[1], c.copysPrograms.isEmpty() ? alphaNames : c.copysPrograms);
        EXPECT_EQ(shown[2], QStringList{QStringLiteral("BetaOne")});
    }
}
