// Overlap checks of the zones of a program and the guard of the tree click.
#include "model/Overlap.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

Json zone(int x, int y, int w, int h) { return {{"Area_X", x}, {"Area_Y", y}, {"Area_Width", w}, {"Area_Height", h}}; }

Json program(std::vector<Json> zones, bool ticked = true)
{
    Json p = {{"Pro_SelectStatus", ticked ? -1 : 0}, {"Pro_lstArea", Json::array()}};
    for (Json& z : zones)
        p["Pro_lstArea"].push_back(std::move(z));
    return p;
}

} // namespace

TEST(Overlap, PairsOfZones)
{
    struct Case {
        const char* what;
        Json a, b;
        int overlap;
    };
    const Case cases[] = {
        {"side by side, touching", zone(0, 0, 10, 10), zone(10, 0, 10, 10), 0},
        {"one above the other, touching", zone(0, 0, 10, 10), zone(0, 10, 10, 10), 0},
        {"sharing the corner pixel", zone(0, 0, 10, 10), zone(9, 9, 10, 10), 1},
        {"sharing one column", zone(0, 0, 10, 10), zone(9, 0, 10, 10), 1},
        {"crossing without a corner inside", zone(0, 5, 100, 2), zone(50, 0, 2, 100), 1},
        {"one inside the other", zone(0, 0, 64, 32), zone(10, 10, 4, 4), 1},
        {"the same rectangle", zone(3, 3, 5, 5), zone(3, 3, 5, 5), 1},
        {"apart", zone(0, 0, 8, 8), zone(20, 20, 8, 8), 0},
        {"diagonal neighbours", zone(0, 0, 10, 10), zone(10, 10, 10, 10), 0},
        {"one pixel each, same place", zone(4, 4, 1, 1), zone(4, 4, 1, 1), 1},
        {"empty zone inside another", zone(0, 0, 64, 32), zone(10, 10, 0, 5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProgramHasOverlap(Json::array({program({c.a, c.b})}), 0), c.overlap);
        EXPECT_EQ(ProgramHasOverlap(Json::array({program({c.b, c.a})}), 0), c.overlap);
    }
}

TEST(Overlap, ProgramsAndScreens)
{
    Json programs = Json::array({
        program({}),
        program({zone(0, 0, 10, 10)}),
        program({zone(0, 0, 4, 4), zone(10, 0, 4, 4), zone(20, 0, 4, 4), zone(12, 2, 4, 4)}), // third pair from the end
        program({zone(0, 0, 10, 10), zone(5, 5, 10, 10)}, false),
    });
    EXPECT_EQ(ProgramHasOverlap(programs, 0), 0);
    EXPECT_EQ(ProgramHasOverlap(programs, 1), 0);
    EXPECT_EQ(ProgramHasOverlap(programs, 2), 1);
    EXPECT_EQ(ProgramHasOverlap(programs, 3), 1);
    EXPECT_EQ(ProgramHasOverlap(programs, 4), 0);
    EXPECT_EQ(ProgramHasOverlap(programs, -1), 0);
    EXPECT_EQ(ProgramHasOverlap(Json::object(), 0), 0);

    EXPECT_EQ(ScreenHasOverlap(programs), 1);
    programs[2]["Pro_SelectStatus"] = false; // a program whose tick is off is ignored
    EXPECT_EQ(ScreenHasOverlap(programs), 0);
    programs[3]["Pro_SelectStatus"] = true;
    EXPECT_EQ(ScreenHasOverlap(programs), 1);
    EXPECT_EQ(ScreenHasOverlap(Json::array()), 0);
}

TEST(Overlap, GuardOfTheTreeClick)
{
    const Json programs = Json::array({program({zone(0, 0, 10, 10), zone(5, 5, 10, 10)}), program({})});
    bool make = true;
    // No return node yet: the clicked program node becomes it; nothing is refused.
    EXPECT_EQ(CheckLeftProgramOverlap(false, 0, 0, -1, -1, programs, &make), 0);
    EXPECT_TRUE(make);
    EXPECT_EQ(CheckLeftProgramOverlap(false, 0, -1, -1, -1, programs, &make), 0);
    EXPECT_FALSE(make);
    // Leaving the overlapping program for another program or a screen is refused.
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, 1, 0, 0, programs, &make), 1);
    EXPECT_FALSE(make);
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, -1, 0, 0, programs), 1);
    EXPECT_EQ(CheckLeftProgramOverlap(true, 1, 0, 0, 0, programs), 1);
    // Staying within it (another zone of it, the program itself) is allowed.
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, 0, 0, 0, programs), 0);
    // Leaving a program that does not overlap, or when nothing was shown, is allowed.
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, 0, 0, 1, programs), 0);
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, 0, -1, -1, programs), 0);
    EXPECT_EQ(CheckLeftProgramOverlap(true, 0, 0, 0, 7, programs), 0);
}
