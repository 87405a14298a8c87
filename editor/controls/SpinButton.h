#pragma once
// TSpinButton: a pair of small arrow buttons, up above down, beside the
// field it steps (its focus control). A click of either half first gives
// the focus to that field, then reports the click; held down, a half
// repeats. A press on the button never takes the focus away from the field
// it steps: stepping is working in the field, not leaving it.
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace kestrova {

class TSpinButton : public QWidget {
    Q_OBJECT
public:
    // name: the button's objectName; its halves are "<name>_Up" and "<name>_Down".
    explicit TSpinButton(const QString& name, QWidget* parent = nullptr);

    QWidget* FocusControl() const { return m_focus; }
    void setFocusControl(QWidget* field);
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    void UpClick();
    void DownClick();

private:
    void clicked(bool up);
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QPointer<QWidget> m_focus;
};

} // namespace kestrova
