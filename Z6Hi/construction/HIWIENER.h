// The table of glazing bars, SPRIMGLS.DAT.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_String.h"

namespace z6hi {

// Lets the user choose one of the table's 99 slots, filled or not. `key` gets the ending key, which
// is never "F10", and `slot` the number after "ENTER" only. Without the file nothing happens.
Z6HI_EXPORT void P_hiwiener(const short& x, const short& y, B_String& key, B_String& slot);

}  // namespace z6hi
