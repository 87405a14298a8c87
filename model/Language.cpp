/*
 * Maps interface language numbers to catalogue codes, resource paths and Qt catalogue names. It
 * picks the automatic language in two steps: langIdTable turns the system locale into a LANGID,
 * and AutomaticLanguageTable turns that LANGID into a number. SwitchLanguage owns the process-wide
 * translation state, which is up to three translators held in function-local QPointer statics plus
 * the numbers they were installed for. Every switch removes all three before reinstalling them.
 * The locale provider and the Qt catalogue folder are static overrides that take effect on the
 * next call that reads them.
 */
#include "model/Language.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kestrova {

// Row i holds number i, so the lookups index the array by the language number directly; the array
// is built once, on the first call.
const std::array<LanguageEntry, kLanguageCount>& LanguageCodeTable()
{
    // Only this caption is marked for extraction: the automatic row has an empty ownName, so its
    // menu caption must come from the catalogue.
    static const std::array<LanguageEntry, kLanguageCount> table{{
        {0, "", "tntmntm_Language_Auto", QT_TRANSLATE_NOOP("Kestrova", "Automatic"), ""},
        {1, "en", "tntmntm_Language_English", "English", "English"},
        {2, "zh_cn", "tntmntm_Language_SpChina", "Simplified Chinese", "简体中文"},
        {3, "zh_tw", "tntmntm_Language_TwChina", "Traditional Chinese", "繁體中文"},
        {4, "ko", "tntmntm_Language_Korean", "Korean", "한국어"},
        {5, "ja", "tntmntm_Language_Japanese", "Japanese", "日本語"},
        {6, "fr", "tntmntm_Language_French", "French", "Français"},
        {7, "ru", "tntmntm_Language_Russian", "Russian", "Русский"},
        {8, "th", "tntmntm_Language_Thai", "Thai", "ไทย"},
        {9, "ar", "tntmntm_Language_Arabic", "Arabic", "العربية"},
        {10, "de", "tntmntm_Language_German", "German", "Deutsch"},
        {11, "es", "tntmntm_Language_Spanish", "Spanish", "Español"},
        {12, "pt", "tntmntm_Language_Portuguese", "Portuguese", "Português"},
        {13, "vi", "tntmntm_Language_Vietnamese", "Vietnamese", "Tiếng Việt"},
        {14, "lv", "tntmntm_Language_Latvian", "Latvian", "Latviešu"},
    }};
    return table;
}

QString LanguageCode(int number)
{
    if (number < 0 || number >= kLanguageCount)
        return QString();
    return QString::fromLatin1(LanguageCodeTable()[number].code);
}

QString CatalogueResourcePath(int number)
{
    // Starts at 1 because row 0 has an empty code, which would give ":/i18n/.qm"; for example, 5
    // gives ":/i18n/ja.qm".
    if (number < 1 || number >= kLanguageCount)
        return QString();
    return QStringLiteral(":/i18n/%1.qm").arg(LanguageCode(number));
}

const std::array<LangIdEntry, 14>& AutomaticLanguageTable()
{
    // Each of the numbers 1 to 14 is reached from a single LANGID, so a regional variant is
    // recognised only if it has its own row.
    static const std::array<LangIdEntry, 14> table{{
        {1028, 3}, {1031, 10}, {1033, 1}, {1034, 11}, {1036, 6}, {1041, 5}, {1042, 4},
        {1046, 12}, {1049, 7}, {1054, 8}, {1062, 14}, {1066, 13}, {2052, 2}, {14337, 9},
    }};
    return table;
}

int LanguageForLangId(int langId)
{
    // Linear search; a LANGID without a row falls through to English. For example, a
    // French-Canadian locale gives 3084, which has no row here, so the result is 1 rather than 6.
    for (const LangIdEntry& e : AutomaticLanguageTable())
        if (e.langId == langId)
            return e.language;
    return kLanguageEnglish;
}

