/*
 * Builds a sensor zone sheet from a SensorSheetTraits record: three groups (sensor data, alarm,
 * static text), then one table row per data control that binds its object name to a stored key and
 * a RowKind. Control names take the form "<kind>_<prefix>_<part>" and are copied into m_names by
 * keep, because the rows hold raw const char* pointers that must outlive the temporary QStrings.
 * The correction field and its row exist only when the traits give a correction key. setFontNames
 * later refills the editable font list without losing the shown name and without running change
 * handlers.
 */
#include "editor/sheets/SensorZoneSheet.h"

#include "editor/controls/ButtonName.h"
#include "editor/controls/ColorComboBox.h"
#include "editor/controls/KeyFilter.h"
#include "editor/controls/SpinButton.h"
#include "editor/controls/SpinEditEx.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <tuple>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

// m_traits is set in the initializer list before the body runs; this is required because every
// controlName call below reads m_traits.prefix.
TSensorZoneSheet::TSensorZoneSheet(TFrm_Main& main, const SensorSheetTraits& traits, QWidget* parent)
    : TZoneSheet(main, traits.kind, traits.sheet, parent), m_traits(traits)
{
    const QString prefix = QString::fromLatin1(traits.prefix);

    // With prefix "AreaTmp", this group is named "tntgrpbx_AreaTmp_Data".
    QGroupBox* data = group(keep(QStringLiteral("tntgrpbx_%1_Data").arg(prefix)), N("Sensor"));
    buildNameRow(data, keep(QStringLiteral("tntedt%1_Name").arg(prefix)),
                 keep(QStringLiteral("tntlbl_%1_Name").arg(prefix)));
    // With prefix "AreaTmp", this gives "tntcbb_AreaTmp_SensorType".
    const char* type = keep(controlName("tntcbb", "SensorType"));
    const char* unit = keep(controlName("tntcbb", "Unit"));
    const char* mode = keep(controlName("tntcbb", "Mode"));
    const char* cases = keep(controlName("tntcbb", "Case"));
    const char* threshold = keep(controlName("rzspnedt", "Threshold"));
    const char* color = keep(controlName("clcombx", "Color"));
    const char* alarmColor = keep(controlName("clcombx", "Threshold"));
    addLabelled(data, label(keep(controlName("tntlbl", "SensorType")), N("Sensor type"), data),
                list(type, traits.sensorTypes, false, data));
    addLabelled(data, label(keep(controlName("tntlbl", "Unit")), N("Unit"), data), list(unit, traits.units, true, data));
    QComboBox* modes = list(mode, traits.modes, true, data);
    // When modeEnabled is false, the list is still created and registered as a row, so it shows
    // the stored mode but cannot be changed.
    modes->setEnabled(traits.modeEnabled);
    addLabelled(data, label(keep(controlName("tntlbl", "Mode")), N("Value type"), data), modes);
    // A null correctionKey leaves out both the correction widgets and their table row.
    if (traits.correctionKey) {
        // The correction, typed or stepped by 0.1 within -5 to 5.
        auto* row = new QWidget(data);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        QLineEdit* field = edit(keep(controlName("tntedt", "Correction")), 0, row);
        field->setText(QStringLiteral("0"));
        field->setMinimumWidth(60);
        // The key filter limits what can be typed, but texts such as "-", "." or "1.2.3" can still
        // appear; ParseRealText decides later whether the text is a number.
        AdmitOnlyKeys(field, QStringLiteral("0123456789+-."));
        auto* button = new TSpinButton(controlName("btn", "Correction"), row);
        button->setFocusControl(field);
        connect(button, &TSpinButton::UpClick, this, &TSensorZoneSheet::CorrectionUpClick);
        connect(button, &TSpinButton::DownClick, this, &TSensorZoneSheet::CorrectionDownClick);
        // Leaving the field runs CorrectionExit, which shows the stored correction again when the
        // text left behind is not a number.
        connect(field, &QLineEdit::editingFinished, this, &TSensorZoneSheet::CorrectionExit);
        h->addWidget(field, 1);
        h->addWidget(button);
        addLabelled(data, label(keep(controlName("tntlbl", "Correction")), N("Correction"), data), row);
    }
    addToBody(data);
    QGroupBox* alarm = group(keep(QStringLiteral("tntgrpbx_%1_Alarm").arg(prefix)), N("Alarm"));
    addLabelled(alarm, label(keep(controlName("tntlbl", "Case")), N("Condition"), alarm),
                list(cases, traits.cases, true, alarm));
    addLabelled(alarm, label(keep(controlName("tntlbl", "Threshold")), N("Threshold"), alarm),
                spin(threshold, traits.thresholdMin, traits.thresholdMax, alarm));
    addLabelled(alarm, label(keep(controlName("tntlbl", "Color")), N("Normal color"), alarm),
                colorList(color, alarm));
    addLabelled(alarm, label(keep(controlName("tntlbl", "ThresholdColor")), N("Threshold Color"), alarm),
                colorList(alarmColor, alarm));
    addToBody(alarm);

    QGroupBox* text = group(keep(QStringLiteral("tntgrpbx_%1_Static").arg(prefix)), N("Static text"));
    const char* staticText = keep(controlName("tntedt", "Static"));
    const char* font = keep(controlName("tntcbb", "Font"));
    const char* size = keep(controlName("rzspnedt", "StaticSize"));
    const char* staticColor = keep(controlName("clcombx", "Static"));
    addLabelled(text, label(keep(controlName("tntlbl", "Static")), N("Text"), text), edit(staticText, 64, text));
    // The font list starts empty; setFontNames fills it.
    QComboBox* fonts = list(font, text);
    fonts->setEditable(true); // a name that is not in the list may be typed
    fonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fonts->setMinimumContentsLength(14);
    addLabelled(text, label(keep(controlName("tntlbl", "Font")), N("Font"), text), fonts);
    TRzSpinEditEx* sizes = spin(size, traits.sizeMin, traits.sizeMax, text);
    // The spin edit starts at sizeStart until a zone is loaded into it.
    sizes->setValue(traits.sizeStart);
    addLabelled(text, label(keep(controlName("tntlbl", "StaticSize")), N("Size"), text), sizes);
    QLabel* staticColorLabel = label(keep(controlName("tntlbl", "StaticColor")), N("Text color"), text);
    TColorComboBox* staticColors = colorList(staticColor, text);
    addLabelled(text, staticColorLabel, staticColors);
    // On sheets that hide them, the static colour label and list are still created and registered
    // as a row, so keys and lookups stay the same on every sheet.
    staticColorLabel->setVisible(traits.staticColorShown);
    staticColors->setVisible(traits.staticColorShown);
    auto* styles = new QWidget(text);
    auto* styleRow = new QHBoxLayout(styles);
    styleRow->setContentsMargins(0, 0, 0, 0);
    // Letters on the buttons: each is named for the tool tip and the screen reader.
    const std::tuple<const char*, const char*, const char*> styleButtons[] = {
        {"Bold", "B", N("Bold text")}, {"Italic", "I", N("Italic text")}, {"Underline", "U", N("Underlined text")}};
    std::vector<const char*> styleNames;
    for (const auto& [part, glyph, buttonName] : styleButtons) {
        // With prefix "AreaTmp", the names are "spbbtn_AreaTmp_Bold", "spbbtn_AreaTmp_Italic" and
        // "spbbtn_AreaTmp_Underline".
        const char* name = keep(controlName("spbbtn", part));
        QToolButton* b = toggle(name, nullptr, styles);
        b->setText(QString::fromLatin1(glyph));
        SetButtonName(b, buttonName);
        QFont f = b->font();
        f.setBold(part == QLatin1String("Bold"));
        f.setItalic(part == QLatin1String("Italic"));
        f.setUnderline(part == QLatin1String("Underline"));
        b->setFont(f);
        styleRow->addWidget(b);
        // The pointers are kept in Bold, Italic, Underline order, which must match styleKeys below
        // because rows pair the two arrays by index.
        styleNames.push_back(name);
    }
    styleRow->addStretch(1);
    addLabelled(text, nullptr, styles);
    addToBody(text);
    body()->addStretch(1);

    // The table. Every data control marks the zone image changed and redraws it.
    const unsigned data_ = RowSetsChanged | RowRedraws;
    addRow({.control = type, .key = "Area_SensorType", .kind = RowKind::ListIndex, .flags = data_});
    addRow({.control = unit, .key = traits.unitKey, .kind = RowKind::ListIndex, .flags = data_});
    addRow({.control = mode, .key = traits.modeKey, .kind = RowKind::ListIndex, .flags = data_});
    // The correction's change has a handler of its own (CorrectionChange),
    // which ends in the writer.
    if (traits.correctionKey)
        addRow({.control = keep(controlName("tntedt", "Correction")),
                .key = traits.correctionKey,
                .kind = RowKind::Real,
                .flags = data_});
    addRow({.control = cases, .key = traits.caseKey, .kind = RowKind::ListIndex, .flags = data_});
    // The row's min and max repeat the spin edit's range, so a stored threshold loads and saves
    // within the same bounds.
    addRow({.control = threshold,
            .key = traits.thresholdKey,
            .kind = RowKind::Number,
            .min = traits.thresholdMin,
            .max = traits.thresholdMax,
            .flags = data_});
    // The static text takes the normal colour (the writer adds it).
    addRow({.control = color, .key = traits.colorKey, .kind = RowKind::ColorList, .flags = data_});
    addRow({.control = alarmColor, .key = traits.alarmColorKey, .kind = RowKind::ColorList, .flags = data_});
    addRow({.control = staticText, .key = "Area_StaticText", .kind = RowKind::Text, .flags = data_});
    addRow({.control = font, .key = "Area_StaticFont", .kind = RowKind::ListText, .flags = data_});
    addRow({.control = size,
            .key = "Area_StaticSize",
            .kind = RowKind::Number,
            .min = traits.sizeMin,
            .max = traits.sizeMax,
            .flags = data_});
    // The static colour list shows the static colour; its change only runs
    // the writer, which stores the normal colour as the static colour.
    addRow({.control = staticColor, .key = "Area_StaticColor", .kind = RowKind::ColorList, .flags = data_});
    // The order matches styleNames, and the loop bound of 3 matches the three style buttons.
    const char* styleKeys[] = {"Area_StaticBold", "Area_StaticItalic", "Area_StaticUnderline"};
    for (int i = 0; i < 3; ++i)
        addRow({.control = styleNames[size_t(i)], .key = styleKeys[i], .kind = RowKind::Flag, .flags = data_});
}

