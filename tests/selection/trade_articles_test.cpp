// The trade-article help and the articles' sketches.
#include <cstring>
#include <random>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/selection/HIPRFET.h"
#include "host/samples/drawings.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/drawing.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using host::sketchRecordOf;
using host::TradeArticle;
using namespace platform;
using namespace trade;

constexpr std::int32_t kHelpLine = 405002030;
constexpr short kOutline = 1001;

// The size is the sixth and seventh value of the element, behind five zeros. The sketch box is 47
// by 34, so extent(47, 34) draws at scale 1 and extent(94, 34) at 0.5.
std::vector<short> extent(short width, short height) {
  return {kExtent, 0, 0, 0, 0, 0, 0, width, height};
}

// The first number fills the low three bits and the second the next three, so (3, 2) gives 64 + 3
// + 16 = 83. Both must stay within 0 to 7, or their bits overlap.
constexpr int typeByte(int first, int second) { return 64 + first + 8 * second; }

class TradeArticles : public LibraryTest {
 protected:
  // A test names just the arguments it changes. With a pair count of -1 articles of type 0 are
  // listed too, which a count of 1 passes over. `typed` is one more than the length of the prefix,
  // so 1 means no prefix.
  struct Arguments {
    B_String material = u"h";
    short pairCount = -1;
    B_Array<tzulaessigetypen> pairs{};
    B_String current = u"ALT";
    short typed = 1;
  };

  // The list has two rows; the sketch boxes are at 103, 76 and 103, 118.
  B_String choose(const Arguments& a) {
    short x = 100;
    short y = 50;
    flag = 0;
    return F_f1et_handel(a.material, a.pairCount, a.pairs, a.current, x, y, 2, a.typed, flag);
  }

  void given(const std::vector<TradeArticle>& articles, const std::string& name = "HLZLISTE.TYP") {
    std::filesystem::create_directories(fileNamed(name).parent_path());
    host::writeTypeList(fileNamed(name), articles);
  }

  short flag = 0;
};

// M1 is alone on page two. The second pgdn has nowhere to go and stays there, pgup goes back to
// Z1, and end moves to the last row, A1. The code comes back at its full eight characters.
TEST_F(TradeArticles, ListsInIndexOrderAndReturnsTheUntrimmedCode) {
  given(
      {{u"Z1", 0, {u"Griff", u"zwei", u"drei", fromUtf8("weiß")}}, {u"A1", 0, {u"Band"}}, {u"M1"}});
  press("down pgdn pgdn pgup end enter");
  EXPECT_EQ(choose({}), u"A1      ");
  EXPECT_THAT(highlights(), ElementsAre("Z1 Griff", "A1 Band", "M1", "M1", "Z1 Griff", "A1 Band"));
  EXPECT_THAT(screens()[0],
              AllOf(HasSubstr("Handelsartikel"), HasSubstr("zwei"), HasSubstr("weiß")));
  EXPECT_THAT(screens()[2], Not(HasSubstr("zwei")));
  EXPECT_EQ(flag, 0);
}

// Page two has C in its first row and nothing in the second, where the article under test stood on
// page one. Comparing the canvas with a run whose article had no texts or sketch reveals even one
// pixel left behind.
TEST_F(TradeArticles, ABlankRowKeepsNothingOfThePageBefore) {
  const auto secondPageAfter = [&](const TradeArticle& article) {
    given({{u"A"}, article, {u"C"}});
    short x = 100;
    short y = 50;
    flag = kTrue;
    press("pgdn esc");
    F_f1et_handel(u"H", -1, {}, {}, x, y, 2, 1, flag);
    const auto pixels = layer().canvas().pixels();
    return std::vector(pixels.begin(), pixels.end());
  };
  const B_String wide = B_Repeat(34, 'W');
  const B_String tall = fromUtf8("ÄÖÜgjy");
  const skopufferhiprfet frame = sketchRecordOf({extent(47, 34), {kFrame, 3, 0, 0, 47, 34}});
  EXPECT_TRUE(secondPageAfter({u"B", 0, {tall, wide, tall, wide}, {frame}}) ==
              secondPageAfter({u"B"}));
}

