// Waiting for the user inside a widget. For use inside the platform only.
#pragma once

#include "platform/screen/Terminal.h"

namespace platform {

// The next key or single click. A double click inside `choosingArea` arrives as Enter.
Event awaitEvent(const Rect& choosingArea = {});

// What the widgets call a key: "ENTER", "ESC", "F10", "AF4", "AF10", "BILDV" or "BILDZ". Any other
// key is its own name.
B_String nameOfKey(const B_String& key);

}  // namespace platform
