// File names as the suite writes them, on a file system that cares about case.
#pragma once

#include <filesystem>

#include "basis/B_String.h"

// The name of the file without its directory, or "" when there is no such file.
B_String B_dpath(const B_String& path);

namespace platform {

// The path that a name stands for. `\` and `/` both separate, closing blanks and zeros are dropped,
// and each component matches without regard to case, an exact match first. A component that
// matches nothing stays as written. The cost does not grow with the number of files beside a name,
// and what another process has created, renamed or deleted is seen at once.
std::filesystem::path resolvePath(const B_String& name);

}  // namespace platform
