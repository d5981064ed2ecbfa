// The kinds of roller-shutter records, as their lists show them.
#pragma once

#include "Z6Hi/construction/HIROLDAT_file.h"

namespace z6hi::shutters {

// The title of a kind's list; none for an unknown kind.
Line titleOf(const B_String& kind);

// Whether this is a kind of execution texts. Only their rows have a value.
bool isExecutionKind(const B_String& kind);

}  // namespace z6hi::shutters
