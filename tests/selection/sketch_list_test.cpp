// The blocks of the sketch help, and with them the screen layer's buttons.
#include "Z6Hi/selection/sketch_list.h"

#include "platform/screen/keys.h"
#include "platform/services/sketch_service.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using namespace platform;

class SketchList : public LibraryTest {
 protected:
  // Two rows of two columns, the first cell at 100, 100; the buttons stand in a row at y 200.
  void open(short mode, short buttonCount = 4) {
    // Rows follow each other at height + 1, so the second starts at y 115, or at 141 in mode 1.
    // Cells are numbered row by row: 1 and 2, then 3 and 4.
    const int height = mode == 1 ? 40 : 14;
    B_Array<listtexthiskizz> cells(1, 4);
    for (int row = 0; row < 2; ++row) {
      const int y = 100 + row * (height + 1);
      cells(2 * row + 1).rect = ShortRect::of({100, y, 172, y + height});
      cells(2 * row + 2).rect = ShortRect::of({180, y, 420, y + height});
    }
    B_Array<button> buttons(1, buttonCount);
    for (int i = 1; i <= buttonCount; ++i) {
      buttons(i).rect = ShortRect::of({60 * i, 200, 60 * i + 55, 212});
    }
    // The widths count characters of 8 pixels: 9 make the 72 of the first column, 30 the 240 of
    // the second.
    P_hiskizze_listezeichnen(mode, 2, 2, buttonCount, buttons, B_Array<short>::from(1, {9, 30}),
                             cells, {},
                             B_Array<B_String>::from(0, {u"Skizzen", u"", u"Text", u"Bild"}));
  }

  // The ID comes from a position alone, so it can be asked for when the button is already gone.
  // The point must lie inside the button, as 249, 205 does for number 4.
  ControlId buttonNumber(int number) { return layer().GetButtonID({60 * number + 9, 205}); }
};

TEST_F(SketchList, TheFrameHasGridHeadingsAndAllButtonsButTheThird) {
  open(0);
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("Skizzen"), HasSubstr("Text"), HasSubstr("Bild"),
                                 HasSubstr("ENTER")));
  for (const Point rule : {Point{103, 99}, {417, 114}, {176, 127}, {384, 86}}) {
    EXPECT_TRUE(isPainted(rule, kInk)) << rule.x << ", " << rule.y;
  }
  EXPECT_TRUE(isPainted({383, 98}, kHeadingBand));
  EXPECT_TRUE(isPainted({150, 90}, kPaper)) << "an empty heading has no band";
  EXPECT_TRUE(isPainted({300, 147}, kRule)) << "the dialog's lower edge";
  for (int number = 1; number <= 4; ++number) {
    EXPECT_EQ(layer().isEnabled(buttonNumber(number)), number != 3);
    EXPECT_EQ(layer().joinsGroup(buttonNumber(number)), number == 2 || number == 4)
        << "the first button begins the row";
  }
  layer().RemoveDialog();
  EXPECT_FALSE(layer().ControlExists(buttonNumber(1)));
}

TEST_F(SketchList, TallRowsLengthenTheDialogAndShortenTheHeadings) {
  open(1);
  EXPECT_TRUE(isPainted({350, 201}, kRule));
  // The band ends at x 359 here, but at 383 with low rows.
  EXPECT_TRUE(isPainted({359, 98}, kHeadingBand));
  EXPECT_TRUE(isPainted({360, 98}, kPaper));
  EXPECT_TRUE(isPainted({300, 105}, kPaper));
  expectEscaping(kIndexOutOfRange, 403068030, [&] { open(1, 3); });
}

