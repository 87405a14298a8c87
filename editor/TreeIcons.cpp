/*
 * Builds every picture by painting vector shapes, so no image files are loaded. Each drawing
 * function works in a 16 x 16 unit space, and render scales the painter to the pixmap size.
 * makeIcon runs the same drawing at several pixel sizes and packs the results into one QIcon. Node
 * icons are picked by the kind's category (group, screen, program or zone) and cached per kind.
 * Command icons are picked by name and cached per name. The state image is painted again on every
 * call.
 */
#include "editor/TreeIcons.h"

#include "editor/ProjectTreeKinds.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace kestrova {

namespace {

using DrawFn = std::function<void(QPainter&)>;

// Every picture is drawn in a 16 x 16 space and scaled to the pixmap.
QPixmap render(int size, const DrawFn& draw)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // One unit becomes size/16 pixels. At 24 px the factor is 1.5, so the point (8, 8) lands on
    // pixel (12, 12) and a 1-unit pen is 1.5 px wide.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pm;
}

QIcon makeIcon(const DrawFn& draw)
{
    QIcon icon;
    // Each size calls draw again instead of scaling one bitmap, so edges stay sharp. QIcon then
    // picks the pixmap nearest to the size it is asked for.
    for (int s : {16, 20, 24, 32, 48})
        icon.addPixmap(render(s, draw));
    return icon;
}

// Round caps and joins keep short strokes and corners from looking clipped at small sizes. The
// default width is one unit, which scales with the pixmap.
QPen pen(const QColor& c, double w = 1.0) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The text is centred in r. The font size sits in the same scaled space as the shapes, so the
// letter grows with the pixmap.
void letter(QPainter& p, const QRectF& r, const QString& text, const QColor& c, double pt, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// --- node pictures -------------------------------------------------------

void drawFolder(QPainter& p)
{
    p.setPen(pen(QColor(0x9a, 0x74, 0x10)));
    p.setBrush(QColor(0xf2, 0xc2, 0x4c));
    // The outline traces the back of the folder with its tab: a step up from (6, 3.5) to (7.5, 5).
    // The lighter rectangle drawn afterwards covers the lower part as the front flap.
    QPainterPath path;
    path.moveTo(1.5, 3.5);
    path.lineTo(6, 3.5);
    path.lineTo(7.5, 5);
    path.lineTo(14.5, 5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(QColor(0xfb, 0xda, 0x7a));
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

// When online, every LED dot is lit red and the status dot is green. When offline, the dots are
// grey and the status dot is red with a white cross.
void drawScreen(QPainter& p, bool online)
{
    // an LED panel on a stand
    p.setPen(pen(QColor(0x30, 0x30, 0x30)));
    p.setBrush(QColor(0x4a, 0x4a, 0x4a));
    p.drawRoundedRect(QRectF(0.5, 1.5, 15, 10), 1, 1);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(2, 3, 12, 7));
    const QColor led = online ? QColor(0xff, 0x3b, 0x2f) : QColor(0x70, 0x70, 0x70);
    p.setBrush(led);
    // The grid has 5 x 3 dots, spaced 2.3 units across and 2.2 down, so x runs from 3.4 to 12.6
    // and y from 4.4 to 8.8. Offline, only cells with an even x + y are drawn: 3 + 2 + 3 = 8 of
    // the 15 dots.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            if ((x + y) % 2 == 0 || online)
                p.drawEllipse(QPointF(3.4 + x * 2.3, 4.4 + y * 2.2), 0.65, 0.65);
    p.setPen(pen(QColor(0x50, 0x50, 0x50), 1.2));
    p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
    p.drawLine(QPointF(5, 14.2), QPointF(11, 14.2));
    // status dot
    p.setPen(pen(Qt::white, 0.8));
    p.setBrush(online ? QColor(0x2e, 0xb8, 0x3a) : QColor(0xd0, 0x30, 0x30));
    // The dot has radius 2.4 and its centre is at (13, 13), so it reaches 15.4 and sits over the
    // panel's lower-right corner like a badge.
    p.drawEllipse(QPointF(13, 13), 2.4, 2.4);
    if (!online) {
        p.setPen(pen(Qt::white, 0.9));
        p.drawLine(QPointF(12, 12), QPointF(14, 14));
        p.drawLine(QPointF(14, 12), QPointF(12, 14));
    }
}

// The sheet's top-right corner is cut from (10, 1.5) to (13.5, 5), and the fold triangle fills
// that cut. The caller's fold and line colours are what tell the program kinds apart.
void drawPage(QPainter& p, const QColor& fold, const QColor& lines)
{
    p.setPen(pen(QColor(0x60, 0x6c, 0x7c)));
    p.setBrush(Qt::white);
    QPainterPath path;
    path.moveTo(3, 1.5);
    path.lineTo(10, 1.5);
    path.lineTo(13.5, 5);
    path.lineTo(13.5, 14.5);
    path.lineTo(3, 14.5);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(fold);
    QPolygonF f;
    f << QPointF(10, 1.5) << QPointF(10, 5) << QPointF(13.5, 5);
    p.drawPolygon(f);
    p.setPen(pen(lines, 1.1));
    // There are three text lines, each running from x 5 to 11.5.
    for (double y : {7.0, 9.3, 11.6})
        p.drawLine(QPointF(5, y), QPointF(11.5, y));
}

void drawProgram(QPainter& p, int kind)
{
    // Every program kind gets the page in its own colours. Shared adds two rings over the lower
    // left. Dynamic adds a lightning bolt. Any other kind gets a grey page.
    switch (kind) {
    case NodeKind::ProgramNormal: drawPage(p, QColor(0x9c, 0xc3, 0xf0), QColor(0x2f, 0x6f, 0xc4)); break;
    case NodeKind::ProgramShared:
        drawPage(p, QColor(0xf5, 0xc0, 0x80), QColor(0xd0, 0x7a, 0x1a));
        // two linked rings: a copy on several screens
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0xc0, 0x50, 0x00), 1.4));
        p.drawEllipse(QPointF(3.6, 12), 2.6, 2.1);
        p.drawEllipse(QPointF(6.8, 12), 2.6, 2.1);
        break;
    case NodeKind::ProgramDynamic: {
        drawPage(p, QColor(0xd6, 0xb4, 0xf0), QColor(0x86, 0x4c, 0xc0));
        QPolygonF bolt;
        // The bolt's lowest point is at y 16, the bottom edge of the drawing space.
        bolt << QPointF(5.5, 8) << QPointF(2, 12.5) << QPointF(4.5, 12.5) << QPointF(3, 16) << QPointF(7.5, 11)
             << QPointF(5, 11) << QPointF(6.5, 8);
        p.setPen(pen(QColor(0x80, 0x50, 0x00), 0.7));
        p.setBrush(QColor(0xff, 0xc8, 0x20));
        p.drawPolygon(bolt);
        break;
    }
    default: drawPage(p, QColor(0xd0, 0xd0, 0xd0), QColor(0x80, 0x80, 0x80)); break;
    }
}

