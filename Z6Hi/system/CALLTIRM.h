// The start of the sibling programs tirm32 (capacity planning) and Velorin32 (scanning).
// Every procedure works on element 1 of its array.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"

namespace z6hi {

// The host fills the function and the two order keys; the library fills the rest.
struct uebcalltirmaufruf {
  B_FixString<1> function;  // "4" and "9" are those of Velorin32
  B_FixString<12> orderKey;
  short started = 0;  // 1 or 0
  B_FixString<100> unused1;
  B_FixString<6> userCode;
  B_FixString<20> userName;
  B_FixString<1> right;
  B_FixString<200> version;
  B_FixString<5> dataCode;
  B_FixString<274> longOrderKey;
  B_FixString<8> password;
  B_FixString<92> unused2;
};
static_assert(sizeof(uebcalltirmaufruf) == 1440);

// Completes the record and starts the program, without waiting for it; a failure is reported. A
// field that could smuggle in a switch is such a failure. While a failed upgrade has left its lock
// file, there is only an alert and the record stays as it is.
Z6HI_EXPORT bool calltirm(B_Array<uebcalltirmaufruf>& records);

// The switches that describe the record's user to a sibling program. Only the right is filled in.
Z6HI_EXPORT B_String F_calltirm_makeparameterstring(B_Array<uebcalltirmaufruf>& records);

// The same after filling in the current user's data. Name and password stay as they are when the
// user's record cannot be read.
Z6HI_EXPORT B_String F_calltirm_gebeparameterstring(B_Array<uebcalltirmaufruf>& records);

}  // namespace z6hi
