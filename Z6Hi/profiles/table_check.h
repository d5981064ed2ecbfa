// Whether a code has a table in a profile data file.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_String.h"

namespace z6hi {

// 0 when the file holds a record of kind 157 with this code and a sub-number above 0, else -1; the
// status of the open when that fails. `fileName` is complete, with directory and end mark.
Z6HI_EXPORT short F_prf_vgtabelle(const B_String& fileName, const B_String& code);

}  // namespace z6hi
