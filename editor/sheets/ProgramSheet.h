#pragma once
// The program sheet (page 2): a program's name, how long it plays (a number
// of runs or a time), the dates between which it plays, a daily play
// period, the week days, normal or dynamic, font or graphic, and its border
// (the border panel, ProgramSheetBorder.cpp).
//
// Every change of the sheet ends in one writer, ModiProjectProper, which
// reads the whole sheet back into the program and stores, with one call of
// the edit path, what the operator changed: the fields shown as they were
// when the sheet was filled keep their stored values (a number beyond a
// field's range, a day mask with bits no day box shows, a date that does
// not exist), every other field is stored as the sheet shows it. The tree,
// the caption and the design surface (border, zone limits, zone places)
// follow the store's change signal.
#include "editor/sheets/PropertySheet.h"

#include <QDate>
#include <QTime>
#include <functional>

class QButtonGroup;
class QDateEdit;
class QTimeEdit;
class QTreeWidgetItem;

namespace kestrova {

// The nearest date that exists: month within 1..12, day within the month,
// year within the pickers' range (1900..9999).
QDate NearestValidDate(int year, int month, int day);
// The nearest time of day: each part within its range.
QTime NearestValidTime(int hour, int minute, int second);

class TProgramSheet : public TPropertySheet {
    Q_OBJECT
public:
    explicit TProgramSheet(TFrm_Main& main, QWidget* parent = nullptr);

    // "Today" for a program without play dates (tests give their own).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The loader: fills the sheet from program p of screen s (showFlag 1:
    // the sheet becomes the shown page). Repairs a stored end date that does
    // not exist or lies before the start (start plus a year, stored).
    void ShowProjectProper(int screen, int program, int showFlag);
    // The writer: the whole sheet into program p of screen s (the
    // operator's change: nothing while loading is set). node is the
    // program's tree node; the tree follows the change signal.
    void ModiProjectProper(int screen, int program, QTreeWidgetItem* node = nullptr);

    // ---- the handlers of the sheet ----
    void tntchk_Pro_LifespanClick();
    void tntdtmpckr_Pro_LifespanStartChange() { checkDates(); }
    void tntdtmpckr_Pro_LifespanStopChange() { checkDates(); }
    void tntdtmpckr_Pro_PlayPeriodSettingStartChange() { checkTimes(); }
    void tntdtmpckr_Pro_PlayPeriodSettingStopChange() { checkTimes(); }
    void tntchk_Pro_MonClick() { write(); }
    void tntchk_Pro_PlayPeriodSettingClick() { write(); }
    void tntchk_Pro_WeekClick() { write(); }
    void tntrabtn_Pro_TimeSpanAutoClick() { write(); }
    void tntrabtn_Pro_TimespanLengthClick();
    void tntcomb_ProgramTypeChange();
    void radbtn_FontProgramClick();
    void radbtn_GraphicProgramClick();

    // ---- the border panel (ProgramSheetBorder.cpp) ----
    // The pattern lists: "1".."23" and "1".."47", their first items selected.
    void FillFrameColorLists();
    // Enables the controls of one border mode (0 single colour, 1 multi colour, 2 bitmap).
    void EnableFrameModeControls(int mode);
    // The border panel as the keys of the program's border block, each
    // member as a place inside the program (the whole block where the
    // program has none); with apply, sets the panel's enabled state as the
    // writer does. Writes nothing itself.
    KeyValues ModiProgramFrameProper(int screen, int program, bool apply = true);
    void tntchk_Pro_FrameClick();
    void tntradbtn_Pro_FrameSingleColorClick();
    void tntradbtn_Pro_FrameMuliColorClick();
    void tntradbtn_Pro_FrameOtherClick();
    void tntspnbtn_Pro_FrameOtherClick();

protected:
    EditTarget target() const override;
    // Every row of the sheet ends in the writer.
    void RowChange(const SheetRow& row) override;
    // The rows and the whole sheet as the writer reads it.
    void rememberShown() override;

private:
    void buildSchedule();
    void buildBorder();
    void loadSchedule(int screen, int program, const Json& item);
    void loadBorder(int screen, const Json& item);
    void enableSchedule();
    // The writer for the EditContext's program.
    void write();
    // The whole sheet as the keys the writer stores into program p of
    // screen s (apply: the border panel's enabled state follows).
    KeyValues sheetKeys(int screen, int program, bool apply);
    // The keys of kv whose field the operator touched since the sheet last
    // showed program p of screen s; a field's keys go together (a date's
    // year, month and day; the border's shape and the width it gives).
    KeyValues touchedFields(int screen, int program, const KeyValues& kv) const;
    void checkDates();
    void checkTimes();
    // A start after the end (of the play dates, or else of the daily period)
    // is told and set to the end; then the writer runs. Nothing while loading.
    void checkPeriod(bool dates);
    // The "Manual" choice: asks for a bitmap (reuse: a stored existing file
    // is taken without asking); false when it fell back to single colour.
    void chooseBorderBitmap(bool reuse, bool focusOnCancel);
    void fallBackToSingleColor(bool focus);
    // The font (true) or graphic program button was clicked.
    void switchContentType(bool font);
    int checkedFrameMode() const; // -1 when no mode button is checked
    void setFrameMode(int mode);   // checks the mode's button (none for another value)
    // The border panel off (every control disabled) or on (the mode buttons
    // the screen's colours allow and the effect, speed and step lists).
    void enableBorderPanel(bool on);
    int screenColor() const;

    std::function<QDate()> m_today;
    QButtonGroup* m_playMode = nullptr;
    QButtonGroup* m_frameModes = nullptr;
    QButtonGroup* m_contentType = nullptr;
    // Keys the writer adds once (a bitmap path kept after a fall-back).
    KeyValues m_extraFrameKeys;
    // The sheet as the writer read it when it last showed a program
    // (filled, or stored), and keys a handler set since on the operator's
    // behalf.
    KeyValues m_shownKeys;
    EditTarget m_shownProgram;
    std::vector<std::string> m_touchedKeys;
    // A program that becomes normal with this write (the screen keeps one dynamic program).
    int m_formerDynamic = -1;
};

} // namespace kestrova
