/*
 * Keeps a zone's picture and its bounds notice, and paints the picture unscaled at the top left
 * over black, repainting whenever a new picture is set.
 */
#include "editor/surface/AreaImage.h"

#include <QPaintEvent>
#include <QPainter>

namespace kestrova {

TAreaImage::TAreaImage(QWidget* parent) : QWidget(parent)
{
    // The paint event fills every exposed pixel with black first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The designer's overlay takes the mouse for every zone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAreaImage::setPicture(const QImage& picture)
{
    Picture = picture;
    update();
}

void TAreaImage::setBoundsCut(const QString& notice)
{
    m_boundsCut = notice;
    setToolTip(notice);
}

void TAreaImage::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::black);
    p.drawImage(0, 0, Picture);
}

} // namespace kestrova
