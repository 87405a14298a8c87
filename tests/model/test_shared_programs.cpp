// Shared programs and the program operations in the documents alone: share
// lists, sharing to the screens of the list only, unsharing and deleting
// everywhere (also without an entry in "ShareProgram.pj"), deleting and
// moving programs and zones, and the checks of program files.
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "model/SharedPrograms.h"
#include "support/JsonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using kestrova::test::ReadJsonFile;

namespace {

// Lists the Screen_src of each entry so share lists can be compared as plain sequences.
QStringList srcs(const Json& shareList)
{
    QStringList out;
    for (const Json& e : shareList)
        out << jStr(e, "Screen_src");
    return out;
}

// Lists the Pro_name of each program in document order.
QStringList names(const Json& programs)
{
    QStringList out;
    for (const Json& p : programs)
        out << jStr(p, "Pro_name");
    return out;
}

// Every test gets its own DocumentStore on a new temporary folder. Reading an empty folder gives
// exactly one screen, which the screen factory below copies.
class SharedDocs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<DocumentStore>(dir.path());
        store->ReadDeviceSP();
        ASSERT_EQ(store->screenCount(), 1);
    }

    // Screens S0..S{n-1} of the same controller and size; the last one of
    // another controller when otherControllerLast is set.
    void makeScreens(int n, bool otherControllerLast = false)
    {
        // Each new screen is a copy of screen 0, so controller, size and colour agree, and the
        // screens match for sharing unless changed.
        const Json base = store->screen(0);
        Json& list = store->screenList();
        list.clear();
        for (int i = 0; i < n; ++i) {
            Json s = base;
            s["Screen_name"] = toStd(QStringLiteral("S%1").arg(i));
            s["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
            // Gives each screen its own address, from 1 to n.
            s["Com_address"] = i + 1;
            // Cleared instead of copied from screen 0. After the reload the test needs one
            // document per screen, checked through documentCount.
            s["Screen_ProjectName"] = "";
            if (otherControllerLast && i == n - 1)
                s["Screen_control"] = jInt(base, "Screen_control") + 1;
            list.push_back(s);
        }
        ASSERT_TRUE(store->saveScreenList());
        // Rereads the store so it works from the new list and its documents.
        store->ReadDeviceSP();
        ASSERT_EQ(store->documentCount(), n);
    }

    QString src(int s) const { return jStr(store->screen(s), "Screen_src"); }
    QString idOf(int s, int p) const { return jStr(store->program(s, p), "Pro_idname"); }
    // Reads the screen's document from disk, so a check on it sees what was written, not what the
    // store holds in memory.
    Json fileOf(int s) const { return ReadJsonFile(jStr(store->screen(s), "Screen_ProjectName")); }

    // Program "Entrance" of screen 0 shared with the given screens.
    ShareOutcome shareFrom0(const QList<ShareCandidate>& order)
    {
        // Renamed first so later checks can tell the shared program from default ones by name.
        store->program(0, 0)["Pro_name"] = "Entrance";
        // Builds the list with screen 0 as the source, and the result is then applied to program
        // 0.
        const Json list = BuildShareList(store->screenList(), 0, order);
        return ApplySharing(*store, 0, 0, store->program(0, 0), list);
    }

    QTemporaryDir dir;
    std::unique_ptr<DocumentStore> store;
};

} // namespace