// The kind keeps names with the same part apart: ("clcombx", "Threshold") names the alarm colour
// list, while ("rzspnedt", "Threshold") names the threshold spin edit.
QString TSensorZoneSheet::controlName(const char* kind, const char* part) const
{
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(kind), QLatin1String(m_traits.prefix), QLatin1String(part));
}

// Calling keep again with the same name returns the pointer stored the first time, so the
// correction row's second keep call shares the field's name instead of adding a copy. The search
// is linear over every kept name.
const char* TSensorZoneSheet::keep(const QString& name)
{
    for (const QByteArray& n : m_names)
        if (n == name.toLatin1())
            return n.constData();
    // push_back on a deque does not move existing elements, so pointers returned earlier stay
    // valid; a vector could reallocate and leave the rows with dangling pointers.
    m_names.push_back(name.toLatin1());
    return m_names.back().constData();
}

void TSensorZoneSheet::setFontNames(const QStringList& families)
{
    auto* fonts = control<QComboBox>(controlName("tntcbb", "Font").toLatin1().constData());
    // Blocking signals stops clear and addItems from emitting currentTextChanged, which would
    // otherwise run the font row's change handler and the writer.
    const QSignalBlocker hold(fonts);
    // clear drops the edit text, so the name is saved here and restored afterwards, even when it
    // is not among the new families.
    const QString text = fonts->currentText();
    fonts->clear();
    fonts->addItems(families);
    fonts->setEditText(text);
}

} // namespace kestrova
