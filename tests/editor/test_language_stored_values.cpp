// A change of the interface language refills the sheets' lists; the next edit
// of the sheet keeps on disk the stored values those lists cannot show.
#include "test_zone_sheet_fixture.h"

#include "convert/BorderPatterns.h"
#include "editor/sheets/PropertySheet.h"

#include <QStackedWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Extends the zone-sheet fixture by loading border bitmaps after the base set-up. switchLanguage
// calls the language-menu handler directly with an entry of languageItems, then pumps events so
// the sheets' lists are refilled.
class LanguageValuesTest : public ZoneSheetTest {
protected:
    void SetUp() override
    {
        ZoneSheetTest::SetUp();
        LoadBorderBitmaps(23, 47);
    }
    void switchLanguage(TFrm_Main& w, int language)
    {
        // The handler is called with the action itself, and pump() lets the resulting refill run
        // before the test goes on.
        w.L_LanguageClick(w.languageItems[language]);
        pump();
    }
    // A border that is on, with a pattern, speed and effect no list shows.
    static KeyValues borderNoListShows()
    {
        // Each key is a JSON pointer into the first entry of the program's Pro_tagFrameSetting.
        return {{"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},  {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 0},
                {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 99}, {"/Pro_tagFrameSetting/0/Pro_Frame_DispSpeed", 30},
                {"/Pro_tagFrameSetting/0/Pro_Frame_DispStype", 9}, {"/Pro_tagFrameSetting/0/Pro_Frame_DispColor", 2},
                {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 1}};
    }
};

} // namespace

TEST_F(LanguageValuesTest, TheBorderKeepsValuesItsListsCannotShowAcrossALanguageChange)
{
    auto w = withZone(1);
    // The values are written through the store, not through the sheet's controls, so no control
    // ever held them.
    ASSERT_TRUE(w->store().Edit(EditTarget::Program(0, 0), borderNoListShows()).applied);
    // shown from the program node, and from a zone node before the program is shown again
    for (const bool fromZone : {false, true}) {
        SCOPED_TRACE(fromZone ? "language changed on a zone" : "language changed on the program");
        if (fromZone)
            selectZone(*w);
        else {
            // The tree's click state is cleared before the program node is clicked.
            w->treeClickState() = TreeClickState{};
            clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        }
        const Json before = programOnDisk(*w);
        // The language goes to item 10 and back to item 1, so every list is refilled twice.
        switchLanguage(*w, 10);
        switchLanguage(*w, 1);
        if (fromZone) {
            w->treeClickState() = TreeClickState{};
            clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        }
        // Typing a name is an edit of the sheet, which writes the program back to disk; the border
        // settings must come through that write unchanged.
        operate(named(*w, "tntedtPro_Name"), Input::type(fromZone ? QStringLiteral("Edge") : QStringLiteral("Rim")));
        const Json after = programOnDisk(*w);
        EXPECT_EQ(after["Pro_name"], fromZone ? "Edge" : "Rim");
        EXPECT_EQ(after["Pro_tagFrameSetting"].dump(), before["Pro_tagFrameSetting"].dump());
    }
}

TEST_F(LanguageValuesTest, EveryZoneSheetKeepsValuesItsListsCannotShowAcrossALanguageChange)
{
    // A fresh window is opened for each zone kind in the list.
    for (int kind : {0, 1, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        auto w = withZone(kind);
        auto* sheet = qobject_cast<TPropertySheet*>(w->PropertyPage->currentWidget());
        ASSERT_NE(sheet, nullptr);
        KeyValues outOfLists;
        const char* nameControl = nullptr;
        // The rows are walked once: the row keyed Area_Name supplies the control to type into, and
        // every list-type row gets the value 99 stored for its key.
        for (const SheetRow& r : sheet->rows()) {
            if (!r.key)
                continue;
            if (std::string(r.key) == "Area_Name")
                nameControl = r.control;
            // These four row kinds are the ones whose value is chosen from a list.
            if (r.kind == RowKind::ListIndex || r.kind == RowKind::ListIndexFrom1 || r.kind == RowKind::Effect
                || r.kind == RowKind::ColorList)
                outOfLists.emplace_back(r.key, 99);
        }
        ASSERT_NE(nameControl, nullptr);
        // The out-of-list values are stored, and the sheet is shown again so the refilled lists
        // meet them.
        storeAndReshow(*w, outOfLists);
        const Json before = zoneOnDisk(*w, 0);
        switchLanguage(*w, 10);
        switchLanguage(*w, 1);
        operate(named(*w, nameControl), Input::type(QStringLiteral("Zone")));
        Json after = zoneOnDisk(*w, 0);
        EXPECT_EQ(after["Area_Name"], "Zone");
        // Area_Name is copied back from before, so the comparison of the whole zone checks that
        // nothing but the name changed.
        after["Area_Name"] = before["Area_Name"];
        // Both sides are dumped with an indent of 1, so the two zones are compared as text laid
        // out one value per line.
        EXPECT_EQ(after.dump(1), before.dump(1));
    }
}
