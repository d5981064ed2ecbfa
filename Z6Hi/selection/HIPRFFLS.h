// Sash systems. For the arguments from `current` on see HelpCall.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the wood sash systems of a profile group and returns the 11 characters of the chosen name.
// The type "B" lists identifier 20, "S" 122, "V" 25, 30 and 41, and anything else 25 and 30.
Z6HI_EXPORT B_String F_f1fs_holz(const B_String& group, const B_String& type,
                                 const B_String& current, short& x, short& y, const short& rows,
                                 const short& typed, short& flag);

// Lists the PVC sash systems of a profile group and returns the 5 characters of the chosen code.
// The type "B" lists the records of letter "B", anything else those of "F"; "V" also shows the
// hidden ones. `material` only selects the title.
Z6HI_EXPORT B_String F_f1fs_kunst(const B_String& group, const B_String& material,
                                  const B_String& type, const B_String& current, short& x, short& y,
                                  const short& rows, const short& typed, short& flag);

// 0 when `identifier` is among the elements 1 to 4 of `identifiers`, else -1.
Z6HI_EXPORT short F_f1fs_falschekennung(const short& identifier, const B_Array<short>& identifiers);

// Looks a sash system up and returns whether it was found; only then does `result` get the 11
// characters that the record holds for aluminium. `system` must be padded to 11 characters.
Z6HI_EXPORT bool HIPRFFLS_FluegelSystemAluLesen(const B_String& group, const B_String& system,
                                                B_String& result);

}  // namespace z6hi
