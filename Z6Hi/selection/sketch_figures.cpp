/*
 * Turns a table of sketch figures into lines and arcs on the active layer. The picture entry point
 * sets a view port, derives the scale from the loaded sketch's size, copies the loaded figures
 * into a table and then draws that table row by row. A row's kind selects shape and pen, and its
 * other numbers become the parameter array. Scale and table live in the sketch record, so both
 * must be set before drawing. Helpers work in sketch units and convert to pixels just ahead of the
 * two routines that draw lines and circles.
 */
#include "Z6Hi/selection/sketch_figures.h"

#include <array>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/selection/sketch_geometry.h"
#include "Z6Hi/selection/sketch_tools.h"
#include "platform/screen/ZLayer.h"

namespace z6hi {
namespace {

// A figure is a row of this many shorts: its kind, then its parameters from element 1 on.
constexpr int kFigureLength = std::tuple_size_v<SketchFigure>;

// How far from its corner a row's picture may reach.
constexpr Point kPictureReach{34, 13};

enum class Shape { none, line, box, circle, threePointArc, arc, filledBox, roundedCorner, hatch };

// How a figure of a sketch's table is drawn.
enum class Pen { ink, eraser, none };

// The pen chooses between the ink and paper colours that the table drawing hands over. A filled
// box uses paper even with the ink pen, so it blanks what earlier rows drew there.
struct FigureKind {
  Shape shape;
  Pen pen;
};

// Up to 12 the kinds come in pairs, odd to draw and even to erase: 5 draws a box, 6 erases one.
// Kind 13 is skipped by the table drawing, yet a direct call of P_hiskizz_figurzeichnen draws it
// as a box.
FigureKind figureKindOf(int kind) {
  using enum Shape;
  // The kinds from 1 on.
  static constexpr std::array<FigureKind, 16> kKinds = {{
      {line, Pen::ink},
      {line, Pen::eraser},
      {line, Pen::ink},
      {line, Pen::eraser},
      {box, Pen::ink},
      {box, Pen::eraser},
      {circle, Pen::ink},
      {circle, Pen::eraser},
      {threePointArc, Pen::ink},
      {threePointArc, Pen::eraser},
      {arc, Pen::ink},
      {arc, Pen::eraser},
      {box, Pen::none},
      {filledBox, Pen::ink},
      {roundedCorner, Pen::ink},
      {hatch, Pen::ink},
  }};
  // Kinds come from sketch data, so one outside the table, such as 0 or 17, must not become an
  // index; it draws nothing.
  return kind >= 1 && kind <= std::ssize(kKinds) ? kKinds[kind - 1] : FigureKind{none, Pen::none};
}

short colourCodeOf(short ink) {
  return ink == colour(Colour::background) ? kWindowColourCode : kTextColourCode;
}

// The remainder of a negative number is negative in C++, hence the added turn: -90 becomes 270.
// Since 360 becomes 0, a sweep from 0 to 360 turns into two zeros and is drawn as a whole circle.
int withinOneTurn(int degrees) { return (degrees % 360 + 360) % 360; }

// In degrees; both 0 for a whole circle.
struct Sweep {
  int start = 0;
  int end = 0;
};

void drawArc(const infoskzdruskizze10& sketch, Point centre, int radius, Sweep sweep, short ink) {
  P_gebekreisaus(sketch.screenX(centre.x), sketch.screenY(centre.y), sketch.screenRadius(radius),
                 ink, static_cast<float>(radiansOf(sweep.start)),
                 static_cast<float>(radiansOf(sweep.end)), float{sketch.circleAspect});
}

// The way that a corner's two legs run, and the arc that rounds it or is cut out of it.
struct Corner {
  Point legs;
  Sweep rounding;
  Sweep notch;
};

// The legs are signs with y growing downward. In quadrant 1 they run left and up, so the corner is
// a lower right one: its rounding is the lower right quarter of a circle, 270 to 359, and its
// notch the upper left quarter, 90 to 180.
Corner cornerOf(int quadrant) {
  static constexpr std::array<Corner, 4> kCorners = {{
      {{-1, -1}, {270, 359}, {90, 180}},
      {{1, -1}, {180, 270}, {0, 90}},
      {{-1, 1}, {0, 90}, {180, 270}},
      {{1, 1}, {90, 180}, {270, 359}},
  }};
  // Any other quadrant gives zeros throughout, which drawArc turns into a whole circle around the
  // corner point.
  return quadrant >= 1 && quadrant <= std::ssize(kCorners) ? kCorners[quadrant - 1] : Corner{};
}

// Erases the two legs of a sharp corner and joins what is left. A negative radius makes a notch.
void drawRoundedCorner(const infoskzdruskizze10& sketch, const B_Array<short>& parameters,
                       short ink, short paper) {
  const int x = parameters(kFirstX);
  const int y = parameters(kFirstY);
  const int radius = std::abs(parameters(figure::kRadius));
  const auto [legs, rounding, notch] = cornerOf(parameters(figure::kQuadrant));
  // One unit less than the radius is erased, so the leg still reaches the end of the arc. With the
  // corner at 100, 50, radius 10 and quadrant 1, this blanks x from 100 to 91 and leaves x = 90,
  // where the arc begins.
  drawBetween(sketch.onScreen({x, y, x + legs.x * (radius - 1), y}), paper, u"BF");
  drawBetween(sketch.onScreen({x, y, x, y + legs.y * (radius - 1)}), paper, u"BF");
  if (parameters(figure::kRadius) < 0) {
    drawArc(sketch, {x, y}, radius, notch, ink);
  } else {
    // A rounding is centred inside the corner, at 90, 40 in the same example; a notch is centred
    // on the corner itself.
    drawArc(sketch, {x + legs.x * radius, y + legs.y * radius}, radius, rounding, ink);
  }
}

// The longer side of the sketch, with a margin of a tenth, fills the picture.
void fitIntoPicture(infoskzdruskizze10& sketch, Point corner) {
  constexpr int kWidth = 20;
  constexpr int kHeight = 10;
  constexpr short kDefaultWidth = 200;
  constexpr short kDefaultHeight = 130;
  constexpr float kWithMargin = 1.1F;
  sketch.xScale = 1;
  sketch.yScale = sketch.aspect = sketch.circleAspect = kScreenAspect;
  sketch.xOrigin = saturated<short>(corner.x);
  sketch.yOrigin = saturated<short>(corner.y + 1);
  sketch.xEnd = saturated<short>(sketch.xOrigin + kWidth);
  sketch.yEnd = saturated<short>(sketch.yOrigin + kHeight);

  SketchData& loaded = sketch.loaded;
  // A width of 0 would leave the divisor to the height alone, or make it 0 and break the division
  // in screenX. The height is replaced along with it, even if it was set.
  if (loaded.width == 0) {
    loaded.width = kDefaultWidth;
    loaded.height = kDefaultHeight;
  }
  // The larger divisor wins, so that both sides fit. For a width of 200 the first term is 200 *
  // 1.1 / 20 = 11, which puts x = 200 about 18 pixels from the origin.
  const float divisor = std::max(loaded.width * kWithMargin * sketch.xScale / kWidth,
                                 loaded.height * kWithMargin * sketch.yScale / kHeight);
  sketch.xDivisor = sketch.yDivisor = divisor;
  sketch.radiusDivisor = divisor / sketch.xScale;
}

// Only figures that the loaded data really holds are taken, whatever its count says.
void buildFigureTable(infoskzdruskizze10& sketch) {
  const std::span<const short> loaded = blockOf(sketch.loaded.figures);
  // Clamping to whole figures keeps the copy below inside the loaded block: a count of 5 with data
  // for 3 figures gives 3.
  const int count = std::clamp<int>(sketch.loaded.figureCount, 0,
                                    static_cast<int>(loaded.size()) / kFigureLength);
  sketch.figureCount = static_cast<short>(count);
  // The extra row is figure 0, which is skipped below so that figure numbers can start at 1.
  sketch.figureTable = allocateBlock((count + 1) * kFigureLength);
  const std::span<short> table = blockOf(sketch.figureTable).subspan(kFigureLength);
  std::copy_n(loaded.begin(), table.size(), table.begin());
  for (int index = 0; index < count; ++index) {
    short& kind = table[index * kFigureLength];
    // A negative kind is the erasing form: -1 becomes 2 and -3 becomes 6. The change is made in
    // the copy, so the loaded figures keep their sign.
    if (kind < 0) kind = saturated<short>(-2 * kind);
  }
}

std::span<const short> figureOf(const infoskzdruskizze10& sketch, int number) {
  const std::span<const short> table = blockOf(sketch.figureTable);
  // The whole row must fit, so the last valid number is one less than the number of rows, figure 0
  // included.
  if ((number + 1) * kFigureLength > std::ssize(table)) B_throw(kIndexOutOfRange);
  return table.subspan(number * kFigureLength, kFigureLength);
}

}  // namespace

void drawBetween(const Rect& ends, short ink, const B_String& style) {
  P_gebelinieaus(saturated<short>(ends.x1), saturated<short>(ends.y1), saturated<short>(ends.x2),
                 saturated<short>(ends.y2), ink, style);
}

void P_gebelinieaus(const short& x1, const short& y1, const short& x2, const short& y2,
                    const short& ink, const B_String& style) {
  const ErrorLine line{403107010};
  Stroke stroke = Stroke::line;
  if (style == u"B") stroke = Stroke::box;
  if (style == u"BF") stroke = Stroke::filledBox;
  activeLayer().Gr_Line({x1, y1}, {x2, y2}, colourCodeOf(ink), stroke);
}

void P_gebekreisaus(const short& x, const short& y, const short& radius, const short& ink,
                    const float& start, const float& end, const float& aspect) {
  const ErrorLine line{403107000};
  // Two zero angles are the sign for a whole circle, so the end has to be replaced by a full turn
  // before the layer sees it.
  const bool isWhole = start == 0 && end == 0;
  activeLayer().Gr_Circle({static_cast<float>(x), static_cast<float>(y), static_cast<float>(radius),
                           aspect, start, isWhole ? Arc::kFullTurn : end},
                          colourCodeOf(ink));
}

void P_hiskizz_figurzeichnen(const short& kind, const B_Array<infoskzdruskizze10>& sketch,
                             B_Array<short>& parameters, const short& ink, const short& paper,
                             const short& band) {
  const ErrorLine line{403107040};
  const infoskzdruskizze10& info = sketch(1);
  const B_Array<short>& p = parameters;
  const Point first{p(kFirstX), p(kFirstY)};
  const Point second{p(kSecondX), p(kSecondY)};
  // Computed for each shape, but it has a meaning just for those given by two points: element 3 is
  // an x coordinate for a line and the radius for a circle.
  const Rect ends = info.onScreen({first.x, first.y, second.x, second.y});
  switch (figureKindOf(kind).shape) {
    case Shape::line:
      return drawBetween(ends, ink);
    case Shape::box:
      return drawBetween(ends, ink, u"B");
    case Shape::filledBox:
      return drawBetween(ends, paper, u"BF");
    case Shape::circle:
      return drawArc(info, first, p(figure::kRadius), {}, ink);
    case Shape::arc:
      return drawArc(info, first, p(figure::kRadius),
                     {withinOneTurn(p(figure::kStartAngle)), withinOneTurn(p(figure::kEndAngle))},
                     ink);
    case Shape::threePointArc:
      // Without a radius the three points gave no usable arc, and the straight line between its
      // ends stands in for it.
      if (p(kArcRadius) == 0) return drawBetween(ends, ink);
      return drawArc(info, {p(kCentreX), p(kCentreY)}, p(kArcRadius), {p(kArcStart), p(kArcEnd)},
                     ink);
    case Shape::roundedCorner:
      return drawRoundedCorner(info, p, ink, paper);
    case Shape::hatch:
      if (p(figure::kHatchAngle) == 0) return drawBetween(ends, ink, u"B");
      // A rectangle without width or height has no area to hatch; not even its outline is drawn.
      if (first.x == second.x || first.y == second.y) return;
      return P_hiskizz_schraffurberechnung(ink, sketch, parameters, band);
    case Shape::none:
      return;
  }
}

void P_hiskizze_f1bildzeichen(const B_Array<infoskzdruskizze10>& sketch, const short& ink,
                              const short& band, const short& paper) {
  const ErrorLine line{403107060};
  B_Array<short> parameters(kFirstX, kArcEnd);
  for (int number = 1; number <= sketch(1).figureCount; ++number) {
    const std::span<const short> row = figureOf(sketch(1), number);
    const short kind = row.front();
    // The array is reused from row to row, so elements that a row does not cover keep their
    // earlier values.
    std::ranges::copy(row.subspan(1), parameters.begin());
    const auto [shape, pen] = figureKindOf(kind);
    if (pen == Pen::none) continue;
    // Fills in centre, radius and angles, which the drawing call below reads. The radius is
    // written even when there is no arc, so none is left over from an earlier row.
    if (shape == Shape::threePointArc) P_hiskizz_dreipunktbogen(parameters);
    P_hiskizz_figurzeichnen(kind, sketch, parameters, pen == Pen::ink ? ink : paper, paper, band);
  }
}

void P_hiskizze_getbildzeichnen(const short& x, const short& y, B_Array<infoskzdruskizze10>& sketch,
                                const short& /*unusedLength*/, const B_String& /*unusedFile*/) {
  const ErrorLine line{403107070};
  try {
    // The view port comes first, because figures may reach beyond the picture's 20 by 10 pixels.
    // It is destroyed before the handler below runs.
    const ViewPort picture({x, y, x + kPictureReach.x, y + kPictureReach.y});
    fitIntoPicture(sketch(1), {x, y});
    buildFigureTable(sketch(1));
    // In band 1 the hatching shifts rows by 0, so it works in plain screen rows.
    P_hiskizze_f1bildzeichen(sketch, colour(Colour::text), 1, colour(Colour::background));
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace z6hi
