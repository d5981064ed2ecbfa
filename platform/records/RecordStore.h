// How a keyed file is laid out in SQLite. For use inside the platform only.
//
//   key_definition(number, definition)       see KeyDefinition::parse
//   record(position, data, key0, key1, ...)  each key column under a unique index
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/KeyDefinition.h"
#include "platform/records/sqlite.h"

namespace platform {

struct StoredRecord {
  std::int32_t position = 0;
  std::u16string data;  // the memory image; a last odd byte is filled up with zero
  std::size_t length = 0;

  StoredRecord() = default;
  StoredRecord(std::int32_t at, ConstBuffer image) { assign(at, image); }

  void assign(std::int32_t at, ConstBuffer image);
  // Handing records on by swapping lets a run of reads reuse their memory.
  void swap(StoredRecord& other) noexcept {
    std::swap(position, other.position);
    std::swap(length, other.length);
    data.swap(other.data);
  }
  ConstBuffer image() const { return std::as_bytes(std::span(data)).first(length); }
};

// A stretch of one index, read away from `bound`.
struct IndexRange {
  int keyNumber;
  std::string bound;
  bool ascending;
  bool includesBound;

  bool contains(const std::string& entry) const {
    return entry == bound ? includesBound : (entry > bound) == ascending;
  }
};

// Every member throws RecordFailure when the file is damaged, locked or full.
class RecordStore {
 public:
  explicit RecordStore(const std::filesystem::path& path);
  // Makes a new file, which must not exist yet.
  RecordStore(const std::filesystem::path& path, const std::vector<std::string>& keyDefinitions);

  const std::vector<KeyDefinition>& keys() const { return keys_; }
  Database& database() { return database_; }
  const Database& database() const { return database_; }

  // Fills `records` from its front and returns how many there were. A failure behind the first
  // record only ends the batch; the next one will meet it again.
  std::size_t read(const IndexRange& range, std::span<StoredRecord> records);
  std::optional<StoredRecord> readAt(std::int32_t position);

  // Returns the position, which no other record of the file has or had. Needs a transaction.
  std::int32_t insert(ConstBuffer image);
  // Both return false when the stored record is no longer `known`.
  bool update(const StoredRecord& known, const StoredRecord& changed);
  bool remove(const StoredRecord& known);

 private:
  Statement& prepared(const std::string& sql);
  void bindKeys(Statement::Run& run, const StoredRecord& record) const;
  // `pattern` once for each key, with the key's number in place of every "#".
  std::string forEachKey(std::string_view pattern) const;

  Database database_;
  std::vector<KeyDefinition> keys_;
  std::map<std::string, Statement> statements_;
};

}  // namespace platform
