// The effect group of the font, dynamic, dynamic 2 and image/text zone
// sheets: effect, speed and hold time, written together, and the hold time
// that a newly chosen effect starts with.
#include "editor/sheets/ZoneSheet.h"

#include "editor/MainWindow.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <cstring>

namespace kestrova {

namespace {

// The hold time an effect list row starts with when it is chosen (0.5 s
// units): row 1 (with the usual effects "Direct show") stays long, row 2
// ("Move Left") five seconds; other rows keep the hold time.
QString HoldTimePreset(int row)
{
    if (row == 1)
        return QStringLiteral("255");
    if (row == 2)
        return QStringLiteral("10");
    return QString();
}

bool Named(const SheetRow& row, const char* name) { return name && std::strcmp(row.control, name) == 0; }

} // namespace

bool TZoneSheet::isEffectGroupRow(const SheetRow& row) const
{
    return m_hasEffects && (Named(row, m_effects.effect) || Named(row, m_effects.speed) || Named(row, m_effects.stay));
}

void TZoneSheet::EffectGroupChange(const SheetRow&)
{
    if (!m_hasEffects)
        return;
    // 1. The entry the writer names: the first when none is selected.
    if (m_files && m_files->count() > 0 && m_files->currentRow() < 0) {
        const QSignalBlocker hold(m_files);
        m_files->setCurrentRow(0);
    }
    // 2. The hold time within 0..255 (empty: 0); the hidden repeat count within its range.
    auto* stay = control<TRzSpinEditEx>(m_effects.stay);
    if (const SheetRow* stayRow = row(m_effects.stay))
        FixNumberText(stay, *stayRow);
    if (m_effects.repeat)
        FixNumberText(control(m_effects.repeat), SheetRow{.control = m_effects.repeat, .kind = RowKind::Number});
    // 3. An effect other than the stored one was just chosen: its hold time.
    const Json* zone = m_main.store().object(target());
    if (!zone)
        return;
    const int shown = IndexOfStunt(rowContext(ctx().screen).controller, jInt(*zone, "Area_Stunt"));
    const int selected = control<QComboBox>(m_effects.effect)->currentIndex();
    if (selected >= 0 && selected == shown)
        return;
    const QString preset = HoldTimePreset(selected);
    if (preset.isEmpty())
        return;
    const QSignalBlocker hold(stay);
    stay->setText(preset);
    // The hold time the effect starts with is stored with it, even where the
    // field showed that number already for a stored one it cannot show.
    if (const SheetRow* stayRow = row(m_effects.stay))
        touch(*stayRow);
}

KeyValues TZoneSheet::changeEdit(const SheetRow& changed) const
{
    if (!isEffectGroupRow(changed))
        return TPropertySheet::changeEdit(changed);
    KeyValues kv;
    auto append = [&kv](KeyValues more) {
        for (auto& v : more)
            kv.push_back(std::move(v));
    };
    // The effect only when it was chosen: a stored code the list cannot show
    // (it shows the first row for it) is not replaced by a change of speed
    // or hold time.
    if (Named(changed, m_effects.effect))
        append(rowEdit(changed));
    // A speed the list cannot show stays as stored; so does a hold time the
    // field cannot show (it shows 255 for 300) while the operator has not
    // touched it.
    if (control<QComboBox>(m_effects.speed)->currentIndex() >= 0)
        if (const SheetRow* r = row(m_effects.speed); r && rowTouched(*r))
            append(rowEdit(*r));
    if (const SheetRow* r = row(m_effects.stay); r && rowTouched(*r))
        append(rowEdit(*r));
    return kv;
}

} // namespace kestrova
