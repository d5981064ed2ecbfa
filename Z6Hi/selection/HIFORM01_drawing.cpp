/*
 * Measures the elements of a shape and draws them as a small picture. P_hiform01_zeichnen paints
 * the background, has boxOfShape find the box around the outline, or around the lines where the
 * outline gives none, and builds a Thumbnail from it. The Thumbnail derives one enlargement factor
 * from that box and sends every point through P_hiform01_normieren, so outline and lines keep
 * their places relative to each other. The outline is measured by merging one box per element into
 * an inverted starting box, so an element that adds nothing leaves the result alone.
 */
#include <array>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/selection/HIFORM01.h"
#include "Z6Hi/selection/sketch_tools.h"

namespace z6hi {
namespace {

// The number is above the range of a short; the cast keeps its 16 bits and gives -26215.
constexpr auto kDashedLine = static_cast<short>(0x9999);

// A new one is the box that the measuring starts from.
struct Box {
  // The minima lie above the maxima, so that the first element replaces them. This holds for
  // coordinates from 0 to 1000: a minimum above 1000 or a maximum below 0 does not get into the
  // box.
  short xMin = 1000;
  short yMin = 1000;
  short xMax = 0;
  short yMax = 0;

  // Lets `boxOfShape` tell whether the outline has changed the starting box.
  bool operator==(const Box&) const = default;
};

void widen(short& min, short& max, short one, short other) {
  min = std::min({min, one, other});
  max = std::max({max, one, other});
}

Box circleBoxOf(const rasterseite& element) {
  const int radius = element.radius;
  // Clamped to the range of a short: a centre at 32700 with a radius of 100 ends at 32767 instead
  // of wrapping round to a negative number.
  return {saturated<short>(element.centreX - radius), saturated<short>(element.centreY - radius),
          saturated<short>(element.centreX + radius), saturated<short>(element.centreY + radius)};
}

// Counter-clockwise from the upper right one; each owns the half-axis that it begins with.
int quadrantOf(Point point, Point centre) {
  // Here y grows downwards. Around a centre at 100, 100 the point 150, 100 is in quadrant 1 and
  // the point 100, 50 in quadrant 2. The centre itself passes all three tests by and counts as 4.
  if (point.x > centre.x && point.y <= centre.y) return 1;
  if (point.x <= centre.x && point.y < centre.y) return 2;
  if (point.x < centre.x && point.y >= centre.y) return 3;
  return 4;
}

// What bounds one side of an arc: its circle, or its first or second end point.
enum Bound { kRim, kEnd1, kEnd2 };

// Tells for one arc class and one pair of end quadrants where each side of the box comes from.
// Take class 4 with quadrants 1 and 4, centre 100, 100, radius 50 and ends at 130, 60 and 140,
// 130: the row takes 130 and 60 from the first end as minima, 150 from the circle as the right
// side and 130 from the second end as the lower one.
struct ArcExtent {
  char16_t arcClass;
  int quadrant1;
  int quadrant2;
  Bound xMin, yMin, xMax, yMax;
};

// clang-format off
constexpr ArcExtent kArcExtents[] = {
    {u'0', 1, 2, kRim,  kEnd2, kRim,  kRim},
    {u'0', 4, 1, kRim,  kRim,  kEnd1, kRim},
    {u'0', 3, 2, kRim,  kEnd2, kEnd1, kEnd1},
    {u'0', 4, 2, kRim,  kEnd2, kEnd1, kRim},
    {u'0', 3, 3, kEnd2, kEnd2, kEnd1, kEnd1},
    {u'0', 4, 3, kEnd2, kEnd2, kEnd1, kRim},
    {u'2', 2, 2, kEnd1, kEnd2, kEnd2, kEnd1},
    {u'2', 2, 1, kEnd1, kRim,  kEnd2, kEnd1},
    {u'2', 3, 2, kRim,  kEnd2, kEnd2, kEnd1},
    {u'2', 3, 1, kRim,  kRim,  kEnd2, kEnd1},
    {u'2', 3, 4, kRim,  kRim,  kRim,  kEnd1},
    {u'2', 4, 1, kRim,  kRim,  kEnd2, kRim},
    {u'4', 1, 1, kEnd1, kEnd1, kEnd2, kEnd2},
    {u'4', 2, 1, kEnd1, kRim,  kEnd2, kEnd2},
    {u'4', 1, 4, kEnd1, kEnd1, kRim,  kEnd2},
    {u'4', 2, 3, kEnd1, kRim,  kRim,  kEnd2},
    {u'4', 2, 4, kEnd1, kRim,  kRim,  kEnd2},
    {u'4', 3, 4, kRim,  kRim,  kRim,  kEnd2},
    {u'6', 1, 2, kRim,  kEnd1, kRim,  kRim},
    {u'6', 1, 3, kEnd2, kEnd1, kRim,  kRim},
    {u'6', 1, 4, kEnd2, kEnd1, kRim,  kEnd2},
    {u'6', 2, 3, kEnd2, kRim,  kRim,  kRim},
    {u'6', 4, 3, kEnd2, kEnd1, kEnd1, kRim},
    {u'6', 4, 4, kEnd2, kEnd1, kEnd1, kEnd2},
};
// clang-format on

ArcExtent extentOf(const rasterseite& arc) {
  const Point centre{arc.centreX, arc.centreY};
  const int quadrant1 = quadrantOf({arc.x1, arc.y1}, centre);
  const int quadrant2 = quadrantOf({arc.x2, arc.y2}, centre);
  for (const ArcExtent& extent : kArcExtents) {
    // The order of the ends counts: class 0 has a row for quadrants 4 and 3, but none for 3 and 4.
    if (extent.arcClass == arc.arcClass && extent.quadrant1 == quadrant1 &&
        extent.quadrant2 == quadrant2) {
      return extent;
    }
  }
  // No row fits. Zero is kRim, so all four sides come from the circle; kRim must therefore stay
  // the first enumerator.
  return {};
}

// An odd class is an arc that bulges to one side: it adds that side and the span of its ends.
Box boxOfArc(short index, const B_Array<rasterseite>& rasters) {
  const Box circle = circleBoxOf(rasters(index));
  Box box;
  // Classes 1, 3, 5 and 7 take the left, upper, right and lower side of the circle. The side
  // opposite keeps its starting value: for class 1 xMax stays 0, which changes nothing when the
  // boxes are merged.
  switch (rasters(index).arcClass) {
    case u'1':
      box.xMin = circle.xMin;
      P_hiform01_minmax_pruefe_y(box.yMin, box.yMax, index, rasters);
      break;
    case u'3':
      box.yMin = circle.yMin;
      P_hiform01_minmax_pruefe_x(box.xMin, box.xMax, index, rasters);
      break;
    case u'5':
      box.xMax = circle.xMax;
      P_hiform01_minmax_pruefe_y(box.yMin, box.yMax, index, rasters);
      break;
    case u'7':
      box.yMax = circle.yMax;
      P_hiform01_minmax_pruefe_x(box.xMin, box.xMax, index, rasters);
      break;
    default:
      // Takes the even classes and any unknown one. The two y results are passed with the maximum
      // first, unlike the order in `Box`.
      P_hiform01_minmaxbogen(index, rasters, box.xMin, box.xMax, box.yMax, box.yMin);
  }
  return box;
}

Box boxOfElement(short index, const B_Array<rasterseite>& rasters) {
  const char16_t kind = rasters(index).kind;
  if (kind == u'k') return circleBoxOf(rasters(index));
  if (kind == u'i') return boxOfArc(index, rasters);
  Box box;
  // Kind a is measured by its end points alone, like a line. An unknown kind returns the starting
  // box and so has no influence.
  if (kind == u'l' || kind == u'a') {
    P_hiform01_minmax_pruefe_x(box.xMin, box.xMax, index, rasters);
    P_hiform01_minmax_pruefe_y(box.yMin, box.yMax, index, rasters);
  }
  return box;
}

// The outline decides. Without one the starting box would mirror the lines, so they decide instead.
Box boxOfShape(short rasterCount, const B_Array<rasterseite>& rasters, short lineCount,
               const B_Array<prssatz>& lines) {
  Box box;
  P_hiform01_minmax(box.xMin, box.yMin, box.xMax, box.yMax, rasterCount, rasters);
  if (box != Box() || lineCount < 1) return box;
  // Begins at a point of the first line instead of the starting box, so the lines may lie outside
  // 0 to 1000. The order is that of the members: both minima, then both maxima.
  box = {lines(1).x1, lines(1).y1, lines(1).x1, lines(1).y1};
  for (int index = 1; index <= lineCount; ++index) {
    widen(box.xMin, box.xMax, lines(index).x1, lines(index).x2);
    widen(box.yMin, box.yMax, lines(index).y1, lines(index).y2);
  }
  return box;
}

// Unlike a sketch's, the angles of a shape are converted in single precision.
float singleRadiansOf(short degrees) { return degrees * static_cast<float>(kPi) / 180; }

// Draws elements so that a box of the shape's units fills the picture at `corner`.
class Thumbnail {
 public:
  Thumbnail(Point corner, const Box& box)
      : corner_(corner),
        box_(box),
        factor_(F_hiform01_normfaktor(kSide, kSide, box.xMin, box.yMin, box.xMax, box.yMax)) {}

