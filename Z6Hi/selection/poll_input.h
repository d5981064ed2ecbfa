#pragma once

#include "basis/B_String.h"

namespace z6hi {

// One poll of keyboard and mouse: the pending key, "M1" or "M2" for a left or right click, or "".
// A click is waited out until its button is released, and wins over a key of the same poll. The
// pointer's position is written only while a mouse is in use.
B_String pollInput(short& mouseX, short& mouseY);

}  // namespace z6hi
