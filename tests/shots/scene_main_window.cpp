// The main window as a new operator first sees it, in English.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"

#include <QGuiApplication>
#include <QScreen>

KESTROVA_SCENE("main-window")
{
    kestrova::TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, 1);
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    ctx.target = &w;
}
