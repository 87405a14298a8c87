#pragma once
// The sentences that tell the operator where a zone text file is not shown
// as written: where the text checker refused it or a bound of the drawing
// was met (convert/ZonePreview.h), the file's name and what the program
// notes; where our rich text cannot hold what an editor shows
// (convert/RichTextWriter.h), the file's name and what would be lost.
#include "convert/ConvertTypes.h"     // FileBoundsCut
#include "convert/RichTextCompare.h" // RichTextAspects

#include <QString>

namespace kestrova {

// "<name>": <what>; empty when nothing is noted.
QString BoundsCutNotice(const FileBoundsCut& cut);

// "<name>" cannot be saved exactly as it is shown here. Saving changes:
// <what our rich text cannot hold>.; empty when nothing is lost.
QString FormatLossNotice(const QString& path, RichTextAspects lost);

} // namespace kestrova
