#pragma once
// A main window showing one zone of a kind on its sheet, for the tests of
// the zone sheets; and a list entry picked with the mouse from the list's
// pop-up (one change, where the keys would pass every entry on the way).
#include "test_sheet_fixture.h"

#include "model/Zones.h"
#include "support/ConvertFixtures.h"


namespace kestrova::test {

class ZoneSheetTest : public MainWindowTest {
protected:
    // A full-colour screen whose controller has voice (QV-M16), with one
    // zone of the kind; zones with file lists hold one entry. The zone is
    // selected in the tree.
    std::unique_ptr<TFrm_Main> withZone(int kind, QString folder = {})
    {
        auto w = open(true, folder);
        QApplication::setActiveWindow(w.get());
        DocumentStore& st = w->store();
        EXPECT_TRUE(st.Edit(EditTarget::Screen(0), {{"Screen_control", 92}, {"Screen_color", 3}}).applied);
        w->ReadDeviceSP();
        layoutProgram(*w, 128, 64, 0, {{kind, QRect(0, 0, 64, 32)}});
        if (AreaHasFileList(kind)) {
            EXPECT_TRUE(st.Edit(EditTarget::Zone(0, 0, 0), "Area_lstfile",
                                Json::array({MakeZoneFileEntry(path(QStringLiteral("Documents/a.txt")), 5)}))
                            .applied);
        }
        selectZone(*w);
        return w;
    }
    void selectZone(TFrm_Main& w, int zone = 0)
    {
        // As after the screen parameters dialog: the screen is shown afresh.
        w.treeClickState() = TreeClickState{};
        clickNode(w, treeOf(w)->topLevelItem(0)->child(0)->child(zone));
    }
    // Stored values the sheet should show: written, then the zone shown again.
    void storeAndReshow(TFrm_Main& w, const KeyValues& kv)
    {
        ASSERT_TRUE(w.store().Edit(EditTarget::Zone(0, 0, 0), kv).applied);
        clickNode(w, treeOf(w)->topLevelItem(0));
        selectZone(w);
    }
};

// The operator clicks the list, which takes the focus, and the entry in its pop-up.
inline void PickFromPopup(QComboBox* list, int row)
{
    ASSERT_NE(list, nullptr);
    focusControl(list);
    PickInPopup(list, row);
}

} // namespace kestrova::test