TEST_F(SketchList, OneBlankDisablesAButtonAndMovesTheFocus) {
  open(0);
  // A single blank is a command and not a label: the button is disabled and still reads ENTER.
  // Another text becomes the label and enables it.
  P_hiskizz_gebeknoepfeaus(240, 200, u" ", kFalse);
  EXPECT_FALSE(layer().isEnabled(buttonNumber(4)));
  EXPECT_EQ(layer().focus(), ZLayer::GetGrafikID());
  EXPECT_THAT(screenNow(), HasSubstr("ENTER"));

  P_hiskizz_gebeknoepfeaus(240, 200, u"OK", kTrue);
  EXPECT_TRUE(layer().isEnabled(buttonNumber(4)));
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("OK"), Not(HasSubstr("ENTER"))));

  // The focus goes to the picture only if the dialog has one. This one has none, so disabling the
  // focused button leaves no control with the focus.
  layer().AddDialog({0, 0, 90, 90}, u"Ohne Bild");
  const ControlId id = layer().GetButtonID({10, 40});
  layer().CreateButton({10, 40, 50, 52}, id, false);
  layer().SetFocusToControlID(id);
  P_hiskizz_gebeknoepfeaus(10, 40, u" ", kTrue);
  EXPECT_EQ(layer().focus(), kNoControl);
}

TEST_F(SketchList, TextIsHighlightedOrPlain) {
  // Character 219 is the full block, which fills its cell, so one pixel is enough to tell the
  // colour.
  const B_String block = B_Chr(219);
  P_gebetextaus(0, 0, 1, block, 0, kHighlightText, 0, 14);
  // Text asked for in kRule comes out in kInk.
  P_gebetextaus(8, 0, 1, block, 0, kRule, 0, 14);
  EXPECT_TRUE(isPainted({4, 7}, kHighlightText));
  EXPECT_TRUE(isPainted({12, 7}, kInk));
}

TEST_F(SketchList, InputIsAnyKeyOrAClickWhileAMouseIsInUse) {
  B_String key;
  short x = 0;
  short y = 0;
  // The right click comes back as M2 with its position. The second call runs without a mouse and
  // passes over the left click to f3, leaving x and y at 30, 40.
  press("rclick:30,40 click:1,2 f3");
  P_hiskizze_editkurz(key, x, y);
  EXPECT_EQ(key, u"M2");

  context().GetMouseAktivI() = 0;
  P_hiskizze_editkurz(key, x, y);
  EXPECT_EQ(key, keys::function(3));
  EXPECT_THAT((std::array{x, y}), ElementsAre(30, 40));
}

TEST_F(SketchList, TheKindSelectsWhatIsListedAndFound) {
  registerSketch(u"ECKE", {.type = u"T", .code = u"EK"});
  registerSketch(u"FLUEGEL", {.type = u"Z", .code = u"FF"});
  registerSketch(u"KUPPLUNG", {.type = u"P", .code = u"KU"});
  registerSketch(u"QUER", {.type = u"T", .code = u"PQ"});
  // Listing and finding follow different rules: kind 1 lists only the sketches of type T but finds
  // all three, and kind 4 lists nothing yet finds KUPPLUNG.
  const struct {
    short kind;
    B_String list;
    std::array<short, 3> exists;
  } cases[] = {{1, u"QUER|ECKE", {1, 1, 1}},
               {2, u"FLUEGEL", {0, 1, 0}},
               {3, u"KUPPLUNG", {0, 0, 1}},
               {4, u"", {0, 0, 1}},
               {5, u"", {0, 0, 0}}};
  B_String list;
  B_String second = u"alt";
  for (const auto& expected : cases) {
    EXPECT_EQ(F_skz_listeskizze(0, 0, expected.kind, list, second), 0);
    EXPECT_EQ(list, expected.list);
    // 7 is neither answer, so a result that was not written is noticed.
    std::array<short, 3> exists{7, 7, 7};
    P_skz_skizzepruefen(u"ECKE  ", expected.kind, exists[0]);
    P_skz_skizzepruefen(u"FLUEGEL", expected.kind, exists[1]);
    P_skz_skizzepruefen(u"KUPPLUNG", expected.kind, exists[2]);
    EXPECT_EQ(exists, expected.exists) << expected.kind;
  }
  EXPECT_EQ(second, u"");

  list = u"alt";
  // A failed service empties the list instead of leaving the old one.
  planFault({.among = Call::service});
  EXPECT_EQ(F_skz_listeskizze(0, 0, 1, list, second), 104);
  EXPECT_EQ(list, u"");
}

}  // namespace
}  // namespace z6hi
