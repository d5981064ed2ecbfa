// An open file of the operating system, with the locks that the stand-in builds on it.
// For use inside the platform only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/runtime/Buffer.h"

namespace platform {

// Locks are advisory and belong to the descriptor, so they hold between processes and within one,
// and they end with the descriptor or its process. Each has a number; they lie far beyond any data
// and never meet the locks of SQLite.
//
// SQLite's locks belong to the process instead, and any close of a descriptor of the file drops
// them. So while a SQLite connection of the process is on the file (see ProcessLockHolder), a
// descriptor that ends lets go of its own locks and stays open, set aside; a later descriptor of
// the same file and access takes it up again, and the last connection's end closes what is left.
class Descriptor {
 public:
  enum class Lock { shared, exclusive };

  Descriptor() = default;
  // Not open when the system refuses; `errno` then says why.
  Descriptor(const std::filesystem::path& path, int flags);
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { release(); }

  // Opens for reading and writing, or for reading alone where writing is not allowed.
  static Descriptor withBestAccess(const std::filesystem::path& path);

  bool isOpen() const { return fd_ >= 0; }
  bool isRegularFile() const;
  std::int64_t size() const;
  int fd() const { return fd_; }

  // Writes through to the disk, and returns the system's error or 0. Killing the process does not
  // cut the write short.
  int write(std::int64_t offset, ConstBuffer bytes) const;

  // Never waits. An exclusive lock needs a descriptor that may write.
  bool tryLock(std::int64_t number, Lock kind) const;
  void unlock(std::int64_t number) const;
  bool isLockedByOther(std::int64_t number) const;

 private:
  void release();

  int fd_ = -1;
};

// Stands for a SQLite connection of the process on a file, from just after its open until just
// after its close; while one stands for a file, none of the file's descriptors is closed.
class ProcessLockHolder {
 public:
  ProcessLockHolder() = default;
  // Holds the file that `path` names now, if there is one.
  explicit ProcessLockHolder(const std::filesystem::path& path);
  ProcessLockHolder(ProcessLockHolder&& other) noexcept : file_(std::exchange(other.file_, {})) {}
  ProcessLockHolder& operator=(ProcessLockHolder&& other) noexcept;
  ~ProcessLockHolder();

  using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;  // device and inode

 private:
  std::optional<FileIdentity> file_;
};

}  // namespace platform
