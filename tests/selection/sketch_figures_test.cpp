// The arcs of sketches, and the drawing of their figures.
#include "Z6Hi/selection/sketch_figures.h"

#include <random>

#include "Z6Hi/selection/LoadedSketch.h"
#include "Z6Hi/selection/sketch_geometry.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/drawing.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using Shorts = std::vector<short>;

// What the results of an arc hold before it is computed.
constexpr short kOld = 77;

// Elements 1 to 6 take the points and 7 to 11 the arc. What values leaves out stays at kOld, which
// shows later whether it was written; values may hold at most 11 numbers.
B_Array<short> parametersOf(const Shorts& values) {
  B_Array<short> parameters(1, 11);
  std::ranges::fill(parameters, kOld);
  std::ranges::copy(values, parameters.begin());
  return parameters;
}

// The five results are centre x and y, radius, start angle and end angle.
Shorts arcIn(const B_Array<short>& parameters) {
  return {parameters.begin() + 6, parameters.end()};
}

// Where there is no arc only the radius is written, as 0, and the rest keeps its old contents.
const Shorts kNoArc = {kOld, kOld, 0, kOld, kOld};

using SketchGeometry = LibraryTest;

TEST_F(SketchGeometry, AngleAtAPoint) {
  const auto angleTo = [](float x, float y) {
    return F_hiskizz1_winkel(0, 0, 500, 0, x, y, 3.141593F);
  };
  // The angle has no sign and is rounded to a tenth: 0, -10 and 30, 40 lie on opposite sides of
  // the axis, yet both come out positive.
  EXPECT_EQ(angleTo(0, -10), 90.0F);
  EXPECT_EQ(angleTo(30, 40), 53.1F);
  EXPECT_EQ(angleTo(7, 0), 0.0F);
  EXPECT_EQ(angleTo(-7, 0), 180.0F);
  EXPECT_EQ(angleTo(0, 0), 0.0F);
  // Rounding puts these cosines well beyond -1 and 1.
  for (const float near : {0.001F, 0.002F, 0.003F, 0.004F, 0.005F}) {
    EXPECT_GT(angleTo(-near, 0), 170.0F) << near;
    EXPECT_LT(angleTo(near, 0), 10.0F) << near;
  }
}

TEST_F(SketchGeometry, ThreePointArcs) {
  // The points are start, end and a third one on the arc; y grows downwards and angles run
  // counterclockwise. So 5, -5 lies on the upper half and gives 0 to 180, while 5, 5 gives 180 to
  // 0. Halves round up: a centre of -2.5 becomes -2 and a radius of 2.5 becomes 3.
  const std::pair<Shorts, Shorts> cases[] = {
      {{0, 0, 10, 0, 5, -5}, {5, 0, 5, 0, 180}},
      {{0, 0, 10, 0, 5, 5}, {5, 0, 5, 180, 0}},
      {{0, 0, 0, 10, 5, 5}, {0, 5, 5, 270, 90}},
      {{100, 50, 150, 100, 114, 52}, {100, 100, 50, 0, 90}},  // the near quarter
      {{-5, 0, 0, 0, -1, -2}, {-2, 0, 3, 0, 180}},            // the centre is at -2.5
      {{0, 0, 10, 10, 5, 5}, kNoArc},
      {{3, 3, 3, 3, 5, 9}, kNoArc},
      {{0, 0, 2000, 0, 1000, 1}, kNoArc},               // the radius is no short
      {{32000, -1000, 32000, 1000, 31800, 0}, kNoArc},  // the centre is none
  };
  for (const auto& [points, arc] : cases) {
    B_Array<short> parameters = parametersOf(points);
    P_hiskizz_dreipunktbogen(parameters);
    EXPECT_EQ(arcIn(parameters), arc) << testing::PrintToString(points);
  }
  B_Array<short> tooShort(1, 6);
  expectEscaping(kIndexOutOfRange, 403107030, [&] { P_hiskizz_dreipunktbogen(tooShort); });
}

