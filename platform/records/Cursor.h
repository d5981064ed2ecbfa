// One open of a keyed file: its current record and its locks. For use inside the platform only.
#pragma once

#include <optional>
#include <vector>

#include "platform/records/ChangeCounter.h"
#include "platform/records/RecordStore.h"
#include "platform/runtime/Descriptor.h"

namespace platform {

// The descriptor of a new open of the keyed file at `path`, holding the open's own lock; or the
// status of the open's failure, without a descriptor. Never throws.
struct ClaimedFile {
  Descriptor file;
  short status = 0;
};
ClaimedFile claimKeyedFile(const std::filesystem::path& path, bool exclusive);

// Every member that can fail throws RecordFailure. A read that fails leaves the current record.
//
// A run of get next or get previous reads records ahead: kFirstBatch at first, then eight times the
// batch before, up to kLongestBatch. A record read ahead is handed out only while the file's change
// counter (see ChangeCounter.h) reads as it read before and after its batch was read, so that no
// commit, of this process or another, through this open or another, has ended since; where the
// counter tells nothing, none is handed out. Otherwise the step reads afresh from the record that
// the open stands on. Every read, one handed out from the batch too, first lets go of the lock of
// shared reads that has had its moment (Database::beforeRead).
class Cursor {
 public:
  static constexpr std::size_t kFirstBatch = 16;
  static constexpr std::size_t kLongestBatch = 512;

  // Opens the file at `path`, which `claimed` is a descriptor of.
  Cursor(Descriptor claimed, const std::filesystem::path& path);

  // Runs one of the operations 5 to 13.
  void find(short operation, const B_String& key, int keyNumber, bool locking);
  void moveTo(std::int32_t position, int keyNumber);

  void insert(ConstBuffer image, int keyNumber);
  void update(ConstBuffer image);
  void remove();

  void shareReads(bool shared) { store_.database().shareReads(shared); }
  // Whether the open's locks lie on the file that its reads reach. Another program may have renamed
  // a file over the name between the open of the one and of the other.
  bool locksWhereItReads() const { return locks_.file() == store_.database().file(); }

  const StoredRecord& current() const;
  void copyCurrentKey(B_String& key) const { keyAt(keyNumber_).copyKey(current().data, key); }

 private:
  const KeyDefinition& keyAt(int keyNumber) const;
  std::string entryOf(const StoredRecord& record, int keyNumber) const;
  IndexRange rangeFor(short operation, const B_String& key, int keyNumber) const;
  bool takeReadAhead(short operation, int keyNumber);
  void readBatch(short operation, const IndexRange& range, std::size_t count);
  void lock(StoredRecord& record);
  void unlock();
  void standOn(StoredRecord& record, int keyNumber);
  template <class Write>
  void changeCurrent(Write write);

  // The open's own lock and its record's. Its end takes no lock from another open of the file.
  Descriptor locks_;
  // Made from `locks_`, which lies on the file that the reads reach, and ended before it.
  ChangeCounter changes_;
  RecordStore store_;
  std::optional<std::int32_t> lockedPosition_;

  enum class Standing { nowhere, onRecord, whereRecordWas } standing_ = Standing::nowhere;
  StoredRecord current_;
  int keyNumber_ = 0;

  // Records read ahead for a run of get next or get previous.
  std::vector<StoredRecord> batch_;
  std::size_t batchSize_ = 0;
  std::size_t batchTaken_ = 0;
  short batchOperation_ = 0;
  std::optional<std::uint32_t> batchCounter_;  // under which the batch was read
};

}  // namespace platform
