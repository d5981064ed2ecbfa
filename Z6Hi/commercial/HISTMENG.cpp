#include "Z6Hi/commercial/HISTMENG.h"

#include <algorithm>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr int kFullPage = 15;
constexpr short kDefaultLine = 5;
constexpr short kDefaultColumn = 17;
constexpr PagingStyle kPagingStyle{.pressed = PagingStyle::Pressed::always, .beepsAtEnds = true};

// The elements of the arguments, as they come in.
enum Argument { kMode = 1, kMask = 2, kExtras = 3 };
constexpr short kSelectionMode = 1;

// A row has a cell for each result, of which the first two are shown.
constexpr int kResultWidths[] = {4, 30, 1, 1, 2, 1};
constexpr int kResultCount = std::size(kResultWidths);

struct frmdw1histmeng {
  TextHead head;
  B_FixString<7> shortNameHeading;
  B_FixString<20> longNameHeading;
  B_FixString<21> title;
};
static_assert(sizeof(frmdw1histmeng) == 124);

struct frmdw2histmeng {
  TextHead head;
  B_TxD_Array<B_FixString<4>, 1, 16> shortName;
  B_TxD_Array<B_FixString<30>, 1, 15> longName;
};
static_assert(sizeof(frmdw2histmeng) == 1056);

constexpr int kFirstExtraEntry = 31;
constexpr int kLastEntry = 35;

// The entries that are not empty, with the numbers of their names in the text record.
constexpr struct {
  int entry;
  int shortName;
  int longName;
  const char16_t* code;
} kUnitTable[] = {
    {1, 1, 1, u"01"},    {2, 2, 2, u"02"},    {3, 3, 3, u"05"},    {4, 4, 4, u"10"},
    {5, 5, 5, u"15"},    {6, 6, 6, u"18"},    {7, 7, 7, u"31"},    {8, 8, 8, u"32"},
    {9, 9, 9, u"01"},    {10, 10, 10, u"27"}, {11, 11, 11, u"26"}, {12, 12, 12, u"06"},
    {13, 13, 4, u"26"},  {31, 7, 7, u"31"},   {32, 8, 8, u"32"},   {33, 14, 13, u"33"},
    {34, 15, 14, u"34"}, {35, 16, 15, u"35"},
};

struct Unit {
  B_String shortName;
  B_String longName;
  B_String code;
};

void P_himengeinheit_vorbelegen(B_Array<Unit>& units) {
  const auto names = loadText<frmdw2histmeng>(u"HISTMENG.bas2");
  for (const auto& [entry, shortName, longName, code] : kUnitTable) {
    units(entry) = {names.shortName(shortName), names.longName(longName), code};
  }
}

// Which entries are listed.
struct Selection {
  B_String mask;    // a "1" at the position of each
  B_String extras;  // further ones, two digits each

  int extraCount() const { return (extras.len() + 1) / 2; }
  int extraEntry(int index) const { return roundToShort(extras.midB(2 * index - 1, 2).val()); }
  int rowCount() const {
    const auto masked = static_cast<int>(std::ranges::count(mask.view(), u'1'));
    return std::min(masked + extraCount(), kFullPage);
  }
};

void fillRows(ListDialog& dialog, const B_Array<Unit>& units, const Selection& selection) {
  int row = 0;
  dialog.validRows = 0;
  const auto add = [&](const Unit& unit, bool isValid) {
    dialog.setRow(++row, {unit.shortName, unit.longName, u"0", u"0", unit.code, u"0"});
    dialog.writeRow(row);
    if (isValid) ++dialog.validRows;
  };
  for (int entry = 1; entry <= selection.mask.len(); ++entry) {
    if (selection.mask.midB(entry, 1) == u"1") add(units(entry), !units(entry).shortName.isBlank());
  }
  for (int index = 1; index <= selection.extraCount(); ++index) {
    const int entry = selection.extraEntry(index);
    if (entry >= kFirstExtraEntry) add(units(entry), true);
  }
}

// Callers select a page of units at most. One that selects more gets a second page number but no
// other rows, and with a mode of exactly "1" a turn leaves the cursor only the first of them, which
// can still be chosen.
bool chooseUnit(ListDialog& dialog, const B_String& mode, B_String& key) {
  const int pageCount = pageOf(dialog.validRows, kFullPage);
  int page = 1;
  const auto showButtons = [&] { dialog.showPagingButtons(page == 1, page == pageCount); };
  showButtons();
  return dialog.run(key, numberedPages(page, pageCount, kPagingStyle, [&] {
                      if (mode == u"1") dialog.validRows = 1;
                      showButtons();
                    }));
}

}  // namespace

void P_himengeinheit(short& y, short& x, B_Array<B_String>& args, B_String& key) {
  const ErrorLine line{403073000};
  try {
    B_Array<Unit> units(0, kLastEntry);
    P_himengeinheit_vorbelegen(units);
    const bool selects = roundToShort(args(kMode).val()) == kSelectionMode;
    if (selects && args(kMask).isBlank()) args(kMask) = u"11111111";
    const auto text = loadText<frmdw1histmeng>(u"HISTMENG.bas1");
    if (y == 0) y = kDefaultLine;
    if (x == 0) x = kDefaultColumn;

    const Selection selection =
        selects ? Selection{args(kMask), args(kExtras)} : Selection{B_Repeat(kFullPage, '1'), {}};
    ListDialog dialog({.columns = {{text.shortNameHeading, 7, 4}, {text.longNameHeading, 20, 30}},
                       .rows = selection.rowCount(),
                       .choosesValidRowsOnly = true});
    dialog.columns.pRedim(0, kResultCount);
    dialog.open(x, y, text.title);
    fillRows(dialog, units, selection);
    const bool chosen = chooseUnit(dialog, args(kMode), key);
    for (int i = 1; i <= kResultCount; ++i) {
      args(i) = chosen ? dialog.cursorCell(i).leftB(kResultWidths[i - 1]) : u"";
    }
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace z6hi