// The article in a file bears the file's name, so the returned code tells which file was read.
// Case does not matter but length does: "H " and "HH" are refused like the unknown B, and the
// caller's text comes back.
TEST_F(TradeArticles, TheMaterialSelectsTheFile) {
  for (const std::string name : {"ALULISTE", "HLZLISTE", "KSTLISTE", "HLULISTE"}) {
    given({{fromUtf8(name)}}, name + ".TYP");
  }
  const std::pair<B_String, B_String> cases[] = {
      {u"a", u"ALULISTE"}, {u"H", u"HLZLISTE"}, {u"K", u"KSTLISTE"}, {u"U", u"HLULISTE"}};
  for (const auto& [material, code] : cases) {
    press("enter");
    EXPECT_EQ(choose({.material = material}), code);
  }
  for (const B_String material : {u"", u"B", u"HH", u"H "}) {
    press("enter");
    EXPECT_EQ(choose({.material = material}), u"ALT");
    EXPECT_THAT(errorsShown(), ElementsAre(testing::Field(&ShownError::raiseLine, 343)));
    EXPECT_EQ(flag, kTrue);
  }
}

// The article asks for (3, 2). The pair (2, 7) fails on the first type and (3, 1) on the second,
// and the two must not add up to a match.
TEST_F(TradeArticles, OnePairMustAdmitBothTypes) {
  given({{u"T32", typeByte(3, 2)}, {u"OHNE", ' '}});
  using Pairs = B_Array<tzulaessigetypen>;
  const std::pair<Pairs, bool> cases[] = {{Pairs::from(1, {{3, 2}}), true},
                                          {Pairs::from(1, {{2, 7}, {7, 7}}), true},
                                          {Pairs::from(1, {{2, 7}, {3, 1}}), false},
                                          {Pairs(), false}};
  for (const auto& [pairs, listed] : cases) {
    press("enter");
    choose({.pairCount = static_cast<short>(std::max(pairs.uBound(), 0)), .pairs = pairs});
    EXPECT_THAT(lastScreen(), AllOf(HasSubstr(listed ? "T32" : kNoFrameData),
                                    HasSubstr("Handelsartikel"), Not(HasSubstr("OHNE"))));
  }
}

// C1 and E1 have type 0 and are passed over, so C leads to D1. An equal code is not enough: A1
// leads to B1. When nothing allowed follows, as for E and Z, the list starts at A1.
TEST_F(TradeArticles, APrefixStartsAtTheNextAllowedEntryWithAGreaterCode) {
  given({{u"A1"}, {u"B1"}, {u"C1", 0}, {u"D1"}, {u"E1", 0}});
  const struct {
    B_String prefix;
    std::string keys;
    B_String chosen;
  } cases[] = {{u"B", "enter", u"B1"},
               {u"B", "pgup enter", u"A1"},
               {u"A1", "enter", u"B1"},
               {u"C", "enter", u"D1"},
               {u"E", "enter", u"A1"},
               {u"Z", "enter", u"A1"},
               {u"B", "pgup pgdn end enter", u"D1"}};
  for (const auto& [prefix, keys, chosen] : cases) {
    press(keys);
    // The 9 lies behind the typed part and must not count: if B9 were the prefix, the list would
    // start at D1 instead of B1.
    EXPECT_EQ(choose({.pairCount = 1,
                      .pairs = B_Array<tzulaessigetypen>(1, 1),
                      .current = prefix + u"9",
                      .typed = static_cast<short>(prefix.len() + 1)}),
              chosen.padded(8))
        << keys;
  }
}

TEST_F(TradeArticles, AnUnreadableArticleIsABlankRowThatChoosesNothing) {
  given({{u"A1", 0, {u"Griff"}}, {u"B1", 0, {u"Band"}}, {u"C1"}, {u"D1"}});
  // Open, index, the first article and its sketch come before.
  const Fault secondArticle{.among = Call::keyedFile, .nth = 5};
  planFault(secondArticle);
  // The unreadable article keeps its row, empty but selectable. Enter on it returns the caller's
  // text, and flag stays 0 because no error is reported.
  press("down enter");
  EXPECT_EQ(choose({}), u"ALT");
  EXPECT_THAT(highlights(), ElementsAre("A1 Griff", ""));
  EXPECT_EQ(flag, 0);

  planFault(secondArticle);
  press("pgdn down enter");
  EXPECT_EQ(choose({}), u"D1      ");
}

TEST_F(TradeArticles, AMissingOrOverlongIndexIsReported) {
  givenKeyedFile("HLZLISTE.TYP", {"1-12"}, {articleKey(u"A1")});
  press("enter");
  EXPECT_EQ(choose({}), u"ALT");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{104, kHelpLine, 0, 356}));

  posindexhiprfet index;
  index.kennung = indexKey();
  // Entry 509 is beyond the table of entries; LongArticlesAreReadAndOldSketchesClearTheBox asks
  // for it directly and gets the same error.
  index.anzahl = 509;
  givenKeyedFile("HLZLISTE.TYP", {"1-12"}, {textOf(bufferOf(index))});
  press("enter");
  EXPECT_EQ(choose({.pairCount = 0}), u"ALT");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{kIndexOutOfRange, kHelpLine}));
}

