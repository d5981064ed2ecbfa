/*
 * Reads a directory in blocks of raw entries and hands them out one at a time. The method next
 * uses up the buffer before it asks the system for more. The current entry lies inside that
 * buffer, so a name is good only until next is called again.
 */
#include "platform/paths/DirectoryReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr long kBufferSize = 32 * 1024;

}  // namespace

DirectoryReader::DirectoryReader(const char* path)
    : fd_(::open(*path == '\0' ? "." : path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

DirectoryReader::~DirectoryReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool DirectoryReader::next() {
  for (;;) {
    while (at_ < length_) {
      entry_ = reinterpret_cast<const dirent64*>(buffer_.get() + at_);
      // Entries vary in length; each one tells where the next begins.
      at_ += entry_->d_reclen;
      const std::string_view found = entry_->d_name;
      if (found != "." && found != "..") return true;
    }
    if (fd_ < 0 || isFinished_) return false;
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    const ssize_t length = ::getdents64(fd_, buffer_.get(), kBufferSize);
    if (length < 0 && errno == EINTR) continue;
    if (length <= 0) {
      isFinished_ = true;
      // Zero bytes mean the end; an error stops the reading too, but leaves this false.
      isReadToEnd_ = length == 0;
      return false;
    }
    length_ = length;
    at_ = 0;
  }
}

bool DirectoryReader::isRegularFile() const {
  // Links and unknown types need fstatat, which follows a link; a dangling one yields false.
  if (entry_->d_type != DT_UNKNOWN && entry_->d_type != DT_LNK) return entry_->d_type == DT_REG;
  struct stat status {};
  return ::fstatat(fd_, entry_->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace platform
