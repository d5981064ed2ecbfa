// Numbers as text and as images, and texts as lists. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <vector>

#include "basis/B_String.h"

// A number as decimal text, with a blank in front when it is not negative. A float keeps 7
// significant digits and a double 15.
B_String B_Str(std::int32_t value);
B_String B_Str(float value);
B_String B_Str(double value);

// The image of a number: its bytes, low byte first, one to a character.
B_String B_mkiS(short value);
B_String B_mklS(std::int32_t value);
B_String B_mksS(float value);
B_String B_mkdS(double value);

// The number whose image a text begins with. A text too short for it is error 5.
short B_cvi(const B_String& image);
std::int32_t B_cvl(const B_String& image);
float B_cvs(const B_String& image);
double B_cvd(const B_String& image);

// The pieces between the separators, the empty ones included.
std::vector<B_String> StringToTokenList(const B_String& text, char16_t separator);
