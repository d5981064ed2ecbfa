// The small lists that are stored inside one record.
#include <vector>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/construction/HIROLDAT.h"
#include "Z6Hi/construction/HIROLDAT_file.h"
#include "platform/screen/ZLayer.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

using namespace shutters;

// One line of a list in memory, whichever record layout it came from. chooseEntry shows the two
// strings as columns 1 and 2.
struct Row {
  B_String code;
  B_String detail;
};
using Rows = std::vector<Row>;

// The entries of the three systems begin alike with what the list shows of them. The fields behind
// differ from system to system; no list reads them, so they go by their place in the entry.
struct ShownEntry {
  B_FixString<11> code;
  B_FixString<30> text;
};

struct ksentryhiroldat : ShownEntry {
  B_FixString<5> field3;
  B_FixString<5> field4;
  B_FixString<5> field5;
  B_FixString<1> field6;
  B_FixString<5> field7;
  B_FixString<11> field8;
  B_FixString<1> field9;
  B_FixString<6> field10;
};
// 80 characters of two bytes each: the 41 of ShownEntry and 39 behind them. A changed field width
// must be made up in another field, or later entries would be read from the wrong place.
static_assert(sizeof(ksentryhiroldat) == 160);

struct psentryhiroldat : ShownEntry {
  B_FixString<5> field3;
  B_FixString<5> field4;
  B_FixString<5> field5;
  B_FixString<5> field6;
  B_FixString<1> field7;
  B_FixString<1> field8;
  B_FixString<17> field9;
};
static_assert(sizeof(psentryhiroldat) == 160);

struct bsentryhiroldat : ShownEntry {
  B_FixString<5> field3;
  B_FixString<5> field4;
  B_FixString<5> field5;
  B_FixString<5> field6;
  B_FixString<1> field7;
  B_FixString<1> field8;
  B_FixString<1> field9;
  B_FixString<16> field10;
};
static_assert(sizeof(bsentryhiroldat) == 160);

// A head that no list reads, then a fixed number of entries. HeadLength and the entry size decide
// where each entry lies: in a KS record entry 2 begins at character 181, behind 100 for the head
// and 80 for entry 1.
template <int HeadLength, class Entry, int Count>
struct SystemRecord {
  B_FixString<HeadLength> head;
  B_TxD_Array<Entry, 1, Count> entries;

  // Binds each entry as its ShownEntry base, so one loop serves the three layouts. Blank entries
  // are kept, which leaves row numbers equal to entry numbers.
  Rows rows() const {
    Rows all;
    for (const ShownEntry& entry : entries) all.push_back({entry.code, entry.text});
    return all;
  }
};

using kstypehiroldat = SystemRecord<100, ksentryhiroldat, 10>;
using pstypehiroldat = SystemRecord<90, psentryhiroldat, 10>;
using bstypehiroldat = SystemRecord<90, bsentryhiroldat, 15>;
static_assert(sizeof(kstypehiroldat) == 1800);
static_assert(sizeof(pstypehiroldat) == 1780);
static_assert(sizeof(bstypehiroldat) == 2580);

// Stored as two arrays one after the other, not as pairs: with Count 5, characters 1 to 55 are the
// codes and 56 to 60 the flags. rows() joins them by index.
template <int Count>
struct ChoiceList {
  B_TxD_Array<B_FixString<11>, 1, Count> codes;
  B_TxD_Array<B_FixString<1>, 1, Count> flags;

  Rows rows() const {
    Rows all;
    for (int i = 1; i <= Count; ++i) all.push_back({codes(i), flags(i)});
    return all;
  }
};

// The head is skipped, so the boxes begin at character 448. unread1 and unread2 keep the lists
// behind them in place.
struct rstypehiroldat {
  B_FixString<447> head;
  ChoiceList<5> boxes;
  B_FixString<10> unread1;
  ChoiceList<5> curtains;
  B_FixString<10> unread2;
  ChoiceList<15> operations;
  B_FixString<50> unread3;
};
static_assert(sizeof(rstypehiroldat) == 1634);

// What a selector stands for. One that is unknown has neither a title nor rows.
struct Selection {
  Line title = Line::none;
  Rows rows{};
  bool found = true;  // whether its record was
};

// Looks for the exact key. The code is trimmed and the whole filled up to 24 characters, so code
// "12" of kind "KS" is looked up as "KS12" with a blank second code.
template <class Record>
bool readRecord(KeyedFile& file, const B_String& kind, const B_String& code, Record& record) {
  B_String key = (kind + code.trim()).padded(kKey.width());
  return delivered(file.read(btr::kGetEqual, bufferOf(record), key));
}

// The rows are built even when the read fails, so `found` has to be checked before they are used,
// as chooseEntry does.
template <class Record>
Selection readSystem(KeyedFile& file, const B_String& kind, const B_String& code, Line title) {
  Record record;
  const bool found = readRecord(file, kind, code, record);
  return {title, record.rows(), found};
}

// An unknown selector reads nothing and returns a default Selection, whose `found` is true. It
// therefore gets past the check for a missing record and ends later, as a list without rows.
Selection readEntries(KeyedFile& file, const B_String& selector, const B_String& system) {
  if (selector == u"KE") return readSystem<kstypehiroldat>(file, u"KS", system, Line::titleKE);
  if (selector == u"PE") return readSystem<pstypehiroldat>(file, u"PS", system, Line::titlePE);
  if (selector == u"BE") return readSystem<bstypehiroldat>(file, u"BS", system, Line::titleBE);
  return {};
}

