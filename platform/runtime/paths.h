// File names as the suite writes them, on a file system that cares about case.
#pragma once

#include <filesystem>

#include "basis/B_String.h"

// The name of the file without its directory, or "" when there is no such file.
B_String B_dpath(const B_String& path);

namespace platform {

// The path that a name stands for. `\` and `/` both separate, closing blanks and zeros are dropped,
// and each component matches without regard to case, an exact match first. A component that
// matches nothing stays as written.
//
// The cost does not grow with the number of files beside a name, nor with the changes that this or
// another process makes beside it, and what any process has created, renamed or deleted before the
// call is seen by it. On local file systems the folders are followed by the system's change
// notification, and each lookup confirms with one status of the folder that its path still names
// the folder followed, so a rename of the folder or of any folder above it is seen at once too. On
// network and user-space file systems, where other machines change folders without notice, and
// where notification cannot be had, a folder's kept names are trusted only while its stamps stay
// as they were read and lie clearly before the reading: that holds where the stamps move with each
// change and the clock is close to the file server's.
//
// A child made with `fork` starts with no kept names of its own and leaves its parent's alone.
std::filesystem::path resolvePath(const B_String& name);

struct ResolvedPath {
  std::filesystem::path path;
  // Whether the folder's kept names, known to be current, showed that the file does not exist. When
  // false, the file may still be missing.
  bool isMissing = false;
};

// resolvePath, and whether the file is known to be missing, which then costs little more than the
// system's own failed open.
ResolvedPath lookUpPath(const B_String& name);

}  // namespace platform
