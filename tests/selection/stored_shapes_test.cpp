// Reading, measuring and drawing the shapes of the shape file.
#include <random>

#include "Z6Hi/selection/HIFORM01.h"
#include "host/samples/drawings.h"
#include "platform/screen/drawing.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using host::Bytes;
using namespace platform;
using namespace shapes;
using Rasters = std::vector<rasterseite>;
using Lines = std::vector<prssatz>;
using Box = std::array<short, 4>;

// A drawing that succeeds does not write its error argument, so getting this value back means
// success.
constexpr short kUntouched = 77;

template <class Element>
Bytes item(short type, const std::vector<Element>& elements, Bytes before = {}) {
  host::addItem(before, type, elements);
  return before;
}

// The data are zeros of the given size, whatever the head claims, which allows heads that do not
// fit their data.
Bytes rawItem(const ItemHead& head, std::size_t dataSize) {
  Bytes bytes(bufferOf(head).begin(), bufferOf(head).end());
  bytes.resize(sizeof head + dataSize);
  return bytes;
}

// It spans the box 0, 0 to 300, 225, which fills the picture at 100, 100 up to 146, 135.
const Rasters kTopAndLeft = {{0, 0, 300, 0, u'l'}, {0, 0, 0, 225, u'l'}};

class StoredShapes : public LibraryTest {
 protected:
  void given(const std::vector<Bytes>& chunks) {
    std::filesystem::create_directories(fileNamed("form.dat").parent_path());
    host::writeShapeFile(fileNamed("form.dat"), {{u"RUNDBOGEN", chunks}});
  }

  // The default name shows that blanks before RUNDBOGEN and characters behind it do not matter.
  // The area is wiped first so that pixels of an earlier drawing cannot count.
  short draw(const B_String& name = u"  RUNDBOGEN123") {
    P_graf_malerechteck({90, 90, 200, 200}, kPaper);
    short error = kUntouched;
    P_hiform01_formbild(100, 100, name, error);
    return error;
  }

  static Box boxOf(const Rasters& elements) {
    B_Array<rasterseite> rasters(1, static_cast<int>(elements.size()));
    std::ranges::copy(elements, rasters.begin());
    Box box{};
    P_hiform01_minmax(box[0], box[1], box[2], box[3], static_cast<short>(elements.size()), rasters);
    return box;
  }
};

TEST_F(StoredShapes, DrawsTheItemsOfAllChunksInsideItsViewPort) {
  // The scale is 46 / 300, so y 150 is drawn 23 below the top, at 123. The line runs to 900 but is
  // cut after x 170. Type 3 is a broken line: at y 135, x 105 is painted and 106 is not.
  const Lines lines = {{1, 0, 150, 900, 150}, {3, 0, 225, 300, 225}};
  const Rasters round = {{0, 0, 0, 0, u'k', u' ', 78, 78, 52},
                         {0, 0, 0, 0, u'a', u' ', 222, 78, 52, 0, 180}};
  // In nested calls the innermost item comes first. The item of type 9 is passed over with its 3 *
  // 5 bytes, and the one without elements adds nothing.
  given({item(kRasterItem, kTopAndLeft, rawItem({9, 3, 5}, 15)),
         item(kRasterItem, round, item(kLineItem, lines, rawItem({kRasterItem, 0, 0}, 0)))});
  EXPECT_EQ(draw(), kUntouched);

  const std::pair<Point, short> picture[] = {{{146, 100}, kInk},   {{147, 100}, kGlass},
                                             {{100, 130}, kInk},   {{99, 99}, kPaper},
                                             {{151, 137}, kGlass}, {{170, 123}, kHighlight},
                                             {{171, 123}, kPaper}, {{105, 135}, kHighlight},
                                             {{106, 135}, kGlass}, {{134, 118}, kGlass}};
  for (const auto& [point, colour] : picture) {
    EXPECT_TRUE(isPainted(point, colour)) << point.x << ", " << point.y;
  }
  EXPECT_FALSE(isPainted({112, 118}, kGlass)) << "the bottom of the circle";
  EXPECT_FALSE(isPainted({134, 106}, kGlass)) << "the top of the arc";
}

