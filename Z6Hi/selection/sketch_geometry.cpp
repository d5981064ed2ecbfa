/*
 * Finds the circle behind an arc, either from three points or from a segment with known chord and
 * midpoint, and writes it into the figure's parameter array. Both ways end in storeArc, which
 * rounds centre and radius and turns the arc's ends into directions seen from the centre. Since
 * arcs run counter-clockwise, each way also decides which of the two given ends is the start.
 * Points are read from elements 1 to 6 and results go to elements 7 to 11, so the input survives.
 */
#include "Z6Hi/selection/sketch_geometry.h"

#include <optional>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/selection/sketch_tools.h"

namespace z6hi {
namespace {

struct Spot {
  float x;
  float y;
};

struct ArcPoints {
  Spot first;
  Spot second;
  Spot third;
};

ArcPoints pointsOf(const B_Array<short>& parameters) {
  const auto spot = [&](int x, int y) {
    return Spot{static_cast<float>(parameters(x)), static_cast<float>(parameters(y))};
  };
  return {spot(kFirstX, kFirstY), spot(kSecondX, kSecondY), spot(kThirdX, kThirdY)};
}

float squared(float value) { return value * value; }

float squaredDistance(Spot a, Spot b) { return squared(a.x - b.x) + squared(a.y - b.y); }

// Near its ends the arc tangent is of no use, and rounding may push the cosine beyond them.
float arcCosine(float cosine, float divisor) {
  constexpr float kHalfPi = 1.570797F;
  constexpr float kTolerance = 0.00001F;
  if (1 - cosine < kTolerance) return 0;
  if (1 + cosine < kTolerance) return 180;
  // Gets the arc cosine from the arc tangent: for 0.5 that is 0.5 / 0.866 = 0.577, whose arc
  // tangent of 0.524 leaves 1.047, or 60 degrees with pi as divisor.
  return (kHalfPi - std::atan(cosine / std::sqrt(1 - squared(cosine)))) * 180 / divisor;
}

// In whole degrees from 0 to 359.
short directionOf(Spot point, Spot centre) {
  constexpr float kReferenceRay = 500;
  // Measures against a ray to the right of the centre. Just the ray's direction matters, not its
  // length.
  const float angle = F_hiskizz1_winkel(centre.x, centre.y, centre.x + kReferenceRay, centre.y,
                                        point.x, point.y, static_cast<float>(kPi));
  // The measured angle has no sign and ends at 180, so a point below the centre needs the rest of
  // the turn: straight below gives 90 and becomes 270. The cap keeps a point barely below the ray
  // from yielding 360.
  return saturated<short>(point.y > centre.y ? std::min(360 - angle, 359.9F) : angle);
}

// Halves go upward. Nothing when the result is not a short.
std::optional<short> wholeOf(float value) {
  // 2.5 becomes 3 and -2.5 becomes -2. A value such as 40000 does not survive the conversion to
  // short, and the comparison notices that.
  const double whole = std::floor(double{value} + 0.5);
  const auto nearest = saturated<short>(whole);
  return nearest == whole ? std::optional(nearest) : std::nullopt;
}

void storeArc(Spot centre, float radius, bool startsAtFirst, B_Array<short>& parameters) {
  const std::optional<short> x = wholeOf(centre.x);
  const std::optional<short> y = wholeOf(centre.y);
  const std::optional<short> wholeRadius = wholeOf(radius);
  // Tested before anything is written, so a failure changes the radius and nothing else. Nearly
  // straight arcs get here, as their centre lies very far away.
  if (!x || !y || !wholeRadius) {
    parameters(kArcRadius) = 0;
    return;
  }
  const ArcPoints points = pointsOf(parameters);
  parameters(kCentreX) = *x;
  parameters(kCentreY) = *y;
  parameters(kArcRadius) = *wholeRadius;
  // Uses the unrounded centre, which keeps the angles of small arcs accurate.
  parameters(kArcStart) = directionOf(startsAtFirst ? points.first : points.second, centre);
  parameters(kArcEnd) = directionOf(startsAtFirst ? points.second : points.first, centre);
}

// Judged by the side of the chord's midpoint that the apex lies on.
bool segmentStartsAtFirst(Spot first, Spot mid, Spot apex) {
  // With the first point lower left of the midpoint and the apex to the right, the way runs below
  // and then up on the right, which is counter-clockwise. A level chord has its apex straight
  // above or below, so the x comparison cannot decide and the next line compares y.
  if (mid.y != first.y) return (mid.y < first.y) == (apex.x > mid.x);
  return (mid.x >= first.x) == (apex.y > mid.y);
}

// Goes from the apex towards the midpoint by one radius. The slope has no sign, so the comparisons
// supply the direction: radius 10 and a slope of 53.13 degrees move the centre by 6 and 8.
Spot centreOfSegment(Spot apex, Spot mid, float radius, float slope) {
  const double across = mid.x == apex.x ? 0 : radius * std::cos(radiansOf(slope));
  const double down = radius * std::sin(radiansOf(slope));
  return {static_cast<float>(mid.x > apex.x ? apex.x + across : apex.x - across),
          static_cast<float>(mid.y >= apex.y ? apex.y + down : apex.y - down)};
}

// The line a·x + b·y + c = 0 of the points that are as far from `from` as from `to`.
struct Bisector {
  Bisector(Spot from, Spot to)
      : a(2 * (to.x - from.x)),
        b(2 * (to.y - from.y)),
        c(squared(from.x) + squared(from.y) - squared(to.x) - squared(to.y)) {}

