// How the folder index can keep the names of a folder, by the file system that holds it. For use
// inside the platform only.
#pragma once

namespace platform {

enum class Keeping {
  byNotices,  // the system notifies every change (inotify)
  byStamps,   // others may change it unnoticed, but its stamps move with each change
  never,      // neither: it is read at each lookup
};

// How a folder on the file system of the open folder `fd` can be kept (`fstatfs`):
// - By notices on file systems known to be local: ext2/3/4, XFS, Btrfs, tmpfs, F2FS, ZFS, FAT,
//   exFAT and the like.
// - By stamps on any other, network ones (NFS, SMB, 9P, ...) and those in user space (FUSE) among
//   them, where other machines change folders without the system's knowledge. That holds where the
//   stamps move with each change and the clock is close to the file server's.
// - Never on overlay: the system does not notify a change made in a layer beneath, whose effect the
//   kernel leaves undefined, and a merged folder's stamps are its upper layer's alone.
Keeping keepingOf(int fd);

}  // namespace platform
