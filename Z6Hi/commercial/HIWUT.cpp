/*
 * Looks a currency up by its code in the table WUT.DAT and lets the user choose one on a screen.
 * The lookup opens the table and reads from record 1 until a code matches. The choice screen first
 * settles where its currencies come from, in `findCurrencies`: the fixed list, a file the caller
 * has open, or the table opened here. It then builds the dialog and fills it page by page.
 * `Currencies` carries the mode, file and count between these steps and has to outlive the
 * dialog's run, since turning a page of the table reads the file again.
 */
#include "Z6Hi/commercial/HIWUT.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/paths/paths.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

// The table stores one byte a character.
constexpr int kRecordLength = 100;
constexpr char16_t kOpenMode[] = u"RANDOM |LOCK |WRITE";

B_String tablePath() { return masterDataPath(u"WUT.DAT"); }

enum LookupStatus : short { kFound = 0, kNoFile = 1, kNotFound = 2 };

constexpr short kTableMode = 0;
constexpr short kFixedMode = 3;
constexpr int kTableRows = 15;
constexpr int kFixedRows = 13;
constexpr const char16_t* kFixedCodes[kFixedRows] = {u"EUR", u"DEM", u"FRF", u"ITL", u"NLG",
                                                     u"BEF", u"LUF", u"IEP", u"ESP", u"PTE",
                                                     u"ATS", u"FIM", u"   "};

struct frmdw1hiwut {
  TextHead head;
  B_FixString<7> codeHeading;
  B_FixString<20> nameHeading;
  B_FixString<20> title;
};
static_assert(sizeof(frmdw1hiwut) == 122);

using frmdw2hiwut = TextLines<kFixedRows, 30>;
static_assert(sizeof(frmdw2hiwut) == 808);

// What the screen lists.
struct Currencies {
  short mode;
  RandomFile file{};
  int count = 0;
};

// A record filled with zeros has a code that starts with character 0 instead of a blank, hence the
// second test. A place past the end of the table is passed in as a new record and has to count as
// empty too.
bool isEmptyRecord(const waehrungtype& currency) {
  const B_String code = currency.code;
  return code.isBlank() || code.asc() == 0;
}

void fillFromTable(ListDialog& dialog, const Currencies& currencies, int page) {
  dialog.validRows = 0;
  for (short row = 1; row <= kTableRows; ++row) {
    const int number = (page - 1) * kTableRows + row;
    const auto currency =
        number <= currencies.count ? currencies.file.read<waehrungtype>(number) : waehrungtype();
    if (isEmptyRecord(currency)) {
      dialog.setRow(row, {});
    } else {
      dialog.setRow(row, {currency.code, currency.name});
      // This ends as the last filled row. When records 1 and 3 are filled and 2 is not, it is 3,
      // and row 2 stays blank between them.
      dialog.validRows = row;
    }
  }
  dialog.writePage();
}

void fillFixedList(ListDialog& dialog) {
  const auto names = loadText<frmdw2hiwut>(u"HIWUT.bas2");
  for (int row = 1; row <= kFixedRows; ++row) {
    // Codes and names are paired by position alone, so both have to keep the same order.
    dialog.setRow(row, {kFixedCodes[row - 1], names.line(row)});
  }
  dialog.validRows = kFixedRows;
  dialog.writePage();
}

void chooseCurrency(ListDialog& dialog, const Currencies& currencies, B_Array<B_String>& args,
                    B_String& key) {
  const int pageCount = pageOf(currencies.count, kTableRows);
  int page = 1;
  // `page` is captured by reference, so the same function fills the first page and, called by the
  // paging, whichever page is current.
  const auto showPage = [&] {
    gosub(11000, [&] {
      if (currencies.mode == kTableMode) fillFromTable(dialog, currencies, page);
      if (currencies.mode == kFixedMode) fillFixedList(dialog);
      dialog.showPagingButtons(page == 1, page == pageCount);
    });
  };
  showPage();
  const bool chosen = dialog.run(
      key,
      numberedPages(page, pageCount, {.pressed = PagingStyle::Pressed::whenTurning}, showPage));
  args(1) = chosen ? dialog.cursorCell(1) : u"";
  args(2) = chosen ? dialog.cursorCell(2) : u"";
}

// The count stays 0 when there is no table, even if the caller has a file of its own open.
void findCurrencies(Currencies& currencies, short fileNo, short count) {
  if (currencies.mode == kFixedMode) {
    currencies.count = kFixedRows;
    return;
  }
  if (B_dpath(tablePath()).empty()) return;
  if (fileNo != 0) {
    // The caller's count is taken as it stands; only a table opened here is counted.
    currencies.file.use(fileNo, kRecordLength);
    currencies.count = count;
  } else {
    currencies.file.open(kOpenMode, tablePath(), kRecordLength);
    currencies.count = currencies.file.recordCount();
  }
}

}  // namespace

void P_hiwut_lesewaehrung(const B_String& code, B_Array<waehrungtype>& record, short& status) {
  const ErrorLine line{403111020};
  const EmptyUpString up;
  B_set_errorline(20000);
  try {
    if (B_dpath(tablePath()).empty()) {
      status = kNoFile;
      return;
    }
    const RandomFile file(kOpenMode, tablePath(), kRecordLength);
    const int count = file.recordCount();
    const B_String sought = code.trim();
    bool found = false;
    gosub(20100, [&] {
      for (int number = 1; number <= count && !found; ++number) {
        // Each read overwrites element 1, so after a fruitless search it holds the last record
        // read. Callers have to test `status` before they use it.
        file.read(number, record(1));
        found = record(1).code.str().trim() == sought;
      }
    });
    status = found ? kFound : kNotFound;
  } catch (RuntimeError) {
    status = kNotFound;
    reportError(60100);
  }
}

void P_hiwut_hiwaehrung(const short& y, const short& x, B_Array<B_String>& args,
                        const B_String& /*spare*/, B_String& key, const short& mode,
                        const short& fileNo, const short& count) {
  const ErrorLine line{403111010};
  const EmptyUpString up;
  B_set_errorline(10000);
  try {
    const auto text = loadText<frmdw1hiwut>(u"HIWUT.bas1");
    Currencies currencies{mode};
    findCurrencies(currencies, fileNo, count);
    if (currencies.count == 0) {
      // `args` and `key` keep their values on this way out, so the caller gets no ending key from
      // here.
      P_listekeinedaten();
      return;
    }
    ListDialog dialog({.columns = {{text.codeHeading, 6, 6}, {text.nameHeading, 30, 30}},
                       .rows = mode == kFixedMode ? kFixedRows : kTableRows,
                       .singlePage = mode == kFixedMode,
                       .choosesValidRowsOnly = true});
    gosub(10100, [&] {
      dialog.open(x, y, text.title);
      chooseCurrency(dialog, currencies, args, key);
    });
  } catch (RuntimeError) {
    reportError(60000);
  }
}

}  // namespace z6hi
