#include "Z6Hi/profiles/HIPRHOLZ.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"

namespace z6hi {
namespace {

// Ends the help from wherever it finds that it has nothing to show or cannot read on.
struct NothingToList {};

// A listed record and the way back to it. The key alone will not do: types may repeat.
struct Entry {
  bufferhiprholz record;
  B_String key;
  B_String position;
};

// Walks over the records that a mode lists. A read that fails throws NothingToList.
class ListedRecords {
 public:
  ListedRecords(KeyedFile& file, short mode, const B_Array<B_String>& kinds)
      : file_(file), mode_(mode), kinds_(kinds) {}

  // Finds where the range begins and stands on the record that the list opens with.
  void open(const B_String& keyPart, const B_String& typed) {
    B_String rangeKey;
    P_hiprholz_initkey(mode_, keyNumber_, rangeKey, keyPart, B_Chr(0));
    P_hiprholz_initkey(mode_, keyNumber_, key_, keyPart, typed);
    if (!arrives(read(btr::kGetGreaterOrEqual))) {
      // What was typed lies behind the file's last record: open at the start of the key part.
      key_.lSet(keyPart + B_mkiS(0) + B_mklS(0));
      read(btr::kGetGreaterOrEqual);
    }
    const B_String openingKey = key_;
    if (!seekOrFirstKind(rangeKey)) throw NothingToList{};
    rangeStart_ = key_;
    // Nothing listed from the typed value on, though records of other kinds follow: the list opens
    // at the start of the range, as it does when nothing follows at all.
    if (!seekOrFirstKind(openingKey)) toRangeStart();
  }

  void toRangeStart() {
    key_ = rangeStart_;
    if (!search(read(btr::kGetGreaterOrEqual), Direction::forward)) throw NothingToList{};
  }

  // These return false at the end of the range.
  bool step(Direction direction) { return search(read(stepOperation(direction)), direction); }
  bool stepFrom(const Entry& entry, Direction direction) {
    key_ = entry.key;
    const short status = file_.readAt(entry.position, bufferOf(record_), key_, keyNumber_);
    if (status != btr::kInvalidPosition) return arrives(status) && step(direction);
    // Somebody has deleted it since it was shown.
    const bool forward = direction == Direction::forward;
    return search(read(forward ? btr::kGetGreaterOrEqual : btr::kGetLessOrEqual), direction);
  }

  Entry current() {
    Entry entry{record_, key_, {}};
    if (file_.getPosition(entry.position) != btr::kOk) throw NothingToList{};
    return entry;
  }
  bool isBehindRangeStart() const { return precedes(rangeStart_, key_); }

 private:
  // Whether a read found a record rather than the end of the file.
  static bool arrives(short status) {
    if (status != btr::kEndOfFile && !delivered(status)) throw NothingToList{};
    return status != btr::kEndOfFile;
  }

  short read(short operation) { return file_.read(operation, bufferOf(record_), key_, keyNumber_); }

  // In the file's order, in which kinds and types count as numbers.
  bool precedes(const B_String& a, const B_String& b) const {
    const auto rank = [&](const B_String& key) {
      const B_String rest = key.midB(3);
      return std::tuple(B_cvi(key), mode_ == designation_mode::kByType ? B_cvi(rest) : 0, rest);
    };
    return rank(a) < rank(b);
  }

  // Stands on the first listed record from `key` on or, when that read fails, from the first kind
  // on, and returns whether there is one. Here a record that is too long for the buffer counts as a
  // failure, unlike on a page.
  bool seekOrFirstKind(const B_String& key) {
    key_ = key;
    short status = read(btr::kGetGreaterOrEqual);
    if (status != btr::kOk) {
      key_.lSet(kinds_(1));
      status = read(btr::kGetGreaterOrEqual);
    }
    if (status != btr::kOk) throw NothingToList{};
    return search(status, Direction::forward);
  }

  // Goes on from a read that gave `status` until a record is listed. The condition only judges:
  // its own reading stops short in some modes and keeps a failure to itself.
  bool search(short status, Direction direction) {
    for (; arrives(status); status = read(stepOperation(direction))) {
      if (direction == Direction::backward && precedes(key_, rangeStart_)) return false;
      short found = kFalse;
      short goOn = kFalse;
      P_hiprholz_bedingung(u"W", mode_, record_, file_.positionBlock(), kinds_, key_, keyNumber_,
                           found, goOn);
      if (found == kTrue) return true;
      if (direction == Direction::forward && goOn == kFalse) return false;
    }
    return false;
  }

