// The parameters dialog over the main window, in English: a screen list of
// two groups, the second screen selected.
#include "Shots.h"

#include "app/Startup.h"
#include "link/SerialPorts.h"
#include "model/DocumentStore.h"
#include "model/ScreenList.h"
#include "screens/DeviceList.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

KESTROVA_SCENE("screens")
{
    using namespace kestrova;
    shots::writeLanguage(ctx.folder, 1);
    SetSerialPortsIniPath(QDir(ctx.folder).filePath(QStringLiteral("Setup.ini")));
    MainWindowOptions o;
    o.programFolder = ctx.folder;
    o.probeSerialPorts = false;
    static KestrovaForms forms = CreateKestrovaForms(o);
    TFrm_Main& w = *forms.mainWindow;

    // Two groups; the hall holds the default screen and a three-colour screen, the yard a small one.
    DocumentStore& st = w.store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Main hall")));
    st.groupList().push_back(MakeGroupRecord(0, 2, 0, QStringLiteral("Car park")));
    st.screen(0)["Screen_name"] = "Timetable";
    st.screen(0)["ParentIndex"] = 1;
    Json entrance = st.screen(0);
    entrance["Screen_src"] = "SCSHOTENTRANCE";
    entrance["Screen_name"] = "Entrance";
    entrance["Screen_place"] = "Above the main door";
    entrance["Screen_control"] = 92;
    entrance["Screen_color"] = 3;
    entrance["Screen_Width"] = 320;
    entrance["Screen_Height"] = 48;
    entrance["Com_address"] = 2;
    entrance["Screen_ProjectName"] = "";
    st.screenList().push_back(entrance);
    Json gate = st.screen(0);
    gate["Screen_src"] = "SCSHOTGATE";
    gate["Screen_name"] = "Barrier";
    gate["Screen_control"] = 81;
    gate["Screen_Width"] = 128;
    gate["Screen_Height"] = 16;
    gate["Com_address"] = 3;
    gate["ParentIndex"] = 2;
    gate["Screen_ProjectName"] = "";
    st.screenList().push_back(gate);
    st.saveScreenList();
    w.ReadDeviceSP();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();

    auto* dialog = new TFrm_DeviceList(w, DeviceListNormal);
    dialog->show();
    for (QTreeWidgetItem* n : dialog->findChildren<QTreeWidget*>(QStringLiteral("tnttree_ScreenList")).value(0)
                                  ->findItems(QStringLiteral("Entrance"), Qt::MatchRecursive))
        dialog->tnttree_ScreenList->setCurrentItem(n);
    ctx.target = dialog;
}
