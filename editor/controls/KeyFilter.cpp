/*
 * Keeps a line edit to typed characters from a given set: AdmitOnlyKeys attaches a KeyFilter owned
 * by the edit, which checks key presses and composed text against the set, shows a context menu
 * without paste, and eats middle-click pastes and drags through RefuseMousePasteOrDrop.
 */
#include "editor/controls/KeyFilter.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace kestrova {

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* edit, const QString& characters) : QObject(edit), m_characters(characters)
    {
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Paste is eaten before the printable check, because its shortcut carries Ctrl and
            // would otherwise pass as a control key.
            if (k->matches(QKeySequence::Paste))
                return true;
            const QString typed = k->text();
            // Only printable text without Ctrl or Meta is checked; Backspace, arrows, Delete and
            // shortcuts such as copy go on to the edit.
            const bool printable = !typed.isEmpty() && typed[0].isPrint()
                && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            if (printable && !admitted(typed))
                return true; // dropped
            return false;
        }
        case QEvent::InputMethod: {
            auto* m = static_cast<QInputMethodEvent*>(e);
            // Pre-edit text is always eaten, and a commit is eaten unless every character is in
            // the set; an empty commit passes.
            return !m->preeditString().isEmpty() || !admitted(m->commitString());
        }
        case QEvent::ContextMenu:
            // The edit's own menu without paste.
            PopupEditMenuWithout(edit, static_cast<QContextMenuEvent*>(e)->globalPos(),
                                 {QStringLiteral("edit-paste")});
            return true;
        default:
            return RefuseMousePasteOrDrop(e);
        }
    }

private:
    bool admitted(const QString& text) const
    {
        for (QChar c : text)
            if (!m_characters.contains(c))
                return false;
        return true;
    }
    QString m_characters;
};

} // namespace

void AdmitOnlyKeys(QLineEdit* edit, const QString& characters)
{
    if (edit)
        new KeyFilter(edit, characters);
}

bool RefuseMousePasteOrDrop(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the selection of the window system.
        return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // ignore() marks the drag as not accepted, and returning true keeps the edit's own drag
        // handling from running.
        e->ignore();
        return true;
    default:
        return false;
    }
}

void PopupEditMenuWithout(QLineEdit* edit, const QPoint& globalPos, const QStringList& hidden)
{
    QMenu* menu = edit->createStandardContextMenu();
    for (QAction* a : menu->actions())
        if (hidden.contains(a->objectName()))
            a->setVisible(false);
    // popup() returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace kestrova
