// The edit path of the document store: one call, one save, one typed change;
// all keys or none; a failed save told once while the change stays in memory.
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/Zones.h"
#include "support/JsonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrova;
using kestrova::test::ReadJsonFile;

namespace {

class EditPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The store works on a fresh temporary folder for each test. The load writes the default
        // documents there: one screen with one program. The two zones added next are a font zone
        // at index 0 and a temperature zone at index 1.
        store = std::make_unique<DocumentStore>(dir.path());
        store->ReadDeviceSP();
        ASSERT_TRUE(store->AddArea(0, 0, AreaFont).added);
        ASSERT_TRUE(store->AddArea(0, 0, AreaTemperature).added);
        // The connection is made only after the two zones are added, so `changes` holds only what
        // the test itself does. The store is the context object, so the connection ends when the
        // store is destroyed.
        QObject::connect(store.get(), &DocumentStore::documentChanged, store.get(),
                         [this](const DocumentChange& c) { changes.push_back(c); });
        // Warnings raised during setup are drained here, so the warning counts in the tests start
        // at zero.
        store->takeWarnings();
    }
    // The program document's path is read from the screen record on every call. A test that
    // reassigns Screen_ProjectName therefore redirects both the store's saves and diskZone.
    QString docPath() const { return jStr(store->screen(0), "Screen_ProjectName"); }
    // This reads the file on disk, not the store's memory, so it shows what was actually saved.
    // The zone list read is that of program 0.
    Json diskZone(int z) const { return ReadJsonFile(docPath())["Project"][0]["Pro_lstArea"][size_t(z)]; }

    QTemporaryDir dir;
    std::unique_ptr<DocumentStore> store;
    std::vector<DocumentChange> changes;
};

} // namespace