namespace {

// The system language identifiers by "<language>_<territory>" code.
const QHash<QString, int>& langIdTable()
{
    static const QHash<QString, int> table = [] {
        const std::pair<const char*, int> rows[] = {
            {"ar_SA", 1025}, {"ar_IQ", 2049}, {"ar_EG", 3073}, {"ar_LY", 4097}, {"ar_DZ", 5121},
            {"ar_MA", 6145}, {"ar_TN", 7169}, {"ar_OM", 8193}, {"ar_YE", 9217}, {"ar_SY", 10241},
            {"ar_JO", 11265}, {"ar_LB", 12289}, {"ar_KW", 13313}, {"ar_AE", 14337}, {"ar_BH", 15361},
            {"ar_QA", 16385},
            {"bg_BG", 1026}, {"ca_ES", 1027},
            {"zh_TW", 1028}, {"zh_CN", 2052}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_MO", 5124},
            {"cs_CZ", 1029}, {"da_DK", 1030},
            {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
            {"el_GR", 1032},
            {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129},
            {"en_IE", 6153}, {"en_ZA", 7177}, {"en_JM", 8201}, {"en_BZ", 10249}, {"en_TT", 11273},
            {"en_ZW", 12297}, {"en_PH", 13321}, {"en_IN", 16393}, {"en_MY", 17417}, {"en_SG", 18441},
            {"es_ES", 1034}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130}, {"es_PA", 6154},
            {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250}, {"es_AR", 11274},
            {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370}, {"es_BO", 16394},
            {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490}, {"es_US", 21514},
            {"fi_FI", 1035},
            {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr_LU", 5132},
            {"fr_MC", 6156},
            {"he_IL", 1037}, {"hu_HU", 1038}, {"is_IS", 1039}, {"it_IT", 1040}, {"it_CH", 2064},
            {"ja_JP", 1041}, {"ko_KR", 1042}, {"nl_NL", 1043}, {"nl_BE", 2067}, {"nb_NO", 1044},
            {"nn_NO", 2068}, {"pl_PL", 1045}, {"pt_BR", 1046}, {"pt_PT", 2070}, {"ro_RO", 1048},
            {"ru_RU", 1049}, {"ru_MD", 2073}, {"hr_HR", 1050}, {"sk_SK", 1051}, {"sq_AL", 1052},
            {"sv_SE", 1053}, {"sv_FI", 2077}, {"th_TH", 1054}, {"tr_TR", 1055}, {"ur_PK", 1056},
            {"id_ID", 1057}, {"uk_UA", 1058}, {"be_BY", 1059}, {"sl_SI", 1060}, {"et_EE", 1061},
            {"lv_LV", 1062}, {"lt_LT", 1063}, {"fa_IR", 1065}, {"vi_VN", 1066}, {"hy_AM", 1067},
            {"eu_ES", 1069}, {"mk_MK", 1071}, {"af_ZA", 1078}, {"ka_GE", 1079}, {"hi_IN", 1081},
            {"ms_MY", 1086}, {"kk_KZ", 1087}, {"sw_KE", 1089}, {"ta_IN", 1097}, {"mn_MN", 1104},
            {"km_KH", 1107}, {"lo_LA", 1108}, {"gl_ES", 1110}, {"fil_PH", 1124}, {"bn_BD", 2117},
            {"sr_RS", 10266},
        };
        QHash<QString, int> h;
        for (const auto& r : rows)
            h.insert(QString::fromLatin1(r.first), r.second);
        return h;
    }();
    return table;
}

// Returned for a language and territory pair that has no row in langIdTable; no row of
// AutomaticLanguageTable matches it, so it ends at English.
constexpr int kLocaleCustomUnspecified = 0x1000;
constexpr int kLangIdEnglishUS = 1033;

std::function<QLocale()>& localeProvider()
{
    static std::function<QLocale()> provider;
    return provider;
}

// The QPointer turns null when the translator is deleted, including by its parent, the application
// object, so the Current functions never report a catalogue that is gone.
QPointer<QTranslator>& installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

int g_catalogueLanguage = 0;

QPointer<QTranslator>& installedQtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Qt's captions of the standard buttons that the program's boxes and
// dialogs show, with our text of each.
struct QtCaption {
    const char* context;
    const char* source;
    const char* ours;
};
// Qt's source texts keep their ampersand mnemonics and are matched exactly, for example "&Yes";
// our texts drop the ampersands.
const QtCaption kQtCaptions[] = {
    {"QPlatformTheme", "OK", QT_TRANSLATE_NOOP("Kestrova", "OK")},
    {"QPlatformTheme", "Cancel", QT_TRANSLATE_NOOP("Kestrova", "Cancel")},
    {"QPlatformTheme", "&Yes", QT_TRANSLATE_NOOP("Kestrova", "Yes")},
    {"QPlatformTheme", "&No", QT_TRANSLATE_NOOP("Kestrova", "No")},
    {"QPlatformTheme", "Open", QT_TRANSLATE_NOOP("Kestrova", "Open")},
    {"QPlatformTheme", "Save", QT_TRANSLATE_NOOP("Kestrova", "Save")},
    {"QPlatformTheme", "Close", QT_TRANSLATE_NOOP("Kestrova", "Close")},
    {"QFileDialog", "&Open", QT_TRANSLATE_NOOP("Kestrova", "Open")},
    {"QFileDialog", "&Save", QT_TRANSLATE_NOOP("Kestrova", "Save")},
};

// Answers Qt's button captions from our catalogue. It is installed before
// Qt's catalogue, so it is asked only when Qt's has no translation of a
// caption (or Qt has no catalogue for the language).
class QtCaptionFallback final : public QTranslator {
public:
    // m_ours is not owned; SwitchLanguage deletes it, and the QPointer then makes this translator
    // answer nothing.
    QtCaptionFallback(QTranslator* ours, QObject* parent) : QTranslator(parent), m_ours(ours) {}
    // A QTranslator with no file loaded reports itself empty; this one loads none, yet it has
    // captions to answer.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        if (!m_ours || !context || !sourceText)
            return QString();
        // Both context and source must match. For example, ("QFileDialog", "&Open") is looked up
        // in our catalogue as "Open" in the "Kestrova" context, with n passed on.
        for (const QtCaption& c : kQtCaptions)
            if (qstrcmp(context, c.context) == 0 && qstrcmp(sourceText, c.source) == 0)
                return m_ours->translate("Kestrova", c.ours, nullptr, n);
        return QString();
    }

private:
    QPointer<QTranslator> m_ours;
};

QPointer<QTranslator>& installedCaptionFallback()
{
    static QPointer<QTranslator> translator;
    return translator;
}

int g_qtCatalogueLanguage = 0;

QString& qtCatalogueFolderOverride()
{
    static QString folder;
    return folder;
}

// Uninstalls before deleting; the deletion also resets the QPointer, so a second call finds
// nothing and does nothing.
void removeTranslator(QPointer<QTranslator>& current)
{
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current.data();
    }
}

