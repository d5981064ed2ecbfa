// The profile types of a material: TYPALU.INT, TYPHOLZ.INT and TYPKUNST.INT.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_Array.h"
#include "basis/B_String.h"

namespace z6hi {

// Lets the user choose a type of `material` ("A", "H" or "K") among the first `limit`, or on five
// pages when that is 0 or less. The cursor starts on the record that element 0 of `args` numbers.
// Elements 0 and 1 get the cells of code and name, or "" on a cancel; `key` gets the ending key.
// A row without a code cannot be chosen.
Z6HI_EXPORT void P_hiproftyp(const short& y, const short& x, const B_String& material,
                             B_Array<B_String>& args, B_String& key, const short& limit);

}  // namespace z6hi
