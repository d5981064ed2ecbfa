/*
 * Tests the list of quantity units, whose arguments and results share one array. Going in, args(1)
 * is the mode, 2 for the full table and 1 for a selection; args(2) is a mask with one digit for
 * each table row, and args(3) a run of two-digit unit numbers. Coming out, the array holds the
 * unit's code and name and, in element 5, its table number, or just empty strings after a cancel.
 */
#include "Z6Hi/commercial/HISTMENG.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class QuantityUnits : public LibraryTest {
 protected:
  void choose(const B_String& mode, const B_String& mask = {}, const B_String& extras = {}) {
    args = B_Array<B_String>::from(1, {mode, mask, extras, u"4", u"5", u"6"});
    P_himengeinheit(y, x, args, key);
  }

  short y = 0;
  short x = 0;
  B_Array<B_String> args;
  B_String key = u"before";
};

TEST_F(QuantityUnits, TheFullTableHasThirteenUnitsOnOnePage) {
  press("end pgdn pgup enter");
  choose(u"2", u"1", u"33");
  EXPECT_THAT(args,
              ElementsAre(u"qm  ", B_String(u"Quadratmeter").padded(30), u"0", u"0", u"26", u"0"));
  EXPECT_EQ(key, u"ENTER");
  EXPECT_EQ(beeps(), 2);
  EXPECT_TRUE(hasListAt(17, 5));
  // Both were 0, so the defaults 5 and 17 are filled in and handed back to the caller.
  EXPECT_EQ(std::pair(y, x), (std::pair<short, short>(5, 17)));

  press("esc");
  choose(u"");
  EXPECT_THAT(args, testing::Each(u""));
  EXPECT_EQ(key, u"ESC");
}

TEST_F(QuantityUnits, ASelectionListsTheMaskAndThenTheExtrasAboveThirty) {
  press("down down down down up f10");
  // 0.6 is rounded to mode 1. The mask gives units 3 and 7; of the extras 31, 05 and 33 the 05 is
  // dropped, as it is not above 30. The four rows are lfm, Std, Std and Tag, and down from the
  // last goes round to the first.
  choose(u" 0.6", u"0010001 ", u"310533");
  EXPECT_THAT(highlights(), ElementsAre("lfm laufender Meter", "Std Stunde", "Std Stunde",
                                        "Tag Arbeitstag", "lfm laufender Meter", "Tag Arbeitstag"));
  EXPECT_EQ(args(5), u"33");

  press("end enter");
  choose(u"1", u"  ");
  EXPECT_EQ(args(1), u"Min ");
}

TEST_F(QuantityUnits, EnterWithoutAListedUnitChoosesNothing) {
  // The first mask marks nothing and the second marks position 15, which brings no unit to choose.
  // The extra 05 is not above 30 and adds none.
  for (const B_String& mask : {B_String(u"0"), B_Repeat(14, '0') + u"1"}) {
    press("enter f10 esc");
    choose(u"1", mask, u"05");
    EXPECT_THAT(args, testing::Each(u""));
    EXPECT_EQ(key, u"ESC");
  }
  EXPECT_EQ(beeps(), 4);
}

TEST_F(QuantityUnits, BeyondAPageATurnLeavesTheFirstRowToChoose) {
  press("pgdn down enter");
  choose(u"1", B_Repeat(13, '1'), u"313233");
  EXPECT_EQ(args(5), u"01");
  EXPECT_EQ(key, u"ENTER");
}

TEST_F(QuantityUnits, AnEntryOutsideTheTableOrTheColumnIsReported) {
  // Number 36 lies past the table, both as an extra and as a mask position, and 21 units are more
  // than the column holds.
  for (const auto& [mask, extras] : {std::pair<B_String, B_String>{u"", u"36"},
                                     {B_Space(35) + u"1", u""},
                                     {B_Repeat(21, '1'), u""}}) {
    press("enter");
    choose(u"1", mask, extras);
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403073000}));
    // The default mask is written back before the error occurs, so an empty mask returns as eight
    // ones.
    EXPECT_EQ(args(2), mask.empty() ? u"11111111" : mask);
    EXPECT_EQ(key, u"before");
  }
}

}  // namespace
}  // namespace z6hi
