// What the text marks write to the debug list when a mark cannot be given.
#pragma once

#include "Z6Hi/common/context.h"
#include "platform/runtime/console.h"
#include "platform/runtime/conversions.h"

namespace z6hi {

inline void logMarkFailure(const B_String& module, const B_String& failure) {
  P_lstdebug_schreibedaten(failure + u" csFehlerzeile: " + B_Str(context().GetErrorLine()) + u" #" +
                           module + u"# ");
}

// Returns the result that stands for a wrong index.
inline short rejectMarkIndex(const B_String& module, short i1, short i2) {
  logMarkFailure(module, u"Falscher Index I1: " + B_Str(i1) + u" I2: " + B_Str(i2));
  return kIndexOutOfRange;
}

}  // namespace z6hi