// Installs Qt's catalogue of the language; false when there is none.
bool installQtCatalogue(int number)
{
    const QString name = QtCatalogueName(number);
    if (name.isEmpty())
        return false;
    // Parented to the application so it is freed with it; after a failed load or install it is
    // deleted here, and installedQtTranslator stays null from the preceding removal.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QtCatalogueFolder()) && QCoreApplication::installTranslator(translator)) {
        installedQtTranslator() = translator;
        return true;
    }
    delete translator;
    return false;
}

} // namespace

int LangIdFromLocale(QLocale::Language language, QLocale::Territory territory)
{
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return kLangIdEnglishUS;
    // The key is the ISO language code, an underscore and the territory code. German in Germany
    // gives "de_DE", hence 1031, which AutomaticLanguageTable turns into 10. German in Belgium has
    // no row and gives 0x1000.
    const QString key = QLocale::languageToCode(language) + QLatin1Char('_') + QLocale::territoryToCode(territory);
    return langIdTable().value(key, kLocaleCustomUnspecified);
}

int LangIdFromLocale(const QLocale& locale)
{
    return LangIdFromLocale(locale.language(), locale.territory());
}

void SetSystemLocaleProvider(std::function<QLocale()> provider)
{
    localeProvider() = std::move(provider);
}

QLocale SystemLocale()
{
    const auto& p = localeProvider();
    return p ? p() : QLocale::system();
}

