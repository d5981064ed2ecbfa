// Price lists.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the price list `stem` + ".LS1" at text line `y` and column `x`, from the page of the first
// record that begins with `search`. A `fileNo` other than 0 is the caller's open file, which is
// read instead and stays open. `key` gets the name of the key that ended the list, and `result` the
// chosen code in 50 characters; both are empty when no list was shown. A page without a code offers
// nothing to choose.
Z6HI_EXPORT void P_hipv1(const B_String& stem, const short& fileNo, const short& y, const short& x,
                         B_String& key, const B_String& search, B_String& result);

}  // namespace z6hi
