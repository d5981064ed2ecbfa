// Text marks of type 201 in print forms: a user's data. One run of marks goes on at a time.
#pragma once

#include "Z6Hi/system/HPTMENU0.h"

namespace z6hi {

// Begins a run in place of any earlier one. `mode` 0 keeps the user file open for the whole run,
// 1 opens it for each read. Returns 0, or the open's status + 100.
Z6HI_EXPORT short F_drzu201_init(const short& mode);

// Gives mark `i1`, `i2` of a user; `i1` 0 only reads the record. All marks of a run must pass the
// same `records`: a repeated user is answered from element 1 unless `reload` is set. Returns 0,
// 9 for a wrong `i1`, or a status + 100; `text` stays on a failure. Outside a run it is error 9.
Z6HI_EXPORT short F_drzu201_marke(const B_String& user, const short& i1, const short& i2,
                                  B_String& text, B_Array<benutzerges>& records,
                                  const short& reload);

// Ends the run, if there is one.
Z6HI_EXPORT void P_drzu201_release(const short& unused);

// The trimmed text of a mark of element 1. `i1`: 1 key, 2 character code `i2` of the user code,
// 4 name, 5 in-program flag, 6 flag `i2`, 7 number, 8 station, 9 `defaultText`. Anything else gives
// "", and so does 3: a password is never printed.
Z6HI_EXPORT void P_type201totextmarke(const B_Array<benutzerges>& records, const short& i1,
                                      const short& i2, B_String& text, const B_String& defaultText);

}  // namespace z6hi
