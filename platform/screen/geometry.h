// Places on the screen, in logical pixels from its top left corner.
#pragma once

#include <algorithm>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kCharacterWidth = 8;
inline constexpr int kCellHeight = 14;

struct Point {
  int x = 0;
  int y = 0;
};

// Both corners belong to the rectangle.
struct Rect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;

  constexpr bool operator==(const Rect&) const = default;

  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr bool contains(Point p) const {
    return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
  }
  // Whether the point lies inside and not on the border.
  constexpr bool encloses(Point p) const { return p.x > x1 && p.x < x2 && p.y > y1 && p.y < y2; }
  // The same area with the top left corner first.
  constexpr Rect ordered() const {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  // The common part; its width or height is below 1 when there is none.
  constexpr Rect within(const Rect& other) const {
    return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
            std::min(y2, other.y2)};
  }
};

// An ellipse or a part of it. Angles are radians and run counter-clockwise as seen on the screen.
struct Arc {
  static constexpr float kFullTurn = 6.2831855F;

  float x = 0;
  float y = 0;
  float radius = 0;  // along x
  float aspect = 1;  // the radius along y as a part of that along x
  float start = 0;
  float end = kFullTurn;
};

// What is drawn between two points.
enum class Stroke { line, box, filledBox };

// The 16-bit pattern of a line that has no gaps.
inline constexpr short kSolidLine = -1;

inline constexpr Rect kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};
