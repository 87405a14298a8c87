#pragma once
// The text face of the windows for the interface language. The default face
// of the language ("Tahoma", or "宋体" for Simplified Chinese) is rarely
// installed on this platform, and where it is it may lack the glyphs of the
// language; the face falls back to installed fonts that have them, the fonts
// made for the language first (the right forms of the Han characters for
// Chinese, Japanese and Korean), then any font that covers its writing
// system.
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kestrova {

// The writing system of a language number (Latin for 0 and unknown numbers).
QFontDatabase::WritingSystem LanguageWritingSystem(int uiLanguage);

// The families of the interface face, in the order they are asked for a
// glyph: the default face when it is installed and covers the language, the
// installed fonts made for the language, a font that covers the language's
// writing system when none of those is installed, then a Latin face for the
// Latin letters and digits in the texts of other scripts. Never empty while
// any font is installed.
QStringList InterfaceFontFamilies(int uiLanguage);

// base with the families of InterfaceFontFamilies.
QFont InterfaceFont(int uiLanguage, const QFont& base);

// Makes InterfaceFont the application's font, so that every window (the
// message boxes and dialogs too) shows the language's glyphs. Keeps the size
// the application had.
void ApplyInterfaceFont(int uiLanguage);

} // namespace kestrova