TEST_F(StoredShapes, AShapeOfLinesAloneIsNotMirrored) {
  // The box starts at 2000, 2000 and is moved to the corner of the picture, so the line at y 2000
  // appears at the top, at 100.
  given({item(kLineItem, Lines{{1, 2000, 2000, 2300, 2000}, {1, 2000, 2000, 2000, 2225}})});
  draw();
  EXPECT_TRUE(isPainted({146, 100}, kHighlight));
  EXPECT_TRUE(isPainted({100, 135}, kHighlight));
  EXPECT_TRUE(isPainted({146, 135}, kGlass));
}

TEST_F(StoredShapes, FailedReadsGoIntoTheErrorArgument) {
  EXPECT_EQ(draw(), 112);
  given({item(kRasterItem, kTopAndLeft), item(kLineItem, Lines{{1, 0, 150, 300, 150}})});
  EXPECT_EQ(draw(u"RUND"), 104);

  planFault({.among = Call::keyedFile, .nth = 4});
  EXPECT_EQ(draw(), 102);
  EXPECT_TRUE(isPainted({120, 100}, kPaper));

  // Status 4 on the same call means that no further chunk follows: the first is drawn, and the
  // line of the second is missing at y 123.
  planFault({.among = Call::keyedFile, .nth = 4, .status = 4});
  EXPECT_EQ(draw(), kUntouched);
  EXPECT_TRUE(isPainted({120, 100}, kInk));
  EXPECT_TRUE(isPainted({120, 123}, kGlass));
}

TEST_F(StoredShapes, MalformedChunksAreRefused) {
  // A negative count or size is refused, as are two elements of 61 bytes with only 121 behind the
  // head. 32767 * 32767 bytes are far more than the 40 that follow, and the product has to be
  // formed without overflow.
  for (const Bytes& chunk :
       {rawItem({9, -1, 8}, 40), rawItem({9, 1, -8}, 40), rawItem({kRasterItem, 1, 61}, 61),
        rawItem({kLineItem, 2, 61}, 121), rawItem({9, 32767, 32767}, 40)}) {
    given({chunk});
    EXPECT_EQ(draw(), kBadRecordLength);
    EXPECT_TRUE(isPainted({120, 120}, kPaper));
  }
  givenKeyedFile("form.dat", {"1-12"}, {chunkKey(u"V", u"RUNDBOGEN", 0)});
  EXPECT_EQ(draw(), kBadRecordLength);

  // 190 * 173 is 32870, just above the 32767 that a short can hold.
  given(std::vector<Bytes>(190, item(kRasterItem, Rasters(173))));
  EXPECT_EQ(draw(), kOutOfMemory) << "more elements than a short counts";
}

TEST_F(StoredShapes, ArbitraryBytesGiveAnErrorOrAPicture) {
  std::mt19937 random(117);
  const auto scramble = [&](Buffer bytes) {
    for (std::byte& byte : bytes) byte = static_cast<std::byte>(random());
  };
  for (int round = 0; round < 30; ++round) {
    Bytes noise(random() % 4100);
    scramble(noise);
    given({noise});
    EXPECT_THAT(draw(), testing::AnyOf(kUntouched, kBadRecordLength, 122));

    Rasters rasters(1 + random() % 12);
    Lines lines(random() % 8);
    scramble(std::as_writable_bytes(std::span(rasters)));
    scramble(std::as_writable_bytes(std::span(lines)));
    // Kinds and classes are kept to known values so that the random coordinates reach the drawing
    // of lines, circles and arcs.
    for (rasterseite& element : rasters) {
      element.kind = u"lkiia"[random() % 5];
      element.arcClass = static_cast<char16_t>(u'0' + random() % 9);
    }
    given({item(kRasterItem, rasters, item(kLineItem, lines))});
    EXPECT_EQ(draw(), kUntouched);
  }
  given({item(kRasterItem, kTopAndLeft)});
  draw();
  EXPECT_TRUE(isPainted({120, 100}, kInk));
}

