/*
 * Builds the default JSON of programs, frame settings, period settings and project documents, and
 * exposes the key lists of those objects. DefaultProjectDocument calls DefaultProgramItem, which
 * calls DefaultFrameSetting; that uses DefaultFrameLine, DefaultFrameMode and GetAreaLimitBySize
 * for the screen's colour and height. MakeProjectDocument and SharedProgramEntry copy the same
 * four screen keys as integers. Apart from the static key tables, nothing is shared between calls.
 */
#include "model/Programs.h"

#include "model/IdStamp.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

namespace kestrova {

namespace {

// These are the 24 keys DefaultProgramItem sets, in the same order.
constexpr std::array<const char*, 24> kProgramKeys = {
    "Pro_id", "Pro_Shared", "Pro_SelectStatus", "Pro_showstyle", "Pro_Type", "Pro_Dynamic", "Pro_Priority",
    "Pro_name", "Pro_idname", "Pro_length", "Pro_times", "Pro_bEditweek", "Pro_playweek", "Pro_useyear",
    "Pro_playDay_Year", "Pro_playDay_Month", "Pro_playDay_Day", "Pro_endDay_Year", "Pro_endDay_Month",
    "Pro_endDay_Day", "Pro_lstPeriodSetting", "Pro_tagFrameSetting", "Pro_lstArea", "Pro_ShareList",
};

// These are the 16 keys DefaultFrameSetting sets; the seven reserved ones are built in a loop
// there.
constexpr std::array<const char*, 16> kFrameKeys = {
    "Pro_Frame_DispFlag", "Pro_Frame_Reserved1", "Pro_Frame_Reserved2", "Pro_Frame_Reserved3",
    "Pro_Frame_Reserved4", "Pro_Frame_Reserved5", "Pro_Frame_Reserved6", "Pro_Frame_Reserved7",
    "Pro_Frame_DispLine", "Pro_Frame_DispOtherFile", "Pro_Frame_DispStype", "Pro_Frame_DispWidth",
    "Pro_Frame_DispSpeed", "Pro_Frame_MoveStep", "Pro_Frame_DispColor", "Pro_Frame_DispMode",
};

// MakePeriodSetting pairs its arguments with these keys by position, so this order must match its
// parameter order.
constexpr std::array<const char*, 6> kPeriodKeys = {
    "Period_staHour", "Period_staMinute", "Period_StaSecond", "Period_EndHour", "Period_EndMinute", "Period_EndSecond",
};

constexpr std::array<const char*, 4> kSharedScreenKeys = {"Screen_control", "Screen_Width", "Screen_Height", "Screen_color"};

} // namespace

// The spans view static arrays, so they stay valid for the life of the program.
std::span<const char* const> ProgramItemKeys() { return kProgramKeys; }
std::span<const char* const> FrameSettingKeys() { return kFrameKeys; }
std::span<const char* const> PeriodSettingKeys() { return kPeriodKeys; }
std::span<const char* const> SharedProgramScreenKeys() { return kSharedScreenKeys; }

// This returns 5 for any size and colour; DefaultFrameSetting stores it as the frame speed.
int GetAreaLimitBySize(int, int, int) { return 5; }

int DefaultFrameLine(int color, int height)
{
    // Height up to 16 gives band 0, up to 32 gives band 1, and above that band 2. Colour 2 at
    // height 24 reads lines[1][1], which is 2.
    const int band = height <= 16 ? 0 : (height <= 32 ? 1 : 2);
    static const int lines[3][3] = {{0, 2, 11}, {0, 2, 12}, {24, 25, 35}};
    // A colour outside 1..3 gives 0 without reading the table.
    if (color < 1 || color > 3)
        return 0;
    return lines[color - 1][band];
}

// Colour 2 or 3 gives multi-colour; any other value, including 0, gives single colour.
int DefaultFrameMode(int color) { return (color == 2 || color == 3) ? FrameModeMultiColor : FrameModeSingleColor; }

Json DefaultFrameSetting(const Json& screen)
{
    const int color = jInt(screen, "Screen_color");
    const int height = jInt(screen, "Screen_Height");
    Json f = Json::object();
    f["Pro_Frame_DispFlag"] = 0;
    for (int i = 1; i <= 7; ++i)
        f["Pro_Frame_Reserved" + std::to_string(i)] = 0;
    f["Pro_Frame_DispLine"] = DefaultFrameLine(color, height);
    f["Pro_Frame_DispOtherFile"] = "";
    f["Pro_Frame_DispStype"] = 1;
    f["Pro_Frame_DispWidth"] = 0;
    f["Pro_Frame_DispSpeed"] = GetAreaLimitBySize(jInt(screen, "Screen_Width"), height, color);
    f["Pro_Frame_MoveStep"] = 1;
    f["Pro_Frame_DispColor"] = 1;
    f["Pro_Frame_DispMode"] = DefaultFrameMode(color);
    return f;
}

int BoundedFrameWidth(const Json& frame)
{
    // A negative width becomes 0, and widths above kMaxFrameWidth are cut to it.
    return std::clamp(jInt(frame, "Pro_Frame_DispWidth"), 0, kMaxFrameWidth);
}

int FrameWidthOfProgram(const Json& program)
{
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    // Only the first frame setting is read; a program without frames gives 0.
    return frames.empty() ? 0 : BoundedFrameWidth(frames[0]);
}

Json MakePeriodSetting(int staHour, int staMinute, int staSecond, int endHour, int endMinute, int endSecond)
{
    Json p = Json::object();
    const int v[6] = {staHour, staMinute, staSecond, endHour, endMinute, endSecond};
    for (size_t i = 0; i < kPeriodKeys.size(); ++i)
        p[kPeriodKeys[i]] = v[i];
    return p;
}

QString NewProgramIdName() { return QStringLiteral("PJ") + IdStamp(); }

Json DefaultProgramItem(const Json& screen, int id, const QString& name, int showStyle, const QDate& today,
                        const QString& idStamp)
{
    // A default or invalid today falls back to the current date; passing a date fixes start and
    // end.
    const QDate start = today.isValid() ? today : QDate::currentDate();
    const QDate end = start.addYears(1); // 29 February gives 28 February
    Json p = Json::object();
    p["Pro_id"] = id;
    p["Pro_Shared"] = 0;
    p["Pro_SelectStatus"] = -1;
    p["Pro_showstyle"] = showStyle;
    p["Pro_Type"] = int(ProgramTypeFont);
    p["Pro_Dynamic"] = false;
    p["Pro_Priority"] = 0;
    p["Pro_name"] = toStd(name);
    // Either way the id name begins with "PJ". An empty idStamp draws a fresh stamp, and a given
    // one is used as it is.
    p["Pro_idname"] = toStd(idStamp.isEmpty() ? NewProgramIdName() : QStringLiteral("PJ") + idStamp);
    p["Pro_length"] = 0;
    p["Pro_times"] = 1;
    p["Pro_bEditweek"] = 0;
    p["Pro_playweek"] = 255;
    p["Pro_useyear"] = false;
    p["Pro_playDay_Year"] = 65535;
    p["Pro_playDay_Month"] = start.month();
    p["Pro_playDay_Day"] = start.day();
    p["Pro_endDay_Year"] = end.year();
    p["Pro_endDay_Month"] = end.month();
    p["Pro_endDay_Day"] = end.day();
    p["Pro_lstPeriodSetting"] = Json::array();
    // The program starts with exactly one frame setting, derived from the screen.
    p["Pro_tagFrameSetting"] = Json::array({DefaultFrameSetting(screen)});
    p["Pro_lstArea"] = Json::array();
    p["Pro_ShareList"] = Json::array();
    return p;
}

QString DefaultProgramName(int id, int showStyle)
{
    // The shown number is id + 1, so id 0 gives "Program-1", or "Shared Program-1" for the shared
    // style.
    if (showStyle == ShowStyleShared)
        return QCoreApplication::translate("Kestrova", "Shared Program") + QLatin1Char('-') + QString::number(id + 1);
    return QCoreApplication::translate("Kestrova", "Program-") + QString::number(id + 1);
}

int NextFreeProgramId(const Json& programs)
{
    // A non-array or empty list gives 0.
    if (!programs.is_array() || programs.empty())
        return 0;
    // Ids outside 0..998 are ignored, and the lowest unused id is returned. Ids 0, 1 and 3 give 2;
    // if all 999 are taken, the result is 999.
    std::vector<bool> used(999, false);
    for (const Json& p : programs) {
        const long long id = jInt64(p, "Pro_id");
        if (id >= 0 && id < 999)
            used[size_t(id)] = true;
    }
    for (int id = 0; id < 999; ++id)
        if (!used[size_t(id)])
            return id;
    return 999;
}

Json SharedProgramEntry(const Json& program, const Json& screen)
{
    // A non-object program starts empty, and the screen's values overwrite any copies the program
    // already held.
    Json e = program.is_object() ? program : Json::object();
    for (const char* key : kSharedScreenKeys)
        e[key] = jInt(screen, key);
    return e;
}

Json MakeProjectDocument(const QString& programVersion, const Json& screen, Json programs)
{
    Json d = Json::object();
    d["ProgramVersion"] = toStd(programVersion);
    for (const char* key : kSharedScreenKeys)
        d[key] = jInt(screen, key);
    // A non-array programs argument becomes an empty "Project" array.
    d["Project"] = programs.is_array() ? std::move(programs) : Json::array();
    return d;
}

Json DefaultProjectDocument(const QString& programVersion, const Json& screen, const QDate& today)
{
    Json programs = Json::array();
    programs.push_back(DefaultProgramItem(screen, 0, DefaultProgramName(0, ShowStyleNormal), ShowStyleNormal, today));
    return MakeProjectDocument(programVersion, screen, std::move(programs));
}

Json EmptySharedProgramDocument(const QString& programVersion)
{
    Json d = Json::object();
    d["ProgramVersion"] = toStd(programVersion);
    d["SharedProgram"] = Json::array();
    return d;
}

int DigitsToInt(const QString& text)
{
    long long v = 0;
    // Every non-digit character is skipped, so "12:30" gives 1230, "-5" gives 5, and an empty text
    // gives 0.
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            v = v * 10 + (c.unicode() - '0');
            if (v > 2147483647LL)
                v = 2147483647LL; // saturates instead of overflowing
        }
    }
    return int(v);
}

} // namespace kestrova
