#pragma once
// The position and size fields of a zone sheet: X, Y, width and height in
// screen pixels, four TRzSpinEditEx named "rzspnedt_<sheet>_X", "_Y",
// "_Width" and "_Height". Every zone sheet carries one such row at its top;
// the rest of the sheet is built around it.
//
// The fields only show and report: the main window's handlers correct a
// field's text, write the zone through the edit path and place the zone
// image (MainWindowGeometry.cpp).
#include "model/Json.h"

#include <QWidget>

namespace kestrova {

class TRzSpinEditEx;

// The zone sheets, with the prefix of their control names.
enum class ZoneSheet { TW2, TW, Temperature, Humidity, Noise, Dynamic, Dynamic2 };
inline constexpr ZoneSheet kZoneSheets[] = {ZoneSheet::TW2,      ZoneSheet::TW,      ZoneSheet::Temperature,
                                            ZoneSheet::Humidity, ZoneSheet::Noise,   ZoneSheet::Dynamic,
                                            ZoneSheet::Dynamic2};
enum class GeometryField { X, Y, Width, Height };
inline constexpr GeometryField kGeometryFields[] = {GeometryField::X, GeometryField::Y, GeometryField::Width,
                                                    GeometryField::Height};

struct ZoneSheetInfo {
    const char* prefix;   // "TW2", "AreaTw", ...
    int page;             // page of PropertyPage
    const char* fileList; // the sheet's file list, whose selection the writer passes (nullptr: none)
};
const ZoneSheetInfo& SheetInfo(ZoneSheet sheet);
// The sheet of a zone kind ("Area_type"); kind 0 and unknown kinds: TW2.
ZoneSheet SheetOfAreaType(int areaType);
// Whether the zone is of a known kind that the sheet shows: the one sheet
// that writes into it.
bool ZoneShownBy(const Json& zone, ZoneSheet sheet);
// "rzspnedt_<prefix>_X" and so on.
QString GeometryFieldName(ZoneSheet sheet, GeometryField field);

class TZoneGeometryFields : public QWidget {
    Q_OBJECT
public:
    explicit TZoneGeometryFields(ZoneSheet sheet, QWidget* parent = nullptr);

    ZoneSheet sheet() const { return m_sheet; }
    TRzSpinEditEx* field(GeometryField f) const { return m_fields[int(f)]; }
    // Shows a zone's values; the fields' change handlers do not run.
    void load(int x, int y, int width, int height);
    // Puts back the form's limits: X and Y 0 to 8192, width and height 1 to
    // 8192 (until SetAreaInputVaild bounds them by the screen and its border).
    void resetLimits();
    void retranslate();

Q_SIGNALS:
    // A field's text changed (typing, the spin buttons, or a text set by a handler).
    void fieldChanged(kestrova::GeometryField field);
    // The operator left a field.
    void fieldFinished(kestrova::GeometryField field);

private:
    ZoneSheet m_sheet;
    TRzSpinEditEx* m_fields[4] = {};
    QWidget* m_labels[4] = {};
};

} // namespace kestrova
