#include "editor/controls/EffectListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

namespace kestrova {

namespace {

// Keeps the closed list's text in the colour of its selected row, whatever
// selected it (the operator, or a loader with the list's signals blocked).
class ClosedListColor : public QObject {
public:
    explicit ClosedListColor(QComboBox* list) : QObject(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* list = qobject_cast<QComboBox*>(watched)) {
                const QColor c = list->currentIndex() >= 0 ? EffectRowTextColor(list->currentIndex())
                                                           : QApplication::palette(list).color(QPalette::ButtonText);
                if (list->palette().color(QPalette::ButtonText) != c) {
                    QPalette p = list->palette();
                    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                        for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::Text})
                            p.setColor(g, r, c);
                    list->setPalette(p);
                }
            }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

QColor EffectRowTextColor(int row)
{
    const bool blue = (row >= 3 && row <= 9) || (row >= 18 && row <= 29);
    return blue ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

void TEffectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    painter->save();
    // The row's own background, its bottom one pixel up; the text at the
    // left edge, one pixel down.
    QRect r = option.rect;
    r.setBottom(r.bottom() - 1);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    painter->setFont(option.font);
    painter->setPen(EffectRowTextColor(index.row()));
    painter->drawText(r.adjusted(0, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void OwnerDrawEffectList(QComboBox* list)
{
    if (!list)
        return;
    list->setItemDelegate(new TEffectListDelegate(list));
    new ClosedListColor(list);
}

} // namespace kestrova
