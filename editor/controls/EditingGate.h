#pragma once
// The editing gate of a sheet: one event filter that tells when one of the
// sheet's controls takes the focus (the operator is editing) and when it
// leaves it. A writer stores a control's value only while the gate is open,
// so values that a loader puts into the controls are never written back.
//
// Focus that moves only because a combo box opens its pop-up, or because a
// message box (or any other window) comes up, is no change of editing.
#include <QObject>
#include <functional>

class QWidget;

namespace kestrova {

class EditingGate : public QObject {
public:
    // entered(true) when a watched control takes the focus, entered(false)
    // when it leaves it.
    explicit EditingGate(std::function<void(bool entered)> entered, QObject* parent = nullptr);
    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void(bool)> m_entered;
};

// Holds a loading flag for the life of a scope, so that no early return can
// leave it set: the loader of a sheet keeps one while it fills the controls.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~LoadingScope() { m_flag = m_was; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace kestrova
