// The position and size fields of the zone sheets: their limits by the
// screen and the border, the one change handler of all 28 of them, and the
// writer that places the zone image after a change.
#include "editor/MainWindow.h"

#include "editor/controls/ColorComboBox.h"
#include "editor/controls/LoadingScope.h"
#include "editor/controls/SpinEditEx.h"
#include "editor/surface/DesignSurface.h"
#include "model/DocumentStore.h"
#include "model/Zones.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace kestrova {

namespace {

// Writes a corrected value into a field without running its handler.
void putValue(TRzSpinEditEx* e, int v)
{
    const QSignalBlocker hold(e);
    e->setText(QString::number(v));
}

} // namespace

void TFrm_Main::createGeometryFields()
{
    TRzSpinEditEx** members[7][4] = {
        {&rzspnedt_TW2_X, &rzspnedt_TW2_Y, &rzspnedt_TW2_Width, &rzspnedt_TW2_Height},
        {&rzspnedt_AreaTw_X, &rzspnedt_AreaTw_Y, &rzspnedt_AreaTw_Width, &rzspnedt_AreaTw_Height},
        {&rzspnedt_AreaTmp_X, &rzspnedt_AreaTmp_Y, &rzspnedt_AreaTmp_Width, &rzspnedt_AreaTmp_Height},
        {&rzspnedt_AreaHum_X, &rzspnedt_AreaHum_Y, &rzspnedt_AreaHum_Width, &rzspnedt_AreaHum_Height},
        {&rzspnedt_AreaNos_X, &rzspnedt_AreaNos_Y, &rzspnedt_AreaNos_Width, &rzspnedt_AreaNos_Height},
        {&rzspnedt_AreaDY_X, &rzspnedt_AreaDY_Y, &rzspnedt_AreaDY_Width, &rzspnedt_AreaDY_Height},
        {&rzspnedt_AreaDY2_X, &rzspnedt_AreaDY2_Y, &rzspnedt_AreaDY2_Width, &rzspnedt_AreaDY2_Height},
    };
    for (ZoneSheet sheet : kZoneSheets) {
        QWidget* page = PropertyPage->widget(SheetInfo(sheet).page);
        auto* fields = new TZoneGeometryFields(sheet, page);
        static_cast<QBoxLayout*>(page->layout())->insertWidget(0, fields);
        m_geometry[int(sheet)] = fields;
        for (GeometryField f : kGeometryFields)
            *members[int(sheet)][int(f)] = fields->field(f);
        connect(fields, &TZoneGeometryFields::fieldChanged, this,
                [this, sheet](GeometryField f) { AreaGeometryFieldChange(sheet, f); });
        connect(fields, &TZoneGeometryFields::fieldFinished, this, [this, sheet](GeometryField f) {
            TRzSpinEditEx* e = m_geometry[int(sheet)]->field(f);
            if (e->textIsNumber() && e->value() < e->Min())
                AreaGeometryFieldChange(sheet, f, true);
        });
    }
}

void TFrm_Main::loadAreaGeometry(int screen, int program, int zone)
{
    if (!m_store->isAreaValid(screen, program, zone))
        return;
    const Json& a = m_store->area(screen, program, zone);
    TZoneGeometryFields* fields = m_geometry[int(SheetOfAreaType(jInt(a, "Area_type")))];
    const LoadingScope loading(m_edit.loading);
    // A stored value is shown within the field's range; the handlers do not run.
    for (GeometryField f : kGeometryFields) {
        const QSignalBlocker hold(fields->field(f));
        fields->field(f)->setValue(jInt(a, kAreaGeometryKeys[int(f)]));
    }
}

// ---- limits --------------------------------------------------------------------

void TFrm_Main::SetAreaProper(int screen, int border)
{
    const LoadingScope loading(m_edit.loading);
    const Json& scr = m_store->screen(screen);
    const int color = jInt(scr, "Screen_color");
    // The colour pickers of the border and of the sensor zones. Their new
    // items (and the first one a refilled list selects) are no choice of the
    // operator: a sheet shows its object's colours when it is filled.
    for (const char* name : {"colcomb_Pro_FrameSingleColor", "clcombx_AreaTmp_Color", "clcombx_AreaTmp_Static",
                             "clcombx_AreaTmp_Threshold", "clcombx_AreaHum_Color", "clcombx_AreaHum_Static",
                             "clcombx_AreaHum_Threshold", "clcombx_AreaNos_Color", "clcombx_AreaNos_Static",
                             "clcombx_AreaNos_Threshold"})
        if (auto* picker = findChild<TColorComboBox*>(QString::fromLatin1(name))) {
            const QSignalBlocker hold(picker);
            picker->setColorModel(color);
        }
    const int w = jInt(scr, "Screen_Width"), h = jInt(scr, "Screen_Height");
    for (ZoneSheet sheet : {ZoneSheet::TW, ZoneSheet::Temperature, ZoneSheet::Humidity, ZoneSheet::Noise}) {
        TZoneGeometryFields* g = m_geometry[int(sheet)];
        const QSignalBlocker hx(g->field(GeometryField::X)), hy(g->field(GeometryField::Y)),
            hw(g->field(GeometryField::Width)), hh(g->field(GeometryField::Height));
        g->field(GeometryField::Width)->setMax(std::max(1, w - 2 * border));
        g->field(GeometryField::Height)->setMax(std::max(1, h - 2 * border));
        g->field(GeometryField::X)->setMin(border);
        g->field(GeometryField::Y)->setMin(border);
    }
}

