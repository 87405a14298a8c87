// The data group of the temperature, humidity and noise sheets as the
// operator works it: one change stores the whole group (the static text
// colour follows the normal colour, the correction's sign its number), the
// correction field (its keys, its spin button, its limits, a text that is
// not yet a number), and values the lists cannot show kept.
#include "test_zone_sheet_fixture.h"

#include <QClipboard>
#include <QLocale>
#include <QToolButton>

#include <deque>
#include <set>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The correction controls and keys of a sheet.
struct Correction {
    const char* name;
    int kind;
    const char* field;
    const char* button;
    const char* key;
    const char* signKey;
    const char* caseKey;
};

const Correction kCorrections[] = {
    {"Temperature", 3, "tntedt_AreaTmp_Correction", "btn_AreaTmp_Correction", "Area_TemperatureCondition",
     "Area_TemperatureCorrectionPol", "Area_TemperatureThreshPol"},
    {"Humidity", 4, "tntedt_AreaHum_Correction", "btn_AreaHum_Correction", "Area_HumidityCondition",
     "Area_HumidityConditionPol", "Area_HumidityThreshPol"},
};

void PrintTo(const Correction& c, std::ostream* os) { *os << c.name; }

class CorrectionTest : public ZoneSheetTest, public ::testing::WithParamInterface<Correction> {
protected:
    void SetUp() override
    {
        ZoneSheetTest::SetUp();
        w = withZone(GetParam().kind);
        field = named<QLineEdit>(*w, GetParam().field);
    }
    // The operator types over the field's text.
    void typeOver(const QString& text)
    {
        focusControl(field);
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        pump();
    }
    void click(bool up)
    {
        const QString half = QString::fromLatin1(GetParam().button) + (up ? QStringLiteral("_Up") : QStringLiteral("_Down"));
        auto* b = w->findChild<QToolButton*>(half);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        pump();
    }
    // Another control of the sheet: "spbbtn_" and "_Bold" give "spbbtn_AreaTmp_Bold".
    const char* sheetControl(const char* kind, const char* part)
    {
        QString name = QString::fromLatin1(GetParam().field);
        name.replace(QStringLiteral("tntedt_"), QLatin1String(kind))
            .replace(QStringLiteral("_Correction"), QLatin1String(part));
        names.push_back(name.toLatin1());
        return names.back().constData();
    }
    std::pair<Json, Json> stored()
    {
        const Json z = zoneOnDisk(*w, 0);
        return {z[GetParam().key], z[GetParam().signKey]};
    }
    std::unique_ptr<TFrm_Main> w;
    QLineEdit* field = nullptr;
    std::deque<QByteArray> names;
};

using Stored = std::pair<Json, Json>;

} // namespace

