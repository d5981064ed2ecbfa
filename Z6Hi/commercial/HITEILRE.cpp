/*
 * Lists an order's partial invoices on a single page and hands back the number and ending key of
 * the user's choice. The data comes from a keyed file, either opened here by the order's name or
 * already open in the host's position block 5. The procedure loads the headings, opens the dialog,
 * fills ten blank rows, lays the invoices that exist over them from the top, and then runs the
 * dialog. In the host's case the position block is copied out before the reads and written back
 * after them, so both ends of that exchange have to stay together.
 */
#include "Z6Hi/commercial/HITEILRE.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr int kRows = 10;
constexpr short kListColumn = 3;
constexpr short kListLine = 7;
constexpr short kOwnFile = -1;
constexpr short kWithoutEnterButton = 1;
constexpr std::int32_t kReadingLabel = 4300;

struct teilrechnungtype {
  B_FixString<12> key;
  B_FixString<8> number;
  B_FixString<15> column2;
  B_FixString<9> unread1;
  B_FixString<15> vatAmount;
  B_FixString<15> column4;
  B_FixString<10> column5;
  B_FixString<10> date;  // YYYYMMDD
  B_FixString<22> unread2;
};
static_assert(sizeof(teilrechnungtype) == 232);

struct frmdw1hiteilre {
  TextHead head;
  B_FixString<42> title;
  B_FixString<8> numberHeading;
  B_FixString<15> heading2;
  B_FixString<13> unused;
  B_FixString<15> heading4;
  B_FixString<10> heading5;
  B_FixString<10> dateHeading;
};
static_assert(sizeof(frmdw1hiteilre) == 254);

B_String& hostBlock() { return context().GetPosBlockS()(5); }

// The key is twelve characters wide, like the record's `key` field. The zero in front and the cut
// to two characters give 3 as "IN03" and 10 as "IN10", each followed by eight blanks.
B_String keyOfInvoice(int sequenceNumber) {
  return u"IN" + (u"0" + digitsOf(sequenceNumber)).rightB(2) + B_Space(8);
}

// Turns YYYYMMDD into DD.MM.YYYY; a blank date stays blank instead of becoming two lone full
// stops.
B_String dayFirst(const B_String& date) {
  constexpr Field kYear{1, 4};
  constexpr Field kMonth{5, 6};
  constexpr Field kDay{7, 8};
  return date.isBlank() ? date : date[kDay] + u"." + date[kMonth] + u"." + date[kYear];
}

// Without any invoice the list keeps all the blank rows.
void readInvoices(ListDialog& dialog, KeyedFile& file) {
  short row = 0;
  for (int sequenceNumber = 1; sequenceNumber <= kRows; ++sequenceNumber) {
    teilrechnungtype invoice;
    B_String key = keyOfInvoice(sequenceNumber);
    // A missing number is skipped without ending the search, and `row` rises only for an accepted
    // invoice. With numbers 1 and 3 on file, invoice 3 therefore stands in row 2.
    if (!delivered(file.read(btr::kGetEqual, bufferOf(invoice), key))) continue;
    if (invoice.number.str().isBlank()) continue;
    dialog.setRow(++row, {invoice.number, invoice.column2, invoice.vatAmount, invoice.column4,
                          invoice.column5, dayFirst(invoice.date)});
    dialog.rows = dialog.validRows = row;
  }
}

void fillRows(ListDialog& dialog, const B_String& order, bool ownsFile) {
  B_set_errorline(4100);
  for (int row = 1; row <= kRows; ++row) dialog.setRow(row, {});
  dialog.validRows = kRows;

  B_set_errorline(4200);
  B_String block = ownsFile ? B_String() : hostBlock();
  KeyedFile file(block);
  // All ten rows already count as valid here, so an early return leaves a list that can still be
  // shown.
  if (ownsFile && file.open(dataArea(Area::base) + u"TRE\\" + order + u".TRE ") != btr::kOk) return;

  B_set_errorline(kReadingLabel);
  readInvoices(dialog, file);

  B_set_errorline(4400);
  if (!ownsFile) hostBlock() = block;
}

}  // namespace

void P_hiteilrechnung(const B_String& order, B_String& choice, B_String& key, const short& variant,
                      const short& fileMode) {
  const ErrorLine line{403074000};
  B_set_errorline(1000);
  try {
    const auto text = loadText<frmdw1hiteilre>(u"HITEILRE.bas1");
    ListDialog dialog({.columns = {{text.numberHeading, 8, 8},
                                   {text.heading2, 15, 15},
                                   {u"Mwst-Betrag", 13, 13},
                                   {text.heading4, 15, 15},
                                   {text.heading5, 10, 10},
                                   {text.dateHeading, 10, 10}},
                       .rows = kRows,
                       .singlePage = true,
                       // Ten blank rows stand for a file that did not open or lists no invoice.
                       .choosesFilledRowsOnly = true});
    if (variant == kWithoutEnterButton) dialog.singlePage = kSinglePageWithoutEnter;
    dialog.open(kListColumn, kListLine, text.title.str() + u" : " + order);
    if (variant == kWithoutEnterButton) {
      // No click falls into a rectangle without width.
      ShortRect& face = dialog.buttons(kEnterButton).rect;
      face.x1 = face.x2 = 10;
    }
    gosub(4000, [&] {
      fillRows(dialog, order, fileMode == kOwnFile);
      // Only the rows filled, or all ten blank ones when none was.
      dialog.writePage(0);
    });
    gosub(3000, [&] {
      // The list has one page; the style only lets a refused choice beep.
      const bool chosen = dialog.run(key, {.style = {.beepsAtEnds = true}});
      choice = chosen ? dialog.cursorCell(1) : u"";
    });
    context().GetUpS() = u"";
  } catch (RuntimeError) {
    // After an error amid the reads the block has not been written back, so the host's file is
    // closed through the host's own copy.
    if (fileMode != kOwnFile && B_erl() == kReadingLabel) closeKeyedFile(hostBlock());
    reportError(5000);
  }
}

}  // namespace z6hi