void TFrm_Main::SetAreaInputVaild(int, int screen, int)
{
    if (!m_store->isScreenValid(screen))
        return;
    const LoadingScope loading(m_edit.loading);
    const Json& scr = m_store->screen(screen);
    const int sw = jInt(scr, "Screen_Width"), sh = jInt(scr, "Screen_Height");
    const int b = DesignPanel->x();
    // Every zone kind stays inside the screen's area within the border, the
    // dynamic zones as well: what a sheet holds is what the controller gets.
    for (ZoneSheet sheet : kZoneSheets) {
        TZoneGeometryFields* g = m_geometry[int(sheet)];
        TRzSpinEditEx* x = g->field(GeometryField::X);
        TRzSpinEditEx* y = g->field(GeometryField::Y);
        TRzSpinEditEx* width = g->field(GeometryField::Width);
        TRzSpinEditEx* height = g->field(GeometryField::Height);
        const QSignalBlocker hx(x), hy(y), hw(width), hh(height);
        x->setRange(b, std::max(b, sw - b));
        y->setRange(b, std::max(b, sh - b));
        width->setRange(1, std::max(1, sw - b));
        height->setRange(1, std::max(1, sh - b));
        // Every number within its limits, the size within what the position leaves.
        for (TRzSpinEditEx* e : {x, y, width, height})
            if (e->textIsNumber() && (e->value() < e->Min() || e->value() > e->Max()))
                putValue(e, std::clamp(e->value(), e->Min(), e->Max()));
        if (width->textIsNumber() && x->textIsNumber() && width->value() > width->Max() - x->value())
            putValue(width, std::max(1, width->Max() - x->value()));
        if (height->textIsNumber() && y->textIsNumber() && height->value() > height->Max() - y->value())
            putValue(height, std::max(1, height->Max() - y->value()));
    }
}

// ---- the change handler ----------------------------------------------------------------

void TFrm_Main::AreaGeometryFieldChange(ZoneSheet sheet, GeometryField field, bool finishing)
{
    TZoneGeometryFields* g = m_geometry[int(sheet)];
    TRzSpinEditEx* e = g->field(field);
    const bool position = field == GeometryField::X || field == GeometryField::Y;
    // The first digits of a number may lie below the minimum ("1" of "10"
    // with a border of 2): while the operator types in the field, they wait
    // for the rest and are corrected when the field is left.
    if (!finishing && e->typingBelowMin())
        return;
    // 1. The text is corrected once; writing it back does not run this handler
    //    again, so two limits can never chase each other.
    if (!position || m_store->isScreenValid(m_edit.screen)) {
        int v = e->Min();
        if (e->textIsNumber()) {
            v = e->value();
            if (position) {
                const bool x = field == GeometryField::X;
                const int size = jInt(m_store->screen(m_edit.screen), x ? "Screen_Width" : "Screen_Height");
                const int b = x ? DesignPanel->x() : DesignPanel->y();
                const int partner = g->field(x ? GeometryField::Width : GeometryField::Height)->value();
                // Where the size leaves no room, the position takes its minimum.
                v = std::max(std::min(v, size - b - partner), e->Min());
            } else {
                v = std::clamp(v, e->Min(), e->Max());
            }
        }
        if (!e->textIsNumber() || v != e->value())
            putValue(e, v);
    }
    // 2.-3.
    m_edit.changed = true;
    if (SelectedAreaImage())
        SetAreaInputVaild(1, m_edit.screen, m_edit.program);
    // 4.
    const int s = m_edit.screen, p = m_edit.program, z = m_edit.zone;
    if (s < 0 || p < 0 || z < 0)
        return;
    // The operator's change is stored, whatever holds the focus; a value a
    // loader sets only places the image. Only the sheet of the zone's kind
    // writes into it.
    if (!m_edit.loading && m_store->isAreaValid(s, p, z) && ZoneShownBy(m_store->area(s, p, z), sheet)) {
        const QScopedValueRollback storing(m_geometryStoring, true);
        m_store->Edit(EditTarget::Zone(s, p, z), kAreaGeometryKeys[int(field)], e->value());
    }
    ModiAreaLocateProper(s, p, fileListRow(sheet), z);
}

void TFrm_Main::ModiAreaLocateProper(int screen, int program, int file, int zone)
{
    // The image of the zone, placed by its stored geometry and redrawn.
    TAreaImage* img = m_shownScreen == screen && m_shownProgram == program ? m_surface->image(zone) : nullptr;
    if (m_edit.changed && img && m_store->isAreaValid(screen, program, zone)) {
        TDesignSurface::place(img, m_store->area(screen, program, zone), frameWidthOf(screen, program));
        DrawAreaData(screen, program, zone, file, img);
    }
    m_edit.changed = false;
}

} // namespace kestrova