TEST_F(EditPathTest, OneEditOfSeveralKeysIsOneSaveAndOneTypedChange)
{
    // The target is screen 0, program 0, zone 1, which is the temperature zone.
    const EditResult r = store->Edit(EditTarget::Zone(0, 0, 1), {{"Area_X", 12}, {"Area_Y", 0}, {"Area_Width", 40}});
    EXPECT_TRUE(r.applied);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.saved);
    // Three keys in one call give exactly one change entry, not one per key.
    ASSERT_EQ(changes.size(), 1u);
    const DocumentChange& c = changes[0];
    EXPECT_EQ(c.kind, ChangeKind::Keys);
    EXPECT_EQ(c.target, EditTarget::Zone(0, 0, 1));
    // "Area_Y" was 0 already: only what changed is reported.
    EXPECT_EQ(c.keys, (QStringList{"Area_X", "Area_Width"}));
    EXPECT_TRUE(c.touches("Area_X"));
    EXPECT_FALSE(c.touches("Area_Y"));
    EXPECT_TRUE(c.saved);
    EXPECT_EQ(diskZone(1)["Area_X"], 12);
    EXPECT_EQ(diskZone(1)["Area_Width"], 40);

    // The same values again: nothing is written and nothing is told.
    ASSERT_TRUE(QFile::remove(docPath()));
    const EditResult same = store->Edit(EditTarget::Zone(0, 0, 1), "Area_X", 12);
    EXPECT_TRUE(same.applied);
    EXPECT_FALSE(same.changed);
    EXPECT_FALSE(QFileInfo::exists(docPath()));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(EditPathTest, AnEditIsStoredWholeOrNotAtAll)
{
    // This snapshot of program document 0 is compared after each refused edit to prove that no key
    // of a refused edit stays.
    const Json before = store->projectDocument(0);
    struct Case {
        const char* what;
        EditTarget target;
        KeyValues values;
    };
    // The first five cases name targets that do not exist: only zones 0 and 1, one program and one
    // screen exist, and zone 0 has no file entries. The rest pair a valid Pro_name or Area_X with
    // a bad second key, so Pro_name "Evening" and Area_X 3 must not be applied either. In JSON
    // Pointer syntax "~" may only be followed by 0 or 1.
    const Case refused[] = {
        {"no such zone", EditTarget::Zone(0, 0, 2), {{"Area_X", 1}}},
        {"no such program", EditTarget::Program(0, 3), {{"Pro_name", "x"}}},
        {"no such screen", EditTarget::Screen(4), {{"Screen_name", "x"}}},
        {"no such file entry", EditTarget::FileEntry(0, 0, 0, 0), {{"File_Name", "x"}}},
        {"a negative program", EditTarget::Zone(0, -1, 0), {{"Area_X", 1}}},
        {"one key of two has no parent", EditTarget::Program(0, 0),
         {{"Pro_name", "Evening"}, {"/Pro_lstPeriodSetting/0/Period_staHour", 8}}},
        {"a malformed path", EditTarget::Program(0, 0), {{"Pro_name", "Evening"}, {"/a~9", 1}}},
        {"an empty key", EditTarget::Zone(0, 0, 0), {{"Area_X", 3}, {"", 1}}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(store->Edit(c.target, c.values).applied) << c.what;
        EXPECT_EQ(store->projectDocument(0), before) << c.what;
    }
    EXPECT_TRUE(changes.empty());
    // Comparing the disk file with the snapshot shows that no refused edit was saved.
    EXPECT_EQ(ReadJsonFile(docPath()), before);

    // A nested key whose parent is there: the border block of the program.
    const EditResult r = store->Edit(EditTarget::Program(0, 0), {{"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                                                 {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 3}});
    ASSERT_TRUE(r.saved);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].touches("Pro_tagFrameSetting"));
    EXPECT_EQ(ReadJsonFile(docPath())["Project"][0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"], 3);
}

TEST_F(EditPathTest, ScreensEditTheScreenListAndBatchesStayInOneDocument)
{
    // A screen target is written to the screen list file, not to the program document.
    ASSERT_TRUE(store->Edit(EditTarget::Screen(0), "Screen_name", "Gate").saved);
    EXPECT_EQ(ReadJsonFile(store->screenListPath())["ScreenList"][0]["Screen_name"], "Gate");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].target.kind, EditTargetKind::Screen);

    // A batch spanning the screen list and a program document is refused whole.
    changes.clear();
    // Each entry is valid alone, but the batch spans two files, so it is refused whole.
    // Screen_SelectStatus keeps its true value.
    EXPECT_FALSE(store->EditMany({{EditTarget::Screen(0), {{"Screen_SelectStatus", false}}},
                                  {EditTarget::Program(0, 0), {{"Pro_SelectStatus", false}}}})
                     .applied);
    EXPECT_TRUE(jBool(store->screen(0), "Screen_SelectStatus"));
    EXPECT_TRUE(changes.empty());

    // Two zones of one document: one save, one change each.
    ASSERT_TRUE(QFile::remove(docPath()));
    const EditResult r = store->EditMany({{EditTarget::Zone(0, 0, 0), {{"Area_Name", "Left"}}},
                                          {EditTarget::Zone(0, 0, 1), {{"Area_Name", "Right"}}}});
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(diskZone(0)["Area_Name"], "Left");
    EXPECT_EQ(diskZone(1)["Area_Name"], "Right");
    // A batch gives one change per target, in the order of the batch.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].target, EditTarget::Zone(0, 0, 1));
}

TEST_F(EditPathTest, ScreensAndGroupsComeAndGoThroughTheScreenList)
{
    auto onDisk = [this] { return ReadJsonFile(store->screenListPath()); };
    // A screen is appended, without a program document until the next load.
    Json second = store->screen(0);
    second["Screen_src"] = "SC2";
    // Inserting before an existing screen is refused. Position -1 appends, and the result's
    // position reports the new index.
    EXPECT_FALSE(store->Insert(EditTarget::Screen(0), second).applied); // not before another screen
    const EditResult added = store->Insert(EditTarget::Screen(-1), second);
    ASSERT_TRUE(added.saved);
    EXPECT_EQ(added.position, 1);
    EXPECT_EQ(onDisk()["ScreenList"][1]["Screen_src"], "SC2");
    // The new screen has no program document yet, so the count stays at 1.
    EXPECT_EQ(store->documentCount(), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, ChangeKind::Added);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(1));

    // Groups: added, a key of one of them, removed by position.
    changes.clear();
    for (const char* name : {"Hall", "Yard"})
        ASSERT_TRUE(store->Insert(EditTarget::Group(-1), Json{{"AbsoluteIndex", 1}, {"Text", name}}).saved);
    ASSERT_TRUE(store->Edit(EditTarget::Group(1), "Text", "Garden").saved);
    EXPECT_EQ(onDisk()["GroupScreenList"][0]["Text"], "Hall");
    EXPECT_EQ(onDisk()["GroupScreenList"][1]["Text"], "Garden");
    ASSERT_TRUE(store->Remove(EditTarget::Group(0)).saved);
    ASSERT_EQ(onDisk()["GroupScreenList"].size(), 1u);
    EXPECT_EQ(onDisk()["GroupScreenList"][0]["Text"], "Garden");
    EXPECT_FALSE(store->Edit(EditTarget::Group(1), "Text", "x").applied); // no such group
    // The four changes are two Added, one Keys and one Removed. The edit of Group(1) after the
    // removal finds only one group left and adds none.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[2].target, EditTarget::Group(1));
    EXPECT_TRUE(changes[2].touches("Text"));
    EXPECT_EQ(changes[3].kind, ChangeKind::Removed);
    // a screen and a group in one batch: one document
    EXPECT_TRUE(store->EditMany({{EditTarget::Screen(1), {{"ParentIndex", 1}}},
                                 {EditTarget::Group(0), {{"Level", 0}}}})
                    .saved);

    // The first screen leaves with its program document; its file stays.
    changes.clear();
    // The path is taken before the removal, because docPath reads screen 0, which is SC2
    // afterwards.
    const QString document = docPath();
    ASSERT_TRUE(store->Remove(EditTarget::Screen(0)).saved);
    EXPECT_EQ(store->screenCount(), 1);
    // The removed screen's document leaves with it, and SC2 never had one, so no document remains.
    EXPECT_EQ(store->documentCount(), 0);
    EXPECT_EQ(onDisk()["ScreenList"].size(), 1u);
    EXPECT_EQ(onDisk()["ScreenList"][0]["Screen_src"], "SC2");
    EXPECT_TRUE(QFileInfo::exists(document));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, ChangeKind::Removed);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(0));
}

