/*
 * Moves values between the document's JSON objects and sheet controls according to each SheetRow's
 * kind. LoadRow writes a stored value into a control with its signals blocked; RowValue reads the
 * control back as a Json, or as nothing when the stored value must stay; OnRowChanged connects the
 * control's own change signal to a callback. A key is either a plain member name or a JSON pointer
 * starting with '/'. ParseRealText and FormatRealText define the real-number text format used by
 * Real rows, and FixNumberText pulls a spin edit's text back into its range.
 */
#include "editor/sheets/SheetRows.h"

#include "editor/controls/ColorComboBox.h"
#include "editor/controls/SpinEditEx.h"
#include "link/ValueRoutines.h"
#include "model/ControllerCatalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace kestrova {

namespace {

// Returns null for a null key or a non-object. A key starting with '/' is a JSON pointer, so
// "/a/b" reaches member b of member a.
const Json* storedValue(const Json& object, const char* key)
{
    if (!key || !object.is_object())
        return nullptr;
    if (key[0] != '/')
        return jFind(object, key);
    // If the pointer constructor throws on a malformed pointer, the key is treated as absent
    // rather than letting the exception escape.
    try {
        const Json::json_pointer p(key);
        return object.contains(p) ? &object.at(p) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// A missing member reads as 0.
long long storedInt(const Json& object, const char* key)
{
    const Json* v = storedValue(object, key);
    return v ? jAsInt64(*v) : 0;
}

QString storedText(const Json& object, const char* key)
{
    const Json* v = storedValue(object, key);
    return v ? jAsStr(*v) : QString();
}

// An index outside the list clears the selection instead of clamping: a stored 7 in a five-item
// list shows no item, and RowValue then reads -1.
void selectItem(QComboBox* list, long long item)
{
    list->setCurrentIndex(item >= 0 && item < list->count() ? int(item) : -1);
}

} // namespace

void LoadRow(QWidget* control, const SheetRow& row, const Json& object, const RowContext& context)
{
    if (!control || !row.key)
        return;
    // Blocking signals keeps a load from reaching the change handlers, which would otherwise write
    // the loaded value straight back.
    const QSignalBlocker hold(control);
    switch (row.kind) {
    case RowKind::ListIndex:
        if (auto* list = qobject_cast<QComboBox*>(control))
            selectItem(list, storedInt(object, row.key));
        return;
    // Stored 1 selects the first item; a stored 0 or a missing value leaves no item selected.
    case RowKind::ListIndexFrom1:
        if (auto* list = qobject_cast<QComboBox*>(control))
            selectItem(list, storedInt(object, row.key) - 1);
        return;
    case RowKind::ColorList:
        if (auto* list = qobject_cast<TColorComboBox*>(control))
            list->selectColorIndex(int(storedInt(object, row.key)));
        return;
    // The stored effect number is mapped to a list position for the screen's controller before it
    // is selected.
    case RowKind::Effect:
        if (auto* list = qobject_cast<QComboBox*>(control))
            selectItem(list, IndexOfStunt(context.controller, int(storedInt(object, row.key))));
        return;
    // A box is checked only when the stored value is the number 1; a string "1", a 2 or a missing
    // member leaves it unchecked.
    case RowKind::Flag:
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const Json* v = storedValue(object, row.key);
            button->setChecked(v && v->is_number() && jAsInt64(*v) == 1);
        }
        return;
    case RowKind::Text:
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(storedText(object, row.key));
        return;
    // The stored text uses CRLF line ends; they become LF for the editor, and RowValue turns them
    // back into CRLF.
    case RowKind::Memo:
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            QString text = storedText(object, row.key);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            memo->setPlainText(text);
        }
        return;
    case RowKind::ListText:
        if (auto* list = qobject_cast<QComboBox*>(control))
            list->setEditText(storedText(object, row.key));
        return;
    // The value is clamped to the int range before the cast, so a very large stored number cannot
    // overflow.
    case RowKind::Number:
        if (auto* spin = qobject_cast<TRzSpinEditEx*>(control))
            spin->setValue(int(std::clamp<long long>(storedInt(object, row.key), INT_MIN, INT_MAX)));
        return;
    // Accepts a stored number or a numeric string; a missing value or a non-numeric string shows
    // 0.
    case RowKind::Real:
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            const Json* v = storedValue(object, row.key);
            double d = 0;
            if (v && v->is_number())
                d = v->get<double>();
            else if (v && v->is_string())
                ParseRealText(jAsStr(*v), d);
            edit->setText(FormatRealText(d));
        }
        return;
    }
}

