// File names as the suite writes them, found on a file system that cares about case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "basis/B_String.h"

// The name of the file without its directory, or "" when there is no such file.
B_String B_dpath(const B_String& path);

namespace platform {

// The path that a name stands for, as the file system holds it at the call.
//
// `\` and `/` both separate, closing blanks and zeros are dropped, and each component matches
// without regard to case, an exact match first; one that matches nothing stays as written. A name
// with a zero inside names no file: its path is empty.
//
// The answer shows whatever any process created, renamed, exchanged or deleted before the call,
// and every rename, link, mount or unmount above the folder. The cost does not grow with the files
// beside the name, nor with the changes that this or another process makes beside it or in other
// folders. The names of many folders are kept for that; what they cost, their bounds, and how each
// file system is kept are stated in platform/paths/KeptFolders.h. For one thread at a time; a child
// made with `fork` starts without kept names, and leaves its parent's alone.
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

// For tests: each invariant of the kept folders that does not hold now, checked against the file
// system itself; empty when all hold.
std::vector<std::string> keptFolderFaults();

}  // namespace platform
