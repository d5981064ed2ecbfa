// Keys as the screen layer delivers them: one character, or for an extended key the character of
// code 0 followed by its scan letter.
#pragma once

#include "basis/B_String.h"

namespace keys {

inline B_String extended(int scanCode) { return B_Chr(0) + B_Chr(scanCode); }
// F1 to F10.
inline B_String function(int number) { return extended(58 + number); }

inline const B_String kBackspace = B_Chr(8);
inline const B_String kTab = B_Chr(9);
inline const B_String kEnter = B_Chr(13);
inline const B_String kEsc = B_Chr(27);
inline const B_String kShiftTab = extended(15);
inline const B_String kF10 = function(10);
inline const B_String kHome = extended('G');
inline const B_String kUp = extended('H');
inline const B_String kPageUp = extended('I');
inline const B_String kLeft = extended('K');
inline const B_String kRight = extended('M');
inline const B_String kEnd = extended('O');
inline const B_String kDown = extended('P');
inline const B_String kPageDown = extended('Q');
inline const B_String kDelete = extended('S');
inline const B_String kAltF4 = extended('k');
inline const B_String kAltF10 = extended('q');

}  // namespace keys
