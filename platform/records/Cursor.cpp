#include "platform/records/Cursor.h"

#include <algorithm>
#include <cerrno>

#include "platform/records/record_manager.h"

namespace platform {
namespace {

// Lock 0 stands for the open itself; a record's lock has the number of its position.
constexpr std::int64_t kOpenLock = 0;

// Behind a key's sort form this lies above all its index entries and below those of the next key.
const std::string kBehindDuplicates(5, '\xFF');

[[noreturn]] void fail(short status) { throw RecordFailure{status}; }

// Callers take a missing file for one without data, so no other failure may pass as that.
short statusOfFailedOpen(int systemError) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return btr::kFileMissing;
    case EACCES:
    case EPERM:
      return btr::kAccessDenied;
    case EISDIR:
      return btr::kNotAKeyedFile;
    default:
      return btr::kIoError;
  }
}

}  // namespace

// A missing file is a common answer, which an exception would make several times as slow.
ClaimedFile claimKeyedFile(const std::filesystem::path& path, bool exclusive) {
  Descriptor file = Descriptor::withBestAccess(path);
  if (!file.isOpen()) return {{}, statusOfFailedOpen(errno)};
  if (!file.isRegularFile()) return {{}, btr::kNotAKeyedFile};
  const auto kind = exclusive ? Descriptor::Lock::exclusive : Descriptor::Lock::shared;
  if (!file.tryLock(kOpenLock, kind)) return {{}, btr::kIncompatibleMode};
  return {std::move(file), btr::kOk};
}

namespace {

bool isStep(short operation) {
  return operation == btr::kGetNext || operation == btr::kGetPrevious;
}

}  // namespace

Cursor::Cursor(Descriptor claimed, const std::filesystem::path& path)
    : locks_(std::move(claimed)), changes_(locks_.fd()), store_(path) {}

// The first batch of a run covers a page of a list; a run that goes on reads longer ones. Where the
// counter tells nothing, reading ahead would be in vain.
void Cursor::find(short operation, const B_String& key, int keyNumber, bool locking) {
  store_.database().beforeRead();
  if (!locking && takeReadAhead(operation, keyNumber)) return;

  std::size_t count = 1;
  if (isStep(operation) && !locking && changes_.now()) {
    count = std::clamp(8 * batchSize_, kFirstBatch, kLongestBatch);
  }
  const IndexRange range = rangeFor(operation, key, keyNumber);
  readBatch(operation, range, count);
  if (batchSize_ == 0) fail(operation == btr::kGetEqual ? btr::kKeyNotFound : btr::kEndOfFile);

  StoredRecord& found = batch_[batchTaken_++];
  if (operation == btr::kGetEqual && !entryOf(found, keyNumber).starts_with(range.bound)) {
    fail(btr::kKeyNotFound);
  }
  if (locking) lock(found);
  standOn(found, keyNumber);
}

void Cursor::moveTo(std::int32_t position, int keyNumber) {
  store_.database().beforeRead();
  keyAt(keyNumber);
  std::optional<StoredRecord> record = store_.readAt(position);
  if (!record) fail(btr::kInvalidPosition);
  batchSize_ = 0;
  standOn(*record, keyNumber);
}

void Cursor::insert(ConstBuffer image, int keyNumber) {
  keyAt(keyNumber);
  Transaction transaction(store_.database());
  StoredRecord record(store_.insert(image), image);
  transaction.commit();
  batchSize_ = 0;
  standOn(record, keyNumber);
}

template <class Write>
void Cursor::changeCurrent(Write write) {
  const std::int32_t position = current().position;
  // Looking at the record's lock under the write lock leaves no moment in which it could be taken
  // and the old content read.
  Transaction transaction(store_.database());
  if (locks_.isLockedByOther(position)) fail(btr::kRecordLocked);
  if (!write()) fail(btr::kChangedSinceRead);
  transaction.commit();
  batchSize_ = 0;
  unlock();
}

void Cursor::update(ConstBuffer image) {
  StoredRecord changed(current().position, image);
  changeCurrent([&] { return store_.update(current_, changed); });
  standOn(changed, keyNumber_);
}

