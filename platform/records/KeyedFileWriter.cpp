/*
 * Fills a new keyed file inside one transaction, which begins once the tables are made and is
 * committed by finish; a failure status from the store comes out as a runtime error that names the
 * path.
 */
#include "platform/records/KeyedFileWriter.h"

#include <stdexcept>

#include "platform/records/RecordStore.h"
#include "platform/runtime/conversions.h"

namespace platform {
namespace {

template <class Step>
auto namingFailures(const std::filesystem::path& path, Step step) {
  try {
    return step();
  } catch (const RecordFailure& failure) {
    throw std::runtime_error(path.string() + ": status " + std::to_string(failure.status));
  }
}

}  // namespace

struct KeyedFileWriter::State {
  State(const std::filesystem::path& path, const std::vector<std::string>& keys)
      : store(path, keys), transaction(store.database()) {}

  // The store comes first, so that it is made before the transaction on its database and ended
  // after it.
  RecordStore store;
  Transaction transaction;
};

KeyedFileWriter::KeyedFileWriter(const std::filesystem::path& path,
                                 const std::vector<std::string>& keys)
    : path_(path) {
  std::filesystem::remove(path);
  state_ = namingFailures(path, [&] { return std::make_unique<State>(path, keys); });
}

KeyedFileWriter::~KeyedFileWriter() = default;

B_String KeyedFileWriter::add(ConstBuffer record) {
  return B_mklS(namingFailures(path_, [&] { return state_->store.insert(record); }));
}

void KeyedFileWriter::finish() {
  namingFailures(path_, [&] { state_->transaction.commit(); });
  // Drops the store too, so neither add nor finish may follow.
  state_.reset();
}

}  // namespace platform