  void draw(const rasterseite& element) const {
    const short ink = colour(Colour::sketchOutline);
    if (element.kind == u'l') {
      B_LINE(map(element.x1, element.y1), map(element.x2, element.y2), ink, Stroke::line);
    } else if (element.kind == u'k') {
      B_CIRCLE(circleOf(element), ink);
    } else if (element.kind == u'i' || element.kind == u'a') {
      // The centre and radius are those of the full circle; the two angles, stored in degrees, cut
      // the arc out of it.
      Arc arc = circleOf(element);
      arc.start = singleRadiansOf(element.startAngle);
      arc.end = singleRadiansOf(element.endAngle);
      B_CIRCLE(arc, ink);
    }
  }

  void draw(const prssatz& line) const {
    B_LINE(map(line.x1, line.y1), map(line.x2, line.y2), colour(Colour::openingLine), Stroke::line,
           line.isDashed() ? kDashedLine : kSolidLine);
  }

 private:
  // Points are first fitted into an area of 300 by 225 units, the height being cut by the screen
  // aspect, and then scaled by 46 / 300, which gives 46 by 34.5 pixels.
  static constexpr short kSide = 300;
  static constexpr float kScale = 46.0F / kSide;

  Point map(short x, short y) const {
    // `x` and `y` are this method's own copies, which the call changes in place; the element keeps
    // its units.
    P_hiform01_normieren(kScale, factor_, kSide, kSide, box_.xMin, box_.yMin, box_.xMax, box_.yMax,
                         x, y);
    return {corner_.x + x, corner_.y + y};
  }

