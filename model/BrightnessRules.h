#pragma once
// The rules of a screen's brightness setting: one manual level, or up to
// four timed levels that each start at a whole or half hour of the day. The
// brightness dialog, the cluster command settings and the brightness
// command share them; none needs widgets for them.
//
// Keys of a ScreenRecord: "Screen_AdjustLightMode" (0 manual, 1 timed),
// "Screen_Light" (0..15), and for n = 1 to 4 "Screen_LightTime<n>Use",
// "Screen_LightTime<n>" ("HH:00" or "HH:30") and "Screen_LightValue<n>"
// (0..15). A level k reads as k + 1 for the operator ("Dark(1) " to
// "Bright(16)").
//
// Rows are numbered 0 to 3 here (rows 1 to 4 for the operator).
#include "model/Json.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace kestrova {

inline constexpr int kBrightnessRows = 4;
inline constexpr int kBrightnessSlots = 48; // half hours of a day
inline constexpr int kBrightnessMaxLevel = 15;
inline constexpr int kBrightnessManual = 0;
inline constexpr int kBrightnessTimed = 1;

struct BrightnessRow {
    bool use = false;
    int hour = 0; // 0..23
    int half = 0; // 0: ":00", 1: ":30"
    int level = 0;
};
using BrightnessRows = std::array<BrightnessRow, kBrightnessRows>;

// "HH:00" or "HH:30".
QString BrightnessTimeText(int hour, int half);
// The hour and half hour of a stored time. A time of day that is not on a
// whole or half hour is read as the half hour it falls in (what the
// brightness command does with it); false, with 00:00, for a text that is
// not a time of day.
bool ParseBrightnessTime(const QString& text, int& hour, int& half);

std::string BrightnessUseKey(int row);
std::string BrightnessTimeKey(int row);
std::string BrightnessValueKey(int row);

int ReadBrightnessMode(const Json& screen);
BrightnessRows ReadBrightnessRows(const Json& screen);
// Writes all three keys of a row.
void WriteBrightnessRow(Json& screen, int row, const BrightnessRow& value);

// One used row as the level table sees it: its start in minutes after
// midnight and its level.
struct BrightnessStart {
    int minutes = 0;
    int level = 0;
};
// The level of each half hour of the day from the used rows, in row order:
// a half hour takes the level of the row that starts latest at or before
// it; the half hours before the earliest row take the level of the row that
// starts latest in the day; of rows that start at the same time the later
// row wins. Every half hour is 15 when no row is used.
std::array<uint8_t, kBrightnessSlots> BrightnessSlotLevels(const QList<BrightnessStart>& usedRows);

} // namespace kestrova
