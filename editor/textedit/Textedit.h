#pragma once
// The text editor of the plain ".txt" files of font, dynamic and dynamic 2
// zones (`ZoneTextFile`, model/ZoneTextFile.h): a modal window with one
// edit area, red text on black. It edits one file: in mode 0 (a new entry)
// it creates the file as it opens, in mode 1 it reads it; closing the window
// writes the text back when the operator changed it (a file read in another
// encoding stays as it is until then).
//
// The file is safe with it: a file that is there but cannot be read is not
// opened (the editor is not shown, so it cannot write over it), and a new
// entry never empties a file that exists (the editor then reads it). A file
// with bytes that are not text in its encoding is shown with replacement
// characters; a changed text is written over it only when the operator
// agrees. A save that fails keeps the window open with the text and tells
// the operator; only when the save fails again may the operator close it
// without saving.
//
// One editor at a time: callers open one only while current() is empty.
#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace kestrova {

class Ttntfrm_Textedit : public QDialog {
    Q_OBJECT
public:
    explicit Ttntfrm_Textedit(QWidget* owner = nullptr);
    ~Ttntfrm_Textedit() override;

    // The editor that is open, or null (the unit's global editor reference).
    static Ttntfrm_Textedit* current();

    // ---- what the caller gives before showing it ----
    QString FileName;  // the full path of the file
    int Mode = 0;      // 0 a new file, 1 an existing one
    int AreaWidth = 0; // the zone's size and the screen's colour type (not used by a plain text)
    int AreaHeight = 0;
    int ScreenColor = 1;
    // Where it opens (screen coordinates), kept whole on the screen.
    void setPlace(int left, int top);

    // Creates or reads the file and shows the window modally; returns when
    // it is closed. A file that cannot be read is not opened: the operator
    // is told, and 0 is returned at once.
    int ShowModal();

    // The form's handlers.
    void FormShow();
    // Any attempt to close: saves a changed text (a file that is missing is
    // made); canClose when nothing needed saving, after a successful save, or
    // when the operator gives the text up (a file not read whole, a second
    // failed save).
    void FormCloseQuery(bool& canClose);
    // Whether the editor may close: an unchanged text leaves its file, a
    // changed one is saved (after the operator's consent where it was not
    // read whole), a failed save keeps the editor open once.
    bool closeAllowed();
    void TntEdit1Change();

    // Writes the edit area to the file as a `ZoneTextFile`.
    bool save(QString* error = nullptr);

    // ---- controls (member names are their object names) ----
    QPlainTextEdit* tnt_Memo = nullptr;
    QComboBox* cmbFont = nullptr;
    QComboBox* cmbFontCharset = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QLineEdit* TntEdit1 = nullptr;
    QSpinBox* TntUpDown1 = nullptr;
    QToolButton* tnttlbtn_New = nullptr;
    QToolButton* tnttlbtn_Open = nullptr;
    QStatusBar* TntStatusBar1 = nullptr;
    QLabel* TntStatusBar1_Panel0 = nullptr;
    QLabel* TntStatusBar1_Panel1 = nullptr;
    QLabel* TntStatusBar1_Panel2 = nullptr;
    QLabel* TntLabel4 = nullptr; // hidden: "Page Count"
    QLabel* TntLabel6 = nullptr; // hidden: the hint of the third status panel

public Q_SLOTS:
    void reject() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    // Creates (mode 0, no file yet) or reads the file; false when a file that
    // is there cannot be read.
    bool prepareFile();
    void closeIfAllowed();

    // Whether the operator changed the text since the file was read.
    bool textChanged() const;

    bool m_shown = false;
    bool m_saveFailed = false;
    QString m_readText;          // the edit area's text as the file gave it
    bool m_readWhole = true;     // the file was read without loss
    bool m_lossAccepted = false; // the operator agreed to write over what could not be read
    QString m_readFailure; // why the file could not be read (it is then not opened)
};

} // namespace kestrova
