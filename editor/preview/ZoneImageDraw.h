#pragma once
// What the zone previews draw on a zone image of the design surface beyond
// the preview itself: the dotted outline and the rims, the picture kept at
// the image's size, and the sensor previews, which size the image to their
// text.
#include "model/Json.h"

class QImage;

namespace kestrova {

class TAreaImage;

// One edge line of a zone, unpacked from its `AreaRimValue` ("Area_RimLeft",
// "Area_RimTop", "Area_RimRight", "Area_RimBottom"): on when any bit is set,
// bits 3 to 6 the thickness, bits 0 to 2 the colour index.
struct AreaRim {
    bool on = false;
    int thickness = 0;
    int colorIndex = 0;
};
AreaRim DecodeAreaRim(long long value);
// The same unpacking under the name the zone writers use.
inline AreaRim GetAreaFrameValue(long long value) { return DecodeAreaRim(value); }
// Packs a rim: 128 + colour + thickness * 8 when on, else 0. The thickness
// is kept to 0..15 and the colour to 0..7, so neither spills into the
// other's bits.
long long SetAreaFrameValue(bool on, int thickness, int colorIndex);

// The dotted white outline around the image's picture, then the rims in the
// order left, top, right, bottom, each as thick as it says in its colour
// (index 0 black); later rims draw over earlier ones at the corners.
void DrawAreaOutlineAndRims(TAreaImage* image, const Json& area);

// The image's picture at the image's own size: what it showed stays at
// (0, 0), what it did not cover is black.
void KeepPictureAtImageSize(TAreaImage* image);

// Puts a picture into the image at (0, 0), neither stretched nor resizing
// the image; what it does not cover is black.
void PutPictureIntoImage(TAreaImage* image, const QImage& picture);

// The sensor previews: the zone's static text and a sample reading drawn
// into the image (SensorPreview.h), the image sized to the text, at most to
// the screen's inner right and bottom edges (screenWidth - x - frameWidth,
// screenHeight - y - frameWidth; at least 1). x and y are the zone's place,
// width and height its stored size; out: the image's new size.
void DrawTemperaturePreview(TAreaImage* image, int x, int y, int width, int height, const Json& area,
                            int frameWidth, int screenWidth, int screenHeight, int uiLanguage, int& outWidth,
                            int& outHeight);
void DrawHumidityPreview(TAreaImage* image, int x, int y, int width, int height, const Json& area,
                         int frameWidth, int screenWidth, int screenHeight, int uiLanguage, int& outWidth,
                         int& outHeight);

} // namespace kestrova
