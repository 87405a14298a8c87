/*
 * Implements the parts that every zone sheet shares. The zone named by the EditContext is the
 * edited object, rows are loaded from the stored area, and after a redrawing row is handled the
 * main window places and redraws the zone image. load fills the rows and then the file list.
 * Filling the list selects an entry and runs ShowFile, which makes that entry the context's file,
 * reloads the rows and redraws the selected image with it. The build helpers create the shared
 * controls and register their rows with addRow, and filling runs under a LoadingScope on
 * ctx().loading, which RowChange checks before marking the image changed.
 */
#include "editor/sheets/ZoneSheet.h"

#include "editor/MainWindow.h"
#include "editor/TreeIcons.h"
#include "editor/controls/ListBoxExtent.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "model/Zones.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

// The kind decides which zones targetIsEdited accepts for this sheet.
TZoneSheet::TZoneSheet(TFrm_Main& main, ZoneSheet kind, const char* name, QWidget* parent)
    : TPropertySheet(main, name, parent), m_kind(kind)
{
}

EditTarget TZoneSheet::target() const { return EditTarget::Zone(ctx().screen, ctx().program, ctx().zone); }

bool TZoneSheet::targetIsEdited() const
{
    // The result is false for a zone the store lacks, or for a zone whose "Area_type" belongs to
    // another sheet.
    const Json* zone = m_main.store().object(target());
    return zone && ZoneShownBy(*zone, m_kind);
}

void TZoneSheet::RowChange(const SheetRow& row)
{
    // A row that waitsForTyping reports as pending is skipped entirely: nothing is marked, stored
    // or redrawn.
    if (waitsForTyping(row))
        return;
    // The operator changed the zone: its image is brought up to date.
    if (!ctx().loading)
        ctx().changed = true;
    // The changed flag is set before the base class handles the row, so it is already set when
    // updateImage runs below.
    TPropertySheet::RowChange(row);
    // Only rows flagged RowRedraws redraw, and only while the target zone still exists.
    if (row.has(RowRedraws) && targetExists())
        updateImage();
}

void TZoneSheet::updateImage()
{
    // Without a file list the index is at least 0: fileRow gives -1, and max(-1, 0) is 0. With a
    // list, fileRow passes through, e.g. 2 for the third entry, or -1 when nothing is selected.
    m_main.ModiAreaLocateProper(ctx().screen, ctx().program, std::max(fileRow(), m_files ? -1 : 0), ctx().zone);
}

int TZoneSheet::fileRow() const { return m_files ? m_files->currentRow() : -1; }

void TZoneSheet::load(int screen, int program, int zone, int file)
{
    const DocumentStore& store = m_main.store();
    // An index the store does not hold leaves the sheet showing what it showed before.
    if (!store.isAreaValid(screen, program, zone))
        return;
    // The scope covers the file list and the ShowFile call it triggers, so nothing filled here
    // marks the image changed.
    const LoadingScope loading(ctx().loading);
    const Json& area = store.area(screen, program, zone);
    // rowContext(screen) supplies the screen's controller, which the effect rows need to map codes
    // to items.
    loadRows(area, rowContext(screen));
    if (m_files)
        loadFileList(area, file);
}

// ---- the file list -------------------------------------------------------------------------

void TZoneSheet::fillFileList(const Json& files, int file)
{
    // The blocker keeps clearing and selecting from emitting the list's signals.
    const QSignalBlocker hold(m_files);
    m_files->clear();
    for (const Json& entry : files)
        m_files->addItem(jStr(entry, "File_Name"));
    const int n = int(files.size());
    // An empty list gets no selection. Otherwise an index outside the list selects the first
    // entry: with 3 entries, file 5 or -1 selects row 0 and file 2 selects row 2.
    if (n > 0)
        m_files->setCurrentRow(file >= 0 && file < n ? file : 0);
    // It is called after every name is added, so it sees the final entries.
    UpdateListBoxExtent(m_files);
}

void TZoneSheet::loadFileList(const Json& zone, int file)
{
    const Json& files = jArr(zone, "Area_lstfile");
    // n equals the list's count, because fillFileList adds one item per entry.
    const int n = int(files.size());
    fillFileList(files, file);
    enableEffects(n > 0);
    // With entries, fillFileList has selected a row, so ShowFile gets an index of 0 or more.
    if (n > 0)
        ShowFile(m_files->currentRow()); // the list's click handler
}

