/*
 * Implements the Prompt interface with standard Qt message boxes, input dialogs and file dialogs.
 * A single widget-based instance is always available, and prompt() returns it unless setPrompt has
 * installed a replacement, so every caller goes through prompt() and can be answered by a test
 * object.
 */
#include "editor/Prompt.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace kestrova {

namespace {

// Translated on each call, so boxes opened after a language change use the new caption.
QString caption() { return QCoreApplication::translate("Kestrova", "Prompt"); }

class WidgetPrompt final : public Prompt {
public:
    void message(QWidget* parent, const QString& text, Icon icon) override
    {
        QMessageBox box(toIcon(icon), caption(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& text, Icon icon) override
    {
        QMessageBox box(toIcon(icon), caption(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        return box.exec() == QMessageBox::Ok;
    }
    Answer question(QWidget* parent, const QString& text, bool withCancel) override
    {
        auto buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel)
            buttons |= QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, caption(), text, buttons, parent);
        // Cancel, closing the box and Esc all fall to the default branch and read as
        // Answer::Cancel.
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    bool inputText(QWidget* parent, const QString& cap, const QString& label, QString& value, bool password) override
    {
        bool ok = false;
        // In password mode the field starts empty instead of showing the current value. value is
        // overwritten only when the dialog is confirmed.
        QString v = QInputDialog::getText(parent, cap, label, password ? QLineEdit::Password : QLineEdit::Normal,
                                          password ? QString() : value, &ok);
        if (ok)
            value = v;
        return ok;
    }
    QString openFileName(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, cap, folder, filter);
    }
    QStringList openFileNames(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(parent, cap, folder, filter);
    }
    QString saveFileName(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, cap, folder, filter);
    }

private:
    static QMessageBox::Icon toIcon(Icon i)
    {
        switch (i) {
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        // Icon::Information and any other value map to the information icon.
        default: return QMessageBox::Information;
        }
    }
};

// The widget prompt lives for the whole program, so prompt() can always return a reference.
WidgetPrompt g_widgetPrompt;
Prompt* g_prompt = nullptr;

} // namespace

// With no replacement installed, the widget-based prompt is returned.
Prompt& prompt() { return g_prompt ? *g_prompt : static_cast<Prompt&>(g_widgetPrompt); }
void setPrompt(Prompt* p) { g_prompt = p; }

} // namespace kestrova