int SystemLangId()
{
    return LangIdFromLocale(SystemLocale());
}

int AutomaticLanguage()
{
    return LanguageForLangId(SystemLangId());
}

int ResolveUiLanguage(int stored)
{
    // Any stored value outside 1..14, such as 0 or 20, is resolved against the system locale.
    if (stored >= 1 && stored < kLanguageCount)
        return stored;
    return AutomaticLanguage();
}

QString DefaultFontName(int uiLanguage)
{
    // Compares the number as given, so 0 gets Tahoma even on a Simplified Chinese system; callers
    // pass the result of ResolveUiLanguage.
    return uiLanguage == 2 ? QStringLiteral(u"\u5B8B\u4F53") : QStringLiteral("Tahoma");
}

bool ToolBarShowsCaptions(int uiLanguage)
{
    return uiLanguage == 2 || uiLanguage == 3;
}

int SwitchLanguage(int uiLanguage)
{
    // Resolved first, so the return value is right even when there is no application to install
    // into.
    const int resolved = ResolveUiLanguage(uiLanguage);
    // All three catalogues are removed first, so if a load below fails, the English source texts
    // show instead of the previous language.
    removeTranslator(installedCaptionFallback());
    removeTranslator(installedQtTranslator());
    removeTranslator(installedTranslator());
    g_catalogueLanguage = 0;
    g_qtCatalogueLanguage = 0;
    if (!QCoreApplication::instance())
        return resolved;
    // The catalogue installed last is asked first: ours, then Qt's, then our
    // captions of Qt's buttons where Qt's catalogue has none (English keeps
    // Qt's own captions with their mnemonics).
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A missing resource drops our catalogue, which also skips the caption fallback, since that
    // answers only from ours.
    if (!translator->load(CatalogueResourcePath(resolved))) {
        delete translator;
        translator = nullptr;
    }
    // The fallback is created before ours is installed but reads it through a QPointer. If
    // installing ours fails and it is deleted below, the fallback simply answers nothing.
    if (translator && resolved != kLanguageEnglish) {
        auto* fallback = new QtCaptionFallback(translator, QCoreApplication::instance());
        if (QCoreApplication::installTranslator(fallback))
            installedCaptionFallback() = fallback;
        else
            delete fallback;
    }
    // Qt's catalogue is tried whether or not ours loaded, so Qt's dialogs can still be translated
    // without our texts.
    if (installQtCatalogue(resolved))
        g_qtCatalogueLanguage = resolved;
    // Installed last so it is consulted first; on failure the translator is deleted and
    // g_catalogueLanguage stays 0.
    if (translator && QCoreApplication::installTranslator(translator)) {
        installedTranslator() = translator;
        g_catalogueLanguage = resolved;
    } else {
        delete translator;
    }
    return resolved;
}

int CurrentCatalogueLanguage()
{
    // Checks the pointer as well, so 0 is reported once the translator is gone, even if the number
    // was not reset.
    return installedTranslator() ? g_catalogueLanguage : 0;
}

QString QtCatalogueName(int number)
{
    // Qt names its catalogues by language and, where it matters, territory;
    // our Portuguese is Brazilian.
    static const char* const names[kLanguageCount] = {
        "",          "qtbase_en", "qtbase_zh_CN", "qtbase_zh_TW", "qtbase_ko",
        "qtbase_ja", "qtbase_fr", "qtbase_ru",    "qtbase_th",    "qtbase_ar",
        "qtbase_de", "qtbase_es", "qtbase_pt_BR", "qtbase_vi",    "qtbase_lv",
    };
    if (number < 1 || number >= kLanguageCount)
        return QString();
    return QString::fromLatin1(names[number]);
}

void SetQtCatalogueFolder(const QString& folder) { qtCatalogueFolderOverride() = folder; }

QString QtCatalogueFolder()
{
    const QString& folder = qtCatalogueFolderOverride();
    return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

int CurrentQtCatalogueLanguage()
{
    return installedQtTranslator() ? g_qtCatalogueLanguage : 0;
}

} // namespace kestrova