  KeyedFile& file_;
  short mode_;
  const B_Array<B_String>& kinds_;
  bufferhiprholz record_;
  short keyNumber_ = 0;
  B_String key_;
  B_String rangeStart_;  // the key of the first listed record
};

// The page in the dialog. It is never empty.
class Page {
 public:
  // Shows the page that begins with the record that `records` stands on.
  Page(ListDialog& dialog, ListedRecords& records, short mode)
      : dialog_(dialog),
        records_(records),
        mode_(mode),
        rowKinds_(1, dialog.rows),
        hasEarlier_(records.isBehindRangeStart()) {
    hasLater_ = read(Direction::forward);
    show();
  }

  // Reads afresh even at an end of the list: another station may have added records.
  void turn(Direction direction) {
    if (direction == Direction::forward) {
      turnOn();
    } else {
      turnBack();
    }
  }

  const B_String& kindAtCursor() const { return rowKinds_(dialog_.row); }

 private:
  void turnOn() {
    if (hasLater_) dialog_.row = 1;
    hasLater_ = false;
    if (!records_.stepFrom(entries_.back(), Direction::forward)) return;
    hasEarlier_ = true;
    hasLater_ = read(Direction::forward);
    show();
  }

  void turnBack() {
    dialog_.row = 1;
    const bool found = records_.stepFrom(entries_.front(), Direction::backward);
    hasEarlier_ = found && read(Direction::backward);
    hasLater_ = true;
    if (!found || !isFull()) {
      records_.toRangeStart();
      hasLater_ = read(Direction::forward);
    }
    show();
  }

  bool isFull() const { return std::ssize(entries_) >= dialog_.rows; }

  // Takes the current record and those that follow it in this direction. Returns whether there are
  // more than the page holds.
  bool read(Direction direction) {
    bool more = false;
    gosub([&] {
      entries_.clear();
      do {
        entries_.push_back(records_.current());
        more = records_.step(direction);
      } while (more && !isFull());
      if (direction == Direction::backward) std::ranges::reverse(entries_);
    });
    if (entries_.empty()) throw NothingToList{};  // the subroutine was refused
    return more;
  }

  void show() {
    gosub([&] {
      for (int row = 1; row <= dialog_.rows; ++row) dialog_.setRow(row, {});
      dialog_.validRows = 0;
      for (const Entry& entry : entries_) {
        P_hiprholz_textfuellen(mode_, ++dialog_.validRows, dialog_.columns, entry.record,
                               rowKinds_);
      }
      dialog_.writePage();
      dialog_.showPagingButtons(!hasEarlier_, !hasLater_);
    });
  }

  ListDialog& dialog_;
  ListedRecords& records_;
  short mode_;
  std::vector<Entry> entries_;
  B_Array<B_String> rowKinds_;
  bool hasEarlier_;
  bool hasLater_ = false;
};

// 1 to 6 for a name that contains ".sh1" to ".sh6", in small letters; else 0.
short fileKindOf(const B_String& fileName) {
  for (short kind = 1; kind <= kLastFileKind; ++kind) {
    if (fileName.contains(u".sh" + digitsOf(kind))) return kind;
  }
  return 0;
}

B_String chooseDesignation(ListDialog& dialog, Page& page, B_Array<B_String>& kinds) {
  const Paging paging{
      .style = {.pressed = PagingStyle::Pressed::held, .cursor = PagingStyle::Cursor::kept},
      .canTurn = [](Direction) { return true; },
      .turn = [&](Direction direction) { page.turn(direction); }};
  B_String key;
  if (!dialog.run(key, paging)) return {};
  kinds(1) = page.kindAtCursor();
  return dialog.cursorCell(1).trim();
}

}  // namespace

void P_hiprholz_listekurzbez(const short& mode, const B_String& fileName, const B_String& keyPart,
                             B_Array<B_String>& kinds, B_String& value, const short& /*spare*/,
                             const short& x, const short& y) {
  constexpr short kOpenFailedNotice = 1;
  constexpr short kNothingToListNotice = 2;
  constexpr int kColumnRoom = 7;
  const ErrorLine line{403095010};
  if (value.isBlank()) value = B_Chr(0);
  KeyedFile file;
  try {
    const short status = file.open(fileName);
    if (status == btr::kFileMissing) throw NothingToList{};
    if (status > 0) {
      P_hiprholz_hinweis2(kOpenFailedNotice, status, fileName);
      value = u"";
      return;
    }
    ListDialog dialog(ListDialog::Layout{});
    dialog.columns.redim(1, kColumnRoom);
    P_hiprholz_init(mode, fileKindOf(fileName), x, y, dialog.firstColumn, dialog.rows,
                    dialog.lastColumn, dialog.singlePage, dialog.buttons, dialog.columns,
                    dialog.rowHeight, kinds);
    ListedRecords records(file, mode, kinds);
    records.open(keyPart, value);
    Page page(dialog, records, mode);
    value = chooseDesignation(dialog, page, kinds);
  } catch (const NothingToList&) {
    P_hiprholz_hinweis1(kNothingToListNotice, {}, notice_output::kAlert);
    value = u"";
  }
}

}  // namespace z6hi
