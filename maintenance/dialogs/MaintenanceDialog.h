#pragma once
// What the per-screen maintenance dialogs share: the screen they work on
// (ScreenIndex, set by the dialog opener), the main window that owns them,
// storing keys of the screen's record, sending a command by the command
// pattern, the status bar with its pane, the caption after the screen's
// name, and the translation of the form when it is created, when it is
// shown and when the language changes.
#include "maintenance/MainCommands.h"
#include "model/Json.h"

#include <QDialog>
#include <QString>

#include <QList>
#include <QPair>

#include <functional>
#include <initializer_list>
#include <string_view>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

namespace kestrova {

class TFrm_Main;
class DocumentStore;

class TMaintenanceDialog : public QDialog {
    Q_OBJECT
public:
    // formName is the form's objectName, caption the English source of its caption.
    TMaintenanceDialog(TFrm_Main& owner, const char* formName, const char* caption);

    // The position of the dialog's screen in "ScreenList".
    int ScreenIndex = -1;

    // Takes the texts of the language in use (the main window installs the
    // catalogue of UiLanguage for the whole program) and translates the form again.
    void Languageuse(int language);

    // Writes the dialog's status pane (the one of makeStatusBar; nothing
    // without one).
    void setStatusText(const QString& text);

protected:
    TFrm_Main& mainWindow() const { return m_main; }
    DocumentStore& store() const;
    bool hasScreen() const;
    // The record of the dialog's screen (an empty object when there is none).
    // Read only: changes go through editScreen.
    const Json& screen() const;
    // Changes keys of the screen's record through the document store's edit
    // path: change works on a copy of the record, and what it changed is
    // written and the screen list saved at once (one edit, one change
    // signal); a failed write is reported by the store and the change stays
    // in memory. Nothing happens without a screen.
    void editScreen(const std::function<void(Json& screen)>& change);
    void storeKey(std::string_view key, const Json& value);
    // Runs a request by the command pattern for the dialog's screen.
    bool sendCommand(const CommandRequest& request);
    // The same for a request that is only its CommandId, caption and payload.
    bool sendCommand(int commandId, const QString& caption,
                     std::function<bool(CommandPayload& out, QString* error)> build);
    // Marks the screen's slot prepared (unless a request still runs there)
    // and sends the main window a status text that completes nothing.
    void showPreparedStatus(const QString& text);

    // A status bar with one pane, both named; the pane is the dialog's status pane.
    QStatusBar* makeStatusBar(const char* barName, const char* paneName, QLabel*& pane);
    // Named controls of the form (parent: the form when null). Buttons do
    // not act as default buttons, so Enter in an edit presses nothing.
    QPushButton* makeButton(const char* name, QWidget* parent = nullptr);
    QLabel* makeLabel(const char* name, QWidget* parent = nullptr);
    QRadioButton* makeRadio(const char* name, QWidget* parent = nullptr);
    QLineEdit* makeReadOnlyEdit(const char* name, QWidget* parent = nullptr);
    QSpinBox* makeSpinBox(const char* name, int from, int to, int value, QWidget* parent = nullptr);
    // A controller password edit: echoes dots and keeps six password characters.
    QLineEdit* makePasswordEdit(const char* name, QWidget* parent = nullptr);
    // A label whose English source text is translated with the form.
    QLabel* translatedLabel(const char* text, QWidget* parent = nullptr);
    // The buttons of a row, at its right end.
    static QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);
    // The controls of a row, at its left end (a pair of mode buttons).
    static QHBoxLayout* leftRow(std::initializer_list<QWidget*> controls);

    // The form's own texts; called when it is created (by the subclass's
    // TntFormCreate), when it is shown and when the language changes.
    virtual void retranslateUi() = 0;
    // Loads the controls when the dialog is shown (after ScreenIndex was set).
    virtual void TntFormShow() {}
    // Translates the form now (retranslateUi and the caption).
    void translateForm();

    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyCaption();

    TFrm_Main& m_main;
    const char* m_caption;
    QLabel* m_statusPane = nullptr;
    QString m_prefix;       // the screen's name and "----", put before the caption by the opener
    QString m_shownCaption; // the translated caption last set
    QList<QPair<QLabel*, const char*>> m_translatedLabels;
    bool m_translated = false;
};

} // namespace kestrova
