// The enabling table of the main window's commands, by node kind and
// controller type, without windows.
#include "editor/Navigation.h"
#include "editor/ProjectTreeKinds.h"
#include "model/ControllerCatalogue.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Looks up the catalogue entry for typeCode and hands back its JSON; an unknown code fails the
// check with the code in the message, but the test carries on.
const Json& record(int typeCode)
{
    const ControllerTypeMatch m = FindControllerType(typeCode);
    EXPECT_TRUE(m.found) << typeCode;
    return m.record.json();
}

constexpr int kQvM15 = 81; // no dynamic zone 2
constexpr int kQvM19 = 84; // both dynamic zones
constexpr int kQvM16 = 92; // voice output

} // namespace

// Kinds outside the handled set, including -1 and 255, must switch every command off and leave
// each optional group empty, even given M19, whose record enables the most.
TEST(Navigation, OtherKindsTurnEverythingOffAndLeaveTheRest)
{
    for (int kind : {0, 1, 2, 4, 5, 17, 18, 27, 255, -1}) {
        SCOPED_TRACE(kind);
        const NavigationState s = computeNavigation(kind, &record(kQvM19));
        EXPECT_FALSE(s.normalProgram);
        EXPECT_FALSE(s.sharedProgram);
        EXPECT_FALSE(s.font);
        EXPECT_FALSE(s.deleteObject);
        EXPECT_FALSE(s.programFiles);
        EXPECT_FALSE(s.dynamic1.has_value());
        EXPECT_FALSE(s.dynamic2.has_value());
        EXPECT_FALSE(s.screenCommands.has_value());
        EXPECT_FALSE(s.soundPanels.has_value());
    }
}

TEST(Navigation, ScreenNodesOfferProgramsAndFilesButNoZones)
{
    for (int kind : {NodeKind::ScreenOnline, NodeKind::ScreenOffline}) {
        // The controller is not read for a screen node.
        const NavigationState s = computeNavigation(kind, nullptr);
        // On a screen node, creating programs and handling program files stay on, while commands
        // that act on a selected object or zone are off.
        EXPECT_TRUE(s.normalProgram);
        EXPECT_TRUE(s.sharedProgram);
        EXPECT_TRUE(s.programFiles);
        EXPECT_FALSE(s.photoText);
        EXPECT_FALSE(s.font);
        EXPECT_FALSE(s.temperature);
        EXPECT_FALSE(s.noise);
        EXPECT_FALSE(s.deleteObject);
        EXPECT_FALSE(s.moveProgram);
        // dynamic zones, commands and voice panels stay as the last node left them
        EXPECT_FALSE(s.dynamic1.has_value());
        EXPECT_FALSE(s.dynamic2.has_value());
        EXPECT_FALSE(s.screenCommands.has_value());
        EXPECT_FALSE(s.screenEncryption.has_value());
        EXPECT_FALSE(s.soundPanels.has_value());
    }
}

// One row of the table: name becomes the test's name suffix, and dynamic2, noise and sound are the
// expected values of s.dynamic2, s.noise and s.soundPanels.
struct ControllerCase {
    const char* name;
    int typeCode;
    int kind;
    bool dynamic2;
    bool noise;
    bool sound;
};

class NavigationByController : public ::testing::TestWithParam<ControllerCase> {};

// These expectations hold for every program and zone row; only the three columns of the case
// differ between rows.
TEST_P(NavigationByController, ProgramAndZoneNodesFollowTheCatalogue)
{
    const ControllerCase c = GetParam();
    const NavigationState s = computeNavigation(c.kind, &record(c.typeCode));
    EXPECT_TRUE(s.normalProgram);
    EXPECT_TRUE(s.photoText);
    EXPECT_TRUE(s.font);
    EXPECT_TRUE(s.deleteObject);
    EXPECT_TRUE(s.moveProgram);
    EXPECT_TRUE(s.programFiles);
    // no catalogue type carries the temperature sensors
    EXPECT_FALSE(s.temperature);
    EXPECT_FALSE(s.humidity);
    EXPECT_EQ(s.noise, c.noise);
    // ASSERT rather than EXPECT, so an empty optional stops the test before it is dereferenced on
    // the next line.
    ASSERT_TRUE(s.dynamic1.has_value());
    EXPECT_TRUE(*s.dynamic1);
    ASSERT_TRUE(s.dynamic2.has_value());
    EXPECT_EQ(*s.dynamic2, c.dynamic2);
    ASSERT_TRUE(s.screenCommands.has_value());
    EXPECT_TRUE(*s.screenCommands);
    ASSERT_TRUE(s.screenEncryption.has_value());
    EXPECT_FALSE(*s.screenEncryption);
    ASSERT_TRUE(s.soundPanels.has_value());
    EXPECT_EQ(*s.soundPanels, c.sound);
}

// The name lambda turns each row's name into its test name, so the names must be unique and usable
// as identifiers; row M16OddZoneKind shows that kind 21 gets the zone-node answer, with noise on.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigationByController,
    ::testing::Values(
        // a program node follows "Noise_Sensor" (false everywhere); a zone node offers noise zones
        ControllerCase{"M15Program", kQvM15, NodeKind::ProgramNormal, false, false, false},
        ControllerCase{"M15SharedProgram", kQvM15, NodeKind::ProgramShared, false, false, false},
        ControllerCase{"M15Zone", kQvM15, NodeKind::ZoneFont, false, true, false},
        ControllerCase{"M19Program", kQvM19, NodeKind::ProgramDynamic, true, false, false},
        ControllerCase{"M19Zone", kQvM19, NodeKind::ZoneDynamic2, true, true, false},
        ControllerCase{"M16Program", kQvM16, NodeKind::ProgramNormal, true, false, true},
        ControllerCase{"M16OddZoneKind", kQvM16, 21, true, true, true}),
    [](const ::testing::TestParamInfo<ControllerCase>& i) { return std::string(i.param.name); });

// A record built by hand tests the sensor keys directly, without the catalogue.
TEST(Navigation, SensorSwitchesOfAControllerRecord)
{
    Json r = Json::object();
    r["Temp_Hum_Sensor"] = true;
    r["Noise_Sensor"] = true;
    NavigationState s = computeNavigation(NodeKind::ProgramNormal, &r);
    EXPECT_TRUE(s.temperature); // "Temp_Hum_Sensor" offers both
    EXPECT_TRUE(s.humidity);
    EXPECT_TRUE(s.noise);
    // Starts again from an empty object, so "Noise_Sensor" and "Temp_Hum_Sensor" from the first
    // record do not carry into the second check.
    r = Json::object();
    r["Temp_Sensor"] = true;
    s = computeNavigation(NodeKind::ProgramNormal, &r);
    EXPECT_TRUE(s.temperature);
    EXPECT_FALSE(s.humidity);
    // no record: nothing of the controller is offered
    s = computeNavigation(NodeKind::ProgramNormal, nullptr);
    // On a program node the zone optionals are set even with no record, so they are dereferenced
    // without a has_value check and must read false.
    EXPECT_FALSE(*s.dynamic1);
    EXPECT_FALSE(*s.dynamic2);
}
