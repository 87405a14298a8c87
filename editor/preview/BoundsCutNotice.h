#pragma once
// The sentence that tells the operator where a bound on damaged or hostile
// input changed what a zone text file shows (convert/LayoutLimits.h): the
// file's name and what was left out.
#include "convert/ConvertTypes.h" // FileBoundsCut

#include <QString>

namespace kestrova {

// "<name>" is not shown as written: <what>; empty when nothing was cut.
QString BoundsCutNotice(const FileBoundsCut& cut);

} // namespace kestrova
