/*
 * Packs and unpacks zone rim values and draws on a design-surface zone image. The picture is first
 * brought to the image's size, then the outline and rim bands are painted over it. The sensor
 * previews size the image to their rendered text, clipped at the screen's inner edges.
 */
#include "editor/preview/ZoneImageDraw.h"

#include "convert/BitPlanes.h"
#include "convert/SensorPreview.h"
#include "editor/surface/AreaImage.h"
#include "editor/surface/DesignSurface.h"
#include "model/Tables.h"

#include <QPainter>

#include <algorithm>

namespace kestrova {

AreaRim DecodeAreaRim(long long value)
{
    AreaRim rim;
    // Any non-zero value counts as on. For example, 154 (128 + 2 + 3 * 8) decodes to thickness
    // (154 >> 3) & 15 = 3 and colour 154 & 7 = 2.
    rim.on = value != 0;
    rim.thickness = int((value >> 3) & 15);
    rim.colorIndex = int(value & 7);
    return rim;
}

long long SetAreaFrameValue(bool on, int thickness, int colorIndex)
{
    if (!on)
        return 0;
    // The 128 keeps an "on" rim non-zero even with thickness 0 and colour 0. Such a rim reads back
    // as on, but nothing is drawn for it.
    return 128 + (colorIndex & 7) + (thickness & 15) * 8;
}

void PutPictureIntoImage(TAreaImage* image, const QImage& picture)
{
    if (!image)
        return;
    // Each side is at least 1, so an image with no size still gets a one-pixel picture.
    QImage sized = ZoneRaster::makeImage(std::max(1, image->width()), std::max(1, image->height()));
    if (!picture.isNull()) {
        QPainter p(&sized);
        // Source mode copies the picture's pixels, alpha included, rather than blending them onto
        // the black.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, picture);
    }
    image->setPicture(sized);
}

void KeepPictureAtImageSize(TAreaImage* image)
{
    // Passing the image's own picture works because it is drawn into the new image before
    // setPicture replaces it.
    if (image && image->Picture.size() != image->size())
        PutPictureIntoImage(image, image->Picture);
}

void DrawAreaOutlineAndRims(TAreaImage* image, const Json& area)
{
    if (!image)
        return;
    // Resizing first makes w and h below match the image, so the right and bottom bands land on
    // its edges.
    KeepPictureAtImageSize(image);
    TDesignSurface::drawOutline(image);
    QImage& pic = image->Picture;
    const int w = pic.width(), h = pic.height();
    QPainter p(&pic);
    PrepareRasterPainter(p);
    const char* keys[] = {"Area_RimLeft", "Area_RimTop", "Area_RimRight", "Area_RimBottom"};
    for (int edge = 0; edge < 4; ++edge) {
        const AreaRim rim = DecodeAreaRim(jInt64(area, keys[edge]));
        if (!rim.on || rim.thickness <= 0)
            continue;
        // The rim's t lines as one band along its edge.
        const int t = rim.thickness;
        // The bands follow the order of keys, so band[edge] is the rectangle for that key's edge.
        const QRect band[] = {QRect(0, 0, t, h), QRect(0, 0, w, t), QRect(w - t, 0, t, h), QRect(0, h - t, w, t)};
        p.fillRect(band[edge], ColorIndexToQColor(rim.colorIndex));
    }
    p.end();
    image->update();
}

namespace {

void drawSensorPreview(int areaType, TAreaImage* image, int x, int y, const Json& area, int frameWidth,
                       int screenWidth, int screenHeight, int uiLanguage, int& outWidth, int& outHeight)
{
    const QImage text = RenderSensorPreview(area, areaType, uiLanguage);
    // The image is as large as the text, up to the room left inside the frame. For example, screen
    // 128, x 100, frame 2 and text 40 wide give min(40, 26) = 26.
    outWidth = std::max(1, std::min(text.width(), screenWidth - x - frameWidth));
    outHeight = std::max(1, std::min(text.height(), screenHeight - y - frameWidth));
    if (!image)
        return;
    image->resize(outWidth, outHeight);
    // What lies beyond the image is cut off.
    PutPictureIntoImage(image, text);
}

} // namespace

void DrawTemperaturePreview(TAreaImage* image, int x, int y, int, int, const Json& area, int frameWidth,
                            int screenWidth, int screenHeight, int uiLanguage, int& outWidth, int& outHeight)
{
    drawSensorPreview(AreaTemperature, image, x, y, area, frameWidth, screenWidth, screenHeight, uiLanguage,
                      outWidth, outHeight);
}

void DrawHumidityPreview(TAreaImage* image, int x, int y, int, int, const Json& area, int frameWidth,
                         int screenWidth, int screenHeight, int uiLanguage, int& outWidth, int& outHeight)
{
    drawSensorPreview(AreaHumidity, image, x, y, area, frameWidth, screenWidth, screenHeight, uiLanguage,
                      outWidth, outHeight);
}

} // namespace kestrova
