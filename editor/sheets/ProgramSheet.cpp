/*
 * Edits one program's properties: name, play count or play length, play dates, a daily period,
 * week days, the normal or dynamic type, the font or graphic content type, and the border.
 * ShowProjectProper fills the controls with their signals blocked, then rememberShown snapshots
 * the keys as shown. Each change handler calls write, which reaches ModiProjectProper. That builds
 * the full key list in sheetKeys and keeps only the fields that were marked or differ from the
 * snapshot. It stores them as one edit, together with demoting an earlier dynamic program when a
 * type change confirmed that.
 */
#include "editor/sheets/ProgramSheet.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova {

#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)
// "Start" and "End" of a period, not the commands that start or stop something.
#define N_PERIOD(text) QT_TRANSLATE_NOOP3("Kestrova", text, "beginning or end of a period")

namespace {

// Index d pairs a day box with kDayCaptions[d] and with bit 2 << d of "Pro_playweek". So Monday is
// value 2 and Sunday is value 128, and bit 0 belongs to no day.
const char* const kDays[] = {"tntchk_Pro_Mon", "tntchk_Pro_Tues", "tntchk_Pro_Wed", "tntchk_Pro_Thu",
                             "tntchk_Pro_Fri", "tntchk_Pro_Sat",  "tntchk_Pro_Sun"};
const char* const kDayCaptions[] = {N("Mon."), N("Tues."), N("Wed."), N("Thur."), N("Fri."), N("Sat."), N("Sun.")};
// These two dates bound the date pickers and the year clamp of NearestValidDate. loadSchedule also
// rejects stored end years outside them.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(9999, 12, 31);

// Sets a control without running its change signals.
template <class W, class F>
void quietly(W* w, F f)
{
    // With signals blocked, none of the handlers connected in buildSchedule fire, so a value set
    // by the loader never reaches write().
    const QSignalBlocker hold(w);
    f(w);
}

} // namespace

