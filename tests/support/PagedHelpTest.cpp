/*
 * Plays scripted keys to a paged help from a freshly reset position and flag, and checks the rows
 * it lists, the value it returns and the flag it sets.
 */
#include "tests/support/PagedHelpTest.h"

#include "Z6Hi/common/guards.h"

namespace z6hi {

B_String PagedHelpTest::play(const std::string& keys, const Help& help) {
  press(keys);
  x = 100;
  y = 50;
  flag = 0;
  return help();
}

std::vector<std::string> PagedHelpTest::listed(const Help& help) {
  std::string keys;
  // With nine rows, eight moves and the closing esc give nine highlights, one for each row.
  for (int row = 1; row < rows; ++row) keys += "down ";
  play(keys + "esc", help);
  std::vector<std::string> words;
  for (const std::string& row : highlights()) {
    // The first row's text coming up again means that the highlight has gone round a shorter list.
    if (!words.empty() && row == highlights().front()) break;
    words.push_back(row.substr(0, row.find(' ')));
  }
  return words;
}

void PagedHelpTest::expectFailure(const Help& help, const ShownError& error) {
  EXPECT_EQ(play("enter", help), current);
  EXPECT_THAT(errorsShown(), ElementsAre(error));
  EXPECT_EQ(flag, -1);
}

void PagedHelpTest::expectRaiseLines(const Help& help, std::int32_t errorLine,
                                     const std::array<int, 6>& lines) {
  const ScopedValue<short> oneRow(rows, 1);
  // Enter closes the error report, or chooses when the fault was not reached; paging keys do not
  // close a report.
  std::vector<int> raised;
  for (const Call call : {Call::text, Call::keyedFile}) {
    for (int nth = 1;; ++nth) {
      planFault({.among = call, .nth = nth});
      const B_String result = play("pgdn pgup enter", help);
      if (!platform::faultHappened()) break;
      EXPECT_EQ(result, current);
      EXPECT_EQ(flag, -1);
      const ShownError error = errorsShown().at(0);
      // Repeats are dropped, so `raised` keeps the order of first appearance, which `lines` must
      // match.
      if (error.raiseLine == 0 || std::ranges::count(raised, error.raiseLine) > 0) continue;
      EXPECT_EQ(error, (ShownError{102, errorLine, 0, error.raiseLine}));
      raised.push_back(error.raiseLine);
    }
  }
  // The last fault planned did not happen, and would otherwise lie in wait for a later call.
  platform::cancelFault();
  EXPECT_THAT(raised, testing::ElementsAreArray(lines));
}

}  // namespace z6hi
