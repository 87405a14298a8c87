#pragma once
// TRzSpinEditEx: the numeric spin edit of every number the operator types
// (zone position and size, times, thresholds, ports, sizes).
//
// It works on its text. Whatever the text holds reaches the change handlers
// (signal changed()), also an empty text or a number outside Min..Max: the
// handlers correct it as their sheet says. Keys admit digits and one "+" at
// the start of a text without a sign; "-" is dropped without a beep (a
// negative value is reached only with the spin buttons or the arrow keys,
// within the range); any other printable key, and Enter, is dropped with a
// beep. Cut, paste, drops and the middle-click paste are refused, so text
// can be neither cut out of the edit nor put into it other than by typing.
#include <QAbstractSpinBox>

namespace kestrova {

class TRzSpinEditEx : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TRzSpinEditEx(QWidget* parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void setMin(int v);
    void setMax(int v);
    void setRange(int min, int max);

    // The number the text holds; 0 when it holds none (see textIsNumber).
    int value() const;
    bool textIsNumber() const;
    // The operator is typing a number whose first digits lie below the
    // minimum ("1" of "10"): it waits for the rest until the field is left.
    bool typingBelowMin() const { return hasFocus() && textIsNumber() && value() < m_min; }
    // Shows v, brought into the range.
    void setValue(int v);
    // The text as it stands, and a text set from code (it runs changed()).
    QString text() const;
    void setText(const QString& text);

    // With AllowKeyEdit off no printable key and no backspace is admitted;
    // the spin buttons and arrow keys still work.
    bool AllowKeyEdit() const { return m_allowKeyEdit; }
    void setAllowKeyEdit(bool on) { m_allowKeyEdit = on; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // OnChange: the text changed (typing, the spin buttons, or code).
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int m_min = 0;
    int m_max = 100;
    bool m_allowKeyEdit = true;
};

} // namespace kestrova
