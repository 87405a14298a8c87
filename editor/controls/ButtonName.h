#pragma once
// The name of a button that shows only an icon or a glyph: the operator
// reads it as the button's tool tip, a screen reader hears it as the
// button's name on the accessibility bus. Both are the translation of an
// English text and follow a change of the interface language.

class QAbstractButton;

namespace kestrova {

// Names the button after the English text (translated in the context
// "Kestrova") and keeps the English text on it, so the name follows a
// change of the language.
void SetButtonName(QAbstractButton* button, const char* text);

} // namespace kestrova
