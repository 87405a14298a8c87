/*
 * Lets the user select, move and size the child widgets of one design control through a
 * transparent overlay that lies above them, takes their mouse and key input and paints the
 * handles, rubber band and size hint. setDesignControl makes the overlay and installs the designer
 * as event filter on the control and each child added to it, so the overlay is raised back on top
 * and the selection is pruned when children go. The selection is a list of weak pointers.
 * mousePress chooses a drag mode (sizing by a handle, a pending move, or a rubber band), mouseMove
 * applies it to the geometry taken at the press, mouseRelease ends it and emits changed when the
 * geometry differs, and cancelDrag puts a moved or sized component back. Locking stops moving and
 * sizing but not selecting.
 */
#include "editor/surface/Designer.h"

#include <QApplication>
#include <QChildEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace kestrova {

// A single selection on a focused overlay gets black handles with cyan borders; a multiple
// selection cyan ones; a locked designer grey ones; an unfocused overlay black ones.
const QColor TDesigner::HandleColor = QColor(0, 0, 0);
const QColor TDesigner::HandleBorderColor = QColor(0, 255, 255);
const QColor TDesigner::MultiSelectHandleColor = QColor(0, 255, 255);
const QColor TDesigner::MultiSelectHandleBorderColor = QColor(0, 255, 255);
const QColor TDesigner::InactiveHandleColor = QColor(0, 0, 0);
const QColor TDesigner::InactiveHandleBorderColor = QColor(0, 255, 255);
const QColor TDesigner::LockedHandleColor = QColor(128, 128, 128);

