#include "Z6Hi/commercial/text_array_choice.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"

namespace z6hi {
namespace {

constexpr char16_t kSeparator[] = u"³";
constexpr int kTitle = 1;
constexpr int kHeading = 2;

// The cells of a line that is split at position `separatorAt`, or not at all when that is 0.
std::vector<B_String> cellsOf(const B_String& line, int separatorAt) {
  if (separatorAt == 0) return {line};
  return {line.leftB(separatorAt - 1), line.midB(separatorAt + 1)};
}

ListDialog dialogFor(const B_String& heading, int separatorAt, int rows) {
  constexpr int kSingleWidth = 30;
  ListDialog::Layout layout{.rows = rows, .singlePage = true};
  for (const B_String& cell : cellsOf(heading, separatorAt)) {
    const int width = separatorAt == 0 ? kSingleWidth : cell.len();
    layout.columns.push_back({cell, width, width});
  }
  ListDialog dialog(layout);
  dialog.columns(1).modus = u" ";
  for (int column = 1; column <= dialog.lastColumn; ++column) {
    dialog.columns(column).hoehe = kCellHeight;
  }
  return dialog;
}

void fillRows(ListDialog& dialog, const B_Array<B_String>& entries, int separatorAt) {
  for (int row = 1; row <= dialog.rows; ++row) {
    for (int column = 1; const B_String& cell : cellsOf(entries(row), separatorAt)) {
      dialog.setCell(column++, row, cell);
    }
  }
  dialog.writeFullPage();
}

short startRow(const B_Array<B_String>& entries, short rows, const B_String& current) {
  for (short row = rows; row > 1; --row) {
    if (entries(row).startsWith(current)) return row;
  }
  return 1;
}

}  // namespace

void P_hitextauswahl(B_String& choice, const B_Array<B_String>& entries,
                     const B_Array<B_String>& captions, const short& x, const short& y) {
  const ErrorLine line{406029000};
  B_set_errorline(43000);
  try {
    int separatorAt = 0;
    gosub(43910, [&] { separatorAt = captions(kHeading).inStrB(kSeparator); });
    ListDialog dialog = dialogFor(captions(kHeading), separatorAt, entries.uBound());
    dialog.open(x, y, captions(kTitle));
    gosub(43320, [&] { fillRows(dialog, entries, separatorAt); });
    gosub(43010, [&] {
      dialog.row = startRow(entries, dialog.rows, choice);
      B_String key;
      const bool chosen = dialog.run(key) && dialog.rows > 0;
      choice = chosen ? entries(dialog.row) : u"";
    });
  } catch (RuntimeError) {
    reportError(60010);
  }
}

}  // namespace z6hi
