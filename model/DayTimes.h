#pragma once
// Times of day as the screen records store them ("HH:nn").
#include <QString>

namespace kestrova {

// Reads a time of day "H:MM" or "HH:MM" (seconds ":SS" allowed and ignored)
// into minutes after midnight. False for anything else.
bool ParseTimeOfDay(const QString& text, int& minutes);
// "HH:nn" of minutes after midnight (taken modulo a day).
QString FormatTimeOfDay(int minutes);

} // namespace kestrova
