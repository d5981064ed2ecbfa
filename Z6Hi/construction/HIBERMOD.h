// The calculation-mode chooser: the modes, the lettered sections, the construction references and
// the standard directory in one paged list.
#pragma once

#include "Z6Hi/common/export.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

// Lets the user choose a row. `key` gets the ending key.
//   value:    in, the start: a section's letter and a row in it ("H17"), or "T" for the standard
//             directory; out, the chosen code, or "" when there is none
//   letters:  the sections on offer (see HIBERMOD_plan.cpp); "-" reads BERMODUH.INT in place of
//             BERMODUS.INT, and "*" adds a column of one character
//   mode:     0 without the mode pages, 1 with them, 2 without paging; a composite code comes back
//             split as by P_varvor
//   directoryBlock: the caller's open standard directory; when blank, the chooser opens and closes
//             the file itself, and the block comes back blank
//   directoryFlag:  1 offers the standard directory; it drops to 0 when there is none to offer
Z6HI_EXPORT void P_hibermod01(B_String& key, B_String& value, const B_String& letters, short& mode,
                              const short& y, const short& x, B_String& directoryBlock,
                              short& directoryFlag);

// Splits a composite code into its group (the hundreds, 1 to 4) and its mode (0 to 2), which stays
// in `code`. Any other code leaves both arguments alone.
Z6HI_EXPORT void P_varvor(short& code, short& group);

// Blanks the rows after `from` up to `to` in the columns 1 to 3 and `column`, without drawing.
// Types 1 and 2 set `from` to 8 first.
Z6HI_EXPORT void P_getmasktext(B_Array<liste>& columns, const short& type, short& from,
                               const short& to, const short& column);

}  // namespace z6hi
