/*
 * Builds the nested panels of the design surface inside a scroll box, sizes them for one screen,
 * and keeps the list of zone images on the area panel, where a zone's index in the list is its
 * zone number. The images are children of the area panel, which is the designer's design control,
 * so the designer treats them as its components and its overlay takes their input. Placeholders
 * are drawn into one shared scratch image, copied into the zone image and then outlined. create
 * must run before any other method, since the rest use the panels and the designer it makes.
 */
#include "editor/surface/DesignSurface.h"

#include "convert/BitPlanes.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace kestrova {

QString MakeAreaImageName(int screen, int program, int zone, int last)
{
    // For example (1, 2, 3, 4) gives "Image_1_2_3_4".
    return QStringLiteral("Image_%1_%2_%3_%4").arg(screen).arg(program).arg(zone).arg(last);
}

AreaImageName SplitAreaImageName(const QString& name)
{
    AreaImageName n;
    const QStringList parts = name.split(QLatin1Char('_'));
    // Too few parts or another first word returns the default: not valid, every number -1.
    if (parts.size() < 4 || parts[0] != QLatin1String("Image"))
        return n;
    bool a = false, b = false, c = false;
    n.screen = parts[1].toInt(&a);
    n.program = parts[2].toInt(&b);
    n.zone = parts[3].toInt(&c);
    // Valid only when all three numbers parse; a part that fails reads as 0, so "Image_x_2_3"
    // gives valid false with screen 0.
    n.valid = a && b && c;
    return n;
}

TDesignSurface::TDesignSurface(QObject* parent) : QObject(parent) {}

void TDesignSurface::create(QScrollArea* scrollBox)
{
    m_scrollBox = scrollBox;
    // The scroll box's page: grey around the screen, which stands in its middle.
    auto* host = new QWidget;
    // The host has no parent here; setWidget at the end hands it to the scroll box.
    host->setObjectName(QStringLiteral("TntScrollBox1_Host"));
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor(0x5a, 0x5f, 0x66));
    host->setPalette(pal);
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);

    // 1. The screen panel, 0 x 0 until a screen is shown.
    ScreenPanel = new TPanelImage(host);
    ScreenPanel->setObjectName(QStringLiteral("ScreenPanel"));
    // locate gives the panel its size.
    ScreenPanel->setFixedSize(0, 0);
    ScreenPanel->setLayoutDirection(Qt::LeftToRight); // like the sign, also in right-to-left languages
    grid->addWidget(ScreenPanel, 0, 0, Qt::AlignCenter);
    // 2. The design panel inside it, grey.
    DesignPanel = new QWidget(ScreenPanel);
    DesignPanel->setObjectName(QStringLiteral("DesignPanel"));
    DesignPanel->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    DesignPanel->setPalette(pal);
    // 3. The area panel, black, filling the design panel.
    AreaPanel = new TPanelImage(DesignPanel);
    AreaPanel->setObjectName(QStringLiteral("AreaPanel"));
    AreaPanel->setContextMenuPolicy(Qt::NoContextMenu);
    // 4. The scratch bitmap.
    AreaScratchBitmap = ZoneRaster::makeImage(64, 16);
    // 5. The designer on the area panel.
    LMDDesigner = new TDesigner(this);
    // The overlay the designer puts over the area panel lies above every zone image, so it takes
    // the mouse for all of them.
    LMDDesigner->setDesignControl(AreaPanel);
    LMDDesigner->setActive(true);
    DesignPanel->setEnabled(true);

    scrollBox->setWidget(host);
}

void TDesignSurface::locate(int width, int height, int border)
{
    // Negative sizes count as zero. Example: 128 x 64 with border 4 gives a design panel at (4,
    // 4), 120 x 56, and an area panel of the same size at its origin.
    width = std::max(0, width);
    height = std::max(0, height);
    border = std::max(0, border);
    ScreenPanel->setFixedSize(width, height);
    DesignPanel->setGeometry(border, border, std::max(0, width - 2 * border), std::max(0, height - 2 * border));
    AreaPanel->setGeometry(0, 0, DesignPanel->width(), DesignPanel->height());
    // The designer adds this offset to the position hint it shows while moving, so positions read
    // in screen pixels rather than area panel pixels.
    LMDDesigner->setHintOffset(QPoint(border, border));
    if (m_scrollBox) {
        m_scrollBox->horizontalScrollBar()->setValue(0);
        m_scrollBox->verticalScrollBar()->setValue(0);
    }
}

