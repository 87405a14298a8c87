// The network settings of a screen, in English: "network" is the
// parameters dialog on its "Network Settings" page for a controller at a
// fixed IP address; "controller-ip" is the controller IP dialog that its
// "IP Setup" opens.
#include "SceneWindows.h"

#include "model/ScreenList.h"
#include "screens/NetSetupPage.h"
#include "screens/SocketAdvancedConfig.h"

#include <QTabWidget>

namespace {

using namespace kestrova;

// The main window with three network screens, and the parameters dialog on
// the network page of the first.
TFrm_DeviceList* openNetworkPage(shots::ShotContext& ctx)
{
    TFrm_Main& w = shots::SceneMainWindow(ctx, 1);

    DocumentStore& st = w.store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Station")));
    Json& first = st.screen(0);
    first["Screen_name"] = "Platform 1";
    first["ParentIndex"] = 1;
    first["Screen_SendMode"] = 2;
    first["Net_ConnnectMode"] = 2;
    first["Net_ServerMode"] = 0;
    first["Net_IP"] = "192.168.1.51";
    first["Net_gateway"] = "192.168.1.1";
    first["Net_ServerIP"] = "203.0.113.20";
    const Json base = first;
    const char* names[] = {"Platform 2", "Concourse"};
    for (int i = 0; i < 2; ++i) {
        Json s = base;
        s["Screen_src"] = toStd(QStringLiteral("SCSHOTNET%1").arg(i));
        s["Screen_name"] = names[i];
        s["Screen_ProjectName"] = "";
        s["Com_address"] = i + 2;
        s["Net_IP"] = toStd(QStringLiteral("192.168.1.%1").arg(52 + i));
        st.screenList().push_back(s);
    }
    TFrm_DeviceList* dialog = shots::SceneDeviceList(w, QStringLiteral("Platform 1"), true);
    dialog->TntPageControl1->setCurrentWidget(dialog->findChild<TNetSetupPage*>(QStringLiteral("tntbsht_NetSetup")));
    return dialog;
}

} // namespace

KESTROVA_SCENE("network")
{
    ctx.target = openNetworkPage(ctx);
}

KESTROVA_SCENE("controller-ip")
{
    TFrm_DeviceList* dialog = openNetworkPage(ctx);
    auto* ip = new Ttntfrm_SocketAdvancedConfig(*dialog, 0);
    ip->ModeSwitchAllowed = 0;
    ip->show();
    ctx.target = ip;
}