// This shared rounded frame sits behind the image-text, font and dynamic zone pictures. The
// temperature, humidity and noise pictures are drawn without it.
void zoneFrame(QPainter& p, const QColor& fill, const QColor& edge)
{
    p.setPen(pen(edge));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
}

void drawThermometer(QPainter& p, const QColor& c)
{
    p.setPen(pen(QColor(0x70, 0x20, 0x20)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 1, 3, 10), 1.5, 1.5);
    // The bulb and then the column use colour c. The column, from y 5 to 11, is drawn without a
    // pen so that it joins the tube to the bulb with no outline between them.
    p.setBrush(c);
    p.drawEllipse(QPointF(8, 12.3), 2.7, 2.7);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7.3, 5, 1.4, 6));
}

void drawDrop(QPainter& p)
{
    QPainterPath d;
    d.moveTo(8, 1.5);
    d.cubicTo(8, 1.5, 13, 7.5, 13, 10);
    // The arc starts at angle 0, the point (13, 10), and sweeps -180 degrees through the bottom
    // (8, 15) to (3, 10). The second curve then closes the drop back at its tip.
    d.arcTo(QRectF(3, 5, 10, 10), 0, -180);
    d.cubicTo(3, 7.5, 8, 1.5, 8, 1.5);
    p.setPen(pen(QColor(0x1a, 0x5c, 0xa8)));
    p.setBrush(QColor(0x4a, 0xa3, 0xf0));
    p.drawPath(d);
    p.setPen(pen(QColor(0xd8, 0xee, 0xff), 1.2));
    // drawArc takes angles in sixteenths of a degree. This draws a 70-degree highlight that starts
    // at the left of the small circle.
    p.drawArc(QRectF(5, 8, 5, 5), 180 * 16, 70 * 16);
}

