/*
 * Finds overlapping zones within programs. AreaRect turns a zone's JSON into an inclusive
 * rectangle, and RectsOverlap compares two of them. FindProgramOverlap scans every pair of zones
 * in one program, and FindScreenOverlap repeats that over the ticked programs only.
 * DescribeOverlap words a result for the operator, and CheckLeftProgramOverlap applies the check
 * when the operator leaves a program in the project tree.
 */
#include "model/Overlap.h"

#include "model/Translate.h"

namespace kestrova {

ZoneRect AreaRect(const Json& area)
{
    ZoneRect r;
    r.left = jInt64(area, "Area_X");
    r.top = jInt64(area, "Area_Y");
    // Edges are inclusive: X 10 and width 5 give columns 10 to 14, while width 0 gives right 9,
    // left of left, which RectsOverlap treats as empty.
    r.right = r.left + jInt64(area, "Area_Width") - 1;
    r.bottom = r.top + jInt64(area, "Area_Height") - 1;
    return r;
}

bool RectsOverlap(const ZoneRect& a, const ZoneRect& b)
{
    // An empty zone (width or height 0 or less) covers no pixel.
    if (a.right < a.left || a.bottom < a.top || b.right < b.left || b.bottom < b.top)
        return false;
    // Touching zones fail this test: a right edge of 14 against a left edge of 15 gives 15 <= 14,
    // which is false.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::optional<ZoneOverlap> FindProgramOverlap(const Json& programs, int p)
{
    if (!programs.is_array() || p < 0 || p >= (int)programs.size())
        return std::nullopt;
    const Json& areas = jArr(programs[size_t(p)], "Pro_lstArea");
    // Each pair is tried once with i < j, and the first hit in that order is returned.
    for (size_t i = 0; i < areas.size(); ++i) {
        const ZoneRect a = AreaRect(areas[i]);
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (RectsOverlap(a, AreaRect(areas[j])))
                return ZoneOverlap{p, int(i), int(j)};
    }
    return std::nullopt;
}

std::optional<ZoneOverlap> FindScreenOverlap(const Json& programs)
{
    if (!programs.is_array())
        return std::nullopt;
    for (size_t p = 0; p < programs.size(); ++p) {
        if (!jBool(programs[p], "Pro_SelectStatus"))
            continue;
        if (auto overlap = FindProgramOverlap(programs, int(p)))
            return overlap;
    }
    return std::nullopt;
}

QString DescribeOverlap(const Json& programs, const ZoneOverlap& overlap)
{
    QString program, first, second;
    // Out-of-range indices leave the names empty rather than failing, so a message is still
    // produced.
    if (programs.is_array() && overlap.program >= 0 && overlap.program < (int)programs.size()) {
        const Json& item = programs[size_t(overlap.program)];
        const Json& areas = jArr(item, "Pro_lstArea");
        program = jStr(item, "Pro_name");
        if (overlap.first >= 0 && overlap.first < (int)areas.size())
            first = jStr(areas[size_t(overlap.first)], "Area_Name");
        if (overlap.second >= 0 && overlap.second < (int)areas.size())
            second = jStr(areas[size_t(overlap.second)], "Area_Name");
    }
    return ktr("The zones \"%1\" and \"%2\" of the program \"%3\" overlap.").arg(first, second, program);
}

int ProgramHasOverlap(const Json& programs, int p) { return FindProgramOverlap(programs, p) ? 1 : 0; }

int ScreenHasOverlap(const Json& programs) { return FindScreenOverlap(programs) ? 1 : 0; }

int CheckLeftProgramOverlap(bool hasReturnNode, int screen, int program, int lastScreen, int lastProgram,
                            const Json& lastScreenPrograms, bool* makeReturnNode)
{
    // Cleared first so that every path leaves a defined value.
    if (makeReturnNode)
        *makeReturnNode = false;
    if (hasReturnNode) {
        // Only a move to another screen or program, away from a valid last one, triggers the
        // check. For example, clicking screen 0 program 1 while already there gives 0.
        if ((screen != lastScreen || program != lastProgram) && lastScreen >= 0 && lastProgram >= 0)
            return ProgramHasOverlap(lastScreenPrograms, lastProgram);
        return 0;
    }
    if (screen >= 0 && program >= 0 && makeReturnNode)
        *makeReturnNode = true;
    return 0;
}

} // namespace kestrova
