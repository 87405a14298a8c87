/*
 * Turns QDialog's show and done into the form events, each run once per dialog through its flag.
 */
#include "screens/FormDialog.h"

namespace kestrova {

void TFormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        TntFormShow();
    }
}

void TFormDialog::done(int result)
{
    if (!m_closed) {
        if (!TntFormCloseQuery())
            return;
        m_closed = true;
        TntFormClose();
    }
    QDialog::done(result);
}

} // namespace kestrova
