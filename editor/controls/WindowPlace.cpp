/*
 * Clamps the asked top-left so the window fits the available area of its parent's screen, or the
 * primary screen; a window wider or taller than the area goes to its left or top edge.
 */
#include "editor/controls/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kestrova {

void MoveWithinScreen(QWidget* window, int left, int top)
{
    if (!window)
        return;
    QWidget* owner = window->parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Without any screen the room is the window's own requested rectangle, so it moves to (left,
    // top) unchanged.
    const QRect room = screen ? screen->availableGeometry() : QRect(left, top, window->width(), window->height());
    window->move(std::clamp(left, room.left(), std::max(room.left(), room.right() - window->width())),
                 std::clamp(top, room.top(), std::max(room.top(), room.bottom() - window->height())));
}

} // namespace kestrova
