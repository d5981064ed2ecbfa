// Eleven fixed lists of glass kinds and related choices.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_Array.h"
#include "basis/B_String.h"

namespace z6hi {

// Shows the list that element 0 of `args` numbers, 0 to 10. A choice puts the row's code into
// element 1 (its number, in lists 4 and 9), the cell of its text into element 2 and "" into `key`.
// A cancel puts "" into element 1 and its name into `key`. Any other list can only be cancelled.
Z6HI_EXPORT void P_higlas02(const short& y, const short& x, B_Array<B_String>& args, B_String& key);

}  // namespace z6hi
