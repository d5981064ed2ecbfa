// The VAT file STAMSTEU.DAT: key lookups and choice screen.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"

namespace z6hi {

// Key 0: schluessel.
struct steuer0 {
  B_FixString<3> schluessel;
  B_FixString<4> satz;  // begins with the image of a short: the rate in hundredths of a per cent
  B_FixString<4> unread1;
  B_FixString<20> bezeichnung;
  B_FixString<3> unread2;
};
static_assert(sizeof(steuer0) == 68);

// Opens the file for the caller, who closes it. `status` is that of the open, with 85 for 88, and
// `length` gets the length of a record in characters.
Z6HI_EXPORT void P_himwst0_oeffnen(short& status, B_String& positionBlock,
                                   const B_Array<steuer0>& records, short& length);

// Checks a VAT key. `status`: 0 valid, 1 not in the file, 85 file locked, -1 no file or an error.
// From `mode` 2 on a valid key is replaced by its description. Alerts at `x`, `y` say what is
// wrong: none in the modes below 1 and in mode 4, and none about the file in mode 2.
Z6HI_EXPORT void P_himwst0_schluesselpruef(B_String& vatKey, short& status, const short& mode,
                                           const short& x, const short& y, const short& spare);

// The rate in per cent, without a sign, and the description of a VAT key; "0" and "" for an unknown
// one. Both stay as they were when the file cannot be read.
Z6HI_EXPORT void P_mwststeuersatz(const B_String& vatKey, B_String& rate, B_String& description);

// Lets the user choose a VAT key, starting at `search`. Element 1 of `args` gets the key's cell, or
// "" on a cancel. When `key` comes in as "text", "|" and the description's cell follow. `key` gets
// the ending key.
Z6HI_EXPORT void P_himwst0(const short& y, const short& x, B_Array<B_String>& args,
                           const B_String& search, B_String& key);

}  // namespace z6hi
