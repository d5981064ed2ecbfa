// Bay-window and EV systems, each listed with a sketch of its profile parts.
//
// The four helps return the 11 characters of the chosen code. For their arguments from `current`
// on see HelpCall.
#pragma once

#include "Z6Hi/selection/list_frame.h"

namespace z6hi {

// List the bay-window systems of a profile group whose range covers `angle`. An angle above 180
// counts as 360 less the angle, so one below 0 or above 360 lists them all.
Z6HI_EXPORT B_String F_f1ps_erkersystemholz(const float& angle, const B_String& group,
                                            const B_String& current, short& x, short& y,
                                            const short& rows, const short& typed, short& flag);
Z6HI_EXPORT B_String F_f1ps_erkersystemkunst(const float& angle, const B_String& group,
                                             const B_String& current, short& x, short& y,
                                             const short& rows, const short& typed, short& flag);

// -1 when `angle` is negative or lies in the range, its bounds included; else 0.
Z6HI_EXPORT short F_f1ps_erkersystemzutreffend(const float& angle, const float& smallest,
                                               const float& largest);

// List the EV systems of a profile group.
Z6HI_EXPORT B_String F_f1ps_evsholz(const B_String& group, const B_String& current, short& x,
                                    short& y, const short& rows, const short& typed, short& flag);
Z6HI_EXPORT B_String F_f1ps_evskunst(const B_String& group, const B_String& current, short& x,
                                     short& y, const short& rows, const short& typed, short& flag);

// One profile part of a sketch.
struct bildteilhiprfel {
  B_FixString<5> typ;  // the label, drawn when it is a number above 0
  B_FixString<1> stosslinks;
  B_FixString<1> stossrechts;
};
static_assert(sizeof(bildteilhiprfel) == 14);

// Adds `step` to `row` and shows the system in element 1 of `record` there: in `cells`, in the page
// table and on the screen, with its sketch under column 2. `kind` is "HE" or "KE" for a wood or PVC
// bay-window system, which has five cells, and "H" or "K" for an EV system, which has two.
Z6HI_EXPORT void P_f1ps_zeilezeigen(const B_String& group, const B_String& kind, const short& step,
                                    short& row, B_Array<B_String>& cells,
                                    const B_Array<B_String>& record, B_Array<B_String>& page,
                                    const short& columnCount, const B_Array<listeauftr>& columns,
                                    const short& rowHeight);

// Draw the parts of the system in element 1 of `record` under the text of a row, as many as the
// record has room for. A part whose profile cannot be read is drawn without joints or label.
Z6HI_EXPORT void P_f1ps_holzskizze(const B_String& group, const B_String& kind,
                                   const short& rowHeight, const short& row,
                                   const listeauftr& column, const B_Array<B_String>& record);
Z6HI_EXPORT void P_f1ps_kunstskizze(const B_String& group, const short& rowHeight, const short& row,
                                    const listeauftr& column, const B_Array<B_String>& record);

// Draws the parts 1 to `count` side by side from the top left corner `x`, `y`.
Z6HI_EXPORT void P_f1ps_skizzezeigen(const short& x, const short& y, const short& count,
                                     const B_Array<bildteilhiprfel>& parts);

// Read the wood or PVC profile of a part. `status` becomes 0, or -1 when the profile was not read;
// nothing else is written then.
Z6HI_EXPORT void P_stdh_evprofillesen(const B_String& group, const B_String& code, B_String& text,
                                      B_String& joint, float& value, short& status);
Z6HI_EXPORT void P_stdk_evprofillesen(const B_String& group, const B_String& code,
                                      B_String& valueText, short& status);

}  // namespace z6hi
