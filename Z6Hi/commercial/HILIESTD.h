// The delivery standards of LIEFSTD0.INT.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose a standard. Elements 0 and 1 of `args` get the cells of its number and its
// short text; a cancel keeps element 0 and empties element 1. `key` gets the ending key, and `text`
// the long text of the standard that element 0 then names, if there is one.
//
// An empty file is told in an alert. A missing one raises error 53, and more than 30 standards 9.
Z6HI_EXPORT void P_hiliefstd(const short& x, const short& y, B_Array<B_String>& args, B_String& key,
                             B_String& text);

}  // namespace z6hi