void TZoneSheet::enableEffects(bool withFiles)
{
    // A sheet that never ran buildEffectRows has no effect control names to touch.
    if (!m_hasEffects)
        return;
    // Only controls that exist under these names are changed.
    for (const char* name : {m_effects.effect, m_effects.speed, m_effects.stay})
        if (QWidget* w = control(name))
            w->setEnabled(withFiles);
    // The clearing style stays disabled; the repeat count only goes off.
    for (const char* name : {m_effects.clear, m_effects.clearLabel})
        if (QWidget* w = name ? control(name) : nullptr)
            w->setEnabled(false);
    if (!withFiles && m_effects.repeat)
        if (QWidget* w = control(m_effects.repeat))
            w->setEnabled(false);
}

void TZoneSheet::ShowFile(int file)
{
    // The scope is taken before the early returns, so the rows loaded below do not mark the image
    // changed.
    const LoadingScope loading(ctx().loading);
    // With no list, or an empty one, nothing changes, not even the effect controls' state.
    if (!m_files || m_files->count() == 0)
        return;
    // A file of -1 (no selection) disables the effects and leaves ctx().file as it was.
    if (file >= 0) {
        enableEffects(true);
        ctx().file = file;
    } else {
        enableEffects(false);
        return;
    }
    const DocumentStore& store = m_main.store();
    const int s = ctx().screen, p = ctx().program, z = ctx().zone;
    // The entry index is already recorded even when the zone is no longer valid.
    if (!store.isAreaValid(s, p, z))
        return;
    // The effect settings belong to the zone: every entry shows the same.
    loadRows(store.area(s, p, z), rowContext(s));
    // The image is redrawn only when the main window has a selected zone image.
    if (QWidget* image = m_main.SelectedAreaImage())
        m_main.DrawAreaData(s, p, z, file, image);
}

// ---- building -----------------------------------------------------------------------------------

void TZoneSheet::addLabelled(QWidget* group, QWidget* label, QWidget* control)
{
    // The grid is made on the first call and reused after that. Column 1 stretches, so the
    // controls take the spare width.
    auto* grid = qobject_cast<QGridLayout*>(group->layout());
    if (!grid) {
        grid = new QGridLayout(group);
        grid->setColumnStretch(1, 1);
    }
    // Each call appends below the rows already in the grid.
    const int r = grid->rowCount();
    if (label)
        grid->addWidget(label, r, 0);
    // Without a label the control spans both columns. With one, the label sits in column 0 and the
    // control in column 1.
    grid->addWidget(control, r, label ? 1 : 0, 1, label ? 1 : 2);
}

void TZoneSheet::buildNameRow(QWidget* group, const char* editName, const char* labelName)
{
    // The edit is registered as the "Area_Name" row. A rename marks the image changed and redraws
    // it.
    addLabelled(group, label(labelName, N("Zone name"), group), edit(editName, 64, group));
    addRow({.control = editName,
            .key = "Area_Name",
            .kind = RowKind::Text,
            .flags = RowSetsChanged | RowRedraws});
}

QToolBar* TZoneSheet::fileToolBar(const char* name, const QList<std::pair<const char*, const char*>>& actions)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    // Icons with their names as tips: the bar fits the narrow file group.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // An action gets the icon of every suffix its name ends with, and the last match wins. A name
    // ending in "SingleText" also ends in "Text", and both give "new".
    static const std::pair<const char*, const char*> icons[] = {
        {"OpenList", "open"}, {"SingleText", "new"}, {"Text", "new"},
        {"UpList", "up"},     {"DownList", "down"},  {"DelFile", "delete"}};
    for (const auto& [actionName, text] : actions) {
        auto* a = new QAction(bar);
        a->setObjectName(QString::fromLatin1(actionName));
        // setText receives only the translation for the language in use, so the English caption is
        // also kept on the action as "kestrovaText".
        a->setProperty("kestrovaText", QString::fromUtf8(text));
        a->setText(QCoreApplication::translate("Kestrova", text));
        for (const auto& [suffix, icon] : icons)
            if (QString::fromLatin1(actionName).endsWith(QLatin1String(suffix)))
                a->setIcon(commandIcon(QString::fromLatin1(icon)));
        // The file list operations connect and enable them.
        a->setEnabled(false);
        bar->addAction(a);
    }
    return bar;
}

