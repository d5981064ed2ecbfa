/*
 * Reads a path move by move and draws it with `P_graf_line`. The pen is the layer's own graphics
 * point, so `B_pset` sets the start and a following path goes on where the last one ended.
 */
#include "platform/screen/drawing_strings.h"

#include <sstream>

#include "basis/B_Error.h"
#include "platform/runtime/code_page.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/drawing.h"

namespace {

int readNumber(std::istream& path) {
  short number = 0;
  // Reading into a short makes a number beyond 16 bits fail like a missing one.
  if (!(path >> number)) B_throw(kIllegalCall);
  return number;
}

Point readOffset(std::istream& path) {
  switch (path.get()) {
    case 'U':
      return {0, -readNumber(path)};
    case 'D':
      return {0, readNumber(path)};
    case 'L':
      return {-readNumber(path), 0};
    case 'R':
      return {readNumber(path), 0};
    case 'M': {
      const int x = readNumber(path);
      if (path.get() != ',') B_throw(kIllegalCall);
      return {x, readNumber(path)};
    }
    default:
      B_throw(kIllegalCall);
  }
}

}  // namespace

void B_pset(Point at) { activeLayer().graphicsPoint() = at; }

// From 10,10 the path "BM+3,-2R5" moves to 13,8 without drawing and then draws a line to 18,8.
void P_allg_draw(const B_String& path, short colour) {
  Point& pen = activeLayer().graphicsPoint();
  std::istringstream moves(platform::toUtf8(path));
  moves.imbue(std::locale::classic());
  while (moves.peek() != std::istringstream::traits_type::eof()) {
    const bool isLifted = moves.peek() == 'B';
    if (isLifted) moves.ignore();
    const Point offset = readOffset(moves);
    const Point target{pen.x + offset.x, pen.y + offset.y};
    if (!isLifted) P_graf_line(pen, target, colour);
    pen = target;
  }
}
