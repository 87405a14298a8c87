#pragma once
// Project folders with copied screen records, and what the tests of copied
// screens and of program file owners check on disk: "Hall" and its hand-made
// copy, "Alpha" with its copy and "Beta", disks that fail, the files the
// list on disk names.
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
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

// Texts as gtest prints them when a check fails.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kestrova::test {

inline const char* const kHall = "SC0101120000001";
inline const char* const kGate = "SC0101120000003";

// What an atomic write answers on a full disk.
inline QString noSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

// Makes the atomic writes of the files matching pattern fail as on a full disk while it lives.
struct FullDiskFor {
    explicit FullDiskFor(const QString& pattern) { failAtomicWritesForTesting(pattern, ENOSPC); }
    ~FullDiskFor() { failAtomicWritesForTesting(QString(), 0); }
};

// The operator's texts of a load, as the tests look for them.
inline const char* const kCopyMade = "each now keeps a copy of those programs in a file of its own";
inline const char* const kCopyNotMade = "a copy of those programs could not be made in a file of their own";

inline bool isStamp(const QString& src)
{
    static const QRegularExpression stamp(QStringLiteral("^SC\\d{13}$"));
    return stamp.match(src).hasMatch();
}

inline QStringList programNames(const Json& document)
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

    // Writes the screen list: `original`, its hand-made copy named copyName
    // (the same record under another name, so the same identity, program
    // file and address), then the screens of `others`.
    void writeListWithCopy(const Json& original, const char* copyName, std::initializer_list<Json> others = {})
    {
        Json copy = original;
        copy["Screen_name"] = copyName;
        Json list = EmptyScreenListDocument(QStringLiteral("1.0"));
        list["ScreenList"].push_back(original);
        list["ScreenList"].push_back(copy);
        for (const Json& s : others)
            list["ScreenList"].push_back(s);
        writeJson(project(QStringLiteral("screenlist.json")), list);
    }

    // "Hall" with `count` programs ("Alpha", "Item 2", "Item 3", ...) and its
    // hand-made copy "Hall copy": the same record under another name, so the
    // same identity, program file and address.
    QStringList writeHallAndCopy(int count)
    {
        const Json hall = screen(kHall, "Hall", 1, project(QStringLiteral("QVLED1.pj")));
        writeListWithCopy(hall, "Hall copy");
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
        const Json beta = screen(kGate, "Beta", 2, project(QStringLiteral("QVLED2.pj")));
        writeListWithCopy(alpha, "AlphaCopy", {beta});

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
        const Json gate = screen(kGate, "Gate", 3, project(QStringLiteral("QVLED3.pj")));
        writeListWithCopy(hall, "Hall copy", {gate});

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

} // namespace kestrova::test
