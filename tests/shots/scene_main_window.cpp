// The main window as a new operator first sees it, in English.
#include "Shots.h"

#include "app/Startup.h"

#include <QGuiApplication>
#include <QScreen>

KESTROVA_SCENE("main-window")
{
    kestrova::shots::writeLanguage(ctx.folder, 1);
    kestrova::MainWindowOptions o;
    o.programFolder = ctx.folder;
    o.probeSerialPorts = false;
    static kestrova::KestrovaForms forms = kestrova::CreateKestrovaForms(o);
    forms.mainWindow->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    forms.mainWindow->show();
    ctx.target = forms.mainWindow.get();
}
