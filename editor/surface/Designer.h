#pragma once
// TDesigner: the run-time designer of the design surface. It edits the child
// widgets (components) of one design control, the `AreaPanel`, through an
// overlay that lies over them, takes the mouse and the keys and draws the
// selection handles, the rubber band and the size hint.
//
// As a state machine: a press on a handle of the selected component starts
// a resize, a press on a component selects it and starts a move, a press on
// the empty panel starts a rubber band. Mouse moves update the component in
// place (clamped into the design control, so a component never leaves it);
// the release ends the drag and, when the geometry changed, emits changed()
// once. Esc during a drag puts the component back where it started.
// A rubber band selects the components it touches, in stacking order; a
// click on the empty panel selects the design control itself.
//
// While locked, components can still be selected, but not moved or sized.
// Tests drive it with the mouse and keys on overlay() or through the same
// calls the mouse makes (select, moveComponent, setComponentGeometry).
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace kestrova {

class DesignerOverlay;

class TDesigner : public QObject {
    Q_OBJECT
public:
    enum Handle { NoHandle = -1, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
    static constexpr int kHandleSize = 5;
    static constexpr int kDragThreshold = 2; // pixels a press must travel before it moves a component

    // The handle colours of the surface: handle border, multi-selection
    // handle and its border aqua; inactive handles black with an aqua border.
    static const QColor HandleColor;
    static const QColor HandleBorderColor;
    static const QColor MultiSelectHandleColor;
    static const QColor MultiSelectHandleBorderColor;
    static const QColor InactiveHandleColor;
    static const QColor InactiveHandleBorderColor;
    static const QColor LockedHandleColor;

    explicit TDesigner(QObject* parent = nullptr);
    ~TDesigner() override;

    // The panel whose children are edited. Set it while the designer is not active.
    void setDesignControl(QWidget* control);
    QWidget* designControl() const { return m_control; }
    void setActive(bool on);
    bool isActive() const { return m_active; }
    QWidget* overlay() const;

    // The components, in stacking order (the last one on top).
    QList<QWidget*> components() const;
    QWidget* componentAt(const QPoint& pos) const;
    // Raises a component above the others (the overlay stays on top).
    void bringToFront(QWidget* component);

    // ---- selection (selectionChanged() after every change) ----
    // The first entry is the one the handlers act on. The design control
    // itself may be the selection (a click on the empty panel).
    QList<QWidget*> selection() const;
    QWidget* firstSelected() const;
    void select(QWidget* componentOrControl);
    void setSelection(const QList<QWidget*>& list);
    void clearSelection();

    // ---- lock ----
    void lockAll(bool on);
    bool isLocked() const { return m_locked; }

    // ---- editing as a finished drag does it: clamped into the design
    //      control, changed() once when the geometry changed. Refused (false)
    //      while locked or for what is not a component.
    bool moveComponent(QWidget* component, const QPoint& topLeft);
    bool setComponentGeometry(QWidget* component, const QRect& geometry);
    // Places a component (clamped) without telling anyone: for the callers
    // that run the change handler themselves.
    QRect placeComponent(QWidget* component, const QRect& geometry);
    // The geometry a component may take inside the design control.
    QRect clampedGeometry(const QRect& geometry, bool keepSize) const;

    // ---- what the overlay shows ----
    // A handle of a selected component, in design-control coordinates; an
    // empty rectangle when the component shows no handles.
    QRect handleRect(QWidget* component, Handle h) const;
    Handle handleAt(const QPoint& pos) const;
    // The size hint shows positions with this offset (the border width).
    void setHintOffset(const QPoint& offset) { m_hintOffset = offset; }
    bool isDragging() const { return m_drag != Drag::None; }

Q_SIGNALS:
    void changed();          // a move or resize ended with a new geometry
    void selectionChanged();
    // Keys pressed and released on the surface. A handler that sets the key
    // to 0 consumes it; otherwise the designer acts on it (Esc ends a drag,
    // Tab and Shift+Tab select the next and the previous component).
    void keyDown(int& key, Qt::KeyboardModifiers modifiers);
    void keyUp(int& key, Qt::KeyboardModifiers modifiers);
    void doubleClicked();

private:
    friend class DesignerOverlay;
    enum class Drag { None, Pending, Moving, Resizing, Band };

    void mousePress(QMouseEvent* e);
    void mouseMove(QMouseEvent* e);
    void mouseRelease(QMouseEvent* e);
    void mouseDoubleClick(QMouseEvent* e);
    void keyPress(QKeyEvent* e);
    void keyRelease(QKeyEvent* e);
    void paint(QPainter& p) const;
    bool eventFilter(QObject* watched, QEvent* e) override;

    void cancelDrag();
    void selectNeighbour(int step);
    bool isComponent(QWidget* w) const;
    void repaintAround(const QRect& a, const QRect& b);
    void prune();
    void updateCursor(const QPoint& pos);

    QPointer<QWidget> m_control;
    QPointer<DesignerOverlay> m_overlay;
    bool m_active = false;
    bool m_locked = false;
    QList<QPointer<QWidget>> m_selection;

    Drag m_drag = Drag::None;
    QPointer<QWidget> m_dragged;
    Handle m_handle = NoHandle;
    QPoint m_pressPos;
    QRect m_startGeometry;
    QRect m_band;
    QPoint m_hintOffset;
};

} // namespace kestrova
