#pragma once
// Screenshots of the real program for docs/, taken under an X server
// (scripts/shots.sh runs this under Xvfb). One scene a picture: a scene
// makes the program's windows in its own program folder and says which
// window to take; the harness lets the windows settle, grabs that part of
// the X screen and writes the PNG.
//
// A scene registers itself with KESTROVA_SCENE(name) in a file of its own
// (scene_<name>.cpp), so adding one touches no other file.
#include <QString>
#include <QWidget>

#include <functional>

namespace kestrova::shots {

struct ShotContext {
    QString folder;            // an empty program folder for this scene
    QWidget* target = nullptr; // the window to take; the active modal dialog (or window) when null
    int settleMs = 800;        // how long the windows get to draw before the grab
};

using SceneFn = std::function<void(ShotContext&)>;
bool registerScene(const char* name, SceneFn fn);

// Writes "Setup.ini" of the folder with the interface language (1 English).
void writeLanguage(const QString& folder, int language);

} // namespace kestrova::shots

#define KESTROVA_SCENE_CAT2(a, b) a##b
#define KESTROVA_SCENE_CAT(a, b) KESTROVA_SCENE_CAT2(a, b)
#define KESTROVA_SCENE(name)                                                                                \
    static void KESTROVA_SCENE_CAT(scene_fn_, __LINE__)(kestrova::shots::ShotContext & ctx);                 \
    static const bool KESTROVA_SCENE_CAT(scene_reg_, __LINE__) =                                             \
        kestrova::shots::registerScene(name, &KESTROVA_SCENE_CAT(scene_fn_, __LINE__));                     \
    static void KESTROVA_SCENE_CAT(scene_fn_, __LINE__)(kestrova::shots::ShotContext & ctx)
