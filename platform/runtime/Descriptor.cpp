#include "platform/runtime/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <vector>

namespace platform {
namespace {

using FileIdentity = ProcessLockHolder::FileIdentity;

struct ParkedDescriptor {
  int fd;
  int access;
};

// Only files that a SQLite connection of the process is on have an entry.
struct HeldFile {
  int holders = 0;
  std::vector<ParkedDescriptor> parked;
};

std::map<FileIdentity, HeldFile> heldFiles;

FileIdentity identityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

constexpr std::int64_t kFirstLockByte = std::int64_t{1} << 40;

struct flock lockRequest(std::int64_t number, short type) {
  struct flock request {};
  request.l_type = type;
  request.l_whence = SEEK_SET;
  request.l_start = kFirstLockByte + number;
  request.l_len = 1;
  return request;
}

struct stat statusOf(int fd) {
  struct stat status {};
  ::fstat(fd, &status);
  return status;
}

// A short write means that the disk is full.
int writeAt(int fd, std::int64_t offset, ConstBuffer bytes) {
  const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), offset);
  if (count < 0) return errno;
  return count < std::ssize(bytes) ? ENOSPC : 0;
}

// The child shares our memory while we stand still, but not our process group, so no kill that is
// meant for us reaches it.
int writeFromChild(int fd, std::int64_t offset, ConstBuffer bytes) {
  volatile int error = EIO;
  const pid_t child = ::vfork();
  if (child == 0) {
    ::setsid();
    error = writeAt(fd, offset, bytes);
    ::_exit(0);
  }
  if (child < 0) return errno;
  ::waitpid(child, nullptr, 0);
  return error;
}

// A descriptor set aside for the file that `path` names, opened with the same flags; -1 if none.
// Taking it up keeps the number set aside no larger than the most descriptors open at once.
int takeParked(const std::filesystem::path& path, int flags) {
  struct stat status {};
  if (heldFiles.empty() || (flags & ~(O_ACCMODE | O_CREAT)) != 0 ||
      ::stat(path.c_str(), &status) != 0) {
    return -1;
  }
  const auto held = heldFiles.find(identityOf(status));
  if (held == heldFiles.end()) return -1;
  std::vector<ParkedDescriptor>& parked = held->second.parked;
  const auto match = std::ranges::find(parked, flags & O_ACCMODE, &ParkedDescriptor::access);
  if (match == parked.end()) return -1;
  const int fd = match->fd;
  parked.erase(match);
  return fd;
}

}  // namespace

// Without O_NONBLOCK a pipe in a file's place would hang the open.
Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : fd_(takeParked(path, flags)) {
  if (fd_ < 0) fd_ = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

void Descriptor::release() {
  if (!isOpen()) return;
  const int fd = std::exchange(fd_, -1);
  const auto held = heldFiles.empty() ? heldFiles.end() : heldFiles.find(identityOf(statusOf(fd)));
  if (held == heldFiles.end()) {
    ::close(fd);
    return;
  }
  struct flock everything {};
  everything.l_type = F_UNLCK;
  everything.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &everything);
  held->second.parked.push_back({fd, ::fcntl(fd, F_GETFL) & O_ACCMODE});
}

Descriptor Descriptor::withBestAccess(const std::filesystem::path& path) {
  Descriptor file(path, O_RDWR);
  if (!file.isOpen() && (errno == EACCES || errno == EROFS)) return {path, O_RDONLY};
  return file;
}

bool Descriptor::isRegularFile() const { return S_ISREG(statusOf(fd_).st_mode); }

std::int64_t Descriptor::size() const { return statusOf(fd_).st_size; }

// The kernel copies a write page by page, and honours a kill between two pages.
int Descriptor::write(std::int64_t offset, ConstBuffer bytes) const {
  const std::int64_t pageSize = ::sysconf(_SC_PAGESIZE);
  const bool spansPages = offset % pageSize + std::ssize(bytes) > pageSize;
  const int error = spansPages ? writeFromChild(fd_, offset, bytes) : writeAt(fd_, offset, bytes);
  if (error != 0) return error;
  return ::fdatasync(fd_) == 0 ? 0 : errno;
}

bool Descriptor::tryLock(std::int64_t number, Lock kind) const {
  auto request = lockRequest(number, kind == Lock::shared ? F_RDLCK : F_WRLCK);
  return ::fcntl(fd_, F_OFD_SETLK, &request) == 0;
}

void Descriptor::unlock(std::int64_t number) const {
  auto request = lockRequest(number, F_UNLCK);
  ::fcntl(fd_, F_OFD_SETLK, &request);
}

bool Descriptor::isLockedByOther(std::int64_t number) const {
  auto request = lockRequest(number, F_WRLCK);
  return ::fcntl(fd_, F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
}

ProcessLockHolder::ProcessLockHolder(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return;
  file_ = identityOf(status);
  ++heldFiles[*file_].holders;
}

ProcessLockHolder& ProcessLockHolder::operator=(ProcessLockHolder&& other) noexcept {
  std::swap(file_, other.file_);
  return *this;
}

// With no connection left the process holds none of SQLite's locks on the file.
ProcessLockHolder::~ProcessLockHolder() {
  if (!file_) return;
  const auto held = heldFiles.find(*file_);
  if (held == heldFiles.end() || --held->second.holders > 0) return;
  for (const ParkedDescriptor& parked : held->second.parked) ::close(parked.fd);
  heldFiles.erase(held);
}

}  // namespace platform
