/*
 * Checks the language and table helpers: the table of language numbers, codes and menu items, how
 * a system locale becomes an identifier and then a UI language, loading of the embedded
 * translation catalogues, and the small helpers for lists, colours, dates, IP text and restarting.
 * Tests that install a catalogue or a locale provider use LanguageTest. Before each test it
 * creates one process-wide QCoreApplication. After each test it clears the provider and switches
 * back to language 1, so no catalogue or locale carries over. The tr helper looks text up in the
 * "Kestrova" context, which the catalogue checks also use.
 */
#include "model/Language.h"
#include "model/Tables.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Builds the application on the first call and returns the same instance afterwards. argc and argv
// are static because QCoreApplication requires them to stay valid for its whole life.
QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "test_language_tables";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Translates through whatever catalogue is installed at the time; text with no entry comes back
// unchanged, which is how the English checks see the source text.
QString tr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

// Builds a locale from a name such as "de_DE"; "C" gives the C locale, used as one of the cases
// below.
QLocale locale(const char* name) { return QLocale(QString::fromLatin1(name)); }

class LanguageTest : public ::testing::Test {
protected:
    // Calling app() makes sure an application exists before SwitchLanguage installs a translator.
    void SetUp() override { app(); }
    void TearDown() override
    {
        SetSystemLocaleProvider({});
        SwitchLanguage(1);
    }
    // Makes the named locale the one the automatic language choice sees; the lambda captures its
    // own copy of the locale, so the copy outlives this call.
    void setSystem(const char* name)
    {
        const QLocale l = locale(name);
        SetSystemLocaleProvider([l] { return l; });
    }
};

} // namespace

TEST(LanguageTable, CodesAndMenuItems)
{
    const auto& t = LanguageCodeTable();
    // Entry i is the code of language number i. Number 0, the automatic choice, has an empty code.
    const char* codes[] = {"", "en", "zh_cn", "zh_tw", "ko", "ja", "fr", "ru", "th", "ar", "de", "es", "pt", "vi", "lv"};
    // The loop reads codes[i], so it relies on kLanguageCount being no larger than this list's 15
    // entries.
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(t[i].number, i);
        EXPECT_STREQ(t[i].code, codes[i]);
        EXPECT_EQ(LanguageCode(i), QString::fromLatin1(codes[i]));
        EXPECT_TRUE(QString::fromLatin1(t[i].menuItem).startsWith("tntmntm_Language_"));
    }
    EXPECT_STREQ(t[0].menuItem, "tntmntm_Language_Auto");
    EXPECT_STREQ(t[2].menuItem, "tntmntm_Language_SpChina");
    EXPECT_STREQ(t[14].caption, "Latvian");
    // One past the last number gives an empty code rather than failing.
    EXPECT_EQ(LanguageCode(15), QString());
    // The automatic choice has no catalogue path. A fixed language maps to ":/i18n/<code>.qm", so
    // 10, whose code is "de", gives ":/i18n/de.qm".
    EXPECT_EQ(CatalogueResourcePath(0), QString());
    EXPECT_EQ(CatalogueResourcePath(10), ":/i18n/de.qm");
}

TEST(LanguageTable, LangIdTable)
{
    // Each pair is an identifier and the language number it must give. Only the exact identifiers
    // in the first group map to a language; every other value, including 0, falls back to 1.
    const std::pair<int, int> rows[] = {
        {1028, 3}, {1031, 10}, {1033, 1}, {1034, 11}, {1036, 6}, {1041, 5}, {1042, 4}, {1046, 12},
        {1049, 7}, {1054, 8}, {1062, 14}, {1066, 13}, {2052, 2}, {14337, 9},
        // no entry: English
        {0, 1}, {2057, 1}, {3082, 1}, {1025, 1}, {4096, 1},
    };
    for (auto [langId, language] : rows)
        EXPECT_EQ(LanguageForLangId(langId), language) << langId;
}

