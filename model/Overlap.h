#pragma once
// Overlap checks of the zones of a program. A zone covers the pixels from
// ("Area_X", "Area_Y") to ("Area_X" + "Area_Width" - 1, "Area_Y" +
// "Area_Height" - 1), both edges inside; two zones overlap when they share
// a pixel. Zones that only touch do not overlap.
#include "model/Json.h"

#include <QString>

#include <optional>

namespace kestrova {

struct ZoneRect {
    long long left = 0, top = 0, right = -1, bottom = -1;
};
ZoneRect AreaRect(const Json& area);
bool RectsOverlap(const ZoneRect& a, const ZoneRect& b);

// Two zones of one program that overlap: the program's position in the
// "Project" array and the positions of the two zones in its "Pro_lstArea"
// (first < second).
struct ZoneOverlap {
    int program = -1;
    int first = -1;
    int second = -1;
};
// The first overlapping pair of zones of program p (pairs taken in array
// order); none when no zones overlap or p is out of range.
std::optional<ZoneOverlap> FindProgramOverlap(const Json& programs, int p);
// The first overlapping pair of the ticked programs ("Pro_SelectStatus"
// true), programs taken in array order; none when none overlaps.
std::optional<ZoneOverlap> FindScreenOverlap(const Json& programs);
// The overlap in the operator's words, the zones and the program named as
// the project tree shows them ("Area_Name", "Pro_name"), translated.
QString DescribeOverlap(const Json& programs, const ZoneOverlap& overlap);

// 1 when two zones of program p of a screen's "Project" array overlap, else 0
// (0 as well for a program index out of range).
int ProgramHasOverlap(const Json& programs, int p);
// 1 when any ticked program ("Pro_SelectStatus" true) of the array overlaps, else 0.
int ScreenHasOverlap(const Json& programs);

// The guard of the project-tree click: 1 when the program being left (the
// last shown screen and program) overlaps and the clicked node belongs to
// another screen or program, else 0. lastScreenPrograms is the "Project"
// array of the last shown screen (an empty array when there is none).
// Without a return node yet, *makeReturnNode is set when the clicked node
// (screen and program both 0 or more) becomes the return node.
int CheckLeftProgramOverlap(bool hasReturnNode, int screen, int program, int lastScreen, int lastProgram,
                            const Json& lastScreenPrograms, bool* makeReturnNode = nullptr);

} // namespace kestrova
