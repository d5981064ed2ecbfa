// What each mode of the list of short designations starts at, lists and shows.
#include <vector>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/profiles/HIPRHOLZ.h"

namespace z6hi {
namespace {

using namespace designation_mode;

constexpr short kRowsPerPage = 10;

struct DesignationHeadings {
  TextHead head;
  B_FixString<5> unread;
  B_FixString<8> designation;
  B_FixString<12> text;
};
static_assert(sizeof(DesignationHeadings) == 78);

struct TypeHeadings {
  TextHead head;
  B_FixString<20> unread1;
  B_FixString<3> type;
  B_FixString<2> flag;
  B_FixString<20> text;
  B_FixString<20> unread2;
};
static_assert(sizeof(TypeHeadings) == 158);

bool listsSeveralKinds(short mode) {
  return startsAtFirstKind(mode) || mode == kTwoKinds || mode == kKindRange;
}

bool showsDesignations(short mode) {
  return listsSeveralKinds(mode) || mode == kOneKind || mode == kType4 || mode == kType5;
}

bool isKnown(short mode) { return showsDesignations(mode) || mode == kByType; }

std::vector<Column> columnsOf(short mode) {
  if (mode == kByType) {
    const auto headings = loadText<TypeHeadings>(u"STD110.bas8");
    return {{headings.type, 3, 3}, {headings.flag, 3, 3}, {headings.text, 30, 30}};
  }
  const auto headings = loadText<DesignationHeadings>(u"STD110.bas6");
  return {{headings.designation, 11, 11}, {headings.text, 30, 30}};
}

// A list of several kinds takes its title from the file alone. Mode 3 asks with 204 in a file of
// kind 4 and with 103 in a file of kind 3. Mode 1 asks there with plain 3, and the record kind
// decides. When there is no title, a single blank is returned.
B_String titleOf(short mode, short fileKind, const B_String& kindImage) {
  int family = listsSeveralKinds(mode) ? title_family::kSeveralKinds : 0;
  if (mode == kKindRange && fileKind == 4) family = title_family::kKindRange;
  const short number =
      F_hiprholz_holeindexstatuszeile(static_cast<short>(family + fileKind), kindImage);
  B_String title = u" ";
  if (number != 0) P_hiprholz_hinweisorofilart(number, title);
  return title;
}

void clearHeadings(B_Array<liste>& columns) {
  const DesignationHeadings unfilled;
  columns(1).ueberschrift = u" ";
  columns(2).ueberschrift = unfilled.designation;
  columns(3).ueberschrift = unfilled.text;
}

// A mode's judgement of the record that is in the buffer at the time. Kinds compare as images, not
// as numbers.
class Condition {
 public:
  // The record is held by reference, so after each read into the buffer the same object judges the
  // new record. The search in P_hiprholz_bedingung depends on this.
  Condition(short mode, const bufferhiprholz& record, const B_Array<B_String>& kinds)
      : mode_(mode), record_(record), kinds_(kinds) {}

  bool isListed() const {
    switch (mode_) {
      case kOneKind:
      case kKindRange:
        return isInRange() && isMain();
      case kTwoKinds:
        return isAmongFirst(2) && isMain();
      case kByType:
        return isInRange();
      case kType4:
        return isInRange() && isMain() && record_[kRecordType].startsWith(u"4");
      case kType5:
        return isInRange() && isMain() && record_[kRecordType].startsWith(u"5");
      // Modes 0 to -4. In mode 0 the count of excluded kinds is 0, so every main record is listed;
      // mode -2 leaves out k1 and k2.
      default:
        return !isExcluded() && isMain();
    }
  }

  bool isInRange() const {
    if (startsAtFirstKind(mode_)) return true;
    // Only the upper end is tested, so a kind that compares below k2 and is not k1 is in range
    // although it is not listed.
    if (mode_ == kTwoKinds) return kind() <= kinds_(2);
    if (mode_ != kKindRange) return kind() == kinds_(1);
    return kind() <= kinds_(3) && kind() >= kinds_(1);
  }

  // Whether a search begins on this record, and whether one that has begun goes on past it.
  bool beginsSearch() const {
    // Modes 3 and 10 never read on, so their callers have to step past unlisted records
    // themselves. Mode 2 sets out only from a record of k1 or k2 that is not a main record, but
    // once under way it passes other kinds in range as well.
    if (mode_ == kKindRange || mode_ == kByType) return false;
    return mode_ == kTwoKinds ? isAmongFirst(2) && !isListed() : continuesSearch();
  }
  bool continuesSearch() const {
    // The negative modes pass excluded kinds only. They stop at a record of another kind even when
    // it is not a main record, which then yields `found` 0 with `goOn` -1.
    return mode_ < kAllKinds ? isExcluded() : !isListed() && isInRange();
  }

