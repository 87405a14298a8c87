#pragma once
// A dialog of the screen configuration with the form events of its kind:
// TntFormShow loads the controls the first time the dialog is shown;
// closing asks TntFormCloseQuery (false keeps the dialog open) and then
// runs TntFormClose, once, whichever way the dialog is closed.
#include <QDialog>

namespace kestrova {

class TFormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    virtual void TntFormShow() {}
    virtual bool TntFormCloseQuery() { return true; }
    virtual void TntFormClose() {}

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace kestrova
