// Results tied to their request, without widgets: a confirmed request
// writes what it registered into the screen found by its "Screen_src"
// (wherever that screen stands by then), through the edit path; a refused
// one, or an end for which nothing waits, changes nothing.
#include "maintenance/RequestResults.h"
#include "link/Payloads.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "support/JsonFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrova;
using kestrova::test::ReadJsonFile;

namespace {

class RequestResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<DocumentStore>(dir.path());
        store->ReadDeviceSP();
        // two screens, A and B, each with its own identity
        Json& list = store->screenList();
        ASSERT_GE(list.size(), 1u);
        list[0]["Screen_src"] = "SC-A";
        list[0]["Screen_scanstyle"] = 16;
        list[0]["Screen_scandata"] = 0;
        Json b = list[0];
        b["Screen_src"] = "SC-B";
        list.push_back(b);
        ASSERT_TRUE(store->saveScreenList());
        QObject::connect(store.get(), &DocumentStore::documentChanged, store.get(),
                         [this](const DocumentChange& c) { changes.push_back(c); });
    }
    Json disk(int s) const { return ReadJsonFile(store->screenListPath())["ScreenList"][size_t(s)]; }
    QByteArray diskBytes() const
    {
        QByteArray bytes;
        readWholeFile(store->screenListPath(), bytes);
        return bytes;
    }
    static PendingResult scan(const char* src, int style, int position)
    {
        return PendingResult{QString::fromLatin1(src), CommandId::WriteFile, SendKind::ScanFile,
                             {{"Screen_scanstyle", style}, {"Screen_scandata", position}}};
    }

    QTemporaryDir dir;
    std::unique_ptr<DocumentStore> store;
    std::vector<DocumentChange> changes;
    TRequestResults results;
};

} // namespace

TEST_F(RequestResultsTest, AConfirmedRequestStoresItsOwnResultOnItsOwnScreen)
{
    results.Register(*store, scan("SC-A", 4, 1));
    results.Register(*store, scan("SC-B", 8, 2));
    EXPECT_EQ(results.count(), 2);

    // B is refused: nothing of B's result is stored, and A's still waits
    EXPECT_FALSE(results.Finish(*store, "SC-B", CommandId::WriteFile, SendKind::ScanFile, false).applied);
    EXPECT_EQ(jInt(disk(1), "Screen_scanstyle"), 16);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(results.Waiting("SC-B"));

    // A moved in the list before its confirmation came: it is found by its identity
    std::swap(store->screenList()[0], store->screenList()[1]);
    ASSERT_TRUE(store->saveScreenList());
    const EditResult r = results.Finish(*store, "SC-A", CommandId::WriteFile, SendKind::ScanFile, true);
    EXPECT_TRUE(r.applied && r.saved);
    EXPECT_EQ(jInt(disk(1), "Screen_scanstyle"), 4);
    EXPECT_EQ(jInt(disk(1), "Screen_scandata"), 1);
    EXPECT_EQ(jInt(disk(0), "Screen_scanstyle"), 16);
    // through the edit path: one typed change of that screen
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(1));
    EXPECT_EQ(changes[0].keys, (QStringList{"Screen_scanstyle", "Screen_scandata"}));
    EXPECT_EQ(results.count(), 0);
}

TEST_F(RequestResultsTest, AnEndForWhichNothingWaitsChangesNothing)
{
    const QByteArray before = diskBytes();
    struct Case {
        const char* what;
        const char* src;
        int commandId;
        uint8_t sendKind;
    };
    results.Register(*store, scan("SC-A", 4, 1));
    const Case none[] = {
        {"another screen", "SC-B", CommandId::WriteFile, SendKind::ScanFile},
        {"another command", "SC-A", CommandId::SetPassword, SendKind::None},
        {"another kind of write", "SC-A", CommandId::WriteFile, SendKind::None},
        {"a screen that is not there", "SC-X", CommandId::WriteFile, SendKind::ScanFile},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(results.Finish(*store, QString::fromLatin1(c.src), c.commandId, c.sendKind, true).applied);
    }
    EXPECT_EQ(diskBytes(), before);
    EXPECT_TRUE(changes.empty());
    // A's result still waits for A's end, and is taken by it once only
    EXPECT_TRUE(results.Finish(*store, "SC-A", CommandId::WriteFile, SendKind::ScanFile, true).applied);
    EXPECT_FALSE(results.Finish(*store, "SC-A", CommandId::WriteFile, SendKind::ScanFile, true).applied);

    // a screen deleted before its confirmation: nothing is written anywhere
    results.Register(*store, scan("SC-B", 2, 3));
    store->removeScreen(1);
    EXPECT_FALSE(results.Finish(*store, "SC-B", CommandId::WriteFile, SendKind::ScanFile, true).applied);
    EXPECT_EQ(jInt(store->screen(0), "Screen_scanstyle"), 4);
}

