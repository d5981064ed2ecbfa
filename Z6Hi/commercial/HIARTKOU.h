// The four copy modes of the article administration.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Lets the user choose a mode. Element 1 of `parameter` gets its text, trimmed, and `taste` gets
// ""; on a cancel element 1 gets "" and `taste` the ending key. Elements 0 and 2, unless blank,
// replace the heading and the title.
Z6HI_EXPORT void P_hiartvwcopyueber(const short& y, const short& x, B_Array<B_String>& parameter,
                                    B_String& taste);

// The number of the first mode that has this text or none at all, trailing blanks not counting;
// 5 when there is no such mode.
Z6HI_EXPORT void P_hiartvwcopyuebertexttozahl(const B_String& text, short& nummer);

// The 27 characters of a mode's text. A number outside 1 to 4 is error 9.
Z6HI_EXPORT void P_hiartvwcopyueberzahltotext(const short& nummer, B_String& text);

}  // namespace z6hi