void drawNoise(QPainter& p)
{
    // a speaker with sound waves
    QPolygonF spk;
    spk << QPointF(1.5, 6) << QPointF(4, 6) << QPointF(7.5, 2.5) << QPointF(7.5, 13.5) << QPointF(4, 10)
        << QPointF(1.5, 10);
    p.setPen(pen(QColor(0x30, 0x50, 0x30)));
    p.setBrush(QColor(0x5c, 0xb8, 0x5c));
    p.drawPolygon(spk);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(0x2c, 0x8a, 0x2c), 1.2));
    // Both arcs span -50 to +50 degrees around the 3 o'clock direction, so the two waves open to
    // the right of the speaker.
    p.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5, 2.5, 9, 11), -50 * 16, 100 * 16);
}

void drawZone(QPainter& p, int kind)
{
    // Dynamic and dynamic2 share one branch and differ only in colours and label. "D2" uses size 6
    // so that two characters fit where the single "D" uses 8. Unknown zone kinds get a dotted
    // placeholder rectangle.
    switch (kind) {
    case NodeKind::ZoneImageText: {
        zoneFrame(p, QColor(0xe8, 0xf4, 0xff), QColor(0x3a, 0x6e, 0xa8));
        QPolygonF m;
        m << QPointF(2.5, 12.5) << QPointF(6.5, 7) << QPointF(9, 10) << QPointF(10.5, 8.5) << QPointF(13.5, 12.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3c, 0x9a, 0x48));
        p.drawPolygon(m);
        p.setBrush(QColor(0xf4, 0xb4, 0x20));
        p.drawEllipse(QPointF(11, 5.5), 1.5, 1.5);
        break;
    }
    case NodeKind::ZoneFont:
        zoneFrame(p, QColor(0xff, 0xf4, 0xe0), QColor(0xb0, 0x70, 0x20));
        letter(p, QRectF(1.5, 2, 13, 12), QStringLiteral("A"), QColor(0xc0, 0x30, 0x20), 8.5);
        break;
    case NodeKind::ZoneTemperature: drawThermometer(p, QColor(0xe0, 0x30, 0x30)); break;
    case NodeKind::ZoneHumidity: drawDrop(p); break;
    case NodeKind::ZoneNoise: drawNoise(p); break;
    case NodeKind::ZoneDynamic:
    case NodeKind::ZoneDynamic2: {
        const bool two = kind == NodeKind::ZoneDynamic2;
        zoneFrame(p, two ? QColor(0xf3, 0xe6, 0xff) : QColor(0xe4, 0xf7, 0xf0),
                  two ? QColor(0x7a, 0x3c, 0xb0) : QColor(0x1d, 0x87, 0x6a));
        letter(p, QRectF(1.5, 2, 13, 12), two ? QStringLiteral("D2") : QStringLiteral("D"),
               two ? QColor(0x7a, 0x3c, 0xb0) : QColor(0x1d, 0x87, 0x6a), two ? 6.0 : 8.0);
        break;
    }
    default: {
        zoneFrame(p, QColor(0xf0, 0xf0, 0xf0), QColor(0x80, 0x80, 0x80));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 5, 8, 6));
        break;
    }
    }
}

// --- command pictures ----------------------------------------------------

void drawPlus(QPainter& p, QPointF c, const QColor& col)
{
    // This is a coloured disc of radius 3.2 with a white edge and a white plus whose arms reach
    // 1.7 units. Centred at (12, 12), it covers the lower-right corner as a badge.
    p.setPen(pen(Qt::white, 0.8));
    p.setBrush(col);
    p.drawEllipse(c, 3.2, 3.2);
    p.setPen(pen(Qt::white, 1.4));
    p.drawLine(c + QPointF(-1.7, 0), c + QPointF(1.7, 0));
    p.drawLine(c + QPointF(0, -1.7), c + QPointF(0, 1.7));
}

// The head is built from the unit direction u and its normal n. The tip lies 1.5 beyond to, and
// the base lies 2.5 behind it, 2.6 to each side. For (8, 14) to (8, 4): u = (0, -1), the tip is
// (8, 2.5), and the base corners are (10.6, 6.5) and (5.4, 6.5).
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double w = 2.0)
{
    p.setPen(pen(c, w));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow has no direction, so only the line is drawn and the division by len is
    // skipped.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to + u * 1.5 << to - u * 2.5 + n * 2.6 << to - u * 2.5 - n * 2.6;
    p.setBrush(c);
    p.setPen(pen(c, 0.8));
    p.drawPolygon(head);
}