TEST(ShareLists, TheSourceStandsOnceBeforeTheFirstLaterScreen)
{
    Json screens = Json::array();
    for (int i = 0; i < 5; ++i)
        screens.push_back(Json{{"Screen_src", toStd(QStringLiteral("S%1").arg(i))}});
    struct Case {
        const char* what;
        int source;
        QList<ShareCandidate> order;
        QStringList want;
    };
    // For the first case, the ticked S0 comes first. S2, the source, goes in front of the first
    // later ticked screen S3, giving S0, S2, S3. When every ticked screen comes earlier, the
    // source goes last. Positions out of range are dropped, a repeated screen appears once, and a
    // list with nothing ticked holds the source alone.
    const Case cases[] = {
        {"third of four, first and fourth ticked", 2, {{0, true}, {1, false}, {3, true}}, {"S0", "S2", "S3"}},
        {"nothing ticked", 2, {{0, false}, {1, false}, {3, false}}, {"S2"}},
        {"no screen nodes at all", 1, {}, {"S1"}},
        {"every candidate before the source", 4, {{0, true}, {2, true}}, {"S0", "S2", "S4"}},
        {"tree order, not list order", 2, {{4, true}, {0, true}}, {"S2", "S4", "S0"}},
        {"a screen twice and bad positions", 0, {{3, true}, {3, true}, {9, true}, {-1, true}}, {"S0", "S3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(srcs(BuildShareList(screens, c.source, c.order)), c.want);
    }
    const Json list = BuildShareList(screens, 2, {{0, true}, {3, true}});
    // Returns the index in the share list: S3 stands at 2 in S0, S2, S3. A screen that is not
    // listed gives -1.
    EXPECT_EQ(FindShareScreen(QStringLiteral("S3"), list), 2);
    EXPECT_EQ(FindShareScreen(QStringLiteral("S1"), list), -1);
    Json copy = list;
    ClearShareList(copy);
    // Clearing leaves an empty array, not null.
    EXPECT_TRUE(copy.is_array() && copy.empty());
}

TEST_F(SharedDocs, OnlyScreensOfTheSameControllerSizeAndColourMatch)
{
    // Screen 3 has another controller, so it never matches.
    makeScreens(4, true);
    // Screen 2 now has twice the width, so from screen 0 only screen 1 matches.
    store->screen(2)["Screen_Width"] = jInt(store->screen(0), "Screen_Width") * 2;
    EXPECT_EQ(MatchingShareScreens(store->screenList(), 0), QList<int>{1});
    store->screen(2)["Screen_Width"] = jInt(store->screen(0), "Screen_Width");
    // Gives screen 2 a colour different from screen 0's, 1 or 3. From screen 1, screen 2 then
    // fails on colour and screen 3 on controller.
    store->screen(2)["Screen_color"] = jInt(store->screen(0), "Screen_color") == 1 ? 3 : 1;
    EXPECT_EQ(MatchingShareScreens(store->screenList(), 1), QList<int>{0});
    // A source index past the list gives no match.
    EXPECT_TRUE(MatchingShareScreens(store->screenList(), 7).isEmpty());
}

TEST_F(SharedDocs, SharingReachesTheListedScreensOnly)
{
    makeScreens(4);
    // Screen 3 holds a program that happens to carry the same "Pro_idname".
    const QString id = idOf(0, 0);
    // Screen 3 is left unticked, so its program must stay untouched despite carrying the same id.
    store->program(3, 0)["Pro_idname"] = toStd(id);
    store->program(3, 0)["Pro_name"] = "Lobby";
    ASSERT_TRUE(store->SaveScreenProjectDoc(3));
    const Json before3 = fileOf(3);

    const ShareOutcome out = shareFrom0({{1, true}, {2, false}, {3, false}});
    // Screen 0 comes before screen 1, so the source is first in the program's list.
    EXPECT_EQ(srcs(jArr(out.program, "Pro_ShareList")), (QStringList{src(0), src(1)}));
    ASSERT_EQ(out.changes.size(), 2);
    EXPECT_FALSE(out.changes[0].appended); // the source keeps it in place
    EXPECT_EQ(out.changes[0].program, 0);
    EXPECT_TRUE(out.changes[1].appended);
    EXPECT_EQ(out.changes[1].screen, 1);
    // The copy lands after screen 1's own Program-1, at index 1.
    EXPECT_EQ(out.changes[1].program, 1);

    for (int s : {0, 1}) {
        const int p = FindProgramByIdName(store->programList(s), id);
        ASSERT_GE(p, 0) << s;
        const Json& program = store->program(s, p);
        // Shared copies carry show style 8. Unshared programs, such as Lobby below, keep 7.
        EXPECT_EQ(jInt(program, "Pro_showstyle"), 8);
        EXPECT_TRUE(jBool(program, "Pro_Shared"));
        EXPECT_EQ(jStr(program, "Pro_name"), QStringLiteral("Entrance"));
        EXPECT_EQ(fileOf(s)["Project"][size_t(p)], program); // written at once
    }
    // The unticked screen 2 keeps only its default program.
    EXPECT_EQ(names(store->programList(2)), QStringList{"Program-1"});
    EXPECT_EQ(jStr(store->program(3, 0), "Pro_name"), QStringLiteral("Lobby"));
    EXPECT_EQ(jInt(store->program(3, 0), "Pro_showstyle"), 7);
    // Screen 3's document is unchanged, so sharing never chose a screen by program id.
    EXPECT_EQ(fileOf(3), before3);

    // The shared-program file gains one entry with the same id and share list.
    const Json shared = ReadJsonFile(store->sharedProgramPath());
    ASSERT_EQ(shared["SharedProgram"].size(), 1u);
    EXPECT_EQ(jStr(shared["SharedProgram"][0], "Pro_idname"), id);
    EXPECT_EQ(srcs(shared["SharedProgram"][0]["Pro_ShareList"]), (QStringList{src(0), src(1)}));
}

TEST_F(SharedDocs, AListedScreensOwnProgramWithTheSameIdentityIsNoCopyOfIt)
{
    // Screen 1 holds a program of its own, "Lobby", that carries the same
    // "Pro_idname" as screen 0's "Entrance" (its programs were copied from
    // screen 0's once). Sharing "Entrance" with screen 1 adds it there and
    // leaves "Lobby"; unsharing and deleting everywhere take the shared copy
    // only.
    struct Case {
        const char* what;
        bool deleteEverywhere;
        bool sameIdentityAgain; // "Lobby" carries it again (as a document written before could)
        QStringList screen0, screen1; // the program names at the end
    };
    const Case cases[] = {
        {"unsharing", false, false, {"Entrance"}, {"Lobby"}},
        {"deleting everywhere", true, false, {"Program-1"}, {"Lobby"}},
        {"unsharing beside a program of the same identity", false, true, {"Entrance"}, {"Lobby"}},
        {"deleting everywhere beside a program of the same identity", true, true, {"Program-1"}, {"Lobby"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // projectFolder() is joined to the file name directly, so it ends with a separator.
        for (const QString& f : QDir(store->projectFolder()).entryList({QStringLiteral("QVLED*.pj")}, QDir::Files))
            QFile::remove(store->projectFolder() + f); // every case starts from new documents
        makeScreens(2);
        const QString id = idOf(0, 0);
        store->program(1, 0)["Pro_idname"] = toStd(id);
        store->program(1, 0)["Pro_name"] = "Lobby";
        ASSERT_TRUE(store->SaveScreenProjectDoc(1));

        const ShareOutcome out = shareFrom0({{1, true}});
        ASSERT_EQ(out.changes.size(), 2);
        EXPECT_TRUE(out.changes[1].appended);
        // Entrance is appended after Lobby, which stays first.
        EXPECT_EQ(names(fileOf(1)["Project"]), (QStringList{"Lobby", "Entrance"}));
        const Json lobby = fileOf(1)["Project"][0];
        EXPECT_EQ(jInt(lobby, "Pro_showstyle"), 7);
        EXPECT_NE(jStr(lobby, "Pro_idname"), id); // an identity of its own now
        EXPECT_EQ(jStr(fileOf(1)["Project"][1], "Pro_idname"), id);
        Json lobbyAtEnd = lobby;
        // Edit writes Lobby's old id back, and onDisk() confirms the edit was saved. This rebuilds
        // the clash for the last two cases.
        if (c.sameIdentityAgain) {
            ASSERT_TRUE(store->Edit(EditTarget::Program(1, 0), "Pro_idname", toStd(id)).onDisk());
            lobbyAtEnd["Pro_idname"] = toStd(id);
        }

        // Deleting everywhere removes screen 0's copy too. The expected names show screen 0 left
        // with a new Program-1.
        if (c.deleteEverywhere)
            DeleteSharedProgramEverywhereDocs(*store, 0, id, 0);
        else
            UnshareProgramDocs(*store, 0, id, 0);
        EXPECT_EQ(names(fileOf(0)["Project"]), c.screen0);
        EXPECT_EQ(names(fileOf(1)["Project"]), c.screen1);
        // In every case Lobby is unchanged field for field.
        EXPECT_EQ(fileOf(1)["Project"][0], lobbyAtEnd);
    }
}

TEST_F(SharedDocs, AProgramAlreadyRecordedKeepsOneEntry)
{
    makeScreens(2);
    // A program added as shared has its entry (with the screen keys) already.
    const AddResult added = store->AddProgram(0, 8);
    ASSERT_TRUE(added.added);
    ASSERT_EQ(store->sharedPrograms().size(), 1u);
    const Json list = BuildShareList(store->screenList(), 0, {{1, true}});
    ApplySharing(*store, 0, added.program, store->program(0, added.program), list);
    // Sharing it again updates the existing entry instead of adding a second one.
    ASSERT_EQ(store->sharedPrograms().size(), 1u);
    const Json& entry = store->sharedPrograms()[0];
    EXPECT_EQ(srcs(entry["Pro_ShareList"]), (QStringList{src(0), src(1)}));
    // The entry also carries the screen's size keys.
    EXPECT_EQ(jInt(entry, "Screen_Width"), jInt(store->screen(0), "Screen_Width"));
}

TEST_F(SharedDocs, AnAppendedCopyLeavesOutFilesThatAreGone)
{
    makeScreens(2);
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    QFile f(kept);
    // Created empty. gone.txt is never created.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Adds an area of type 1 to program 0 of screen 0.
    ASSERT_TRUE(store->AddArea(0, 0, 1).added);
    Json files = Json::array();
    files.push_back(Json{{"File_Name", toStd(dir.filePath(QStringLiteral("gone.txt")))}});
    files.push_back(Json{{"File_Name", toStd(kept)}});
    store->area(0, 0, 0)["Area_lstfile"] = files;
    shareFrom0({{1, true}});
    ASSERT_EQ(store->programCount(1), 2);
    // The copy is screen 1's second program, and the area keeps its index 0.
    const Json& copied = store->area(1, 1, 0)["Area_lstfile"];
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(jStr(copied[0], "File_Name"), kept);
}

TEST_F(SharedDocs, UnsharingKeepsTheSourceAndDeletesTheOtherCopies)
{
    makeScreens(3);
    // Screen 2 now holds two programs of its own before the copy arrives.
    store->AddProgram(2, 7); // screen 2 keeps a program of its own
    shareFrom0({{1, true}, {2, true}});
    const QString id = idOf(0, 0);
    ASSERT_EQ(store->programCount(1), 2);
    // Removes screen 1's own Program-1, leaving the shared copy at index 0.
    DeleteProgram(*store, 1, 0); // screen 1 holds nothing but the copy
    ASSERT_EQ(store->programCount(1), 1);

    const UnshareOutcome out = UnshareProgramDocs(*store, 0, id, 0);
    EXPECT_TRUE(out.entryRemoved);
    EXPECT_EQ(jInt(store->program(0, 0), "Pro_showstyle"), 7);
    EXPECT_TRUE(jArr(store->program(0, 0), "Pro_ShareList").empty());
    EXPECT_TRUE(jBool(store->program(0, 0), "Pro_Shared")); // keeps its value
    EXPECT_EQ(FindProgramByIdName(store->programList(1), id), -1);
    EXPECT_EQ(FindProgramByIdName(store->programList(2), id), -1);
    // Screen 1 would be left empty, so it gets a new default program and is listed here.
    EXPECT_EQ(out.defaultsAdded, QList<int>{1});
    EXPECT_EQ(names(store->programList(1)), QStringList{"Program-1"});
    EXPECT_NE(idOf(1, 0), id);
    // Screen 2 loses only the copy and keeps both of its own programs.
    EXPECT_EQ(names(store->programList(2)), (QStringList{"Program-1", "Program-2"}));
    EXPECT_EQ(fileOf(2)["Project"].size(), 2u);
    EXPECT_TRUE(ReadJsonFile(store->sharedProgramPath())["SharedProgram"].empty());
}

TEST_F(SharedDocs, WithoutItsEntryTheProgramsOwnListIsUsed)
{
    makeScreens(3);
    shareFrom0({{1, true}, {2, false}});
    const QString id = idOf(0, 0);
    // "ShareProgram.pj" lost the entry.
    ClearShareList(store->sharedPrograms());
    ASSERT_TRUE(store->saveSharedPrograms());

    // With no entry (-1), the copies are found through the program's own share list. The copy on
    // screen 1 is the second one found.
    const SharedCopies found = FindSharedCopies(*store, 0, id, 0);
    EXPECT_EQ(found.entry, -1);
    ASSERT_EQ(found.copies.size(), 2);
    EXPECT_EQ(found.copies[1].screen, 1);

    const UnshareOutcome out = UnshareProgramDocs(*store, 0, id, 0);
    EXPECT_FALSE(out.entryRemoved);
    EXPECT_EQ(jInt(store->program(0, 0), "Pro_showstyle"), 7);
    EXPECT_EQ(FindProgramByIdName(store->programList(1), id), -1);

    // A shared program with no list anywhere is still set free.
    store->program(2, 0)["Pro_showstyle"] = 8;
    UnshareProgramDocs(*store, 2, idOf(2, 0), 0);
    EXPECT_EQ(jInt(store->program(2, 0), "Pro_showstyle"), 7);
}

TEST_F(SharedDocs, DeletingEverywhereTakesTheSourceCopyToo)
{
    makeScreens(3);
    // Program-2 is what screen 0 keeps after the shared source is deleted.
    store->AddProgram(0, 7);
    shareFrom0({{1, true}, {2, true}});
    const QString id = idOf(0, 0);
    // Screen 2 is gone from the list since: it is skipped.
    store->screenList().erase(2);
    const UnshareOutcome out = DeleteSharedProgramEverywhereDocs(*store, 0, id, 0);
    // Only the copies on screens 0 and 1 are deleted.
    EXPECT_EQ(out.removed.size(), 2);
    EXPECT_EQ(names(store->programList(0)), QStringList{"Program-2"});
    EXPECT_EQ(names(store->programList(1)), QStringList{"Program-1"});
    EXPECT_TRUE(store->sharedPrograms().empty());
}

TEST(ProgramOps, DeleteArrayItemsCutsAtTheEnd)
{
    struct Case {
        int position, count;
        std::vector<int> want;
    };
    // A count that runs past the end stops at the end, as in 3 with 9. A position at or after the
    // end, a negative position and a count of 0 leave the array as it was.
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4}}, {2, 2, {0, 1, 4}}, {3, 9, {0, 1, 2}}, {5, 1, {0, 1, 2, 3, 4}},
        {7, 1, {0, 1, 2, 3, 4}}, {-1, 1, {0, 1, 2, 3, 4}}, {1, 0, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << "," << c.count);
        Json a = Json::array({0, 1, 2, 3, 4});
        DeleteArrayItems(a, c.position, c.count);
        EXPECT_EQ(a.get<std::vector<int>>(), c.want);
        QList<int> l{0, 1, 2, 3, 4};
        // The QList form must cut exactly as the Json form does.
        DeleteArrayItems(l, c.position, c.count);
        EXPECT_EQ(std::vector<int>(l.begin(), l.end()), c.want);
    }
}

TEST_F(SharedDocs, MovesStopAtTheEdgesAndWriteNothingThere)
{
    makeScreens(1);
    store->AddProgram(0, 7);
    store->AddProgram(0, 7);
    const QString path = jStr(store->screen(0), "Screen_ProjectName");
    ASSERT_TRUE(QFile::remove(path)); // so that any write would show
    // Moving the last program down or the first one up fails, and the missing file shows that
    // nothing was written.
    EXPECT_FALSE(MoveProgramItem(*store, 0, 2, +1));
    EXPECT_FALSE(MoveProgramItem(*store, 0, 0, -1));
    EXPECT_FALSE(QFileInfo::exists(path));
    // Swaps the first two programs and writes the document again.
    EXPECT_TRUE(MoveProgramItem(*store, 0, 0, +1));
    EXPECT_EQ(names(store->programList(0)), (QStringList{"Program-2", "Program-1", "Program-3"}));
    EXPECT_EQ(names(ReadJsonFile(path)["Project"]), (QStringList{"Program-2", "Program-1", "Program-3"}));

    // Program 1, which is Program-1 after the move, gets areas of type 1 and then type 3.
    ASSERT_TRUE(store->AddArea(0, 1, 1).added);
    ASSERT_TRUE(store->AddArea(0, 1, 3).added);
    // Area 1 is the last one, so moving it down fails.
    EXPECT_FALSE(MoveAreaItem(*store, 0, 1, 1, +1));
    EXPECT_TRUE(MoveAreaItem(*store, 0, 1, 1, -1));
    EXPECT_EQ(jInt(store->area(0, 1, 0), "Area_type"), 3);
    // Deletes the type-3 area now at index 0, and the file shows the type-1 area first.
    EXPECT_TRUE(DeleteAreaItem(*store, 0, 1, 0));
    EXPECT_EQ(jInt(ReadJsonFile(path)["Project"][1]["Pro_lstArea"][0], "Area_type"), 1);
}

TEST_F(SharedDocs, ProgramFilesAreCheckedAgainstTheScreen)
{
    makeScreens(2);
    // A local copy, so the store's screen 0 is not changed.
    Json screen = store->screen(0);
    screen["Screen_Width"] = 128;
    screen["Screen_Height"] = 32;
    screen["Screen_color"] = 2;
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString p = dir.filePath(QString::fromLatin1(name));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    };
    auto doc = [](int w, int h, int c) {
        return dumpJsonBytes(Json{{"Screen_Width", w}, {"Screen_Height", h}, {"Screen_color", c}, {"Project", Json::array()}});
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        ProgramFileCheck want;
    };
    // A file fits when its width, height and colour are all at most the screen's. With colour 3
    // against the screen's 2, the small file is too large on colour alone. Text that is not JSON,
    // a screen-list document and a Project holding a non-object are all rejected as not being
    // program documents.
    const Case cases[] = {
        {"small.pj", doc(64, 16, 1), ProgramFileCheck::Fits},
        {"same.pj", doc(128, 32, 2), ProgramFileCheck::Fits},
        {"wide.pj", doc(256, 32, 1), ProgramFileCheck::TooLarge},
        {"high.pj", doc(128, 64, 1), ProgramFileCheck::TooLarge},
        {"colour.pj", doc(64, 16, 3), ProgramFileCheck::TooLarge},
        {"text.pj", "not json at all", ProgramFileCheck::NotProgramDocument},
        {"list.pj", R"({"ScreenList": [], "GroupScreenList": []})", ProgramFileCheck::NotProgramDocument},
        {"bad.pj", R"({"Screen_Width": 8, "Screen_Height": 8, "Screen_color": 1, "Project": [1]})",
         ProgramFileCheck::NotProgramDocument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckProgramFile(write(c.name, c.bytes), screen), c.want);
    }
    // A file that does not exist counts as unreadable.
    EXPECT_EQ(CheckProgramFile(dir.filePath(QStringLiteral("none.pj")), screen), ProgramFileCheck::Unreadable);

    // Which screen keeps its programs in a file (the same file by any spelling).
    const QString file1 = jStr(store->screen(1), "Screen_ProjectName");
    // Goes up one folder and back down through projectlist, which names the same file only if the
    // document's folder is called projectlist.
    const QString spelled = QFileInfo(file1).absolutePath() + QStringLiteral("/../projectlist/") + QFileInfo(file1).fileName();
    EXPECT_EQ(ScreenUsingProgramFile(*store, spelled, 0), 1);
    // With screen 1 passed as the last argument, the answer is -1, so that screen is not counted.
    EXPECT_EQ(ScreenUsingProgramFile(*store, spelled, 1), -1);
    // .pj is added only to a name without a suffix; other suffixes are kept.
    EXPECT_EQ(WithProgramFileSuffix(QStringLiteral("/x/name")), QStringLiteral("/x/name.pj"));
    EXPECT_EQ(WithProgramFileSuffix(QStringLiteral("/x/name.json")), QStringLiteral("/x/name.json"));
}

TEST_F(SharedDocs, SaveAsThatCannotWriteKeepsThePreviousFile)
{
    makeScreens(1);
    const QString before = jStr(store->screen(0), "Screen_ProjectName");
    // The target folder does not exist, so the file cannot be written.
    const ProgramFileResult r = SaveProgramFileAs(*store, 0, dir.filePath(QStringLiteral("missing/folder/x.pj")));
    EXPECT_FALSE(r.done);
    // The screen keeps its previous document after the failure.
    EXPECT_EQ(jStr(store->screen(0), "Screen_ProjectName"), before);
    EXPECT_FALSE(store->takeWarnings().isEmpty()); // the operator is told
}
