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
    // The language and the serial port numbering both go to the folder's Setup.ini before the
    // forms are made, so the forms start with them.
    shots::writeLanguage(ctx.folder, 1);
    SetSerialPortsIniPath(QDir(ctx.folder).filePath(QStringLiteral("Setup.ini")));
    MainWindowOptions o;
    o.programFolder = ctx.folder;
    o.probeSerialPorts = false;
    // Because the variable is static, the forms are created on the first run of this scene only,
    // and any later call reuses them.
    static KestrovaForms forms = CreateKestrovaForms(o);
    TFrm_Main& w = *forms.mainWindow;

    // Two groups; the hall holds the default screen and a three-colour screen, the yard a small one.
    DocumentStore& st = w.store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Main hall")));
    st.groupList().push_back(MakeGroupRecord(0, 2, 0, QStringLiteral("Car park")));
    st.screen(0)["Screen_name"] = "Timetable";
    st.screen(0)["ParentIndex"] = 1;
    const Json first = st.screen(0);
    auto addScreen = [&](const char* src, const char* name, int control, int color, int width, int height,
                         int group) {
        Json s = first;
        s["Screen_src"] = src;
        s["Screen_name"] = name;
        s["Screen_control"] = control;
        s["Screen_color"] = color;
        s["Screen_Width"] = width;
        s["Screen_Height"] = height;
        // Addresses follow the screen count at the time of each push, so the Entrance gets 2 and
        // the Barrier 3.
        s["Com_address"] = st.screenCount() + 1;
        s["ParentIndex"] = group;
        s["Screen_ProjectName"] = "";
        st.screenList().push_back(s);
    };
    addScreen("SCSHOTENTRANCE", "Entrance", 92, 3, 320, 48, 1);
    // Index 1 is the Entrance, pushed just above.
    st.screen(1)["Screen_place"] = "Above the main door";
    addScreen("SCSHOTGATE", "Barrier", 81, 1, 128, 16, 2);
    // The list is saved and ReadDeviceSP is called before either window is shown.
    st.saveScreenList();
    w.ReadDeviceSP();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();

    auto* dialog = new TFrm_DeviceList(w, DeviceListNormal);
    dialog->show();
    // The tree is found by its object name, and each match is made current in turn, so with
    // duplicate names the last one stays selected.
    for (QTreeWidgetItem* n : dialog->findChildren<QTreeWidget*>(QStringLiteral("tnttree_ScreenList")).value(0)
                                  ->findItems(QStringLiteral("Entrance"), Qt::MatchRecursive))
        dialog->tnttree_ScreenList->setCurrentItem(n);
    ctx.target = dialog;
}
