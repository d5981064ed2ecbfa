/*
 * Shows one of several fixed choice lists whose wording comes from a single block of text lines. A
 * table says which lines make up the title, headings, rows and codes of a list; the dialog's
 * layout and cells are both derived from that entry. The text must be loaded first, because the
 * layout already needs the headings. The choice goes back through the caller's argument array,
 * read from the cells under the cursor.
 */
#include "Z6Hi/construction/HIGLAS02.h"

#include <array>
#include <numeric>
#include <vector>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

// clang-format off
constexpr std::array<int, 91> kLineWidths = {
    20,  2, 30, 20,  2, 30, 20,  2, 30, 20,   //  1
     2, 20, 20,  3, 20, 20,  2, 20, 20,  2,   // 11
    20, 20,  2, 20, 20,  2, 20, 20,  2, 20,   // 21
    25,  2, 20, 30, 30, 30, 30, 30, 30, 30,   // 31
    30, 30, 30, 30, 30, 30, 30, 30, 30, 30,   // 41
    30, 30, 20, 20, 20, 20, 20, 20, 20,  1,   // 51
     1, 20, 20, 20,  1,  1,  1, 22, 22, 22,   // 61
     1,  1,  1, 26, 26, 26,  1,  1,  1, 23,   // 71
    23, 23, 25, 25, 25, 22, 22, 47, 44, 48,   // 81
    48};
// clang-format on

constexpr int widthOfFirstLines(int count) {
  return std::accumulate(kLineWidths.begin(), kLineWidths.begin() + count, 0);
}

struct frmdw1higlas02 {
  TextHead head;
  B_FixString<widthOfFirstLines(kLineWidths.size())> lines;

  B_String line(int number) const {
    return lines.str().midB(widthOfFirstLines(number - 1) + 1, kLineWidths[number - 1]);
  }
};
// The widths add up to 1798 characters of two bytes; the head takes the other 28 bytes.
static_assert(sizeof(frmdw1higlas02) == 3624);

// A list by the lines of its texts. The headings of code and text follow the title.
struct Variant {
  // The code heading is the line after the title and the text heading the one after that, even in
  // a list without codes, where the first of them is not used.
  int titleLine;
  int textWidth;
  std::vector<int> textLines;
  // The rows' codes: first those that stand in the text, then the fixed ones. A list without any
  // has no code column.
  std::vector<int> codeLines{};
  B_String fixedCodes{};

  bool hasCodes() const { return !codeLines.empty() || !fixedCodes.empty(); }
};

// Null for a number that is no list's.
const Variant* variantOf(short number) {
  // Built once and kept for the life of the program, so the pointers handed out stay valid. A
  // list's number is its position here, so a new list belongs at the end. The codes must match the
  // text lines in number and order.
  static const Variant kVariants[] = {
      {1, 30, {34, 35, 36, 37, 38, 39, 41}, {}, u"SGMWRE*"},
      {4, 30, {42, 43, 44, 45, 46, 91}, {}, u"SGMW*K"},
      {7, 30, {47, 48, 49, 50, 51, 52}, {}, u"SGMWRE"},
      {10, 20, {53, 54, 55}, {}, u"FGS"},
      {13, 20, {56, 57, 58, 59}},
      {16, 20, {62, 63, 64}, {60, 61}, u" "},
      {19, 22, {68, 69, 70}, {65, 66, 67}},
      {22, 26, {74, 75, 76}, {71, 72, 73}},
      {25, 23, {80, 81, 82}, {77, 78, 79}},
      {28, 48, {83, 84, 85, 88, 89, 90}},
      {31, 25, {86, 87}, {}, u"12"},
  };
  return number >= 0 && number < std::ssize(kVariants) ? &kVariants[number] : nullptr;
}

// The heading gets its length without trailing blanks, plus one.
Column columnOf(const B_String& heading, int width) {
  return {heading, heading.rTrim().len() + 1, width};
}

ListDialog::Layout layoutOf(const Variant* variant, const frmdw1higlas02& text) {
  ListDialog::Layout layout{.singlePage = true, .choosesValidRowsOnly = true};
  // An unknown number still gets a window, with two empty columns and no valid rows, so nothing in
  // it can be chosen.
  if (variant == nullptr) {
    layout.columns = {columnOf({}, 1), columnOf({}, 0)};
    return layout;
  }
  if (variant->hasCodes()) layout.columns.push_back(columnOf(text.line(variant->titleLine + 1), 1));
  layout.columns.push_back(columnOf(text.line(variant->titleLine + 2), variant->textWidth));
  layout.rows = static_cast<int>(variant->textLines.size());
  return layout;
}

void fillRows(ListDialog& dialog, const Variant& variant, const frmdw1higlas02& text) {
  B_String codes;
  // Each code line is one character wide, so the joined string holds one code per row. In list 5
  // two codes come from the text, and the fixed blank serves the third row.
  for (const int line : variant.codeLines) codes += text.line(line);
  codes += variant.fixedCodes;
  for (const int line : variant.textLines) {
    const int row = ++dialog.validRows;
    if (variant.hasCodes()) dialog.setCell(1, row, codes.midB(row, 1));
    dialog.setCell(dialog.lastColumn, row, text.line(line));
  }
}

// On a cancel the key stays as the dialog left it, and element 2 keeps its old value.
void chooseRow(ListDialog& dialog, B_Array<B_String>& args, B_String& key) {
  if (!dialog.run(key)) {
    args(1) = u"";
    return;
  }
  // The column count tells whether the list has codes. The layout for an unknown number has two
  // columns as well, but no choice from it gets this far.
  const bool hasCodes = dialog.lastColumn > 1;
  args(1) = hasCodes ? dialog.cursorCell(1).leftB(1) : B_Str(dialog.row);
  args(2) = dialog.cursorCell(dialog.lastColumn);
  key = u"";
}

}  // namespace

void P_higlas02(const short& y, const short& x, B_Array<B_String>& args, B_String& key) {
  const auto text = loadText<frmdw1higlas02>(u"HIGLAS02.bas1");
  const Variant* variant = variantOf(roundToShort(args(0).val()));
  B_set_errorline(80010);
  ListDialog dialog(layoutOf(variant, text));
  gosub(80030, [&] { dialog.open(x, y, variant ? text.line(variant->titleLine) : u""); });
  gosub(80040, [&] {
    if (variant) fillRows(dialog, *variant, text);
    dialog.writePage();
  });
  gosub(80050, [&] { chooseRow(dialog, args, key); });
}

}  // namespace z6hi
