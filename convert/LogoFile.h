#pragma once
// The start-logo file: a controller program file named "LOGO" with a fixed
// schedule and one text zone, placed against the right edge of the sign,
// that shows the logo text for the hold time.
#include "convert/ConvertTypes.h"

namespace kestrova {

// Reads "Screen_Width", "Screen_LOGO_Width", "Screen_LOGO_Height",
// "Screen_LOGOHoldtime" and "Screen_LOGOInfo" of the screen record. A
// screen whose "Screen_Width" or "Screen_Height" is 0 (or less) gets no
// file: the failure names it and its size.
ConvertResult BuildLogoFile(const Json& screenRecord);

} // namespace kestrova