// Several commands reuse the node pictures, so tool bar and tree icons match. A name that matches
// no branch falls through to a plain grey square.
void drawCommand(QPainter& p, const QString& name)
{
    const QColor red(0xd0, 0x30, 0x30), green(0x2e, 0x9e, 0x3a), blue(0x2f, 0x6f, 0xc4);
    if (name == QLatin1String("program")) {
        drawPage(p, QColor(0x9c, 0xc3, 0xf0), blue);
        drawPlus(p, QPointF(12, 12), green);
    } else if (name == QLatin1String("shared")) {
        drawProgram(p, NodeKind::ProgramShared);
    } else if (name == QLatin1String("imagetext")) {
        drawZone(p, NodeKind::ZoneImageText);
    } else if (name == QLatin1String("font")) {
        drawZone(p, NodeKind::ZoneFont);
    } else if (name == QLatin1String("temperature")) {
        drawZone(p, NodeKind::ZoneTemperature);
    } else if (name == QLatin1String("humidity")) {
        drawZone(p, NodeKind::ZoneHumidity);
    } else if (name == QLatin1String("noise")) {
        drawZone(p, NodeKind::ZoneNoise);
    } else if (name == QLatin1String("dynamic")) {
        drawZone(p, NodeKind::ZoneDynamic);
    } else if (name == QLatin1String("dynamic2")) {
        drawZone(p, NodeKind::ZoneDynamic2);
    } else if (name == QLatin1String("delete")) {
        p.setPen(pen(red, 2.6));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    } else if (name == QLatin1String("up")) {
        drawArrow(p, QPointF(8, 14), QPointF(8, 4), blue, 2.2);
    } else if (name == QLatin1String("down")) {
        drawArrow(p, QPointF(8, 2), QPointF(8, 12), blue, 2.2);
    } else if (name == QLatin1String("new")) {
        drawPage(p, QColor(0xe0, 0xe0, 0xe0), QColor(0xa0, 0xa0, 0xa0));
        drawPlus(p, QPointF(12, 12), green);
    } else if (name == QLatin1String("open")) {
        drawFolder(p);
        drawArrow(p, QPointF(8, 12), QPointF(8, 6.5), blue, 1.6);
    } else if (name == QLatin1String("saveas")) {
        p.setPen(pen(QColor(0x20, 0x40, 0x70)));
        p.setBrush(QColor(0x3a, 0x6e, 0xb8));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(0xd8, 0xe4, 0xf4));
        p.drawRect(QRectF(4, 9.5, 8, 5));
    } else if (name == QLatin1String("send")) {
        QPolygonF plane;
        plane << QPointF(1, 7.5) << QPointF(15, 1.5) << QPointF(10.5, 14.5) << QPointF(7.5, 9.5);
        p.setPen(pen(QColor(0x15, 0x60, 0x30)));
        p.setBrush(QColor(0x3c, 0xb8, 0x5a));
        p.drawPolygon(plane);
        p.setPen(pen(QColor(0x15, 0x60, 0x30), 0.9));
        p.drawLine(QPointF(7.5, 9.5), QPointF(15, 1.5));
    } else if (name == QLatin1String("senddynamic")) {
        drawZone(p, NodeKind::ZoneDynamic);
        drawArrow(p, QPointF(8, 13.5), QPointF(14.5, 13.5), green, 1.6);
    } else if (name == QLatin1String("dynamic2props")) {
        drawZone(p, NodeKind::ZoneDynamic2);
        p.setPen(pen(QColor(0x50, 0x50, 0x50), 1.6));
        p.drawLine(QPointF(10, 15), QPointF(15, 10));
    } else if (name == QLatin1String("brightness")) {
        p.setPen(pen(QColor(0xe0, 0x90, 0x00), 1.3));
        // There are eight rays, one every 45 degrees (pi/4), each running from radius 4.6 to 6.8
        // around the centre (8, 8).
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265 / 4;
            p.drawLine(QPointF(8 + 4.6 * std::cos(a), 8 + 4.6 * std::sin(a)),
                       QPointF(8 + 6.8 * std::cos(a), 8 + 6.8 * std::sin(a)));
        }
        p.setBrush(QColor(0xff, 0xc8, 0x20));
        p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    } else if (name == QLatin1String("time")) {
        p.setPen(pen(QColor(0x30, 0x40, 0x60), 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(pen(QColor(0x30, 0x40, 0x60), 1.4));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    } else if (name == QLatin1String("poweron") || name == QLatin1String("poweroff")) {
        // Power on and power off share one drawing and differ only in colour: green or red.
        const QColor c = name == QLatin1String("poweron") ? green : red;
        p.setPen(pen(c, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.5, 3, 11, 11), 125 * 16, -250 * 16);
        p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
    } else if (name == QLatin1String("lock")) {
        p.setPen(pen(QColor(0x70, 0x60, 0x20), 1.6));
        p.setBrush(Qt::NoBrush);
        // The shackle is the upper half of an ellipse, from 0 to 180 degrees. The two short lines
        // extend its legs down into the body.
        p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
        p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
        p.setPen(pen(QColor(0x70, 0x60, 0x20)));
        p.setBrush(QColor(0xe8, 0xb8, 0x30));
        p.drawRoundedRect(QRectF(3, 7, 10, 7.5), 1, 1);
    } else if (name == QLatin1String("exit")) {
        p.setPen(pen(QColor(0x60, 0x40, 0x20)));
        p.setBrush(QColor(0xb0, 0x80, 0x50));
        p.drawRect(QRectF(2, 1.5, 7.5, 13));
        drawArrow(p, QPointF(7, 8), QPointF(13.5, 8), red, 1.8);
    } else if (name == QLatin1String("left") || name == QLatin1String("right") || name == QLatin1String("top")
               || name == QLatin1String("bottom")) {
        p.setPen(pen(QColor(0x40, 0x40, 0x40), 1.6));
        // The comma operator puts two calls in one branch: first the bar on the named edge, then
        // an arrow pointing at it. For "left", the bar is at x 2 and the arrow runs from x 14 to
        // 5.
        if (name == QLatin1String("left"))
            p.drawLine(QPointF(2, 2), QPointF(2, 14)), drawArrow(p, QPointF(14, 8), QPointF(5, 8), blue, 1.6);
        else if (name == QLatin1String("right"))
            p.drawLine(QPointF(14, 2), QPointF(14, 14)), drawArrow(p, QPointF(2, 8), QPointF(11, 8), blue, 1.6);
        else if (name == QLatin1String("top"))
            p.drawLine(QPointF(2, 2), QPointF(14, 2)), drawArrow(p, QPointF(8, 14), QPointF(8, 5), blue, 1.6);
        else
            p.drawLine(QPointF(2, 14), QPointF(14, 14)), drawArrow(p, QPointF(8, 2), QPointF(8, 11), blue, 1.6);
    } else {
        p.setPen(pen(QColor(0x80, 0x80, 0x80)));
        p.setBrush(QColor(0xd0, 0xd0, 0xd0));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
    }
}

} // namespace

