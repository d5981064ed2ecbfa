// Records of one identifier or identifier group. For the arguments from `current` on see HelpCall.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lists the records of `identifier` and returns the 11 characters of the chosen code. 2000 stands
// for the identifiers 200 to 204, and 2100 for 210 and 211. The material "H" reads the file that
// all groups share, any other the group's own. An identifier without a title is error 9.
Z6HI_EXPORT B_String F_f1at_holz(const short& identifier, const B_String& material,
                                 const B_String& group, const B_String& current, short& x, short& y,
                                 const short& rows, const short& typed, short& flag);

// 0 when `identifier` is among the elements 1 to `count` of `identifiers`, else -1.
Z6HI_EXPORT short F_f1at_falschekennung(const short& identifier, const short& count,
                                        const B_Array<short>& identifiers);

}  // namespace z6hi
