// The paged lists of a group's variants. They always start at the first variant, whatever was
// typed. For the arguments from `current` to `flag` see HelpCall.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the wood variants whose type character occurs in `types`, or all when that is empty.
// Returns the last two characters of the chosen number, right-aligned.
Z6HI_EXPORT B_String F_f1typsv_holz(const B_String& group, const B_String& current, short& x,
                                    short& y, const short& rows, const short& typed, short& flag,
                                    const B_String& types);

// The same for all types.
Z6HI_EXPORT B_String F_f1sv_holz(const B_String& group, const B_String& current, short& x, short& y,
                                 const short& rows, const short& typed, short& flag);

// Lists the PVC variants and returns the two characters of the chosen code. `material` only
// selects the title.
Z6HI_EXPORT B_String F_f1sv_kunst(const B_String& group, const B_String& material,
                                  const B_String& current, short& x, short& y, const short& rows,
                                  const short& typed, short& flag);

// The two characters that a class digit "1" to "9" is shown as; two blanks for anything else.
Z6HI_EXPORT B_String F_f1sv_kunsttypumsetzen(const B_String& digit);

}  // namespace z6hi