void Cursor::remove() {
  changeCurrent([&] { return store_.remove(current_); });
  standing_ = Standing::whereRecordWas;
}

const StoredRecord& Cursor::current() const {
  if (standing_ != Standing::onRecord) fail(btr::kNoCurrentRecord);
  return current_;
}

const KeyDefinition& Cursor::keyAt(int keyNumber) const {
  if (keyNumber < 0 || keyNumber >= std::ssize(store_.keys())) fail(btr::kInvalidKeyNumber);
  return store_.keys()[keyNumber];
}

std::string Cursor::entryOf(const StoredRecord& record, int keyNumber) const {
  return keyAt(keyNumber).indexEntry(record.data, record.position);
}

IndexRange Cursor::rangeFor(short operation, const B_String& key, int keyNumber) const {
  const KeyDefinition& definition = keyAt(keyNumber);
  if (isStep(operation)) {
    if (standing_ == Standing::nowhere) fail(btr::kNoCurrentRecord);
    if (keyNumber != keyNumber_) fail(btr::kDifferentKeyNumber);
    return {keyNumber, entryOf(current_, keyNumber), operation == btr::kGetNext, false};
  }
  const std::string sought = definition.sortForm(key);
  switch (operation) {
    case btr::kGetEqual:
    case btr::kGetGreaterOrEqual:
      return {keyNumber, sought, true, true};
    case btr::kGetGreater:
      return {keyNumber, sought + kBehindDuplicates, true, false};
    case btr::kGetLess:
      return {keyNumber, sought, false, false};
    case btr::kGetLessOrEqual:
      return {keyNumber, sought + kBehindDuplicates, false, false};
    case btr::kGetFirst:
      return {keyNumber, {}, true, true};
    case btr::kGetLast:
      return {keyNumber, std::string(sought.size(), '\xFF') + kBehindDuplicates, false, false};
    default:
      fail(btr::kInvalidOperation);
  }
}

bool Cursor::takeReadAhead(short operation, int keyNumber) {
  if (operation != batchOperation_ || keyNumber != keyNumber_ || batchTaken_ >= batchSize_ ||
      !batchCounter_ || changes_.now() != batchCounter_) {
    return false;
  }
  standOn(batch_[batchTaken_++], keyNumber);
  return true;
}

void Cursor::readBatch(short operation, const IndexRange& range, std::size_t count) {
  if (batch_.size() < count) batch_.resize(count);
  batchOperation_ = operation;
  batchTaken_ = 0;
  batchSize_ = 0;
  // A commit that ended between the two looks may or may not be in the batch.
  const std::optional<std::uint32_t> counterBefore = changes_.now();
  const std::size_t size = store_.read(range, std::span(batch_).first(count));
  batchCounter_ = changes_.now() == counterBefore ? counterBefore : std::nullopt;
  // Reading goes on from these records' keys. In a damaged file they can contradict the index and
  // would send a run of reads round in a circle.
  if (size > 0 && !(range.contains(entryOf(batch_.front(), range.keyNumber)) &&
                    range.contains(entryOf(batch_[size - 1], range.keyNumber)))) {
    fail(btr::kIoError);
  }
  batchSize_ = size;
}

void Cursor::lock(StoredRecord& record) {
  if (lockedPosition_ != record.position) {
    if (!locks_.tryLock(record.position, Descriptor::Lock::exclusive)) fail(btr::kRecordLocked);
    unlock();
    lockedPosition_ = record.position;
  }
  try {
    // The previous holder may have written between our read and our lock.
    std::optional<StoredRecord> fresh = store_.readAt(record.position);
    if (!fresh) fail(btr::kKeyNotFound);
    record = std::move(*fresh);
  } catch (const RecordFailure&) {
    unlock();
    throw;
  }
}

void Cursor::unlock() {
  if (lockedPosition_) locks_.unlock(*lockedPosition_);
  lockedPosition_.reset();
}

void Cursor::standOn(StoredRecord& record, int keyNumber) {
  current_.swap(record);
  keyNumber_ = keyNumber;
  standing_ = Standing::onRecord;
}

}  // namespace platform
