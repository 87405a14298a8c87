/*
 * Turns focus events of watched controls into one callback: watch() installs this gate as each
 * control's event filter, and a focus in or out calls it with true or false.
 */
#include "editor/controls/EditingGate.h"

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
        // Focus moved by a pop-up or by another window's activation is not reported, and a null
        // callback is never called.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && m_entered)
            m_entered(e->type() == QEvent::FocusIn);
    }
    // The event is never eaten, so the control still gets its focus change.
    return QObject::eventFilter(watched, e);
}

} // namespace kestrova
