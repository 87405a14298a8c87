#include "editor/Prompt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <memory>
#include <utility>

namespace kestrova {

namespace {

QString caption() { return QCoreApplication::translate("Kestrova", "Prompt"); }

// A message box whose buttons speak the language in use.
class PromptBox : public QMessageBox {
public:
    PromptBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, caption(), text, buttons, parent)
    {
        const std::pair<StandardButton, PromptButton> captions[] = {{Ok, PromptButton::Ok},
                                                                    {Cancel, PromptButton::Cancel},
                                                                    {Yes, PromptButton::Yes},
                                                                    {No, PromptButton::No}};
        for (const auto& [standard, ours] : captions)
            if (QAbstractButton* b = button(standard))
                b->setText(PromptButtonText(ours));
    }
};

// A file dialog of Qt's own, its buttons in the language in use.
QFileDialog* makeFileDialog(QWidget* parent, const QString& cap, const QString& folder, const QString& filter,
                            QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    auto* dialog = new QFileDialog(parent, cap, folder, filter);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    dialog->setLabelText(QFileDialog::Accept, PromptButtonText(mode == QFileDialog::AcceptSave ? PromptButton::Save
                                                                                                : PromptButton::Open));
    dialog->setLabelText(QFileDialog::Reject, PromptButtonText(PromptButton::Cancel));
    return dialog;
}

QStringList runFileDialog(QWidget* parent, const QString& cap, const QString& folder, const QString& filter,
                          QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, cap, folder, filter, mode, fileMode));
    if (dialog->exec() != QDialog::Accepted)
        return QStringList();
    return dialog->selectedFiles();
}

class WidgetPrompt final : public Prompt {
public:
    void message(QWidget* parent, const QString& text, Icon icon) override
    {
        PromptBox box(toIcon(icon), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& text, Icon icon) override
    {
        PromptBox box(toIcon(icon), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        return box.exec() == QMessageBox::Ok;
    }
    Answer question(QWidget* parent, const QString& text, bool withCancel) override
    {
        auto buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel)
            buttons |= QMessageBox::Cancel;
        PromptBox box(QMessageBox::Question, text, buttons, parent);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    bool inputText(QWidget* parent, const QString& cap, const QString& label, QString& value, bool password) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(cap);
        dialog.setLabelText(label);
        dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
        dialog.setTextValue(password ? QString() : value);
        dialog.setOkButtonText(PromptButtonText(PromptButton::Ok));
        dialog.setCancelButtonText(PromptButtonText(PromptButton::Cancel));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        value = dialog.textValue();
        return true;
    }
    QString openFileName(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return runFileDialog(parent, cap, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile)
            .value(0);
    }
    QStringList openFileNames(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return runFileDialog(parent, cap, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
    }
    QString saveFileName(QWidget* parent, const QString& cap, const QString& folder, const QString& filter) override
    {
        return runFileDialog(parent, cap, folder, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
    }

private:
    static QMessageBox::Icon toIcon(Icon i)
    {
        switch (i) {
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        default: return QMessageBox::Information;
        }
    }
};

WidgetPrompt g_widgetPrompt;
Prompt* g_prompt = nullptr;

} // namespace

QString PromptButtonText(PromptButton button)
{
    // Qt's source texts of these buttons, and ours.
    struct Caption {
        const char* qtContext;
        const char* qtText;
        const char* ours;
    };
    static const Caption captions[] = {
        {"QPlatformTheme", "OK", QT_TRANSLATE_NOOP("Kestrova", "OK")},
        {"QPlatformTheme", "Cancel", QT_TRANSLATE_NOOP("Kestrova", "Cancel")},
        {"QPlatformTheme", "&Yes", QT_TRANSLATE_NOOP("Kestrova", "Yes")},
        {"QPlatformTheme", "&No", QT_TRANSLATE_NOOP("Kestrova", "No")},
        {"QFileDialog", "&Open", QT_TRANSLATE_NOOP("Kestrova", "Open")},
        {"QFileDialog", "&Save", QT_TRANSLATE_NOOP("Kestrova", "Save")},
    };
    const Caption& c = captions[int(button)];
    const QString qt = QCoreApplication::translate(c.qtContext, c.qtText);
    if (qt != QLatin1String(c.qtText))
        return qt;
    return QCoreApplication::translate("Kestrova", c.ours);
}

Prompt& prompt() { return g_prompt ? *g_prompt : static_cast<Prompt&>(g_widgetPrompt); }
void setPrompt(Prompt* p) { g_prompt = p; }

} // namespace kestrova
