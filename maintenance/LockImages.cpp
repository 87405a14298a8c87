/*
 * Draws the padlock pictures of the lock screen button with QPainter and wraps them in an icon
 * engine that picks a picture each time it paints. DrawLockImage renders a closed or open padlock
 * into a transparent square image. LockIconEngine calls showsUnlock on every paint, so the icon
 * follows the button's current caption without being replaced. The engine holds the action through
 * a QPointer, so a deleted action falls back to the closed padlock.
 */
#include "maintenance/LockImages.h"

#include "model/Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace kestrova {

namespace {

// All geometry is given as fractions of r's width and height, so the shapes scale to any size; at
// 32 px the shackle pen is max(1.5, 3.52) = 3.52 wide and its legs stand at x 8.96 and 23.04.
void drawPadlock(QPainter& p, const QRectF& r, bool open)
{
    const qreal w = r.width();
    const qreal h = r.height();
    // The shackle: a thick arc above the body; an open lock lifts it and
    // swings its right leg free.
    QPen shackle(QColor(90, 90, 100), std::max<qreal>(1.5, w * 0.11), Qt::SolidLine, Qt::FlatCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    const qreal left = r.left() + w * 0.28;
    const qreal right = r.left() + w * 0.72;
    const qreal bodyTop = r.top() + h * 0.46;
    // An open lock raises the arc by 14% of the height, which is 4.48 px at 32 px.
    const qreal lift = open ? h * 0.14 : 0;
    const QRectF arc(left, r.top() + h * 0.08 - lift, right - left, h * 0.5);
    QPainterPath path;
    path.moveTo(left, bodyTop);
    path.lineTo(left, arc.center().y());
    // Starts at the left end (180 degrees) and sweeps -180 degrees, clockwise on screen, over the
    // top to the right end.
    path.arcTo(arc, 180, -180);
    // Closed, the right leg returns to the body top; open, it stops 4% of the height below the
    // arc's middle and leaves a gap above the body.
    path.lineTo(right, open ? arc.center().y() + h * 0.04 : bodyTop);
    p.drawPath(path);
    // The body.
    const QRectF body(r.left() + w * 0.16, bodyTop, w * 0.68, h * 0.46);
    p.setPen(QPen(QColor(120, 80, 0), std::max<qreal>(1.0, w * 0.04)));
    p.setBrush(open ? QColor(120, 200, 90) : QColor(235, 180, 40));
    p.drawRoundedRect(body, w * 0.07, w * 0.07);
    // The keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    const QPointF c(body.center().x(), body.top() + body.height() * 0.42);
    p.drawEllipse(c, w * 0.06, w * 0.06);
    p.drawRect(QRectF(c.x() - w * 0.025, c.y(), w * 0.05, body.height() * 0.32));
}

bool showsUnlock(const QAction* button)
{
    if (!button)
        return false;
    // When the action carries the English caption as a property, that caption is compared, so the
    // check does not depend on the UI language; otherwise the shown text is compared with the
    // translated caption.
    const QVariant english = button->property("kestrovaText");
    if (english.isValid())
        return english.toString() == QLatin1String("Unlock Screen");
    return button->text() == ktr("Unlock Screen");
}

class LockIconEngine final : public QIconEngine {
public:
    explicit LockIconEngine(QAction* button) : m_button(button) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The image is square at the smaller side and centred in rect; a 40×32 rect draws a 32 px
        // image offset by (4, 0).
        const int size = std::min(rect.width(), rect.height());
        QImage img = DrawLockImage(showsUnlock(m_button) ? kUnlockImage : kLockImage, size);
        // A disabled icon is drawn in grey levels.
        if (mode == QIcon::Disabled)
            img = img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter->drawImage(QRect(rect.topLeft() + QPoint((rect.width() - size) / 2, (rect.height() - size) / 2),
                                 QSize(size, size)),
                           img);
    }
    // Renders through paint onto a transparent pixmap, so both ways of drawing the icon share one
    // code path.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // Copies keep the same action, so every copy of the icon still follows that button's caption.
    QIconEngine* clone() const override { return new LockIconEngine(m_button); }
    QString key() const override { return QStringLiteral("kestrova-lock"); }

private:
    // Becomes null when the action is destroyed; showsUnlock then returns false and the closed
    // padlock is drawn.
    QPointer<QAction> m_button;
};

} // namespace

QImage DrawLockImage(int imageIndex, int size)
{
    // Sizes below 8, including zero and negative ones, are raised to 8, so the image is never
    // empty.
    size = std::max(size, 8);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Any index other than kUnlockImage draws the closed padlock.
    drawPadlock(p, QRectF(0, 0, size, size), imageIndex == kUnlockImage);
    return img;
}

// QIcon takes ownership of the engine and deletes it with the icon.
QIcon LockScreenButtonIcon(QAction* button) { return QIcon(new LockIconEngine(button)); }

} // namespace kestrova
