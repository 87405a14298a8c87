#include "editor/controls/ColorComboBox.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace kestrova {

namespace {

struct Swatch {
    const char* name;
    QRgb rgb;
};
const Swatch kSwatches[] = {
    {"clRed", qRgb(255, 0, 0)},    {"clLime", qRgb(0, 255, 0)},   {"clYellow", qRgb(255, 255, 0)},
    {"clBlue", qRgb(0, 0, 255)},   {"clFuchsia", qRgb(255, 0, 255)}, {"clAqua", qRgb(0, 255, 255)},
    {"clWhite", qRgb(255, 255, 255)},
};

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
    switch (colorModel) {
    case 2: return {"clRed", "clLime", "clYellow"};
    case 3: return {"clRed", "clLime", "clYellow", "clBlue", "clFuchsia", "clAqua", "clWhite"};
    default: return {"clRed"};
    }
}

QColor SwatchColor(const QString& itemName)
{
    for (const Swatch& s : kSwatches)
        if (itemName == QLatin1String(s.name))
            return QColor(s.rgb);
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
