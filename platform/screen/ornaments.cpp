/*
 * Paints windows, title bars and buttons on a canvas and works out where they go. `drawWindow`
 * builds on `drawTitleBar`, which can also run alone to change a title. `coveredBy` gives the area
 * to save before a window is drawn, as the painting itself saves nothing.
 */
#include "platform/screen/ornaments.h"

namespace platform {

void drawCloseMark(Canvas& canvas, Point centre) {
  constexpr int kArm = 2;
  const auto [x, y] = centre;
  canvas.line({x - kArm, y - kArm}, {x + kArm, y + kArm}, kTitleText);
  canvas.line({x - kArm, y + kArm}, {x + kArm, y - kArm}, kTitleText);
}

void drawButtonFace(Canvas& canvas, const Rect& face, short colour) {
  canvas.fill(face, colour);
  canvas.outline(face, kRule);
}

void drawButton(Canvas& canvas, const Rect& face, const B_String& label, bool enabled) {
  constexpr int kLabelSize = 10;
  drawButtonFace(canvas, face, kPaper);
  // A label of 4 characters on a face 80 wide starts (80 - 32) / 2 = 24 pixels in. The added 1
  // rounds an odd rest of the height downwards on the screen.
  const Point corner{face.x1 + (face.width() - label.len() * kCharacterWidth) / 2,
                     face.y1 + (face.height() - kLabelSize + 1) / 2};
  canvas.text(corner, label, enabled ? kInk : kDisabledText, kTransparent, kLabelSize);
}

void drawWindow(Canvas& canvas, const Rect& frame, const B_String& title) {
  const Rect covered = coveredBy(frame);
  // The shadow goes first, and the frame then covers all of it but the strips on the right and
  // below.
  canvas.fill({frame.x1 + kWindowShadow, frame.y1 + kWindowShadow, covered.x2, covered.y2},
              kShadow);
  canvas.fill(frame, kButtonFace);
  canvas.outline(frame, kRule);
  drawTitleBar(canvas, frame, title);
}

void drawTitleBar(Canvas& canvas, const Rect& frame, const B_String& title) {
  canvas.fill({frame.x1, frame.y1, frame.x2, frame.y1 + kTitleBarHeight - 1}, kTitleBar);

  const Rect box = closeBoxOf(frame);
  drawCloseMark(canvas, {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2});
  // In a frame from x 0 to 199 the box ends at 20, which leaves 179 / 8 = 22 characters.
  const B_String shown = title.trim().leftB(std::max(frame.x2 - box.x2, 0) / kCharacterWidth);
  const int centred = frame.x1 + (frame.width() - shown.len() * kCharacterWidth) / 2;
  // A long title starts at the close box instead of running over it.
  canvas.text({std::max(centred, box.x2), frame.y1 + 1}, shown, kTitleText, kTransparent,
              kCellHeight);
}

Rect coveredBy(const Rect& frame) {
  return {frame.x1, frame.y1, frame.x2 + kWindowShadow, frame.y2 + kWindowShadow};
}

Rect closeBoxOf(const Rect& frame) {
  return {frame.x1, frame.y1, frame.x1 + 20, frame.y1 + kTitleBarHeight};
}

Point cellCorner(int column, int line) {
  return {(column - 1) * kCharacterWidth, (line - 1) * kCellHeight};
}

Rect placeOnScreen(Point corner, int width, int height) {
  const int floor = kScreenHeight - kTitleBarHeight - kWindowShadow;
  // The limit at 0 is applied last, so a window too large for the screen keeps its top left corner
  // visible.
  const int x = std::max(std::min(corner.x, kScreenWidth - kWindowShadow - width), 0);
  const int y = std::max(std::min(corner.y, floor - height), 0);
  return {x, y, x + width - 1, y + height - 1};
}

}  // namespace platform
