#pragma once
// The two pictures of the lock screen tool button, drawn by the program:
// image 79, a closed padlock, while the button offers "Lock Screen", and
// image 80, an open padlock, while it offers "Unlock Screen".
#include <QIcon>
#include <QImage>

class QAction;

namespace kestrova {

inline constexpr int kLockImage = 79;
inline constexpr int kUnlockImage = 80;

// The picture of an image number (79 or 80) at a square size.
QImage DrawLockImage(int imageIndex, int size = 32);

// An icon for the lock screen button that follows the button's caption:
// image 80 while the caption is "Unlock Screen", image 79 otherwise. The
// button's caption is set by UpdateLockScreenButton.
QIcon LockScreenButtonIcon(QAction* button);

} // namespace kestrova
