// Keyed files for the library: a handle that closes its file, and the guard of shared reads.
#pragma once

#include "Z6Hi/common/Direction.h"
#include "platform/records/record_manager.h"

namespace z6hi {

class KeyedFile {
 public:
  KeyedFile() = default;
  // Works on the caller's position block. A file that is open under it stays the caller's; one that
  // is opened through this handle is closed by it, which leaves the block blank.
  explicit KeyedFile(B_String& positionBlock) : block_(positionBlock) {}
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;
  ~KeyedFile() { close(); }

  // Returns the status of the open.
  short open(const B_String& path);
  void close();

  // Runs a read and returns its status. `key` gets the key of the record found, and the part of
  // the buffer that a short record leaves over gets blanks.
  short read(short operation, Buffer record, B_String& key, short keyNumber = 0);

  // The position of the record that the file stands on, and the read that returns to one. Unlike a
  // key, a position belongs to one record only. Both return the status.
  short getPosition(B_String& position);
  // The same, blank when the file stands on no record.
  B_String position();
  short readAt(const B_String& position, Buffer record, B_String& key, short keyNumber = 0);

  B_String& positionBlock() { return block_; }

 private:
  B_String ownBlock_;
  B_String& block_ = ownBlock_;
  bool openedHere_ = false;
};

// Lets the reads on a position block share one lock of the file while the guard lives, as
// shareReads says: a read that takes a lock of its own costs more than the read, and a writer in
// another process waits for a moment and the longest gap between two reads inside the guard, never
// for a whole collecting. So the loop inside a guard does only what its reading needs; the screen,
// the keys and the work on other files come before or after it. The guard gives the lock back when
// it ends, however it ends. A write of the process on the file goes through as it would without the
// guard.
class SharedReads {
 public:
  explicit SharedReads(const B_String& positionBlock) : positionBlock_(positionBlock) {
    shareReads(positionBlock_, true);
  }
  SharedReads(const SharedReads&) = delete;
  SharedReads& operator=(const SharedReads&) = delete;
  ~SharedReads() { shareReads(positionBlock_, false); }

 private:
  const B_String& positionBlock_;
};

// Closes whatever file is open under a position block, and leaves the block blank.
void closeKeyedFile(B_String& positionBlock);

// The code that the suite sorts behind every character of a name: it ends ranges of keys, and
// records whose key consists of it mark the end of their data.
inline constexpr int kHighestKeyCode = 254;

// The read that goes from a record to its neighbour.
constexpr short stepOperation(Direction direction) {
  return direction == Direction::forward ? btr::kGetNext : btr::kGetPrevious;
}

// Whether a read delivered a record, or at least its beginning.
constexpr bool delivered(short status) {
  return status == btr::kOk || status == btr::kBufferTooShort;
}

}  // namespace z6hi
