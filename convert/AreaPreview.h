#pragma once
// Zone previews: a zone's picture turned into the colours the screen can light.
#include "convert/BitPlanes.h"

#include <QImage>

namespace kestrova {

// Rewrites the picture's area (0, 0)-(W, H) in place for a screen of the given
// colour type ("Screen_color") and pixel order ("Screen_pixels"): every
// component cut to fully on or off at 128 as the packing does; on two-colour
// screens with the green-first order red and green trade places. Colour type
// 4 keeps the picture, 5 keeps red and green and drops blue, any other value
// outside 1..5 gives black. A picture in another format is converted to RGB32.
void DrawAreaPreview(int zoneWidth, int zoneHeight, QImage& picture, int pixelOrder, int colorType);

// The packing format of a screen's colour type and pixel order, corrected as
// the conversion corrects it (a colour type outside 1..3 packs one plane).
PlaneFormat PreviewPlaneFormat(int colorType, int pixelOrder);

// Whether a raster lights nothing on a screen of this format: no component
// that its planes count (red; red and green; all three) is 128 or more. The
// conversion drops such pages, so a preview skips them too.
bool RasterIsDark(const QImage& raster, const PlaneFormat& format);

} // namespace kestrova
