// Trade articles: the help, and its operations on a type-list file that the caller has open.
//
// The index and a sketch record are each passed as element 1 of an array. A row's cells are the
// elements 1 to 6 of a text array: the caller's own, the article code and four designation lines.
#pragma once

#include "Z6Hi/selection/list_frame.h"
#include "Z6Hi/selection/trade_records.h"

namespace z6hi {

// Lists the articles of the material "A", "H", "K" or "U" whose types lie within one of the first
// `pairCount` pairs, or all of them for a count of -1, and returns the 8 characters of the chosen
// code. For the arguments from `current` on see HelpCall.
Z6HI_EXPORT B_String F_f1et_handel(const B_String& material, const short& pairCount,
                                   const B_Array<tzulaessigetypen>& pairs, const B_String& current,
                                   short& x, short& y, const short& rows, const short& typed,
                                   short& flag);

// The number of the index entry after which a list starts for a typed prefix: it starts at the
// first article whose code is greater, or at the next entry whose `hidden` is 0. It is 0 when there
// is none.
Z6HI_EXPORT short F_f1et_startsatznr(B_String& positionBlock, const B_String& prefix,
                                     const B_Array<posindexhiprfet>& index,
                                     const B_Array<short>& hidden);

// Fills cells 2 to 6 for an index entry. They stay as they are when its article cannot be read.
Z6HI_EXPORT void P_f1et_bezeichnungen(B_String& positionBlock, const short& entry,
                                      const B_Array<posindexhiprfet>& index,
                                      B_Array<B_String>& cells);

// Writes designation lines 2 to 4 into column 3 of a row, below the row's own text.
Z6HI_EXPORT void P_f1et_bezeichnungen_schreiben(const short& row, const B_Array<B_String>& cells,
                                                const B_Array<listeauftr>& columns,
                                                const short& rowHeight);

// Clears the sketch box at `x`, `y` when the entry's article has a sketch of the old kind.
Z6HI_EXPORT void P_f1et_skizze(B_String& positionBlock, const short& entry,
                               const B_Array<posindexhiprfet>& index, const short& x,
                               const short& y);

// Clears the box of 60 by 40 pixels at `x`, `y` and draws the sketch of the article whose record is
// at `position`, if it has one.
Z6HI_EXPORT void P_f1et_skizze60(B_String& positionBlock, const B_String& position, const short& x,
                                 const short& y);

// Draws element `number` of a sketch record. An extent element sets `scale`, an end element
// `ended`.
Z6HI_EXPORT void P_f1et_skizze60_aktion(const short& packed, const short& number,
                                        const B_Array<skopufferhiprfet>& sketch, const short& x0,
                                        const short& y0, float& scale, short& ended);

// Wipes the box that P_f1et_skizze60 draws into.
void clearSketchBox(int x, int y);

}  // namespace z6hi
