// Price tables. For the arguments from `current` on see HelpCall.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the entries of the price table `table` in file order and returns the 8 characters of the
// chosen key. The list always starts at the first entry, whatever was typed.
Z6HI_EXPORT B_String F_f1et_preistabelle(const B_String& table, const B_String& current, short& x,
                                         short& y, const short& rows, const short& typed,
                                         short& flag);

}  // namespace z6hi