TEST(LanguageTable, LangIdFromLocaleAndAutomaticChoice)
{
    struct Case {
        const char* locale;
        int langId;
        int language;
    };
    // Each case gives a locale name, the identifier it must produce and the language chosen from
    // that identifier. The second group shows that a language paired with a country outside the
    // table, such as en_GB or pt_PT, falls back to 1. It does not fall back to that language's own
    // entry.
    const Case cases[] = {
        {"de_DE", 1031, 10}, {"zh_CN", 2052, 2}, {"zh_TW", 1028, 3}, {"ko_KR", 1042, 4}, {"ja_JP", 1041, 5},
        {"fr_FR", 1036, 6}, {"ru_RU", 1049, 7}, {"th_TH", 1054, 8}, {"ar_AE", 14337, 9}, {"es_ES", 1034, 11},
        {"pt_BR", 1046, 12}, {"vi_VN", 1066, 13}, {"lv_LV", 1062, 14}, {"en_US", 1033, 1},
        // Identifiers of other countries are not in the table.
        {"en_GB", 2057, 1}, {"de_AT", 3079, 1}, {"pt_PT", 2070, 1}, {"ar_SA", 1025, 1}, {"zh_HK", 3076, 1},
        {"fr_CA", 3084, 1}, {"sw_TZ", 4096, 1}, {"C", 1033, 1},
    };
    for (const Case& c : cases) {
        const QLocale l = locale(c.locale);
        EXPECT_EQ(LangIdFromLocale(l), c.langId) << c.locale;
        SetSystemLocaleProvider([l] { return l; });
        // SystemLangId reads the locale through the installed provider, so it must match the
        // direct conversion above.
        EXPECT_EQ(SystemLangId(), c.langId) << c.locale;
        EXPECT_EQ(AutomaticLanguage(), c.language) << c.locale;
        // Number 0 and an out-of-range number such as 15 both resolve to the automatic choice,
        // while a fixed number such as 4 is kept whatever the locale.
        EXPECT_EQ(ResolveUiLanguage(0), c.language) << c.locale;
        EXPECT_EQ(ResolveUiLanguage(15), c.language) << c.locale;
        EXPECT_EQ(ResolveUiLanguage(4), 4) << c.locale;
    }
    // This test uses TEST, not the fixture, so it clears the provider itself to keep the last
    // locale from reaching later tests.
    SetSystemLocaleProvider({});
}

TEST(LanguageTable, FontAndToolBars)
{
    // Language 2 (code "zh_cn") gets its own font; the other numbers sampled all get Tahoma.
    EXPECT_EQ(DefaultFontName(2), QString::fromUtf8("宋体"));
    for (int n : {1, 3, 10, 14})
        EXPECT_EQ(DefaultFontName(n), "Tahoma") << n;
    // Only languages 2 and 3, codes "zh_cn" and "zh_tw", show captions on the toolbar.
    for (int n = 0; n < kLanguageCount; ++n)
        EXPECT_EQ(ToolBarShowsCaptions(n), n == 2 || n == 3) << n;
}

TEST_F(LanguageTest, SwitchLoadsTheEmbeddedCatalogue)
{
    // SwitchLanguage returns the language it settled on and records it as the current catalogue.
    EXPECT_EQ(SwitchLanguage(10), 10);
    EXPECT_EQ(CurrentCatalogueLanguage(), 10);
    EXPECT_EQ(tr("Prompt"), "Hinweis");
    EXPECT_EQ(tr("Exit"), "Beenden");

    // Switching to 2 must leave only the Chinese catalogue installed, so a string the German
    // catalogue also holds now comes back in Chinese.
    EXPECT_EQ(SwitchLanguage(2), 2);
    EXPECT_EQ(tr("Prompt"), QString::fromUtf8("提示"));
    EXPECT_EQ(tr("German"), QString::fromUtf8("德语")); // the German catalogue is gone

    // Language 1 loads no catalogue, so source text comes back as it is.
    EXPECT_EQ(SwitchLanguage(1), 1);
    EXPECT_EQ(CurrentCatalogueLanguage(), 1);
    EXPECT_EQ(tr("Prompt"), "Prompt");
}

