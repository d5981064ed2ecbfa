// An open directory and its entries as the system delivers them. For use inside the platform only.
#pragma once

#include <dirent.h>

#include <memory>
#include <string_view>

namespace platform {

// Reads the entries with `getdents64`: several times as fast as the standard iterator, which builds
// a path for every entry, and without the allocation of `opendir`'s stream. The descriptor is
// closed with the reader, and is not inherited by another program (`O_CLOEXEC`).
class DirectoryReader {
 public:
  // Opens the directory that `path` names; the empty path is the current directory. When the
  // system refuses, the reader has no entries, and `errno` says why.
  explicit DirectoryReader(const char* path);
  DirectoryReader(const DirectoryReader&) = delete;
  DirectoryReader& operator=(const DirectoryReader&) = delete;
  ~DirectoryReader();

  bool isOpen() const { return fd_ >= 0; }
  // The open directory, for the calls that take one (`fstat`, `fstatat`, ...).
  int fd() const { return fd_; }

  // Moves to the next entry other than "." and ".."; false when there is none, or when the
  // directory could not be read further.
  bool next();
  // Whether the entries were read to their end, once `next` has returned false.
  bool isReadToEnd() const { return isReadToEnd_; }

  std::string_view name() const { return entry_->d_name; }
  // Follows a symbolic link.
  bool isRegularFile() const;

 private:
  int fd_;
  std::unique_ptr<char[]> buffer_;
  long length_ = 0;  // of the entries in the buffer
  long at_ = 0;      // the next entry's offset in it
  const dirent64* entry_ = nullptr;
  bool isFinished_ = false;
  bool isReadToEnd_ = false;
};

}  // namespace platform
