// The alignment rule: a zone moves until it meets another zone or the edge
// of the room; a zone on its edge holds it where it is.
#include "editor/surface/ZoneAlignment.h"

#include <gtest/gtest.h>

using namespace kestrova;

TEST(ZoneAlignment, ZonesStopAtTheirNeighboursOrTheEdge)
{
    const QSize room(64, 32);
    struct Case {
        const char* what;
        AlignDirection direction;
        QRect moving;
        QList<QRect> others;
        QPoint expected;
    };
    const Case cases[] = {
        // Nothing in the way: to each edge.
        {"free left", AlignDirection::Left, QRect(20, 10, 10, 8), {}, {0, 10}},
        {"free top", AlignDirection::Top, QRect(20, 10, 10, 8), {}, {20, 0}},
        {"free right", AlignDirection::Right, QRect(20, 10, 10, 8), {}, {54, 10}},
        {"free bottom", AlignDirection::Bottom, QRect(20, 10, 10, 8), {}, {20, 24}},
        // Two obstacles to the left, right edges at 20 and 35: the nearest.
        {"nearest on the left", AlignDirection::Left, QRect(50, 10, 10, 8),
         {QRect(10, 8, 10, 5), QRect(30, 12, 5, 10)}, {35, 10}},
        {"nearest below", AlignDirection::Bottom, QRect(20, 0, 10, 8), {QRect(25, 20, 10, 5), QRect(15, 14, 8, 2)},
         {20, 6}},
        // Zones that only touch at a vertical edge do not block Top and Bottom.
        {"touching sideways", AlignDirection::Bottom, QRect(20, 0, 10, 8), {QRect(30, 20, 10, 5)}, {20, 24}},
        {"touching above", AlignDirection::Top, QRect(20, 20, 10, 8), {QRect(10, 0, 10, 8)}, {20, 0}},
        // A zone whose edge lies on the moving zone's edge holds it.
        {"edge on edge below", AlignDirection::Bottom, QRect(20, 0, 10, 10), {QRect(22, 10, 4, 4)}, {20, 0}},
        {"edge on edge right", AlignDirection::Right, QRect(0, 0, 10, 10), {QRect(10, 5, 4, 4)}, {0, 0}},
        {"edge on edge left", AlignDirection::Left, QRect(30, 0, 10, 10), {QRect(20, 0, 10, 10)}, {30, 0}},
        {"edge on edge top", AlignDirection::Top, QRect(30, 10, 10, 10), {QRect(30, 0, 10, 10)}, {30, 10}},
        // A zone behind the moving one is no obstacle.
        {"behind", AlignDirection::Right, QRect(30, 0, 10, 10), {QRect(5, 0, 10, 10)}, {54, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignArea(c.direction, c.moving, c.others, room), c.expected) << c.what;
}