 private:
  B_String kind() const { return record_.satzkennung.image(); }
  bool isMain() const { return record_.isMainRecord() && record_.merker.str() == u" "; }
  bool isExcluded() const { return isAmongFirst(-mode_); }

  // Counting down, so that a list that is too short fails whatever the record.
  bool isAmongFirst(int count) const {
    while (count > 0 && kind() != kinds_(count)) --count;
    return count > 0;
  }

  short mode_;
  const bufferhiprholz& record_;
  const B_Array<B_String>& kinds_;
};

}  // namespace

void P_hiprholz_bedingung(const B_String& direction, const short& mode, bufferhiprholz& record,
                          B_String& positionBlock, const B_Array<B_String>& kinds, B_String& key,
                          const short& keyNumber, short& found, short& goOn) {
  const ErrorLine line{403095020};
  if (!isKnown(mode)) return;
  const Condition condition(mode, record, kinds);
  // Another direction, such as the "W" that ListedRecords passes, skips the reading and judges the
  // record as it stands.
  if ((direction == u"A" || direction == u"E") && condition.beginsSearch()) {
    const short step = direction == u"A" ? btr::kGetNext : btr::kGetPrevious;
    KeyedFile file(positionBlock);
    // The read comes first so that the condition sees the record just fetched. When it fails, the
    // flags below are taken from whatever the buffer then holds.
    while (file.read(step, bufferOf(record), key, keyNumber) == btr::kOk &&
           condition.continuesSearch()) {
    }
  }
  found = flagOf(condition.isListed());
  goOn = flagOf(condition.isInRange());
}

void P_hiprholz_init(const short& mode, const short& fileKind, const short& x, const short& y,
                     short& firstColumn, short& rows, short& columnCount, short& singlePage,
                     B_Array<button>& buttons, B_Array<liste>& columns, short& rowHeight,
                     const B_Array<B_String>& kinds) {
  const ErrorLine line{403095030};
  rowHeight = kCellHeight;
  B_String title = u" ";
  if (isKnown(mode)) {
    firstColumn = 1;
    rows = kRowsPerPage;
    singlePage = 0;
    columnCount = 0;
    // The count serves as the index too: it starts at 0, is raised before each use and ends at 2,
    // or at 3 in mode 10. `columns` must reach that far.
    for (const Column& column : columnsOf(mode)) describeColumn(columns(++columnCount), column);
    title = titleOf(mode, fileKind, kinds(1));
  } else {
    clearHeadings(columns);
  }
  P_listewerte(x, y, columnCount, firstColumn, rows, rowHeight, singlePage, buttons, title,
               columns);
}

void P_hiprholz_initkey(const short& mode, short& keyNumber, B_String& key, const B_String& keyPart,
                        const B_String& typed) {
  constexpr short kFirstKind = 10;
  constexpr Field kSubNumber{14, 15};
  constexpr int kTypeKeyLength = 4;
  constexpr int kDesignationKeyLength = 16;
  const ErrorLine line{403095040};
  if (mode == kByType) {
    keyNumber = 2;
    key = (keyPart + B_mkiS(0)).padded(kTypeKeyLength);
  } else if (showsDesignations(mode)) {
    B_String start = startsAtFirstKind(mode) ? B_mkiS(kFirstKind) : keyPart;
    // Only mode 1 uses the typed text. In the other modes ListedRecords::open therefore gets the
    // same key for the range and for the opening, and the list opens at its start.
    if (mode == kOneKind) start += typed;
    keyNumber = 0;
    key = start.padded(kDesignationKeyLength);
    // This comes after the padding, which makes the key long enough for it. Sub-number 0 is that
    // of a main record and replaces padding or typed text that reaches position 14.
    key.setMid(kSubNumber.first, B_mkiS(0));
  }
}

void P_hiprholz_textfuellen(const short& mode, const short& row, B_Array<liste>& columns,
                            const bufferhiprholz& record, B_Array<B_String>& rowKinds) {
  constexpr Field kFlag{49, 49};
  const ErrorLine line{403095050};
  const auto setCells = [&](std::initializer_list<B_String> cells) {
    for (int column = 1; const B_String& text : cells) columns(column++).zeile(row).text = text;
  };
  if (mode == kByType) {
    setCells({digitsOf(B_cvi(record[kRecordType])), record[kFlag], record.bezeichnung});
  } else if (showsDesignations(mode)) {
    setCells({record.kurzbez, record.bezeichnung});
  }
  // The cells do not show the kind, so it is kept by row; Page::kindAtCursor reads it back for the
  // chosen row.
  rowKinds(row) = record.satzkennung.image();
}

}  // namespace z6hi
