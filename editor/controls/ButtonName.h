#pragma once
// The name of a button that shows only an icon or a glyph: the operator
// reads it as the button's tool tip, a screen reader hears it as the
// button's name on the accessibility bus. Both are the translation of an
// English text and follow a change of the interface language.
#include "model/Translate.h"

class QAbstractButton;

namespace kestrova {

// Gives the button the name (the translation of text) and keeps the English
// text on it, so the name follows a change of the language.
void KeepButtonName(QAbstractButton* button, const char* text, const QString& name);

// Names the button after the English text (translated in the context
// "Kestrova") and keeps the name in the language in use.
inline void SetButtonName(QAbstractButton* button, const char* text) { KeepButtonName(button, text, ktr(text)); }

} // namespace kestrova
