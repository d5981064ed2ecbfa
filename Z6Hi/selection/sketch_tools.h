// What the sketches of the sketch service, of the trade articles and of the shape file share.
#pragma once

#include <cfloat>

#include "platform/screen/drawing.h"

namespace z6hi {

static_assert(FLT_EVAL_METHOD == 0, "sketches are computed in single precision at every step");

// The suite's value of pi. Stored angles and results rest on it, so it must not be made exact.
inline constexpr double kPi = 3.141593;

constexpr double radiansOf(double degrees) { return degrees * kPi / 180; }

// What a vertical length is multiplied with on its way to the screen.
inline constexpr float kScreenAspect = 0.75F;

// Keeps all drawing inside an area, and frees the whole screen again however the guard ends.
class ViewPort {
 public:
  explicit ViewPort(const Rect& area) { B_view(area); }
  ViewPort(const ViewPort&) = delete;
  ViewPort& operator=(const ViewPort&) = delete;
  ~ViewPort() { B_view(kWholeScreen); }
};

}  // namespace z6hi
