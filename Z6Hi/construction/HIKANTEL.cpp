/*
 * Builds a sorted list of numbers from the catalogue and the stock file and lets the user page
 * through it and pick one. The list is complete before the window opens, so an empty one ends the
 * call with a notice and leaves the caller's arguments for key and result alone. Pages are cut
 * from the list as they are shown, and the choice is read back from the number cell under the
 * cursor.
 */
#include "Z6Hi/construction/HIKANTEL.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr int kRows = 15;
constexpr PagingStyle kPagingStyle{.pressed = PagingStyle::Pressed::always,
                                   .cursor = PagingStyle::Cursor::topAlways,
                                   .beepsAtEnds = true};

struct frmdw2hikantel {
  TextHead head;
  B_FixString<31> title;
  B_FixString<15> numberHeading;
  B_FixString<6> codeHeading;
  B_FixString<8> firstValueHeading;
  B_FixString<8> secondValueHeading;
  B_FixString<9> inCatalogueHeading;
  B_FixString<9> inStockHeading;
};
static_assert(sizeof(frmdw2hikantel) == 200);

// The catalogue joined with the stock; empty when the catalogue gives nothing.
B_Array<kantellisttype> buildList(B_String& stockBlock) {
  // The caller gets the array without its count and takes the length from the upper bound.
  B_Array<kantellisttype> list(1, 1);
  short count = 0;
  short error = 0;
  P_leseallekantelnr(error, list, count);
  // After an error the entries read so far are dropped, too.
  if (error != 0 || count == 0) return {};
  // Equal numbers must be neighbours before duplicates can be removed, and the comparison with the
  // stock expects a sorted list. As the sort keeps the order of equal entries, the one that
  // remains is the last in the catalogue.
  P_sortierekantelnr(list, count);
  P_loeschedoppeltekantelnr(list, count);
  const short catalogued = count;
  P_vergleichemitbestandsdatei(list, count, stockBlock);
  // Numbers found only in stock were appended at the end. Without any, the list is still in order
  // and needs no second sort.
  if (count != catalogued) P_sortierekantelnr(list, count);
  return list;
}

B_String valueCell(float value) {
  if (value == 0) return {};
  const B_String text = B_Str(value);
  return text.contains(u".") ? text : text.rTrim() + u".0";
}

void fillRow(ListDialog& dialog, int row, const kantellisttype& entry) {
  const B_String indent = B_Space(4);
  // The second value stands before the first, in the order of the columns set up in P_hikantel.
  dialog.setRow(
      row, {entry.number, entry.code, valueCell(entry.secondValue), valueCell(entry.firstValue),
            indent + entry.inCatalogue, indent + entry.inStock});
}

// With 37 entries, page 3 skips 30 and has 7 valid rows, filled from elements 31 to 37.
void fillPage(ListDialog& dialog, const B_Array<kantellisttype>& list, int page) {
  const int before = (page - 1) * kRows;
  dialog.validRows = static_cast<short>(std::min(list.uBound() - before, kRows));
  for (int row = 1; row <= kRows; ++row) {
    if (row <= dialog.validRows) {
      gosub(80240, [&] { fillRow(dialog, row, list(before + row)); });
    } else {
      // Blanks what a fuller page may have left in this row.
      dialog.setRow(row, {});
    }
  }
  dialog.writePage();
}

bool chooseNumber(ListDialog& dialog, const B_Array<kantellisttype>& list, B_String& key) {
  const int pageCount = pageOf(list.uBound(), kRows);
  int page = 1;
  // Reads `page` afresh on each call, so the number must be changed before this runs. The first
  // page is drawn by hand, ahead of the dialog's loop.
  const auto showPage = [&] {
    gosub(80230, [&] { fillPage(dialog, list, page); });
    dialog.showPagingButtons(page == 1, page == pageCount);
  };
  showPage();
  return dialog.run(key, numberedPages(page, pageCount, kPagingStyle, showPage),
                    labelPagingKeys(80250, 80260));
}

}  // namespace

// The text is loaded ahead of the try block, so an error there is not reported here. A
// RuntimeError from the list or the dialog ends in reportError, and element 1 of the result is
// then still unwritten.
void P_hikantel(const short& y, const short& x, B_String& key, B_Array<B_String>& result,
                const short& /*spare*/, B_String& stockBlock) {
  const ErrorLine line{403026000};
  const auto text = loadText<frmdw2hikantel>(u"HIKANTEL.bas2");
  B_set_errorline(80210);
  try {
    B_set_errorline(80270);
    ListDialog dialog({.columns = {{text.numberHeading, 15, 11},
                                   {text.codeHeading, 6, 7},
                                   {text.secondValueHeading, 8, 4},
                                   {text.firstValueHeading, 8, 4},
                                   {text.inCatalogueHeading, 9, 4},
                                   {text.inStockHeading, 9, 4}},
                       .rows = kRows});
    const B_Array<kantellisttype> list = buildList(stockBlock);
    if (list.uBound() < 1) {
      P_listekeinedaten();
      return;
    }
    gosub(80220, [&] {
      dialog.open(x, y, text.title);
      const bool chosen = chooseNumber(dialog, list, key);
      result(1) = chosen ? dialog.cursorCell(1).trim() : u"";
    });
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace z6hi
