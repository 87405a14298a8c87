#pragma once
// The alignment rule of the four alignment buttons (and the arrow keys of
// the designer): a zone moves in one direction until it meets another zone
// or the edge of the room, keeping its size. No widgets: rectangles in the
// coordinates of the zones' panel.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kestrova {

enum class AlignDirection { Left, Right, Top, Bottom };

// The new top-left of the moving zone. Obstacles are the other zones that
// overlap it across the direction (sharing more than an edge) and lie ahead
// of it; a zone whose edge lies on the moving zone's edge is an obstacle at
// distance 0, so the zone stays where it is rather than pass through it.
// Without an obstacle the zone goes to the edge of the room.
QPoint AlignArea(AlignDirection direction, const QRect& moving, const QList<QRect>& others, const QSize& room);

} // namespace kestrova