TEST_F(TradeArticles, ArbitrarySketchRecordsGiveAnErrorOrAPicture) {
  std::mt19937 random(114);
  for (int round = 0; round < 40; ++round) {
    skopufferhiprfet record;
    for (std::byte& byte : bufferOf(record)) byte = static_cast<std::byte>(random());
    // Random kinds and classes would hardly ever be drawn.
    if (round % 8 != 0) record.anzahl = 75;
    // Even rounds clear the fifth value of the first element, which keeps the record from being
    // read as packed; odd rounds leave it to chance.
    if (round % 2 == 0) record.elemente(1).werte(5) = B_mklS(0);
    for (StoredSketchElement& element : record.elemente) {
      element.art = std::array{kLine, kCircle, kArc, kFrame, kTriangle, kExtent}[random() % 6];
      element.klasse = kOutline;
    }
    given({{u"A1", 0, {}, {record}}});
    press("esc");
    EXPECT_EQ(choose({}), u"ALT");
    // 75 is the largest count accepted. Rounds 0, 8, 16, 24 and 32 keep a random count, and a
    // negative one must give a picture, not an error.
    EXPECT_EQ(flag == kTrue, record.anzahl > 75);
  }
  P_graf_line({0, 0}, {20, 20}, kBrass);
  EXPECT_TRUE(isPainted({10, 10}, kBrass));
}

// The operations on a file that the caller has open. Sketches are drawn into the box at 93, 97,
// which puts their origin at 100, 100.
class TradeFile : public TradeArticles {
 protected:
  void open() {
    ASSERT_EQ(file.open(pathOf("HLZLISTE.TYP")), btr::kOk);
    B_String key = indexKey();
    file.read(btr::kGetEqual, bufferOf(index(1)), key);
  }
  void TearDown() override {
    file.close();
    TradeArticles::TearDown();
  }

  void drawFirst(const std::vector<TradeArticle>& articles) {
    // Order matters: the file is released before it is rewritten, then opened afresh so that
    // index(1) has the new record positions.
    file.close();
    given(articles);
    open();
    P_f1et_skizze60(file.positionBlock(), index(1).eintraege(1).satzpos, 93, 97);
  }

  KeyedFile file;
  B_Array<posindexhiprfet> index{1, 1};
};

TEST_F(TradeFile, LongArticlesAreReadAndOldSketchesClearTheBox) {
  const B_String article = makeRecord(400, {{1, articleKey(u"A1")}, {289, u"vier"}});
  // The key of an old sketch contains the article's position, which is known only after writing.
  // The second pass writes the same article first again, so that the position still holds.
  const B_String position = givenKeyedFile("HLZLISTE.TYP", {"1-12"}, {article})[0];
  givenKeyedFile("HLZLISTE.TYP", {"1-12"}, {article, oldSketchKey(position)});
  open();
  index(1).eintraege(1).satzpos = position;
  index(1).eintraege(2).satzpos = B_mklS(999);

  B_Array<B_String> cells(1, 6);
  // Entry 2 points to no record. Its read leaves cells(6) as entry 1 filled it, and its sketch box
  // is not cleared.
  for (const short entry : {1, 2}) {
    P_f1et_bezeichnungen(file.positionBlock(), entry, index, cells);
    EXPECT_EQ(cells(6), B_String(u"vier").padded(34));
    P_f1et_skizze(file.positionBlock(), entry, index, static_cast<short>(100 * entry), 0);
    EXPECT_EQ(isPainted({100 * entry + 60, 40}, kPaper), entry == 1);
  }
  expectEscaping(kIndexOutOfRange, 405002010,
                 [&] { P_f1et_bezeichnungen(file.positionBlock(), 509, index, cells); });
}

