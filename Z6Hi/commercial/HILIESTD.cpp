/*
 * Reads the short texts of the whole file into memory, lets the user pick one from pages of 15
 * rows and then fetches the long text of the pick. The record number ties the steps together: it
 * is the index in the array, the content of the hidden column and the position for the second
 * read. The file therefore has to stay open until after the dialog.
 */
#include "Z6Hi/commercial/HILIESTD.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr int kFullPage = 15;
constexpr int kMostStandards = 30;
constexpr int kNumberColumn = 0;  // not shown
constexpr int kTextColumn = 1;

struct DeliveryStandard {
  B_FixString<15> shortText;
  B_FixString<30> longText;
  B_FixString<55> unread;
};
static_assert(sizeof(DeliveryStandard) == 200);

struct frmdw1hiliestd {
  TextHead head;
  B_FixString<30> unused;
  B_FixString<11> heading;
  B_FixString<40> emptyFile;
};
static_assert(sizeof(frmdw1hiliestd) == 190);

struct Standards {
  int count;
  B_Array<B_String> shortTexts{1, kMostStandards};
};

// Half a record at the end counts as one.
int recordCountOf(const RandomFile& file) {
  return roundToLong(static_cast<float>(file.length()) / sizeof(DeliveryStandard));
}

Standards readStandards(const RandomFile& file) {
  Standards standards{recordCountOf(file)};
  // The array ends at 30, so a longer file fails when number 31 is stored, before a dialog is
  // open.
  for (int number = 1; number <= standards.count; ++number) {
    standards.shortTexts(number) = file.read<DeliveryStandard>(number).shortText;
  }
  return standards;
}

void fillPage(ListDialog& dialog, const Standards& standards, int page) {
  // On page 2 `before` is 15, so rows 1 to 15 stand for the numbers 16 to 30. With 20 standards
  // the first five rows are filled and valid; the others get number 0 and an array element that
  // was not filled.
  const int before = (page - 1) * kFullPage;
  for (int row = 1; row <= kFullPage; ++row) {
    const int number = before + row;
    dialog.setCell(kNumberColumn, row, B_Str(number <= standards.count ? number : 0));
    dialog.setCell(kTextColumn, row, standards.shortTexts(number));
  }
  dialog.validRows = static_cast<short>(std::min(standards.count - before, kFullPage));
  dialog.writePage();
}

void chooseStandard(ListDialog& dialog, const Standards& standards, B_Array<B_String>& args,
                    B_String& key) {
  const int pageCount = pageOf(standards.count, kFullPage);
  int page = 1;
  // `page` is captured by reference, so the same function draws the first page and, when called
  // after a turn, the new one.
  const auto showPage = [&] {
    gosub(40000, [&] {
      fillPage(dialog, standards, page);
      dialog.showPagingButtons(page == 1, page == pageCount);
    });
  };
  // Unlike paging on, paging back goes to the top row even when there is no page to turn to.
  const auto topOnPageBack = [&](const B_String& name) {
    if (name == u"BILDZ") dialog.row = 1;
  };
  showPage();
  gosub(50000, [&] {
    const bool chosen = dialog.run(
        key, numberedPages(page, pageCount, {.beepsAtEnds = true}, showPage), topOnPageBack);
    if (chosen) args(0) = dialog.cursorCell(kNumberColumn);
    args(1) = chosen ? dialog.cursorCell(kTextColumn) : u"";
  });
}

}  // namespace

void P_hiliefstd(const short& x, const short& y, B_Array<B_String>& args, B_String& key,
                 B_String& text) {
  const ErrorLine line{403039000};
  B_set_errorline(20000);
  const auto captions = loadText<frmdw1hiliestd>(u"HILIESTD.bas1");
  RandomFile file(u"RANDOM |ACCESS |READ", masterDataPath(u"LIEFSTD0.INT"),
                  sizeof(DeliveryStandard));
  const Standards standards = readStandards(file);
  // Leaving here keeps `args`, `key` and `text` as the caller passed them.
  if (standards.count == 0) {
    file.close();
    showAlert({captions.emptyFile.str().rTrim()}, 0, u" ");
    return;
  }
  ListDialog dialog({.columns = {{captions.heading, 15, 15}},
                     .rows = std::min(standards.count, kFullPage),
                     .singlePage = standards.count <= kFullPage});
  dialog.open(x, y, {});
  chooseStandard(dialog, standards, args, key);

  // The number is taken from `args` and not from the dialog, so after a cancel it is the caller's
  // own. The range check keeps the read within the file: 0 or a number above the count leaves
  // `text` unchanged.
  const std::int32_t number = roundToLong(args(0).val());
  if (number >= 1 && number <= standards.count) text = file.read<DeliveryStandard>(number).longText;
}

}  // namespace z6hi
