// The currency table WUT.DAT: lookup and choice screen.
#pragma once

#include "Z6Hi/commercial/HIWAEHRU.h"

namespace z6hi {

// Finds the first currency with this code, blanks around it not counting. Element 1 of `record`
// gets every record that is read. `status`: 0 found, 1 no file, 2 not found or an error.
Z6HI_EXPORT void P_hiwut_lesewaehrung(const B_String& code, B_Array<waehrungtype>& record,
                                      short& status);

// Lets the user choose a currency: from the table (`mode` 0) or from the fixed list of the euro
// zone (3). Elements 1 and 2 of `args` get the cells of code and name, or "" on a cancel; `key`
// gets the ending key. With a `fileNo` other than 0 the table is that open file of `count` records.
// A page without a currency, and any other mode, which lists none, offer nothing to choose.
Z6HI_EXPORT void P_hiwut_hiwaehrung(const short& y, const short& x, B_Array<B_String>& args,
                                    const B_String& spare, B_String& key, const short& mode,
                                    const short& fileNo, const short& count);

}  // namespace z6hi
