#pragma once
// Drives the controller IP dialog as the operator does. StartServerModeFromDialog
// starts the server mode from it:
// the server address 127.0.0.1 and a port typed into its fields, then
// "Start the server". The port field takes 4000..9999, so no port can be
// left to the system: ports are tried from a random one on until the
// listener is bound (another test may hold one).
#include "link/ServerMode.h"
#include "screens/SocketAdvancedConfig.h"
#include "support/WidgetInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

namespace kestrova::test {

inline void TypeInto(QWidget* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    SendKey(field, Qt::Key_A, QString(), Qt::ControlModifier);
    SendKey(field, Qt::Key_Backspace);
    for (QChar c : text)
        SendKey(field, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c));
    QCoreApplication::processEvents();
}

// A click as the operator's mouse gives it: the button takes the focus
// first (events sent by a test do not move the focus by themselves), so
// the field left behind runs its exit check.
inline void ClickAsOperator(QWidget* button)
{
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ClickWidget(button);
    QCoreApplication::processEvents();
}

// The port the server mode listens on; 0 when no port could be bound.
inline int StartServerModeFromDialog(Ttntfrm_SocketAdvancedConfig& d)
{
    TypeInto(d.tntedt_ServerMode_WAN_IP, QStringLiteral("127.0.0.1"));
    const int span = 9999 - 4000 + 1;
    const int first = int(QRandomGenerator::global()->bounded(span));
    for (int i = 0; i < 200; ++i) {
        const int port = 4000 + (first + i * 37) % span;
        TypeInto(d.rzspnedt_ServerMode_Port, QString::number(port));
        ClickAsOperator(d.tntbtn_Start);
        if (ServerModeState() == 1 && ServerListenPort() == port)
            return port;
    }
    return 0;
}

} // namespace kestrova::test
