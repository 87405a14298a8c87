#pragma once
// The reply of the status query (0xA202), without widgets. Bytes 0 to 4 are
// the reply's head; a field is shown only when the reply reaches it:
//   5  power state       (6 bytes)  2 "Power off", else "Power on"
//   6  brightness        (7 bytes)  the byte in decimal
//   7  font library      (8 bytes)  2 "Font library error", else "Normal"
//   8  firmware          (9 bytes)  2 "Firmware error", else "Normal"
//   22-29 the clock      (30 bytes) BCD year (u16 LE), month, day, hour,
//                                   minute, second, weekday 1 Monday .. 7 Sunday
#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrova {

// The texts of the fields a reply covers (translated); a field the reply
// does not reach is empty (std::nullopt), and the dialog keeps what it showed.
struct ScreenStatusView {
    std::optional<QString> power;
    std::optional<QString> brightness;
    std::optional<QString> fontLibrary;
    std::optional<QString> firmware;
    std::optional<QString> clock; // "YYYY-MM-DD hh:mm:ss,<weekday>"
};
ScreenStatusView DecodeScreenStatus(const QByteArray& reply);
// "Mon." .. "Sun." (translated) for 1 to 7, empty otherwise.
QString WeekdayText(int weekday);

} // namespace kestrova
