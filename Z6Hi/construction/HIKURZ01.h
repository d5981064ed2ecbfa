// The list of short designations.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose a record of one `kind`: "s" and "g" are listed by code, "r" by number and
// "e" by a letter for the record's place, these two with a value, and any other kind by its text
// alone, with a blank first cell. Element 1 of `result` gets the chosen row's first cell, or " " on
// a cancel; `key` gets the ending key. The letters run on through the code page and last for 182
// records; paging beyond them is reported as error 5.
//
// The file is `stem` + "1.gl1" among the master data (`fileMode` 0), or the path `stem` + `ending`
// (1). A blank `kind`, `title` or, in file mode 1, `ending` is given its default.
Z6HI_EXPORT void P_hikurz01(const short& x, const short& y, B_Array<B_String>& result,
                            B_String& kind, B_String& key, B_String& title, const B_String& stem,
                            const short& fileMode, B_String& ending);

}  // namespace z6hi
