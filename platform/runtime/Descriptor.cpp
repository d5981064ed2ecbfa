#include "platform/runtime/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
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