// Clamps each part in turn. For example, (2023, 2, 31) gives 2023-02-28, (2024, 13, 0) gives
// 2024-12-01, and a year of 0 becomes 1900.
QDate NearestValidDate(int year, int month, int day)
{
    year = std::clamp(year, kFirstDate.year(), kLastDate.year());
    month = std::clamp(month, 1, 12);
    // The day limit uses the already clamped year and month, so February allows 29 only in a leap
    // year.
    day = std::clamp(day, 1, QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

QTime NearestValidTime(int hour, int minute, int second)
{
    // Clamps each part on its own, so (25, -3, 75) gives 23:00:59.
    return QTime(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59));
}

TProgramSheet::TProgramSheet(TFrm_Main& main, QWidget* parent)
    : TPropertySheet(main, "tntbsht_Program", parent), m_today([] { return QDate::currentDate(); })
{
    buildSchedule();
    buildBorder();
    body()->addStretch(1);
}

// The target follows ctx(), so it names whichever program is currently shown.
EditTarget TProgramSheet::target() const { return EditTarget::Program(ctx().screen, ctx().program); }

// ---- building ----------------------------------------------------------------------------

void TProgramSheet::buildSchedule()
{
    QGroupBox* program = group("tntgrpbx_Pro_Program", N("Program"));
    auto* grid = new QGridLayout(program);
    grid->addWidget(label("tntlbl_Pro_Name", N("Program name"), program), 0, 0);
    grid->addWidget(edit("tntedtPro_Name", 64, program), 0, 1, 1, 2);
    grid->addWidget(label("tntlbl_ProgramType", N("Program type"), program), 1, 0);
    // Index 0 is Normal and index 1 is Dynamic. ShowProjectProper and sheetKeys map these to
    // "Pro_showstyle" 7 and 24.
    grid->addWidget(list("tntcomb_ProgramType", {N("Normal"), N("Dynamic")}, true, program), 1, 1);
    auto* dynamicSend = new QPushButton(program);
    dynamicSend->setObjectName(QStringLiteral("tntbtn_Send_DynamicProgram"));
    caption(dynamicSend, N("Dynamic Program"));
    dynamicSend->setEnabled(false); // the dynamic-program send connects and enables it
    dynamicSend->hide();
    grid->addWidget(dynamicSend, 1, 2);
    // The content type: kept hidden, the loader and the writer use it.
    QGroupBox* type = group("grp_ProType", "");
    auto* typeRow = new QHBoxLayout(type);
    // This group makes the two content radios exclusive. ShowProjectProper lifts the exclusivity
    // briefly so that both radios can be left unchecked.
    m_contentType = new QButtonGroup(this);
    for (auto [name, text] : {std::pair{"radbtn_FontProgram", N("Font program")},
                              std::pair{"radbtn_GraphicProgram", N("Graphic program")}}) {
        QRadioButton* b = radio(name, text, type);
        m_contentType->addButton(b);
        typeRow->addWidget(b);
    }
    type->hide();
    grid->addWidget(type, 2, 0, 1, 3);

    QGroupBox* play = group("tntgrpbx_Pro_PlayMode", N("Play mode"));
    auto* playGrid = new QGridLayout(play);
    m_playMode = new QButtonGroup(this);
    QRadioButton* order = radio("tntrabtn_Pro_TimeSpanAuto", N("Order Play"), play);
    QRadioButton* timed = radio("tntrabtn_Pro_TimespanLength", N("Time Play"), play);
    m_playMode->addButton(order);
    m_playMode->addButton(timed);
    playGrid->addWidget(order, 0, 0);
    // The spin ranges repeat the min and max of the rows added below, which FixNumberText reads.
    // Change both together.
    playGrid->addWidget(spin("rzspnedt_Pro_PlayTimes", 1, 255, play), 0, 1);
    playGrid->addWidget(label("sptlbl_Pro_Times", N("t"), play), 0, 2);
    playGrid->addWidget(timed, 1, 0);
    playGrid->addWidget(spin("rzspnedt_Pro_TimespanLength", 1, 65535, play), 1, 1);
    playGrid->addWidget(label("sptlbl_Pro_TimespanSecond", N("s"), play), 1, 2);
    QVBoxLayout* first = newColumn();
    first->addWidget(program);
    first->addWidget(play);
    first->addStretch(1);

    QGroupBox* dates = group("tntgrpbx_Pro_Dates", N("Play period"));
    auto* dateGrid = new QGridLayout(dates);
    dateGrid->addWidget(check("tntchk_Pro_Lifespan", N("Play aging"), dates), 0, 0, 1, 2);
    // Each tuple holds the label name, caption, picker name and grid row. Date pickers use columns
    // 0 and 1, and the time pickers below use columns 2 and 3.
    const std::tuple<const char*, DeferredText, const char*, int> datePickers[] = {
        {"sptlbl_Pro_LifespanStart", N_PERIOD("Start"), "tntdtmpckr_Pro_LifespanStart", 1},
        {"sptlbl_Pro_LifespanStop", N_PERIOD("End"), "tntdtmpckr_Pro_LifespanStop", 2}};
    for (const auto& [labelName, text, name, r] : datePickers) {
        auto* picker = new QDateEdit(dates);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        picker->setDateRange(kFirstDate, kLastDate);
        dateGrid->addWidget(label(labelName, text, dates), r, 0);
        dateGrid->addWidget(picker, r, 1);
        // Either picker's change runs checkPeriod(true). So the start-before-end rule is checked
        // whichever date the operator edits, though never while loading.
        connect(picker, &QDateEdit::dateChanged, this, [this] { checkDates(); });
    }
    dateGrid->addWidget(check("tntchk_Pro_PlayPeriodSetting", N("Play time"), dates), 0, 2, 1, 2);
    const std::tuple<const char*, DeferredText, const char*, int> timePickers[] = {
        {"sptlbl_Pro_PlayPeriodSettingStart", N_PERIOD("Start"), "tntdtmpckr_Pro_PlayPeriodSettingStart", 1},
        {"sptlbl_Pro_PlayPeriodSettingStop", N_PERIOD("End"), "tntdtmpckr_Pro_PlayPeriodSettingStop", 2}};
    for (const auto& [labelName, text, name, r] : timePickers) {
        auto* picker = new QTimeEdit(dates);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        dateGrid->addWidget(label(labelName, text, dates), r, 2);
        dateGrid->addWidget(picker, r, 3);
        connect(picker, &QTimeEdit::timeChanged, this, [this] { checkTimes(); });
    }
    QVBoxLayout* second = newColumn();
    second->addWidget(dates);

    QGroupBox* week = group("tntgrpbx_Pro_Week", N("Week"));
    auto* weekGrid = new QGridLayout(week);
    weekGrid->addWidget(check("tntchk_Pro_Week", N("Play Weekly"), week), 0, 0, 1, 4);
    for (int d = 0; d < 7; ++d) {
        QCheckBox* day = check(kDays[d], kDayCaptions[d], week);
        // Four boxes per row: Monday to Thursday on row 1, Friday to Sunday on row 2.
        weekGrid->addWidget(day, 1 + d / 4, d % 4);
        connect(day, &QCheckBox::clicked, this, [this] { tntchk_Pro_MonClick(); });
    }
    second->addWidget(week);
    second->addStretch(1);

    connect(control<QCheckBox>("tntchk_Pro_Lifespan"), &QCheckBox::clicked, this,
            [this] { tntchk_Pro_LifespanClick(); });
    connect(control<QCheckBox>("tntchk_Pro_PlayPeriodSetting"), &QCheckBox::clicked, this,
            [this] { tntchk_Pro_PlayPeriodSettingClick(); });
    connect(order, &QRadioButton::clicked, this, [this] { tntrabtn_Pro_TimeSpanAutoClick(); });
    connect(timed, &QRadioButton::clicked, this, [this] { tntrabtn_Pro_TimespanLengthClick(); });
    connect(control<QComboBox>("tntcomb_ProgramType"), &QComboBox::currentIndexChanged, this,
            [this] { tntcomb_ProgramTypeChange(); });
    connect(control<QRadioButton>("radbtn_FontProgram"), &QRadioButton::clicked, this,
            [this] { radbtn_FontProgramClick(); });
    connect(control<QRadioButton>("radbtn_GraphicProgram"), &QRadioButton::clicked, this,
            [this] { radbtn_GraphicProgramClick(); });

    // The rows the generic loader fills and the writer reads as they are.
    addRow({.control = "tntedtPro_Name", .key = "Pro_name", .kind = RowKind::Text, .handler = "tntedtPro_NameChange"});
    addRow({.control = "rzspnedt_Pro_PlayTimes",
            .key = "Pro_times",
            .kind = RowKind::Number,
            .min = 1,
            .max = 255,
            .handler = "rzspnedt_Pro_PlayTimesChange"});
    // Its value is "Pro_length" only in time play: loaded and written by the schedule.
    addRow({.control = "rzspnedt_Pro_TimespanLength",
            .kind = RowKind::Number,
            .min = 1,
            .max = 65535,
            .handler = "rzspnedt_Pro_TimespanLengthChange"});
    // The week switch is a plain flag row. The day boxes are not rows; sheetKeys writes them as
    // the "Pro_playweek" mask.
    addRow({.control = "tntchk_Pro_Week", .key = "Pro_bEditweek", .kind = RowKind::Flag, .handler = "tntchk_Pro_WeekClick"});
}

// ---- the loader --------------------------------------------------------------------------------

void TProgramSheet::ShowProjectProper(int s, int p, int showFlag)
{
    DocumentStore& store = m_main.store();
    // An invalid screen and program pair leaves the sheet, the navigation and the snapshot
    // untouched.
    if (!store.isProgramValid(s, p))
        return;
    // This scope holds ctx().loading for the rest of the function. checkPeriod,
    // tntcomb_ProgramTypeChange and ModiProjectProper test that flag before storing anything.
    const LoadingScope loading(ctx().loading);
    if (showFlag == 1)
        m_main.PropertyPage->setCurrentIndex(2);
    m_main.SetNavigation(s, NodeKind::ProgramKind6);
    const Json& program = store.program(s, p);
    // The generic rows are loaded first, then the schedule and the border, which read their own
    // keys. rememberShown comes last, so its snapshot sees every control filled.
    loadRows(program, rowContext(s));
    loadSchedule(s, p, program);
    loadBorder(s, program);
    // What the controller offers and what is always there.
    for (QAction* a : {m_main.tnttlbtn_Nonvolatile, m_main.tntmntm_Unlockscreen, m_main.tntmntm_LockScreen,
                       m_main.tntmntm_ScreenStatus})
        a->setEnabled(true);
    m_main.tntbtn_LockProgram->setEnabled(true);
    m_main.tntlbl_Attirb_Name->setText(jStr(program, "Pro_name"));
    // Normal or dynamic (a shared program shows "Normal").
    const bool dynamic = jInt(program, "Pro_showstyle") == 24;
    quietly(control<QComboBox>("tntcomb_ProgramType"), [&](QComboBox* c) { c->setCurrentIndex(dynamic ? 1 : 0); });
    control<QWidget>("tntbtn_Send_DynamicProgram")->setVisible(dynamic);
    // Font or graphic program; any other value checks neither.
    const int type = jInt(program, "Pro_Type");
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while a
    // "Pro_Type" other than 0 or 1 clears both radios.
    m_contentType->setExclusive(false);
    quietly(control<QRadioButton>("radbtn_FontProgram"), [&](QRadioButton* b) { b->setChecked(type == 0); });
    quietly(control<QRadioButton>("radbtn_GraphicProgram"), [&](QRadioButton* b) { b->setChecked(type == 1); });
    m_contentType->setExclusive(true);
    // Taken after every control is set, so touchedFields compares against exactly what the
    // operator saw.
    rememberShown();
}

void TProgramSheet::loadSchedule(int s, int p, const Json& program)
{
    // Play dates. A start that forms no date shows as the nearest one; it is
    // stored only when the operator edits it.
    const bool lifespan = jInt(program, "Pro_playDay_Year") != 65535;
    quietly(control<QCheckBox>("tntchk_Pro_Lifespan"), [&](QCheckBox* b) { b->setChecked(lifespan); });
    const QDate start = NearestValidDate(lifespan ? jInt(program, "Pro_playDay_Year") : m_today().year(),
                                         jInt(program, "Pro_playDay_Month"), jInt(program, "Pro_playDay_Day"));
    quietly(control<QDateEdit>("tntdtmpckr_Pro_LifespanStart"), [&](QDateEdit* d) { d->setDate(start); });
    // An end date that does not exist, or lies before the start, becomes
    // the start a year later, and is stored at once.
    const int ey = jInt(program, "Pro_endDay_Year"), em = jInt(program, "Pro_endDay_Month"),
              ed = jInt(program, "Pro_endDay_Day");
    QDate end;
    // The stored end is kept only if it forms a real date inside the picker range and is not
    // before the shown start. For example, start 2024-02-29 with a stored end of 2023-05-01 falls
    // back to 2025-02-28.
    if (IsValidDay(ey, em, ed) && ey >= kFirstDate.year() && ey <= kLastDate.year() && QDate(ey, em, ed) >= start) {
        end = QDate(ey, em, ed);
    } else {
        end = start.addYears(1); // 29 February becomes 28 February in a year without it
        // This Edit goes straight to the store rather than through write(), so the loading flag
        // does not hold it back.
        m_main.store().Edit(EditTarget::Program(s, p), {{"Pro_endDay_Year", end.year()}, {"Pro_endDay_Month", end.month()},
                             {"Pro_endDay_Day", end.day()}});
    }
    quietly(control<QDateEdit>("tntdtmpckr_Pro_LifespanStop"), [&](QDateEdit* d) { d->setDate(end); });

    // The daily period.
    const Json& periods = jArr(program, "Pro_lstPeriodSetting");
    // Only element 0 of "Pro_lstPeriodSetting" is shown. An empty list unchecks the box and shows
    // 00:00:00 to 23:59:59.
    const bool period = !periods.empty();
    quietly(control<QCheckBox>("tntchk_Pro_PlayPeriodSetting"), [&](QCheckBox* b) { b->setChecked(period); });
    QTime from(0, 0, 0), to(23, 59, 59);
    if (period) {
        const Json& first = periods[0];
        // The start keys mix "sta" and "Sta" spellings. fieldOf accepts both prefixes, so the
        // three start keys stay one field.
        from = NearestValidTime(jInt(first, "Period_staHour"), jInt(first, "Period_staMinute"),
                                jInt(first, "Period_StaSecond"));
        to = NearestValidTime(jInt(first, "Period_EndHour"), jInt(first, "Period_EndMinute"),
                              jInt(first, "Period_EndSecond"));
    }
    quietly(control<QTimeEdit>("tntdtmpckr_Pro_PlayPeriodSettingStart"), [&](QTimeEdit* t) { t->setTime(from); });
    quietly(control<QTimeEdit>("tntdtmpckr_Pro_PlayPeriodSettingStop"), [&](QTimeEdit* t) { t->setTime(to); });

    // The week: the day boxes from the low 8 bits of the mask.
    const int week = jInt(program, "Pro_playweek") & 0xFF;
    for (int d = 0; d < 7; ++d)
        quietly(control<QCheckBox>(kDays[d]), [&](QCheckBox* b) { b->setChecked(week & (2 << d)); });

    // Order play (a length of 0) or time play.
    const int length = jInt(program, "Pro_length");
    // In the exclusive play-mode group, checking one radio unchecks the other. A length of 0
    // leaves the length spin at whatever it already held.
    quietly(control<QRadioButton>(length == 0 ? "tntrabtn_Pro_TimeSpanAuto" : "tntrabtn_Pro_TimespanLength"),
            [](QRadioButton* b) { b->setChecked(true); });
    if (length != 0)
        quietly(control<TRzSpinEditEx>("rzspnedt_Pro_TimespanLength"), [&](TRzSpinEditEx* e) { e->setValue(length); });
    // Run after load and after every write, so the enabled states follow the checked switches.
    enableSchedule();
}

// Every enabled state here comes from the switches alone, so the function can run at any time
// without other state.
void TProgramSheet::enableSchedule()
{
    const bool lifespan = control<QCheckBox>("tntchk_Pro_Lifespan")->isChecked();
    for (const char* name : {"tntdtmpckr_Pro_LifespanStart", "tntdtmpckr_Pro_LifespanStop",
                             "sptlbl_Pro_LifespanStart", "sptlbl_Pro_LifespanStop"})
        control(name)->setEnabled(lifespan);
    const bool period = control<QCheckBox>("tntchk_Pro_PlayPeriodSetting")->isChecked();
    for (const char* name : {"tntdtmpckr_Pro_PlayPeriodSettingStart", "tntdtmpckr_Pro_PlayPeriodSettingStop",
                             "sptlbl_Pro_PlayPeriodSettingStart", "sptlbl_Pro_PlayPeriodSettingStop"})
        control(name)->setEnabled(period);
    const bool weekly = control<QCheckBox>("tntchk_Pro_Week")->isChecked();
    for (const char* day : kDays)
        control(day)->setEnabled(weekly);
    // The play count applies only to order play, and the length only to time play.
    const bool order = control<QRadioButton>("tntrabtn_Pro_TimeSpanAuto")->isChecked();
    for (const char* name : {"rzspnedt_Pro_PlayTimes", "sptlbl_Pro_Times"})
        control(name)->setEnabled(order);
    for (const char* name : {"rzspnedt_Pro_TimespanLength", "sptlbl_Pro_TimespanSecond"})
        control(name)->setEnabled(!order);
}

// ---- the writer ----------------------------------------------------------------------------------

void TProgramSheet::RowChange(const SheetRow& row)
{
    // The field the operator changed is stored even where it shows the number it showed.
    if (row.key)
        m_touchedKeys.emplace_back(row.key);
    else if (qstrcmp(row.control, "rzspnedt_Pro_TimespanLength") == 0)
        m_touchedKeys.emplace_back("Pro_length");
    // A key marked here is stored even when its value equals the snapshot. The length row has no
    // key of its own, so "Pro_length" is marked by its control name.
    write();
}

void TProgramSheet::write()
{
    // Without a project tree the node is null. ModiProjectProper ignores the node either way.
    QTreeWidgetItem* node = m_main.projectTree() ? m_main.projectTree()->currentItem() : nullptr;
    ModiProjectProper(ctx().screen, ctx().program, node);
}

void TProgramSheet::rememberShown()
{
    // The touched marks are cleared together with the snapshot, so a mark never survives a reload.
    TPropertySheet::rememberShown();
    m_touchedKeys.clear();
    const int s = ctx().screen, p = ctx().program;
    m_shownProgram = EditTarget::Program(s, p);
    // For an invalid program the snapshot is empty, and touchedFields then finds every key absent
    // and keeps it.
    m_shownKeys = m_main.store().isProgramValid(s, p) ? sheetKeys(s, p, false) : KeyValues();
}

namespace {

// The field a key of the sheet belongs to: the keys of one field are
// stored together (a date, a time of the daily period, the border's shape
// with the width it gives).
std::string fieldOf(const std::string& key)
{
    // rfind with position 0 can only match at the start, so this is a prefix test.
    auto startsWith = [&key](const char* prefix) { return key.rfind(prefix, 0) == 0; };
    if (startsWith("Pro_playDay_"))
        return "start date";
    if (startsWith("Pro_endDay_"))
        return "end date";
    if (startsWith("/Pro_lstPeriodSetting/0/Period_sta") || startsWith("/Pro_lstPeriodSetting/0/Period_Sta"))
        return "period start";
    if (startsWith("/Pro_lstPeriodSetting/0/Period_End"))
        return "period end";
    for (const char* shape : {"Pro_Frame_DispFlag", "Pro_Frame_DispMode", "Pro_Frame_DispLine",
                              "Pro_Frame_DispWidth", "Pro_Frame_DispOtherFile"})
        if (key == std::string("/Pro_tagFrameSetting/0/") + shape)
            return "border shape";
    // Any other key is its own field. A change to "Pro_playDay_Month" maps to "start date", so the
    // year, month and day are stored together.
    return key;
}

// Returns the first pair with this key by linear search, or null when none matches.
const Json* valueOf(const KeyValues& kv, const std::string& key)
{
    for (const auto& [k, v] : kv)
        if (k == key)
            return &v;
    return nullptr;
}

} // namespace

KeyValues TProgramSheet::touchedFields(int s, int p, const KeyValues& kv) const
{
    // Another program than the one the sheet was filled from: every field counts.
    if (!(m_shownProgram == EditTarget::Program(s, p)))
        return kv;
    std::vector<std::string> touched;
    for (const auto& [key, value] : kv) {
        const Json* shown = valueOf(m_shownKeys, key);
        const bool marked = std::find(m_touchedKeys.begin(), m_touchedKeys.end(), key) != m_touchedKeys.end();
        // A key counts when a handler marked it, when the snapshot lacks it, or when its value
        // differs from the snapshot.
        if (marked || !shown || *shown != value)
            touched.push_back(fieldOf(key));
    }
    KeyValues out;
    // The second pass keeps every key whose field was touched. If only the end day changed, all
    // three end-date keys are kept and the start-date keys are dropped.
    for (const auto& kv1 : kv)
        if (std::find(touched.begin(), touched.end(), fieldOf(kv1.first)) != touched.end())
            out.push_back(kv1);
    return out;
}

KeyValues TProgramSheet::sheetKeys(int s, int p, bool apply)
{
    const Json& program = m_main.store().program(s, p);
    KeyValues kv;
    // 4. The play count, and the name (10) and the week switch (7) as the rows read them.
    for (const char* name : {"rzspnedt_Pro_PlayTimes", "tntedtPro_Name", "tntchk_Pro_Week"}) {
        // Each of the three names must have a row, because row(name) is dereferenced. rowEdit
        // supplies the pairs that row would store.
        const KeyValues r = rowEdit(*row(name));
        kv.insert(kv.end(), r.begin(), r.end());
    }
    // 5. Play dates (a year 65535: every day).
    const QDate start = control<QDateEdit>("tntdtmpckr_Pro_LifespanStart")->date();
    const QDate end = control<QDateEdit>("tntdtmpckr_Pro_LifespanStop")->date();
    const bool lifespan = control<QCheckBox>("tntchk_Pro_Lifespan")->isChecked();
    // Month and day are written even when the year is 65535, so they survive switching the period
    // off and on. The end date is written whatever the box shows.
    kv.insert(kv.end(), {{"Pro_playDay_Year", lifespan ? start.year() : 65535},
                         {"Pro_playDay_Month", start.month()},
                         {"Pro_playDay_Day", start.day()},
                         {"Pro_endDay_Year", end.year()},
                         {"Pro_endDay_Month", end.month()},
                         {"Pro_endDay_Day", end.day()}});
    // 6. The daily period: element 0 of "Pro_lstPeriodSetting", its members
    // in place (the start and the stop time each a field of its own).
    Json periods = jArr(program, "Pro_lstPeriodSetting");
    if (control<QCheckBox>("tntchk_Pro_PlayPeriodSetting")->isChecked()) {
        const QTime from = control<QTimeEdit>("tntdtmpckr_Pro_PlayPeriodSettingStart")->time();
        const QTime to = control<QTimeEdit>("tntdtmpckr_Pro_PlayPeriodSettingStop")->time();
        const Json period =
            MakePeriodSetting(from.hour(), from.minute(), from.second(), to.hour(), to.minute(), to.second());
        // There are three cases. With no stored list, a one-element list is created. A first
        // element that is not an object is replaced within the whole list. An object gets only its
        // members, as "/Pro_lstPeriodSetting/0/..." path keys, so its other members stay.
        if (periods.empty()) {
            kv.emplace_back("Pro_lstPeriodSetting", Json::array({period}));
        } else if (!periods[0].is_object()) {
            // A first element that is no period becomes the sheet's period.
            periods[0] = period;
            kv.emplace_back("Pro_lstPeriodSetting", periods);
        } else {
            for (auto it = period.begin(); it != period.end(); ++it)
                kv.emplace_back("/Pro_lstPeriodSetting/0/" + it.key(), it.value());
        }
    } else {
        // Switching the period off drops only element 0 and writes the rest of the list back.
        if (!periods.empty())
            periods.erase(periods.begin());
        kv.emplace_back("Pro_lstPeriodSetting", periods);
    }
    // 7. The week days (bit 0 belongs to no day); stored whether the week is on or not.
    int mask = 0;
    // Monday and Sunday checked give 2 + 128 = 130.
    for (int d = 0; d < 7; ++d)
        if (control<QCheckBox>(kDays[d])->isChecked())
            mask |= 2 << d;
    kv.emplace_back("Pro_playweek", mask);
    // 8. Order play: length 0; time play: the length.
    const bool order = control<QRadioButton>("tntrabtn_Pro_TimeSpanAuto")->isChecked();
    // Order play writes 0 even when the length spin holds another value.
    kv.emplace_back("Pro_length", order ? 0 : control<TRzSpinEditEx>("rzspnedt_Pro_TimespanLength")->value());
    // 9. The border.
    const KeyValues frame = ModiProgramFrameProper(s, p, apply);
    kv.insert(kv.end(), frame.begin(), frame.end());
    // 11.-12. Normal or dynamic; font or graphic.
    kv.emplace_back("Pro_showstyle", control<QComboBox>("tntcomb_ProgramType")->currentIndex() == 1 ? 24 : 7);
    // When neither radio is checked, the value written is 1.
    kv.emplace_back("Pro_Type", control<QRadioButton>("radbtn_FontProgram")->isChecked() ? 0 : 1);
    return kv;
}

// Reached through write(). The tree item argument is unnamed and unused.
void TProgramSheet::ModiProjectProper(int s, int p, QTreeWidgetItem*)
{
    // 1.-2. Always, even while loading: the numbers within their ranges.
    for (const char* name : {"rzspnedt_Pro_PlayTimes", "rzspnedt_Pro_TimespanLength"})
        FixNumberText(control(name), *row(name));
    // 3.
    DocumentStore& store = m_main.store();
    // The pending demotion and the extra frame keys are taken and reset before the loading check,
    // so neither carries into a later call even when this one stores nothing.
    const int formerDynamic = std::exchange(m_formerDynamic, -1);
    KeyValues extraFrame;
    std::swap(extraFrame, m_extraFrameKeys);
    // The operator's change, whatever holds the focus; nothing a loader sets.
    if (ctx().loading || !store.isProgramValid(s, p))
        return;
    // 4.-12. The sheet as it stands; what the operator left as it was shown stays as stored.
    KeyValues kv = touchedFields(s, p, sheetKeys(s, p, true));
    // The extra frame keys skip touchedFields and are always stored.
    kv.insert(kv.end(), extraFrame.begin(), extraFrame.end());
    // Enabled states and the dynamic send button's visibility are refreshed only for a stored
    // change.
    enableSchedule();
    control<QWidget>("tntbtn_Send_DynamicProgram")
        ->setVisible(control<QComboBox>("tntcomb_ProgramType")->currentIndex() == 1);
    // 14. One edit; the screen's other dynamic program becomes normal in the same save.
    std::vector<std::pair<EditTarget, KeyValues>> edits;
    // The former dynamic program is set to 7 only if it is a different valid program. Both edits
    // reach storeEdits in one call.
    if (formerDynamic >= 0 && formerDynamic != p && store.isProgramValid(s, formerDynamic))
        edits.push_back({EditTarget::Program(s, formerDynamic), {{"Pro_showstyle", 7}}});
    edits.push_back({EditTarget::Program(s, p), kv});
    storeEdits(edits);
}

// ---- the handlers ------------------------------------------------------------------------------------

void TProgramSheet::tntchk_Pro_LifespanClick() { write(); }

void TProgramSheet::checkDates() { checkPeriod(true); }

void TProgramSheet::checkTimes() { checkPeriod(false); }

// Serves both picker pairs. While loading it returns before any comparison or write.
void TProgramSheet::checkPeriod(bool dates)
{
    if (ctx().loading)
        return;
    auto* from =
        control<QDateTimeEdit>(dates ? "tntdtmpckr_Pro_LifespanStart" : "tntdtmpckr_Pro_PlayPeriodSettingStart");
    auto* to = control<QDateTimeEdit>(dates ? "tntdtmpckr_Pro_LifespanStop" : "tntdtmpckr_Pro_PlayPeriodSettingStop");
    // Equal values pass. For example, with start 2024-05-10 and the end moved to 2024-05-01, the
    // message shows, the start becomes 2024-05-01 and the pair is written.
    if (dates ? to->date() < from->date() : to->time() < from->time()) {
        prompt().message(&m_main, dates ? ktr("The begin date must be earlier than the end date!")
                                        : ktr("The begin time must be earlier than the end time!"));
        // Whichever picker changed, the start is the one corrected.
        quietly(from, [&](QDateTimeEdit* e) {
            if (dates)
                e->setDate(to->date());
            else
                e->setTime(to->time());
        });
    }
    // Outside loading, this writes after every change, whether or not a correction was made.
    write();
}

void TProgramSheet::tntrabtn_Pro_TimespanLengthClick()
{
    // Switching from order play to time play starts with 255 seconds and one
    // run; a click on "Time Play" while the program already plays by time
    // keeps its play time and count.
    const Json* program = m_main.store().object(target());
    // The stored length is read rather than the spin, so the reset happens only while the stored
    // program still plays in order. Without a stored program nothing is reset.
    if (program && jInt(*program, "Pro_length") == 0) {
        quietly(control<TRzSpinEditEx>("rzspnedt_Pro_TimespanLength"),
                [](TRzSpinEditEx* e) { e->setText(QStringLiteral("255")); });
        quietly(control<TRzSpinEditEx>("rzspnedt_Pro_PlayTimes"),
                [](TRzSpinEditEx* e) { e->setText(QStringLiteral("1")); });
        // Both keys are marked, so touchedFields keeps them even if the snapshot already held 255
        // and 1.
        m_touchedKeys.insert(m_touchedKeys.end(), {"Pro_length", "Pro_times"});
    }
    write();
}

void TProgramSheet::tntcomb_ProgramTypeChange()
{
    if (ctx().loading)
        return;
    auto* type = control<QComboBox>("tntcomb_ProgramType");
    const int s = ctx().screen, p = ctx().program;
    DocumentStore& store = m_main.store();
    if (type->currentIndex() == 1 && store.isScreenValid(s)) {
        // A screen keeps one dynamic program.
        int found = -1;
        // The loop stops at the first program with "Pro_showstyle" 24.
        for (int i = 0; i < store.programCount(s) && found < 0; ++i)
            if (jInt(store.program(s, i), "Pro_showstyle") == 24)
                found = i;
        // Only a dynamic program other than the current one asks for confirmation.
        if (found >= 0 && (found != p || p < 0)) {
            if (!prompt().confirm(&m_main,
                                  ktr("    The screen has a dynamic program, the program is set to dynamic "
                                      "programming, the original dynamic program will set the program back to "
                                      "normal. Continue?"),
                                  Prompt::Icon::Warning)) {
                // A refusal sets the combo back to Normal with signals blocked and stores nothing.
                quietly(type, [](QComboBox* c) { c->setCurrentIndex(0); });
                return;
            }
            // Read once by ModiProjectProper, which demotes that program in the same save and
            // resets the mark to -1.
            m_formerDynamic = found;
        }
    }
    write();
}

void TProgramSheet::radbtn_FontProgramClick() { switchContentType(true); }

void TProgramSheet::radbtn_GraphicProgramClick() { switchContentType(false); }

void TProgramSheet::switchContentType(bool font)
{
    // Only the button that became checked acts; zones of the other content
    // type (image/text zones for a font program, font zones for a graphic
    // one) refuse the switch and the other button is checked again.
    if (!control<QRadioButton>(font ? "radbtn_FontProgram" : "radbtn_GraphicProgram")->isChecked())
        return;
    // "Area_type" 0 (image/text) blocks a font program, and 1 (font) blocks a graphic one.
    const int refusing = font ? 0 : 1;
    const Json* program = m_main.store().object(target());
    const Json& zones = program ? jArr(*program, "Pro_lstArea") : jArr(Json(), "");
    if (std::any_of(zones.begin(), zones.end(), [&](const Json& z) { return jInt(z, "Area_type") == refusing; })) {
        prompt().message(&m_main,
                         font ? ktr("The program contains the graphic area, please delete graphic area of the "
                                    "program, and then switch to font program type.")
                              : ktr("The program contains the font area, please delete font area of the program, "
                                    "and then switch to graphic program type."),
                         Prompt::Icon::Warning);
        // Checking the other radio in the exclusive group unchecks this one. Its signals are
        // blocked, so its own handler does not run.
        quietly(control<QRadioButton>(font ? "radbtn_GraphicProgram" : "radbtn_FontProgram"),
                [](QRadioButton* b) { b->setChecked(true); });
        return;
    }
    // Only a permitted switch is written.
    write();
}

} // namespace kestrova
