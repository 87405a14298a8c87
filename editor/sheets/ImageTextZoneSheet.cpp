/*
 * Builds the image/text zone sheet: its own six-action file tool bar, a display group with name
 * and effect rows, and the file list group holding that bar. The bar's text action is kept as the
 * sheet's text button and starts hidden. Both the show-style and clear-style combos get the
 * owner-drawn effect list. The sheet has no line rows, state group or voice panel.
 */
#include "editor/sheets/ImageTextZoneSheet.h"

#include "editor/controls/EffectListDelegate.h"

#include <QComboBox>

#include <QAction>
#include <QGroupBox>
#include <QToolBar>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

TImageTextZoneSheet::TImageTextZoneSheet(TFrm_Main& main, QWidget* parent)
    : TZoneSheet(main, ZoneSheet::TW2, "tntbsht_TW2", parent)
{
    QToolBar* bar = fileToolBar("tlbr_TW2", {{"tlbtn_TW2_OpenList", N("Open")},
                                             {"tlbtn_TW2_Text", N("Text")},
                                             {"tlbtn_TW2_SingleText", N("Subtitle")},
                                             {"tlbtn_TW2_UpList", N("Up")},
                                             {"tlbtn_TW2_DownList", N("Down")},
                                             {"tlbtn_TW2_DelFile", N("Delete")}});
    // This lookup relies on fileToolBar naming each action by the first string of its pair, so it
    // finds the action created for "Text".
    m_text = bar->findChild<QAction*>(QStringLiteral("tlbtn_TW2_Text"));
    m_text->setVisible(false); // shown once an image/text zone is shown
    QGroupBox* show = group("grp_TW2_Show", N("Display"));
    buildNameRow(show, "edt_TW2_Name", "lbl_TW2_Name");
    buildEffectRows(show, {.effect = "cbb_TW2_ShowStyle",
                           .speed = "cbb_TW2_ShowSpeed",
                           .stay = "rzspnedt_TW2_StayTime",
                           .clear = "cbb_TW2_ClearStyle",
                           .clearLabel = "lbl_TW2_ClearStyle",
                           .repeat = "rzspnedt_TW2_RepeatTimes"});
    // Both combos are looked up by name after buildEffectRows has created them, so this loop must
    // stay after that call.
    for (const char* name : {"cbb_TW2_ShowStyle", "cbb_TW2_ClearStyle"})
        OwnerDrawEffectList(control<QComboBox>(name));
    addToBody(show);
    addToBody(buildFileGroup("lst_TW2_FileList", bar), true);
    body()->addStretch(1);
}

} // namespace kestrova
