/*
 * Checks the frame that the selection lists share: layout, painting, row highlight and key input.
 * The set-up turns a list description into columns, titles, buttons and a window flag, and the
 * painting works from those arrays, so setUp must run before show. The descriptions are text data
 * that the tests add or replace, and the expected positions follow from a list at 100, 50 with
 * character cells 8 pixels wide.
 */
#include "Z6Hi/selection/list_frame.h"

#include "platform/screen/Canvas.h"
#include "platform/screen/colours.h"
#include "platform/screen/keys.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using namespace platform;

// A list of ten rows at 100, 50, with columns of the widths 10, 5 and 20.
class ListFrame : public LibraryTest {
 protected:
  // The description has to exist before a test calls setUp. A test can call describe again to
  // replace it.
  ListFrame() {
    P_f1auf_tastenkodesbelegen(codes);
    describe("");
    for (B_String& text : page) text = u"Zelle";
  }

  // `extra` lands behind the columns, still inside the table of list 900, so "window = false"
  // becomes a setting of the list. The # in the lines ends a heading: "Maß  # x" becomes "Maß".
  static void describe(const std::string& extra) {
    addTexts(R"([section."AUFTR000.T0900"]
                width = 41
                lines = ["Ein Titel, der länger ist als die Liste", "Bezeichnung#", "Maß  # x"]
                [list.900]
                title = [900, 1]
                columns = [{ heading = [900, 3], width = 10 }, { heading = [900, 2], width = 5 },
                           { heading = [900, 2], width = 20, length = 7 }]
                )" +
             extra);
  }

  void setUp(short rowHeight = 11, short list = 900) {
    P_f1auf_initliste(codes, rowHeight, list, 100, 50, 10, columnCount, titles, buttonCount,
                      buttons, buttonTexts, columns, windowFlag);
  }
  void show(short rowHeight = 11) {
    P_f1auf_zeigeliste(rowHeight, 10, windowFlag, columnCount, buttonCount, buttons, buttonTexts,
                       columns, titles);
  }

  tastenkodes codes;
  // No set-up produces -7, so a count that still has this value was not written.
  short columnCount = -7;
  short buttonCount = -7;
  short windowFlag = 0;
  B_Array<B_String> titles;
  B_Array<B_String> buttonTexts;
  B_Array<buttonauftr> buttons;
  B_Array<listeauftr> columns{1, 1};
  // Three columns counted from 0 and ten rows counted from 1.
  B_Array<B_String> page{0, 2, 1, 10};
};

TEST_F(ListFrame, TheSetUpLaysOutColumnsTitlesAndButtons) {
  setUp();
  EXPECT_EQ(windowFlag, -1);
  std::vector<std::array<int, 3>> spans;
  for (const listeauftr& c : columns) spans.push_back({c.x1, c.x2, c.laenge});
  // A column spans 8 pixels a character and 3 more, and the next begins 4 further on: 103 + 80 + 3
  // = 186, then 190 + 40 + 3 = 233. The third number is the width unless the description gives a
  // length, here 7 instead of 20.
  EXPECT_EQ(spans, (decltype(spans){{103, 186, 10}, {190, 233, 5}, {237, 400, 7}}));
  // The title is cut to the 35 characters of all columns together (10 + 5 + 20), a heading to its
  // own column, so "Bezeichnung" shrinks to "Bezei" at width 5.
  EXPECT_THAT(titles, ElementsAre(fromUtf8("Ein Titel, der länger ist als die L"), fromUtf8("Maß"),
                                  u"Bezei", u"Bezeichnung"));

  std::vector<std::tuple<int, int, int, int, B_String>> made;
  for (const buttonauftr& b : buttons) made.emplace_back(b.x1, b.y1, b.x2, b.y2, b.taste);
  // Each button carries the key it stands for, in two characters. Page up and page down are a zero
  // and a scan code; escape and enter are filled up with a blank.
  EXPECT_EQ(made, (decltype(made){{353, 186, 373, 196, B_Chr(0) + u"I"},
                                  {377, 186, 397, 196, B_Chr(0) + u"Q"},
                                  {102, 51, 123, 59, u"\x1B "},
                                  {103, 186, 153, 196, u"\r "}}));
}

TEST_F(ListFrame, AMissingDescriptionWritesOnlyTheFlagAndABadOneRaises) {
  setUp(11, 901);
  EXPECT_EQ(windowFlag, 104);
  EXPECT_EQ(columnCount, -7);

  planFault({.among = Call::text, .status = 22});
  setUp();
  EXPECT_EQ(windowFlag, -1);

  // Text 900 has three lines, so heading 23 points outside it and raises error 9 instead of
  // setting the flag.
  addTexts("list.901.columns = [{ heading = [900, 23], width = 5 }]");
  expectEscaping(9, 405000020, [&] { setUp(11, 901); });
}

