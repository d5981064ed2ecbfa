/*
 * Gives the names of document kinds and of their sort states, from texts loaded at each call. Each
 * procedure either looks one text up and returns, or shows a one-page list when the call key is
 * "F1". For sort states, both ways go through the dialog's rows: `statesOf` says which texts a
 * kind has and in which order, and `kRowsOfCodes` leads from a state's code to a row in that
 * order. A change to the order in one table therefore has to be matched in the other.
 */
#include "Z6Hi/commercial/HITXTAVW.h"

#include <vector>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr char16_t kListKey[] = u"F1";
constexpr int kKindCount = 6;

// Where the lists stand when the caller passes 0.
constexpr short kDefaultLine = 5;
constexpr short kKindsColumn = 45;
constexpr short kStatesColumn = 40;

struct frmdw1hitxtavw {
  TextHead head;
  B_FixString<15> heading;
  B_TxD_Array<B_FixString<20>, 1, kKindCount> kind;
};
static_assert(sizeof(frmdw1hitxtavw) == 298);

struct frmdw2hitxtavw {
  TextHead head;
  B_FixString<2> unread;
  B_FixString<15> heading;
  B_TxD_Array<B_FixString<24>, 1, 17> state;
};
static_assert(sizeof(frmdw2hitxtavw) == 878);

// The rows of a document kind, as numbers of sort-state texts.
std::vector<int> statesOf(short kind) {
  // The order is that of the rows, not of the text numbers: kind 1 has text 3 in its second row,
  // so code 2 yields text 3 there, while for kind 3 it yields text 2.
  switch (kind) {
    case 1:
      return {1, 3, 2, 4, 5, 6, 17};
    case 2:
      return {1, 3, 2, 7, 8, 9, 10, 11, 12, 13, 17};
    case 3:
    case 4:
    case 6:
      return {1, 2, 17};
    case 5:
      return {1, 3, 2, 14, 17};
    default:
      return {};
  }
}

constexpr short kEveryKind = 0;

// The row that a sort-state code stands for. A kind with fewer rows has an unfilled cell there.
constexpr struct {
  short code;
  short kind;
  int row;
} kRowsOfCodes[] = {
    {1, kEveryKind, 1},
    {2, kEveryKind, 2},
    {3, kEveryKind, 3},
    {9, 1, 6},
    {9, 5, 4},
    {41, kEveryKind, 4},
    {43, 1, 5},
    {43, 2, 8},
    {51, kEveryKind, 5},
    {53, kEveryKind, 9},
    {61, kEveryKind, 6},
    {71, kEveryKind, 7},
    {73, kEveryKind, 10},
};

void openAtExchangedPosition(ListDialog& dialog, short& first, short& second, short defaultColumn) {
  std::swap(first, second);
  if (first == 0) first = defaultColumn;
  if (second == 0) second = kDefaultLine;
  dialog.open(first, second, {});
}

}  // namespace

void P_avwbelegart(short& kind, B_String& text, const B_String& callKey, short& first,
                   short& second, B_String& key, const B_String& program) {
  const ErrorLine line{403078000};
  B_set_errorline(1000);
  const auto names = loadText<frmdw1hitxtavw>(u"HITXTAVW.bas1");
  if (callKey != kListKey) {
    if (kind >= 1 && kind <= kKindCount) text = names.kind(kind);
    return;
  }

  const bool hidesLastKind = program == u"PERSREG" || program == u"ORDVIEWR";
  ListDialog dialog({.columns = {{names.heading, 20, 20}},
                     .rows = hidesLastKind ? kKindCount - 1 : kKindCount,
                     .singlePage = true});
  openAtExchangedPosition(dialog, first, second, kKindsColumn);
  B_set_errorline(1100);
  gosub(1500, [&] {
    // The sixth row is filled even when it is not offered. A caller that passes kind 6 and cancels
    // still gets its name.
    for (int row = 1; row <= kKindCount; ++row) dialog.setRow(row, {names.kind(row)});
    dialog.writeFullPage();
  });
  gosub(1200, [&] {
    kind = dialog.run(key) ? dialog.row : std::max<short>(kind, 1);
    // Every kind beyond the last gives an unfilled cell.
    text = dialog.cell(1, std::min<int>(kind, kListRows));
  });
}

void P_avwsortierstatus(const short& kind, short& state, B_String& text, const B_String& callKey,
                        short& first, short& second, B_String& key) {
  const ErrorLine line{403078010};
  B_set_errorline(2000);
  const auto names = loadText<frmdw2hitxtavw>(u"HITXTAVW.bas2");
  const std::vector<int> states = statesOf(kind);
  // The dialog is built for a lookup too, where it is not opened and its cells only hold the
  // texts.
  ListDialog dialog({.columns = {{names.heading, 24, 24}},
                     .rows = static_cast<int>(states.size()),
                     .singlePage = true});
  const bool showsList = callKey == kListKey;
  if (showsList) {
    openAtExchangedPosition(dialog, first, second, kStatesColumn);
    B_set_errorline(2100);
  }
  gosub(2500, [&] {
    if (states.empty()) B_throw(kIndexOutOfRange);
    for (int row = 1; row <= dialog.rows; ++row) dialog.setRow(row, {names.state(states[row - 1])});
    if (showsList) dialog.writeFullPage();
  });

  if (showsList) {
    gosub(2200, [&] {
      dialog.run(key);
      text = dialog.cursorCell(1);
      state = dialog.row;
    });
    return;
  }
  for (const auto& entry : kRowsOfCodes) {
    // At most one entry fits, since a code is listed either for every kind or for single kinds.
    // Code 9 of kind 5 leads to row 4 and so to text 14.
    if (entry.code == state && (entry.kind == kEveryKind || entry.kind == kind)) {
      text = dialog.cell(1, entry.row);
    }
  }
}

}  // namespace z6hi
