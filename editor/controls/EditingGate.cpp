#include "editor/controls/EditingGate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace kestrova {

EditingGate::EditingGate(std::function<void(bool)> entered, QObject* parent)
    : QObject(parent), m_entered(std::move(entered))
{
}

void EditingGate::watch(QWidget* control)
{
    if (control)
        control->installEventFilter(this);
}

bool EditingGate::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // A list's pop-up takes the focus twice: as its window opens (the
        // pop-up reason) and when its view takes the keys (another reason,
        // while the pop-up is open). Neither ends the editing.
        const bool toPopup = e->type() == QEvent::FocusOut && QApplication::activePopupWidget() != nullptr;
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !toPopup && m_entered)
            m_entered(e->type() == QEvent::FocusIn);
    }
    return QObject::eventFilter(watched, e);
}

} // namespace kestrova
