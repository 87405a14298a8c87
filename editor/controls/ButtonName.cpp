/*
 * Gives a button a translatable tool tip and accessible name and keeps them translated.
 * SetButtonName stores the English text as a dynamic property on the button and applies its
 * translation. It also attaches one ButtonNameKeeper, a child of the button, which re-translates
 * the stored text on each LanguageChange event the button receives.
 */
#include "editor/controls/ButtonName.h"

#include "model/Translate.h"

#include <QAbstractButton>
#include <QEvent>

namespace kestrova {

namespace {

const char* const kNameProperty = "kestrovaButtonName"; // English source of the name

void applyName(QAbstractButton* button, const QString& name)
{
    button->setToolTip(name);
    button->setAccessibleName(name);
}

// Names its button again when the language changes.
class ButtonNameKeeper final : public QObject {
public:
    explicit ButtonNameKeeper(QAbstractButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_button && e->type() == QEvent::LanguageChange) {
            // The English text is read back from the property each time, so a later SetButtonName
            // call changes what the keeper translates.
            const QByteArray text = m_button->property(kNameProperty).toString().toUtf8();
            applyName(m_button, ktr(text.constData()));
        }
        // Returning the base result leaves the event free to reach the button as usual.
        return QObject::eventFilter(watched, e);
    }

private:
    QAbstractButton* m_button;
};

} // namespace

void SetButtonName(QAbstractButton* button, const char* text)
{
    if (!button || !text)
        return;
    // A valid property means a keeper is already attached. Later calls only replace the stored
    // text, so each button gets at most one keeper, and the keeper is deleted with its parent
    // button.
    const bool kept = button->property(kNameProperty).isValid();
    button->setProperty(kNameProperty, QString::fromUtf8(text));
    applyName(button, ktr(text));
    if (!kept)
        new ButtonNameKeeper(button);
}

} // namespace kestrova
