// The cluster send dialog over the main window, in English, after "Send
// Program" went to the ticked screens of two groups: each network screen is
// a controller emulator on this machine's loopback; one screen is left
// unticked, one has only a blank program, one controller refuses every
// request and the serial screen's port is not there.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"
#include "link/SendEngine.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/cluster/MuliSelectSendDialog.h"
#include "model/DocumentStore.h"
#include "editor/SharedProgSelScreen.h"
#include "model/ScreenList.h"
#include "support/ControllerEmulator.h"
#include "support/SendTestKit.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<kestrova::test::ControllerEmulator>>& emulators()
{
    static std::vector<std::unique_ptr<kestrova::test::ControllerEmulator>> all;
    return all;
}

} // namespace

KESTROVA_SCENE("cluster")
{
    using namespace kestrova;
    using namespace kestrova::test;
    TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, 1);

    DocumentStore& st = w.store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Main hall")));
    st.groupList().push_back(MakeGroupRecord(0, 2, 0, QStringLiteral("Car park")));
    const Json first = st.screen(0);
    auto addNetworkScreen = [&](const char* src, const char* name, int group) {
        auto e = std::make_unique<ControllerEmulator>();
        e->start();
        Json s = first;
        const Json net = MakeNetworkScreen(*e, 300);
        for (const char* key : {"Screen_SendMode", "Net_ConnnectMode", "Net_ServerMode", "Net_IP", "Net_port",
                                "Screen_RealityReadWaitTimeOut"})
            s[key] = net[key];
        s["Screen_src"] = src;
        s["Screen_name"] = name;
        s["Com_address"] = st.screenCount() + 1;
        s["ParentIndex"] = group;
        s["Screen_ProjectName"] = "";
        st.screenList().push_back(s);
        emulators().push_back(std::move(e));
    };
    st.screenList().clear();
    addNetworkScreen("SCSHOTTIMETABLE", "Timetable", 1);
    addNetworkScreen("SCSHOTENTRANCE", "Entrance", 1);
    addNetworkScreen("SCSHOTDESK", "Info desk", 1);
    addNetworkScreen("SCSHOTPLATFORM", "Platform 2", 1);
    addNetworkScreen("SCSHOTEXIT", "Exit sign", 2);
    Json serial = first;
    serial["Screen_src"] = "SCSHOTBARRIER";
    serial["Screen_name"] = "Barrier";
    serial["Screen_SendMode"] = 0;
    serial["Com_port"] = 7; // no such port on this machine
    serial["Com_address"] = 9;
    serial["ParentIndex"] = 2;
    serial["Screen_ProjectName"] = "";
    st.screenList().push_back(serial);
    // the exit sign's controller refuses every request
    FaultRule refuse;
    refuse.action = FaultAction::Refuse;
    refuse.status = 8;
    refuse.times = -1;
    emulators()[4]->core().addFault(refuse);
    st.saveScreenList();
    w.ReadDeviceSP();
    for (int s = 0; s < st.screenCount(); ++s)
        if (s != 1 && st.programCount(s) > 0 && st.areaCount(s, 0) == 0)
            st.AddArea(s, 0, 1); // the entrance keeps a blank program
    w.sendStateList().setConfig(MakeTestConfig(ctx.folder, emulators()[0].get()));
    kestrova::shots::ShowOverTheScreen(w);

    // Once the dialog is up: the info desk unticked, then "Start".
    QTimer::singleShot(250, [] {
        auto* d = qobject_cast<TFrm_MuliSelectSend*>(QApplication::activeModalWidget());
        if (!d)
            return;
        const auto found = d->tnttree_ScreenList->findItems(QStringLiteral("Info desk"), Qt::MatchRecursive);
        if (!found.isEmpty())
            ToggleTreeNodeCheck(found.first());
        d->tnttlbtn_Start->click();
    });
    QTimer::singleShot(0, [&w] { OpenMaintenanceDialog(w, MaintenanceDialog::MuliSelectSend, {}, false); });
    ctx.target = nullptr; // the active modal dialog
}
