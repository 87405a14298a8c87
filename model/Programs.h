#pragma once
// Programs of a screen: the `ProgramItem` record (24 keys), its border block
// `FrameSetting` (16 keys), the daily play period `PeriodSetting`, the default
// program every new program is built from, and the program document
// `ProjectDocument` that holds a screen's programs.
#include "model/Json.h"

#include <QDate>
#include <QString>
#include <span>

namespace kestrova {

// `ProgramShowStyle` ("Pro_showstyle").
enum ProgramShowStyle { ShowStyleNormal = 7, ShowStyleShared = 8, ShowStyleDynamic = 24 };
// `ProgramType` ("Pro_Type").
enum ProgramType { ProgramTypeFont = 0, ProgramTypeGraphic = 1 };
// `FrameDispMode` ("Pro_Frame_DispMode").
enum FrameDispMode { FrameModeSingleColor = 0, FrameModeMultiColor = 1, FrameModeBitmap = 2 };

// The 24 keys of a `ProgramItem`, the 16 of a `FrameSetting` and the six
// of a `PeriodSetting`, each in the order a new record is built.
std::span<const char* const> ProgramItemKeys();
std::span<const char* const> FrameSettingKeys();
std::span<const char* const> PeriodSettingKeys();
// The four screen keys a shared program's entry carries after its 24 keys.
std::span<const char* const> SharedProgramScreenKeys();

// Border speed of a new program: 5 for every screen.
int GetAreaLimitBySize(int screenWidth, int screenHeight, int colorType);

// Border line and mode of a new program by the screen's colour type and height.
int DefaultFrameLine(int screenColor, int screenHeight);
int DefaultFrameMode(int screenColor);
// `DefaultFrameSetting`: the border block of a new program for this screen.
Json DefaultFrameSetting(const Json& screen);

// The deepest border the editor draws: the border panel offers 1 to 8 rows
// and holds a bitmap border to 8.
inline constexpr int kMaxFrameWidth = 8;
// "Pro_Frame_DispWidth" of a border block (element 0 of
// "Pro_tagFrameSetting" for FrameWidthOfProgram; 0 without one) held to
// 0..kMaxFrameWidth: the depth of the border the design surface draws and
// the inset of its design area, whatever the document holds. The stored
// value itself is left as it is.
int BoundedFrameWidth(const Json& frame);
int FrameWidthOfProgram(const Json& program);

// `PeriodSetting`: one daily play period.
Json MakePeriodSetting(int staHour, int staMinute, int staSecond, int endHour, int endMinute, int endSecond);

// A new "Pro_idname": "PJ" + IdStamp, never the same twice in a run.
QString NewProgramIdName();

// `DefaultProgramItem`: a new program of the screen with this id, name and
// show style; "Pro_idname" is "PJ" + IdStamp (or idStamp when given), the
// validity dates run from today to the same day a year later.
Json DefaultProgramItem(const Json& screen, int id, const QString& name, int showStyle,
                        const QDate& today = QDate::currentDate(), const QString& idStamp = QString());

// The name of a new program with this id: the translated "Program-" and
// id + 1, or for a shared program the translated "Shared Program", "-" and id + 1.
QString DefaultProgramName(int id, int showStyle);

// The id of a new program: the smallest of 0..998 that no program of the
// screen uses as its "Pro_id" (0 for an empty list; 999 when all are taken).
int NextFreeProgramId(const Json& programs);

// The shared-program entry of a program: its keys and the four screen keys.
Json SharedProgramEntry(const Json& program, const Json& screen);

// `ProjectDocument`: the program document of a screen with these programs.
Json MakeProjectDocument(const QString& programVersion, const Json& screen, Json programs);
// The default program document of a screen: one program "Program-1".
Json DefaultProjectDocument(const QString& programVersion, const Json& screen, const QDate& today = QDate::currentDate());
// An empty `SharedProgramDocument`.
Json EmptySharedProgramDocument(const QString& programVersion);

// The digits "0".."9" of a text joined and read as an integer ("COM12"
// gives 12); a text without digits gives 0; a number beyond an integer saturates.
int DigitsToInt(const QString& text);

} // namespace kestrova
