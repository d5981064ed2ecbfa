// The numbered aluminium parts, gaskets and sealings of STD.XH0.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_String.h"

namespace z6hi {

// Lets the user choose an entry of `group`: "A" aluminium parts, "D" gaskets, "V" sealings.
// `number` and `text` get the row's cells, or "" on a cancel; `key` gets the ending key. When there
// is nothing to list (no entry has a text), or an error comes first, all three stay as they are. A
// page without a numbered row offers nothing to choose.
Z6HI_EXPORT void P_hiausf02(const short& y, const short& x, const B_String& spare,
                            const B_String& group, B_String& key, B_String& number, B_String& text);

}  // namespace z6hi