TEST_F(StoredShapes, AppendingKeepsTheElementsAndNamesTheFirstNewOne) {
  variablenheader header;
  short rasterCount = 1;
  short lineCount = 0;
  auto rasters = B_Array<rasterseite>::from(1, {{42}});
  B_Array<prssatz> lines(1, 1);
  // Only the first pair adds something: type 3 puts two rasters behind the existing one, so the
  // first new index is 2. A count of 0 and the type 5 leave everything as it was.
  for (const auto& [type, count] : {std::pair<short, short>{3, 2}, {4, 0}, {5, 9}}) {
    P_hiform01_variablenkopf(type, count, header, rasterCount, rasters, lineCount, lines);
  }
  EXPECT_THAT((std::array<int, 5>{header.firstIndex, rasterCount, rasters.uBound(), lineCount,
                                  rasters(1).x1}),
              ElementsAre(2, 3, 3, 0, 42));
}

TEST_F(StoredShapes, TheBoundingBoxDependsOnKindClassAndQuadrants) {
  // The circle spans 50 to 150 both ways. Each of these lies on it, in the quadrant of its index.
  constexpr Point kOn[] = {{}, {140, 70}, {70, 60}, {60, 130}, {130, 140}};
  const auto arc = [&](char16_t kind, char16_t arcClass, int from, int to) {
    const auto coordinate = [](int value) { return static_cast<short>(value); };
    return rasterseite{coordinate(kOn[from].x),
                       coordinate(kOn[from].y),
                       coordinate(kOn[to].x),
                       coordinate(kOn[to].y),
                       kind,
                       arcClass,
                       100,
                       100,
                       50};
  };
  // The search starts at 1000, 1000, 0, 0, and kind x leaves it so. For kind i the class decides
  // which sides are set: class 1 from quadrant 2 to 3 sets left 50, top 60 and bottom 130 but
  // leaves right at 0. With class 6, 4 to 3 is a short arc, while 3 to 4 takes the whole circle.
  const std::pair<rasterseite, Box> cases[] = {
      {arc(u'a', u'0', 1, 2), {70, 60, 140, 70}},    {arc(u'k', u'0', 1, 2), {50, 50, 150, 150}},
      {arc(u'x', u'0', 1, 2), {1000, 1000, 0, 0}},   {arc(u'i', u'1', 2, 3), {50, 60, 0, 130}},
      {arc(u'i', u'3', 1, 2), {70, 50, 140, 0}},     {arc(u'i', u'5', 4, 1), {1000, 70, 150, 140}},
      {arc(u'i', u'7', 3, 4), {60, 1000, 130, 150}}, {arc(u'i', u'0', 3, 2), {50, 60, 60, 130}},
      {arc(u'i', u'2', 2, 1), {70, 50, 140, 60}},    {arc(u'i', u'4', 1, 4), {140, 70, 150, 140}},
      {arc(u'i', u'6', 4, 3), {60, 140, 130, 150}},  {arc(u'i', u'6', 3, 4), {50, 50, 150, 150}},
      {arc(u'i', u'8', 1, 2), {50, 50, 150, 150}}};
  for (int number = 0; const auto& [element, box] : cases) {
    EXPECT_EQ(boxOf({element}), box) << "case " << ++number;
  }
  // Sides that one element leaves open are closed by another: the bottom of this arc stays at 0
  // until the line brings 200.
  EXPECT_EQ(boxOf({arc(u'i', u'3', 1, 2), {-5, 200, 10, 90, u'l'}}), (Box{-5, 50, 140, 200}));
}

TEST_F(StoredShapes, ABoxIsScaledToFitAndCentred) {
  // The width of 100 allows a factor of 3 and the height of 50 one of 4.5; the smaller fits both
  // ways. A side of length 0 is left out, and a single point gets 1, so there is no division by
  // zero.
  EXPECT_EQ(F_hiform01_normfaktor(300, 300, 10, 20, 110, 70), 3.0F);
  EXPECT_EQ(F_hiform01_normfaktor(300, 300, 10, 20, 10, 70), 4.5F);
  EXPECT_EQ(F_hiform01_normfaktor(300, 300, 10, 20, 10, 20), 1.0F);
  short x = 10;
  short y = 20;
  // The factor 3 makes the box 300 by 150, so 75 of the height of 225 are free. Half of that, 37.5
  // * 46 / 300, is 5.75 and rounds to 6.
  P_hiform01_normieren(46.0F / 300, 3, 300, 300, 10, 20, 110, 70, x, y);
  EXPECT_THAT((std::array{x, y}), ElementsAre(0, 6));
}

}  // namespace
}  // namespace z6hi
