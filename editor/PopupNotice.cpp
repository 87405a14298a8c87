/*
 * Places stacked notification windows at the bottom right of the desktop and tracks them.
 * showNotice finds a free spot above every open window, then creates a PopupNoticeWindow that
 * slides up toward that spot on a 10 ms timer and closes itself after timeoutMs. Windows delete
 * themselves on close, and the owner holds them through QPointer: prune drops the dead ones before
 * each placement, and openCount and openWindows skip them. A click on any window emits the owner's
 * clicked signal and then closes them all.
 */
#include "editor/PopupNotice.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace kestrova {

PopupNotice::PopupNotice(QObject* parent) : QObject(parent) {}

PopupNotice::~PopupNotice() { closeAll(); }

QRect PopupNotice::desktopArea() const
{
    // An area set with setDesktopArea wins, then the primary screen's available geometry, and
    // 1024x768 if there is no screen.
    if (m_area.isValid())
        return m_area;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

void PopupNotice::prune()
{
    m_windows.removeIf([](const QPointer<PopupNoticeWindow>& w) { return w.isNull(); });
}

int PopupNotice::openCount() const
{
    int n = 0;
    for (const auto& w : m_windows)
        if (!w.isNull())
            ++n;
    return n;
}

QList<PopupNoticeWindow*> PopupNotice::openWindows() const
{
    QList<PopupNoticeWindow*> out;
    for (const auto& w : m_windows)
        if (!w.isNull())
            out << w.data();
    return out;
}

bool PopupNotice::showNotice(const QString& title, const QString& text)
{
    prune();
    const QRect area = desktopArea();
    // Cascade: the new pop-up stands above the highest open one.
    int bottom = area.bottom() - marginY;
    for (const auto& w : m_windows)
        bottom = std::min(bottom, w->target().top() - 1);
    // The left edge is right minus marginX minus width plus 1. For example, 1919 - 16 - 300 + 1 =
    // 1604.
    const QRect target(area.right() - marginX - size.width() + 1, bottom - size.height() + 1, size.width(),
                       size.height());
    if (target.top() < area.top() || target.left() < area.left())
        return false; // no room left on the desktop
    auto* w = new PopupNoticeWindow(*this, title, text, target);
    // A click on any window closes every pop-up, not just the one clicked.
    connect(w, &PopupNoticeWindow::clicked, this, [this] {
        Q_EMIT clicked();
        closeAll();
    });
    m_windows << w;
    w->show();
    return true;
}

void PopupNotice::closeAll()
{
    // The list is copied and cleared before closing, so each window is closed exactly once,
    // through the copy.
    const auto windows = m_windows;
    m_windows.clear();
    for (const auto& w : windows)
        if (!w.isNull())
            w->close(); // deletes itself
}

PopupNoticeWindow::PopupNoticeWindow(PopupNotice& owner, const QString& title, const QString& text,
                                     const QRect& target)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_scrollSpeed(owner.scrollSpeed), m_textMargin(owner.textMargin), m_gradientFrom(owner.gradientFrom),
      m_gradientTo(owner.gradientTo), m_title(title), m_text(text), m_target(target)
{
    setObjectName(QStringLiteral("msnp_Main"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(target.size());
    // Slide up from the bottom edge of the desktop.
    const QRect area = owner.desktopArea();
    // The window starts 8 pixels above the desktop's bottom edge, or at its target if the target
    // is lower than that.
    move(target.left(), std::max(target.top(), area.bottom() - 8));
    auto* slide = new QTimer(this);
    slide->setInterval(10);
    // Every 10 ms the window moves up one step until it reaches its target. For example, at speed
    // 9 from 1071 to 978 that takes 11 steps.
    connect(slide, &QTimer::timeout, this, [this, slide] {
        step();
        if (y() <= m_target.top())
            slide->stop();
    });
    slide->start();
    // The close timer runs whether or not the slide has finished.
    QTimer::singleShot(owner.timeoutMs, this, &QWidget::close);
}

void PopupNoticeWindow::step()
{
    // The step is at least one pixel, so a speed of zero or less still reaches the target.
    const int speed = std::max(1, m_scrollSpeed);
    move(x(), std::max(m_target.top(), y() - speed));
}

void PopupNoticeWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_gradientFrom);
    g.setColorAt(1, m_gradientTo);
    p.fillRect(rect(), g);
    p.setPen(QColor(0x5a, 0x86, 0xb8));
    // The rectangle is shrunk by one pixel, so the right and bottom border lines fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // "Tahoma", falling back to the fonts of the interface language (the
    // application's face).
    QFont textFont = font();
    textFont.setFamilies(QStringList{QStringLiteral("Tahoma")} + textFont.families());
    textFont.setPointSize(9);
    QFont titleFont = textFont;
    titleFont.setBold(true);
    // The inner margin is textMargin plus 4; the default 2 gives 6 pixels.
    const int m = m_textMargin + 4;
    const QRect titleRect(m, m, width() - 2 * m, QFontMetrics(titleFont).height() + 2);
    p.setFont(titleFont);
    p.setPen(QColor(0x1a, 0x3a, 0x66));
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setFont(textFont);
    p.setPen(Qt::black);
    // The body text fills the space below the title, with the margin kept at the bottom.
    const QRect textRect(m, titleRect.bottom() + 2, width() - 2 * m, height() - titleRect.bottom() - 2 - m);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void PopupNoticeWindow::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    Q_EMIT clicked();
}

} // namespace kestrova
