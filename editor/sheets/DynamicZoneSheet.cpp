#include "editor/sheets/DynamicZoneSheet.h"

#include "editor/controls/SpinEditEx.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

TDynamicZoneSheet::TDynamicZoneSheet(TFrm_Main& main, QWidget* parent)
    : TZoneSheet(main, ZoneSheet::Dynamic, "tntbsht_Dynamic", parent)
{
    buildNameGroup("tntedtAreaDY_Name", "tntlbl_AreaDY_Name");
    QToolBar* bar = fileToolBar("tntlbr_AreaDY", {{"tnttlbtn_AreaDY_OpenList", N("Open")},
                                                  {"tnttlbtn_AreaDY_Text", N("Text")},
                                                  {"tnttlbtn_AreaDY_UpList", N("Up")},
                                                  {"tnttlbtn_AreaDY_DownList", N("Down")},
                                                  {"tnttlbtn_AreaDY_DelFile", N("Delete")}});
    addToBody(buildFileGroup("tntlst_AreaDY_FileList", bar), true);
    QGroupBox* show = group("tntgrpbx_AreaDY_Show", N("Display"));
    buildEffectRows(show, {.effect = "tntcomb_AreaDY_ShowStyle",
                           .speed = "tntcomb_AreaDY_ShowSpeed",
                           .stay = "rzspnedt_AreaDY_StayTime",
                           .clear = "tntcomb_AreaDY_ClearStyle",
                           .clearLabel = "tntlbl_AreaDY_ClearStyle",
                           .repeat = "rzspnedt_AreaDY_RepeatTimes"});
    buildLineRows(show, {"tntcomb_AreaDY_SingleLine", "tntcomb_AreaDY_NewLine", "rzspnedt_AreaDY_LineSpace"});
    addToBody(show);
    QGroupBox* state = group("tntgrpbx_AreaDY_State", N("Running state"));
    addLabelled(state, label("tntlbl_AreaDY_Status", N("State"), state),
                list("tntcbb_AreaDY_Status",
                     {N("Automatic cycle show"), N("Finally page stay in finished"),
                      N("Overtime not update delete this information")},
                     true, state));
    addLabelled(state, label("tntlbl_AreaDY_WaitOutTm", N("Time out(Seconds)"), state),
                spin("rzspnedt_AreaDY_WaitOutTm", 0, 255, state));
    addToBody(state);
    addRow({.control = "tntcbb_AreaDY_Status", .key = "AreaDY_Status", .kind = RowKind::ListIndex});
    // A typed time-out is stored as typed; the spin buttons stop at 255.
    addRow({.control = "rzspnedt_AreaDY_WaitOutTm",
            .key = "AreaDY_TimeOut",
            .kind = RowKind::Number,
            .min = 0,
            .max = 255,
            .flags = RowAsTyped});
    addToBody(buildVoicePanel({"tntpnl_DySound", "chk_DySoundPlayVoice", "cbb_DySoundType",
                                       "cbb_DySoundVolume", "cbb_DySoundSpeed", "cbb_DySoundMode",
                                       "cbb_DySoundTimes", "mmo_DySoundData"}));
    body()->addStretch(1);
}

} // namespace kestrova
