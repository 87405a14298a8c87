/*
 * Builds the font zone sheet around a tool bar that the caller passes in, instead of making one
 * with fileToolBar. Every action of that bar starts disabled, and the one named
 * "tnttlbtn_AreaBmpText_Text" is kept as the sheet's text button. The display group, the file
 * group holding the passed bar and the voice panel follow in that order. There is no running-state
 * group here.
 */
#include "editor/sheets/FontZoneSheet.h"

#include <QAction>
#include <QGroupBox>
#include <QToolBar>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

TFontZoneSheet::TFontZoneSheet(TFrm_Main& main, QToolBar* fileBar, QWidget* parent)
    : TZoneSheet(main, ZoneSheet::TW, "tntbsht_TW", parent)
{
    // The main window's actions of the list: enabled by the file list operations.
    for (QAction* a : fileBar->actions()) {
        // If no action carries the text name, m_text stays null and textButton() returns null.
        a->setEnabled(false);
        if (a->objectName() == QLatin1String("tnttlbtn_AreaBmpText_Text"))
            m_text = a;
    }
    fileBar->setIconSize(QSize(16, 16));
    QGroupBox* show = group("tntgrpbx_AreaTw_Show", N("Display"));
    buildNameRow(show, "tntedtAreaTw_Name", "tntlbl_AreaTw_Name");
    buildEffectRows(show, {.effect = "tntcbb_AreaTw_ShowStyle",
                           .speed = "sptcombx_AreaTw_ShowSpeed",
                           .stay = "rzspnedt_AreaTw_StayTime",
                           .clear = "tntcbb_AreaTw_ClearStyle",
                           .clearLabel = "tntlbl_AreaTw_ClearStyle",
                           .repeat = "rzspnedt_AreaTw_RepeatTimes"});
    buildLineRows(show, {"tntcomb_AreaTW_SingleLine", "tntcomb_AreaTW_NewLine", "rzspnedt_AreaTW_LineSpace"});
    addToBody(show);
    addToBody(buildFileGroup("tntlst_AreaTw_FileList", fileBar), true);
    addToBody(buildVoicePanel({"tntpnl_TWSound", "chk_TWSoundPlayVoice", "cbb_TWSoundType",
                                       "cbb_TWSoundVolume", "cbb_TWSoundSpeed", "cbb_TWSoundMode",
                                       "cbb_TWSoundTimes", "mmo_TWSoundData"}));
    body()->addStretch(1);
}

} // namespace kestrova