TEST_F(RequestResultsTest, ANewRequestOfAScreenReplacesWhatAnEarlierOneLeft)
{
    results.Register(*store, scan("SC-A", 4, 1));
    results.Register(*store, PendingResult{"SC-A", CommandId::LockScreen, SendKind::None, {{"Screen_LockScreen", true}}});
    EXPECT_EQ(results.count(), 1);
    EXPECT_FALSE(results.Finish(*store, "SC-A", CommandId::WriteFile, SendKind::ScanFile, true).applied);
    EXPECT_TRUE(results.Finish(*store, "SC-A", CommandId::LockScreen, SendKind::None, true).applied);
    EXPECT_TRUE(jBool(disk(0), "Screen_LockScreen"));
    EXPECT_EQ(jInt(disk(0), "Screen_scanstyle"), 16);

    // a result without a screen or without keys is not kept
    results.Register(*store, PendingResult{QString(), CommandId::LockScreen, SendKind::None, {{"Screen_LockScreen", false}}});
    results.Register(*store, PendingResult{"SC-B", CommandId::LockScreen, SendKind::None, {}});
    EXPECT_EQ(results.count(), 0);
}

TEST_F(RequestResultsTest, AnEditMadeWhileTheRequestRanStands)
{
    // Screen A as it is when the request starts: a level the dialog cannot
    // show (99, sent as 15), timed mode, no first row yet.
    Json& a = store->screenList()[0];
    a["Screen_Light"] = 99;
    a["Screen_AdjustLightMode"] = 1;
    a["Screen_LightTime2"] = "09:00";
    a.erase("Screen_LightTime1");
    a.erase("Screen_LightValue1");
    ASSERT_TRUE(store->saveScreenList());
    results.Register(*store, PendingResult{"SC-A", CommandId::Brightness, SendKind::None,
                                           {{"Screen_Light", 15},
                                            {"Screen_AdjustLightMode", 0},
                                            {"Screen_LightTime1", "06:30"},
                                            {"Screen_LightValue1", 3},
                                            {"Screen_LightTime2", "10:00"}},
                                           QStringLiteral("Send brightness adjustment command")});

    // While the controller has not answered, the operator edits (each edit stored at once).
    struct Meanwhile {
        const char* key;
        Json value;
    };
    const Meanwhile edits[] = {
        {"Screen_Light", 8},              // a key the request sets: the edit stands
        {"Screen_LightValue1", 7},        // a key the record did not hold then: the edit stands
        {"Screen_LightTime2", "11:00"},   // edited, then back to what it held: the result is written
        {"Screen_LightTime2", "09:00"},
    };
    for (const Meanwhile& e : edits)
        ASSERT_TRUE(store->Edit(EditTarget::Screen(0), e.key, e.value).saved) << e.key;
    changes.clear();

    const EditResult r = results.Finish(*store, "SC-A", CommandId::Brightness, SendKind::None, true);
    EXPECT_TRUE(r.applied && r.saved);
    const Json saved = disk(0);
    struct Expect {
        const char* key;
        Json value;
    };
    const Expect expected[] = {
        {"Screen_Light", 8},              // the operator's
        {"Screen_AdjustLightMode", 0},    // untouched meanwhile: the confirmed value
        {"Screen_LightTime1", "06:30"},   // still missing meanwhile: the confirmed value
        {"Screen_LightValue1", 7},        // the operator's
        {"Screen_LightTime2", "10:00"},   // holds what it held: the confirmed value
    };
    for (const Expect& e : expected)
        EXPECT_EQ(saved[e.key], e.value) << e.key;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].keys, (QStringList{"Screen_AdjustLightMode", "Screen_LightTime1", "Screen_LightTime2"}));

    // Every key edited meanwhile: nothing is written.
    ASSERT_TRUE(store->Edit(EditTarget::Screen(1), "Screen_LockProgram", "").applied);
    results.Register(*store, PendingResult{"SC-B", CommandId::LockProgram, SendKind::None,
                                           {{"Screen_LockProgram", "P001"}}});
    ASSERT_TRUE(store->Edit(EditTarget::Screen(1), "Screen_LockProgram", "P002").saved);
    const QByteArray before = diskBytes();
    changes.clear();
    EXPECT_FALSE(results.Finish(*store, "SC-B", CommandId::LockProgram, SendKind::None, true).applied);
    EXPECT_EQ(diskBytes(), before);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(results.count(), 0);
}

TEST(ChangedKeys, WhatACopyOfARecordChanged)
{
    const Json before = {{"Screen_Light", 99}, {"Screen_AdjustLightMode", 0}, {"Screen_name", "A"}};
    Json after = before;
    EXPECT_TRUE(ChangedKeys(before, after).empty());
    after["Screen_Light"] = 15;
    after["Screen_LightTime1"] = "06:30"; // a key the record did not have
    const KeyValues changed = ChangedKeys(before, after);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], (std::pair<std::string, Json>{"Screen_Light", 15}));
    EXPECT_EQ(changed[1], (std::pair<std::string, Json>{"Screen_LightTime1", "06:30"}));
    // a value of another type is another value
    after = before;
    after["Screen_AdjustLightMode"] = false;
    EXPECT_EQ(ChangedKeys(before, after).size(), 1u);
}
