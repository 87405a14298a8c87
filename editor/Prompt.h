#pragma once
// Every message box, input box and file dialog of the program goes through
// this interface, so tests can answer them.
#include <QString>
#include <QStringList>

class QWidget;

namespace kestrova {

class Prompt {
public:
    enum class Icon { Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompt() = default;
    // A message box captioned with the translated "Prompt".
    virtual void message(QWidget* parent, const QString& text, Icon icon = Icon::Information) = 0;
    // OK / Cancel: true for OK.
    virtual bool confirm(QWidget* parent, const QString& text, Icon icon = Icon::Question) = 0;
    // Yes / No (/ Cancel when withCancel).
    virtual Answer question(QWidget* parent, const QString& text, bool withCancel = false) = 0;
    // An input box; false when cancelled. password hides what is typed.
    virtual bool inputText(QWidget* parent, const QString& caption, const QString& label, QString& value,
                           bool password = false) = 0;
    // File dialogs; an empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
};

// The prompt in use (the widget-based one unless a test set another).
Prompt& prompt();
// Replaces the prompt in use; nullptr restores the widget-based one.
void setPrompt(Prompt* p);

} // namespace kestrova
