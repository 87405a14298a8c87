#pragma once
// TAreaImage: one zone of the shown program on the design surface, at one
// widget pixel per LED. It shows its Picture (the zone's placeholder or
// preview) and is edited by the designer, which takes the mouse for it.
#include <QImage>
#include <QWidget>

namespace kestrova {

class TAreaImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
public:
    explicit TAreaImage(QWidget* parent = nullptr);

    // The zone's "Area_type".
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // What the image shows, drawn at (0, 0) without scaling.
    QImage Picture;
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_tag = 0;
};

} // namespace kestrova
