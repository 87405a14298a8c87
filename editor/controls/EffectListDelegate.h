#pragma once
// The owner-drawn effect lists of the dynamic, dynamic 2 and image/text zone
// sheets (and the image/text sheet's hidden clearing-style list): the text
// of rows 3 to 9 and 18 to 29 is blue, of every other row black, on the
// background the list gives the row (a selected row keeps its highlight).
// The closed list shows its selected row in the same colour.
#include <QColor>
#include <QStyledItemDelegate>

class QComboBox;

namespace kestrova {

// The text colour of an effect list row.
QColor EffectRowTextColor(int row);

class TEffectListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Draws the list's rows (its pop-up and its closed field) by the rule above.
void OwnerDrawEffectList(QComboBox* list);

} // namespace kestrova
