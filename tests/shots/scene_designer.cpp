// The design surface: a program with a multi-colour border and four zones,
// one of them selected in the designer with its handles.
#include "Shots.h"

#include "app/Startup.h"
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

using namespace kestrova;

KESTROVA_SCENE("designer")
{
    shots::writeLanguage(ctx.folder, 1);
    MainWindowOptions o;
    o.programFolder = ctx.folder;
    o.probeSerialPorts = false;
    static KestrovaForms forms = CreateKestrovaForms(o);
    TFrm_Main& w = *forms.mainWindow;
    DocumentStore& store = w.store();

    // A full-colour screen of 256 x 64 with a border three pixels deep.
    store.Edit(EditTarget::Screen(0), {{"Screen_Width", 256}, {"Screen_Height", 64}, {"Screen_color", 3}});
    store.Edit(EditTarget::Program(0, 0), {{"Pro_name", "Morning"},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 8},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 3}});
    const int kinds[] = {1, 1, 3, 6};
    const QRect places[] = {{3, 3, 120, 30}, {3, 33, 120, 28}, {126, 3, 127, 20}, {126, 23, 127, 38}};
    for (int i = 0; i < 4; ++i) {
        const AddResult r = store.AddArea(0, 0, kinds[i]);
        store.Edit(EditTarget::Zone(0, 0, r.zone), {{"Area_X", places[i].x()},
                                                     {"Area_Y", places[i].y()},
                                                     {"Area_Width", places[i].width()},
                                                     {"Area_Height", places[i].height()}});
    }
    w.ReadDeviceSP();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    // The second font zone, selected as the operator's click does it.
    QTreeWidget* tree = w.projectTree();
    QTreeWidgetItem* zone = tree->topLevelItem(0)->child(0)->child(1);
    tree->setCurrentItem(zone);
    w.TntTree_ProjectClick();
    ctx.target = &w;
}
