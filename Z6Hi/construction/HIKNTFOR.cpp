/*
 * Reads the fixed-length records of the form file by number, lists them a page at a time for a
 * choice, and checks whether a given code is among them. FormReader sits between these jobs and
 * the two low-level procedures, which hand failures back through their arguments instead of
 * raising them. Screen and check both walk upwards from record 1 and stop at the first blank code,
 * so a form behind a gap is out of reach for either.
 */
#include "Z6Hi/construction/HIKNTFOR.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/runtime/random_files.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr char kSource[] = "Z6Hi\\HIKNTFOR.CPP";

// By the number of the mode.
constexpr const char16_t* kOpenModes[] = {u"RANDOM", u"RANDOM |ACCESS |READ",
                                          u"RANDOM |LOCK |READ |WRITE"};
constexpr short kReadOnly = 1;

enum OpenStatus : short { kOpened = -1, kFailed = 0, kLocked = 70 };
enum Transfer : short { kRead = 0, kWrite = 1 };

constexpr short kAlertNotice = 1;

constexpr int kRows = 15;
// Has to stay a multiple of kRows: 300 / 15 gives the 20 pages of the paging, and fillPage reads
// all the rows of a page without comparing their record numbers with this limit.
constexpr int kMostForms = 300;
constexpr PagingStyle kPagingStyle{.pressed = PagingStyle::Pressed::held,
                                   .cursor = PagingStyle::Cursor::kept,
                                   .beepsAtEnds = true};

// loadText fills this as one block, so the order and the widths of the fields belong to the stored
// text and cannot be changed here alone.
struct frmdw0hikntfor {
  TextHead head;
  B_FixString<30> title;
  B_FixString<4> codeHeading;
  B_FixString<30> textHeading;
  B_FixString<55> openFailed;
};
static_assert(sizeof(frmdw0hikntfor) == 266);

using frmdw1hikntfor = TextLines<1, 35>;
static_assert(sizeof(frmdw1hikntfor) == 98);

bool endsTheForms(const tkantformtype& form) { return form.code.str().isBlank(); }

// The form file while the list or the check reads it.
class FormReader {
 public:
  FormReader() = default;
  // The destructor closes the file number, so a copy would close the same number a second time.
  FormReader(const FormReader&) = delete;
  FormReader& operator=(const FormReader&) = delete;
  ~FormReader() { close(); }

  // A locked file is raised as error 70 from `raiseLine`; any other failure is told in an alert.
  bool open(const frmdw0hikntfor& text, int raiseLine) {
    short status = kFailed;
    short count = 0;
    std::int32_t error = 0;
    P_hikntfor_oeffnen(kReadOnly, status, fileNo_, error, count);
    if (status == kOpened) return true;
    if (status == kLocked) {
      // Set before the error is raised, because the caller's handler passes this text on through
      // closeAndReportError.
      errorText_ = u"Keine Kn”pfe";
      B_Error(kPermissionDenied, kSource, raiseLine);
    }
    showAlert({text.openFailed.str().trim() + u":" + B_Str(error), u""}, 1);
    return false;
  }

  // A record that cannot be read or was never written comes back blank, and so ends the forms.
  tkantformtype read(int number) const {
    // P_hikntfor_zugriff takes an array and uses its element 1, so a single record travels as an
    // array of one.
    B_Array<tkantformtype> record(1, 1);
    std::int32_t error = 0;
    P_hikntfor_zugriff(kRead, fileNo_, record, static_cast<short>(number), error);
    // A record that was skipped when a later one was written holds characters of code 0, which are
    // not blanks. Turning it into blanks lets endsTheForms recognise it like a deliberately blank
    // code.
    const bool isUnwritten = record(1).code.str() == B_Repeat(3, 0);
    if (error != 0 || isUnwritten) fillWithText(bufferOf(record(1)), {});
    return record(1);
  }

  // For the handlers: nobody is kept from the file while the report is on the screen.
  void closeAndReportError() {
    close();
    P_checkfehler(errorText_, static_cast<std::int32_t>(B_err()), static_cast<float>(B_erl()));
  }

 private:
  // The number is swapped for 0 before the close. When the destructor runs after
  // closeAndReportError it therefore passes 0, and not a number that another file may have been
  // given meanwhile.
  void close() { B_close(std::exchange(fileNo_, 0)); }

  short fileNo_ = 0;
  B_String errorText_;
};

// Reads from the file at each step, at most 300 records. The match is tested before the end, so
// the record that ends the forms is still compared with the code.
bool hasForm(const FormReader& forms, const B_String& code) {
  for (int number = 1; number <= kMostForms; ++number) {
    const tkantformtype form = forms.read(number);
    if (form.code.str() == code) return true;
    if (endsTheForms(form)) break;
  }
  return false;
}

