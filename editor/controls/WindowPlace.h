#pragma once
// Where the editors of the zone files open: at a place the main window
// chooses (just below the selected zone), moved only as far as it takes to
// keep the whole window on its screen.
class QWidget;

namespace kestrova {

// Moves the window's top-left to (left, top), kept within the available
// area of the screen its parent window is on (the primary screen for a
// window without a parent).
void MoveWithinScreen(QWidget* window, int left, int top);

} // namespace kestrova
