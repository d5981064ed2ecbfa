/*
 * Rounds a number, prints it with fixed decimals, puts in the format's decimal character and pads
 * to the width.
 */
#include "platform/runtime/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Limits = std::numeric_limits<double>;

// Printing alone would round a half to the even digit. Adding zero drops the sign of a zero.
double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // 2.5 without decimals becomes 3. A value too large to scale is returned unrounded.
  return std::isfinite(scaled) ? std::round(scaled) / scale + 0.0 : value;
}

}  // namespace

B_String P_formzahl(double value, const formatfuerzahl& format) {
  // Room for the longest double: 309 digits before the point, 15 after it, the point and a sign.
  constexpr int kLongest = Limits::max_exponent10 + Limits::digits10 + 3;
  const int decimals = std::clamp<int>(format.nachkommastellen, 0, Limits::digits10);
  std::array<char, kLongest> digits{};
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                  rounded(value, decimals), std::chars_format::fixed, decimals)
                        .ptr;
  B_String text = std::u16string(digits.data(), end);
  if (const int point = text.inStrB(u".")) text.setMid(point, B_Chr(format.dezimalzeichen));
  // A width below the text's length, even a negative one, has no effect.
  return text.rightAligned(std::max<int>(text.len(), format.breite));
}
