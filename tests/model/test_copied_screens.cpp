// A screen list whose records were copied by hand: every screen is found by
// its own identity once the list is read, and no two screens keep their
// programs in one file. The first screen keeps what it had, so that the
// share lists that name it still mean it; the operator is told once. A copy
// whose own file cannot be written yet is still named with its original's
// file, and nothing replaces that file before the copy has its own.
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/IdStamp.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/SharedPrograms.h"
#include "model/Zones.h"
#include "support/JsonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace kestrova;

// Texts as gtest prints them when a check fails.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const char* const kHall = "SC0101120000001";
const char* const kGate = "SC0101120000003";

// What an atomic write answers on a full disk.
QString noSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

// Makes the atomic writes of the files matching pattern fail as on a full disk while it lives.
struct FullDiskFor {
    explicit FullDiskFor(const QString& pattern) { failAtomicWritesForTesting(pattern, ENOSPC); }
    ~FullDiskFor() { failAtomicWritesForTesting(QString(), 0); }
};

// The operator's texts of a load, as the tests look for them.
const char* const kCopyMade = "each now keeps a copy of those programs in a file of its own";
const char* const kCopyNotMade = "a copy of those programs could not be made in a file of their own";

bool isStamp(const QString& src)
{
    static const QRegularExpression stamp(QStringLiteral("^SC\\d{13}$"));
    return stamp.match(src).hasMatch();
}

QStringList programNames(const Json& document)
{
    QStringList names;
    for (const Json& p : jArr(document, "Project"))
        names << jStr(p, "Pro_name");
    return names;
}

class CopiedScreensTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root = dir.path(); // the program folder
    QString project(const QString& name) const { return root + QStringLiteral("/projectlist/") + name; }

    QByteArray read(const QString& path) const
    {
        QByteArray b;
        readWholeFile(path, b);
        return b;
    }
    static Json readJson(const QString& path) { return test::ReadJsonFile(path); }
    void writeJson(const QString& path, const Json& j) const
    {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(writeFileAtomic(path, dumpJsonBytes(j)));
    }
    static Json screen(const char* src, const char* name, int address, const QString& document)
    {
        DefaultScreenInput in;
        in.screenSrc = QString::fromLatin1(src);
        Json s = DefaultScreenRecord(ControllerTypeTable::builtin(), in);
        s["Screen_name"] = name;
        s["Com_address"] = address;
        s["Screen_ProjectName"] = toStd(document);
        return s;
    }
    static Json program(const Json& screen, int id, const char* name, const char* idName)
    {
        Json p = DefaultProgramItem(screen, id, QString::fromLatin1(name), ShowStyleNormal);
        p["Pro_idname"] = idName;
        return p;
    }
    static Json shared(Json p, std::initializer_list<const char*> screens)
    {
        p["Pro_Shared"] = true;
        p["Pro_showstyle"] = int(ShowStyleShared);
        p["Pro_ShareList"] = Json::array();
        for (const char* src : screens)
            p["Pro_ShareList"].push_back(MakeShareListEntry(QString::fromLatin1(src)));
        return p;
    }

    QString projectFolder() const { return root + QStringLiteral("/projectlist"); }
    // The files of the project folder, by name.
    QStringList projectFiles() const
    {
        return QDir(projectFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // "Screen_ProjectName" of every screen of the list on disk.
    QStringList listedFiles() const
    {
        QStringList names;
        const Json list = readJson(project(QStringLiteral("screenlist.json")));
        for (const Json& s : jArr(list, "ScreenList"))
            names << jStr(s, "Screen_ProjectName");
        return names;
    }
    // The list on disk names no program file that is not there.
    void expectListedFilesExist() const
    {
        for (const QString& name : listedFiles())
            EXPECT_TRUE(name.isEmpty() || QFileInfo(name).isFile()) << name.toStdString();
    }

    // "Hall" with `count` programs ("Alpha", "Item 2", "Item 3", ...) and its
    // hand-made copy "Hall copy": the same record under another name, so the
    // same identity, program file and address.
    QStringList writeHallAndCopy(int count)
    {
        const Json hall = screen(kHall, "Hall", 1, project(QStringLiteral("QVLED1.pj")));
        Json copy = hall;
        copy["Screen_name"] = "Hall copy";
        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        list["ScreenList"].push_back(hall);
        list["ScreenList"].push_back(copy);
        writeJson(project(QStringLiteral("screenlist.json")), list);
        Json doc = DefaultProjectDocument(QStringLiteral("1.0"), hall);
        doc["Project"] = Json::array();
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << (i == 0 ? QStringLiteral("Alpha") : QStringLiteral("Item %1").arg(i + 1));
            doc["Project"].push_back(
                program(hall, i, names.back().toLatin1().constData(), QStringLiteral("PJ%1").arg(i).toLatin1().constData()));
        }
        writeJson(project(QStringLiteral("QVLED1.pj")), doc);
        writeJson(project(QStringLiteral("ShareProgram.pj")), EmptySharedProgramDocument(QStringLiteral("1.0")));
        return names;
    }

    // A disk that takes no more while begin() holds: what fails to be
    // written is the file failing (the copy's own, or the screen list).
    struct DiskTrouble {
        const char* what;
        std::function<void()> begin, end;
        QString failing;
    };
    // The copy's own file (Alpha's copy) cannot be written; nothing else fails.
    static DiskTrouble copysFileCannotBeWritten(const QString& copyFile)
    {
        return {"the copy's own file cannot be written",
                [] { failAtomicWritesForTesting(QStringLiteral("/QVLED1_\\d+\\.pj$"), ENOSPC); },
                [] { failAtomicWritesForTesting(QString(), 0); }, copyFile};
    }
    // Two starts on that disk, then one after it is mended: the list on disk
    // never names a file that is not there, the copy shows Hall's programs
    // all along and changes nothing of Hall's, no start leaves a file behind,
    // and the operator is told why the copy could not be made. Then it is.
    void expectTheCopyWaitsForItsFile(const DiskTrouble& trouble, int count)
    {
        SCOPED_TRACE(trouble.what);
        const QStringList hallNames = writeHallAndCopy(count);
        const QString hallFile = project(QStringLiteral("QVLED1.pj"));
        const QByteArray hallBytes = read(hallFile);
        const QStringList files = projectFiles();

        trouble.begin();
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            DocumentStore store(root);
            store.ReadDeviceSP();
            ASSERT_EQ(store.screenCount(), 2);
            EXPECT_EQ(programNames(store.projectDocument(1)), hallNames);
            EXPECT_EQ(listedFiles(), (QStringList{hallFile, hallFile}));
            expectListedFilesExist();
            EXPECT_EQ(projectFiles(), files);
            EXPECT_EQ(read(hallFile), hallBytes);

            const QStringList warnings = store.takeWarnings();
            ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('|')).toStdString();
            const QString& told = warnings[0];
            EXPECT_TRUE(told.contains(QStringLiteral("\"Hall copy\""))) << told.toStdString();
            EXPECT_TRUE(told.contains(QLatin1String(kCopyNotMade))) << told.toStdString();
            EXPECT_FALSE(told.contains(QLatin1String(kCopyMade))) << told.toStdString();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(trouble.failing) + QStringLiteral(" could not be saved: ")
                                      + noSpace()))
                << told.toStdString();

            // A change of the copy cannot be saved, and says so; Hall's file stays as it was.
            const EditResult edit = store.Edit(EditTarget::Program(1, 0), "Pro_name", "Copy edit");
            EXPECT_TRUE(edit.applied);
            EXPECT_FALSE(edit.saved);
            const QStringList failed = store.takeWarnings();
            ASSERT_EQ(failed.size(), 1);
            EXPECT_TRUE(failed[0].contains(noSpace())) << failed[0].toStdString();
            EXPECT_EQ(read(hallFile), hallBytes);
            EXPECT_EQ(projectFiles(), files);
            EXPECT_EQ(listedFiles(), (QStringList{hallFile, hallFile}));
        }
        trouble.end();

        // The disk takes it now: the copy gets its file, with Hall's programs
        // under identities of their own.
        DocumentStore store(root);
        store.ReadDeviceSP();
        const QString copyFile = project(QStringLiteral("QVLED1_2.pj"));
        EXPECT_EQ(listedFiles(), (QStringList{hallFile, copyFile}));
        const Json copyDoc = readJson(copyFile);
        EXPECT_EQ(programNames(copyDoc), hallNames);
        const Json hallPrograms = readJson(hallFile)["Project"];
        for (size_t p = 0; p < copyDoc["Project"].size(); ++p)
            EXPECT_NE(jStr(copyDoc["Project"][p], "Pro_idname"), jStr(hallPrograms[p], "Pro_idname")) << p;
        EXPECT_EQ(read(hallFile), hallBytes);
        const QStringList warnings = store.takeWarnings();
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QLatin1String(kCopyMade))) << warnings[0].toStdString();
        EXPECT_FALSE(warnings[0].contains(noSpace()));

        DocumentStore again(root);
        again.ReadDeviceSP();
        EXPECT_TRUE(again.takeWarnings().isEmpty());
        EXPECT_EQ(listedFiles(), (QStringList{hallFile, copyFile}));
        EXPECT_EQ(programNames(again.projectDocument(1)), hallNames);
    }

    // "Alpha" with 42 programs ("AlphaOwn", then "Big000" to "Big040", each
    // with a zone), its hand-made copy "AlphaCopy" (the same record under
    // another name: the same identity, program file and address), and
    // "Beta", whose file QVLED2.pj holds "BetaOne". Returns Alpha's programs.
    QStringList writeAlphaCopyAndBeta()
    {
        const Json alpha = screen(kHall, "Alpha", 1, project(QStringLiteral("QVLED1.pj")));
        Json copy = alpha;
        copy["Screen_name"] = "AlphaCopy";
        const Json beta = screen(kGate, "Beta", 2, project(QStringLiteral("QVLED2.pj")));
        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        for (const Json& s : {alpha, copy, beta})
            list["ScreenList"].push_back(s);
        writeJson(project(QStringLiteral("screenlist.json")), list);

        QStringList names{QStringLiteral("AlphaOwn")};
        Json doc = DefaultProjectDocument(QStringLiteral("1.0"), alpha);
        doc["Project"] = Json::array({program(alpha, 0, "AlphaOwn", "PJALPHAOWN")});
        for (int i = 0; i <= 40; ++i) {
            names << QStringLiteral("Big%1").arg(i, 3, 10, QLatin1Char('0'));
            Json p = program(alpha, i + 1, names.back().toLatin1().constData(),
                             QStringLiteral("PJBIG%1").arg(i).toLatin1().constData());
            AreaTemplateInput zone;
            zone.idStamp = QStringLiteral("0101120000%1").arg(i, 3, 10, QLatin1Char('0'));
            p["Pro_lstArea"].push_back(DefaultAreaItem(zone));
            doc["Project"].push_back(p);
        }
        writeJson(project(QStringLiteral("QVLED1.pj")), doc);
        Json betaDoc = DefaultProjectDocument(QStringLiteral("1.0"), beta);
        betaDoc["Project"] = Json::array({program(beta, 0, "BetaOne", "PJBETAONE")});
        writeJson(project(QStringLiteral("QVLED2.pj")), betaDoc);
        writeJson(project(QStringLiteral("ShareProgram.pj")), EmptySharedProgramDocument(QStringLiteral("1.0")));
        return names;
    }

    // The small file system of the tests run inside runOnASmallDisk with
    // all the room but 64 KiB taken while it holds: a screen list fits, a
    // copy of many programs does not.
    DiskTrouble smallDiskFull(const QString& failing)
    {
        const QString filler = root + QStringLiteral("/filler");
        auto fill = [filler] {
            QFile f(filler);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray chunk(64 * 1024, 'f');
            while (f.write(chunk) == chunk.size()) {
            }
            ASSERT_TRUE(f.resize(std::max<qint64>(0, f.size() - 64 * 1024)));
        };
        auto empty = [filler] { ASSERT_TRUE(QFile::remove(filler)); };
        return {"a full disk", fill, empty, failing};
    }

    // Alpha, AlphaCopy and Beta loaded while trouble holds: the copy cannot
    // get its file, shows Alpha's programs, and the operator is told so.
    std::unique_ptr<DocumentStore> loadWithWaitingCopy(const DiskTrouble& trouble, const QStringList& alphaNames)
    {
        trouble.begin();
        auto store = std::make_unique<DocumentStore>(root);
        store->ReadDeviceSP();
        EXPECT_EQ(programNames(store->projectDocument(1)), alphaNames);
        const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
        EXPECT_EQ(listedFiles(), (QStringList{alphaFile, alphaFile, project(QStringLiteral("QVLED2.pj"))}));
        const QStringList warnings = store->takeWarnings();
        EXPECT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(warnings.value(0).contains(QLatin1String(kCopyNotMade))) << warnings.value(0).toStdString();
        return store;
    }

    // What the original (or another screen) does to the file the copy waits on.
    struct OriginalChange {
        const char* what;
        int writer; // the screen whose save goes into that file
        std::function<bool(DocumentStore&)> change; // whether every save of it was made
        QStringList alphaAfter, betaAfter;          // their programs once it is saved
        // Doing it again after a refusal; none: the writer's document is saved again.
        std::function<bool(DocumentStore&)> again = {};
    };
    // The changes: Alpha's programs renamed and deleted; a new program file
    // for Alpha (its name is Alpha's file); and Alpha's file left for
    // another, which Beta then takes by saving under its name, or by opening
    // it and changing it.
    std::vector<OriginalChange> originalChanges(const QStringList& alphaNames) const
    {
        const QString alphaFile = project(QStringLiteral("QVLED1.pj"));
        const QString moved = project(QStringLiteral("AlphaMoved.pj"));
        QStringList renamed = alphaNames.mid(2);
        renamed.prepend(QStringLiteral("AlphaEdited"));
        QStringList betaEdited = alphaNames.mid(1);
        betaEdited.prepend(QStringLiteral("BetaEdited"));
        const QStringList betaOne{QStringLiteral("BetaOne")};
        return {
            {"a program renamed and another deleted", 0,
             [](DocumentStore& st) {
                 const bool renamed = st.Edit(EditTarget::Program(0, 0), "Pro_name", "AlphaEdited").saved;
                 EXPECT_EQ(jStr(st.program(0, 1), "Pro_name"), QStringLiteral("Big000"));
                 const bool deleted = DeleteProgram(st, 0, 1).saved;
                 return renamed && deleted;
             },
             renamed, betaOne},
            {"a new program file", 0, [](DocumentStore& st) { return NewProgramFile(st, 0).saved; },
             QStringList{QStringLiteral("Program-1")}, betaOne},
            {"Alpha saved under another name, Beta under Alpha's old one", 2,
             [=](DocumentStore& st) {
                 EXPECT_TRUE(SaveProgramFileAs(st, 0, moved).saved);
                 EXPECT_EQ(ScreenUsingProgramFile(st, alphaFile, 2), -1); // no screen keeps it now
                 return SaveProgramFileAs(st, 2, alphaFile).saved;
             },
             alphaNames, betaOne, [=](DocumentStore& st) { return SaveProgramFileAs(st, 2, alphaFile).saved; }},
            {"Alpha saved under another name, Alpha's old file opened in Beta and changed", 2,
             [=](DocumentStore& st) {
                 EXPECT_TRUE(SaveProgramFileAs(st, 0, moved).saved);
                 Json document;
                 EXPECT_EQ(CheckProgramFile(alphaFile, st.screen(2), &document), ProgramFileCheck::Fits);
                 EXPECT_TRUE(AdoptProgramFile(st, 2, alphaFile, std::move(document)).listSaved);
                 return st.Edit(EditTarget::Program(2, 0), "Pro_name", "BetaEdited").saved;
             },
             alphaNames, betaEdited},
        };
    }

    // After a start: the copy shows Alpha's programs as they were, from its
    // own file, whatever was done to Alpha and Beta; nothing is said.
    void expectAfterAStart(const OriginalChange& c, const QStringList& alphaNames) const
    {
        DocumentStore next(root);
        next.ReadDeviceSP();
        EXPECT_TRUE(next.takeWarnings().isEmpty());
        EXPECT_EQ(listedFiles().value(1), project(QStringLiteral("QVLED1_2.pj")));
        EXPECT_EQ(programNames(next.projectDocument(0)), c.alphaAfter);
        EXPECT_EQ(programNames(next.projectDocument(1)), alphaNames);
        EXPECT_EQ(programNames(next.projectDocument(2)), c.betaAfter);
    }

    // "Hall" and its hand-made copy "Hall copy" (the same record under
    // another name: the same "Screen_src", program file and address), and
    // "Gate". Hall shares the program "Notice" with Gate.
    void writeCopiedProject()
    {
        const Json hall = screen(kHall, "Hall", 1, project(QStringLiteral("QVLED1.pj")));
        Json copy = hall;
        copy["Screen_name"] = "Hall copy";
        const Json gate = screen(kGate, "Gate", 3, project(QStringLiteral("QVLED3.pj")));
        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        for (const Json& s : {hall, copy, gate})
            list["ScreenList"].push_back(s);
        writeJson(project(QStringLiteral("screenlist.json")), list);

        const Json notice = shared(program(hall, 1, "Notice", "PJNOTICE"), {kHall, kGate});
        Json hallDoc = DefaultProjectDocument(QStringLiteral("1.0"), hall);
        hallDoc["Project"] = Json::array({program(hall, 0, "Welcome", "PJWELCOME"), notice});
        writeJson(project(QStringLiteral("QVLED1.pj")), hallDoc);
        Json gateDoc = DefaultProjectDocument(QStringLiteral("1.0"), gate);
        gateDoc["Project"] = Json::array({notice});
        writeJson(project(QStringLiteral("QVLED3.pj")), gateDoc);
        Json sharedDoc = EmptySharedProgramDocument(QStringLiteral("1.0"));
        sharedDoc["SharedProgram"].push_back(notice);
        writeJson(project(QStringLiteral("ShareProgram.pj")), sharedDoc);
    }
};

} // namespace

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
    // Alpha is given Beta's file as its new program file while that cannot
    // be written: the list still names Alpha's own file for it. Beta is then
    // given Alpha's file: Beta's save would need Alpha's file written first,
    // which needs Beta's. Neither file changes, and the operator is told.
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
        FullDiskFor full(QStringLiteral("/QVLED2\\.pj$"));
        store.setNewProgramFile(0, betaFile);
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
