#pragma once
// The interface language: the language numbers with their catalogue codes,
// the automatic choice by the system's language identifier, the default text
// face, and the switch of the translation catalogue.
//
// Every visible text is an English source string translated in the one
// context "Kestrova"; the catalogues are embedded as ":/i18n/<code>.qm".
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

namespace kestrova {

// Language numbers 0 to 14; 0 is the automatic choice by the system language.
inline constexpr int kLanguageCount = 15;
inline constexpr int kLanguageAutomatic = 0;
inline constexpr int kLanguageEnglish = 1;

// One row of the language table, in menu order.
struct LanguageEntry {
    int number;
    const char* code;      // catalogue code; empty for the automatic choice
    const char* menuItem;  // objectName of the language menu item
    const char* caption;   // English name of the language
    // The language's name in that language (UTF-8), the caption of its menu
    // item in every interface language, so that an operator who cannot read
    // the language on show finds their own; empty for the automatic choice,
    // whose caption is translated.
    const char* ownName;
};
const std::array<LanguageEntry, kLanguageCount>& LanguageCodeTable();

// The catalogue code of a number ("" for 0 and for a number outside 0..14).
QString LanguageCode(int number);
// ":/i18n/<code>.qm", or "" for 0 and numbers outside 1..14.
QString CatalogueResourcePath(int number);

// One row of the automatic choice: a system language identifier (Windows
// LANGID, decimal) and the language number it selects.
struct LangIdEntry {
    int langId;
    int language;
};
const std::array<LangIdEntry, 14>& AutomaticLanguageTable();
// The language number for a LANGID; 1 (English) when it has no entry.
int LanguageForLangId(int langId);

// The LANGID of a locale from its language and territory: the identifier of
// that language in that country; 0x1000 (custom, unspecified) for a known
// language in a country without an identifier of its own, 1033 for the "C"
// locale.
int LangIdFromLocale(QLocale::Language language, QLocale::Territory territory);
int LangIdFromLocale(const QLocale& locale);

// The system's locale; tests replace it. An empty provider restores
// QLocale::system().
void SetSystemLocaleProvider(std::function<QLocale()> provider);
QLocale SystemLocale();
int SystemLangId();
// The language number the system's language selects (1..14).
int AutomaticLanguage();
// The language in use for a stored number: 1..14 as they are, 0 and any
// other number the automatic choice.
int ResolveUiLanguage(int stored);

// The default text face: "宋体" for language 2, "Tahoma" otherwise.
QString DefaultFontName(int uiLanguage);
// Tool bars show captions (with 55 x 36 buttons) for languages 2 and 3.
bool ToolBarShowsCaptions(int uiLanguage);

// Switches the translation catalogue: resolves the number (0 and numbers
// outside 1..14 take the automatic choice), installs the catalogue of the
// resolved number on the application (which sends every widget a
// LanguageChange event) and returns the resolved number, which the caller
// keeps as UiLanguage. When the catalogue cannot be loaded the previous one is
// removed, so the English source texts show. Needs the application object.
//
// Qt's own catalogue of the language (the texts of message-box buttons and
// file dialogs) is installed beside it when the system has one; where it has
// no caption of a standard button (OK, Cancel, Yes, No, Open, Save, Close),
// ours is used. Our catalogue also carries Qt's layout direction marker, so
// the application lays its windows out right to left for Arabic.
int SwitchLanguage(int uiLanguage);
// The number whose catalogue is installed; 0 when none is.
int CurrentCatalogueLanguage();

// The base name of Qt's own catalogue of a language ("qtbase_de",
// "qtbase_zh_CN", "qtbase_pt_BR"); "" for 0 and numbers outside 1..14.
QString QtCatalogueName(int number);
// The folder of Qt's catalogues; tests may point it elsewhere (an empty text
// restores the folder of the Qt installation).
void SetQtCatalogueFolder(const QString& folder);
QString QtCatalogueFolder();
// The number whose Qt catalogue is installed; 0 when none is (Qt has no
// catalogue for that language, or it is not installed).
int CurrentQtCatalogueLanguage();

} // namespace kestrova
