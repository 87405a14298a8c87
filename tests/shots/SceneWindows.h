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

// Shows a window over the whole screen.
inline void ShowOverTheScreen(QWidget& w)
{
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
}

// Selects a node of the project tree as the operator's click does.
inline void SelectSceneNode(TFrm_Main& w, QTreeWidgetItem* node)
{
    w.projectTree()->setCurrentItem(node);
    w.TntTree_ProjectClick();
}

// Adds a zone of each kind to program 0 of screen 0, at its place in screen
// pixels; returns their indexes.
inline QList<int> AddSceneZones(DocumentStore& store, const QList<QPair<int, QRect>>& zones)
{
    QList<int> added;
    for (const auto& [kind, place] : zones) {
        const AddResult r = store.AddArea(0, 0, kind);
        store.Edit(EditTarget::Zone(0, 0, r.zone), {{"Area_X", place.x()},
                                                     {"Area_Y", place.y()},
                                                     {"Area_Width", place.width()},
                                                     {"Area_Height", place.height()}});
        added << r.zone;
    }
    return added;
}

// Saves the screen list, shows the main window over the whole screen and
// opens the parameters dialog over it with the screen of that name selected
// (and loaded into the editor, as a click does, when load is set).
inline TFrm_DeviceList* SceneDeviceList(TFrm_Main& w, const QString& screenName, bool load)
{
    w.store().saveScreenList();
    w.ReadDeviceSP();
    ShowOverTheScreen(w);
    auto* dialog = new TFrm_DeviceList(w, DeviceListNormal);
    dialog->show();
    for (QTreeWidgetItem* n : dialog->tnttree_ScreenList->findItems(screenName, Qt::MatchRecursive))
        dialog->tnttree_ScreenList->setCurrentItem(n);
    if (load)
        dialog->tnttree_ScreenListClick();
    return dialog;
}

} // namespace kestrova::shots
