// The look that all dialogs share. For use inside the platform only.
#pragma once

#include "platform/screen/Canvas.h"

namespace platform {

inline constexpr int kTitleBarHeight = 16;
inline constexpr int kWindowShadow = 4;

void drawCloseMark(Canvas& canvas, Point centre);
void drawButtonFace(Canvas& canvas, const Rect& face, short colour = kButtonFace);
// A face with its label in the middle.
void drawButton(Canvas& canvas, const Rect& face, const B_String& label, bool enabled = true);

// A frame with its shadow, filled in the buttons' colour, under a title bar.
void drawWindow(Canvas& canvas, const Rect& frame, const B_String& title);
void drawTitleBar(Canvas& canvas, const Rect& frame, const B_String& title);
// What a window covers, its shadow included.
Rect coveredBy(const Rect& frame);
// The close box of a window.
Rect closeBoxOf(const Rect& frame);

// The top left corner of a text cell; columns and lines count from 1.
Point cellCorner(int column, int line);
// A frame of this size at `corner`, moved as far as needed to stay above the status line.
Rect placeOnScreen(Point corner, int width, int height);

}  // namespace platform