TEST_F(SketchGeometry, SegmentArcs) {
  // Chord 80 and rise 20 give a radius of (40 * 40 + 20 * 20) / (2 * 20) = 50, so the centre lies
  // 30 from the chord. The half angle is 53.13; 90 - 53.13 and 90 + 53.13 are cut off to 36 and
  // 143.
  const struct {
    Shorts points;
    punktbogenskizze10 segment;
    float rise;
    Shorts arc;
  } cases[] = {
      {{0, 0, 80, 0, 40, -20}, {.chord = 80, .midX = 40, .slope = 90}, 20, {40, 30, 50, 36, 143}},
      {{80, 0, 0, 0, 40, 20}, {.chord = 80, .midX = 40, .slope = 90}, 20, {40, -30, 50, 216, 323}},
      {{0, 0, 0, 80, 20, 40}, {.chord = 80, .midY = 40}, 20, {-30, 40, 50, 306, 53}},
      {{0, 80, 0, 0, -20, 40}, {.chord = 80, .midY = 40}, 20, {30, 40, 50, 126, 233}},
      {{0, 0, 80, 0, 40, 0}, {.chord = 80, .midX = 40}, 0, kNoArc},
      {{0, 0, 2000, 0, 1000, 1}, {.chord = 2000, .midX = 1000, .slope = 90}, 1, kNoArc},
  };
  // The loop copies each case because the calculation writes the rise into the segment.
  for (auto [points, segment, rise, arc] : cases) {
    B_Array<short> parameters = parametersOf(points);
    P_hiskizz_bogenberechnung(segment, parameters);
    EXPECT_EQ(arcIn(parameters), arc) << testing::PrintToString(points);
    EXPECT_EQ(float{segment.rise}, rise);
  }
}

class SketchFigures : public LibraryTest {
 protected:
  using Points = std::vector<Point>;

  // One sketch unit is one pixel.
  SketchFigures() {
    infoskzdruskizze10& info = sketch(1);
    info.xDivisor = info.yDivisor = info.radiusDivisor = 1;
    info.xScale = info.yScale = info.circleAspect = 1;
    wipe();
  }

  void wipe() { P_graf_malerechteck(kWholeScreen, platform::kPaper); }
  bool isMarked(Point point) { return !isPainted(point, platform::kPaper); }

  void expectPicture(const Points& marked, const Points& clear) {
    for (const Point p : marked) EXPECT_TRUE(isMarked(p)) << p.x << ", " << p.y;
    for (const Point p : clear) EXPECT_FALSE(isMarked(p)) << p.x << ", " << p.y;
  }

  void draw(short kind, const Shorts& values, short band = 1) {
    parameters = parametersOf(values);
    P_hiskizz_figurzeichnen(kind, sketch, parameters, platform::kInk, platform::kPaper, band);
  }

  // The pixels are copied out, so the result outlives the next wipe and two angles can be
  // compared.
  std::vector<std::uint32_t> hatched(short angle) {
    wipe();
    draw(16, {10, 10, 70, 70, 14, angle});
    return {layer().canvas().pixels().begin(), layer().canvas().pixels().end()};
  }

  void drawRowPicture(const platform::Sketch& registered) {
    platform::registerSketch(u"P1", registered);
    LoadedSketch loaded(u"TZ", u"P1      ");
    ASSERT_TRUE(loaded.found());
    loaded.draw(100, 50);
  }

  B_Array<infoskzdruskizze10> sketch{1, 1};
  B_Array<short> parameters;
};