QGroupBox* TZoneSheet::buildFileGroup(const char* listName, QToolBar* bar)
{
    // The group is named after the sheet: its objectName followed by "_FileGroup".
    QGroupBox* g = group((objectName() + QStringLiteral("_FileGroup")).toLatin1().constData(), N("Files"));
    auto* column = new QVBoxLayout(g);
    if (bar) {
        // The bar was created with the sheet as its parent. A widget given a new parent is hidden,
        // so show() is needed after the move.
        bar->setParent(g);
        bar->show();
        column->addWidget(bar);
    }
    // Until this runs m_files is null, and load, ShowFile and fileRow treat the sheet as having no
    // file list.
    m_files = new QListWidget(g);
    m_files->setObjectName(QString::fromLatin1(listName));
    m_files->setMinimumWidth(220);
    m_files->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(m_files, 1);
    // The list's click handler: the entry's effect settings and the zone redrawn with it.
    connect(m_files, &QListWidget::itemClicked, this, [this] { ShowFile(m_files->currentRow()); });
    return g;
}

void TZoneSheet::buildEffectRows(QGroupBox* g, const EffectControls& names)
{
    m_effects = names;
    m_hasEffects = true;
    // For a fixed list, the combo box must already exist under names.effect. Otherwise a new list
    // is made, and fillEffectList fills it from the controller's codes.
    const bool fixedList = !names.controllerEffects;
    QComboBox* effect = fixedList ? control<QComboBox>(names.effect) : list(names.effect, g);
    // Each label is named after its control with "_Label" appended.
    addLabelled(g, label((QByteArray(names.effect) + "_Label").constData(), N("Display method"), g), effect);
    addLabelled(g, label((QByteArray(names.speed) + "_Label").constData(), N("Speed"), g),
                list(names.speed, SpeedNameTable(), true, g));
    addLabelled(g, label((QByteArray(names.stay) + "_Label").constData(), N("Hold time(0.5s)"), g),
                spin(names.stay, 0, 255, g));
    if (names.clear) {
        // The clearing style: hidden and disabled, it keeps what it was loaded with.
        QComboBox* clear = list(names.clear, numbers(0, 52), false, g);
        QLabel* clearLabel = label(names.clearLabel, N("Clear method"), g);
        addLabelled(g, clearLabel, clear);
        clear->hide();
        clearLabel->hide();
        clear->setEnabled(false);
        clearLabel->setEnabled(false);
    }
    if (names.repeat) {
        TRzSpinEditEx* repeat = spin(names.repeat, 1, 255, g);
        addLabelled(g, nullptr, repeat);
        repeat->hide();
        repeat->setEnabled(false);
    }
    // The effect name is copied into a QByteArray so the lambda does not depend on the lifetime of
    // names. The row is looked up when the lambda runs, because it is only added below.
    const auto preset = [this, effect = QByteArray(names.effect)] {
        if (const SheetRow* r = row(effect.constData()))
            EffectGroupChange(*r);
    };
    // Effect, speed and hold time run the preset before their value is read. The clear row does
    // not.
    addRow({.control = names.effect,
            .key = "Area_Stunt",
            .kind = RowKind::Effect,
            .flags = RowRedraws,
            .before = preset});
    addRow({.control = names.speed, .key = "Area_Speed", .kind = RowKind::ListIndex, .flags = RowRedraws,
            .before = preset});
    // The row's 0 to 255 range matches the spin edit made above.
    addRow({.control = names.stay,
            .key = "Area_Showtime",
            .kind = RowKind::Number,
            .min = 0,
            .max = 255,
            .flags = RowRedraws,
            .before = preset});
    if (names.clear)
        addRow({.control = names.clear, .key = "Area_OutsStunt", .kind = RowKind::ListIndex, .flags = RowRedraws});
}

void TZoneSheet::buildLineRows(QWidget* g, const LineControls& names)
{
    // Both lists store the item + 1: "Single-line" stores 1 and "Multi-line" stores 2.
    addLabelled(g, label((QByteArray(names.singleLine) + "_Label").constData(), N("Line mode"), g),
                list(names.singleLine, {N("Single-line"), N("Multi-line")}, true, g));
    addLabelled(g, label((QByteArray(names.newLine) + "_Label").constData(), N("Line break"), g),
                list(names.newLine, {N("手动换行"), N("自动换行")}, true, g));
    TRzSpinEditEx* space = spin(names.lineSpace, 0, 100, g);
    space->setAllowKeyEdit(false); // its spin buttons and arrow keys only
    addLabelled(g, label((QByteArray(names.lineSpace) + "_Label").constData(), N("Line spacing"), g), space);
    addRow({.control = names.singleLine, .key = "Area_SingleLine", .kind = RowKind::ListIndexFrom1});
    addRow({.control = names.newLine, .key = "Area_NewLine", .kind = RowKind::ListIndexFrom1});
    // The row's range of 0 to 100 matches the spin edit's range.
    addRow({.control = names.lineSpace, .key = "Area_LineSpace", .kind = RowKind::Number, .min = 0, .max = 100});
}