TEST_P(CorrectionTest, ATypedCorrectionIsLimitedAndStoredWithItsSign)
{
    ASSERT_TRUE(field->isEnabled());
    const struct {
        const char* typed;
        const char* shown;
        double value;
        int sign;
    } cases[] = {{"1.5", "1.5", 1.5, 0},   {"-1.5", "-1.5", -1.5, 1}, {"0.1", "0.1", 0.1, 0},
                 {"-2.5", "-2.5", -2.5, 1}, {"7", "5.0", 5.0, 0},     {"-7", "-5.0", -5.0, 1},
                 {"+3", "+3", 3.0, 0},      {"", "0.0", 0.0, 1},      {".5", ".5", 0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeOver(QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(stored(), Stored(c.value, c.sign));
    }
    // Shown again as stored.
    typeOver(QStringLiteral("-2.5"));
    storeAndReshow(*w, {});
    EXPECT_EQ(field->text(), QStringLiteral("-2.5"));
}

TEST_P(CorrectionTest, ATextThatIsNotYetANumberKeepsTheStoredCorrectionAndTellsNothing)
{
    typeOver(QStringLiteral("1"));
    const QByteArray before = documentBytes(*w);
    prompt.messages.clear();
    for (const char* partial : {"-", "+", ".", "1..", "-."}) {
        typeOver(QString::fromLatin1(partial));
        EXPECT_EQ(field->text(), QString::fromLatin1(partial));
        EXPECT_EQ(documentBytes(*w), before) << partial;
    }
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
    // A style button while the text is "-": the style is stored, the
    // correction keeps its stored value and the field what is being typed.
    typeOver(QStringLiteral("-"));
    operate(named(*w, sheetControl("spbbtn_", "_Bold")), Input::click());
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticBold"], 1);
    EXPECT_EQ(stored(), Stored(1.0, 0));
    EXPECT_EQ(field->text(), QStringLiteral("-"));
    // Finished, the number is stored.
    focusControl(field);
    QTest::keyClick(field, Qt::Key_2);
    pump();
    EXPECT_EQ(stored(), Stored(-2.0, 1));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticBold"], 1);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
}

TEST_P(CorrectionTest, AnUnfinishedCorrectionLeftBehindLosesNoOtherEdit)
{
    typeOver(QStringLiteral("1.5"));
    // "-" typed, then the operator clicks elsewhere: the field shows the
    // stored correction again.
    typeOver(QStringLiteral("-"));
    treeOf(*w)->setFocus(Qt::MouseFocusReason);
    pump();
    EXPECT_EQ(field->text(), QStringLiteral("1.5"));
    // Every other key the operator changes is stored.
    PickFromPopup(named<QComboBox>(*w, sheetControl("tntcbb_", "_Case")), 1);
    operate(named(*w, sheetControl("spbbtn_", "_Bold")), Input::click());
    operate(named(*w, sheetControl("tntedt_", "_Static")), Input::type(QStringLiteral("Now ")));
    const Json zone = zoneOnDisk(*w, 0);
    EXPECT_EQ(zone[GetParam().caseKey], 1);
    EXPECT_EQ(zone["Area_StaticBold"], 1);
    EXPECT_EQ(zone["Area_StaticText"], "Now ");
    EXPECT_EQ(stored(), Stored(1.5, 0));
    // The same, with the "-" still in the field while the others change.
    typeOver(QStringLiteral("-"));
    operate(named(*w, sheetControl("spbbtn_", "_Italic")), Input::click());
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticItalic"], 1);
    EXPECT_EQ(stored(), Stored(1.5, 0));
    // Shown again, the zone is as stored.
    storeAndReshow(*w, {});
    EXPECT_EQ(field->text(), QStringLiteral("1.5"));
    EXPECT_EQ(named<QComboBox>(*w, sheetControl("tntcbb_", "_Case"))->currentIndex(), 1);
    EXPECT_TRUE(named<QAbstractButton>(*w, sheetControl("spbbtn_", "_Bold"))->isChecked());
    EXPECT_TRUE(named<QAbstractButton>(*w, sheetControl("spbbtn_", "_Italic"))->isChecked());
    EXPECT_EQ(named<QLineEdit>(*w, sheetControl("tntedt_", "_Static"))->text(), QStringLiteral("Now "));
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();
}

TEST_P(CorrectionTest, OnlyDigitsSignsAndThePointCanBeTypedOrPasted)
{
    typeOver(QStringLiteral("x-1y,.5e"));
    EXPECT_EQ(field->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(stored(), Stored(-1.5, 1));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    pump();
    EXPECT_EQ(field->text(), QStringLiteral("-1.5"));
    // Backspace and the editing keys work.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    pump();
    EXPECT_EQ(stored(), Stored(-1.0, 1));
    // A point is the decimal separator whatever the locale.
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    typeOver(QStringLiteral("2.5"));
    QLocale::setDefault(was);
    EXPECT_EQ(stored(), Stored(2.5, 0));
}

TEST_P(CorrectionTest, TheSpinButtonStepsByATenthWithinFive)
{
    // A click gives the field the focus; the step is stored.
    typeOver(QStringLiteral("0"));
    treeOf(*w)->setFocus();
    pump();
    click(true);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("0.1"));
    EXPECT_EQ(stored(), Stored(0.1, 0));
    const struct {
        const char* from;
        bool up;
        const char* to;
    } steps[] = {{"0", false, "-0.1"}, {"-0.1", false, "-0.2"}, {"1.1", false, "1"},
                 {"4.95", true, "5.0"}, {"5.0", true, "5.0"},   {"-5", false, "-5"},
                 {"-4.9", false, "-5"}, {"-", true, "-"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from);
        typeOver(QString::fromLatin1(s.from));
        click(s.up);
        EXPECT_EQ(field->text(), QString::fromLatin1(s.to));
    }
    EXPECT_EQ(stored(), Stored(-5.0, 1));
}

INSTANTIATE_TEST_SUITE_P(Sheets, CorrectionTest, ::testing::ValuesIn(kCorrections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneSheetTest, OneChangeOfTheDataGroupStoresTheWholeGroup)
{
    auto w = withZone(3);
    storeAndReshow(*w, {{"Area_TemperatureColor", 2},
                        {"Area_StaticColor", 5},
                        {"Area_TemperatureThresh", 150},
                        {"Area_TemperatureCondition", -1.5},
                        {"Area_TemperatureCorrectionPol", 0},
                        {"Area_StaticSize", 12}});
    PickFromPopup(named<QComboBox>(*w, "tntcbb_AreaTmp_Unit"), 1);
    const Json z = zoneOnDisk(*w, 0);
    EXPECT_EQ(z["Area_TemperatureUnit"], 1);
    EXPECT_EQ(z["Area_StaticColor"], 2) << "the static text takes the normal colour";
    EXPECT_EQ(z["Area_TemperatureThresh"], 150) << "a threshold the field cannot show stays as stored";
    EXPECT_EQ(z["Area_TemperatureCondition"], -1.5);
    EXPECT_EQ(z["Area_TemperatureCorrectionPol"], 1);
    // The static size within 6..128, whatever control changed.
    operate(named(*w, "rzspnedt_AreaTmp_StaticSize"), Input::type(QString()));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticSize"], 6);
    operate(named(*w, "rzspnedt_AreaTmp_StaticSize"), Input::type(QStringLiteral("200")));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticSize"], 128);
    // Bold at once, without the button taking the focus; again, off.
    auto* bold = named<QToolButton>(*w, "spbbtn_AreaTmp_Bold");
    operate(bold, Input::click());
    EXPECT_FALSE(bold->hasFocus());
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticBold"], 1);
    operate(bold, Input::click());
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticBold"], 0);
    // A sensor type the list cannot show stays as stored.
    storeAndReshow(*w, {{"Area_SensorType", 5}});
    EXPECT_EQ(named<QComboBox>(*w, "tntcbb_AreaTmp_SensorType")->currentIndex(), -1);
    operate(named(*w, "tntedt_AreaTmp_Static"), Input::type(QStringLiteral("T ")));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_SensorType"], 5);
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticText"], "T ");
}

TEST_F(ZoneSheetTest, TheNoiseSheetStoresItsGroupWithoutCorrectionKeys)
{
    auto w = withZone(5);
    auto keysOf = [](const Json& zone) {
        std::set<std::string> keys;
        for (const auto& [key, value] : zone.items())
            keys.insert(key);
        return keys;
    };
    const std::set<std::string> keysBefore = keysOf(zoneOnDisk(*w, 0));
    PickFromPopup(named<QComboBox>(*w, "tntcbb_AreaNos_Case"), 1);
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_NoiseCondition"], 1);
    // The static colour list only runs the writer: the static colour is the normal colour.
    PickFromPopup(named<QComboBox>(*w, "clcombx_AreaNos_Color"), 2);
    PickFromPopup(named<QComboBox>(*w, "clcombx_AreaNos_Static"), 5);
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticColor"], 3);
    // The humidity and noise sizes go down to 0.
    operate(named(*w, "rzspnedt_AreaNos_StaticSize"), Input::type(QString()));
    EXPECT_EQ(zoneOnDisk(*w, 0)["Area_StaticSize"], 0);
    EXPECT_EQ(keysOf(zoneOnDisk(*w, 0)), keysBefore);
}
