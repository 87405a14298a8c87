#pragma once
// A sheet of the property area (one page of PropertyPage): its controls,
// named as the system names them, its table of rows (SheetRows.h) and the
// one loader and writer of those rows.
//
// The rules every sheet keeps:
//  - Filling a control stores nothing: the loader sets every control with
//    its signals blocked and holds the EditContext's loading flag in a
//    LoadingScope for the whole filling. So does everything else the
//    program puts into a control (lists refilled, ranges and colours of
//    another screen, the refresh after a change of the documents).
//  - Every other change of a control is the operator's: a row's writer
//    (RowChange) stores it unless loading is set, whichever window or
//    widget holds the input focus, when the EditContext names an existing
//    object the sheet edits; it makes one call of the edit path and
//    refreshes nothing itself. A writer that stores several controls on one
//    change stores those the operator touched (rowTouched), so a stored
//    value an untouched control cannot show stays as stored. The views follow the store's
//    documentChanged(), and so does the sheet (documentChanged below
//    reloads the rows a change touched, except the sheet's own edit, whose
//    controls show what was stored already).
#include "editor/controls/LoadingScope.h"
#include "editor/sheets/SheetRows.h"
#include "model/DocumentEdit.h"
#include "model/Translate.h"

#include <QBoxLayout>
#include <QVBoxLayout>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace kestrova {

class TFrm_Main;
class TRzSpinEditEx;
class TColorComboBox;
struct EditContext;

class TPropertySheet : public QWidget {
    Q_OBJECT
public:
    // name: the sheet's objectName ("tntbsht_Program", ...).
    TPropertySheet(TFrm_Main& main, const char* name, QWidget* parent = nullptr);

    const std::vector<SheetRow>& rows() const { return m_rows; }
    const SheetRow* row(const char* control) const;
    // A control of the sheet by its name.
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

    // Captions and translated lists in the language in use.
    virtual void retranslate();
    // A change of the documents: reloads the rows whose keys it touched when
    // it concerns the object the sheet shows and is not the sheet's own edit.
    virtual void documentChanged(const DocumentChange& change);

protected:
    // The object the rows edit (a target that names nothing: none shown).
    virtual EditTarget target() const = 0;
    // The generic writer of a row: see the rules above.
    virtual void RowChange(const SheetRow& row);
    // A number the operator is still typing in the control that lies below
    // its minimum (the "1" of "10" with a minimum of 6) waits for the rest;
    // it is corrected when the operator leaves the control.
    bool waitsForTyping(const SheetRow& row) const;
    // Whether the object the target names exists.
    bool targetExists() const;
    // Whether the sheet may write into the object the target names: it
    // exists (a zone sheet: and is a zone of the sheet's kind).
    virtual bool targetIsEdited() const { return targetExists(); }
    // One edit of the target through the edit path; the sheet does not
    // reload its rows from the change it made itself.
    void storeEdit(const KeyValues& values);
    void storeEdits(const std::vector<std::pair<EditTarget, KeyValues>>& edits);
    // The controller type of the shown screen, for the effect lists.
    RowContext rowContext(int screen) const;

    // Appends a row; its control must exist. Its change runs RowChange.
    void addRow(SheetRow row);
    // Fills the rows from the object (only those a change touched, when given).
    void loadRows(const Json& object, const RowContext& context, const DocumentChange* only = nullptr);
    // The row's key and its following keys with the control's value; empty
    // when the control holds nothing to store.
    KeyValues rowEdit(const SheetRow& row) const;
    // What a change of the row stores in one edit: the row's own keys
    // (rowEdit); a sheet whose writer stores more than the changed row (a
    // group of controls written together) gives the whole edit, with only
    // the rows the operator touched (rowTouched). Empty: nothing is stored.
    virtual KeyValues changeEdit(const SheetRow& row) const { return rowEdit(row); }

    // Whether the operator changed the row's control since the sheet last
    // showed its object (filled the controls from it, or stored an edit of
    // it): the control gives another value than it gave then, or it changed
    // (the row whose change is being handled) or a handler set it on the
    // operator's behalf (touch). A writer that stores several rows on one
    // change stores only the touched ones: a stored value an untouched
    // control cannot show (a number beyond a spin edit's range, a flag
    // other than 0 and 1, a text beyond the field's length) stays as stored.
    bool rowTouched(const SheetRow& row) const;
    void touch(const SheetRow& row);
    // What the controls show now is what the sheet shows of its object (after
    // filling the controls and after storing an edit); no row is touched.
    virtual void rememberShown();

    // ---- building ----
    // The sheet's body: a row of columns of group boxes under what the page
    // holds above it.
    QBoxLayout* body() const { return m_body; }
    // A column of its own for w, at the top (fill: as high as the sheet).
    void addToBody(QWidget* w, bool fill = false);
    // A new column at the right; its widgets are added by the caller.
    QVBoxLayout* newColumn();
    QGroupBox* group(const char* name, const char* caption);
    // Caption of a label, button or group box, kept in English (with the
    // disambiguation of a text that has more than one meaning) and translated.
    void caption(QWidget* w, const char* text, const char* disambiguation = nullptr);
    QLabel* label(const char* name, const char* text, QWidget* parent = nullptr);
    QLabel* label(const char* name, const DeferredText& text, QWidget* parent = nullptr);
    QComboBox* list(const char* name, QWidget* parent = nullptr);
    // A list of fixed items; translated items follow the language.
    QComboBox* list(const char* name, const QStringList& items, bool translated, QWidget* parent = nullptr);
    TColorComboBox* colorList(const char* name, QWidget* parent = nullptr);
    TRzSpinEditEx* spin(const char* name, int min, int max, QWidget* parent = nullptr);
    QLineEdit* edit(const char* name, int maxLength = 0, QWidget* parent = nullptr);
    QCheckBox* check(const char* name, const char* text, QWidget* parent = nullptr);
    QRadioButton* radio(const char* name, const char* text, QWidget* parent = nullptr);
    QToolButton* toggle(const char* name, const char* text, QWidget* parent = nullptr);
    QPlainTextEdit* memo(const char* name, QWidget* parent = nullptr);
    // Refills a list's items keeping its selection, signals blocked.
    static void setItems(QComboBox* list, const QStringList& items);
    // The whole numbers from..to as the items of a list.
    static QStringList numbers(int from, int to);

    TFrm_Main& m_main;
    EditContext& ctx() const;

private:
    std::vector<SheetRow> m_rows;
    // Per row: the value its control gave when the sheet last showed the
    // object m_shownTarget names, and whether it was touched since.
    std::vector<std::optional<Json>> m_shown;
    std::vector<bool> m_touched;
    EditTarget m_shownTarget;
    bool m_hasShown = false;
    bool m_finishing = false; // a number corrected as the operator leaves it
    bool m_storing = false;   // the sheet's own edit is being stored
    QBoxLayout* m_body = nullptr;
    struct TranslatedList {
        QPointer<QComboBox> list;
        QStringList items;
    };
    std::vector<TranslatedList> m_translatedLists;
};

} // namespace kestrova
