#pragma once
// The sentences that tell the operator where a zone text file does not hold
// the text as it is shown: where a bound on damaged or hostile input changed
// what the file shows (convert/LayoutLimits.h), the file's name and what was
// left out; where our rich text cannot hold what an editor shows
// (convert/RichTextWriter.h), the file's name and what would be lost.
#include "convert/ConvertTypes.h"     // FileBoundsCut
#include "convert/RichTextCompare.h" // RichTextAspects

#include <QString>

namespace kestrova {

// "<name>" is not shown as written: <what>; empty when nothing was cut.
QString BoundsCutNotice(const FileBoundsCut& cut);

// "<name>" cannot be saved exactly as it is shown here. Saving changes:
// <what our rich text cannot hold>.; empty when nothing is lost.
QString FormatLossNotice(const QString& path, RichTextAspects lost);

} // namespace kestrova
