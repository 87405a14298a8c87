/*
 * Converts a screen record's brightness keys into rows and back, and folds the used rows into a
 * table of levels for each half hour. Reading parses each stored time with ParseTimeOfDay and
 * snaps it to its half hour. Writing always stores the snapped "HH:00" or "HH:30" form, so a read
 * followed by a write normalises a time that is off the grid. The level table comes from a search
 * for each slot over the used rows, where row order only settles ties.
 */
#include "model/BrightnessRules.h"

#include "model/DayTimes.h"

namespace kestrova {

QString BrightnessTimeText(int hour, int half)
{
    // Any non-zero half reads as ":30". For example, hour 7 with half 1 gives "07:30".
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(half ? QStringLiteral("30") : QStringLiteral("00"));
}

bool ParseBrightnessTime(const QString& text, int& hour, int& half)
{
    int minutes = 0;
    if (!ParseTimeOfDay(text, minutes)) {
        hour = 0;
        half = 0;
        return false;
    }
    hour = minutes / 60;
    // Worked example: "08:45" is 525 minutes, so hour 8; 525 % 60 = 45, which is at least 30, so
    // half 1 (08:30).
    half = (minutes % 60) >= 30 ? 1 : 0;
    return true;
}

std::string BrightnessUseKey(int row) { return "Screen_LightTime" + std::to_string(row + 1) + "Use"; }
std::string BrightnessTimeKey(int row) { return "Screen_LightTime" + std::to_string(row + 1); }
std::string BrightnessValueKey(int row) { return "Screen_LightValue" + std::to_string(row + 1); }

int ReadBrightnessMode(const Json& screen) { return jInt(screen, "Screen_AdjustLightMode"); }

BrightnessRows ReadBrightnessRows(const Json& screen)
{
    BrightnessRows rows;
    for (int r = 0; r < kBrightnessRows; ++r) {
        BrightnessRow& row = rows[size_t(r)];
        row.use = jBool(screen, BrightnessUseKey(r));
        // The result is ignored: a missing or unreadable time leaves the row at 00:00, because the
        // parser zeroes both outputs on failure.
        ParseBrightnessTime(jStr(screen, BrightnessTimeKey(r)), row.hour, row.half);
        row.level = jInt(screen, BrightnessValueKey(r));
    }
    return rows;
}

void WriteBrightnessRow(Json& screen, int row, const BrightnessRow& value)
{
    // A row outside 0..3 leaves the record untouched.
    if (row < 0 || row >= kBrightnessRows)
        return;
    screen[BrightnessUseKey(row)] = value.use;
    screen[BrightnessTimeKey(row)] = toStd(BrightnessTimeText(value.hour, value.half));
    screen[BrightnessValueKey(row)] = value.level;
}

std::array<uint8_t, kBrightnessSlots> BrightnessSlotLevels(const QList<BrightnessStart>& usedRows)
{
    std::array<uint8_t, kBrightnessSlots> levels;
    // Every slot starts at 15, which is what an empty list returns.
    levels.fill(uint8_t(kBrightnessMaxLevel));
    if (usedRows.isEmpty())
        return levels;
    // The row that starts latest among those that qualify; on equal starts
    // the later row (>=), so row order decides a tie.
    auto latest = [&usedRows](int lastSlot) {
        int best = -1;
        for (int i = 0; i < usedRows.size(); ++i) {
            // lastSlot -1 lifts the limit and yields the row that starts latest in the whole day.
            // Otherwise a row qualifies only when its start's half hour (minutes / 30) is at or
            // before the slot.
            if (lastSlot >= 0 && usedRows[i].minutes / 30 > lastSlot)
                continue;
            if (best < 0 || usedRows[i].minutes >= usedRows[best].minutes)
                best = i;
        }
        return best;
    };
    // Example: rows at 06:00 (level 3, slot 12) and 20:00 (level 9, slot 40). Slots 0 to 11 have
    // no qualifying row and take lastOfDay, level 9; slots 12 to 39 take 3; slots 40 to 47 take 9.
    // The list is non-empty here, so lastOfDay is a valid index.
    const int lastOfDay = latest(-1);
    for (int slot = 0; slot < kBrightnessSlots; ++slot) {
        const int row = latest(slot);
        levels[size_t(slot)] = uint8_t(usedRows[row >= 0 ? row : lastOfDay].level & 0xFF);
    }
    return levels;
}

} // namespace kestrova