// Returns whether another page follows. The forms end where the check stops looking, so the rows
// behind the first blank code stay empty.
bool fillPage(ListDialog& dialog, const FormReader& forms, int page) {
  // Record numbers run on across the pages: page 3 has 30 records before it, so its row 1 shows
  // record 31.
  const int before = (page - 1) * kRows;
  bool ended = false;
  dialog.validRows = 0;
  for (short row = 1; row <= kRows; ++row) {
    if (ended) {
      dialog.setRow(row, {});
      continue;
    }
    const tkantformtype form = forms.read(before + row);
    // The record that ends the forms still passes through here and gives an empty row; only the
    // rows after it are cleared without a read. With 17 forms, page 2 has validRows 2, row 3 comes
    // from the blank record and rows 4 to 15 are cleared.
    gosub(12000, [&] { dialog.setRow(row, {form.code, form.text}); });
    ended = endsTheForms(form);
    if (!ended) dialog.validRows = row;
  }
  dialog.writePage();
  const int next = before + kRows + 1;
  // Looks one record ahead, so that a full last page does not offer an empty one. With exactly 15
  // forms, record 16 is blank and page 1 is the last; on page 20 the next number would be 301, and
  // nothing is read.
  return !ended && next <= kMostForms && !endsTheForms(forms.read(next));
}

bool chooseForm(ListDialog& dialog, const FormReader& forms, B_String& key) {
  int page = 1;
  bool hasNextPage = false;
  // Holds `page` and `hasNextPage` by reference: the paging changes the first, and each showing
  // renews the second for the buttons and for canTurn.
  const auto showPage = [&] {
    gosub(11000, [&] {
      hasNextPage = fillPage(dialog, forms, page);
      dialog.showPagingButtons(page == 1, !hasNextPage);
    });
  };
  Paging paging = numberedPages(page, kMostForms / kRows, kPagingStyle, showPage);
  // The page count given above is only the upper limit; whether forward is possible depends on the
  // forms found by the last fillPage.
  paging.canTurn = [&](Direction direction) {
    return direction == Direction::forward ? hasNextPage : page > 1;
  };
  showPage();
  return dialog.run(key, paging, labelPagingKeys(11100, 11200));
}

}  // namespace

void P_hikntfor_oeffnen(const short& mode, short& status, short& fileNo, std::int32_t& error,
                        short& count) {
  const ErrorLine line{90051030};
  fileNo = B_freefile();
  try {
    if (mode >= 0 && mode < std::ssize(kOpenModes)) {
      B_open(kOpenModes[mode], fileNo, masterDataPath(u"KANTFORM.STD"), sizeof(tkantformtype));
    }
    // Three records are 300 bytes, and 300 / 50 * 2 gives 12.
    count = roundToShort(B_lof(fileNo) / 50.0 * 2);
    status = kOpened;
  } catch (RuntimeError raised) {
    status = raised == kPermissionDenied ? kLocked : kFailed;
    B_close(fileNo);
    error = static_cast<std::int32_t>(raised);
  }
}

void P_hikntfor_zugriff(const short& mode, const short& fileNo, B_Array<tkantformtype>& record,
                        const short& number, std::int32_t& error) {
  const ErrorLine line{90051050};
  try {
    if (mode == kRead) B_getk(fileNo, number, bufferOf(record(1)));
    if (mode == kWrite) B_putk(fileNo, number, bufferOf(record(1)));
  } catch (RuntimeError raised) {
    error = static_cast<std::int32_t>(raised);
  }
}

void P_hikntfor(const short& x, const short& y, B_String& key, B_Array<B_String>& result) {
  const ErrorLine line{90051010};
  B_set_errorline(10000);
  // Declared outside the try block so that the handler can still close the file and use the error
  // text.
  FormReader forms;
  try {
    const auto text = loadText<frmdw0hikntfor>(u"HIKNTFOR.bas0");
    // On this path `result` and `key` keep what the caller put in them.
    if (!forms.open(text, 258)) return;
    B_set_errorline(29000);
    ListDialog dialog({.columns = {{text.codeHeading, 4, 4}, {text.textHeading, 40, 40}},
                       .rows = kRows,
                       .choosesValidRowsOnly = true});
    gosub(10100, [&] {
      dialog.open(x, y, text.title);
      const bool chosen = chooseForm(dialog, forms, key);
      // The code cell is 4 wide but a code has 3 characters, so the cell is cut back to the code.
      result(1) = chosen ? dialog.cursorCell(1).leftB(3) : u"";
      result(2) = chosen ? dialog.cursorCell(2).leftB(40) : u"";
    });
  } catch (RuntimeError) {
    B_set_errorline(60020);
    forms.closeAndReportError();
  }
}

// Takes `y` before `x`, unlike P_hikntfor; both are shorts, so the compiler does not notice a
// swap.
void P_hikntfor_pruefekantelform(const B_String& code, short& missing, const short& noticeMode,
                                 const short& y, const short& x) {
  const ErrorLine line{90051040};
  missing = kFalse;
  FormReader forms;
  try {
    if (!forms.open(loadText<frmdw0hikntfor>(u"HIKNTFOR.bas0"), 707)) return;
    if (hasForm(forms, code)) return;
    // Set before the notice, whose own handler deals with its errors, so the answer stands even if
    // the message cannot be shown.
    missing = kTrue;
    if (noticeMode > 0) P_hikntfor_kantelformfehlt(noticeMode, y, x);
  } catch (RuntimeError) {
    forms.closeAndReportError();
  }
}

void P_hikntfor_kantelformfehlt(const short& noticeMode, const short& y, const short& x) {
  const ErrorLine line{90051020};
  try {
    const B_String message = loadText<frmdw1hikntfor>(u"HIKNTFOR.bas1").line(1);
    if (noticeMode == kAlertNotice) {
      showAlert({message.trim()}, 1, {}, {x, y});
    } else {
      P_modfehl0_pieps();
      P_statuszeile(message, {});
    }
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace z6hi
