// Alerts, error reports, the status line and the beep.
#pragma once

#include <cstdint>

#include "basis/B_Array.h"
#include "basis/B_String.h"

// Shows the elements 1 to `lineCount` of `lines` and returns when the user has closed the box.
// `x` and `y` are its text column and line; 0 centres it. Nothing is read back, so the box has one
// button, labelled `buttonText` or "OK", whatever the second text and the mode are.
void P_alertbox(const B_String& title, short x, short y, short lineCount,
                const B_Array<B_String>& lines, const B_String& buttonText,
                const B_String& secondButtonText, short mode);

// Shows a runtime error with the context's error line, and returns when the user has closed it.
void P_checkfehler(const B_String& text, std::int32_t error, float label);

// Tells the user that a list has nothing to show.
void P_listekeinedaten();

// Writes the status line. A "#" in `text` splits it into a left and a right part, and a text that
// begins with "#" leaves the left part as it stands. `hint` follows the left part.
void P_statuszeile(const B_String& text, const B_String& hint);

void P_modfehl0_pieps();
