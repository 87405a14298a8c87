#include "editor/controls/SpinButton.h"

#include "editor/controls/ButtonName.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

TSpinButton::TSpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (bool up : {true, false}) {
        auto* b = new QToolButton(this);
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedSize(18, 11);
        b->setObjectName(name + (up ? QStringLiteral("_Up") : QStringLiteral("_Down")));
        SetButtonName(b, up ? "Increase" : "Decrease"); // an arrow only
        connect(b, &QToolButton::clicked, this, [this, up] { clicked(up); });
        column->addWidget(b);
        (up ? m_up : m_down) = b;
    }
    setFocusPolicy(Qt::NoFocus);
}

void TSpinButton::setFocusControl(QWidget* field)
{
    m_focus = field;
    // A press looks for a widget to take the focus from the button upwards;
    // with the field as the button's proxy it stops at the button when the
    // field has the focus already.
    setFocusProxy(field);
}

void TSpinButton::clicked(bool up)
{
    if (m_focus && m_focus->isEnabled() && !m_focus->hasFocus())
        m_focus->setFocus(Qt::MouseFocusReason);
    if (up)
        Q_EMIT UpClick();
    else
        Q_EMIT DownClick();
}

} // namespace kestrova
