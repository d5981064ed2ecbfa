// File names as the suite writes them, on a file system that cares about case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "basis/B_String.h"

// The name of the file without its directory, or "" when there is no such file.
B_String B_dpath(const B_String& path);

namespace platform {

// The path that a name stands for. `\` and `/` both separate, closing blanks and zeros are dropped,
// and each component matches without regard to case, an exact match first. A component that
// matches nothing stays as written. A name with a zero inside names no file: its path is empty.
//
// The answer is what the file system holds at the call: whatever any process created, renamed,
// exchanged or deleted before it, and every rename, link, mount or unmount above the folder. The
// cost does not grow with the number of files beside a name, nor with the changes that this or
// another process makes beside it.
// - The names of up to 1,000 folders, and 200,000 names in all, are kept. Each lookup proves that
//   the path still names the kept folder by one status of it (`stat`). On a file system known to
//   be local (ext2/3/4, XFS, Btrfs, tmpfs, F2FS, ZFS, FAT, exFAT and the like) the system
//   notifies the process of every change of a kept folder (inotify), and the names follow the
//   notices. A noticed removal is confirmed with the system before it changes an answer, since an
//   exchange of two names is noticed as two removals.
// - On every other file system, network ones (NFS, SMB, 9P, ...) and those in user space (FUSE)
//   among them, other machines change folders without the system's knowledge. There, and
//   wherever notification cannot be had, a folder's names are kept only while its stamps stay as
//   they were read and lay clearly before the reading. That holds where the stamps move with each
//   change and the clock is close to the file server's.
// - On overlay the system does not notify a change made in a layer beneath, whose effect the kernel
//   leaves undefined, and a merged folder's stamps are its upper layer's. There a folder is read at
//   each lookup, and the answer is what reading it gives at the call.
// - Past those bounds a lookup costs about what reading the folder costs; a kept name costs some
//   tens of bytes.
// A child made with `fork` starts without kept names and leaves its parent's notifier alone: it
// neither reads nor closes it.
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
