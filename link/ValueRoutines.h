#pragma once
// Small value routines of the command unit that the documents, the program
// conversion and the zone sheets call: the effect code of an effect list
// position and the speed hooks of zones and borders.
//
// The routines that the documents need while they create records live with
// the documents and are only gathered here: MakeMacSuffix (the MAC suffix of
// a new screen, model/ScreenList.h), GetAreaDefaultZero (the speed of a new
// zone, model/Zones.h) and GetAreaLimitBySize (the border speed of a new
// program, model/Programs.h).
//
// The routines defined here are inline and constexpr so that the conversion
// can use them without linking the controller link library.
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Zones.h"

namespace kestrova {

// The stored effect code ("Area_Stunt") of an effect list position: 0 to 26
// are the code itself, 27 to 38 the position plus 2, anything else (also
// no selection, -1) gives 2.
constexpr int MapShowStyleToEffect(int showStyleIndex)
{
    if (showStyleIndex >= 0 && showStyleIndex <= 26)
        return showStyleIndex;
    if (showStyleIndex >= 27 && showStyleIndex <= 38)
        return showStyleIndex + 2;
    return 2;
}

// The speed a zone's "Area_Speed" is sent with: the value itself for every
// screen, zone and effect.
constexpr int MapAreaSpeed(int screenWidth, int screenHeight, int colorType, int areaWidth, int areaHeight,
                           int effect, int speed)
{
    return speed;
}

// The value the border speed "Pro_Frame_DispSpeed" is sent with: the value
// itself for every screen.
constexpr int MapAreaValue(int screenWidth, int screenHeight, int colorType, int effect, int value, int extra)
{
    return value;
}

} // namespace kestrova
