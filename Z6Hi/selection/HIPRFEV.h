// The help for PVC EV types.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the fixed type codes that `selector` admits (0 and -1 to -3 name subsets, anything else all
// ten) and returns the chosen one without trailing blanks, or `current`. For the other arguments
// see HelpCall.
Z6HI_EXPORT B_String F_f1ev_kunst(const short& selector, const B_String& current, short& x,
                                  short& y, short& flag);

}  // namespace z6hi