// 0 before create has made the design panel.
int TDesignSurface::border() const { return DesignPanel ? DesignPanel->x() : 0; }

void TDesignSurface::setBorderPicture(const QImage& picture) { ScreenPanel->setGlyph(picture); }

// ---- zone images ---------------------------------------------------------------------

TAreaImage* TDesignSurface::image(int zone) const
{
    return zone >= 0 && zone < m_images.size() ? m_images[zone] : nullptr;
}

int TDesignSurface::indexOf(const QWidget* image) const
{
    for (int i = 0; i < m_images.size(); ++i)
        if (m_images[i] == image)
            return i;
    return -1;
}

void TDesignSurface::prepareImages(int count)
{
    count = std::max(0, count);
    // Deleting an image removes it as a child of the area panel, which makes the designer drop it
    // from its selection.
    while (m_images.size() > count)
        delete m_images.takeLast();
    for (int i = int(m_images.size()) - 1; i >= 0; --i)
        m_images[i]->setObjectName(QString());
    // The kept images lie on one another in zone order, as images made
    // afresh do: a zone brought to the front in the program shown before
    // does not cover its neighbours in this one.
    for (TAreaImage* img : m_images)
        LMDDesigner->bringToFront(img);
    // Each new image becomes a child of the area panel, so the designer's filter raises its
    // overlay above it again.
    while (m_images.size() < count) {
        auto* img = new TAreaImage(AreaPanel);
        img->show();
        m_images << img;
    }
}

void TDesignSurface::clearImages()
{
    // The selection is cleared first, so the designer holds no image while they are freed.
    LMDDesigner->clearSelection();
    while (!m_images.isEmpty())
        delete m_images.takeLast();
}

TAreaImage* TDesignSurface::insertImage(int zone)
{
    // Out-of-range positions are clamped: -3 inserts at the front, a position past the end
    // appends.
    zone = std::clamp(zone, 0, int(m_images.size()));
    auto* img = new TAreaImage(AreaPanel);
    img->show();
    m_images.insert(zone, img);
    return img;
}

void TDesignSurface::removeImage(int zone)
{
    if (zone < 0 || zone >= m_images.size())
        return;
    delete m_images.takeAt(zone);
}

void TDesignSurface::swapImages(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_images.size() || b >= m_images.size())
        return;
    // Only the list order changes; the widgets keep their geometry and stacking.
    m_images.swapItemsAt(a, b);
}

void TDesignSurface::place(TAreaImage* image, const Json& area, int frameWidth)
{
    if (!image)
        return;
    // Example: "Area_X" 10 with frameWidth 2 gives a left of 8; a width or height below 1 becomes
    // 1.
    image->setTag(jInt(area, "Area_type"));
    image->setGeometry(jInt(area, "Area_X") - frameWidth, jInt(area, "Area_Y") - frameWidth,
                       std::max(1, jInt(area, "Area_Width")), std::max(1, jInt(area, "Area_Height")));
}

void TDesignSurface::drawPlaceholder(TAreaImage* image, const Json& area, bool withName)
{
    if (!image)
        return;
    const int w = std::max(1, image->width());
    const int h = std::max(1, image->height());
    // The scratch bitmap is remade only when the zone's size differs from the last one drawn.
    if (AreaScratchBitmap.size() != QSize(w, h))
        AreaScratchBitmap = ZoneRaster::makeImage(w, h);
    AreaScratchBitmap.fill(Qt::black);
    if (withName) {
        QPainter p(&AreaScratchBitmap);
        PrepareRasterPainter(p);
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(1, 1, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, jStr(area, "Area_Name"));
    }
    // A copy, because drawOutline then draws on the image's own picture and the scratch bitmap is
    // reused for the next zone.
    image->setPicture(AreaScratchBitmap.copy());
    image->setBoundsCut(QString()); // a placeholder shows no file
    drawOutline(image);
}

void TDesignSurface::drawOutline(TAreaImage* image)
{
    if (!image || image->Picture.isNull())
        return;
    QPainter p(&image->Picture);
    PrepareRasterPainter(p);
    QPen pen(QColor(255, 255, 255), 1);
    pen.setDashPattern({1.0, 1.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Width - 1 and height - 1 keep the outline on the last pixels inside the picture.
    p.drawRect(0, 0, image->Picture.width() - 1, image->Picture.height() - 1);
    p.end();
    image->update();
}

} // namespace kestrova
