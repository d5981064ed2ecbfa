// The choice of a workstation, which its service makes in a dialog of its own.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// After a choice `key` is "ENTER" and `result` the workstation's number in digits. Otherwise, a
// failed exchange included, `key` is "ESC", `result` is left alone and nothing is reported.
Z6HI_EXPORT void P_hivz0(const short& spare1, const short& spare2, const short& spare3,
                         B_String& key, B_String& result, const short& spare4);

}  // namespace z6hi
