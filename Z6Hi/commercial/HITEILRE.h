// The partial invoices of an order.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose one of the order's first ten partial invoices. `choice` gets the cell of its
// number, or "" on a cancel; `key` gets the ending key. A file that does not open, or lists none,
// shows ten blank rows, on which Enter and F10 only beep. In `variant` 1 the list has no Enter
// button. With `fileMode` -1 the order's file is opened and closed here; otherwise it is open under
// the host's position block 5. Unless an error was shown, the host's "up" string is left empty.
Z6HI_EXPORT void P_hiteilrechnung(const B_String& order, B_String& choice, B_String& key,
                                  const short& variant, const short& fileMode);

}  // namespace z6hi
