#pragma once
// The rows of a property sheet. A sheet is a table: each row names a control
// (its objectName), the key of the screen, program or zone it shows, how the
// stored value becomes the control's state and back, its range, and the
// hooks for what is not one to one. One generic loader fills the controls
// from an object and one generic reader turns a control into the value its
// key stores; the sheets (TPropertySheet and its subclasses) run them.
//
// Adding a row: give the sheet's table one more SheetRow (the control must
// exist under that name when the row is added). The loader and the writer
// take it from there; a hook runs after the row's write, alsoWrites adds
// keys that follow the row's value.
#include "model/ControllerCatalogue.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace kestrova {

// How a stored value is shown and read back.
enum class RowKind {
    ListIndex,      // drop-down list: item = value; stores the item
    ListIndexFrom1, // drop-down list: item = value - 1; stores item + 1
    ColorList,      // TColorComboBox: item = colour index - 1; stores item + 1, nothing without a selection
    Flag,           // check box or toggle button: on when the value is exactly 1; stores 1 or 0
    Text,           // line edit: the text
    Memo,           // multi-line edit: the text, lines joined with CR LF
    ListText,       // editable list: the text in its edit field
    Number,         // TRzSpinEditEx: the whole number, range min..max
    Effect,         // effect list: item = the position of the code in the controller's "Stunt_List";
                    // stores MapShowStyleToEffect(item)
    Real,           // line edit: a real number, shown in general format with at most 15 digits
};

enum RowFlag : unsigned {
    RowSetsChanged = 1, // a change marks the zone image as changed (it is redrawn)
    RowRedraws = 2,     // after the change the zone image is placed and redrawn when changed
    RowLoadOnly = 4,    // the loader fills it; the generic writer stores nothing (a handler of its own does)
};

struct SheetRow {
    const char* control = nullptr; // objectName of the control
    const char* key = nullptr;     // key of the object ("/..." a place inside it); nullptr: none
    RowKind kind = RowKind::Text;
    int min = 0; // Number: range
    int max = 0;
    unsigned flags = 0;
    // Keys that follow the row's new value, written in the same edit.
    std::function<KeyValues(const Json& value)> alsoWrites = {};
    // Runs when the control changed, before its value is read and stored.
    std::function<void()> before = {};
    // Runs after the row's change was handled (stored or not).
    std::function<void()> hook = {};
    // The system's name of the row's change handler (for the reader of the table).
    const char* handler = nullptr;

    bool has(RowFlag f) const { return (flags & f) != 0; }
};

// What the loader needs beyond the object: the controller type of the
// screen, for the effect lists.
struct RowContext {
    ControllerTypeRecord controller;
};
// The member of the object a row's key names (the first member of a "/..." place).
QString RowMember(const SheetRow& row);

// Shows the stored value of the row's key in the control, without running
// the control's change signals. A number outside a spin edit's range shows
// the nearest limit.
void LoadRow(QWidget* control, const SheetRow& row, const Json& object, const RowContext& context);
// The value the control gives the row's key; none when it holds nothing to
// store (a colour list without a selection).
std::optional<Json> RowValue(QWidget* control, const SheetRow& row);
// Brings a number row's text into its range before it is read: an empty
// text becomes the minimum, a number beyond a limit that limit. The text is
// written without running the change signal. Other rows are left alone.
void FixNumberText(QWidget* control, const SheetRow& row);
// Connects the control's change (a list's selection, a text, a number, a
// click of a check box or button) to f.
void OnRowChanged(QWidget* control, const SheetRow& row, QObject* context, std::function<void()> f);

// The real number of a correction text ("" and a lone sign read as 0);
// false when the text holds no number.
bool ParseRealText(const QString& text, double& value);
// A real as the sheets show it: general format, at most 15 significant digits.
QString FormatRealText(double value);

} // namespace kestrova
