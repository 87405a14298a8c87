#pragma once
// Zones of a program: the `AreaItem` record of every `AreaType`, the zone
// names and identifiers, and the search for a free zone id.
#include "model/Json.h"

#include <QString>
#include <span>

namespace kestrova {

// `AreaType` ("Area_type"); 2 is not used.
enum AreaType {
    AreaImageText = 0,
    AreaFont = 1,
    AreaTemperature = 3,
    AreaHumidity = 4,
    AreaNoise = 5,
    AreaDynamic = 6,
    AreaDynamic2 = 7,
};

// What every zone kind is called and how it is built.
struct AreaKindInfo {
    int kind = -1;
    const char* namePrefix = "";  // English source of the translated name prefix
    const char* idPrefix = "";    // "Area_Idname" prefix (not translated)
    int nodeKind = 0;             // `NodeKind` of its tree node
    int heightLimit = 64;         // largest height of a new zone
    int keyCount = 0;             // keys of a new zone
};

bool IsAreaKind(int kind);
// The info of a kind; kind -1 for a value that is no zone kind.
AreaKindInfo AreaKind(int kind);
// The keys of a new zone of that kind, in the order they are built (empty for no kind).
std::span<const char* const> AreaItemKeys(int kind);

// Zone speed of a new zone: 0 for every screen.
int GetAreaDefaultZero(int controllerType, int screenWidth, int screenHeight, int colorType);

// The translated name of a zone: the kind's name prefix and id + 1
// ("Font-1"; "Dynamic-1", "Dynamic 2-1").
QString AreaDefaultName(int kind, int id);

// What a new zone is built from.
struct AreaTemplateInput {
    int kind = AreaFont;
    int id = 0;
    QString idStamp;   // IdStamp; made when empty
    QString name;      // AreaDefaultName when empty
    int x = 0, y = 0, width = 64, height = 16;
    int speed = 0;     // "Area_Speed"
    QString staticFont = QStringLiteral("Tahoma"); // "Area_StaticFont" of sensor zones
};
// The `AreaItem` of a new zone (an empty object for no kind).
Json DefaultAreaItem(const AreaTemplateInput& input);

// The id of a new zone of that kind in program `program` of the screen's
// programs: the smallest of 0..99 that no zone of the same kind uses
// (0 for a program without zones; 100 when all are taken).
int NextFreeAreaId(const Json& programs, int program, int kind);

// `NodeKind` of a zone node by its "Area_type": 0 -> 10, 1 -> 13, 3 -> 14,
// 4 -> 15, 5 -> 16, 6 -> 25, 7 -> 26, any other value itself.
int AreaNodeKind(int areaType);
// Zone kinds whose "Area_lstfile" holds media files (0, 1, 6, 7).
bool AreaHasFileList(int areaType);

} // namespace kestrova
