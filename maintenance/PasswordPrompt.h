#pragma once
// The password prompt in front of the maintenance menus: a small dialog
// built each time it is asked for, laid out in units of the average
// character size of its font (Tahoma), as the classic input box was.
#include <QChar>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

namespace kestrova {

// The average character size of a font: the width is the advance of the 52
// letters "A" to "Z" and "a" to "z" divided by 52 (integer division), the
// height the height of that text.
QSize MeasureAverageCharSize(const QFont& font);

// a * b / c rounded to the nearest integer (halves away from zero); 0 for c = 0.
int MulDivRound(int a, int b, int c);

// Result codes of the prompt.
inline constexpr int kPromptOk = 1;
inline constexpr int kPromptCancel = 2;

// Shows the prompt modally: caption, the prompt text above an edit of at
// most 255 characters showing passwordChar for each typed character (a null
// character shows the text), OK (default) and Cancel. value is the edit's
// initial text on entry (selected); on return the typed text after OK
// (result 1), or empty after Cancel or the close box (result 2).
int MaintenancePasswordPrompt(const QString& caption, const QString& text, QString& value, QChar passwordChar);

// What every gate calls; it runs the prompt in use (MaintenancePasswordPrompt
// unless a test replaced it).
int AskMaintenancePassword(const QString& caption, const QString& text, QString& value, QChar passwordChar);

using PasswordPromptFunction =
    std::function<int(const QString& caption, const QString& text, QString& value, QChar passwordChar)>;
// Replaces the prompt that AskMaintenancePassword runs; an empty function
// restores MaintenancePasswordPrompt.
void SetPasswordPromptFunction(PasswordPromptFunction fn);

} // namespace kestrova