// Pictures are cached per kind for the life of the program, so each kind is drawn once. Every
// group kind shares the folder. Only ScreenOnline draws the online screen, and every other screen
// kind draws the offline one. A kind in no category gives an empty icon, which is cached too.
QIcon nodeKindIcon(int kind)
{
    static QHash<int, QIcon> cache;
    auto it = cache.find(kind);
    if (it != cache.end())
        return *it;
    QIcon icon;
    if (isGroupKind(kind))
        icon = makeIcon(drawFolder);
    else if (isScreenKind(kind))
        icon = makeIcon([kind](QPainter& p) { drawScreen(p, kind == NodeKind::ScreenOnline); });
    else if (isProgramKind(kind))
        icon = makeIcon([kind](QPainter& p) { drawProgram(p, kind); });
    else if (isZoneKind(kind))
        icon = makeIcon([kind](QPainter& p) { drawZone(p, kind); });
    cache.insert(kind, icon);
    return icon;
}

QPixmap stateImage(int state)
{
    // Only NodeCheckState::Ticked draws the filled box with a tick. Any other value draws an empty
    // white box.
    const bool ticked = state == NodeCheckState::Ticked;
    // This one is not cached and is rendered at 16 px only.
    return render(16, [ticked](QPainter& p) {
        p.setPen(pen(ticked ? QColor(0x1f, 0x5f, 0xaf) : QColor(0x7a, 0x7a, 0x7a)));
        p.setBrush(ticked ? QColor(0x2f, 0x7f, 0xd8) : Qt::white);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
        if (ticked) {
            p.setPen(pen(Qt::white, 1.8));
            QPolygonF tick;
            tick << QPointF(4.8, 8.2) << QPointF(7, 10.5) << QPointF(11.3, 5.6);
            p.drawPolyline(tick);
        }
    });
}

QIcon commandIcon(const QString& name)
{
    // Unknown names are cached too, each holding its grey square.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QIcon icon = makeIcon([name](QPainter& p) { drawCommand(p, name); });
    cache.insert(name, icon);
    return icon;
}

} // namespace kestrova
