// Where the rows of the calculation-mode chooser come from.
#pragma once

#include <vector>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/construction/HIBERMOD_plan.h"

namespace z6hi::modes {

struct Row {
  B_String code{};
  B_String text{};
  B_String mark{};  // for the column of one character
  B_String extra{};
};

// BERMODUS.INT or BERMODUH.INT: a header record, then the rows of all pages at their places.
class ModeFile {
 public:
  // False when there is no file, or no record in it.
  bool open(const B_String& letters);
  // The counts in the header; that of section F is 0.
  RowCounts rowCounts() const;
  // Counted from 1 over all pages; blank past the end of the file.
  Row row(int number) const;

 private:
  RandomFile file_;
  int recordCount_ = 0;
};

// The construction references that are in use; none when their service fails.
std::vector<Row> fetchReferences();

// STDVZKAT.BTR: entries that stand in the row of their number.
class StandardDirectory {
 public:
  // Both are the caller's arguments, and are written as P_hibermod01 promises.
  StandardDirectory(B_String& positionBlock, short& flag) : file_(positionBlock), flag_(flag) {}

  // Opens the file unless the caller has, and counts its pages.
  void prepare();

  bool isOffered() const { return flag_ == 1; }
  bool isWithdrawn() const { return flag_ == 0; }
  bool isOpen() { return !file_.positionBlock().isBlank(); }
  int pageCount() const { return pageCount_; }
  // Blank when there is no such entry, or it has no code.
  Row row(int number);

 private:
  void open();
  void countPages();

  KeyedFile file_;
  short& flag_;
  int pageCount_ = 0;
};

}  // namespace z6hi::modes
