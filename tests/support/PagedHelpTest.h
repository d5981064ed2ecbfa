// What the tests of the paged helps share. The pager itself is tested with the sash systems.
#pragma once

#include <array>

#include "platform/records/record_manager.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {

class PagedHelpTest : public LibraryTest {
 protected:
  // Opens the help on the arguments below.
  using Help = std::function<B_String()>;

  // Plays the keys to a list at 100, 50, whose first row begins at 103, 76.
  B_String play(const std::string& keys, const Help& help);

  // The first word of each row of a list of at most `rows` entries.
  std::vector<std::string> listed(const Help& help);

  // The help must report `error`, set its flag and return the current value.
  void expectFailure(const Help& help, const ShownError& error);

  // The same for an unreadable list description and for a fault in each kind of call to the keyed
  // file. `lines` are those of set-up, open, get greater, get next, get less and get previous.
  // The list must have at least two entries, and read no other keyed file for them.
  void expectRaiseLines(const Help& help, std::int32_t errorLine, const std::array<int, 6>& lines);

  B_String current = u"ALT";
  short x = 0;
  short y = 0;
  short rows = 9;
  short typed = 1;
  short flag = 0;
};

}  // namespace z6hi
