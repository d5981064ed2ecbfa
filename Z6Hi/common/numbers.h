// Rounding, and numbers as the screens show them.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "platform/runtime/conversions.h"

namespace z6hi {

// The value without its fraction. What does not fit gives the nearest value that does; NaN gives 0.
template <std::signed_integral Whole>
Whole saturated(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(value)) return 0;
  return static_cast<Whole>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The nearest whole number, halves away from zero; saturated.
inline short roundToShort(double value) { return saturated<short>(std::round(value)); }
inline std::int32_t roundToLong(double value) { return saturated<std::int32_t>(std::round(value)); }

// A whole number without the blank that `B_Str` puts in front.
inline B_String digitsOf(std::int32_t number) { return B_Str(number).lTrim(); }

// The page, from 1, that holds entry number `entry`; page 1 for an entry below 1.
constexpr int pageOf(int entry, int rowsPerPage) {
  return std::max(entry - 1, 0) / rowsPerPage + 1;
}

}  // namespace z6hi
