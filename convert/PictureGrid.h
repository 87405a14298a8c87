#pragma once
// Where the pictures of a text document land on the pixels of a canvas.
//
// Qt's raster painter puts a picture whose edge lies half way between two
// pixels on the pixel after it where the edge is right of or below the
// canvas's origin, and on the pixel before it where the edge is left of or
// above it (it rounds away from zero). A picture the edge of a canvas cuts
// so came out a pixel early on that canvas: a running line drawn in strips
// or slices, or a scroll cut into bands, showed it a column or row off from
// where the text drawn as a whole shows it.
class QTextDocument;

namespace kestrova {

// From now on the document's pictures are drawn on the pixels they take on
// a canvas that holds them whole, wherever a canvas's edge cuts them (only
// where the painter does no more than move what it draws). Qt measures and
// draws them otherwise as before. Doing it again changes nothing.
void KeepPicturesOnTheirPixels(QTextDocument& doc);

} // namespace kestrova