// The glass over the design control: it takes the input for the designer
// and paints what the designer shows.
class DesignerOverlay : public QWidget {
public:
    // The overlay paints only what the designer paints; mouse tracking lets moves without a button
    // reach updateCursor, and a click gives it the keys.
    DesignerOverlay(TDesigner* designer, QWidget* parent) : QWidget(parent), m_designer(designer)
    {
        setObjectName(QStringLiteral("LMDDesigner_Overlay"));
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setContextMenuPolicy(Qt::NoContextMenu); // the menu of the surface around it
    }

protected:
    bool event(QEvent* e) override
    {
        // The glass takes the mouse for the components under it: their tool
        // tips are shown from here.
        if (e->type() == QEvent::ToolTip) {
            // The topmost component under the mouse supplies the tip, for a zone image its bounds
            // notice; passing its geometry hides the tip once the mouse leaves it, and returning
            // true keeps the overlay's own tip from showing.
            auto* help = static_cast<QHelpEvent*>(e);
            const QWidget* component = m_designer->componentAt(help->pos());
            if (component && !component->toolTip().isEmpty())
                QToolTip::showText(help->globalPos(), component->toolTip(), this, component->geometry());
            else
                QToolTip::hideText();
            return true;
        }
        // Tab belongs to the designer, not to the focus chain.
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // QWidget::event would use Tab to move focus before keyPressEvent saw it, so it is
            // handed on here.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                keyPressEvent(k);
                return true;
            }
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_designer->paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override { m_designer->mousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { m_designer->mouseMove(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { m_designer->mouseRelease(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { m_designer->mouseDoubleClick(e); }
    void keyPressEvent(QKeyEvent* e) override { m_designer->keyPress(e); }
    void keyReleaseEvent(QKeyEvent* e) override { m_designer->keyRelease(e); }
    void focusOutEvent(QFocusEvent* e) override
    {
        // The handle colours depend on the overlay's focus, so a focus change repaints them.
        QWidget::focusOutEvent(e);
        update();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        update();
    }

private:
    TDesigner* m_designer;
};

TDesigner::TDesigner(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("LMDDesigner")); }

TDesigner::~TDesigner() = default;

QWidget* TDesigner::overlay() const { return m_overlay.data(); }

void TDesigner::setDesignControl(QWidget* control)
{
    // Switching controls drops the old overlay, the selection and any drag; the new overlay is
    // visible only while the designer is active.
    if (m_control == control)
        return;
    if (m_control)
        m_control->removeEventFilter(this);
    delete m_overlay.data();
    m_selection.clear();
    m_drag = Drag::None;
    m_control = control;
    if (!control)
        return;
    m_overlay = new DesignerOverlay(this, control);
    m_overlay->setGeometry(control->rect());
    m_overlay->setVisible(m_active);
    m_overlay->raise();
    control->installEventFilter(this);
}

void TDesigner::setActive(bool on)
{
    // Hiding the overlay stops the designer's input; a move or size in progress is put back.
    m_active = on;
    if (m_overlay) {
        m_overlay->setVisible(on);
        m_overlay->raise();
    }
    if (!on)
        cancelDrag();
}

// Watches the control and every child added to it, and always passes the event on, so nothing is
// filtered out.
bool TDesigner::eventFilter(QObject* watched, QEvent* e)
{
    // A component raised above the others: the overlay goes back on top.
    if (watched != m_control && e->type() == QEvent::ZOrderChange && m_overlay && m_control
        && !m_control->children().isEmpty() && m_control->children().last() != m_overlay.data())
        m_overlay->raise();
    if (watched == m_control && m_overlay) {
        switch (e->type()) {
        case QEvent::Resize:
            // The overlay keeps the control's size so it covers every component.
            m_overlay->setGeometry(m_control->rect());
            break;
        case QEvent::ChildAdded:
            // A new component comes on top of the stack: the overlay stays above it.
            if (QObject* child = static_cast<QChildEvent*>(e)->child(); child != m_overlay.data()) {
                // The child gets the filter too, so its later raise (a ZOrderChange) is seen and
                // the overlay raised above it.
                child->installEventFilter(this);
                m_overlay->raise();
            }
            break;
        case QEvent::ChildRemoved:
            prune();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, e);
}

bool TDesigner::isComponent(QWidget* w) const
{
    // A component is a direct child widget of the control other than the overlay; unlike
    // components(), hidden ones count.
    return w && m_control && w != m_overlay.data() && w->parentWidget() == m_control;
}

QList<QWidget*> TDesigner::components() const
{
    QList<QWidget*> out;
    if (!m_control)
        return out;
    // Children are listed in stacking order, bottom first, so componentAt walks from the end to
    // find the topmost one.
    for (QObject* o : m_control->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != m_overlay.data() && !w->isHidden())
            out << w;
    }
    return out;
}

QWidget* TDesigner::componentAt(const QPoint& pos) const
{
    const QList<QWidget*> list = components();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->geometry().contains(pos))
            return *it;
    return nullptr;
}

void TDesigner::bringToFront(QWidget* component)
{
    if (!isComponent(component))
        return;
    // Raising the component puts it over the overlay, so the overlay is raised after it.
    component->raise();
    if (m_overlay)
        m_overlay->raise();
}

// ---- selection --------------------------------------------------------------------

void TDesigner::prune()
{
    // The size is kept so the overlay is repainted only when an entry was dropped; a drag whose
    // widget is gone ends.
    const qsizetype before = m_selection.size();
    m_selection.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (m_dragged.isNull() && (m_drag == Drag::Moving || m_drag == Drag::Resizing || m_drag == Drag::Pending))
        m_drag = Drag::None;
    if (before != m_selection.size() && m_overlay)
        m_overlay->update();
}

QList<QWidget*> TDesigner::selection() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_selection)
        if (w)
            out << w.data();
    return out;
}

QWidget* TDesigner::firstSelected() const
{
    for (const QPointer<QWidget>& w : m_selection)
        if (w)
            return w.data();
    return nullptr;
}

void TDesigner::setSelection(const QList<QWidget*>& list)
{
    // A drag in progress is put back first. Only the control or its components enter, duplicates
    // once; selectionChanged is emitted even when the list is the same.
    cancelDrag();
    m_selection.clear();
    for (QWidget* w : list)
        if (w && (w == m_control || isComponent(w)) && !m_selection.contains(w))
            m_selection << QPointer<QWidget>(w);
    if (m_overlay)
        m_overlay->update();
    Q_EMIT selectionChanged();
}

void TDesigner::select(QWidget* componentOrControl)
{
    // A null argument clears the selection.
    setSelection(componentOrControl ? QList<QWidget*>{componentOrControl} : QList<QWidget*>{});
}

void TDesigner::clearSelection() { setSelection({}); }

void TDesigner::selectNeighbour(int step)
{
    const QList<QWidget*> list = components();
    if (list.isEmpty())
        return;
    const qsizetype at = list.indexOf(firstSelected());
    // Wraps round in stacking order: with 3 components and the last selected, +1 gives (2 + 1 + 3)
    // % 3 = 0; with none selected, +1 picks the first and -1 the last.
    qsizetype next = at < 0 ? (step > 0 ? 0 : list.size() - 1) : (at + step + list.size()) % list.size();
    select(list[next]);
}

void TDesigner::lockAll(bool on)
{
    if (m_locked == on)
        return;
    m_locked = on;
    // Locking puts back a move or size in progress.
    if (on)
        cancelDrag();
    if (m_overlay)
        m_overlay->update();
}

// ---- geometry -----------------------------------------------------------------------

QRect TDesigner::clampedGeometry(const QRect& g, bool keepSize) const
{
    // With no control the rectangle is returned unchanged.
    if (!m_control)
        return g;
    const int pw = m_control->width();
    const int ph = m_control->height();
    if (keepSize) {
        // Only moved, never resized: on a panel 100 wide, x 90 with width 20 becomes x 80; a
        // rectangle wider than the panel goes to 0.
        QRect r = g;
        r.moveLeft(std::clamp(g.x(), 0, std::max(0, pw - g.width())));
        r.moveTop(std::clamp(g.y(), 0, std::max(0, ph - g.height())));
        return r;
    }
    // Every edge inside the control, at least one pixel each way.
    const int l = std::clamp(g.x(), 0, std::max(0, pw - 1));
    // Example, panel 100 wide: x -5 with width 20 gives left 0 and right 15, so width 15.
    const int t = std::clamp(g.y(), 0, std::max(0, ph - 1));
    const int r = std::clamp(g.x() + g.width(), l + 1, std::max(l + 1, pw));
    const int b = std::clamp(g.y() + g.height(), t + 1, std::max(t + 1, ph));
    return QRect(l, t, r - l, b - t);
}

QRect TDesigner::placeComponent(QWidget* c, const QRect& geometry)
{
    if (!isComponent(c))
        return QRect();
    const QRect old = c->geometry();
    // An unchanged size means a move, which is shifted back inside rather than cut.
    const QRect g = clampedGeometry(geometry, geometry.size() == old.size());
    if (g != old) {
        c->setGeometry(g);
        // Both the old and new places are repainted so the handles at the old place are erased.
        repaintAround(old, g);
    }
    return g;
}

bool TDesigner::setComponentGeometry(QWidget* c, const QRect& geometry)
{
    // Returns false only when locked or c is not a component; changed is emitted only when the
    // clamped geometry differs.
    if (m_locked || !isComponent(c))
        return false;
    const QRect old = c->geometry();
    if (placeComponent(c, geometry) != old)
        Q_EMIT changed();
    return true;
}

bool TDesigner::moveComponent(QWidget* c, const QPoint& topLeft)
{
    if (!isComponent(c))
        return false;
    return setComponentGeometry(c, QRect(topLeft, c->size()));
}

void TDesigner::repaintAround(const QRect& a, const QRect& b)
{
    if (!m_overlay)
        return;
    const int m = kHandleSize + 40; // handles and the size hint beside them
    m_overlay->update(a.adjusted(-m, -m, m, m).united(b.adjusted(-m, -m, m, m)));
}

// ---- handles ------------------------------------------------------------------------

QRect TDesigner::handleRect(QWidget* c, Handle h) const
{
    // Handles exist only for selected components; otherwise the empty rectangle contains no point.
    if (!m_control || h == NoHandle || !isComponent(c) || !m_selection.contains(c))
        return QRect();
    const QRect g = c->geometry();
    // Right and bottom are the last pixels inside: a zone at (10, 10) of 20 x 10 has r 29, b 19,
    // centre (19, 14).
    const int l = g.left(), r = g.left() + g.width() - 1, t = g.top(), b = g.top() + g.height() - 1;
    const int cx = l + (r - l) / 2, cy = t + (b - t) / 2;
    QPoint centre;
    switch (h) {
    case TopLeft: centre = {l, t}; break;
    case Top: centre = {cx, t}; break;
    case TopRight: centre = {r, t}; break;
    case Right: centre = {r, cy}; break;
    case BottomRight: centre = {r, b}; break;
    case Bottom: centre = {cx, b}; break;
    case BottomLeft: centre = {l, b}; break;
    case Left: centre = {l, cy}; break;
    case NoHandle: break;
    }
    QRect box(centre.x() - kHandleSize / 2, centre.y() - kHandleSize / 2, kHandleSize, kHandleSize);
    // A handle at the edge of the panel is pushed inside it, so it can always be taken.
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, m_control->width() - kHandleSize)));
    box.moveTop(std::clamp(box.top(), 0, std::max(0, m_control->height() - kHandleSize)));
    return box;
}

