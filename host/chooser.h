// A paged list to choose from, for the host's menu and for the stand-in services.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Z6Hi/common/ListDialog.h"

namespace host {

struct ChoiceList {
  B_String title;
  std::vector<z6hi::Column> columns;
  std::vector<std::vector<B_String>> entries{};  // each has a cell for every column
  Point at{14, 6};                               // text column and line
  std::size_t start = 0;                         // the entry that the cursor is put on
  std::function<void(int page, int pageCount)> onPageShown{};
  z6hi::KeyHook keyHook{};
};

// The index of the entry that the user chooses; none after a cancel, or after the notice that the
// list is empty. The dialog is gone afterwards.
std::optional<std::size_t> choose(const ChoiceList& list);

}  // namespace host
