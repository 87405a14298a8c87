/*
 * Builds the temperature zone sheet by handing TSensorZoneSheet one description: the "AreaTmp"
 * control prefix, the DS18B20 and SHT11 sensor types, the unit, mode and case choices, the key
 * each control stores under, a threshold range of -100 to 100 and a size range of 6 to 128
 * starting at 12.
 */
#include "editor/sheets/TemperatureZoneSheet.h"

namespace kestrova {

// QT_TRANSLATE_NOOP leaves the texts in English here and only marks them for extraction in the
// "Kestrova" context.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

// The description uses C++20 designated initializers, so any field added here must keep the order
// in which its struct declares the members, or the code will not compile.
TTemperatureZoneSheet::TTemperatureZoneSheet(TFrm_Main& main, QWidget* parent)
    : TSensorZoneSheet(main, {.kind = ZoneSheet::Temperature,
                              .sheet = "tntbsht_Temperature",
                              .prefix = "AreaTmp",
                              .sensorTypes = {QStringLiteral("DS18B20"), QStringLiteral("SHT11")},
                              .units = {N("Degrees Celsius"), N("Degree Fahrenheit")},
                              .modes = {N("Integer"), N("Float")},
                              .modeEnabled = true,
                              .cases = {N("Less than"), N("Greater than")},
                              .unitKey = "Area_TemperatureUnit",
                              .modeKey = "Area_TemperatureMode",
                              .correctionKey = "Area_TemperatureCondition",
                              .correctionSignKey = "Area_TemperatureCorrectionPol",
                              .caseKey = "Area_TemperatureThreshPol",
                              .thresholdKey = "Area_TemperatureThresh",
                              .colorKey = "Area_TemperatureColor",
                              .alarmColorKey = "Area_TemperatureErrColor",
                              .thresholdMin = -100,
                              .thresholdMax = 100,
                              .sizeMin = 6,
                              .sizeMax = 128,
                              .sizeStart = 12,
                              .staticColorShown = false}, parent)
{
}

} // namespace kestrova
