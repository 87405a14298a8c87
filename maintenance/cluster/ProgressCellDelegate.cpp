/*
 * Draws a grid cell's display number as a progress bar. A cell with no valid display data is
 * painted the default way. Otherwise the value is clamped to 0–100, a blue bar fills that share of
 * a white frame, and the percentage is drawn twice, once clipped to each part.
 */
#include "maintenance/cluster/ProgressCellDelegate.h"

#include <QPainter>

#include <algorithm>

namespace kestrova {

void TProgressCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Out-of-range values are pinned to the ends: 130 shows as 100% and −5 as 0%.
    const int percent = std::clamp(value.toInt(), 0, 100);
    const QRect frame = option.rect.adjusted(2, 2, -3, -3);
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    painter->fillRect(frame, Qt::white);
    QRect bar = frame;
    // Integer division rounds the width down: a frame 95 pixels wide at 50% gets a bar 47 pixels
    // wide.
    bar.setWidth(frame.width() * percent / 100);
    painter->fillRect(bar, QColor(0, 0, 255));
    painter->setPen(QColor(0, 0, 160));
    painter->drawRect(frame);
    // The percentage, readable on both parts of the bar.
    const QString text = QString::number(percent) + QLatin1Char('%');
    painter->setClipRect(bar);
    painter->setPen(Qt::white);
    painter->drawText(frame, Qt::AlignCenter, text);
    // This clip starts one pixel right of the bar and runs to the frame's right edge. At 0% the
    // bar is empty, bar.right() is one pixel left of the frame, and the whole text is drawn black.
    painter->setClipRect(QRect(bar.right() + 1, frame.top(), frame.right() - bar.right(), frame.height() + 1));
    painter->setPen(Qt::black);
    painter->drawText(frame, Qt::AlignCenter, text);
    painter->restore();
}

} // namespace kestrova
