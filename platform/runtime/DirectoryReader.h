// The entries of a directory as the system delivers them. For use inside the platform only.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// Several times as fast as the standard iterator, which builds a path for every entry.
class DirectoryReader {
 public:
  // A directory that cannot be read has no entries. The empty path is the current directory.
  explicit DirectoryReader(const std::filesystem::path& path)
      : directory_(::opendir(path.empty() ? "." : path.c_str()), ::closedir) {}
  // Takes over the open directory `fd`, which it closes.
  explicit DirectoryReader(int fd) : directory_(::fdopendir(fd), ::closedir) {
    if (directory_ == nullptr) ::close(fd);
  }

  // False when the directory cannot be read.
  bool isOpen() const { return directory_ != nullptr; }

  // Moves to the next entry; false when there is none.
  bool next() {
    entry_ = directory_ ? ::readdir(directory_.get()) : nullptr;
    return entry_ != nullptr;
  }

  std::string_view name() const { return entry_->d_name; }

  bool isRegularFile() const {
    if (entry_->d_type != DT_UNKNOWN && entry_->d_type != DT_LNK) return entry_->d_type == DT_REG;
    struct stat status {};
    return ::fstatat(::dirfd(directory_.get()), entry_->d_name, &status, 0) == 0 &&
           S_ISREG(status.st_mode);
  }

 private:
  std::unique_ptr<DIR, int (*)(DIR*)> directory_;
  const dirent* entry_ = nullptr;
};

}  // namespace platform
