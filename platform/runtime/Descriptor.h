// A descriptor of a file, with the locks that the platform builds on its open file.
// For use inside the platform only, which runs on one thread: nothing here takes a mutex.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/runtime/Buffer.h"

namespace platform {

using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;  // device and inode

// Locks are advisory and lie on the open file (`F_OFD_SETLK`), so they hold between processes and
// within one. A descriptor that this process opened lets go of them before its close, since a child
// made with fork shares the open file through its copy of the descriptor and would keep them while
// it lives; so they end with the descriptor. A process that ends with descriptors open leaves their
// locks to such a child until it closes its copies, and ends the change counters mapped from them
// (see platform/records/ChangeCounter.h), or until it ends. Each lock has a number; they lie far
// beyond any data and never meet the locks of SQLite.
//
// SQLite's locks (`F_SETLK`) belong to the process instead, and any close of a descriptor of the
// file drops them. So while a SQLite connection of the process is on the file (see
// SqliteConnectionMark), a descriptor that ends lets go of its own locks and stays open, set aside;
// a later descriptor of the same file and access takes it up again, and the last connection's end
// closes what is left. Taking one up never allows more than a fresh open would: the file must still
// grant the access to the process as it is now.
//
// A child made with fork inherits its parent's descriptors, which share their locks with the
// parent's. It neither takes nor gives back a lock through one: there `tryLock` refuses, `unlock`
// does nothing, the end of the descriptor keeps the parent's locks, and a descriptor that the
// parent set aside is never taken up. So a child may close what it inherited, one by one or all at
// once, end in any way, and open files anew, whose locks are its own. Only SQLite in the child
// counts a read lock that a connection of the parent held at the fork as the child's: until the
// child has closed that open, its reads of the file go without SQLite's lock and its writes to it
// are refused as locked.
class Descriptor {
 public:
  enum class Lock { shared, exclusive };

  Descriptor() = default;
  // Not open when the system refuses; `errno` then says why.
  Descriptor(const std::filesystem::path& path, int flags);
  Descriptor(Descriptor&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), process_(other.process_) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { release(); }

  // Opens for reading and writing, or for reading alone where writing is not allowed.
  static Descriptor withBestAccess(const std::filesystem::path& path);

  bool isOpen() const { return fd_ >= 0; }
  bool isRegularFile() const;
  std::int64_t size() const;
  FileIdentity file() const;
  int fd() const { return fd_; }

  // Writes through to the disk, and returns the system's error or 0. Killing the process does not
  // cut the write short.
  int write(std::int64_t offset, ConstBuffer bytes) const;

  // Never waits. An exclusive lock needs a descriptor that may write.
  bool tryLock(std::int64_t number, Lock kind) const;
  void unlock(std::int64_t number) const;
  bool isLockedByOther(std::int64_t number) const;

 private:
  bool isInherited() const;
  void release();

  int fd_ = -1;
  pid_t process_ = 0;  // that opened it
};

// Stands for one SQLite connection of the process on a file, from just after its open until just
// after its close: while one stands for a file, none of the file's descriptors is closed.
class SqliteConnectionMark {
 public:
  SqliteConnectionMark() = default;
  // For the very file that the connection opened, whatever its name has become meanwhile.
  explicit SqliteConnectionMark(FileIdentity file);
  SqliteConnectionMark(SqliteConnectionMark&& other) noexcept
      : file_(std::exchange(other.file_, {})) {}
  SqliteConnectionMark& operator=(SqliteConnectionMark&& other) noexcept;
  ~SqliteConnectionMark();

  const std::optional<FileIdentity>& file() const { return file_; }

 private:
  std::optional<FileIdentity> file_;
};

}  // namespace platform
