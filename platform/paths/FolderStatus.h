// What tells one folder from another and shows that it changed, for the folder index. For use
// inside the platform only.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>

namespace platform {

// Nanoseconds of `CLOCK_REALTIME`, the clock that the file system stamps changes by.
std::int64_t nanosecondsNow();

// The device and inode that tell a folder from another (`st_dev`, `st_ino`), and its stamps, which
// move when an entry of it is created, renamed or deleted (`st_mtim`, `st_ctim`).
struct FolderStatus {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;

  FolderStatus() = default;
  explicit FolderStatus(const struct stat& status);

  bool isSameFolder(const FolderStatus& other) const {
    return device == other.device && inode == other.inode;
  }
  bool operator==(const FolderStatus&) const = default;

  // Whether every change after the time `taken`, at which this status was taken or before it, moves
  // the stamps: so that stamps that have not moved since show that nothing changed. The file system
  // stamps a change with the time of the last clock tick, some in whole seconds, so a change made
  // just after the status can leave the stamps as they were; each stamp must lie clearly before.
  bool isSettledAt(std::int64_t taken) const;
};

}  // namespace platform