// All three lists lie in the one RS record, so it is read before the selector is looked at.
Selection readChoices(KeyedFile& file, const B_String& selector, const B_String& system) {
  rstypehiroldat record;
  if (!readRecord(file, u"RS", system, record)) return {.found = false};
  if (selector == u"K") return {Line::titleKS, record.boxes.rows()};
  if (selector == u"P") return {Line::titlePS, record.curtains.rows()};
  if (selector == u"B") return {Line::titleBS, record.operations.rows()};
  return {};
}

// What tells the two lists apart.
struct EntryList {
  std::int32_t errorLine;
  int raiseLine;
  std::int32_t openLabel, readLabel, listLabel, keyLoopLabel;
  Selection (*read)(KeyedFile& file, const B_String& selector, const B_String& system);
  Line codeHeading;
  Line detailHeading;
  int detailWidth;
  bool titleNamesSystem;
  bool removesEmptyList;
};

constexpr EntryList kSystemEntries{.errorLine = 68520020,
                                   .raiseLine = 777,
                                   .openLabel = 2000,
                                   .readLabel = 2001,
                                   .listLabel = 2003,
                                   .keyLoopLabel = 2004,
                                   .read = readEntries,
                                   .codeHeading = Line::profileHeading,
                                   .detailHeading = Line::textHeading,
                                   .detailWidth = 30,
                                   .titleNamesSystem = true,
                                   .removesEmptyList = false};
constexpr EntryList kSystemChoices{.errorLine = 68520030,
                                   .raiseLine = 1012,
                                   .openLabel = 3000,
                                   .readLabel = 3001,
                                   .listLabel = 3003,
                                   .keyLoopLabel = 3004,
                                   .read = readChoices,
                                   .codeHeading = Line::systemHeading,
                                   .detailHeading = Line::flagHeading,
                                   .detailWidth = 11,
                                   .titleNamesSystem = false,
                                   .removesEmptyList = true};

// The rows up to the last one with a code can be chosen.
void showRows(ListDialog& dialog, const Rows& rows) {
  // A gap in front of a later code counts as valid: with codes in rows 1 and 4 only, validRows
  // becomes 4 and the blank rows 2 and 3 can be chosen too.
  for (short number = 0; const Row& row : rows) {
    dialog.setRow(++number, {row.code, row.detail});
    if (!row.code.isBlank()) dialog.validRows = number;
  }
  dialog.writePage();
}

// The common path of both exported procedures: get the file, read one record, show its rows on a
// single page and run the key loop. `code`, `detail` and `key` are written in the key loop only,
// so each early return leaves them as they were.
void chooseEntry(const EntryList& list, short x, short y, const B_String& selector,
                 const B_String& system, const B_String& positionBlock, B_String& code,
                 B_String& detail, B_String& key) {
  const ErrorLine line{list.errorLine};
  const auto texts = frmdw1hiroldat::load();
  B_set_errorline(list.openLabel);
  withFile(positionBlock, texts, list.raiseLine, [&](KeyedFile& file) {
    B_set_errorline(list.readLabel);
    const Selection selection = list.read(file, selector, system);
    if (!selection.found) {
      P_listekeinedaten();
      return;
    }
    B_set_errorline(list.listLabel);
    ListDialog dialog({.columns = {{texts[list.codeHeading], kItemCode.width(), kItemCode.width()},
                                   {texts[list.detailHeading], list.detailWidth, list.detailWidth}},
                       .rows = static_cast<int>(selection.rows.size()),
                       .singlePage = true});
    B_String title = texts[selection.title];
    // An unknown selector has an empty title, and the system is not put there alone.
    if (list.titleNamesSystem && !title.empty()) title += u" " + system;
    dialog.open(x, y, title);
    showRows(dialog, selection.rows);
    // A record can exist and hold no code at all. That is known only once the rows are set, so the
    // list is already open by then.
    if (dialog.validRows == 0) {
      if (list.removesEmptyList) context().GetZLayer()->RemoveDialog();
      P_listekeinedaten();
      return;
    }
    gosub(list.keyLoopLabel, [&] {
      const bool chosen = dialog.run(key);
      code = chosen ? dialog.cursorCell(1) : u"";
      detail = chosen ? dialog.cursorCell(2) : u"";
    });
  });
}

}  // namespace

// The caller gives y before x, while chooseEntry takes x first. Both are short, so the compiler
// would not notice a mix-up.
void P_hiroldat_kastenpanzerbedienung(const short& y, const short& x, const B_String& selector,
                                      const B_String& system, const B_String& positionBlock,
                                      B_String& code, B_String& text, B_String& key) {
  chooseEntry(kSystemEntries, x, y, selector, system, positionBlock, code, text, key);
}

void P_hiroldat_rollsyskastenpanzerbedienung(const short& y, const short& x,
                                             const B_String& selector, const B_String& system,
                                             const B_String& positionBlock, B_String& code,
                                             B_String& flag, B_String& key) {
  chooseEntry(kSystemChoices, x, y, selector, system, positionBlock, code, flag, key);
}

}  // namespace z6hi
