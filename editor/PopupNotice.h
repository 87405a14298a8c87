#pragma once
// The main window's notification pop-up: small frameless windows that slide
// up at the bottom right of the desktop, one above the other, and close by
// themselves after a few seconds. A click on any of them closes all.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kestrova {

class PopupNoticeWindow;

class PopupNotice : public QObject {
    Q_OBJECT
public:
    explicit PopupNotice(QObject* parent = nullptr);
    ~PopupNotice() override;

    // Settings of the pop-ups.
    int timeoutMs = 3000;
    QSize size = QSize(300, 100);
    QColor gradientFrom = QColor(153, 204, 255);
    QColor gradientTo = Qt::white;
    int scrollSpeed = 9;   // pixels per step of the slide-in
    int marginX = 16;      // start offset from the right edge of the desktop
    int marginY = 2;       // start offset from the bottom edge
    int textMargin = 2;

    // Shows one more pop-up; false (and nothing shown) when the desktop has
    // no room left beside the open ones.
    bool showNotice(const QString& title, const QString& text);
    // Closes every open pop-up.
    void closeAll();
    int openCount() const;
    QList<PopupNoticeWindow*> openWindows() const;

    // The desktop area to use (the available geometry of the primary screen
    // unless set, e.g. by tests).
    void setDesktopArea(const QRect& r) { m_area = r; }
    QRect desktopArea() const;

Q_SIGNALS:
    void clicked();

private:
    void prune();
    QList<QPointer<PopupNoticeWindow>> m_windows;
    QRect m_area;
};

class PopupNoticeWindow : public QWidget {
    Q_OBJECT
public:
    PopupNoticeWindow(PopupNotice& owner, const QString& title, const QString& text, const QRect& target);
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QRect target() const { return m_target; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void step();
    // The owner's settings, copied: a closed window may outlive its owner
    // until it is deleted, and its timers must not reach back.
    int m_scrollSpeed;
    int m_textMargin;
    QColor m_gradientFrom;
    QColor m_gradientTo;
    QString m_title;
    QString m_text;
    QRect m_target;
};

} // namespace kestrova
