// The main window as a new operator first sees it, in English.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"

KESTROVA_SCENE("main-window")
{
    kestrova::TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, 1);
    kestrova::shots::ShowOverTheScreen(w);
    ctx.target = &w;
}
