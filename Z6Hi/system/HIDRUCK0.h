// The printers of DRUCKER1.INT. Only the first nine are ever offered.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose a printer at text line `x` and column `y`. Elements 0 and 1 of `args` get
// its number and the cell of its name, or "" on a cancel; `key` gets the ending key. Without a
// printer, or after an error, they stay as they were.
Z6HI_EXPORT void P_hidruck0(const short& x, const short& y, B_Array<B_String>& args, B_String& key);

// The name of a printer without trailing blanks, and `status` 0; or "" and -1.
Z6HI_EXPORT B_String F_hidruck0_sgebedruckerbez(const short& number, short& status);

}  // namespace z6hi
