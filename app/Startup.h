#pragma once
// The program's entry: the application object, the border patterns, the
// main window and the hidden conversion object, and the message loop.
#include "editor/MainWindow.h"

#include <memory>

namespace kestrova {

class TFrm_parent;

// The two forms of the run, made in the start-up order: the main window
// (its creation runs the whole start-up sequence and installs its command
// plug-in), then the hidden conversion object, which becomes the conversion
// object of the run (TFrm_parent::instance(), the one every program send
// converts with) and takes the project folder and the interface language
// of the main window.
struct KestrovaForms {
    std::unique_ptr<TFrm_Main> mainWindow;
    std::unique_ptr<TFrm_parent> conversion;

    KestrovaForms();
    KestrovaForms(KestrovaForms&&) noexcept;
    KestrovaForms& operator=(KestrovaForms&&) noexcept;
    // The main window goes first (it saves the settings and stops its
    // background work), then the conversion object.
    ~KestrovaForms();
};
KestrovaForms CreateKestrovaForms(const MainWindowOptions& options = {});

// Runs Kestrova; returns the exit code of the message loop.
int RunKestrova(int argc, char** argv);

} // namespace kestrova
