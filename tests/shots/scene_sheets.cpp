// The property sheets: a program with its play time, days and a border on
// its sheet, below the design surface that shows the border.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

using namespace kestrova;

KESTROVA_SCENE("sheets")
{
    TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, 1);
    DocumentStore& store = w.store();

    // A two-colour screen of 192 x 64, a program that plays 30 s on weekdays
    // from 08:00 to 18:00 with a multi-colour border, two zones inside.
    store.Edit(EditTarget::Screen(0), {{"Screen_Width", 192}, {"Screen_Height", 64}, {"Screen_color", 2}});
    store.Edit(EditTarget::Program(0, 0), {{"Pro_name", "Opening hours"},
                                           {"Pro_length", 30},
                                           {"Pro_bEditweek", 1},
                                           {"Pro_playweek", 0x3E},
                                           {"Pro_lstPeriodSetting", Json::array({MakePeriodSetting(8, 0, 0, 18, 0, 0)})},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 8},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 3}});
    kestrova::shots::AddSceneZones(store, {{1, QRect(3, 3, 120, 58)}, {3, QRect(126, 3, 63, 58)}});
    w.ReadDeviceSP();
    kestrova::shots::ShowOverTheScreen(w);
    // The program, selected as the operator's click does it.
    kestrova::shots::SelectSceneNode(w, w.projectTree()->topLevelItem(0)->child(0));
    ctx.target = &w;
}
