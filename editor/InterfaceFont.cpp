/*
 * Builds the family list of the application font from a language number. The language's writing
 * system decides which installed families qualify. The list takes the language's default face,
 * then a fixed preference list, and failing those the first covering family that is not private or
 * symbolic. For non-Latin systems, one Latin face is appended last. InterfaceFont puts that list
 * on a copy of a base font, and ApplyInterfaceFont installs the result only when a widget
 * application exists.
 */
#include "editor/InterfaceFont.h"

#include "model/Language.h"

#include <QApplication>

namespace kestrova {

namespace {

// Latin with the Vietnamese and Latvian letters, and Cyrillic.
QStringList latinFamilies()
{
    // Serves both as the preference list for every language number without its own case and as the
    // pool from which one Latin face is appended after other scripts.
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
            QStringLiteral("Liberation Sans")};
}

// The fonts made for each language, best first: the faces the Debian fonts
// of the build script install, then well-known others.
QStringList preferredFamilies(int uiLanguage)
{
    // Numbers not listed fall to the Latin list, including those with their own writing system
    // below. Those families are still kept only if they cover that system.
    switch (uiLanguage) {
    case 2: return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")};
    case 3: return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("AR PL UMing TW"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")};
    case 4: return {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumGothic"), QStringLiteral("UnDotum"),
                    QStringLiteral("Baekmuk Gulim")};
    case 5: return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic"),
                    QStringLiteral("TakaoGothic")};
    case 8: return {QStringLiteral("Noto Sans Thai UI"), QStringLiteral("Noto Sans Thai"), QStringLiteral("Loma"),
                    QStringLiteral("Garuda"), QStringLiteral("Waree")};
    case 9: return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                    QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("KacstOne"), QStringLiteral("DejaVu Sans")};
    default: return latinFamilies();
    }
}

} // namespace

QFontDatabase::WritingSystem LanguageWritingSystem(int uiLanguage)
{
    switch (uiLanguage) {
    case 2: return QFontDatabase::SimplifiedChinese;
    case 3: return QFontDatabase::TraditionalChinese;
    case 4: return QFontDatabase::Korean;
    case 5: return QFontDatabase::Japanese;
    case 7: return QFontDatabase::Cyrillic;
    case 8: return QFontDatabase::Thai;
    case 9: return QFontDatabase::Arabic;
    case 13: return QFontDatabase::Vietnamese;
    default: return QFontDatabase::Latin;
    }
}

QStringList InterfaceFontFamilies(int uiLanguage)
{
    const QFontDatabase::WritingSystem ws = LanguageWritingSystem(uiLanguage);
    // Being in this list is the whole test of coverage: a preferred family that is not installed
    // for the writing system never enters.
    const QStringList covering = QFontDatabase::families(ws);
    auto covers = [&covering](const QString& family) {
        return covering.contains(family, Qt::CaseInsensitive);
    };
    QStringList families;
    // Duplicates are dropped case-insensitively, so a default face that also appears in the
    // preference list is listed once, at its first position.
    auto add = [&families](const QString& family) {
        if (!family.isEmpty() && !families.contains(family, Qt::CaseInsensitive))
            families << family;
    };
    // The default face is skipped entirely unless it covers the writing system.
    const QString face = DefaultFontName(uiLanguage);
    if (covers(face))
        add(face);
    for (const QString& f : preferredFamilies(uiLanguage))
        if (covers(f))
            add(f);
    if (families.isEmpty()) {
        // None of the known fonts: the first one that covers the writing
        // system and is no symbol or emoji font.
        for (const QString& f : covering) {
            // Private families and those that also report the Symbol writing system are passed
            // over; if every covering family is, the list stays empty here.
            if (!QFontDatabase::isPrivateFamily(f) && !QFontDatabase::writingSystems(f).contains(QFontDatabase::Symbol)) {
                add(f);
                break;
            }
        }
    }
    // For a non-Latin system, the first installed face of the Latin list goes last, so it is asked
    // only for glyphs the earlier families lack.
    if (ws != QFontDatabase::Latin) {
        const QStringList latin = QFontDatabase::families(QFontDatabase::Latin);
        for (const QString& f : latinFamilies())
            if (latin.contains(f, Qt::CaseInsensitive)) {
                add(f);
                break;
            }
    }
    return families;
}

QFont InterfaceFont(int uiLanguage, const QFont& base)
{
    QFont font = base;
    const QStringList families = InterfaceFontFamilies(uiLanguage);
    // When no family qualifies, base keeps its own families.
    if (!families.isEmpty())
        font.setFamilies(families);
    return font;
}

void ApplyInterfaceFont(int uiLanguage)
{
    // Under a plain core or GUI application, or with none, the cast fails and no font is set.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Starts from the current application font, so its size and other attributes survive and only
    // the families change.
    QApplication::setFont(InterfaceFont(uiLanguage, QApplication::font()));
}

} // namespace kestrova
