// A random-access file, closed when its handle ends.
#pragma once

#include <cstdint>

#include "platform/runtime/random_files.h"

namespace z6hi {

class RandomFile {
 public:
  RandomFile() = default;
  RandomFile(const B_String& mode, const B_String& path, int recordLength) {
    open(mode, path, recordLength);
  }
  RandomFile(const RandomFile&) = delete;
  RandomFile& operator=(const RandomFile&) = delete;
  ~RandomFile() { close(); }

  // Opens the file under a free file number.
  void open(const B_String& mode, const B_String& path, int recordLength) {
    use(B_freefile(), recordLength);
    B_open(mode, number_, path, recordLength);
    openedHere_ = true;
  }

  // Works on a file that the caller has open and will close.
  void use(short number, int recordLength) {
    close();
    number_ = number;
    recordLength_ = recordLength;
  }

  void close() {
    if (openedHere_) B_close(number_);
    openedHere_ = false;
  }

  short number() const { return number_; }
  std::int32_t length() const { return B_lof(number_); }
  // Whole records only.
  std::int32_t recordCount() const { return length() / recordLength_; }

  // Records count from 1.
  template <class Record>
  void read(std::int32_t number, Record& record) const {
    B_getk(number_, number, bufferOf(record));
  }
  template <class Record>
  Record read(std::int32_t number) const {
    Record record;
    read(number, record);
    return record;
  }

 private:
  short number_ = 0;
  int recordLength_ = 1;
  bool openedHere_ = false;
};

}  // namespace z6hi
