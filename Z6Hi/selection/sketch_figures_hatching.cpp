/*
 * Outlines a rectangle and fills it with parallel lines at a given angle and spacing. The
 * rectangle is put in order, converted to pixels and cut to the print band, and the result becomes
 * the view port. Then the angle picks one of five ways to walk along an edge, and the lines are
 * computed in sketch units and converted one by one. The walks rely on the view port being set,
 * since their lines run past the rectangle.
 */
#include <optional>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/selection/sketch_figures.h"
#include "Z6Hi/selection/sketch_geometry.h"
#include "Z6Hi/selection/sketch_tools.h"

namespace z6hi {
namespace {

constexpr int kBandHeight = 336;

// The part of an area of the page that falls into a print band, in the band's own rows.
std::optional<Rect> windowInBand(const Rect& area, int band) {
  // Bands count from 1. Rows 300 to 400 give the window 300 to 336 in band 1 and, shifted by 336,
  // the window 0 to 64 in band 2.
  const int shift = (band - 1) * kBandHeight;
  const int top = area.y1 - shift;
  const int bottom = area.y2 - shift;
  if (top > kBandHeight || (top <= 0 && bottom < 0)) return std::nullopt;
  return Rect{std::max(area.x1, 0), std::max(top, 0), std::min(area.x2, kScreenWidth - 1),
              std::clamp(bottom, 0, kBandHeight)};
}

// 1 to 180: a line looks the same after half a turn.
int withinHalfATurn(int degrees) { return ((degrees - 1) % 180 + 180) % 180 + 1; }

double tangentOf(int degrees) { return std::tan(radiansOf(degrees)); }
float sineOf(int degrees) { return static_cast<float>(std::sin(radiansOf(degrees))); }
float cosineOf(int degrees) { return static_cast<float>(std::cos(radiansOf(degrees))); }

// How far apart the lines lie along each axis.
Point stepsOf(int spacing, int angle) {
  const auto over = [&](float part) { return roundToLong(static_cast<float>(spacing) / part); };
  if (angle == 90) return {spacing, 0};
  if (angle == 180) return {0, spacing};
  if (angle < 90) return {over(sineOf(angle)), over(cosineOf(angle))};
  return {over(cosineOf(angle - 90)), over(sineOf(angle - 90))};
}

// The lines across an area. They overshoot it; the view port cuts them to size.
class Hatching {
 public:
  Hatching(const infoskzdruskizze10& sketch, const Rect& area, short ink)
      : sketch_(sketch), area_(area), ink_(ink) {}

  // `angle` is 1 to 180.
  void draw(int spacing, int angle) const {
    const Point step = stepsOf(spacing, angle);
    if (angle <= 45) return drawFlatRising(step.y, angle);
    if (angle < 90) return drawSteepRising(step.x, angle);
    if (angle == 90) return drawUpright(step.x);
    if (angle <= 135) return drawSteepFalling(step.x, angle);
    drawFlatFalling(step.y, angle);
  }

 private:
  int width() const { return area_.x2 - area_.x1; }
  int height() const { return area_.y2 - area_.y1; }

  // Walks down the left edge and past its lower end, since a line that starts below the area can
  // still cross it on the right. For an area 100 wide and 50 high at 45 degrees, y runs on to 150
  // instead of 50.
  void drawFlatRising(int step, int angle) const {
    const double rise = tangentOf(angle) * width();
    sweep(area_.y1, step, area_.y2 + roundToLong(rise), [&](int y) {
      return Rect{area_.x1, y, area_.x2, roundToLong(y - rise)};
    });
  }

  // Walks along the top edge and beyond the right corner; the other end of a line lies on the left
  // edge's extension.
  void drawSteepRising(int step, int angle) const {
    const double slope = tangentOf(angle);
    sweep(area_.x1, step, area_.x2 + roundToLong(static_cast<float>(height() / slope)), [&](int x) {
      return Rect{area_.x1, roundToLong(area_.y1 + slope * (x - area_.x1)), x, area_.y1};
    });
  }

  void drawUpright(int step) const {
    sweep(area_.x1, step, area_.x2, [&](int x) { return Rect{x, area_.y1, x, area_.y2}; });
  }

  // Walks leftwards from the top right corner. The tangent is negative here, so subtracting it
  // moves the right end down.
  void drawSteepFalling(int step, int angle) const {
    const double slope = tangentOf(angle);
    sweep(area_.x2, -step, area_.x1 - roundToLong(tangentOf(angle - 90) * height()), [&](int x) {
      return Rect{x, area_.y1, area_.x2, roundToLong(area_.y1 - slope * (area_.x2 - x))};
    });
  }

  void drawFlatFalling(int step, int angle) const {
    const double rise = tangentOf(angle) * width();
    sweep(area_.y1, step, area_.y2 + roundToLong(tangentOf(180 - angle) * width()), [&](int y) {
      return Rect{area_.x1, roundToLong(y + rise), area_.x2, y};
    });
  }

  // Draws the line of each step after `from`, up to `last`. In a small picture thousands of them
  // may fall onto the same pixels; those are drawn once.
  template <class LineAt>
  void sweep(int from, int step, int last, const LineAt& lineAt) const {
    // A step of 0 would never reach the limit, and the loop would not end.
    if (step == 0) return;
    std::optional<Rect> previous;
    for (int at = from + step; step > 0 ? at <= last : at >= last; at += step) {
      const Rect ends = sketch_.onScreen(lineAt(at));
      // An empty `previous` differs from any line, so the first one is drawn.
      if (ends != previous) drawBetween(ends, ink_);
      previous = ends;
    }
  }

  const infoskzdruskizze10& sketch_;
  Rect area_;
  short ink_;
};

}  // namespace

void P_hiskizz_schraffurberechnung(const short& ink, const B_Array<infoskzdruskizze10>& sketch,
                                   B_Array<short>& parameters, const short& band) {
  const ErrorLine line{403107050};
  try {
    B_Array<short>& p = parameters;
    // The walks need x1 and y1 to be the smaller values, while the figure may name its corners in
    // any order.
    const Rect area = Rect{p(kFirstX), p(kFirstY), p(kSecondX), p(kSecondY)}.ordered();
    // The replacement is written into the caller's array and stays there.
    if (p(figure::kHatchSpacing) == 0) p(figure::kHatchSpacing) = 1;
    const int angle = withinHalfATurn(p(figure::kHatchAngle));

    const Rect outline = sketch(1).onScreen(area);
    const std::optional<Rect> window = windowInBand(outline, band);
    if (!window) return;
    // Must exist before the first line is drawn, and stays in force until the block ends.
    const ViewPort clip(*window);
    drawBetween(outline, ink, u"B");
    Hatching(sketch(1), area, ink).draw(p(figure::kHatchSpacing), angle);
  } catch (RuntimeError) {
    B_view(kWholeScreen);
  }
}

}  // namespace z6hi
