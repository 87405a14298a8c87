#pragma once
// What a project tree node is (its image index) and whether it is ticked
// for sending (its state image index).
namespace kestrova {

namespace NodeKind {
enum : int {
    Group = 0,
    ScreenOnline = 3,
    ScreenOffline = 23,
    ProgramKind6 = 6,
    ProgramNormal = 7,
    ProgramShared = 8,
    ProgramKind9 = 9,
    ProgramDynamic = 24,
    ZoneImageText = 10,
    ZoneFont = 13,
    ZoneTemperature = 14,
    ZoneHumidity = 15,
    ZoneNoise = 16,
    ZoneDynamic = 25,
    ZoneDynamic2 = 26,
    None = 255, // no kind: nothing is selected, or a node of no known kind
};
} // namespace NodeKind

namespace NodeCheckState {
enum : int { None = -1, Unticked = 4, Ticked = 5 };
} // namespace NodeCheckState

inline bool isGroupKind(int k) { return k == NodeKind::Group; }
inline bool isScreenKind(int k) { return k == NodeKind::ScreenOnline || k == NodeKind::ScreenOffline; }
inline bool isProgramKind(int k) { return (k >= 6 && k <= 9) || k == 24; }
inline bool isZoneKind(int k) { return (k >= 10 && k <= 16) || (k >= 19 && k <= 22) || k == 25 || k == 26; }

// The node kind of a zone from its "Area_type" (any other value is kept as it is).
inline int zoneNodeKind(int areaType)
{
    switch (areaType) {
    case 0: return NodeKind::ZoneImageText;
    case 1: return NodeKind::ZoneFont;
    case 3: return NodeKind::ZoneTemperature;
    case 4: return NodeKind::ZoneHumidity;
    case 5: return NodeKind::ZoneNoise;
    case 6: return NodeKind::ZoneDynamic;
    case 7: return NodeKind::ZoneDynamic2;
    default: return areaType;
    }
}

// The node kind of a program from its "Pro_showstyle"; None for any other value.
inline int programNodeKind(int showStyle) { return isProgramKind(showStyle) ? showStyle : NodeKind::None; }

} // namespace kestrova
