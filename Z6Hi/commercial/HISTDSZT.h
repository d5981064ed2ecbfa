// The choice of an exchange code.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose one of the codes "X" and "1" to "4". Element 0 of `parameter` gets its cell,
// or "" on a cancel, and element 1 always "". Only a cancel puts the ending key into `taste`.
Z6HI_EXPORT void P_hisztausch(const short& y, const short& x, B_Array<B_String>& parameter,
                              B_String& taste);

}  // namespace z6hi
