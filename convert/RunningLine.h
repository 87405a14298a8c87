#pragma once
// One running line of a text document: its pages side by side, cut into
// slices of the zone's size (RenderTextRasters of TextRendering::SingleLine).
#include "convert/TextRender.h"

class QTextDocument;

namespace kestrova {

// The slices of the running line of `doc` on a zoneWidth x zoneHeight zone,
// one after another from its first column, each drawn on black and snapped
// to the standard colours. The quick way may leave out slices that surely
// light nothing on a screen of `screenPlanes` planes; the plain way gives
// every one.
// The drawing is held to `work`: false when it stopped there.
bool RenderRunningLineRasters(QTextDocument& doc, int zoneWidth, int zoneHeight, const PageRasterVisitor& visit,
                              RenderWay way, int screenPlanes, DrawingWork& work);

} // namespace kestrova
