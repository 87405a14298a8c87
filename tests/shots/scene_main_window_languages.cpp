// The main window in Thai and in Arabic: the glyphs of the language, and
// the Arabic window laid out right to left around a design area that stays
// left to right. A small project: a group with two screens, one of them with
// a program of a font zone and a dynamic zone (their names come from the
// language's catalogue).
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"
#include "model/DocumentStore.h"
#include "model/ScreenList.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

namespace {

struct ProjectNames {
    const char* group;
    const char* first;
    const char* second;
};

void languageScene(kestrova::shots::ShotContext& ctx, int language, const ProjectNames& names)
{
    using namespace kestrova;
    TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, language);

    DocumentStore& st = w.store();
    st.groupList().push_back(MakeGroupRecord(0, 1, 0, QString::fromUtf8(names.group)));
    st.screen(0)["Screen_name"] = names.first;
    st.screen(0)["ParentIndex"] = 1;
    Json second = st.screen(0);
    second["Screen_name"] = names.second;
    second["Screen_src"] = "SCB0000000001";
    second["Com_address"] = 2;
    second["Screen_ProjectName"] = "";
    st.screenList().push_back(second);
    st.saveScreenList();
    w.ReadDeviceSP();

    kestrova::shots::ShowOverTheScreen(w);
    // A program on the second screen with a font zone and a dynamic zone.
    if (QTreeWidgetItem* screen = w.GetScreenNode(w.TntTree_Project, 1)) {
        kestrova::shots::SelectSceneNode(w, screen);
        w.tnttlbtn_NormalProgram->trigger();
        w.tnttlbtn_Font->trigger();
        w.tnttlbtn_Area_Dynamic->trigger();
        // The zones side by side: the dynamic zone on the right half.
        const int program = screen->childCount() - 1;
        Json& font = st.area(1, program, 0);
        Json& dynamic = st.area(1, program, 1);
        const int width = jInt(st.screen(1), "Screen_Width");
        font["Area_Width"] = width / 2;
        dynamic["Area_X"] = width / 2;
        dynamic["Area_Width"] = width / 2;
        st.SaveScreenProjectDoc(1);
        // Shown again: another program, then the dynamic zone.
        kestrova::shots::SelectSceneNode(w, screen->child(0));
        kestrova::shots::SelectSceneNode(w, screen->child(program)->child(1));
    }
    ctx.target = &w;
}

} // namespace

KESTROVA_SCENE("main-window-th")
{
    languageScene(ctx, 8, {"สำนักงานใหญ่", "ลานจอดรถ", "ทางเข้า"});
}

KESTROVA_SCENE("main-window-ar")
{
    languageScene(ctx, 9, {"المكتب الرئيسي", "موقف السيارات", "المدخل"});
}