TEST_F(LanguageTest, AutomaticSwitchesToTheCatalogueItResolvesTo)
{
    setSystem("fr_FR");
    // Number 0 is resolved through the system locale before loading. The resolved number, 6 for
    // fr_FR, is returned and recorded, never 0.
    EXPECT_EQ(SwitchLanguage(0), 6);
    EXPECT_EQ(CurrentCatalogueLanguage(), 6);
    EXPECT_EQ(tr("Language"), "Langue");

    setSystem("ko_KR");
    // An out-of-range number such as 99 is also treated as the automatic choice, so ko_KR gives 4.
    EXPECT_EQ(SwitchLanguage(99), 4);
    EXPECT_EQ(CurrentCatalogueLanguage(), 4);
    EXPECT_EQ(tr("Language"), QString::fromUtf8("언어"));

    setSystem("sw_TZ");
    // A locale with no table entry resolves to 1, and text stays untranslated.
    EXPECT_EQ(SwitchLanguage(0), 1);
    EXPECT_EQ(CurrentCatalogueLanguage(), 1);
    EXPECT_EQ(tr("Language"), "Language");
}

TEST_F(LanguageTest, EveryCatalogueHoldsTheTranslatedTables)
{
    // Every name table whose entries are shown translated; each entry must have a translation in
    // every catalogue.
    const QStringList* tables[] = {
        &FrameStuntNameTable(), &SpeedNameTable(), &CommunicationNameTable(), &ColorTypeNameTable(),
        &DataPolarityNameTable(), &OEPolarityNameTable(), &RowOrderNameTable(), &DataFlowNameTable(),
        &QuickScanNameTable(), &TemperatureUnitNameTable(), &NumberModeNameTable(), &SensorCompareNameTable(),
        &HumidityUnitNameTable(), &OEFrontNameTable(), &SendModeNameTable(), &StuntNameTable(),
    };
    // The keys include leading spaces and trailing punctuation, and must match catalogue entries
    // exactly.
    const char* core[] = {"Prompt", "File", "Edit", "Send", "Language", "Help", "Exit", " Successfully!",
                          " failed!", "Error:", "Program-", "Are you sure you want to exit?",
                          "Continue to exit Kestrova 2016?",
                          "Enter the IP address information is invalid, please re-enter!"};
    // Entries made only of digits and signs are not translated and are skipped. For example, "2"
    // in the speed table matches the pattern, while "1(Fastest)" does not and is checked.
    const QRegularExpression numberOnly(QStringLiteral("^[-+0-9]+$"));
    // The loop starts at 1 because 0 has no catalogue path. The English catalogue is loaded too
    // and must still hold every entry.
    for (int n = 1; n < kLanguageCount; ++n) {
        QTranslator t;
        ASSERT_TRUE(t.load(CatalogueResourcePath(n))) << n;
        for (const QStringList* table : tables)
            for (const QString& entry : *table) {
                if (numberOnly.match(entry).hasMatch())
                    continue;
                // QTranslator gives an empty string for a key it lacks, unlike
                // QCoreApplication::translate, so an empty result means a missing entry.
                EXPECT_FALSE(t.translate("Kestrova", entry.toUtf8().constData()).isEmpty())
                    << LanguageCode(n).toStdString() << ": " << entry.toStdString();
            }
        for (const char* text : core) {
            const QString translated = t.translate("Kestrova", text);
            EXPECT_FALSE(translated.isEmpty()) << n << text;
            // Every catalogue except English must actually change each core string rather than
            // copy it. "Error:" is exempt.
            if (n != 1 && QByteArray(text) != "Error:") {
                EXPECT_NE(translated, QString::fromLatin1(text)) << LanguageCode(n).toStdString() << ": " << text;
            }
        }
    }
}

TEST_F(LanguageTest, TablesTranslateWhereShown)
{
    // With the German catalogue loaded, TranslatedNames and TranslatedStuntName show table entries
    // in German.
    SwitchLanguage(10);
    EXPECT_EQ(TranslatedNames(FrameStuntNameTable()).first(), "Blinken");
    const QStringList speeds = TranslatedNames(SpeedNameTable());
    EXPECT_EQ(speeds.first(), "1(Am schnellsten)");
    // Number-only entries stay as they are.
    EXPECT_EQ(speeds[1], "2");
    EXPECT_EQ(TranslatedStuntName(6), "Laufend nach links");
    // A stunt number past the 7 entries, or a negative one, is shown as the number itself.
    EXPECT_EQ(TranslatedStuntName(7), "7");
    EXPECT_EQ(TranslatedStuntName(-1), "-1");
    // The WiFi tables are values, never translated.
    EXPECT_EQ(WifiAddressModeTable()[1], "Static");
    bool ok = false;
    // CheckIPText passes its refusal to the reporter already translated, so with German loaded the
    // message is in German.
    CheckIPText("1.2.3", false, [&](const QString& m) {
        ok = m.startsWith(QString::fromUtf8("Die eingegebene IP-Adresse"));
    });
    EXPECT_TRUE(ok);
}

