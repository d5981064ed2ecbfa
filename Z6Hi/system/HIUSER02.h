// Users: who they are, who is in the program, and who is an administrator.
// A blank user code stands for the current user.
#pragma once

#include "Z6Hi/system/HPTMENU0.h"

namespace z6hi {

// The elements that P_hiuser02_userinfoholen fills. Only the flags are trimmed.
enum UserText { kUserPassword = 1, kUserName, kUserInProgram, kUserFlags, kUserStation };

// Clears the user's in-program flag. `status` is 0, or -1 when nothing was written. A record that
// another station holds locked is not waited for.
Z6HI_EXPORT void P_hiuser02_benutzereintragloeschen(const B_String& userCode, short& status);

// The same in a file that the caller has open; element 1 of `records` is the buffer.
Z6HI_EXPORT void P_hiuser02_benutzerloeschen(B_String& positionBlock, const B_String& userCode,
                                             B_Array<benutzerges>& records, short& status);

// Lists code and name of the other users who are in the program, in the elements 1 to `count` of
// `lines`. `error` is 0, a status + 100 or a runtime error; the lines found before it stay.
Z6HI_EXPORT void P_hiuser02_gebeuserimprogramm(short& count, short& error,
                                               B_Array<B_String>& lines);

// Asks whether the current user is an administrator. Each flag is 0 or 1, and a failed query sets
// both. Unless `show` is 0, an alert says what is wrong.
Z6HI_EXPORT void P_hiuser02_userimprogramm(short& notAdministrator, short& queryFailed,
                                           const short& show);

// Reads a user's record into `texts`, by UserText. `status` is 0, a status + 100 or a runtime
// error.
Z6HI_EXPORT void P_hiuser02_userinfoholen(const B_String& userCode, B_Array<B_String>& texts,
                                          short& status);

// The user's key in the user file.
Z6HI_EXPORT void P_hiuser02_userkey(B_String& key, const B_String& userCode);

// Checks that the current user is still logged in at this station. `result` is 0 when so, -1 when
// not, or else a status + 100 or a runtime error. Any result but 0 shows an alert, after which
// `mode` 1 starts `program`.
Z6HI_EXPORT void P_hiuser02_usernochimprogramm(short& result, const short& mode,
                                               const B_String& program);

}  // namespace z6hi