// Extent (94, 34) gives scale 0.5, and heights shrink to three quarters on top of that: the
// frame's corner (80, 64) lands at 100 + 40 and 100 + 64 * 0.5 * 0.75 = 124. The ninth number
// behind the class picks the line pattern; pattern 1 has a gap at x 106, where pattern 2 has ink.
TEST_F(TradeFile, EachElementIsDrawnInTheColourOfItsClass) {
  const struct {
    std::vector<short> element;
    Point marked;
    short ink;
    Point clear;
  } cases[] = {
      {{kLine, kOutline, 0, 16, 80, 16}, {140, 106}, kInk, {141, 106}},
      {{kLine, 2001, 0, 0, 80, 0, 0, 0, 0, 0, 1}, {105, 100}, kBrass, {106, 100}},
      {{kLine, 2004, 0, 0, 80, 0, 0, 0, 0, 0, 2}, {106, 100}, kDisabledText, {106, 101}},
      {{kCircle, 23201, 40, 32, 24}, {120, 124}, kHighlight, {120, 121}},
      {{kArc, 2067, 40, 32, 24, 0, 180}, {120, 103}, kInk, {120, 121}},
      {{kFrame, 3, 0, 0, 80, 64}, {140, 124}, kInk, {120, 112}},
      {{kTriangle, 6001, 0, 0, 80, 64, 0, 64}, {100, 112}, kInk, {140, 100}},
      {{kFrame, 2005, 0, 0, 80, 64}, {140, 124}, kPaper, {100, 100}},
  };
  for (const auto& [element, marked, ink, clear] : cases) {
    SCOPED_TRACE(testing::PrintToString(element));
    drawFirst({{u"A1", 0, {}, {sketchRecordOf({extent(94, 34), element})}}});
    // The edge of a curve is smoothed.
    const bool isCurve = element[0] == kCircle || element[0] == kArc;
    EXPECT_TRUE(isCurve ? !isPainted(marked, kPaper) : isPainted(marked, ink));
    EXPECT_TRUE(isPainted(clear, kPaper));
  }
}

TEST_F(TradeFile, TheScaleFitsTheSidesThatHaveALength) {
  // The scale is the smaller of 47 / width and 34 / height: 47 by 136 gives min(1, 0.25) = 0.25. A
  // side of 0 is left out, and with both 0 the scale is 0. The results are exact in binary, so
  // plain equality holds.
  const std::tuple<short, short, float> cases[] = {
      {94, 34, 0.5F}, {47, 136, 0.25F}, {0, 17, 2}, {94, 0, 0.5F}, {0, 0, 0}};
  for (const auto& [width, height, expected] : cases) {
    const auto sketch =
        B_Array<skopufferhiprfet>::from(1, {sketchRecordOf({extent(width, height)})});
    float scale = 9;
    short ended = kFalse;
    P_f1et_skizze60_aktion(kFalse, 1, sketch, 0, 0, scale, ended);
    EXPECT_EQ(scale, expected) << width << " by " << height;
  }
}

// The scale is 1, so upright(3) stands at x 103. The end element ends the sketch with its record,
// not at its own place: the line behind it is drawn, the third record is not.
TEST_F(TradeFile, ASketchGoesOnToItsEndElementButNotIntoTheNextArticle) {
  const auto upright = [](short x) { return std::vector<short>{kLine, kOutline, x, 0, x, 20}; };
  const auto isDrawn = [&](int x) { return isPainted({100 + x, 105}, kInk); };
  const skopufferhiprfet first = sketchRecordOf({extent(47, 34), upright(1)});

  drawFirst({{u"A1",
              0,
              {},
              {first, sketchRecordOf({{kEnd, 0}, upright(3)}), sketchRecordOf({upright(5)})}}});
  EXPECT_THAT((std::array{isDrawn(1), isDrawn(3), isDrawn(5)}), ElementsAre(true, true, false));

  drawFirst({{u"A1", 0, {}, {first}}, {u"B1", 0, {}, {sketchRecordOf({upright(3)})}}});
  EXPECT_THAT((std::array{isDrawn(1), isDrawn(3)}), ElementsAre(true, false));
}

TEST_F(TradeFile, TheFirstRecordDecidesThatASketchIsPacked) {
  const auto packed = [](short kind, const std::array<float, 9>& values) {
    skoelementhiprfet element{kind, kOutline, {}, {}};
    std::ranges::copy(values, element.werte.begin());
    skopufferhiprfet record;
    record.anzahl = 1;
    std::memcpy(bufferOf(record.elemente(1)).data(), &element, sizeof element);
    return record;
  };
  // The ninth single lies where a stored element has its fifth value.
  drawFirst(
      {{u"A1",
        0,
        {},
        {packed(kExtent, {0, 0, 0, 0, 0, 23.5F, 1, 0, 1}), packed(kLine, {2.5F, 0, 2.5F, 9})}}});
  // Extent 23.5 by 1 gives scale min(2, 34) = 2, so x 2.5 lands at 105. The second record's ninth
  // single is 0, yet it is read as packed because the first record settled that.
  EXPECT_TRUE(isPainted({105, 110}, kInk));
}

}  // namespace
}  // namespace z6hi
