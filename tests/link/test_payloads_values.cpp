// The value routines of the command unit: effect codes and speed hooks.
#include "link/ValueRoutines.h"

#include <gtest/gtest.h>

using namespace kestrova;

TEST(ValueRoutines, EffectCodes)
{
    // Each pair is an index and its expected code: 0, 1 and 26 map to themselves, 27 and 38 come
    // out two higher, and 39 or anything out of range gives 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {26, 26}, {27, 29}, {38, 40},
                                         {39, 2}, {-1, 2}, {1000, 2}, {-1000, 2}};
    for (auto [index, code] : cases)
        EXPECT_EQ(MapShowStyleToEffect(index), code) << index;
}

TEST(ValueRoutines, SpeedHooksPassValuesThrough)
{
    for (int w : {8, 64, 1024})
        for (int c : {1, 2, 3})
            for (int v : {0, 5, 31}) {
                // Both hooks must return their last argument unchanged.
                EXPECT_EQ(MapAreaSpeed(w, 32, c, w / 2, 16, 3, v), v);
                EXPECT_EQ(MapAreaValue(w, 32, c, 3, v, 1), v);
            }
}
