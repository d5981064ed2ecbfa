/*
 * Shows a fixed table of 99 numbered slots in pages of 15 and returns the number of the chosen
 * one. P_hiwiener reads the file once into Slots; after that fillPage draws each page from memory.
 * The file has to exist, or the procedure ends before the list is opened.
 */
#include "Z6Hi/construction/HIWIENER.h"

#include <algorithm>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/paths/paths.h"

namespace z6hi {
namespace {

constexpr int kSlotCount = 99;
constexpr int kRowsPerPage = 15;
// 7 pages: the first six hold 90 slots and the last the remaining 9.
constexpr int kPageCount = pageOf(kSlotCount, kRowsPerPage);

struct sprossentypehiwiener {
  B_FixString<20> name;
  short number = 0;
  B_FixString<18> unread;
};
static_assert(sizeof(sprossentypehiwiener) == 78);

struct frmdw1hiwiener {
  TextHead head;
  B_FixString<3> slotHeading;
  B_FixString<11> nameHeading;
  B_FixString<4> unread1;
  B_FixString<6> numberHeading;
  B_FixString<7> unread2;
  B_FixString<16> title;
};
static_assert(sizeof(frmdw1hiwiener) == 122);

struct Slot {
  B_String name;
  B_String number;  // empty for 0
};
using Slots = B_TxD_Array<Slot, 1, kSlotCount>;

void readSlots(const RandomFile& file, Slots& slots) {
  // A longer file is cut at 99 records; with a shorter one the slots behind its end stay empty but
  // can still be chosen.
  const int count = std::min<int>(file.recordCount(), kSlotCount);
  for (int slot = 1; slot <= count; ++slot) {
    const auto bar = file.read<sprossentypehiwiener>(slot);
    slots(slot) = {bar.name, bar.number == 0 ? u"" : digitsOf(bar.number)};
  }
}

void fillPage(ListDialog& dialog, const Slots& slots, int page) {
  const int before = (page - 1) * kRowsPerPage;
  // On page 7 `before` is 90, so 9 rows are valid, and rows 10 to 15 are cleared of what another
  // page left there.
  dialog.validRows = std::min(kSlotCount - before, kRowsPerPage);
  for (int row = 1; row <= kRowsPerPage; ++row) {
    if (const int slot = before + row; slot <= kSlotCount) {
      dialog.setRow(row, {digitsOf(slot).rightAligned(2), slots(slot).name, slots(slot).number});
    } else {
      dialog.setRow(row, {});
    }
  }
  dialog.writePage();
  dialog.showPagingButtons(page == 1, page == kPageCount);
}

void ignoreF10(B_String& key) {
  if (key == u"F10") key = u"";
}

}  // namespace

void P_hiwiener(const short& x, const short& y, B_String& key, B_String& slot) {
  const ErrorLine line{403086000};
  const auto form = loadText<frmdw1hiwiener>(u"HIWIENER.bas1");
  B_set_errorline(1000);
  ListDialog dialog({.columns = {{form.slotHeading, 2, 2},
                                 {form.nameHeading, 21, 21},
                                 {form.numberHeading, 8, 8}},
                     .rows = kRowsPerPage});
  B_set_errorline(29010);
  int page = 1;

  B_set_errorline(10010);
  const B_String path = masterDataPath(u"SPRIMGLS.DAT");
  if (B_dpath(path).empty()) return;
  const RandomFile file(u"RANDOM |ACCESS |READ |WRITE", path, sizeof(sprossentypehiwiener));
  gosub(41010, [&] { dialog.open(x, y, form.title); });
  Slots slots;
  gosub(42100, [&] { readSlots(file, slots); });
  // `page` is captured by reference, so a call draws the page that is current then.
  const auto showPage = [&] { gosub(42200, [&] { fillPage(dialog, slots, page); }); };
  showPage();
  gosub(50101, [&] {
    if (dialog.run(key, numberedPages(page, kPageCount, {}, showPage), ignoreF10)) {
      // Cell 1 is aligned to two places, so slot 7 stands there as " 7" and is returned as "7".
      slot = dialog.cursorCell(1).trim();
    }
  });
}

}  // namespace z6hi
