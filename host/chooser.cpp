/*
 * Shows a list page by page and turns the user's choice back into an index of the list. The page
 * number and the dialog's row together hold the position: both are set from the start entry and
 * read again once the dialog has run.
 */
#include "host/chooser.h"

#include <algorithm>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "platform/screen/ZLayer.h"
#include "platform/widgets/notices.h"

namespace host {
namespace {

void fillRows(z6hi::ListDialog& dialog, const ChoiceList& list, int entriesBefore) {
  const int left = static_cast<int>(list.entries.size()) - entriesBefore;
  // With 10 rows and 23 entries, the third page has 3 valid rows.
  dialog.validRows = static_cast<short>(std::min<int>(left, dialog.rows));
  for (int row = 1; row <= dialog.rows; ++row) {
    // Blanks each row first, so that a short page keeps no text of the page before.
    dialog.setRow(row, {});
    if (row > dialog.validRows) continue;
    for (int column = 1; const B_String& cell : list.entries[entriesBefore + row - 1]) {
      dialog.setCell(column++, row, cell);
    }
  }
  dialog.writePage();
}

}  // namespace

std::optional<std::size_t> choose(const ChoiceList& list) {
  if (list.entries.empty()) {
    P_listekeinedaten();
    return std::nullopt;
  }
  const int count = static_cast<int>(list.entries.size());
  const int start = static_cast<int>(list.start);
  const int rows = std::min(count, kListRows);
  const int pageCount = z6hi::pageOf(count, rows);
  // With 10 rows, start 23 gives page 3 and row 4, and the return value below is 2 * 10 + 4 - 1 =
  // 23.
  int page = start / rows + 1;

  z6hi::ListDialog dialog({.columns = list.columns, .rows = rows, .singlePage = pageCount == 1});
  dialog.open(static_cast<short>(list.at.x), static_cast<short>(list.at.y), list.title);
  // Notes the window now and removes it on every way out, exceptions included.
  const z6hi::AtExit takeDown(
      [window = activeLayer().GetAktWindowNNA()] { activeLayer().removeDialog(window); });
  dialog.row = static_cast<short>(start % rows + 1);
  const auto showPage = [&] {
    fillRows(dialog, list, (page - 1) * rows);
    dialog.showPagingButtons(page == 1, page == pageCount);
    if (list.onPageShown) list.onPageShown(page, pageCount);
  };
  showPage();

  B_String key;
  if (!dialog.run(key, z6hi::numberedPages(page, pageCount, {}, showPage), list.keyHook)) {
    return std::nullopt;
  }
  return (page - 1) * rows + dialog.row - 1;
}

}  // namespace host
