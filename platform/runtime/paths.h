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
// another process makes beside it, and whatever any process created, renamed or deleted before the
// call is seen by it. The names of a folder are kept for many folders, up to a total of names.
// - On a local file system the system notifies the process of every change of a kept folder, and
//   of every rename of a folder above it. Where the folder's path is absolute and passes through no
//   link, a status of the folder taken after the last such rename proves that the path still names
//   it; on any other path each lookup takes one. A file system mounted over a folder of the path
//   after it was read is not noticed.
// - On a network file system (NFS, SMB, 9P, AFS, Ceph and the like) and one in user space (FUSE),
//   where other machines change folders without the system's knowledge, and wherever notification
//   cannot be had, a folder's names are kept only while its stamps stay as they were read and lay
//   clearly before the reading. That holds where the stamps move with each change and the clock
//   is close to the file server's.
// A child made with `fork` starts without kept names and leaves its parent's alone.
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
