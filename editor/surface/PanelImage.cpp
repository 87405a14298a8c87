/*
 * Shows a stored image over a panel colour, and fits that image to the panel's size each time the
 * panel paints.
 */
#include "editor/surface/PanelImage.h"

#include <QPaintEvent>
#include <QPainter>

namespace kestrova {

TPanelImage::TPanelImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Width and height can be 0 before layout, so the first glyph is at least 1 x 1.
    m_glyph = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    m_glyph.fill(Qt::black);
}

void TPanelImage::setGlyph(const QImage& glyph)
{
    m_glyph = glyph.convertToFormat(QImage::Format_RGB32);
    update();
}

void TPanelImage::setColor(const QColor& colour)
{
    m_color = colour;
    update();
}

void TPanelImage::fitGlyph()
{
    if (m_glyph.size() == size() || width() <= 0 || height() <= 0)
        return;
    QImage fitted(size(), QImage::Format_RGB32);
    fitted.fill(Qt::black);
    QPainter p(&fitted);
    p.drawImage(0, 0, m_glyph);
    m_glyph = fitted;
}

void TPanelImage::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), m_color);
    fitGlyph();
    // Only the exposed rectangle is copied, taken from the same coordinates of the glyph.
    p.drawImage(e->rect().topLeft(), m_glyph, e->rect());
}

} // namespace kestrova
