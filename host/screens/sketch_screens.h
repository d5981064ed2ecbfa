// The screens that the host puts together itself from the library's drawing blocks.
#pragma once

#include "host/catalogue.h"

namespace host {

// Shows the stored window shapes until a key is pressed.
Results showStoredShapes();

// Lets the user choose one of the sketch service's profile sketches.
Results chooseSketch();

}  // namespace host