TEST_F(ListFrame, TheWindowIsPaintedWhereTheColumnsSay) {
  setUp();
  show();
  // Neighbouring points pin down the edges: the title bar ends before the rule at 63, the heading
  // band runs from 64 to 75, and paper begins at 77 below the next rule. The shadow reaches as far
  // as 408, and 409 is desktop again.
  const std::pair<Point, short> pixels[] = {
      {{100, 49}, kRule},  {{400, 201}, kRule},       {{399, 50}, kTitleBar},
      {{399, 63}, kRule},  {{399, 64}, kHeadingBand}, {{399, 75}, kHeadingBand},
      {{399, 76}, kRule},  {{399, 77}, kPaper},       {{399, 186}, kRule},
      {{233, 185}, kRule}, {{408, 208}, kShadow},     {{409, 208}, kDesktop}};
  for (const auto& [point, colour] : pixels) {
    EXPECT_TRUE(isPainted(point, colour)) << point.x << ", " << point.y;
  }
}

TEST_F(ListFrame, AListWithoutAWindowGetsNoDialogAndNoButtons) {
  describe("window = false");
  setUp();
  show();
  EXPECT_EQ(windowFlag, 0);
  // Without a window the set-up does not touch the button count, so a caller cannot rely on it.
  EXPECT_EQ(buttonCount, -7);
  EXPECT_EQ(layer().dialogCount(), 0);
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("Bezeichnung"), Not(HasSubstr("Enter"))));
  EXPECT_TRUE(isPainted({399, 76}, kRule));
}

TEST_F(ListFrame, OnlyATitleOrHeadingWithATextIsWritten) {
  describe("window = false");
  setUp();
  // The canvas counts on from the start, so only the difference belongs to this call.
  const auto textsOfShow = [&] {
    const int before = layer().canvas().textsWritten();
    show();
    return layer().canvas().textsWritten() - before;
  };
  // One title and three headings. Emptying one heading and then the title takes away one text
  // each.
  EXPECT_EQ(textsOfShow(), 4);
  titles(2) = u"";
  EXPECT_EQ(textsOfShow(), 3);
  titles(0) = u"";
  EXPECT_EQ(textsOfShow(), 2);
}

TEST_F(ListFrame, TheHeadingBandOfAListWithLegendLiesBehindItsHeadings) {
  columns.redim(0, 0);
  // The caller asks for the legend in element 0, which the default bounds of 1 to 1 do not have;
  // hence the redim before it.
  columns(0).listenart = 64;
  setUp();
  EXPECT_EQ(columns(1).y1, 100);
  // The set-up resets the request to 0, but the painting needs it to draw the legend. The exchange
  // checks the 0 and puts the 64 back in one step.
  EXPECT_EQ(std::exchange(columns(0).listenart, 64), 0);
  show();
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("? = Angabe fehlt"), HasSubstr("/ = entfällt")));
  // The legend moves the band down by 24 pixels, from 64 to 88.
  EXPECT_TRUE(isPainted({399, 88}, kHeadingBand));
  EXPECT_TRUE(isPainted({399, 99}, kHeadingBand));
  EXPECT_TRUE(isPainted({399, 105}, kPaper));
}

TEST_F(ListFrame, TheHighlightSparesThePlaceOfASketch) {
  // Rows begin at 77. At height 11 the row is filled across its width, and 90 already lies in the
  // next row. At 16 the place right of the text stays free, at 42 all three points do.
  const struct {
    short rowHeight;
    bool leftOfText, rightOfText, belowText;
  } cases[] = {{11, true, true, false}, {16, true, false, true}, {42, false, false, false}};
  for (const auto& c : cases) {
    setUp(c.rowHeight);
    show(c.rowHeight);
    P_f1auf_zeileaktivpassiv(c.rowHeight, 3, 1, columns, page, kHighlightText, kHighlight);
    EXPECT_EQ(isPainted({101, 80}, kHighlight), c.leftOfText) << c.rowHeight;
    EXPECT_EQ(isPainted({180, 80}, kHighlight), c.rightOfText) << c.rowHeight;
    EXPECT_EQ(isPainted({399, 90}, kHighlight), c.belowText) << c.rowHeight;
  }
}

TEST_F(ListFrame, TheKeyInputReturnsRawKeysAndRestoresTheLayersSettings) {
  setUp();
  layer().ForceKeyOutput(7);
  B_String key;
  short x = 0;
  short y = 0;
  // Only home comes back. The keys before it are used up within the same call.
  press("left tab shift+tab a f1 home");
  P_f1auf_editfeld(codes, 11, 3, columns, 1, 0, 0, page, key, x, y, 1, 2);
  EXPECT_EQ(key, keys::kHome);
  EXPECT_EQ(layer().ForceKeyOutput(0), 7);

  // A double click arrives as two clicks, and outside the double-click area each is returned as a
  // single one.
  press("dblclick:120,105");
  for (int click = 0; click < 2; ++click) {
    P_f1auf_editfeld(codes, 11, 3, columns, 1, 0, 0, page, key, x, y, 1, 2);
    EXPECT_EQ(key, u"M1") << "row 3 lies outside the double-click area";
  }
}

TEST_F(ListFrame, TheSmallFontIsNarrow) {
  P_f1auf_sprintk(0, 0, u"90", 0, 0, 0, 8);
  // The second text starts 8 pixels on and joins the first without a gap, so a character of this
  // font is 4 pixels wide.
  P_f1auf_sprintk(8, 0, u"45", 0, 0, 0, 8);
  EXPECT_EQ(screenNow(), "9045\n");
}

}  // namespace
}  // namespace z6hi