TEST_F(EditPathTest, AFailedSaveIsToldOnceAndTheChangeStaysForTheNextSave)
{
    const QString real = docPath();
    // The document's folder is a file: no save can succeed.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Only the in-memory record is redirected; the screen list file is not touched.
    store->screen(0)["Screen_ProjectName"] = toStd(dir.filePath(QStringLiteral("blocker/doc.pj")));

    EditResult r = store->Edit(EditTarget::Zone(0, 0, 0), "Area_X", 5);
    EXPECT_TRUE(r.applied);
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].saved);
    EXPECT_EQ(jInt(store->area(0, 0, 0), "Area_X"), 5); // kept in memory
    EXPECT_EQ(store->warnings().size(), 1);
    r = store->Edit(EditTarget::Zone(0, 0, 0), "Area_Y", 6);
    EXPECT_FALSE(r.saved);
    // A second failure while the document is still unsaved raises no new warning.
    EXPECT_EQ(store->warnings().size(), 1); // not told again

    // The document can be written again: an edit that changes nothing still
    // writes what the failed saves kept in memory.
    store->screen(0)["Screen_ProjectName"] = toStd(real);
    // Area_Y is already 6 in memory from the failed edit, so nothing changes. The store still
    // saves because the document holds changes that were never written.
    r = store->Edit(EditTarget::Zone(0, 0, 0), "Area_Y", 6);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(diskZone(0)["Area_X"], 5);
    EXPECT_EQ(diskZone(0)["Area_Y"], 6);
    // ... and the next failure is told again.
    store->screen(0)["Screen_ProjectName"] = toStd(dir.filePath(QStringLiteral("blocker/doc.pj")));
    store->Edit(EditTarget::Zone(0, 0, 0), "Area_X", 7);
    // After the successful save, the next failure counts as new: one warning before, plus one.
    EXPECT_EQ(store->warnings().size(), 2);
}

TEST_F(EditPathTest, StructuralEditsReportWhereTheyHappened)
{
    const Json file1 = {{"File_Name", "/tmp/a.txt"}, {"File_Style", 5}};
    const Json file2 = {{"File_Name", "/tmp/b.bmp"}, {"File_Style", 7}};
    // Position -1 appends; into the empty file list of zone 0 that gives position 0.
    EditResult r = store->Insert(EditTarget::FileEntry(0, 0, 0, -1), file1);
    EXPECT_EQ(r.position, 0);
    // Inserting at 0 puts file2 in front and shifts file1 to index 1. The change names where the
    // entry landed.
    r = store->Insert(EditTarget::FileEntry(0, 0, 0, 0), file2); // in front
    EXPECT_EQ(r.position, 0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].kind, ChangeKind::Added);
    EXPECT_EQ(changes[1].target, EditTarget::FileEntry(0, 0, 0, 0));
    // A file entry target lies within its own zone's target only.
    EXPECT_TRUE(changes[1].target.within(EditTarget::Zone(0, 0, 0)));
    EXPECT_FALSE(changes[1].target.within(EditTarget::Zone(0, 0, 1)));
    EXPECT_EQ(diskZone(0)["Area_lstfile"], Json::array({file2, file1}));

    // Moving by +1 exchanges entries 0 and 1. movedTo reports the new index, 1.
    r = store->Move(EditTarget::FileEntry(0, 0, 0, 0), +1);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(changes.back().kind, ChangeKind::Moved);
    EXPECT_EQ(changes.back().movedTo, 1);
    EXPECT_EQ(diskZone(0)["Area_lstfile"], Json::array({file1, file2}));
    // The last entry cannot move past the end, and the move does not wrap around.
    EXPECT_FALSE(store->Move(EditTarget::FileEntry(0, 0, 0, 1), +1).applied); // at the edge

    ASSERT_TRUE(store->Edit(EditTarget::FileEntry(0, 0, 0, 1), "File_ShowStyle", 1).saved);
    EXPECT_EQ(diskZone(0)["Area_lstfile"][1]["File_ShowStyle"], 1);

    // Removing zone 0 shifts the temperature zone down to index 0. That is why diskZone(0) is a
    // temperature zone and Zone(0, 0, 1) no longer exists.
    r = store->Remove(EditTarget::Zone(0, 0, 0));
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(changes.back().kind, ChangeKind::Removed);
    EXPECT_EQ(store->areaCount(0, 0), 1);
    EXPECT_EQ(jInt(diskZone(0), "Area_type"), AreaTemperature);
    EXPECT_FALSE(store->Remove(EditTarget::Zone(0, 0, 1)).applied);
    EXPECT_FALSE(store->Insert(EditTarget::Zone(0, 0, -1), Json::array()).applied); // not an object
    EXPECT_FALSE(store->Insert(EditTarget::Screen(0), Json::object()).applied);     // screens: the screen list dialog
}
