// Makes keyed files. The library never does; the host's sample data and the tests do.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Buffer.h"

namespace platform {

// Failures are thrown as std::runtime_error.
class KeyedFileWriter {
 public:
  // Replaces any file at `path`. `keys` are the definitions of key 0, 1, ... in the form of
  // KeyDefinition::parse.
  KeyedFileWriter(const std::filesystem::path& path, const std::vector<std::string>& keys);
  ~KeyedFileWriter();

  // Returns the four characters of the record's position.
  B_String add(ConstBuffer record);

  // Without this call the file stays empty.
  void finish();

 private:
  struct State;
  std::filesystem::path path_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
