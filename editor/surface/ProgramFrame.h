#pragma once
// The program border as the design surface shows it: a strip made from the
// program's border pattern runs along the four edges of the screen, tiled
// every 32 pixels and turned so that the pattern's top row always lies on the
// outer edge. No widgets: the result is the picture of the screen panel.
#include "model/Json.h"

#include <QImage>
#include <QString>

namespace kestrova {

// The pattern of a border block (element 0 of "Pro_tagFrameSetting"), before
// it is stretched into the strip: the single-colour pattern recoloured to
// "Pro_Frame_DispColor", the multi-colour pattern, or the manual bitmap. A
// pattern number outside its list gives the substitute (32 x 1, a red line
// over x = 0 to 14, recoloured in single-colour mode); a manual file that
// cannot be found or read gives 32 x "Pro_Frame_DispWidth" of black (at
// most 8 rows, whatever the document holds); any other mode an empty (null)
// pattern.
QImage ProgramFramePattern(const Json& frame, const QString& programFolder);

// The strip: 32 x depth (depth held to 1..8), black, with the pattern
// stretched over it (nearest pixel) and snapped to the 16 standard colours,
// the same raster that the program file carries for the controller.
QImage ProgramFrameStrip(const QImage& pattern, int depth);

// A width x height picture, black, with the border of the program drawn
// along its edges when the program's border is on. The border is
// "Pro_Frame_DispWidth" pixels deep, the inset of the design area, held to
// 1..8 rows (BoundedFrameWidth) so that no stored number sizes the drawing.
QImage DrawProgramFrameImage(const Json& program, int width, int height, const QString& programFolder);

} // namespace kestrova
