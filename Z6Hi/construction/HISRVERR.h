// The report of a failed exchange with a foreign service.
#pragma once

#include "platform/services/Z_Error.h"

namespace z6hi {

// Shows the collected errors under a head line that names the method. The collector is left empty
// and in the mode it had.
void P_hisrverr(Z_Error& errors, const B_String& method);

}  // namespace z6hi
