/*
 * Shows five fixed codes beside their meanings from a text record and returns the code of the
 * chosen row. Codes and meanings belong together by position alone, so their order must agree.
 */
#include "Z6Hi/commercial/HISTDSZT.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr const char16_t* kCodes[] = {u"X", u"1", u"2", u"3", u"4"};
// The count also sizes `meaning`, so a sixth code changes the record's size and stops the build
// until the text record is adapted.
constexpr int kRows = std::size(kCodes);

struct frmdw1histdszt {
  TextHead head;
  B_FixString<30> title;
  B_FixString<2> codeHeading;
  B_FixString<30> meaningHeading;
  B_TxD_Array<B_FixString<30>, 1, kRows> meaning;
};
static_assert(sizeof(frmdw1histdszt) == 452);

Column columnOf(const B_String& heading, int width) {
  return {heading, heading.rTrim().len(), width};
}

}  // namespace

void P_hisztausch(const short& y, const short& x, B_Array<B_String>& parameter, B_String& taste) {
  const ErrorLine line{403061000};
  try {
    const auto text = loadText<frmdw1histdszt>(u"HISTDSZT.BAS1");

    B_set_errorline(30100);
    ListDialog dialog(
        {.columns = {columnOf(text.codeHeading, 2), columnOf(text.meaningHeading, 30)},
         .rows = kRows,
         .singlePage = true});
    dialog.open(x, y, text.title);

    B_set_errorline(30200);
    // Rows and meanings count from 1 and the codes from 0: row 1 is "X", row 5 is "4".
    for (int row = 1; row <= kRows; ++row) dialog.setRow(row, {kCodes[row - 1], text.meaning(row)});
    dialog.writeFullPage();

    B_set_errorline(30500);
    // The dialog writes its ending key here first, so that `taste` stays untouched when a row is
    // chosen.
    B_String key;
    const bool chosen = dialog.run(key);
    parameter(0) = chosen ? dialog.cursorCell(1) : u"";
    parameter(1) = u"";
    if (!chosen) taste = key;
  } catch (RuntimeError) {
    reportError(60010);
  }
}

}  // namespace z6hi
