/*
 * Configures the shared sensor sheet for noise only through the settings given to
 * TSensorZoneSheet, with an empty constructor body. Compared with the humidity sheet, it has two
 * units and a single mode with the mode choice disabled. Both correction keys are null, and the
 * static colour is shown. The threshold range, size range and starting size of 12 match the
 * humidity settings.
 */
#include "editor/sheets/NoiseZoneSheet.h"

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

TNoiseZoneSheet::TNoiseZoneSheet(TFrm_Main& main, QWidget* parent)
    : TSensorZoneSheet(main, {.kind = ZoneSheet::Noise,
                              .sheet = "tntbsht_Noise",
                              .prefix = "AreaNos",
                              .sensorTypes = {N("默认")},
                              .units = {QStringLiteral("dB"), N("分贝")},
                              .modes = {N("整数型")},
                              .modeEnabled = false,
                              .cases = {N("小于"), N("大于")},
                              .unitKey = "Area_NoiseUnit",
                              .modeKey = "Area_NoiseMode",
                              .correctionKey = nullptr,
                              .correctionSignKey = nullptr,
                              .caseKey = "Area_NoiseCondition",
                              .thresholdKey = "Area_NoiseThresh",
                              .colorKey = "Area_NoiseColor",
                              .alarmColorKey = "Area_NoiseErrColor",
                              .thresholdMin = 0,
                              .thresholdMax = 100,
                              .sizeMin = 0,
                              .sizeMax = 100,
                              .sizeStart = 12,
                              .staticColorShown = true}, parent)
{
}

} // namespace kestrova
