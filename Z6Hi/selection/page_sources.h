// The two kinds of source that the paged helps list: a range of a keyed file, and numbered entries.
#pragma once

#include <map>
#include <utility>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/selection/pager.h"

namespace z6hi {

// What a list makes of a record that it reads.
enum class Verdict {
  listed,
  passedOver,
  beyondTheList,  // ends the reading in this direction
};

// The verdict for a record that lies in the list's range or not, and is to be shown or not.
constexpr Verdict verdictOf(bool inRange, bool shown = true) {
  if (!inRange) return Verdict::beyondTheList;
  return shown ? Verdict::listed : Verdict::passedOver;
}

// Where and how a list reads its keyed file.
struct KeyedRange {
  // How status 22, a record longer than the buffer, is taken.
  enum class LongRecords { raised, accepted, acceptedAlsoAtOpen };
  // The line that a status which is not accepted is raised with, by the call that gave it.
  struct RaiseLines {
    int open, getGreater, getNext, getLess, getPrevious;
  };

  B_String path;
  B_String startKey;  // the list starts behind it
  short keyNumber = 0;
  int bufferLength = 0;  // in characters; 0 for the whole record type
  LongRecords longRecords = LongRecords::raised;
  std::string_view source;
  RaiseLines lines;
};

// Walks the listed records of a range. Paging goes on from the key of the record in the edge row.
class KeyedSourceBase : public PageSource {
 public:
  void open() override;
  bool moveToStart() override;
  bool moveBeside(short row, Direction direction) override;
  bool moveOn(Direction direction) override;
  void put(Page& page, short row) override;

 protected:
  explicit KeyedSourceBase(KeyedRange range) : range_(std::move(range)) {}

 private:
  virtual Buffer record() = 0;
  virtual Verdict judge() const = 0;
  virtual void show(Page& page, short row) = 0;

  bool seek(const B_String& key, Direction direction);
  bool readUntilListed(short operation, Direction direction);
  int raiseLineOf(short operation) const;

  KeyedRange range_;
  KeyedFile file_;
  B_String key_;
  std::map<short, B_String> keyOfRow_;
};

template <class Record>
class KeyedSource : public KeyedSourceBase {
 public:
  struct Rows {
    std::function<Verdict(const Record&)> judge;
    // See PageSource::put and PageSource::clear.
    std::function<void(const Record&, Page&, short row)> put;
    std::function<void(const Page&, short row)> clear{};
  };

  KeyedSource(KeyedRange range, Rows rows)
      : KeyedSourceBase(std::move(range)), rows_(std::move(rows)) {}

  void clear(const Page& page, short row) override {
    if (rows_.clear) rows_.clear(page, row);
  }

 private:
  Buffer record() override { return bufferOf(record_); }
  Verdict judge() const override { return rows_.judge(record_); }
  void show(Page& page, short row) override { rows_.put(record_, page, row); }

  Rows rows_;
  Record record_{};
};

// The `put` of the many lists whose rows are a record's code and description.
template <class Record>
void putCodeAndDescription(const Record& record, Page& page, short row) {
  page.setRow(row, {record.kurzbez, record.bezeichnung});
}

// Walks entries by their numbers. The derived class says which numbers there are and shows one.
class NumberedSource : public PageSource {
 public:
  bool moveToStart() override;
  bool moveBeside(short row, Direction direction) override;
  bool moveOn(Direction direction) override;
  void put(Page& page, short row) override;

 protected:
  // The entries `first` to `last`, of which the list starts at `start`.
  void setEntries(int first, int last, int start);
  int entryInRow(short row) const { return entryOfRow_.at(row); }

 private:
  virtual bool isListed(int /*entry*/) const { return true; }
  virtual void show(int entry, Page& page, short row) = 0;

  int first_ = 1;
  int last_ = 0;
  int start_ = 1;
  int entry_ = 0;
  std::map<short, int> entryOfRow_;
};

}  // namespace z6hi
