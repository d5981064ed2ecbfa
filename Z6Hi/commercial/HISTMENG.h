// The choice of a quantity unit.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose a unit; a position of 0 is replaced by the default. `key` gets the ending
// key.
//
// With "1" in element 1 of `args` the list holds only the units that have a "1" in the mask in
// element 2 (blank: the first eight), followed by those whose two-digit numbers, 31 to 35, stand in
// element 3. Elements 1 to 6 get short name, long name, "0", "0", unit code and "0", or "" on a
// cancel. A selection without a unit offers nothing to choose.
Z6HI_EXPORT void P_himengeinheit(short& y, short& x, B_Array<B_String>& args, B_String& key);

}  // namespace z6hi
