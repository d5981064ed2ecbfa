#include "Z6Hi/construction/HIAUSF02.h"

#include <optional>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr int kRowsPerPage = 15;
constexpr short kHighestNumber = 99;

struct frmdw1hiausf02 {
  TextHead head;
  B_FixString<10> title;
  B_FixString<8> aluminiumTitle;
  B_FixString<10> gasketTitle;
  B_FixString<14> sealingTitle;
  B_FixString<3> numberHeading;
  B_FixString<11> textHeading;
};
static_assert(sizeof(frmdw1hiausf02) == 140);

// The entries of a group share kind and code, which ends in the character of code 1. Their
// sub-numbers count from 1.
struct Group {
  short kind;
  B_String code;
  B_String title;
};

std::optional<Group> groupOf(const B_String& letter, const frmdw1hiausf02& form) {
  if (letter == u"A") return Group{158, u"ALUTEIL\1", form.aluminiumTitle};
  if (letter == u"D") return Group{153, u"DICHTUNG\1", form.gasketTitle};
  if (letter == u"V") return Group{155, u"VERSIEGEL\1", form.sealingTitle};
  return std::nullopt;
}

struct Entry {
  short number;
  B_String text;
};

// Nothing when the read fails or leaves the group.
std::optional<Entry> readEntry(KeyedFile& file, const Group& group, short operation, int number) {
  constexpr int kUpToTheText = 46;
  const B_String kindAndCode = B_mkiS(group.kind) + group.code.padded(11);
  B_String key = kindAndCode + B_mkiS(static_cast<short>(number)) + u" ";
  profilsatz record;
  const short status = file.read(operation, firstCharacters(bufferOf(record), kUpToTheText), key);
  if (!delivered(status) || !key.startsWith(kindAndCode)) return std::nullopt;
  return Entry{record.unternr.value(), record.bezeichnung};
}

// `next` is the entry with this number or, in a gap, the one behind it. The row stays blank when
// that has no text; otherwise it shows its number, and the text only when it is the row's own.
void fillRow(ListDialog& dialog, short row, int number, const Entry& next) {
  if (next.text.isBlank()) return;
  dialog.setRow(row, {digitsOf(number), next.number == number ? next.text : u""});
  dialog.validRows = row;
}

// Returns whether there was an entry for the first row.
bool fillPage(ListDialog& dialog, KeyedFile& file, const Group& group, int page) {
  bool hasFirstRow = false;
  gosub(10101, [&] {
    dialog.validRows = 0;
    for (short row = 1; row <= kRowsPerPage; ++row) {
      const int number = (page - 1) * kRowsPerPage + row;
      dialog.setRow(row, {});
      const auto next = readEntry(file, group, btr::kGetGreaterOrEqual, number);
      if (next) gosub(12001, [&] { fillRow(dialog, row, number, *next); });
      if (row == 1) hasFirstRow = next.has_value();
    }
  });
  return hasFirstRow;
}

// Whether a page after the first numbers a row, as a group with texts does somewhere. The dialog
// is left on page 1.
bool numbersARowBehind(ListDialog& dialog, KeyedFile& file, const Group& group, int pageCount) {
  bool numbers = false;
  for (int page = 2; page <= pageCount && !numbers; ++page) {
    fillPage(dialog, file, group, page);
    numbers = dialog.validRows > 0;
  }
  if (numbers) fillPage(dialog, file, group, 1);
  return numbers;
}

struct Answer {
  B_String& key;
  B_String& number;
  B_String& text;
};

// Returns false, with nothing shown, when the group has no entries or none with a text.
bool offerGroup(KeyedFile& file, const Group& group, const frmdw1hiausf02& form, short x, short y,
                const Answer& answer) {
  const auto top = readEntry(file, group, btr::kGetLessOrEqual, kHighestNumber);
  if (!top || top->number < 1) return false;

  B_set_errorline(29001);
  ListDialog dialog({.columns = {{form.numberHeading, 5, 5}, {form.textHeading, 30, 30}},
                     .rows = kRowsPerPage,
                     .singlePage = top->number < kRowsPerPage,
                     .choosesValidRowsOnly = true});
  const int pageCount = pageOf(top->number, kRowsPerPage);
  int page = 1;
  if (!fillPage(dialog, file, group, page)) return false;
  if (dialog.validRows == 0 && !numbersARowBehind(dialog, file, group, pageCount)) return false;

  const auto showPage = [&] {
    dialog.writePage();
    if (pageCount > 1) dialog.showPagingButtons(page == 1, page == pageCount);
  };
  dialog.open(x, y, form.title.str() + u"-" + group.title);
  showPage();

  const PagingStyle style{.pressed = PagingStyle::Pressed::always, .beepsAtEnds = true};
  const Paging paging = numberedPages(page, pageCount, style, [&] {
    fillPage(dialog, file, group, page);
    showPage();
  });
  // Unlike paging on, paging back takes the cursor to the top even when the page stays.
  const bool chosen = dialog.run(answer.key, paging, [&](const B_String& key) {
    if (key == u"BILDZ") dialog.row = 1;
  });
  answer.number = chosen ? dialog.cursorCell(1) : u"";
  answer.text = chosen ? dialog.cursorCell(2) : u"";
  return true;
}

}  // namespace

void P_hiausf02(const short& y, const short& x, const B_String& /*spare*/, const B_String& group,
                B_String& key, B_String& number, B_String& text) {
  const ErrorLine line{402001010};
  B_set_errorline(10001);
  try {
    const auto form = loadText<frmdw1hiausf02>(u"HIAUSF02.bas1");
    KeyedFile file;
    const short status = file.open(masterDataPath(u"STD.XH0 "));
    if (status != btr::kOk && status != btr::kFileMissing) {
      raiseStatus(status, "Z6Hi\\HIAUSF02.CPP", 288);
    }
    const std::optional<Group> wanted = groupOf(group, form);
    const bool offered =
        status == btr::kOk && wanted && offerGroup(file, *wanted, form, x, y, {key, number, text});
    if (!offered) P_listekeinedaten();
  } catch (RuntimeError) {
    reportError(60010);
  }
}

}  // namespace z6hi
