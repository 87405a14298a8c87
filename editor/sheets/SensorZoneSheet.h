#pragma once
// What the temperature, humidity and noise zone sheets share (pages 4, 5
// and 6): the name and a data group of the sensor, its unit and reading
// mode, the correction (temperature and humidity), the alarm comparison and
// threshold, the colours, and the static text with its font, size and
// styles. Each sheet gives its control prefix, keys, lists and ranges.
#include "editor/sheets/ZoneSheet.h"

#include <deque>

namespace kestrova {

struct SensorSheetSpec {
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
    TSensorZoneSheet(TFrm_Main& main, const SensorSheetSpec& spec, QWidget* parent = nullptr);
    // The font list: the system's font names (InitCombFontList).
    void setFontNames(const QStringList& families);
    // The control of the sheet named "<kind>_<prefix>_<part>" ("tntcbb", "SensorType").
    QString controlName(const char* kind, const char* part) const;

private:
    // A control name kept for the rows of the table.
    const char* keep(const QString& name);
    std::deque<QByteArray> m_names;
    SensorSheetSpec m_spec;
};

} // namespace kestrova
