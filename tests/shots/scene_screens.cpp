// The parameters dialog over the main window, in English: a screen list of
// two groups, the second screen selected.
#include "SceneWindows.h"

#include "model/ScreenList.h"

KESTROVA_SCENE("screens")
{
    using namespace kestrova;
    TFrm_Main& w = shots::SceneMainWindow(ctx, 1);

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
        s["Com_address"] = st.screenCount() + 1;
        s["ParentIndex"] = group;
        s["Screen_ProjectName"] = "";
        st.screenList().push_back(s);
    };
    addScreen("SCSHOTENTRANCE", "Entrance", 92, 3, 320, 48, 1);
    st.screen(1)["Screen_place"] = "Above the main door";
    addScreen("SCSHOTGATE", "Barrier", 81, 1, 128, 16, 2);
    ctx.target = shots::SceneDeviceList(w, QStringLiteral("Entrance"), false);
}
