/*
 * Describes the zone kinds. For each valid kind it assembles, from fixed key blocks, the ordered
 * list of the JSON keys a zone holds, and from that list the defaults of a new zone. keysOf builds
 * these lists for kinds 0..7 once, on its first call, and keeps them in a static array. AreaKind,
 * AreaItemKeys and DefaultAreaItem all read that one array, so a key added to a block shows up in
 * the key count, the key span and the default object together. NextFreeAreaId gives the lowest id
 * unused by a kind within a program.
 */
#include "model/Zones.h"

#include "model/IdStamp.h"

#include <QCoreApplication>
#include <array>
#include <vector>

namespace kestrova {

namespace {

// Key blocks of a zone, each in build order.
constexpr std::array<const char*, 12> kCommon = {
    "Area_type", "Area_Id", "Area_Idname", "Area_Name", "Area_X", "Area_Y",
    "Area_Width", "Area_Height", "Area_RimTop", "Area_RimLeft", "Area_RimRight", "Area_RimBottom",
};
// A Dynamic 2 zone takes the four DY2 keys in place of this pair; every other kind takes this
// pair.
constexpr std::array<const char*, 2> kBlockD = {"AreaDY_Status", "AreaDY_TimeOut"};
constexpr std::array<const char*, 4> kBlockD2 = {"AreaDY2_DataType", "AreaDY2_FontType_PageCount", "AreaDY2_Status", "AreaDY2_TimeOut"};
constexpr std::array<const char*, 8> kBlockE = {
    "Area_Stunt", "Area_Speed", "Area_OutsStunt", "Area_Showtime", "Area_LineSpace", "Area_Encoding", "Area_SingleLine", "Area_NewLine",
};
constexpr std::array<const char*, 1> kBlockF = {"Area_lstfile"};
constexpr std::array<const char*, 7> kBlockV = {"PlayVoice", "SoundType", "SoundTimes", "SoundSpeed", "SoundVolume", "SoundMode", "SoundData"};
// Each sensor block starts with "Area_SensorType", and a kind takes only one sensor block, so that
// key is listed once.
constexpr std::array<const char*, 9> kTemperature = {
    "Area_SensorType", "Area_TemperatureUnit", "Area_TemperatureMode", "Area_TemperatureCorrectionPol",
    "Area_TemperatureCondition", "Area_TemperatureThreshPol", "Area_TemperatureThresh", "Area_TemperatureColor",
    "Area_TemperatureErrColor",
};
constexpr std::array<const char*, 9> kHumidity = {
    "Area_SensorType", "Area_HumidityUnit", "Area_HumidityMode", "Area_HumidityConditionPol",
    "Area_HumidityCondition", "Area_HumidityThreshPol", "Area_HumidityThresh", "Area_HumidityColor",
    "Area_HumidityErrColor",
};
constexpr std::array<const char*, 7> kNoise = {
    "Area_SensorType", "Area_NoiseUnit", "Area_NoiseMode", "Area_NoiseCondition", "Area_NoiseThresh",
    "Area_NoiseColor", "Area_NoiseErrColor",
};
// The static-text block is appended only after a sensor block.
constexpr std::array<const char*, 13> kBlockS = {
    "Area_StaticText", "Area_StaticFont", "Area_StaticSize", "Area_StaticColor", "Area_StaticBold",
    "Area_StaticItalic", "Area_StaticUnderline", "Area_Reserved1", "Area_Reserved2", "Area_Reserved3",
    "Area_Reserved4", "Area_Reserved5", "Area_Reserved6",
};

// Blocks are appended whole and in order, so the list keeps the build order of every block.
template <size_t N>
void append(std::vector<const char*>& out, const std::array<const char*, N>& block)
{
    out.insert(out.end(), block.begin(), block.end());
}

// Kind 2 and anything outside 0..7 fail IsAreaKind and give an empty list. A font zone gets 12
// common, 2 DY, 8 effect, 1 file and 7 sound keys, 30 in all; a temperature zone gets 12+2+8+9+13
// = 44.
std::vector<const char*> buildKeys(int kind)
{
    std::vector<const char*> k;
    if (!IsAreaKind(kind))
        return k;
    append(k, kCommon);
    if (kind == AreaDynamic2)
        append(k, kBlockD2);
    else
        append(k, kBlockD);
    append(k, kBlockE);
    switch (kind) {
    case AreaImageText:
    case AreaDynamic2:
        append(k, kBlockF);
        break;
    case AreaFont:
    case AreaDynamic:
        append(k, kBlockF);
        append(k, kBlockV);
        break;
    case AreaTemperature:
        append(k, kTemperature);
        append(k, kBlockS);
        break;
    case AreaHumidity:
        append(k, kHumidity);
        append(k, kBlockS);
        break;
    case AreaNoise:
        append(k, kNoise);
        append(k, kBlockS);
        break;
    }
    return k;
}

const std::vector<const char*>& keysOf(int kind)
{
    // Function-local statics are initialised once, on first use; index 2 holds the empty list of
    // the invalid kind.
    static const std::array<std::vector<const char*>, 8> all = {
        buildKeys(0), buildKeys(1), buildKeys(2), buildKeys(3), buildKeys(4), buildKeys(5), buildKeys(6), buildKeys(7),
    };
    static const std::vector<const char*> none;
    // An out-of-range kind shares one empty vector, so AreaItemKeys gives an empty span.
    return (kind >= 0 && kind < 8) ? all[size_t(kind)] : none;
}

// Colour keys of the sensor blocks default to 1, every other number to 0.
bool isColorKey(std::string_view key) { return key.ends_with("Color"); }

} // namespace

bool IsAreaKind(int kind) { return kind == 0 || kind == 1 || (kind >= 3 && kind <= 7); }

AreaKindInfo AreaKind(int kind)
{
    AreaKindInfo i;
    switch (kind) {
    // Only the English prefix is stored, marked for the catalogue; AreaDefaultName translates it
    // when used.
    case AreaImageText: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Image/Text-"), "bmptext", 10, 64}; break;
    case AreaFont: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Font-"), "font", 13, 64}; break;
    case AreaTemperature: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Temperature-"), "tmp", 14, 16}; break;
    case AreaHumidity: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Humidity-"), "hum", 15, 16}; break;
    case AreaNoise: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Noise-"), "nse", 16, 16}; break;
    case AreaDynamic: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Dynamic"), "dy", 25, 64}; break;
    case AreaDynamic2: i = {kind, QT_TRANSLATE_NOOP("Kestrova", "Dynamic 2"), "dy2", 26, 64}; break;
    // The default-built info is returned unchanged; the callers here treat a kind below 0 as no
    // zone kind.
    default: return i;
    }
    // The count is taken from the built list, so it always matches AreaItemKeys.
    i.keyCount = int(keysOf(kind).size());
    return i;
}

std::span<const char* const> AreaItemKeys(int kind)
{
    const auto& k = keysOf(kind);
    // The span points into static storage and stays valid for the program's life.
    return {k.data(), k.size()};
}

int GetAreaDefaultZero(int, int, int, int) { return 0; }

QString AreaDefaultName(int kind, int id)
{
    const AreaKindInfo info = AreaKind(kind);
    if (info.kind < 0)
        return QString();
    QString name = QCoreApplication::translate("Kestrova", info.namePrefix);
    // The Dynamic prefixes have no trailing "-", so Dynamic with id 2 gives "Dynamic-3", while
    // Font with id 0 gives "Font-1".
    if (kind == AreaDynamic || kind == AreaDynamic2)
        name += QLatin1Char('-');
    return name + QString::number(id + 1);
}

Json DefaultAreaItem(const AreaTemplateInput& in)
{
    const AreaKindInfo info = AreaKind(in.kind);
    if (info.kind < 0)
        return Json::object();
    Json a = Json::object();
    // The first pass gives every key a default of the right type: an array, an empty string, the
    // font, 1 for a colour key, otherwise 0. Each later assignment names a key that this kind's
    // list already holds, so it changes a value without adding a key.
    for (const char* key : keysOf(in.kind)) {
        const std::string_view k(key);
        if (k == "Area_lstfile")
            a[key] = Json::array();
        else if (k == "SoundData" || k == "Area_StaticText")
            a[key] = "";
        else if (k == "Area_StaticFont")
            a[key] = toStd(in.staticFont);
        else
            a[key] = isColorKey(k) ? 1 : 0;
    }
    a["Area_type"] = in.kind;
    a["Area_Id"] = in.id;
    // e.g. a font zone with stamp "X" gets "fontX"; an empty stamp takes a fresh IdStamp().
    a["Area_Idname"] = toStd(QString::fromLatin1(info.idPrefix) + (in.idStamp.isEmpty() ? IdStamp() : in.idStamp));
    a["Area_Name"] = toStd(in.name.isEmpty() ? AreaDefaultName(in.kind, in.id) : in.name);
    a["Area_X"] = in.x;
    a["Area_Y"] = in.y;
    a["Area_Width"] = in.width;
    a["Area_Height"] = in.height;
    if (in.kind == AreaDynamic2) {
        a["AreaDY2_FontType_PageCount"] = 1;
        a["AreaDY2_TimeOut"] = 2;
    } else {
        a["AreaDY_TimeOut"] = 2;
    }
    a["Area_Speed"] = in.speed;
    a["Area_Showtime"] = 10;
    a["Area_Encoding"] = 1;
    a["Area_SingleLine"] = 2;
    a["Area_NewLine"] = 2;
    if (in.kind == AreaFont || in.kind == AreaDynamic) {
        a["SoundSpeed"] = 5;
        a["SoundVolume"] = 10;
        a["SoundMode"] = 1;
    }
    if (in.kind == AreaTemperature || in.kind == AreaHumidity || in.kind == AreaNoise)
        a["Area_StaticSize"] = 12;
    return a;
}

// Ids are counted per kind within one program: ids 0, 1 and 3 in use give 2. A bad program index
// or a program without zones gives 0, ids outside 0..99 are ignored, and 100 means all ids are
// taken.
int NextFreeAreaId(const Json& programs, int program, int kind)
{
    if (!programs.is_array() || program < 0 || program >= (int)programs.size())
        return 0;
    const Json& areas = jArr(programs[size_t(program)], "Pro_lstArea");
    if (areas.empty())
        return 0;
    bool used[100] = {};
    for (const Json& a : areas) {
        if (jInt(a, "Area_type") != kind)
            continue;
        const long long id = jInt64(a, "Area_Id");
        // The range test keeps the index inside used.
        if (id >= 0 && id < 100)
            used[id] = true;
    }
    for (int id = 0; id < 100; ++id)
        if (!used[id])
            return id;
    return 100;
}

int AreaNodeKind(int areaType)
{
    switch (areaType) {
    case 0: return 10;
    case 1: return 13;
    case 3: return 14;
    case 4: return 15;
    case 5: return 16;
    case 6: return 25;
    case 7: return 26;
    // An unknown type passes through unchanged, e.g. 2 gives 2.
    default: return areaType;
    }
}

bool AreaHasFileList(int areaType) { return areaType == 0 || areaType == 1 || areaType == 6 || areaType == 7; }

} // namespace kestrova