TEST_F(SketchFigures, EachKindDrawsItsShape) {
  // Kind 15 with a positive third value rounds the corner at 50, 50: for side 1 the centre is 30,
  // 30 and the arc passes 44, 44. A negative one puts the centre on the point itself. Kind 11
  // reduces -90 to 450 to the right half but keeps 0 to 360 as a full circle. Kind 9 with radius 0
  // becomes the line between its first two points.
  const struct {
    short kind;
    Shorts values;
    Points marked;
    Points clear;
  } cases[] = {
      {1, {10, 10, 50, 50}, {{30, 30}}, {{50, 10}}},
      {13, {10, 10, 50, 50}, {{50, 10}, {10, 30}}, {{30, 30}}},
      {7, {50, 50, 20}, {{70, 50}, {50, 30}, {30, 50}, {50, 70}}, {{50, 50}}},
      {11, {50, 50, 20, -90, 450}, {{70, 50}}, {{30, 50}}},
      {11, {50, 50, 20, 0, 360}, {{70, 50}, {30, 50}}, {}},
      {9, {0, 0, 0, 0, 0, 0, 50, 50, 20, 0, 180}, {{50, 30}}, {{50, 70}}},
      {9, {10, 10, 50, 10, 0, 0, 50, 50, 0}, {{30, 10}}, {}},
      {15, {50, 50, 20, 0, 0, 1}, {{44, 44}}, {{36, 36}, {16, 16}}},
      {15, {50, 50, 20, 0, 0, 2}, {{56, 44}}, {{64, 36}}},
      {15, {50, 50, -20, 0, 0, 3}, {{36, 64}}, {{44, 56}, {64, 64}}},
      {15, {50, 50, -20, 0, 0, 4}, {{64, 64}}, {{36, 64}}},
      {15, {50, 50, 20, 0, 0, 5}, {{70, 50}, {30, 50}}, {}},
      {16, {10, 10, 50, 50, 10, 0}, {{10, 30}}, {{30, 20}}},
      {16, {10, 10, 10, 50, 10, 45}, {}, {{10, 30}}},
      {17, {10, 10, 50, 50}, {}, {{10, 10}}},
  };
  for (const auto& [kind, values, marked, clear] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(kind, values)));
    wipe();
    draw(kind, values);
    expectPicture(marked, clear);
  }
}

TEST_F(SketchFigures, FilledBoxesAndCornerLegsErase) {
  P_gebelinieaus(10, 10, 50, 50, platform::kRule, u"BF");
  draw(14, {12, 12, 20, 20});
  // The legs of the corner are erased only as far as the radius reaches, from 50 to 30, so 25, 50
  // stays marked.
  draw(15, {50, 50, 20, 0, 0, 1});
  expectPicture({{25, 25}, {25, 50}}, {{15, 15}, {45, 50}, {50, 45}});
  EXPECT_TRUE(isPainted({25, 25}, platform::kInk));

  // The ratio 0.5 halves the height, so the upper edge is at y 80 and not at 60. Angles 0 and 0
  // mean the whole curve.
  P_gebekreisaus(100, 100, 40, platform::kInk, 0, 0, 0.5F);
  expectPicture({{140, 100}, {100, 80}}, {{100, 60}});
}

TEST_F(SketchFigures, HatchLinesFollowTheAngleAndStayInsideTheBox) {
  const struct {
    short angle;
    Points marked;
    Points clear;
  } cases[] = {
      {45, {{20, 20}, {25, 15}, {60, 60}}, {{25, 25}, {75, 45}}},
      {60, {{18, 24}, {65, 53}}, {{26, 24}}},
      {90, {{24, 40}, {66, 40}}, {{30, 40}}},
      {120, {{62, 24}, {15, 53}}, {{54, 24}}},
      {150, {{46, 28}, {22, 62}}, {{46, 36}}},
      {180, {{40, 24}, {40, 66}}, {{40, 30}}},
  };
  for (const auto& [angle, marked, clear] : cases) {
    SCOPED_TRACE(angle);
    hatched(angle);
    expectPicture(marked, clear);
  }
  EXPECT_TRUE(hatched(270) == hatched(90));
  EXPECT_TRUE(hatched(-90) == hatched(90));
  EXPECT_TRUE(hatched(361) == hatched(1));

  // A distance of 0 is raised to 1 in the caller's own array.
  draw(16, {10, 10, 70, 70, 0, 90});
  EXPECT_EQ(parameters(5), 1);
}