  float a;
  float b;
  float c;
};

std::optional<Spot> centreThrough(const ArcPoints& points) {
  const Bisector one(points.first, points.second);
  const Bisector two(points.third, points.second);
  // The first two points share their x, so dividing by `one.a` is impossible. If they also share
  // y, or the third point has the same x, no single circle fits.
  if (one.a == 0) {
    if (one.b == 0 || two.a == 0) return std::nullopt;
    const float y = -one.c / one.b;
    return Spot{(-two.c - y * two.b) / two.a, y};
  }
  // The bisectors are parallel when this is 0, because the points lie on one line or two of them
  // coincide. Otherwise 0, 0 and 4, 0 and 0, 4 give -64, and the centre 2, 2.
  const float determinant = two.b * one.a - one.b * two.a;
  if (determinant == 0) return std::nullopt;
  const float y = (one.c * two.a - two.c * one.a) / determinant;
  return Spot{(-y * one.b - one.c) / one.a, y};
}

// Whether the way from the first point over the third to the second is counter-clockwise. Doubles
// hold these products exactly.
bool turnsCounterClockwise(const ArcPoints& p) {
  // The sign of the cross product, with y downward: from 0, 0 over 2, 2 to 4, 0 it compares 8 with
  // 0, and the way below the chord is counter-clockwise.
  return double{p.second.x - p.first.x} * (p.third.y - p.first.y) >
         double{p.second.y - p.first.y} * (p.third.x - p.first.x);
}

}  // namespace

float F_hiskizz1_winkel(const float& x1, const float& y1, const float& x2, const float& y2,
                        const float& x3, const float& y3, const float& divisor) {
  const ErrorLine line{403107080};
  const float a = squaredDistance({x1, y1}, {x2, y2});
  const float b = squaredDistance({x1, y1}, {x3, y3});
  const float c = squaredDistance({x2, y2}, {x3, y3});
  // A ray without length has no direction, and its root would be a divisor of 0 below.
  if (a == 0 || b == 0) return 0;
  // The law of cosines on squared lengths: with a = 1, b = 1 and c = 2 the cosine is 0 and the
  // angle 90.
  const float cosine = (b + a - c) / 2 / std::sqrt(b) / std::sqrt(a);
  return static_cast<float>(roundToShort(arcCosine(cosine, divisor) * 10)) / 10;
}

void P_hiskizz_bogenberechnung(punktbogenskizze10& segment, B_Array<short>& parameters) {
  const ErrorLine line{403107020};
  constexpr float kSmallestRise = 0.0001F;
  const ArcPoints points = pointsOf(parameters);
  const Spot apex = points.third;
  const Spot mid{segment.midX, segment.midY};
  segment.rise = std::sqrt(squaredDistance(apex, mid));
  // The rise is a divisor below, and a flat segment has no finite circle.
  if (segment.rise < kSmallestRise) {
    parameters(kArcRadius) = 0;
    return;
  }
  // A chord of 8 with a rise of 2 gives 64 / 8 / 2 + 1 = 5. The chord, midpoint and slope are
  // taken from the caller as they are and must belong to the points in the array.
  const float radius = squared(segment.chord) / 8 / segment.rise + segment.rise / 2;
  storeArc(centreOfSegment(apex, mid, radius, segment.slope), radius,
           segmentStartsAtFirst(points.first, mid, apex), parameters);
}

void P_hiskizz_dreipunktbogen(B_Array<short>& parameters) {
  const ErrorLine line{403107030};
  const ArcPoints points = pointsOf(parameters);
  if (const std::optional<Spot> centre = centreThrough(points)) {
    storeArc(*centre, std::sqrt(squaredDistance(points.first, *centre)),
             turnsCounterClockwise(points), parameters);
  } else {
    parameters(kArcRadius) = 0;
  }
}

}  // namespace z6hi
