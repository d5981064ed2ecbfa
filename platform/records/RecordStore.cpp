/*
 * Keeps the records of a keyed file in a SQLite table, with one more column for each key that
 * holds the record's index entry. Opening a file loads its key definitions, making one stores
 * them, and all later statements are built from their number. Inserts and updates compute every
 * key column afresh from the image, which keeps the index in step with the data. Transactions are
 * the caller's business.
 */
#include "platform/records/RecordStore.h"

#include <stdexcept>

#include "platform/records/record_manager.h"

namespace platform {
namespace {

ConstBuffer imageIn(const Statement::Run& row, int column) {
  return std::as_bytes(std::span(row.bytes(column)));
}

// Puts the number in place of each "#": ", key# = ?" with 1 gives ", key1 = ?".
std::string numbered(std::string_view pattern, std::size_t number) {
  std::string text;
  for (const char character : pattern) {
    text += character == '#' ? std::to_string(number) : std::string(1, character);
  }
  return text;
}

}  // namespace

void StoredRecord::assign(std::int32_t at, ConstBuffer image) {
  position = at;
  length = image.size();
  // Rounds up to whole characters, so 5 bytes take 3. The last one is cleared first, since the
  // spare byte would otherwise keep what an earlier record left there.
  data.resize((length + 1) / sizeof(char16_t));
  if (!data.empty()) data.back() = 0;
  copyWhatFits(image, std::as_writable_bytes(std::span(data)));
}

RecordStore::RecordStore(const std::filesystem::path& path)
    : database_(path, Database::Mode::existing) {
  // The order matters: a definition's index in keys_ is its key number and names its column.
  Statement definitions(database_, "SELECT definition FROM key_definition ORDER BY number");
  try {
    for (Statement::Run row(definitions); row.step();) {
      keys_.push_back(KeyDefinition::parse(row.bytes(0)));
    }
  } catch (const std::invalid_argument&) {
    throw RecordFailure{btr::kNotAKeyedFile};
  }
}

RecordStore::RecordStore(const std::filesystem::path& path,
                         const std::vector<std::string>& keyDefinitions)
    : database_(path, Database::Mode::create) {
  for (const std::string& definition : keyDefinitions) {
    keys_.push_back(KeyDefinition::parse(definition));
  }
  // A file that is still being made holds nothing that a crash could lose.
  database_.execute(
      "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"
      "CREATE TABLE key_definition(number INTEGER PRIMARY KEY, definition TEXT);"
      "CREATE TABLE record(position INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB" +
      forEachKey(", key# BLOB UNIQUE") + ")");
  // Can be prepared only now that the table exists.
  Statement& declare = prepared("INSERT INTO key_definition VALUES (?, CAST(? AS TEXT))");
  for (std::int64_t number = 0; const std::string& definition : keyDefinitions) {
    Statement::Run(declare).bind(number++).bind(definition).step();
  }
}

std::size_t RecordStore::read(const IndexRange& range, std::span<StoredRecord> records) {
  const std::string comparison =
      std::string(range.ascending ? ">" : "<") + (range.includesBound ? "=" : "");
  const std::string column = numbered("key#", range.keyNumber);
  Statement::Run row(prepared("SELECT position, data FROM record WHERE " + column + comparison +
                              "? ORDER BY " + column + (range.ascending ? "" : " DESC")));
  row.bind(range.bound);
  std::size_t count = 0;
  try {
    while (count < records.size() && row.step()) {
      records[count++].assign(static_cast<std::int32_t>(row.number(0)), imageIn(row, 1));
    }
  } catch (const RecordFailure&) {
    // Records already read are still an answer, so a later failure just ends the batch.
    if (count == 0) throw;
  }
  return count;
}

std::optional<StoredRecord> RecordStore::readAt(std::int32_t position) {
  Statement::Run row(prepared("SELECT data FROM record WHERE position = ?"));
  if (!row.bind(position).step()) return std::nullopt;
  return StoredRecord(position, imageIn(row, 0));
}

std::int32_t RecordStore::insert(ConstBuffer image) {
  std::int32_t position = 1;
  // The position must be known before the insert, because index entries may contain it.
  // AUTOINCREMENT keeps the highest position ever used, so with 1 to 3 used and 3 deleted the next
  // is 4; before the first insert there is no row, and 1 stands. The caller's transaction keeps
  // another insert from taking the same position in between.
  if (Statement::Run last(prepared("SELECT seq + 1 FROM sqlite_sequence")); last.step()) {
    position = static_cast<std::int32_t>(last.number(0));
  }
  Statement::Run run(prepared("INSERT INTO record VALUES (?, ?" + forEachKey(", ?") + ")"));
  bindKeys(run.bind(position).bind(image), {position, image});
  run.step();
  return position;
}

// Comparing the old image in the WHERE clause makes this a check and a write in one: if the record
// was changed or deleted since it was read, no row matches and the result is false. Values are
// bound in the order of the question marks.
bool RecordStore::update(const StoredRecord& known, const StoredRecord& changed) {
  Statement::Run run(prepared("UPDATE record SET data = ?" + forEachKey(", key# = ?") +
                              " WHERE position = ? AND data = ?"));
  bindKeys(run.bind(changed.image()), changed);
  run.bind(known.position).bind(known.image()).step();
  return database_.changes() > 0;
}

bool RecordStore::remove(const StoredRecord& known) {
  Statement::Run run(prepared("DELETE FROM record WHERE position = ? AND data = ?"));
  run.bind(known.position).bind(known.image()).step();
  return database_.changes() > 0;
}

// Each distinct text is prepared once and then reused.
Statement& RecordStore::prepared(const std::string& sql) {
  return statements_.try_emplace(sql, database_, sql).first->second;
}

// Must bind in the order in which forEachKey writes the columns.
void RecordStore::bindKeys(Statement::Run& run, const StoredRecord& record) const {
  for (const KeyDefinition& key : keys_) run.bind(key.indexEntry(record.data, record.position));
}

std::string RecordStore::forEachKey(std::string_view pattern) const {
  std::string text;
  for (std::size_t number = 0; number < keys_.size(); ++number) text += numbered(pattern, number);
  return text;
}

}  // namespace platform
