// Squared-timber forms: the file KANTFORM.STD, its choice screen and the check for a form.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"

namespace z6hi {

// The forms are the records before the first one with a blank code, 300 at most.
struct tkantformtype {
  B_FixString<3> code;
  B_FixString<40> text;
  B_FixString<7> spare;
};
static_assert(sizeof(tkantformtype) == 100);

// Opens the file under a free `fileNo`, for the caller to close: to read and write (`mode` 0), to
// read (1), or locked against everyone else (2). `status`: -1 open, 70 locked by another user, 0
// any other failure. Only a failure writes `error`, and only a success `count`, which is four times
// the number of records.
Z6HI_EXPORT void P_hikntfor_oeffnen(const short& mode, short& status, short& fileNo,
                                    std::int32_t& error, short& count);

// Reads record `number` into element 1 of `record` (`mode` 0) or writes it from there (1); any
// other mode does nothing. Only a failure writes `error`.
Z6HI_EXPORT void P_hikntfor_zugriff(const short& mode, const short& fileNo,
                                    B_Array<tkantformtype>& record, const short& number,
                                    std::int32_t& error);

// Lets the user choose a form. Elements 1 and 2 of `result` get its code and text, untrimmed, or ""
// on a cancel; `key` gets the ending key. The list ends before the first blank code, as the check
// does, and without a form offers nothing to choose.
Z6HI_EXPORT void P_hikntfor(const short& x, const short& y, B_String& key,
                            B_Array<B_String>& result);

// `missing` gets -1 when no form has exactly these three characters as its code, and 0 when one has
// or the file cannot be opened. With a `noticeMode` above 0 the user is told of a missing form.
Z6HI_EXPORT void P_hikntfor_pruefekantelform(const B_String& code, short& missing,
                                             const short& noticeMode, const short& y,
                                             const short& x);

// Tells the user that a form is missing: in an alert (`noticeMode` 1), or else with a beep and in
// the status line.
Z6HI_EXPORT void P_hikntfor_kantelformfehlt(const short& noticeMode, const short& y,
                                            const short& x);

}  // namespace z6hi
