// The value routines are inline (ValueRoutines.h); the table of effect
// codes is checked here once at compile time.
#include "link/ValueRoutines.h"

namespace kestrova {

static_assert(MapShowStyleToEffect(0) == 0);
static_assert(MapShowStyleToEffect(26) == 26);
static_assert(MapShowStyleToEffect(27) == 29);
static_assert(MapShowStyleToEffect(38) == 40);
static_assert(MapShowStyleToEffect(39) == 2);
static_assert(MapShowStyleToEffect(-1) == 2);

} // namespace kestrova
