// Text marks of type 602 in print forms: date and time.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// `i1` 1 gives "YYYYMMDD", 2 "HH:MM" and 3 "DD.MM.YYYY"; 0 leaves `text` as it is. So does any
// other value, for which the result is 9 instead of 0.
Z6HI_EXPORT short F_drzu602_marke(const short& i1, const short& i2, B_String& text);

}  // namespace z6hi
