#pragma once
// The main window of a design-surface benchmark: made in a temporary program
// folder, its questions answered by a fake, without probing the serial ports
// or registering the hot key; and the large screen the benchmarks lay their
// 32 zones on.
#include "editor/MainWindow.h"
#include "model/DocumentStore.h"
#include "support/FakePrompt.h"

#include <QTemporaryDir>

#include <memory>

namespace kestrova::bench {

constexpr int kWidth = 2048, kHeight = 64, kZones = 32;

struct BenchWindow {
    QTemporaryDir dir;
    test::FakePrompt prompt;
    std::unique_ptr<TFrm_Main> window;

    BenchWindow()
    {
        MainWindowOptions o;
        o.programFolder = dir.path();
        o.probeSerialPorts = false;
        o.registerHotKey = false;
        window = std::make_unique<TFrm_Main>(o);
    }

    // The first screen made kWidth x kHeight, full colour.
    void makeLargeScreen()
    {
        window->store().Edit(EditTarget::Screen(0),
                             {{"Screen_Width", kWidth}, {"Screen_Height", kHeight}, {"Screen_color", 3}});
    }
};

} // namespace kestrova::bench