TEST(Tables, SizesAndPositions)
{
    struct Size {
        const QStringList& table;
        int count;
    };
    const Size sizes[] = {
        {FrameStuntNameTable(), 7}, {SpeedNameTable(), 24}, {CommunicationNameTable(), 3},
        {ColorTypeNameTable(), 3}, {DataPolarityNameTable(), 2}, {OEPolarityNameTable(), 2},
        {RowOrderNameTable(), 3}, {DataFlowNameTable(), 2}, {QuickScanNameTable(), 3},
        {TemperatureUnitNameTable(), 2}, {NumberModeNameTable(), 2}, {SensorCompareNameTable(), 2},
        {HumidityUnitNameTable(), 1}, {OEFrontNameTable(), 3}, {SendModeNameTable(), 5}, {StuntNameTable(), 7},
        {WifiStandardTable(), 5}, {BaudRateTable(), 20}, {ParityNameTable(), 5}, {WifiNetModeTable(), 2},
        {WifiProtocolTable(), 2}, {WifiChannelTable(), 15}, {WifiAuthTable(), 4}, {WifiEncryptionTable(), 6},
        {WifiAddressModeTable(), 2},
    };
    // Each table's length is fixed here, and the checks below fix the entries at both ends and at
    // a few positions.
    for (size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].table.size(), sizes[i].count) << i;

    // Speed entries run from 1 to 24; only the first and last carry a word.
    EXPECT_EQ(SpeedNameTable().first(), "1(Fastest)");
    EXPECT_EQ(SpeedNameTable()[1], "2");
    EXPECT_EQ(SpeedNameTable()[22], "23");
    EXPECT_EQ(SpeedNameTable().last(), "24(Slowest)");
    EXPECT_EQ(BaudRateTable()[15], "57600");
    EXPECT_EQ(WifiStandardTable()[4], "11BGN");
    EXPECT_EQ(SendModeNameTable()[3], "USB storage device");
    EXPECT_EQ(StuntNameTable()[6], "Continuous move left");
    EXPECT_EQ(FrameStuntNameTable()[6], "Static");
    EXPECT_EQ(WifiEncryptionTable().last(), "TEIPAES");
}

