#include "editor/controls/ColorComboBox.h"

#include "model/Tables.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <iterator>

namespace kestrova {

namespace {

// The item names, in colour index order (item i is colour index i + 1).
const char* const kColorNames[] = {"clRed", "clLime", "clYellow", "clBlue", "clFuchsia", "clAqua", "clWhite"};

// Fills the item's rectangle with the brush its state gives (the selection
// colour for a selected item) and draws the swatch inside it.
void paintSwatch(QPainter& p, const QRect& r, const QBrush& background, const QString& name, const QPen& pen)
{
    p.save();
    p.fillRect(r, background);
    p.setPen(pen);
    p.setBrush(SwatchColor(name));
    p.drawRect(QRect(QPoint(r.left() + 4, r.top() + 1), QPoint(r.right() - 4, r.bottom() - 1)));
    p.restore();
}

class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QBrush bg = selected ? option.palette.highlight() : option.palette.base();
        paintSwatch(*p, option.rect, bg, index.data(Qt::DisplayRole).toString(), QPen(option.palette.text(), 1));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), 18));
        return s;
    }
};

} // namespace

QStringList ColorModelItems(int colorModel)
{
    const int count = colorModel == 2 ? 3 : colorModel == 3 ? 7 : 1;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::fromLatin1(kColorNames[i]);
    return items;
}

QColor SwatchColor(const QString& itemName)
{
    // The colour of the index the item stands for, as the sign shows it.
    for (int i = 0; i < int(std::size(kColorNames)); ++i)
        if (itemName == QLatin1String(kColorNames[i]))
            return ColorIndexToQColor(i + 1);
    return QColor(Qt::black);
}

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(this));
    setMinimumWidth(72);
    fill();
}

void TColorComboBox::fill()
{
    clear();
    addItems(ColorModelItems(m_colorModel));
    setCurrentIndex(-1);
}

void TColorComboBox::setColorModel(int model)
{
    if (model == m_colorModel)
        return;
    m_colorModel = model;
    fill();
}

void TColorComboBox::selectColorIndex(int colorIndex)
{
    const int item = colorIndex - 1;
    setCurrentIndex(item >= 0 && item < count() ? item : -1);
}

void TColorComboBox::paintEvent(QPaintEvent*)
{
    // The frame and arrow of a combo box, with the swatch in place of the text.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    paintSwatch(p, field, palette().base(), currentText(), QPen(palette().text(), 1));
}

} // namespace kestrova
