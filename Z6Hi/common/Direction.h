// Which way a list is read or paged.
#pragma once

namespace z6hi {

// The value is the step from one row or page to the next.
enum class Direction : short { backward = -1, forward = 1 };

constexpr short stepOf(Direction direction) { return static_cast<short>(direction); }

}  // namespace z6hi
