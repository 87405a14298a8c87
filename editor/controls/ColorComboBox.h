#pragma once
// TColorComboBox: the colour picker that offers exactly the colours a screen
// of the current colour type can show. Its items are colour names
// ("clRed", "clLime", ...) drawn as swatches; the names are never shown.
//
// The callers store a colour as the colour index item + 1 (1 red, 2 green,
// 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white) and load a stored colour
// with selectColorIndex().
#include <QColor>
#include <QComboBox>
#include <QStringList>

namespace kestrova {

// The items of a colour model: 1 single colour, 2 two colours, 3 full colour;
// any other model offers "clRed" alone.
QStringList ColorModelItems(int colorModel);
// The swatch colour of an item name (black for a name outside the table).
QColor SwatchColor(const QString& itemName);

class TColorComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ColorModel READ ColorModel WRITE setColorModel)
public:
    explicit TColorComboBox(QWidget* parent = nullptr);

    int ColorModel() const { return m_colorModel; }
    // A new model clears the items (no item selected) and fills them anew;
    // the same model again changes nothing.
    void setColorModel(int model);

    // The stored colour index of the selection (item + 1), 0 when none.
    int colorIndex() const { return currentIndex() + 1; }
    // Selects item colourIndex - 1; a colour the model does not offer selects nothing.
    void selectColorIndex(int colorIndex);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void fill();
    int m_colorModel = 1;
};

} // namespace kestrova
