// The choice among the numbered standard texts T1, T2, ... of a construction kind.
#pragma once

#include "Z6Hi/common/export.h"
#include "Z6Hi/common/tick_list.h"

namespace z6hi {

// Lets the user choose texts of `kind` ("H", "K", "A" or another; it comes back in upper case).
// In `mode` 1 `choice` is a tick list, in and out, and a non-zero `tickAll` ticks everything when
// the list names no entry. In other modes `choice` gets the code cell of the chosen row. A cancel
// empties it; `key` gets the ending key.
Z6HI_EXPORT void P_hipftext(const short& x, const short& y, B_String& key, B_String& kind,
                            const short& mode, const short& tickAll, B_String& choice);

// Counts the entries of `kind` and those that `choice` ticks. In `mode` 1 a non-zero `tickAll`
// first replaces a choice that names no entry by one that ticks them all.
Z6HI_EXPORT void P_wasistangext(const short& rows, const short& pageCount, short& entryCount,
                                short& tickedCount, const short& mode, const short& tickAll,
                                B_String& choice, const B_String& kind);

// Adds the tick buttons below the open list, labelled from element 1 of `texts`.
Z6HI_EXPORT void P_zusatzknoepfe(const short& firstColumn, const short& rows,
                                 B_Array<button>& buttons, const B_Array<liste>& columns,
                                 const B_Array<frmdw0hidir01>& texts);

}  // namespace z6hi
