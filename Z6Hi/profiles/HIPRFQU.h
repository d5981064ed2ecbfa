// The paged lists of a group's profiles.
//
// Each help returns the 11 characters of the chosen code; an identifier without a title is error 9.
// For the arguments from `current` on see HelpCall.
#pragma once

#include "Z6Hi/selection/list_frame.h"

namespace z6hi {

// Lists the wood cross-sections of one identifier.
Z6HI_EXPORT B_String F_f1pq_holz(const B_String& group, const short& identifier,
                                 const B_String& current, short& x, short& y, const short& rows,
                                 const short& typed, short& flag);

// Lists the PVC cross-sections of one type, which has exactly two characters.
Z6HI_EXPORT B_String F_f1pq_kunst(const B_String& group, const B_String& type,
                                  const B_String& current, short& x, short& y, const short& rows,
                                  const short& typed, short& flag);

// Lists the corner joints of kind 500, 501 or 502.
Z6HI_EXPORT B_String F_f1eckvb_holz(const B_String& group, const short& kind,
                                    const B_String& current, short& x, short& y, const short& rows,
                                    const short& typed, short& flag);

// Lists the identifiers whose letters occur in `letters`: "Z" 160, "S" 161 and "G" 162, or all
// three when none does. The rows of 160 and 161 show their sketch.
Z6HI_EXPORT B_String F_f1ep_holz(const B_String& group, const B_String& letters,
                                 const B_String& current, short& x, short& y, const short& rows,
                                 const short& typed, short& flag);

// 0 when `identifier` is among the elements 1 to `count` of `identifiers`, else -1.
Z6HI_EXPORT short F_f1ep_falschekennung(const short& identifier, const short& count,
                                        const B_Array<short>& identifiers);

// Lists the profiles of one identifier from the group's file 2, each with its sketch.
Z6HI_EXPORT B_String F_f1pl_holz(const B_String& group, const short& identifier,
                                 const B_String& current, short& x, short& y, const short& rows,
                                 const short& typed, short& flag);

// Wipes the sketch of each of the rows 1 to `rows` and draws the one that `names` has for it, if
// any. An error is reported and ends the drawing.
Z6HI_EXPORT void P_f1pl_skizzezeigen(const B_String& unused, const short& rowHeight,
                                     const B_Array<B_String>& names,
                                     const B_Array<listeauftr>& columns, const short& rows);

// Opens a keyed file, which the caller closes. `opened` becomes -1, or 0 after an error report.
Z6HI_EXPORT void P_f1pl_oeffneskizzendatei(B_String& positionBlock, const B_String& path,
                                           short& opened);

}  // namespace z6hi
