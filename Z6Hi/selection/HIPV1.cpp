/*
 * Shows a price list in a paged dialog and returns the code chosen from it. P_hipv1 opens the file
 * or takes the caller's, finds the entry to start with and turns it into a page; choosePrice then
 * runs the dialog, whose rows are read from the file whenever a page is drawn. PriceList hides the
 * records in front of the first entry and supplies blank ones behind the last.
 */
#include "Z6Hi/selection/HIPV1.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/price_records.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

// A price list stores one byte a character.
constexpr int kRecordLength = PriceRecord::kCharacters;
constexpr int kRows = 17;

struct PriceListText {
  TextHead head;
  B_FixString<20> title;
  B_FixString<8> codeHeading;
  B_FixString<30> textHeading;
  B_FixString<10> pageWord;
  B_FixString<25> unused;
};
// The texts have 93 characters of two bytes, 186 in all, which leaves 28 for the head. `unused`
// counts too.
static_assert(sizeof(PriceListText) == 214);

// The entries of an open price list, counted from 1.
class PriceList {
 public:
  explicit PriceList(const RandomFile& file)
      : file_(file), count_(file.recordCount() - kRecordsBeforeEntries) {}

  int count() const { return count_; }

  // Blank behind the last one.
  PriceRecord entry(int number) const {
    PriceRecord record;
    // This fills up the last page: of 40 entries page 3 holds 35 to 40, and 41 to 51 come back
    // blank.
    if (number <= count_) {
      file_.read(number + kRecordsBeforeEntries, record);
    } else {
      fillWithText(bufferOf(record), {});
    }
    return record;
  }

  // The first entry whose record begins with `search`; 0 when there is none or nothing is sought.
  int find(const B_String& search) const {
    if (search.isBlank()) return 0;
    for (int number = 1; number <= count_; ++number) {
      const PriceRecord record = entry(number);
      if (textOf(bufferOf(record)).startsWith(search)) return number;
    }
    return 0;
  }

 private:
  static constexpr int kRecordsBeforeEntries = PriceRecord::kFirstEntry - 1;

  // The file must stay open as long as entries are read.
  const RandomFile& file_;
  int count_;
};

// The valid rows end with the last code of the page; rows without one before it can be chosen.
void fillPage(ListDialog& dialog, const PriceList& prices, int page) {
  dialog.validRows = 0;
  for (short row = 1; row <= kRows; ++row) {
    const PriceRecord record = prices.entry((page - 1) * kRows + row);
    if (record.code.str().isBlank()) {
      dialog.setRow(row, {});
    } else {
      dialog.setRow(row, {record.code, record.text});
      // Codes in rows 1, 2 and 5 leave this at 5, so rows 3 and 4 can be chosen and give an empty
      // code.
      dialog.validRows = row;
    }
    dialog.writeRow(row);
  }
}

B_String choosePrice(const PriceList& prices, int page, const PriceListText& text, short x, short y,
                     B_String& key) {
  const int pageCount = pageOf(prices.count(), kRows);
  ListDialog dialog({.columns = {{text.codeHeading, 8, 8}, {text.textHeading, 30, 30}},
                     .rows = kRows,
                     .singlePage = pageCount == 1,
                     .choosesValidRowsOnly = true});
  // Reads `page` afresh at each call, so the number has to change before the page is drawn.
  const auto showPage = [&] {
    gosub(11000, [&] {
      fillPage(dialog, prices, page);
      dialog.showPagingButtons(page == 1, page == pageCount);
      P_statuszeile(text.pageWord.str().rTrim() + B_Str(page), {});
    });
  };
  dialog.open(x, y, text.title);
  showPage();

  constexpr PagingStyle kStyle{.pressed = PagingStyle::Pressed::always, .beepsAtEnds = true};
  bool chosen = false;
  gosub(10100, [&] { chosen = dialog.run(key, numberedPages(page, pageCount, kStyle, showPage)); });
  return chosen ? dialog.cursorCell(1) : B_String();
}

}  // namespace

// Takes `y` before `x`, while choosePrice takes `x` first; both are short, so the compiler would
// not notice a swap.
void P_hipv1(const B_String& stem, const short& fileNo, const short& y, const short& x,
             B_String& key, const B_String& search, B_String& result) {
  const ErrorLine line{403061000};
  B_set_errorline(1010);
  try {
    const auto text = loadText<PriceListText>(u"HIPV1.bas1");
    key = {};
    result = {};
    RandomFile file;
    if (fileNo == 0) {
      file.open(u"R", stem + u".LS1", kRecordLength);
    } else {
      file.use(fileNo, kRecordLength);
    }
    const PriceList prices(file);
    // A list without entries is turned away here only if this function opened the file; the
    // caller's file goes on to the dialog, which then has no valid rows.
    if (fileNo == 0 && prices.count() < 1) {
      file.close();
      P_listekeinedaten();
      return;
    }
    int found = 0;
    gosub(10001, [&] { found = prices.find(search); });
    // With 17 rows a page, entry 17 is still on page 1 and entry 18 on page 2.
    gosub(10010, [&] { result = choosePrice(prices, pageOf(found, kRows), text, x, y, key); });
  } catch (RuntimeError) {
    reportError(60001);
  }
}

}  // namespace z6hi
