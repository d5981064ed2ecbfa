// Parts of the screen, kept in a file while a popup covers them. Neither call reports a failure.
#pragma once

#include "basis/B_String.h"
#include "platform/screen/geometry.h"

// Writes what stands in `area` to a file, in place of any file of that name.
void P_pcxspeichern(const B_String& name, const Rect& area);

// Puts a snapshot back with its top left corner at `corner` and deletes the file. It never raises.
void P_removedialogpcx(const B_String& name, Point corner);
