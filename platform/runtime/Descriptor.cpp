#include "platform/runtime/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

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

}  // namespace

// Without O_NONBLOCK a pipe in a file's place would hang the open.
Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : fd_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

Descriptor::~Descriptor() {
  if (isOpen()) ::close(fd_);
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

}  // namespace platform
