// A screen list whose records were copied by hand: every screen is found by
// its own identity once the list is read, and no two screens keep their
// programs in one file. The first screen keeps what it had, so that the
// share lists that name it still mean it; the operator is told once.
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/IdStamp.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/SharedPrograms.h"
#include "support/JsonFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const char* const kHall = "SC0101120000001";
const char* const kGate = "SC0101120000003";

class CopiedScreensTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project(const QString& name) const { return dir.path() + QStringLiteral("/projectlist/") + name; }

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
    EXPECT_EQ(jStr(copyDoc["Project"][0], "Pro_idname"), QStringLiteral("PJWELCOME"));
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
