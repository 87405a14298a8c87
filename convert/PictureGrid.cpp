#include "convert/PictureGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <cmath>

namespace kestrova {

namespace {

// Qt's own handler of pictures, given each picture where a canvas that
// holds it whole puts it.
class PicturesOnTheirPixels : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Qt's handler belongs to the document's layout, as this one does.
    PicturesOnTheirPixels(QTextObjectInterface* qtHandler, QObject* layout) : QObject(layout), m_qt(qtHandler) {}

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override
    {
        return m_qt->intrinsicSize(doc, posInDocument, format);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override
    {
        m_qt->drawObject(painter, onTheirPixels(*painter, rect), doc, posInDocument, format);
    }

private:

    // An edge half way between two pixels left of or above the canvas's
    // origin is moved on by a little less than the painter resolves, so
    // that it is rounded towards the pixel after it as everywhere else.
    static QRectF onTheirPixels(const QPainter& painter, QRectF rect)
    {
        const QTransform t = painter.combinedTransform();
        if (t.type() > QTransform::TxTranslate)
            return rect;
        auto nudge = [](qreal onCanvas) {
            return onCanvas < 0 && onCanvas - std::floor(onCanvas) == 0.5 ? 1.0 / 256 : 0.0;
        };
        rect.translate(nudge(rect.x() + t.dx()), nudge(rect.y() + t.dy()));
        return rect;
    }

    QTextObjectInterface* m_qt;
};

} // namespace

void KeepPicturesOnTheirPixels(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    QTextObjectInterface* current = layout->handlerForObject(QTextFormat::ImageObject);
    if (!current || dynamic_cast<PicturesOnTheirPixels*>(current))
        return;
    layout->registerHandler(QTextFormat::ImageObject, new PicturesOnTheirPixels(current, layout));
}

} // namespace kestrova

#include "PictureGrid.moc"
