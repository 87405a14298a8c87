/*
 * Configures the shared sensor sheet for humidity only through the settings given to
 * TSensorZoneSheet; the constructor body is empty. It has one sensor type and one unit, integer
 * and float modes with the mode choice enabled, and two comparison cases. It also names the
 * document keys for unit, mode, correction, correction sign, case, threshold and both colours. The
 * threshold runs 0 to 100, and the size runs 0 to 100 starting at 12. The static colour is not
 * shown.
 */
#include "editor/sheets/HumidityZoneSheet.h"

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

THumidityZoneSheet::THumidityZoneSheet(TFrm_Main& main, QWidget* parent)
    : TSensorZoneSheet(main, {.kind = ZoneSheet::Humidity,
                              .sheet = "tntbsht_Humidity",
                              .prefix = "AreaHum",
                              .sensorTypes = {QStringLiteral("SHT11")},
                              .units = {N("Relative humidity(%RH)")},
                              .modes = {N("Integer"), N("Float")},
                              .modeEnabled = true,
                              .cases = {N("Less than"), N("Greater than")},
                              .unitKey = "Area_HumidityUnit",
                              .modeKey = "Area_HumidityMode",
                              .correctionKey = "Area_HumidityCondition",
                              .correctionSignKey = "Area_HumidityConditionPol",
                              .caseKey = "Area_HumidityThreshPol",
                              .thresholdKey = "Area_HumidityThresh",
                              .colorKey = "Area_HumidityColor",
                              .alarmColorKey = "Area_HumidityErrColor",
                              .thresholdMin = 0,
                              .thresholdMax = 100,
                              .sizeMin = 0,
                              .sizeMax = 100,
                              .sizeStart = 12,
                              .staticColorShown = false}, parent)
{
}

} // namespace kestrova