TEST(Tables, SplitString)
{
    struct Case {
        const char* text;
        const char* sep;
        QStringList pieces;
    };
    // Splitting keeps empty pieces: a trailing separator gives a last empty piece, an empty text
    // gives one empty piece and ";;" gives three. An empty separator leaves the text whole.
    const Case cases[] = {
        {"Image_0_2_1_1", "_", {"Image", "0", "2", "1", "1"}},
        {"a;b;", ";", {"a", "b", ""}},
        {"10:30", ":", {"10", "30"}},
        {"abc", ";", {"abc"}},
        {"", ";", {""}},
        {";;", ";", {"", "", ""}},
        {"a--b--", "--", {"a", "b", ""}},
        {"a;b", "", {"a;b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitString(c.text, c.sep), c.pieces) << c.text << " / " << c.sep;
}

TEST(Tables, Colours)
{
    // Indices 0 to 7 map to 24-bit values. Indices 8, -1 and 255 are out of range and give the
    // same value as index 1.
    const std::pair<int, uint32_t> rows[] = {
        {0, 0x000000}, {1, 0x0000FF}, {2, 0x00FF00}, {3, 0x00FFFF}, {4, 0xFF0000}, {5, 0xFF00FF},
        {6, 0xFFFF00}, {7, 0xFFFFFF}, {8, 0x0000FF}, {-1, 0x0000FF}, {255, 0x0000FF},
    };
    for (auto [index, colour] : rows)
        EXPECT_EQ(ColorIndexToColor(index), colour) << index;
    // The integer keeps red in its low byte and blue in its high byte. So index 1, 0x0000FF, is
    // red as a QColor, index 4, 0xFF0000, is blue, and index 3, 0x00FFFF, is yellow.
    EXPECT_EQ(ColorIndexToQColor(1), QColor(Qt::red));
    EXPECT_EQ(ColorIndexToQColor(4), QColor(Qt::blue));
    EXPECT_EQ(ColorIndexToQColor(3), QColor(Qt::yellow));

    // Colour counts 1, 2 and 3 give masks with one, two and three low bits set; any other count is
    // treated as 1.
    EXPECT_EQ(ScreenColorToMask(1), 1);
    EXPECT_EQ(ScreenColorToMask(2), 3);
    EXPECT_EQ(ScreenColorToMask(3), 7);
    EXPECT_EQ(ScreenColorToMask(4), 1);
    for (int c = -2; c <= 8; ++c)
        EXPECT_EQ(MaskToScreenColor(ScreenColorToMask(c)), (c >= 1 && c <= 3) ? c : 1) << c;
    // A zero mask also reads back as 1.
    EXPECT_EQ(MaskToScreenColor(0), 1);
}

TEST(Tables, IsValidDay)
{
    struct Case {
        int y, m, d;
        bool valid;
    };
    // Leap years follow the Gregorian rule: 2000, divisible by 400, has 29 February, while 1900,
    // divisible by 100 only, does not.
    const Case cases[] = {
        {2016, 2, 29, true}, {2015, 2, 29, false}, {2000, 2, 29, true}, {1900, 2, 29, false},
        {2016, 4, 31, false}, {2016, 9, 31, false}, {2016, 3, 31, true}, {2016, 8, 31, true},
        {2016, 4, 30, true}, {2016, 12, 31, true}, {2015, 2, 28, true}, {2016, 1, 32, false},
        {2016, 1, 1, true},
        // no day 0 or below, no month outside 1..12
        {2016, 3, 0, false}, {2016, 3, -5, false}, {2016, 0, 10, false}, {2016, 13, 10, false},
        {2016, -1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidDay(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
}

TEST(Tables, CheckIPText)
{
    struct Case {
        const char* text;
        bool allowEdge;
        bool valid;
    };
    // allowEdge decides whether a last part of 0 or 255 is accepted; a first part of 255 passes
    // even without it. Any number of leading zeros is accepted. Refused are: a part whose value
    // exceeds 255, such as 99999999999999; empty parts; signs; spaces; letters; a count of parts
    // other than four.
    const Case cases[] = {
        {"10.20.30.255", false, false}, {"10.20.30.255", true, true}, {"10.20.30.0", false, false},
        {"10.20.30.0", true, true}, {"10.0.0.00", false, true}, {"10.0.0.000", false, true},
        {"255.255.255.0", true, true}, {"192.168.1.10", false, true}, {"0.0.0.1", false, true},
        {"10.20.30", false, false}, {"10.20.30.256", true, false}, {"10.20.30.40.50", true, false},
        {"10..30.40", true, false}, {"10.20.30.", true, false}, {".1.2.3", true, false},
        {"10.20.30.4a", true, false}, {" 10.20.30.40", true, false}, {"-1.2.3.4", true, false},
        {"", true, false}, {"1.2.3.0000000001", true, true}, {"1.2.3.99999999999999", true, false},
        {"1.2.3.255", false, false}, {"255.2.3.4", false, true},
    };
    for (const Case& c : cases) {
        int shown = 0;
        QString message;
        // The reporter counts messages: exactly one on any refusal, none on success.
        const bool r = CheckIPText(c.text, c.allowEdge, [&](const QString& m) {
            ++shown;
            message = m;
        });
        EXPECT_EQ(r, c.valid) << c.text << " edge " << c.allowEdge;
        // IsValidIPText must give the same answer without reporting anything.
        EXPECT_EQ(IsValidIPText(c.text, c.allowEdge), c.valid) << c.text;
        EXPECT_EQ(shown, c.valid ? 0 : 1) << c.text;
        if (!c.valid) {
            EXPECT_EQ(message, "Enter the IP address information is invalid, please re-enter!");
        }
    }
    EXPECT_FALSE(CheckIPText("x", true)); // no reporter: just the answer
}

TEST(Tables, RestartProgram)
{
    // An argument of false gives false. With true, the result says whether the given program could
    // be launched, so a missing path fails and /bin/true succeeds.
    EXPECT_FALSE(RestartProgram(false));
    EXPECT_FALSE(RestartProgram(true, QStringLiteral("/nonexistent/kestrova-restart-probe")));
    EXPECT_TRUE(RestartProgram(true, QStringLiteral("/bin/true")));
}