TEST_F(SketchFigures, HatchingOutsideItsBandOrInErrorDrawsNothing) {
  B_view({0, 0, 300, 450});
  draw(16, {10, 340, 70, 400, 10, 90});
  draw(16, {10, 10, 70, 70, 10, 90}, 2);
  expectPicture({}, {{10, 340}, {10, 10}});
  EXPECT_EQ(layer().canvas().viewPort(), (Rect{0, 0, 300, 450}));

  // Distance and angle are elements 5 and 6, so the hatching runs into an index error, which it
  // keeps to itself.
  B_Array<short> tooShort(1, 4);
  P_hiskizz_schraffurberechnung(platform::kInk, sketch, tooShort, 1);
  EXPECT_THAT(errorsShown(), IsEmpty());
}

TEST_F(SketchFigures, ARowPictureIsScaledClippedAndErasedByNegativeKinds) {
  drawRowPicture(
      {.figures = {
           {5, 0, 0, 200, 130}, {1, 0, 60, 900, 60}, {-1, 0, 0, 50, 0}, {13, 50, 30, 150, 100}}});
  expectPicture({{118, 51}, {100, 60}, {134, 55}}, {{119, 51}, {135, 55}, {102, 51}, {105, 53}});

  wipe();
  // The three points lie on a half circle around 0, 200. A straight line between its ends would
  // mark 100, 56, which has to stay clear.
  drawRowPicture({.width = 10, .height = 400, .figures = {{9, 0, 0, 0, 400, 200, 200}}});
  expectPicture({{106, 56}}, {{100, 56}});
}

TEST_F(SketchFigures, OnlyFiguresThatWereDeliveredAreDrawn) {
  const BlockHandle one = allocateBlock(7);
  // The block has room for one figure of seven numbers. No more figures are taken than it holds,
  // whatever is claimed, and a negative claim or a missing block gives 0.
  const std::tuple<BlockHandle, short, short> cases[] = {
      {one, -3, 0}, {kNoBlock, 3, 0}, {one, 3, 1}};
  for (const auto& [figures, claimed, taken] : cases) {
    sketch(1).loaded.figures = figures;
    sketch(1).loaded.figureCount = claimed;
    P_hiskizze_getbildzeichnen(0, 0, sketch, 0, {});
    EXPECT_EQ(sketch(1).figureCount, taken);
    releaseBlock(sketch(1).figureTable);
  }
  releaseBlock(one);
  expectEscaping(kIndexOutOfRange, 403107060, [&] { P_hiskizze_f1bildzeichen(sketch, 0, 1, 1); });
}

TEST_F(SketchFigures, AnErrorIsShownOnTheWholeScreen) {
  // Without element 1 the access fails. Here the error is shown and does not escape, so enter is
  // needed to close the message.
  sketch.erase();
  press("enter");
  P_hiskizze_getbildzeichnen(0, 0, sketch, 0, {});
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{kIndexOutOfRange, 403107070}));
}

TEST_F(SketchFigures, ArbitraryFiguresAreHarmless) {
  // The fixed seed repeats the same figures in each run. The shift by 0 to 15 bits mixes small
  // values with large ones.
  std::mt19937 random(119);
  const auto any = [&] {
    return static_cast<short>(static_cast<short>(random()) >> random() % 16);
  };
  for (int round = 0; round < 60; ++round) {
    platform::Sketch arbitrary{.width = any(), .height = any()};
    for (short kind = -9; kind <= 17; ++kind) {
      arbitrary.figures.push_back({kind, any(), any(), any(), any(), any(), any()});
    }
    arbitrary.figures.push_back({any(), any(), any(), any(), any(), any(), any()});
    drawRowPicture(arbitrary);
  }
  // The box is 65535 units wide and high, more than a short can hold, and has the closest lines.
  drawRowPicture({.width = 32767, .figures = {{16, -32768, -32768, 32767, 32767, 1, 45}}});

  wipe();
  draw(1, {10, 10, 50, 50});
  expectPicture({{30, 30}}, {});
}

}  // namespace
}  // namespace z6hi
