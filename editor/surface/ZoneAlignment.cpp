/*
 * Works out where a zone ends up when it is pushed in one direction. Each case scans the other
 * rectangles for the nearest one in its path and stops there, or else at the room's edge, and only
 * one coordinate changes.
 */
#include "editor/surface/ZoneAlignment.h"

#include <algorithm>

namespace kestrova {

QPoint AlignArea(AlignDirection direction, const QRect& m, const QList<QRect>& others, const QSize& room)
{
    // Edges as coordinates: left x, right x + w (exclusive), and the same vertically.
    const int x = m.x(), y = m.y(), w = m.width(), h = m.height();
    // Overlap is strict, so a zone that only touches the moving zone's side is not in its path.
    auto overlapsAcrossX = [&](const QRect& o) { return o.x() < x + w && x < o.x() + o.width(); };
    auto overlapsAcrossY = [&](const QRect& o) { return o.y() < y + h && y < o.y() + o.height(); };
    switch (direction) {
    case AlignDirection::Bottom: {
        int stop = room.height();
        for (const QRect& o : others)
            if (overlapsAcrossX(o) && o.y() >= y + h)
                stop = std::min(stop, o.y());
        // Example: moving (10, 10, 20, 20) down in a room 100 high, with another zone at (15, 50,
        // 10, 10), gives stop 50 and a top-left of (10, 30).
        return {x, stop - h};
    }
    case AlignDirection::Top: {
        int stop = 0;
        for (const QRect& o : others)
            if (overlapsAcrossX(o) && o.y() + o.height() <= y)
                stop = std::max(stop, o.y() + o.height());
        return {x, stop};
    }
    case AlignDirection::Right: {
        int stop = room.width();
        for (const QRect& o : others)
            if (overlapsAcrossY(o) && o.x() >= x + w)
                stop = std::min(stop, o.x());
        return {stop - w, y};
    }
    case AlignDirection::Left: {
        int stop = 0;
        for (const QRect& o : others)
            if (overlapsAcrossY(o) && o.x() + o.width() <= x)
                stop = std::max(stop, o.x() + o.width());
        return {stop, y};
    }
    }
    return {x, y};
}

} // namespace kestrova
