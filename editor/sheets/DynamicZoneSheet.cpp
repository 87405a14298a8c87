/*
 * Builds the dynamic zone sheet by handing object names to the shared TZoneSheet builders. It
 * creates a five-action file tool bar, a display group with the name, effect and line rows, the
 * file list group that holds that bar, a running-state group and a voice panel, and adds them to
 * the body in that order. The strings given here are the names that later control<...>() lookups
 * use. A renamed string must therefore change in every lookup of it.
 */
#include "editor/sheets/DynamicZoneSheet.h"

#include "editor/controls/EffectListDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

namespace kestrova {

// The macro only marks each caption for translation in the "Kestrova" context. QT_TRANSLATE_NOOP
// yields the source text unchanged, so translation happens wherever the caption is finally shown.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

TDynamicZoneSheet::TDynamicZoneSheet(TFrm_Main& main, QWidget* parent)
    : TZoneSheet(main, ZoneSheet::Dynamic, "tntbsht_Dynamic", parent)
{
    QToolBar* bar = fileToolBar("tntlbr_AreaDY", {{"tnttlbtn_AreaDY_OpenList", N("Open")},
                                                  {"tnttlbtn_AreaDY_Text", N("Text")},
                                                  {"tnttlbtn_AreaDY_UpList", N("Up")},
                                                  {"tnttlbtn_AreaDY_DownList", N("Down")},
                                                  {"tnttlbtn_AreaDY_DelFile", N("Delete")}});
    QGroupBox* show = group("tntgrpbx_AreaDY_Show", N("Display"));
    buildNameRow(show, "tntedtAreaDY_Name", "tntlbl_AreaDY_Name");
    buildEffectRows(show, {.effect = "tntcomb_AreaDY_ShowStyle",
                           .speed = "tntcomb_AreaDY_ShowSpeed",
                           .stay = "rzspnedt_AreaDY_StayTime",
                           .clear = "tntcomb_AreaDY_ClearStyle",
                           .clearLabel = "tntlbl_AreaDY_ClearStyle",
                           .repeat = "rzspnedt_AreaDY_RepeatTimes"});
    // This must run after buildEffectRows, because control<QComboBox> finds the show-style combo
    // by the object name that call has just given it.
    OwnerDrawEffectList(control<QComboBox>("tntcomb_AreaDY_ShowStyle"));
    buildLineRows(show, {"tntcomb_AreaDY_SingleLine", "tntcomb_AreaDY_NewLine", "rzspnedt_AreaDY_LineSpace"});
    addToBody(show);
    addToBody(buildFileGroup("tntlst_AreaDY_FileList", bar), true);
    addToBody(buildStateGroup({"tntgrpbx_AreaDY_State", "tntlbl_AreaDY_Status", "tntcbb_AreaDY_Status",
                               "tntlbl_AreaDY_WaitOutTm", "rzspnedt_AreaDY_WaitOutTm", "AreaDY_Status",
                               "AreaDY_TimeOut"}));
    addToBody(buildVoicePanel({"tntpnl_DySound", "chk_DySoundPlayVoice", "cbb_DySoundType",
                                       "cbb_DySoundVolume", "cbb_DySoundSpeed", "cbb_DySoundMode",
                                       "cbb_DySoundTimes", "mmo_DySoundData"}));
    // The trailing stretch takes the spare height, so the groups stay packed at the top of a tall
    // sheet.
    body()->addStretch(1);
}

} // namespace kestrova
