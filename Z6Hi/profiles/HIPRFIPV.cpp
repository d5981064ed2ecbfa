/*
 * Collects the groups or variants of one construction system from an open keyed file and lets the
 * user pick one from a paged dialog. A key reader walks the system's keys in order, the collectors
 * turn them into rows without duplicates, and one routine pages through the rows and returns the
 * first two cells of the chosen one. All rows are in memory before the dialog opens, so an empty
 * list is noticed first and turning a page reads no file. The wood and PVC paths differ in their
 * key layout, their description files and their columns.
 */
#include "Z6Hi/profiles/HIPRFIPV.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/profiles/variant_records.h"

namespace z6hi {
namespace {

constexpr int kRowsPerPage = 15;

struct GroupText {
  TextHead head;
  B_FixString<22> noData;
  B_FixString<13> heading;
};
// 35 characters of two bytes each make 70 bytes, and the head adds 28.
static_assert(sizeof(GroupText) == 98);

struct VariantText {
  TextHead head;
  B_FixString<27> noData;
  B_FixString<14> title;
  B_FixString<12> groupHeading;
  B_FixString<8> variantHeading;
  B_FixString<11> textHeading;
  B_FixString<3> typeHeading;
  B_FixString<6> valueHeading;
  B_FixString<12> alternativeGroupHeading;
};
static_assert(sizeof(VariantText) == 214);

// Key 0 of the group file, which is all that these lists use of it.
constexpr int kKeyLength = 50;
// Positions count from 1 and include both ends, so this field is three characters wide.
constexpr Field kSystem{1, 3};
struct KeyLayout {
  Field group;
  Field variant;
};
// The two layouts split the same key differently. Wood has its variant in 11 to 12, while in a PVC
// key those positions still belong to the group, so a key read with the wrong layout gives wrong
// cells.
constexpr KeyLayout kWood{.group = {4, 10}, .variant = {11, 12}};
constexpr KeyLayout kPvc{.group = {4, 14}, .variant = {15, 17}};

// The keys of one system. They end where `marker` holds nothing but code 254, or a read fails.
class SystemKeys {
 public:
  SystemKeys(B_String system, B_String& positionBlock, Field marker)
      : system_(std::move(system)), file_(positionBlock), marker_(marker) {}

  // Has to come before the other moves, which go on from the key found here. The system code
  // followed by blanks serves as the lower bound of the system's keys.
  bool toFirst() {
    key_ = system_.padded(kKeyLength);
    return read(btr::kGetGreaterOrEqual);
  }
  bool toNext() { return read(btr::kGetNext); }
  // Jumps over the group's numbered variants. Those that sort above them are passed one by one.
  bool skipVariants(Field group) {
    // A wood key with group "GROUP01" and variant "05" becomes "GROUP019999" behind the system
    // code, and the next greater key is usually in another group. With a variant "A1", which sorts
    // above "9999", `max` keeps the present key. Without it the search would step back and find
    // "A1" again without end.
    key_ = std::max(key_, (key_.leftB(group.last) + u"9999").padded(kKeyLength));
    return read(btr::kGetGreater);
  }

  B_String operator[](Field field) const { return key_[field]; }

 private:
  bool read(short operation) {
    B_FixString<129> record;
    // The read puts the key it found into `key_`, so the tests after it look at the new key.
    // Running into the next system ends the walk just as a failed read does. The record itself is
    // dropped.
    return file_.read(operation, bufferOf(record), key_) == btr::kOk && key_[kSystem] == system_ &&
           key_[marker_] != B_Repeat(marker_.width(), kHighestKeyCode);
  }