// Nothing means the stored value must stay, for example a colour list with no selection or a real
// text that is not a number.
std::optional<Json> RowValue(QWidget* control, const SheetRow& row)
{
    if (!control)
        return std::nullopt;
    switch (row.kind) {
    // With nothing selected this returns -1, so callers that must keep the stored value check the
    // selection first.
    case RowKind::ListIndex:
        if (auto* list = qobject_cast<QComboBox*>(control))
            return Json(list->currentIndex());
        break;
    case RowKind::ListIndexFrom1:
        if (auto* list = qobject_cast<QComboBox*>(control))
            return Json(list->currentIndex() + 1);
        break;
    case RowKind::ColorList:
        if (auto* list = qobject_cast<TColorComboBox*>(control)) {
            // Without a selection (a stored colour the screen cannot show)
            // the stored colour stays.
            if (list->currentIndex() < 0)
                return std::nullopt;
            return Json(list->colorIndex());
        }
        break;
    case RowKind::Effect:
        if (auto* list = qobject_cast<QComboBox*>(control))
            return Json(MapShowStyleToEffect(list->currentIndex()));
        break;
    case RowKind::Flag:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return Json(button->isChecked() ? 1 : 0);
        break;
    case RowKind::Text:
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return Json(toStd(edit->text()));
        break;
    case RowKind::Memo:
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            QString text = memo->toPlainText();
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            return Json(toStd(text));
        }
        break;
    case RowKind::ListText:
        if (auto* list = qobject_cast<QComboBox*>(control))
            return Json(toStd(list->currentText()));
        break;
    // A text that is not a number stores the spin edit's minimum.
    case RowKind::Number:
        if (auto* spin = qobject_cast<TRzSpinEditEx*>(control))
            return Json(spin->textIsNumber() ? spin->value() : spin->Min());
        break;
    // An empty text counts as 0, because ParseRealText accepts it; "-" or "." gives nothing.
    case RowKind::Real:
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            double v = 0;
            if (!ParseRealText(edit->text(), v))
                return std::nullopt;
            return Json(v);
        }
        break;
    }
    return std::nullopt;
}

// For a range of 8 to 72, the text "100" becomes "72", "abc" becomes "8", and "20" is left
// unchanged. The rewrite is made with signals blocked, so it does not emit changed.
void FixNumberText(QWidget* control, const SheetRow& row)
{
    auto* spin = qobject_cast<TRzSpinEditEx*>(control);
    if (!spin || row.kind != RowKind::Number)
        return;
    int v = spin->Min();
    if (spin->textIsNumber())
        v = std::clamp(spin->value(), spin->Min(), spin->Max());
    if (spin->textIsNumber() && v == spin->value())
        return;
    const QSignalBlocker hold(spin);
    spin->setText(QString::number(v));
}

// Each kind of control is connected through the signal that marks its own edits.
void OnRowChanged(QWidget* control, const SheetRow& row, QObject* context, std::function<void()> f)
{
    if (!control)
        return;
    if (auto* spin = qobject_cast<TRzSpinEditEx*>(control)) {
        QObject::connect(spin, &TRzSpinEditEx::changed, context, f);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // Text lists listen to the text, so typing a name that is not in the list still counts as
        // a change; other lists listen to the index.
        if (row.kind == RowKind::ListText)
            QObject::connect(list, &QComboBox::currentTextChanged, context, f);
        else
            QObject::connect(list, &QComboBox::currentIndexChanged, context, f);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(edit, &QLineEdit::textChanged, context, f);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(memo, &QPlainTextEdit::textChanged, context, f);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // clicked is emitted by user clicks but not by setChecked, so a LoadRow never reaches the
        // callback through this connection.
        QObject::connect(button, &QAbstractButton::clicked, context, f);
    }
}

// "/a/b" gives "a", a plain key is returned unchanged, and a null key gives an empty string.
QString RowMember(const SheetRow& row)
{
    if (!row.key)
        return QString();
    const QString key = QString::fromLatin1(row.key);
    return key.startsWith(QLatin1Char('/')) ? key.section(QLatin1Char('/'), 1, 1) : key;
}

// Surrounding spaces are ignored, and an empty text parses as 0 with success. A comma separator
// such as "1,5" fails.
bool ParseRealText(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = t.toDouble(&ok); // "C" locale: a point is the decimal separator
    return ok;
}

// Fifteen significant digits hide binary rounding, so 0.1 stepped three times shows "0.3" rather
// than a long tail, and 5 shows "5".
QString FormatRealText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace kestrova
