/*
 * Sorts the file system of an open folder by the type number that `fstatfs` reports, so the answer
 * concerns the very folder being read, whatever its path names by then.
 */
#include "platform/paths/file_systems.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace platform {

Keeping keepingOf(int fd) {
  // A type listed here has its kept names trusted without comparing stamps until notices are lost,
  // so one that can change without a notice would leave stale answers.
  constexpr unsigned long kLocal[] = {
      EXT4_SUPER_MAGIC,  // and ext2, ext3
      XFS_SUPER_MAGIC,
      BTRFS_SUPER_MAGIC,
      TMPFS_MAGIC,
      RAMFS_MAGIC,
      F2FS_SUPER_MAGIC,
      MSDOS_SUPER_MAGIC,
      EXFAT_SUPER_MAGIC,
      REISERFS_SUPER_MAGIC,
      NILFS_SUPER_MAGIC,
      SQUASHFS_MAGIC,
      ISOFS_SUPER_MAGIC,
      EROFS_SUPER_MAGIC_V1,
      UDF_SUPER_MAGIC,
      0x2FC12FC1,  // ZFS
      0x3153464A,  // JFS
      0x482B,      // HFS+
      0x7366746E,  // NTFS
      0xCA451A4E,  // bcachefs
  };
  struct statfs kind {};
  // With the type unknown, stamps are the cautious choice: they are compared at each lookup and
  // need no watch.
  if (::fstatfs(fd, &kind) != 0) return Keeping::byStamps;
  const auto type = static_cast<unsigned long>(kind.f_type);
  if (type == OVERLAYFS_SUPER_MAGIC) return Keeping::never;
  return std::ranges::find(kLocal, type) != std::end(kLocal) ? Keeping::byNotices
                                                             : Keeping::byStamps;
}

}  // namespace platform
