#include "model/Overlap.h"

namespace kestrova {

ZoneRect AreaRect(const Json& area)
{
    ZoneRect r;
    r.left = jInt64(area, "Area_X");
    r.top = jInt64(area, "Area_Y");
    r.right = r.left + jInt64(area, "Area_Width") - 1;
    r.bottom = r.top + jInt64(area, "Area_Height") - 1;
    return r;
}

bool RectsOverlap(const ZoneRect& a, const ZoneRect& b)
{
    // An empty zone (width or height 0 or less) covers no pixel.
    if (a.right < a.left || a.bottom < a.top || b.right < b.left || b.bottom < b.top)
        return false;
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int ProgramHasOverlap(const Json& programs, int p)
{
    if (!programs.is_array() || p < 0 || p >= (int)programs.size())
        return 0;
    const Json& areas = jArr(programs[size_t(p)], "Pro_lstArea");
    for (size_t i = 0; i < areas.size(); ++i) {
        const ZoneRect a = AreaRect(areas[i]);
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (RectsOverlap(a, AreaRect(areas[j])))
                return 1;
    }
    return 0;
}

int ScreenHasOverlap(const Json& programs)
{
    if (!programs.is_array())
        return 0;
    for (size_t p = 0; p < programs.size(); ++p) {
        if (!jBool(programs[p], "Pro_SelectStatus"))
            continue;
        if (ProgramHasOverlap(programs, int(p)))
            return 1;
    }
    return 0;
}

int CheckLeftProgramOverlap(bool hasReturnNode, int screen, int program, int lastScreen, int lastProgram,
                            const Json& lastScreenPrograms, bool* makeReturnNode)
{
    if (makeReturnNode)
        *makeReturnNode = false;
    if (hasReturnNode) {
        if ((screen != lastScreen || program != lastProgram) && lastScreen >= 0 && lastProgram >= 0)
            return ProgramHasOverlap(lastScreenPrograms, lastProgram);
        return 0;
    }
    if (screen >= 0 && program >= 0 && makeReturnNode)
        *makeReturnNode = true;
    return 0;
}

} // namespace kestrova
