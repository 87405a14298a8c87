// The writer of the sensor sheets' data group (ModiTemperatureDataProper,
// ModiHumidityDataProper, ModiNoiseDataProper) and the correction field of
// the temperature and humidity sheets.
#include "editor/sheets/SensorZoneSheet.h"

#include "editor/MainWindow.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace kestrova {

namespace {

constexpr double kCorrectionLimit = 5.0;
constexpr double kCorrectionStep = 0.1;

bool Named(const SheetRow& row, const QString& name) { return name == QLatin1String(row.control); }

// The sign key of a correction: 0 above 0, else 1.
int CorrectionSign(double correction) { return correction > 0.0 ? 0 : 1; }

} // namespace

bool TSensorZoneSheet::isDataRow(const SheetRow& row) const
{
    return row.key && std::strcmp(row.key, "Area_Name") != 0;
}

bool TSensorZoneSheet::isCorrectionRow(const SheetRow& row) const
{
    return m_traits.correctionKey && Named(row, controlName("tntedt", "Correction"));
}

QLineEdit* TSensorZoneSheet::correctionField() const
{
    return m_traits.correctionKey ? control<QLineEdit>(controlName("tntedt", "Correction").toLatin1().constData())
                                : nullptr;
}

void TSensorZoneSheet::fixNumberTexts()
{
    for (const char* part : {"StaticSize", "Threshold"}) {
        const QByteArray name = controlName("rzspnedt", part).toLatin1();
        if (const SheetRow* r = row(name.constData()))
            FixNumberText(control(r->control), *r);
    }
}

void TSensorZoneSheet::RowChange(const SheetRow& r)
{
    if (isCorrectionRow(r) && !correctionReady())
        return;
    if (isDataRow(r) && !waitsForTyping(r))
        fixNumberTexts();
    TZoneSheet::RowChange(r);
}

KeyValues TSensorZoneSheet::changeEdit(const SheetRow& r) const
{
    return isDataRow(r) ? dataEdit() : TZoneSheet::changeEdit(r);
}

KeyValues TSensorZoneSheet::dataEdit() const
{
    // The keys of the group the operator touched: a stored value a control
    // cannot show (a threshold beyond its range, a style other than 0 and
    // 1) stays as stored while the operator leaves that control alone. A
    // correction text that is not a number yet ("-" while a negative value
    // is typed) keeps the stored correction and its sign; the other keys
    // are stored all the same.
    double correction = 0;
    const bool correctionIsNumber = m_traits.correctionKey && ParseRealText(correctionField()->text(), correction);
    const QString staticColor = controlName("clcombx", "Static");
    KeyValues kv;
    for (const SheetRow& r : rows()) {
        if (!isDataRow(r) || Named(r, staticColor))
            continue;
        if (isCorrectionRow(r)) {
            // The sign follows the correction, touched or not.
            if (correctionIsNumber) {
                if (rowTouched(r))
                    kv.emplace_back(m_traits.correctionKey, correction);
                kv.emplace_back(m_traits.correctionSignKey, CorrectionSign(correction));
            }
            continue;
        }
        if (!rowTouched(r))
            continue;
        // A value the list cannot show (no item selected) stays as stored;
        // so does a colour the screen cannot show.
        if (r.kind == RowKind::ListIndex)
            if (auto* list = control<QComboBox>(r.control); list && list->currentIndex() < 0)
                continue;
        for (auto& v : rowEdit(r))
            kv.push_back(std::move(v));
    }
    // The static text takes the normal colour, as it is stored after this edit.
    Json normal;
    for (const auto& [key, value] : kv)
        if (key == m_traits.colorKey)
            normal = value;
    if (normal.is_null())
        if (const Json* zone = m_main.store().object(target()))
            normal = jInt(*zone, m_traits.colorKey);
    kv.emplace_back("Area_StaticColor", normal);
    return kv;
}

// ---- the correction field ------------------------------------------------------------------

bool TSensorZoneSheet::correctionReady()
{
    QLineEdit* field = correctionField();
    const QString text = field->text().trimmed();
    double v = 0;
    QString corrected;
    if (text.isEmpty())
        corrected = QStringLiteral("0.0");
    else if (!ParseRealText(text, v))
        return false; // "-", "+", "." while typing: nothing yet, and no message
    else if (v > kCorrectionLimit)
        corrected = QStringLiteral("5.0");
    else if (v < -kCorrectionLimit)
        corrected = QStringLiteral("-5.0");
    if (corrected.isEmpty())
        return true;
    field->setText(corrected); // its change runs the writer
    return false;
}

void TSensorZoneSheet::CorrectionExit()
{
    // A text left behind that is not a number shows the stored correction
    // again: the field never shows a value the zone does not hold.
    QLineEdit* field = correctionField();
    double v = 0;
    if (!field || ParseRealText(field->text(), v))
        return;
    const SheetRow* r = row(controlName("tntedt", "Correction").toLatin1().constData());
    const Json* zone = m_main.store().object(target());
    if (r && zone) {
        const LoadingScope loading(ctx().loading);
        LoadRow(field, *r, *zone, rowContext(ctx().screen));
    }
}

void TSensorZoneSheet::CorrectionChange()
{
    if (m_traits.correctionKey)
        if (const SheetRow* r = row(controlName("tntedt", "Correction").toLatin1().constData()))
            RowChange(*r);
}

void TSensorZoneSheet::CorrectionStep(int direction)
{
    QLineEdit* field = correctionField();
    double v = 0;
    if (!field || !ParseRealText(field->text(), v))
        return;
    if (direction > 0 ? v >= kCorrectionLimit : v <= -kCorrectionLimit)
        return;
    field->setText(FormatRealText(v + direction * kCorrectionStep)); // runs the change
}

} // namespace kestrova
