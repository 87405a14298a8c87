/*
 * Maps each zone sheet to its control prefix, page and file list, maps a zone's "Area_type" to the
 * sheet that shows it, and builds the row of four labelled spin edits for position and size. The
 * constructor creates the edits in X, Y, Width, Height order and names them with
 * GeometryFieldName. It re-emits each edit's change and editing-finished signals as fieldChanged
 * and fieldFinished with that edit's field, then sets the limits, shows 0, 0, 1, 1 and sets the
 * captions. load writes the texts with signals blocked, so loading never emits fieldChanged.
 */
#include "editor/sheets/ZoneGeometryFields.h"

#include "editor/controls/SpinEditEx.h"
#include "model/Zones.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace kestrova {

namespace {
// Both arrays are indexed by int(GeometryField), so their order must match the enum's X, Y, Width,
// Height.
const char* const kFieldSuffix[] = {"X", "Y", "Width", "Height"};
const char* const kFieldCaption[] = {QT_TRANSLATE_NOOP("Kestrova", "X"), QT_TRANSLATE_NOOP("Kestrova", "Y"),
                                     QT_TRANSLATE_NOOP("Kestrova", "Width"), QT_TRANSLATE_NOOP("Kestrova", "Height")};
} // namespace

const ZoneSheetInfo& SheetInfo(ZoneSheet sheet)
{
    // One entry per ZoneSheet in enum order, indexed by int(sheet): a new sheet needs its entry at
    // the same position. For example, Temperature (2) gives prefix "AreaTmp", page 4 and no file
    // list.
    static const ZoneSheetInfo info[] = {
        {"TW2", 9, "lst_TW2_FileList"},
        {"AreaTw", 3, "tntlst_AreaTw_FileList"},
        {"AreaTmp", 4, nullptr},
        {"AreaHum", 5, nullptr},
        {"AreaNos", 6, nullptr},
        {"AreaDY", 7, "tntlst_AreaDY_FileList"},
        {"AreaDY2", 8, "tntlstbox_AreaDY2_FileList"},
    };
    return info[int(sheet)];
}

ZoneSheet SheetOfAreaType(int areaType)
{
    // Kind 2, kind 0 and every unlisted value fall to the default, TW2.
    switch (areaType) {
    case 1: return ZoneSheet::TW;
    case 3: return ZoneSheet::Temperature;
    case 4: return ZoneSheet::Humidity;
    case 5: return ZoneSheet::Noise;
    case 6: return ZoneSheet::Dynamic;
    case 7: return ZoneSheet::Dynamic2;
    default: return ZoneSheet::TW2;
    }
}

bool ZoneShownBy(const Json& zone, ZoneSheet sheet)
{
    // IsAreaKind is checked first, so a type that it rejects does not count as shown by the TW2
    // sheet, even though SheetOfAreaType maps such a type there.
    const int type = jInt(zone, "Area_type");
    return IsAreaKind(type) && SheetOfAreaType(type) == sheet;
}

QString GeometryFieldName(ZoneSheet sheet, GeometryField field)
{
    // For example, Temperature and Width give "rzspnedt_AreaTmp_Width".
    return QStringLiteral("rzspnedt_%1_%2")
        .arg(QLatin1String(SheetInfo(sheet).prefix), QLatin1String(kFieldSuffix[int(field)]));
}

TZoneGeometryFields::TZoneGeometryFields(ZoneSheet sheet, QWidget* parent) : QWidget(parent), m_sheet(sheet)
{
    setObjectName(QStringLiteral("geometry_%1").arg(QLatin1String(SheetInfo(sheet).prefix)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (GeometryField f : kGeometryFields) {
        auto* label = new QLabel(this);
        auto* edit = new TRzSpinEditEx(this);
        edit->setObjectName(GeometryFieldName(sheet, f));
        label->setBuddy(edit);
        m_labels[int(f)] = label;
        m_fields[int(f)] = edit;
        row->addWidget(label);
        row->addWidget(edit);
        row->addSpacing(8);
        // f is captured by value, so each edit reports its own field.
        connect(edit, &TRzSpinEditEx::changed, this, [this, f] { Q_EMIT fieldChanged(f); });
        connect(edit, &TRzSpinEditEx::editingFinished, this, [this, f] { Q_EMIT fieldFinished(f); });
    }
    row->addStretch(1);
    // The limits are set before load, so the first values shown lie inside the ranges.
    resetLimits();
    load(0, 0, 1, 1);
    retranslate();
}

void TZoneGeometryFields::resetLimits()
{
    // X and Y start at 0 and width and height at 1, since a zone needs at least one pixel. All
    // four end at 8192.
    for (GeometryField f : kGeometryFields)
        m_fields[int(f)]->setRange(f == GeometryField::X || f == GeometryField::Y ? 0 : 1, 8192);
}

void TZoneGeometryFields::load(int x, int y, int width, int height)
{
    const int values[] = {x, y, width, height};
    for (GeometryField f : kGeometryFields) {
        // The blocker holds only for this iteration and this edit, so no fieldChanged is emitted
        // while loading.
        const QSignalBlocker hold(m_fields[int(f)]);
        m_fields[int(f)]->setText(QString::number(values[int(f)]));
    }
}

void TZoneGeometryFields::retranslate()
{
    // m_labels holds the QLabels the constructor made, so the cast is exact. Each caption is
    // translated again on every call and gets a colon, e.g. "Width:".
    for (GeometryField f : kGeometryFields)
        static_cast<QLabel*>(m_labels[int(f)])
            ->setText(QCoreApplication::translate("Kestrova", kFieldCaption[int(f)]) + QLatin1Char(':'));
}

} // namespace kestrova
