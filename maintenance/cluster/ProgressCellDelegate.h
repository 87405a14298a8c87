#pragma once
// The progress cells of a grid: the cell's number (0 to 100, in its
// display role) drawn as a blue bar on white with the percentage on it.
#include <QStyledItemDelegate>

namespace kestrova {

class TProgressCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kestrova
