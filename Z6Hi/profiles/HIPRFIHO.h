// Two fixed choices of the wood profiles. `result` is "" after a cancel; `key` gets the ending key.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_String.h"

namespace z6hi {

// Offers the five kinds of profile and returns the whole cell of the code, "1" to "5".
Z6HI_EXPORT void P_hilfeprofilauswahl(const short& y, const short& x, B_String& result,
                                      B_String& key);

// Asks for the type "H" or "U". A version without the option "U" gets "H" unasked, and `key` stays.
Z6HI_EXPORT void P_hilfetypabfrage(const short& y, const short& x, B_String& result, B_String& key);

}  // namespace z6hi