  B_String system_;
  KeyedFile file_;
  Field marker_;
  B_String key_;
};

// The cells of one row, from column 1 on.
using Row = std::vector<B_String>;

std::vector<Row> collectGroups(const B_String& system, B_String& positionBlock, Field group) {
  std::vector<Row> rows;
  std::set<B_String> listed;
  SystemKeys keys(system, positionBlock, group);
  SharedReads reads(positionBlock);
  for (bool found = keys.toFirst(); found; found = keys.skipVariants(group)) {
    // The set is needed because variants above "9999" bring the same group up again. The rows keep
    // the order of the keys.
    if (listed.insert(keys[group]).second) rows.push_back({keys[group]});
  }
  return rows;
}

// A record of one of the group's own files; blanks when the file or the record is missing.
template <class Record>
Record lookUp(const B_String& group, B_String key) {
  Record record;
  // Done before the open, so that a failure at either step leaves blank cells in the row instead
  // of undefined memory.
  fillWithText(bufferOf(record), {});
  KeyedFile file;
  if (file.open(groupFilePath(group.trim(), Record::kFileEnding)) == btr::kOk) {
    file.read(btr::kGetEqual, bufferOf(record), key, Record::kKeyNumber);
  }
  return record;
}

Row woodVariantRow(const B_String& group, const B_String& variant) {
  // The variant's text is turned into a number first, because the key of the wood file is built
  // from a number.
  const auto record = lookUp<WoodVariant>(group, WoodVariant::key(roundToShort(variant.val())));
  return {group, variant, record.text, record.type, record.value};
}

// Not padded, unlike the class texts of F_f1sv_kunsttypumsetzen.
B_String classTextOf(const B_String& digit) {
  constexpr const char16_t* kTexts[] = {u"",   u"1a", u"1b", u"1c", u"2",
                                        u"3a", u"3b", u"4",  u"5",  u"6"};
  // The position found is the index: "5" is at position 5 and gives "3a". A blank digit, as in a
  // record that was not found, gives 0 and so the empty text.
  return kTexts[B_String(u"123456789").inStrB(digit)];
}

Row pvcVariantRow(const B_String& group, const B_String& variant) {
  // Brings the number to two digits: "7" becomes "007" and then "07", while "12" becomes "0012"
  // and then "12".
  const auto record = lookUp<PvcVariant>(group, (u"00" + variant.trim()).rightB(2));
  return {group, variant, record.text, classTextOf(record.classDigit)};
}

// Each variant's group and variant, once.
std::vector<std::pair<B_String, B_String>> collectVariantKeys(const B_String& system,
                                                              B_String& positionBlock,
                                                              KeyLayout layout) {
  std::vector<std::pair<B_String, B_String>> variants;
  std::set<B_String> listed;
  // The end marker has the width of a wood group here, whatever the material.
  SystemKeys keys(system, positionBlock, kWood.group);
  SharedReads reads(positionBlock);
  for (bool found = keys.toFirst(); found; found = keys.toNext()) {
    // Both fields have a fixed width, so two different pairs cannot join into the same text.
    if (listed.insert(keys[layout.group] + keys[layout.variant]).second) {
      variants.emplace_back(keys[layout.group], keys[layout.variant]);
    }
  }
  return variants;
}

// The descriptions open the groups' files, so they are read once the system's keys are.
std::vector<Row> collectVariants(const B_String& system, B_String& positionBlock, bool isWood) {
  // Wood rows have five cells and PVC rows four. `variantColumns` has to offer the same number,
  // since `fillPage` takes a cell from the row for each column of the dialog.
  const auto rowOf = isWood ? woodVariantRow : pvcVariantRow;
  std::vector<Row> rows;
  for (const auto& [group, variant] :
       collectVariantKeys(system, positionBlock, isWood ? kWood : kPvc)) {
    rows.push_back(rowOf(group, variant));
  }
  return rows;
}

// The numbers handed to `gosub` for the three steps of `chooseRow`.
struct Labels {
  std::int32_t setUp;
  std::int32_t page;
  std::int32_t choosing;
};

struct RowList {
  std::vector<Column> columns;
  B_String title{};
  short x;
  short y;
  short rowHeight;
  PagingStyle::Cursor cursor;
  Labels labels;
};

void fillPage(ListDialog& dialog, const std::vector<Row>& rows, int page) {
  // With 17 rows, page 2 has 15 before it and 2 valid ones, and its first row is `rows[15]`.
  const int before = (page - 1) * kRowsPerPage;
  dialog.validRows = std::min(static_cast<int>(rows.size()) - before, kRowsPerPage);
  for (int row = 1; row <= dialog.rows; ++row) {
    for (int column = 1; column <= dialog.lastColumn; ++column) {
      // The rows below the last valid one are written as blanks, or a short last page would still
      // show text of the page before.
      const bool isFilled = row <= dialog.validRows;
      dialog.setCell(column, row, isFilled ? rows[before + row - 1][column - 1] : B_String());
    }
    dialog.writeRow(row);
  }
}

// The first two cells of the chosen row; both are empty after a cancel, which names itself in
// `key`.
std::pair<B_String, B_String> chooseRow(const RowList& list, const std::vector<Row>& rows,
                                        B_String& key) {
  // Callers must not pass an empty list, which would make a dialog of 0 rows.
  const int count = static_cast<int>(rows.size());
  ListDialog dialog({.columns = list.columns,
                     .rows = std::min(count, kRowsPerPage),
                     .rowHeight = list.rowHeight});
  gosub(list.labels.setUp, [&] { dialog.open(list.x, list.y, list.title); });

  // The page of the last row is also the number of pages: 17 rows make 2.
  const int pageCount = pageOf(count, kRowsPerPage);
  int page = 1;
  // Holds `page` by reference, so each call draws the page that is current at that moment.
  const auto showPage = [&] {
    gosub(list.labels.page, [&] {
      fillPage(dialog, rows, page);
      dialog.showPagingButtons(page == 1, page == pageCount);
    });
  };
  showPage();

  std::pair<B_String, B_String> cells;
  gosub(list.labels.choosing, [&] {
    // Kept apart from `key`, so that the caller's key changes only after a cancel.
    B_String endingKey;
    if (dialog.run(endingKey, numberedPages(page, pageCount, {.cursor = list.cursor}, showPage))) {
      cells.first = dialog.cursorCell(1);
      // The group lists have a single column and leave the second cell empty.
      if (dialog.lastColumn > 1) cells.second = dialog.cursorCell(2);
    } else {
      key = endingKey;
    }
  });
  return cells;
}

struct GroupSearch {
  Field group;
  std::int32_t errorLine;
  Labels labels;
};

void searchGroup(const GroupSearch& search, const B_String& system, B_String& positionBlock,
                 B_String& group, B_String& key) {
  const auto text = loadText<GroupText>(u"HIPRFIPV.bas1");
  const ErrorLine line{search.errorLine};
  const std::vector<Row> rows = collectGroups(system, positionBlock, search.group);
  if (rows.empty()) {
    showAlert({text.noData});
    return;
  }
  const RowList list{.columns = {{text.heading, 15, search.group.width()}},
                     .x = 35,
                     .y = 6,
                     .rowHeight = kCellHeight,
                     .cursor = PagingStyle::Cursor::kept,
                     .labels = search.labels};
  group = chooseRow(list, rows, key).first;
}

std::vector<Column> variantColumns(const VariantText& text, bool isWood, bool alternativeHeading) {
  const auto [group, variant] = isWood ? kWood : kPvc;
  // Group and variant must stay the first two columns, because `chooseRow` returns the cells of
  // columns 1 and 2. Their cells are as wide as the key fields, so a choice gives back the whole
  // field, blanks included.
  std::vector<Column> columns = {
      {alternativeHeading ? text.alternativeGroupHeading : text.groupHeading, 12, group.width()},
      {text.variantHeading, 8, variant.width()},
      {text.textHeading, 11, 30},
      {text.typeHeading, 3, 3}};
  if (isWood) columns.push_back({text.valueHeading, 6, 6});
  return columns;
}

}  // namespace

void P_profilgruppesuchen(const B_String& system, B_String& positionBlock, B_String& group,
                          B_String& key) {
  searchGroup({.group = kWood.group, .errorLine = 406023010, .labels = {80031, 80041, 80051}},
              system, positionBlock, group, key);
}

void P_KunstProfilgruppesuchen(const B_String& system, B_String& positionBlock, B_String& group,
                               B_String& key) {
  searchGroup({.group = kPvc.group, .errorLine = 406023030, .labels = {80032, 80042, 80052}},
              system, positionBlock, group, key);
}

void P_variantenanzeigen(const B_String& system, B_String& positionBlock, B_String& group,
                         B_String& variant, B_String& key, const B_String& material,
                         const bool& alternativeHeading) {
  const auto text = loadText<VariantText>(u"HIPRFIPV.bas2");
  const ErrorLine line{406023020};
  const bool isWood = material.uCase() == u"H";
  const std::vector<Row> rows = collectVariants(system, positionBlock, isWood);
  if (rows.empty()) {
    showAlert({text.noData});
    return;
  }
  const RowList list{.columns = variantColumns(text, isWood, alternativeHeading),
                     .title = text.title.str() + u" ",
                     .x = 16,
                     .y = 8,
                     .rowHeight = 10,
                     .cursor = PagingStyle::Cursor::topWhenTurning,
                     .labels = {80030, 80040, 80050}};
  // Assigns both arguments together, so a cancel empties the group as well as the variant.
  std::tie(group, variant) = chooseRow(list, rows, key);
}

}  // namespace z6hi
