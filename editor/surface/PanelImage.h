#pragma once
// TPanelImage: a panel that shows a picture, its Glyph, pixel for pixel over
// its whole area. The screen panel carries the program border in it.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace kestrova {

class TPanelImage : public QWidget {
    Q_OBJECT
public:
    explicit TPanelImage(QWidget* parent = nullptr);

    // The picture, sized to the panel whenever the panel paints (resizing
    // keeps its top-left content, new parts black).
    const QImage& Glyph() const { return m_glyph; }
    // Copies the picture into the panel's own and repaints.
    void setGlyph(const QImage& glyph);
    // The panel colour, behind the glyph.
    void setColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void fitGlyph();
    QImage m_glyph;
    QColor m_color = Qt::black;
};

} // namespace kestrova