QWidget* TZoneSheet::buildVoicePanel(const VoiceControls& v)
{
    QGroupBox* g = group(v.panel, N("Voice"));
    auto* grid = new QGridLayout(g);
    grid->addWidget(check(v.play, N("Play voice"), g), 0, 0, 1, 4);
    // Each tuple holds a control name, a caption, the items, and whether the item texts are
    // translated.
    const std::tuple<const char*, const char*, QStringList, bool> lists[] = {
        {v.type, N("Voice type"), numbers(0, 5), false},
        {v.volume, N("Volume"), numbers(1, 10), false},
        {v.speed, N("Speed"), numbers(0, 10), false},
        {v.mode, N("Play mode"), {N("Play area information"), N("Play the following")}, true},
        {v.times, N("Play times"), numbers(1, 16), false}};
    int i = 0;
    for (const auto& [listName, text, items, translated] : lists) {
        // The lists go two to a grid row, below the check box: i = 0 goes to row 1, column 0; i =
        // 1 to row 1, column 2; i = 4 to row 3, column 0. This leaves row 4 for the text.
        const int r = 1 + i / 2, c = (i % 2) * 2;
        grid->addWidget(label((QByteArray(listName) + "_Label").constData(), text, g), r, c);
        grid->addWidget(list(listName, items, translated, g), r, c + 1);
        ++i;
    }
    QPlainTextEdit* text = memo(v.data, g);
    text->setMaximumHeight(60);
    grid->addWidget(text, 4, 0, 1, 4);
    addRow({.control = v.play, .key = "PlayVoice", .kind = RowKind::Flag});
    addRow({.control = v.type, .key = "SoundType", .kind = RowKind::ListIndex});
    // Volume and mode store the item + 1, while type, speed and times store the item itself.
    addRow({.control = v.volume, .key = "SoundVolume", .kind = RowKind::ListIndexFrom1});
    addRow({.control = v.speed, .key = "SoundSpeed", .kind = RowKind::ListIndex});
    addRow({.control = v.mode, .key = "SoundMode", .kind = RowKind::ListIndexFrom1});
    addRow({.control = v.times, .key = "SoundTimes", .kind = RowKind::ListIndex});
    addRow({.control = v.data, .key = "SoundData", .kind = RowKind::Memo});
    g->hide(); // the navigation shows it for a controller with voice
    return g;
}

QGroupBox* TZoneSheet::buildStateGroup(const StateControls& n)
{
    QGroupBox* g = group(n.group, N("Running state"));
    addLabelled(g, label(n.statusLabel, N("State"), g),
                list(n.status,
                     {N("Automatic cycle show"), N("Finally page stay in finished"),
                      N("Overtime not update delete this information")},
                     true, g));
    addLabelled(g, label(n.timeoutLabel, N("Time out(Seconds)"), g), spin(n.timeout, 0, 255, g));
    // The keys come from the caller, so each dynamic sheet stores its state under its own names.
    addRow({.control = n.status, .key = n.statusKey, .kind = RowKind::ListIndex});
    // The time-out field holds 0 to 255: a typed number beyond is brought
    // back to 255, as the hold time is.
    addRow({.control = n.timeout, .key = n.timeoutKey, .kind = RowKind::Number, .min = 0, .max = 255});
    return g;
}

// ---- the effect list of the controller ---------------------------------------------------------

void TZoneSheet::setStuntCodes(const QList<int>& codes)
{
    // Every zone shown asks again: the same controller's list stays as it is.
    if (codes == m_stuntCodes)
        return;
    // The stored codes are what fillEffectList rebuilds from, including when the language changes.
    m_stuntCodes = codes;
    fillEffectList();
}

void TZoneSheet::fillEffectList()
{
    // Fixed effect lists and sheets without effects keep their items.
    if (!m_hasEffects || !m_effects.controllerEffects)
        return;
    QStringList names;
    // The names follow the order of the codes, so an item's position is the code's position, which
    // the Effect row kind relies on.
    for (int code : m_stuntCodes)
        names << TranslatedStuntName(code);
    setItems(control<QComboBox>(m_effects.effect), names);
}

void TZoneSheet::retranslate()
{
    // TranslatedStuntName gives names in the language in use, so the controller list is rebuilt
    // after the base class has translated the rest.
    TPropertySheet::retranslate();
    fillEffectList();
}

} // namespace kestrova
