// Paths that are written as strings and drawn from the layer's current graphics point.
#pragma once

#include "basis/B_String.h"
#include "platform/screen/geometry.h"

// Sets the current graphics point; nothing is drawn.
void B_pset(Point at);

// Draws a path and leaves the current graphics point at its end. "U", "D", "L" and "R" with a
// number go that many pixels up, down, left and right; "M" with two signed offsets, as in "M+3,-2",
// goes by these; a "B" in front moves without drawing. Anything else is error 5.
void P_allg_draw(const B_String& path, short colour);
