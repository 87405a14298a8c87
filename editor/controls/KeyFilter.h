#pragma once
// A key filter for a line edit that takes a few characters only (the
// correction fields of the sensor sheets: digits, "+", "-" and "."): any
// other printable key is dropped, backspace and the editing keys (arrows,
// Delete, Home, End, selection, copy) work. Text can reach the edit only by
// typing: paste, drops, the middle-click paste and composed text with other
// characters are refused.
#include <QString>
#include <QStringList>

class QEvent;
class QLineEdit;
class QPoint;

namespace kestrova {

void AdmitOnlyKeys(QLineEdit* edit, const QString& characters);

// What the line edits that take typed text only share with this filter:
// true for an event by which text could reach the edit without typing (a
// middle button press, release or double click, which pastes the window
// system's selection; a drag or a drop, which is ignored), to be eaten.
bool RefuseMousePasteOrDrop(QEvent* e);
// Pops up the edit's own context menu at globalPos without the actions of
// these names ("edit-paste", "edit-cut", ...).
void PopupEditMenuWithout(QLineEdit* edit, const QPoint& globalPos, const QStringList& hidden);

} // namespace kestrova
