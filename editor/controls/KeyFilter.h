#pragma once
// A key filter for a line edit that takes a few characters only (the
// correction fields of the sensor sheets: digits, "+", "-" and "."): any
// other printable key is dropped, backspace and the editing keys (arrows,
// Delete, Home, End, selection, copy) work. Text can reach the edit only by
// typing: paste, drops, the middle-click paste and composed text with other
// characters are refused.
#include <QString>

class QLineEdit;

namespace kestrova {

void AdmitOnlyKeys(QLineEdit* edit, const QString& characters);

} // namespace kestrova
