/*
 * Creates a uniquely named directory, whose final name `mkdtemp` writes over the X's in `pattern`,
 * and removes it without throwing from the destructor.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace z6hi {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = fs::temp_directory_path() / "z6hi-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace z6hi
