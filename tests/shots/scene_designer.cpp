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

    // A full-colour screen of 384 x 96 with a multi-colour border four pixels deep.
    store.Edit(EditTarget::Screen(0), {{"Screen_Width", 384}, {"Screen_Height", 96}, {"Screen_color", 3}});
    store.Edit(EditTarget::Program(0, 0), {{"Pro_name", "Morning"},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 13},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 4}});
    const int kinds[] = {1, 1, 3, 6};
    const QRect places[] = {{4, 4, 180, 44}, {4, 48, 180, 44}, {190, 4, 190, 30}, {190, 40, 190, 52}};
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
