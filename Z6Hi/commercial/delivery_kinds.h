// The choice of how a product is delivered.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose one of the four delivery kinds. `result` gets the cell of its number, "1" to
// "4", and stays on a cancel; `key` gets the ending key.
Z6HI_EXPORT void P_ChooseLieferart(const short& x, const short& y, B_String& key, B_String& result);

}  // namespace z6hi
