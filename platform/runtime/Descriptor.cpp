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

struct SetAsideDescriptor {
  int fd;
  int access;
  pid_t process;  // that opened it
};

// Only files that a SQLite connection of the process is on have an entry. A child's table is a copy
// of its parent's, with the connections and descriptors that it inherited.
struct HeldFile {
  int connections = 0;
  std::vector<SetAsideDescriptor> setAside;
};

// Made on first use and never destroyed, so that it is there for every object that ends at the
// exit, in whatever order. What it holds stays reachable, so the leak checker does not report it.
std::map<FileIdentity, HeldFile>& heldFiles() {
  static auto& files = *new std::map<FileIdentity, HeldFile>;
  return files;
}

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

// Whether a fresh open of `path` with this access would be allowed now. Trying one would close it
// again, and so drop the process's locks.
bool grants(const std::filesystem::path& path, int access) {
  const int asked = access == O_RDONLY ? R_OK : access == O_WRONLY ? W_OK : R_OK | W_OK;
  return ::faccessat(AT_FDCWD, path.c_str(), asked, AT_EACCESS) == 0;
}

// A descriptor that this process set aside for the file that `path` names, opened with the same
// flags; -1 if none. Taking it up keeps the number set aside no larger than the most descriptors
// open at once.
int takeUpSetAside(const std::filesystem::path& path, int flags) {
  std::map<FileIdentity, HeldFile>& files = heldFiles();
  struct stat status {};
  if (files.empty() || (flags & ~(O_ACCMODE | O_CREAT)) != 0 ||
      ::stat(path.c_str(), &status) != 0) {
    return -1;
  }
  const auto held = files.find(identityOf(status));
  if (held == files.end()) return -1;
  std::vector<SetAsideDescriptor>& setAside = held->second.setAside;
  const int access = flags & O_ACCMODE;
  const auto match = std::ranges::find_if(setAside, [&](const SetAsideDescriptor& candidate) {
    return candidate.access == access && candidate.process == ::getpid();
  });
  if (match == setAside.end() || !grants(path, access)) return -1;
  const int fd = match->fd;
  setAside.erase(match);
  return fd;
}

}  // namespace

// Without O_NONBLOCK a pipe in a file's place would hang the open.
Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : fd_(takeUpSetAside(path, flags)), process_(::getpid()) {
  if (fd_ < 0) fd_ = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(process_, other.process_);
  return *this;
}

bool Descriptor::isInherited() const { return process_ != ::getpid(); }

// The locks lie on the open file, which a child made with fork shares while it lives, so a close
// alone would leave them to the child; they are let go of first. Closing an inherited descriptor
// leaves the parent's locks, which the parent's own descriptor holds as well; but it would drop the
// locks of this process's connections all the same.
void Descriptor::release() {
  if (!isOpen()) return;
  const int fd = std::exchange(fd_, -1);
  if (!isInherited()) {
    struct flock everything {};
    everything.l_type = F_UNLCK;
    everything.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &everything);
  }
  std::map<FileIdentity, HeldFile>& files = heldFiles();
  const auto held = files.empty() ? files.end() : files.find(identityOf(statusOf(fd)));
  if (held == files.end()) {
    ::close(fd);
    return;
  }
  held->second.setAside.push_back({fd, ::fcntl(fd, F_GETFL) & O_ACCMODE, process_});
}

Descriptor Descriptor::withBestAccess(const std::filesystem::path& path) {
  Descriptor file(path, O_RDWR);
  if (!file.isOpen() && (errno == EACCES || errno == EROFS)) return {path, O_RDONLY};
  return file;
}

bool Descriptor::isRegularFile() const { return S_ISREG(statusOf(fd_).st_mode); }

std::int64_t Descriptor::size() const { return statusOf(fd_).st_size; }

FileIdentity Descriptor::file() const { return identityOf(statusOf(fd_)); }

// The kernel copies a write page by page, and honours a kill between two pages.
int Descriptor::write(std::int64_t offset, ConstBuffer bytes) const {
  const std::int64_t pageSize = ::sysconf(_SC_PAGESIZE);
  const bool spansPages = offset % pageSize + std::ssize(bytes) > pageSize;
  const int error = spansPages ? writeFromChild(fd_, offset, bytes) : writeAt(fd_, offset, bytes);
  if (error != 0) return error;
  return ::fdatasync(fd_) == 0 ? 0 : errno;
}

bool Descriptor::tryLock(std::int64_t number, Lock kind) const {
  if (isInherited()) return false;
  auto request = lockRequest(number, kind == Lock::shared ? F_RDLCK : F_WRLCK);
  return ::fcntl(fd_, F_OFD_SETLK, &request) == 0;
}

void Descriptor::unlock(std::int64_t number) const {
  if (isInherited()) return;
  auto request = lockRequest(number, F_UNLCK);
  ::fcntl(fd_, F_OFD_SETLK, &request);
}

bool Descriptor::isLockedByOther(std::int64_t number) const {
  auto request = lockRequest(number, F_WRLCK);
  return ::fcntl(fd_, F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
}

SqliteConnectionMark::SqliteConnectionMark(FileIdentity file) : file_(file) {
  ++heldFiles()[file].connections;
}

SqliteConnectionMark& SqliteConnectionMark::operator=(SqliteConnectionMark&& other) noexcept {
  std::swap(file_, other.file_);
  return *this;
}

// With no connection left the process holds none of SQLite's locks on the file. Closing what the
// parent set aside leaves the parent's locks.
SqliteConnectionMark::~SqliteConnectionMark() {
  if (!file_) return;
  std::map<FileIdentity, HeldFile>& files = heldFiles();
  const auto held = files.find(*file_);
  if (held == files.end() || --held->second.connections > 0) return;
  for (const SetAsideDescriptor& descriptor : held->second.setAside) ::close(descriptor.fd);
  files.erase(held);
}

}  // namespace platform
