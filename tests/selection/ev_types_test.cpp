/*
 * Checks the selection list of EV types for plastic. Each case queues its keys and calls
 * F_f1ev_kunst, which returns the chosen code, or the current value on escape.
 */
#include "Z6Hi/selection/HIPRFEV.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class EvTypeHelp : public LibraryTest {
 protected:
  B_String choose(short selector) {
    short x = 100;
    short y = 50;
    return F_f1ev_kunst(selector, u"ALT", x, y, flag);
  }

  short flag = 0;
};

// The same keys lead to different codes, because the selector decides which codes are listed and
// in what order: "enter" gives GS with 0.
TEST_F(EvTypeHelp, TheSelectorChoosesTheCodes) {
  const struct {
    short selector;
    const char* keys;
    B_String chosen;
  } cases[] = {
      {0, "enter", u"GS"},     {0, "up enter", u"SL"},         {-1, "down down down enter", u"SZ"},
      {-2, "end f10", u"SWV"}, {-3, "end up up enter", u"SL"}, {5, "pgdn end pgup enter", u"GKF"},
      {5, "down esc", u"ALT"}};
  for (const auto& c : cases) {
    press(c.keys);
    EXPECT_EQ(choose(c.selector), c.chosen) << c.selector << ": " << c.keys;
  }
  // Refers to the last case, where "down" moved to GK before the escape.
  EXPECT_EQ(highlights().back(), "GK Glasteilender Kämpfer");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("▼")));
}

// `flag` is -1 in both cases, so only the returned text tells the two stages apart.
TEST_F(EvTypeHelp, AnErrorBeforeTheSetUpReturnsNothingAndOneInItTheCurrentValue) {
  planFault({.nth = 1});
  press("enter");
  EXPECT_EQ(choose(0), u"");
  EXPECT_EQ(flag, -1);

  planFault({.nth = 2, .status = 4});
  press("enter");
  EXPECT_EQ(choose(0), u"ALT");
  EXPECT_EQ(flag, -1);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{104, 405003000, 0, 258}));
}

}  // namespace
}  // namespace z6hi
