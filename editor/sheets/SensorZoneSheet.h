#pragma once
// What the temperature, humidity and noise zone sheets share (pages 4, 5
// and 6): the name and a data group of the sensor, its unit and reading
// mode, the correction (temperature and humidity), the alarm comparison and
// threshold, the colours, and the static text with its font, size and
// styles. Each sheet gives its control prefix, keys, lists and ranges.
//
// The writer of the data group (ModiTemperatureDataProper and its twins,
// SensorZoneWriter.cpp) stores the group's controls the operator touched in
// one edit whenever one of its controls changes, with the static text
// colour, which always follows the normal colour, and the correction's
// sign, which follows the correction; a stored value an untouched control
// cannot show (a threshold beyond its range) stays. A correction that is
// not a number yet keeps its stored value and blocks none of the other keys.
#include "editor/sheets/ZoneSheet.h"

#include <deque>

class QLineEdit;

namespace kestrova {

struct SensorSheetTraits {
    ZoneSheet kind;
    const char* sheet;         // "tntbsht_Temperature"
    const char* prefix;        // "AreaTmp": the controls are named with it
    QStringList sensorTypes;   // shown as they are
    QStringList units;         // translated
    QStringList modes;         // translated
    bool modeEnabled;          // the noise sheet's mode list is disabled
    QStringList cases;         // translated
    const char* unitKey;
    const char* modeKey;
    const char* correctionKey; // nullptr: no correction (noise)
    const char* correctionSignKey; // the correction's sign: 0 above 0, else 1
    const char* caseKey;
    const char* thresholdKey;
    const char* colorKey;
    const char* alarmColorKey;
    int thresholdMin, thresholdMax;
    int sizeMin, sizeMax, sizeStart;
    bool staticColorShown;     // the static colour list (shown on the noise sheet only)
};

class TSensorZoneSheet : public TZoneSheet {
    Q_OBJECT
public:
    TSensorZoneSheet(TFrm_Main& main, const SensorSheetTraits& traits, QWidget* parent = nullptr);
    // The font list: the system's font names (InitCombFontList).
    void setFontNames(const QStringList& families);
    // The control of the sheet named "<kind>_<prefix>_<part>" ("tntcbb", "SensorType").
    QString controlName(const char* kind, const char* part) const;

    // The correction field (temperature and humidity): its change (an empty
    // text becomes "0.0", a number beyond 5 or -5 that limit, then the
    // writer runs; a text that is not yet a number, "-" or ".", waits), and
    // the spin button's steps of 0.1 within -5 to 5.
    void CorrectionChange();
    void CorrectionUpClick() { CorrectionStep(1); }
    void CorrectionDownClick() { CorrectionStep(-1); }
    // Leaving the correction field: a text that is not a number (a lone "-")
    // gives way to the stored correction.
    void CorrectionExit();

protected:
    void RowChange(const SheetRow& row) override;
    KeyValues changeEdit(const SheetRow& row) const override;

private:
    void CorrectionStep(int direction);
    // Whether the row belongs to the data group (its change runs the writer).
    bool isDataRow(const SheetRow& row) const;
    bool isCorrectionRow(const SheetRow& row) const;
    // The correction text made a number within -5..5: false when it is not
    // yet a number, or when a corrected text was written back (whose own
    // change ran the writer).
    bool correctionReady();
    // The edit of the whole data group (without the correction while its
    // text is not a number).
    KeyValues dataEdit() const;
    // The static size and threshold texts within their ranges.
    void fixNumberTexts();
    QLineEdit* correctionField() const;
    // A control name kept for the rows of the table.
    const char* keep(const QString& name);
    std::deque<QByteArray> m_names;
    SensorSheetTraits m_traits;
};

} // namespace kestrova