  Arc circleOf(const rasterseite& element) const {
    const Point centre = map(element.centreX, element.centreY);
    // A radius is enlarged and scaled but gets no margin, since it is a length: 60 at a factor of
    // 2 gives 60 * 2 * 46 / 300 = 18.4, rounded to 18.
    return {static_cast<float>(centre.x), static_cast<float>(centre.y),
            static_cast<float>(roundToShort(element.radius * factor_ * kScale)), kScreenAspect};
  }

  Point corner_;
  Box box_;
  float factor_;
};

}  // namespace

void P_hiform01_minmax_pruefe_x(short& min, short& max, const short& index,
                                const B_Array<rasterseite>& rasters) {
  const ErrorLine line{405010080};
  widen(min, max, rasters(index).x1, rasters(index).x2);
}

void P_hiform01_minmax_pruefe_y(short& min, short& max, const short& index,
                                const B_Array<rasterseite>& rasters) {
  const ErrorLine line{405010090};
  widen(min, max, rasters(index).y1, rasters(index).y2);
}

void P_hiform01_minmaxbogen(const short& index, const B_Array<rasterseite>& rasters, short& xLow,
                            short& xHigh, short& yHigh, short& yLow) {
  const ErrorLine line{405010030};
  const rasterseite& arc = rasters(index);
  const Box circle = circleBoxOf(arc);
  const ArcExtent extent = extentOf(arc);
  const auto pick = [](Bound bound, short rim, short end1, short end2) {
    // The enumerators serve as indices, so their order must match that of the array.
    return std::array{rim, end1, end2}[bound];
  };
  // The results are overwritten, not widened, so the caller's values do not matter.
  xLow = pick(extent.xMin, circle.xMin, arc.x1, arc.x2);
  yLow = pick(extent.yMin, circle.yMin, arc.y1, arc.y2);
  xHigh = pick(extent.xMax, circle.xMax, arc.x1, arc.x2);
  yHigh = pick(extent.yMax, circle.yMax, arc.y1, arc.y2);
}

void P_hiform01_minmax(short& xMin, short& yMin, short& xMax, short& yMax, const short& count,
                       const B_Array<rasterseite>& rasters) {
  const ErrorLine line{405010020};
  Box all;
  // An int, because a short could not get past a count of 32767 to end the loop.
  for (int index = 1; index <= count; ++index) {
    const Box one = boxOfElement(static_cast<short>(index), rasters);
    all = {std::min(all.xMin, one.xMin), std::min(all.yMin, one.yMin), std::max(all.xMax, one.xMax),
           std::max(all.yMax, one.yMax)};
  }
  xMin = all.xMin;
  yMin = all.yMin;
  xMax = all.xMax;
  yMax = all.yMax;
}

float F_hiform01_normfaktor(const short& width, const short& height, const short& xMin,
                            const short& yMin, const short& xMax, const short& yMax) {
  const ErrorLine line{405010040};
  // Without any extent both quotients would be infinite, and no side could decide.
  if (xMax == xMin && yMax == yMin) return 1;
  // A side without extent gives infinity, which leaves the choice to the other.
  const float across = static_cast<float>(width) / (xMax - xMin);
  // The smaller factor wins, so that both sides fit. A box of 100 by 100 in an area of 300 by 300
  // gives 3 across and 300 / 100 * 0.75 = 2.25 down, hence 2.25.
  const float down = static_cast<float>(height) / (yMax - yMin) * kScreenAspect;
  return down > across ? across : down;
}

void P_hiform01_normieren(const float& scale, const float& factor, const short& width,
                          const short& height, const short& xMin, const short& yMin,
                          const short& xMax, const short& yMax, short& x, short& y) {
  const ErrorLine line{405010050};
  const auto map = [&](int value, int min, int max, float room) {
    // Half of the room left over goes before the box. With a range of 0 to 100, a factor of 2.25
    // and a room of 300 the margin is 37.5; at a scale of 46 / 300 the value 0 lands on 6 and 100
    // on 40.
    const float margin = (room - (max - min) * factor) / 2;
    return roundToShort(((value - min) * factor + margin) * scale);
  };
  x = map(x, xMin, xMax, width);
  y = map(y, yMin, yMax, height * kScreenAspect);
}

void P_hiform01_zeichnen(const short& x, const short& y, const short& rasterCount,
                         const B_Array<rasterseite>& rasters, const short& lineCount,
                         const B_Array<prssatz>& lines) {
  const ErrorLine line{405010070};
  constexpr Rect kBackground{-1, -1, 51, 37};
  // Painted first, since it would cover the elements; it reaches beyond the picture on every side.
  B_LINE({x + kBackground.x1, y + kBackground.y1}, {x + kBackground.x2, y + kBackground.y2},
         colour(Colour::shapeBackground), Stroke::filledBox);
  // Both loops share this one box. The lines come last and so lie over the outline.
  const Thumbnail thumbnail({x, y}, boxOfShape(rasterCount, rasters, lineCount, lines));
  for (int index = 1; index <= rasterCount; ++index) thumbnail.draw(rasters(index));
  for (int index = 1; index <= lineCount; ++index) thumbnail.draw(lines(index));
}

}  // namespace z6hi
