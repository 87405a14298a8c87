#pragma once
// The program's entry: the application object, the border patterns, the
// main window and the hidden conversion object, and the message loop.

namespace kestrova {

// Runs Kestrova; returns the exit code of the message loop.
int RunKestrova(int argc, char** argv);

} // namespace kestrova