TDesigner::Handle TDesigner::handleAt(const QPoint& pos) const
{
    const QList<QWidget*> sel = selection();
    // Handles can be taken only in a single selection of a component; those painted in a multiple
    // selection give NoHandle.
    if (sel.size() != 1 || sel[0] == m_control)
        return NoHandle;
    // Corners before edges: on a small zone they overlap.
    for (Handle h : {BottomRight, TopLeft, TopRight, BottomLeft, Right, Bottom, Left, Top})
        if (handleRect(sel[0], h).contains(pos))
            return h;
    return NoHandle;
}

void TDesigner::paint(QPainter& p) const
{
    const QList<QWidget*> sel = selection();
    const bool multi = sel.size() > 1;
    const bool focused = m_overlay && m_overlay->hasFocus();
    for (QWidget* c : sel) {
        if (c == m_control)
            continue;
        // A multiple selection is checked before locking, and locking before focus.
        QColor fill = HandleColor, border = HandleBorderColor;
        if (multi) {
            fill = MultiSelectHandleColor;
            border = MultiSelectHandleBorderColor;
        } else if (m_locked) {
            fill = LockedHandleColor;
            border = InactiveHandleBorderColor;
        } else if (!focused) {
            fill = InactiveHandleColor;
            border = InactiveHandleBorderColor;
        }
        p.setPen(QPen(border, 1));
        p.setBrush(fill);
        for (int h = TopLeft; h <= Left; ++h)
            p.drawRect(handleRect(c, Handle(h)).adjusted(0, 0, -1, -1));
    }
    if (m_drag == Drag::Band && !m_band.isEmpty()) {
        p.setPen(QPen(HandleBorderColor, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_band.adjusted(0, 0, -1, -1));
    }
    // The size hint beside the component being moved or sized.
    if ((m_drag == Drag::Moving || m_drag == Drag::Resizing) && m_dragged) {
        const QRect g = m_dragged->geometry();
        // The position adds the hint offset, which the design surface sets to its border: a zone
        // at (6, 2) with border 4 shows "10, 6".
        const QString text = m_drag == Drag::Moving
                                 ? QStringLiteral("%1, %2").arg(g.x() + m_hintOffset.x()).arg(g.y() + m_hintOffset.y())
                                 : QStringLiteral("%1 \u00d7 %2").arg(g.width()).arg(g.height());
        QFont f = p.font();
        f.setPixelSize(10);
        p.setFont(f);
        const QRect box = p.fontMetrics().boundingRect(text).adjusted(-2, -1, 2, 1);
        QRect at(QPoint(g.right() + 4, g.bottom() + 4), box.size());
        // The hint is kept inside the overlay near the right and bottom edges.
        at.moveLeft(std::clamp(at.left(), 0, std::max(0, m_overlay->width() - at.width())));
        at.moveTop(std::clamp(at.top(), 0, std::max(0, m_overlay->height() - at.height())));
        p.fillRect(at, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawText(at, Qt::AlignCenter, text);
    }
}

// ---- mouse ----------------------------------------------------------------------------

void TDesigner::mousePress(QMouseEvent* e)
{
    // Other buttons, and any press while inactive, are passed on.
    if (!m_active || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    if (m_overlay)
        m_overlay->setFocus(Qt::MouseFocusReason);
    // A half-done drag is put back before a new press begins.
    cancelDrag();
    const QPoint pos = e->position().toPoint();
    m_pressPos = pos;
    const Handle h = handleAt(pos);
    // A handle wins over the component under it; firstSelected is that component, since handleAt
    // answers only for a single selection.
    if (h != NoHandle && !m_locked) {
        m_drag = Drag::Resizing;
        m_handle = h;
        m_dragged = firstSelected();
        m_startGeometry = m_dragged->geometry();
        return;
    }
    QWidget* c = componentAt(pos);
    if (!c) {
        // A press on empty panel starts a rubber band, also while locked.
        m_drag = Drag::Band;
        m_band = QRect(pos, QSize(0, 0));
        return;
    }
    if (!selection().contains(c)) {
        // Shift adds to the selection and drops the control from it; a press on a component
        // already selected keeps the selection, but only that component is dragged.
        if (e->modifiers() & Qt::ShiftModifier) {
            QList<QWidget*> list = selection();
            list.removeAll(m_control.data());
            setSelection(list << c);
        } else {
            select(c);
        }
    }
    // The selection handler may have locked the designer or chosen another selection.
    if (m_locked || !selection().contains(c))
        return;
    // Pending turns into a move only once the mouse has gone kDragThreshold away.
    m_drag = Drag::Pending;
    m_dragged = c;
    m_startGeometry = c->geometry();
}

void TDesigner::mouseMove(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (!(e->buttons() & Qt::LeftButton)) {
        updateCursor(pos);
        return;
    }
    // Each move applies the whole offset to the geometry taken at the press, so rounding never
    // builds up.
    const QPoint d = pos - m_pressPos;
    switch (m_drag) {
    case Drag::None:
        return;
    case Drag::Pending:
        if (d.manhattanLength() < kDragThreshold || !m_dragged)
            return;
        m_drag = Drag::Moving;
        [[fallthrough]];
    case Drag::Moving:
        if (m_dragged)
            placeComponent(m_dragged, m_startGeometry.translated(d));
        break;
    case Drag::Resizing: {
        if (!m_dragged)
            return;
        int l = m_startGeometry.x(), t = m_startGeometry.y();
        int r = l + m_startGeometry.width(), b = t + m_startGeometry.height();
        // An edge stops one pixel before the opposite one: left 10, right 30, the left handle
        // dragged +40 gives left 29, width 1.
        if (m_handle == TopLeft || m_handle == Left || m_handle == BottomLeft)
            l = std::min(l + d.x(), r - 1);
        if (m_handle == TopRight || m_handle == Right || m_handle == BottomRight)
            r = std::max(r + d.x(), l + 1);
        if (m_handle == TopLeft || m_handle == Top || m_handle == TopRight)
            t = std::min(t + d.y(), b - 1);
        if (m_handle == BottomLeft || m_handle == Bottom || m_handle == BottomRight)
            b = std::max(b + d.y(), t + 1);
        // The size changes here, so placeComponent clamps each edge into the control.
        placeComponent(m_dragged, QRect(l, t, r - l, b - t));
        break;
    }
    case Drag::Band: {
        const QRect old = m_band;
        // Normalised so a band dragged up or left still has a positive size.
        m_band = QRect(m_pressPos, pos).normalized();
        repaintAround(old, m_band);
        break;
    }
    }
}

void TDesigner::mouseRelease(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const Drag drag = m_drag;
    // The drag mode is cleared before any signal, so a handler sees no drag in progress.
    m_drag = Drag::None;
    switch (drag) {
    case Drag::Moving:
    case Drag::Resizing:
        if (m_overlay)
            m_overlay->update();
        // changed comes only when the geometry differs from the press; a zone dragged back to its
        // start emits nothing, and a press with no move ends quietly.
        if (m_dragged && m_dragged->geometry() != m_startGeometry)
            Q_EMIT changed();
        break;
    case Drag::Band: {
        const QRect band = m_band;
        m_band = QRect();
        if (m_overlay)
            m_overlay->update();
        // A band smaller than the threshold in both directions counts as a click on the empty
        // panel and selects the control, which gets no handles.
        if (band.width() < kDragThreshold && band.height() < kDragThreshold) {
            select(m_control); // a click on the empty panel
            break;
        }
        QList<QWidget*> hit;
        // A component needs only to touch the band, not lie inside it; hidden ones are left out.
        for (QWidget* c : components())
            if (c->geometry().intersects(band))
                hit << c;
        if (hit.isEmpty())
            select(m_control);
        else
            setSelection(hit);
        break;
    }
    default:
        break;
    }
    m_dragged = nullptr;
}

void TDesigner::mouseDoubleClick(QMouseEvent* e)
{
    if (!m_active || e->button() != Qt::LeftButton)
        return;
    // The press before it has already selected the component under the mouse.
    e->accept();
    Q_EMIT doubleClicked();
}

void TDesigner::updateCursor(const QPoint& pos)
{
    if (!m_overlay)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // While locked the cursor stays an arrow; over a selected component without a handle it shows
    // the move cursor.
    if (!m_locked) {
        switch (handleAt(pos)) {
        case TopLeft:
        case BottomRight: shape = Qt::SizeFDiagCursor; break;
        case TopRight:
        case BottomLeft: shape = Qt::SizeBDiagCursor; break;
        case Left:
        case Right: shape = Qt::SizeHorCursor; break;
        case Top:
        case Bottom: shape = Qt::SizeVerCursor; break;
        case NoHandle:
            if (QWidget* c = componentAt(pos); c && selection().contains(c))
                shape = Qt::SizeAllCursor;
            break;
        }
    }
    m_overlay->setCursor(shape);
}

void TDesigner::cancelDrag()
{
    // placeComponent emits no changed, so a move or size put back leaves no trace; a pending press
    // is just dropped.
    if ((m_drag == Drag::Moving || m_drag == Drag::Resizing) && m_dragged)
        placeComponent(m_dragged, m_startGeometry);
    const bool band = m_drag == Drag::Band;
    m_drag = Drag::None;
    m_dragged = nullptr;
    m_band = QRect();
    if (band && m_overlay)
        m_overlay->update();
}

// ---- keys -----------------------------------------------------------------------------

void TDesigner::keyPress(QKeyEvent* e)
{
    int key = e->key();
    // keyDown goes out for every key before the designer reacts, Escape and Tab included.
    Q_EMIT keyDown(key, e->modifiers());
    e->accept();
    if (key == 0)
        return;
    switch (key) {
    case Qt::Key_Escape:
        cancelDrag();
        break;
    case Qt::Key_Tab:
        selectNeighbour(+1);
        break;
    case Qt::Key_Backtab:
        selectNeighbour(-1);
        break;
    default:
        // Other keys are ignored so they go on to the parent widgets.
        e->ignore();
        break;
    }
}

void TDesigner::keyRelease(QKeyEvent* e)
{
    int key = e->key();
    Q_EMIT keyUp(key, e->modifiers());
    // Only a release with key 0 is accepted; the others go on to the parent widgets.
    e->setAccepted(key == 0);
}

} // namespace kestrova
