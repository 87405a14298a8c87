#pragma once
// The main window of a scene: made in the scene's own program folder, in
// the given interface language, without probing the serial ports (their
// numbering is kept in the folder's "Setup.ini"). A run takes one scene, so
// the window is made once.
#include "Shots.h"

#include "app/Startup.h"
#include "link/SerialPorts.h"
#include "model/DocumentStore.h"
#include "screens/DeviceList.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

namespace kestrova::shots {

inline TFrm_Main& SceneMainWindow(ShotContext& ctx, int language)
{
    writeLanguage(ctx.folder, language);
    SetSerialPortsIniPath(QDir(ctx.folder).filePath(QStringLiteral("Setup.ini")));
    MainWindowOptions o;
    o.programFolder = ctx.folder;
    o.probeSerialPorts = false;
    static KestrovaForms forms = CreateKestrovaForms(o);
    return *forms.mainWindow;
}

// Saves the screen list, shows the main window over the whole screen and
// opens the parameters dialog over it with the screen of that name selected
// (and loaded into the editor, as a click does, when load is set).
inline TFrm_DeviceList* SceneDeviceList(TFrm_Main& w, const QString& screenName, bool load)
{
    w.store().saveScreenList();
    w.ReadDeviceSP();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    auto* dialog = new TFrm_DeviceList(w, DeviceListNormal);
    dialog->show();
    for (QTreeWidgetItem* n : dialog->tnttree_ScreenList->findItems(screenName, Qt::MatchRecursive))
        dialog->tnttree_ScreenList->setCurrentItem(n);
    if (load)
        dialog->tnttree_ScreenListClick();
    return dialog;
}

} // namespace kestrova::shots
