#pragma once
// TAreaImage: one zone of the shown program on the design surface, at one
// widget pixel per LED. It shows its Picture (the zone's placeholder or
// preview) and is edited by the designer, which takes the mouse for it.
#include <QImage>
#include <QString>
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

    // What a bound left out of the file the picture shows, a sentence for
    // the operator (empty when the file is shown as written); it is also the
    // image's tool tip, which the designer shows over the zone.
    QString BoundsCut() const { return m_boundsCut; }
    void setBoundsCut(const QString& notice);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_tag = 0;
    QString m_boundsCut;
};

} // namespace kestrova
