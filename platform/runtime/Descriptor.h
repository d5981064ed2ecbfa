// An open file of the operating system, with the locks that the stand-in builds on it.
// For use inside the platform only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/runtime/Buffer.h"

namespace platform {

// Locks are advisory and belong to the descriptor, so they hold between processes and within one,
// and they end with the descriptor or its process. Each has a number; they lie far beyond any data
// and never meet the locks of SQLite.
class Descriptor {
 public:
  enum class Lock { shared, exclusive };

  Descriptor() = default;
  // Not open when the system refuses; `errno` then says why.
  Descriptor(const std::filesystem::path& path, int flags);
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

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
  int fd_ = -1;
};

}  // namespace platform
