// A choice list whose texts the caller brings.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose one of `entries`, from element 1 and 20 at most. The cursor starts on the
// last one that begins with `choice`, which then gets the whole entry, or "" on a cancel and
// when there are no entries.
//
// Element 1 of `captions` is the title, element 2 the heading. A vertical line (code 179) in the
// heading splits it and every entry into two columns at that position.
Z6HI_EXPORT void P_hitextauswahl(B_String& choice, const B_Array<B_String>& entries,
                                 const B_Array<B_String>& captions, const short& x, const short& y);

}  // namespace z6hi
