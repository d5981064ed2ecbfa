#include "platform/runtime/paths.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/DirectoryReader.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/faults.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

bool isPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::int64_t nanosecondsOf(const timespec& time) {
  constexpr std::int64_t kPerSecond = 1'000'000'000;
  return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

std::int64_t now() {
  timespec time{};
  ::clock_gettime(CLOCK_REALTIME, &time);
  return nanosecondsOf(time);
}

// What changes when an entry of the folder is created, renamed or deleted, or when another folder
// takes its place.
struct FolderStatus {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;

  explicit FolderStatus(const struct stat& status)
      : device(status.st_dev),
        inode(status.st_ino),
        modified(nanosecondsOf(status.st_mtim)),
        changed(nanosecondsOf(status.st_ctim)) {}

  bool isSameFolder(const FolderStatus& other) const {
    return device == other.device && inode == other.inode;
  }
  bool operator==(const FolderStatus&) const = default;
};

// The file system stamps a change with the time of the last clock tick, and some in whole seconds,
// so a change made just after a reading can leave the stamps as the reading saw them. A reading is
// therefore trusted only when each stamp lies clearly before its start.
bool isSettled(const FolderStatus& status, std::int64_t readingStart) {
  constexpr std::int64_t kPerSecond = 1'000'000'000;
  constexpr std::int64_t kOneTickAtMost = kPerSecond / 10;
  constexpr std::int64_t kTwoSeconds = 2 * kPerSecond;
  const auto isClearlyBefore = [&](std::int64_t stamp) {
    const bool inWholeSeconds = stamp % kPerSecond == 0;
    return stamp < readingStart - kOneTickAtMost - (inWholeSeconds ? kTwoSeconds : 0);
  };
  return isClearlyBefore(status.modified) && isClearlyBefore(status.changed);
}

// False where other machines may change a folder without this system knowing: on network file
// systems and those in user space.
bool isNotifiedOfEveryChange(const struct statfs& kind) {
  constexpr long kSharedByMachines[] = {
      NFS_SUPER_MAGIC, SMB_SUPER_MAGIC,  V9FS_MAGIC,      AFS_SUPER_MAGIC,
      AFS_FS_MAGIC,    CODA_SUPER_MAGIC, NCP_SUPER_MAGIC,
      0xFF534D42,  // CIFS
      0xFE534D42,  // SMB2
      0x65735546,  // FUSE
      0x00C36400,  // Ceph
      0x01161970,  // GFS2
      0x7461636F,  // OCFS2
      0x0BD00BD0,  // Lustre
      0x47504653,  // GPFS
  };
  return std::ranges::find(kSharedByMachines, static_cast<long>(kind.f_type)) ==
         std::end(kSharedByMachines);
}

bool isNotifiedOfEveryChange(int folder) {
  struct statfs kind {};
  return ::fstatfs(folder, &kind) == 0 && isNotifiedOfEveryChange(kind);
}

bool isNotifiedOfEveryChange(const std::string& folder) {
  struct statfs kind {};
  return ::statfs(folder.c_str(), &kind) == 0 && isNotifiedOfEveryChange(kind);
}

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
template <class Value>
using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// What a name is found by without regard to case.
std::string upperCaseOf(std::string_view name) {
  const bool isAscii =
      std::ranges::all_of(name, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  if (!isAscii) return toUtf8(fromUtf8(name).uCase());
  std::string upper(name);
  for (char& byte : upper) {
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
  }
  return upper;
}

// The names of one folder by their upper case, each with those stored that differ only in case.
class FolderNames {
 public:
  void add(std::string_view name) {
    std::vector<std::string>& same = byUpperCase_[upperCaseOf(name)];
    const auto at = std::ranges::lower_bound(same, name, {}, view);
    if (at != same.end() && *at == name) return;
    same.emplace(at, name);
    ++count_;
  }

  void remove(std::string_view name) {
    const auto found = byUpperCase_.find(upperCaseOf(name));
    if (found == byUpperCase_.end()) return;
    std::vector<std::string>& same = found->second;
    const auto at = std::ranges::lower_bound(same, name, {}, view);
    if (at == same.end() || *at != name) return;
    same.erase(at);
    --count_;
    if (same.empty()) byUpperCase_.erase(found);
  }

  // The stored name that `name` stands for: itself, or else the lowest that differs only in case,
  // so that the choice is stable. Null when there is none.
  const std::string* match(std::string_view name) const {
    const auto found = byUpperCase_.find(upperCaseOf(name));
    if (found == byUpperCase_.end()) return nullptr;
    const std::vector<std::string>& same = found->second;
    const auto at = std::ranges::lower_bound(same, name, {}, view);
    return at != same.end() && *at == name ? &*at : &same.front();
  }

  std::size_t size() const { return count_; }

 private:
  static std::string_view view(const std::string& name) { return name; }

  ByName<std::vector<std::string>> byUpperCase_;
  std::size_t count_ = 0;
};

// The kept names of one folder. One that the system notifies of its changes is current as long
// as the path still names it; another only while its stamps stay those of the reading, and lie
// clearly before it.
struct FolderIndex {
  std::vector<std::string> paths;  // that named the folder when they were last asked about
  FolderStatus status;             // at the reading
  int watch = -1;                  // of the change notification; -1 for one kept by its stamps
  bool isTrusted = false;
  // Whether the folder and each folder above are watched for renames, so that a status of the
  // folder proves its path until the next rename of a folder. Never for a relative path, whose
  // meaning changes with the working directory, nor for one through a link.
  bool isPathWatched = false;
  std::uint64_t provenAtRenaming = 0;
  FolderNames names;
};

// The kept folders of the process, the one used last in front.
class KeptFolders {
 public:
  // Made on first use and never destroyed, since a process may end at any moment; in a child made
  // with `fork`, made afresh.
  static KeptFolders& ofThisProcess() {
    static KeptFolders* const kept = new KeptFolders;
    if (kept->owner_ != ::getpid()) {
      // The descriptor is shared with the parent, whose notices a read here would take away.
      // Closing our copy of it leaves the parent's.
      kept->forgetAll();
      kept->owner_ = ::getpid();
    }
    return *kept;
  }

  // Applies what the system has noticed so far: every change that a call of any process made
  // before it returned.
  void takeNotices() {
    if (notifier_ < 0) return;
    constexpr std::size_t kLargestNotice = sizeof(inotify_event) + NAME_MAX + 1;
    alignas(inotify_event) static char buffer[16 * kLargestNotice];
    for (;;) {
      const ssize_t length = ::read(notifier_, buffer, sizeof buffer);
      if (length < 0 && errno == EINTR) continue;
      if (length <= 0) return;
      for (ssize_t at = 0; at < length && notifier_ >= 0;) {
        // The buffer is aligned, and so is every notice in it.
        const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
        apply(*notice);
        at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
      }
      // A read takes all the notices that fit, so room left for another means there was none.
      if (notifier_ < 0 || length + kLargestNotice <= sizeof buffer) return;
    }
  }

  // The index of the folder whose path is `folder`, when it is kept and no folder has been renamed
  // since its path was last proven.
  FolderIndex* provenIndex(std::string_view folder) {
    const auto found = byPath_.find(folder);
    if (found == byPath_.end() || !found->second->isPathWatched ||
        found->second->provenAtRenaming != renamings_) {
      return nullptr;
    }
    recent_.splice(recent_.begin(), recent_, found->second);
    return &recent_.front();
  }

  // The index of the folder whose path is `folder` and whose status `status` is, if one is kept
  // that is current.
  FolderIndex* currentIndex(std::string_view folder, const FolderStatus& status) {
    const auto found = byPath_.find(folder);
    if (found == byPath_.end()) return nullptr;
    const Entry entry = found->second;
    const bool isCurrent = entry->watch >= 0 ? entry->status.isSameFolder(status)
                                             : entry->isTrusted && entry->status == status;
    if (!isCurrent) {
      drop(entry);
      return nullptr;
    }
    if (entry->isPathWatched) entry->provenAtRenaming = renamings_;
    recent_.splice(recent_.begin(), recent_, entry);
    return &*entry;
  }

  // Reads the folder whose path is `folder` and keeps its names; null when it cannot be read.
  FolderIndex* read(const std::string& folder, std::int64_t readingStart) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
      ::close(fd);
      return nullptr;
    }
    FolderIndex fresh{.paths = {folder},
                      .status = FolderStatus(opened),
                      .watch = follow(fd),
                      .isTrusted = false,
                      .isPathWatched = false,
                      .provenAtRenaming = 0,
                      .names = {}};
    if (const auto followed = byWatch_.find(fresh.watch); followed != byWatch_.end()) {
      // Another path names the same folder; a status of it proves neither path.
      ::close(fd);
      followed->second->paths.push_back(folder);
      followed->second->isPathWatched = false;
      byPath_.emplace(folder, followed->second);
      recent_.splice(recent_.begin(), recent_, followed->second);
      return &recent_.front();
    }
    fresh.isTrusted = fresh.watch >= 0 || isSettled(fresh.status, readingStart);
    fresh.isPathWatched = fresh.watch >= 0 && watchFoldersAbove(folder, fresh.status);
    fresh.provenAtRenaming = renamings_;
    // Changes made while the folder is read come as notices behind the names, which they correct.
    for (DirectoryReader entry(fd); entry.next();) fresh.names.add(entry.name());
    names_ += fresh.names.size();
    recent_.push_front(std::move(fresh));
    byPath_.emplace(folder, recent_.begin());
    if (recent_.front().watch >= 0) byWatch_.emplace(recent_.front().watch, recent_.begin());
    keepWithinBound();
    return &recent_.front();
  }

 private:
  using Entry = std::list<FolderIndex>::iterator;

  // Enough for 64 folders of a thousand files and one of a hundred thousand.
  static constexpr std::size_t kMostNames = 200'000;
  static constexpr std::size_t kMostFolders = 1000;

  static constexpr std::uint32_t kFolderChanges =
      IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
  // Any change of a path to a folder below renames or deletes a folder.
  static constexpr std::uint32_t kPathChanges =
      IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

  // The notification's watch of the open folder `fd`, or -1 where it cannot be had.
  int follow(int fd) {
    if (notifier_ == kNotTried) notifier_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifier_ < 0 || !isNotifiedOfEveryChange(fd)) return -1;
    // Through the descriptor, the watch is on the very folder that is read, whatever happens to
    // the path meanwhile.
    const std::string opened = "/proc/self/fd/" + std::to_string(fd);
    return ::inotify_add_watch(notifier_, opened.c_str(),
                               kFolderChanges | IN_MASK_ADD | IN_ONLYDIR);
  }

  // Watches each folder above the one at `folder` for renames, and proves that the path still
  // names the folder of `status`. Only an absolute path without links can be proven so.
  bool watchFoldersAbove(const std::string& folder, const FolderStatus& status) {
    if (!folder.starts_with('/')) return false;
    char* const real = ::realpath(folder.c_str(), nullptr);
    const bool isPlain = real != nullptr && folder == real;
    std::free(real);
    if (!isPlain) return false;
    for (std::size_t slash = 0; slash != std::string::npos; slash = folder.find('/', slash + 1)) {
      const std::string above = slash == 0 ? "/" : folder.substr(0, slash);
      if (!isNotifiedOfEveryChange(above)) return false;
      const int watch =
          ::inotify_add_watch(notifier_, above.c_str(), kPathChanges | IN_MASK_ADD | IN_ONLYDIR);
      if (watch < 0) return false;
      watchesAbove_.insert(watch);
    }
    struct stat now {};
    return ::stat(folder.c_str(), &now) == 0 && FolderStatus(now).isSameFolder(status);
  }

  void apply(const inotify_event& notice) {
    if ((notice.mask & IN_Q_OVERFLOW) != 0) {
      forgetAll();
      return;
    }
    const bool isFolderAbove = watchesAbove_.contains(notice.wd);
    if ((notice.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0 ||
        ((notice.mask & IN_ISDIR) != 0 &&
         (notice.mask & (IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE)) != 0)) {
      ++renamings_;
    }
    if ((notice.mask & IN_IGNORED) != 0 && isFolderAbove) {
      // A folder above is gone, and with it the proof of the paths below.
      forgetAll();
      return;
    }
    const auto followed = byWatch_.find(notice.wd);
    if (followed == byWatch_.end()) return;
    const Entry entry = followed->second;
    if ((notice.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0) {
      drop(entry);
      return;
    }
    const std::string_view name(notice.name);
    names_ -= entry->names.size();
    if ((notice.mask & (IN_CREATE | IN_MOVED_TO)) != 0) entry->names.add(name);
    if ((notice.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) entry->names.remove(name);
    names_ += entry->names.size();
  }

  // A watch that also serves a folder below stays.
  void drop(Entry entry) {
    if (entry->watch >= 0) {
      if (!watchesAbove_.contains(entry->watch)) ::inotify_rm_watch(notifier_, entry->watch);
      byWatch_.erase(entry->watch);
    }
    for (const std::string& path : entry->paths) byPath_.erase(path);
    names_ -= entry->names.size();
    recent_.erase(entry);
  }

  // Closing the notification ends all its watches.
  void forgetAll() {
    if (notifier_ >= 0) ::close(notifier_);
    notifier_ = kNotTried;
    recent_.clear();
    byPath_.clear();
    byWatch_.clear();
    watchesAbove_.clear();
    names_ = 0;
    ++renamings_;
  }

  void keepWithinBound() {
    while (recent_.size() > 1 && (names_ > kMostNames || recent_.size() > kMostFolders)) {
      drop(std::prev(recent_.end()));
    }
  }

  static constexpr int kNotTried = -2;

  pid_t owner_ = ::getpid();
  int notifier_ = kNotTried;
  std::list<FolderIndex> recent_;
  ByName<Entry> byPath_;
  std::unordered_map<int, Entry> byWatch_;
  std::unordered_set<int> watchesAbove_;
  std::uint64_t renamings_ = 0;  // of folders, as far as noticed
  std::size_t names_ = 0;
};

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path += name;
}

bool isOrdinaryName(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

ResolvedPath answerFrom(const FolderIndex& index, const std::string& folder,
                        std::string_view name) {
  const std::string* stored = index.names.match(name);
  if (stored == nullptr) return ResolvedPath{joined(folder, name), true};
  return ResolvedPath{joined(folder, *stored)};
}

// The entry that `name` stands for in the folder whose path is `folder`; nothing when that path
// names no folder. A name that matches nothing stays as written.
std::optional<ResolvedPath> lookUpIn(const std::string& folder, std::string_view name) {
  if (!isOrdinaryName(name)) return ResolvedPath{joined(folder, name)};
  const std::int64_t readingStart = now();
  KeptFolders& kept = KeptFolders::ofThisProcess();
  kept.takeNotices();
  const FolderIndex* index = kept.provenIndex(folder);
  if (index != nullptr) return answerFrom(*index, folder, name);
  struct stat status {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return std::nullopt;
  }
  index = kept.currentIndex(folder, FolderStatus(status));
  if (index == nullptr) {
    // Rereading a folder costs more than looking for the exact name first.
    std::string exact = joined(folder, name);
    if (isPresent(exact)) return ResolvedPath{std::move(exact)};
    index = kept.read(folder, readingStart);
    if (index == nullptr) return ResolvedPath{std::move(exact)};
  }
  return answerFrom(*index, folder, name);
}

}  // namespace

ResolvedPath lookUpPath(const B_String& name) {
  std::string text = toUtf8(name);
  text.erase(text.find_last_not_of(std::string_view(" \0", 2)) + 1);
  std::ranges::replace(text, '\\', '/');
  // The system would end the name at a zero inside it and so reach another file.
  std::ranges::replace(text, '\0', '?');

  // Most names stand in a folder that is written as it is stored.
  const std::size_t split = text.rfind('/');
  const std::string folder =
      split == std::string::npos ? std::string() : text.substr(0, split == 0 ? 1 : split);
  const std::string_view leaf =
      std::string_view(text).substr(split == std::string::npos ? 0 : split + 1);
  if (isOrdinaryName(leaf)) {
    if (std::optional<ResolvedPath> found = lookUpIn(folder, leaf)) return std::move(*found);
  } else if (isPresent(text)) {
    return {text};
  }

  const fs::path written = text;
  ResolvedPath resolved{written.root_path()};
  for (const fs::path& component : written.relative_path()) {
    std::optional<ResolvedPath> found = lookUpIn(resolved.path.native(), component.native());
    resolved = found ? std::move(*found) : ResolvedPath{resolved.path / component};
  }
  return resolved;
}

fs::path resolvePath(const B_String& name) { return lookUpPath(name).path; }

}  // namespace platform

B_String B_dpath(const B_String& path) {
  platform::raiseInjectedFault(platform::Call::plainFile);
  const platform::ResolvedPath resolved = platform::lookUpPath(path);
  std::error_code ignored;
  if (resolved.isMissing || !fs::is_regular_file(resolved.path, ignored)) return {};
  return platform::fromUtf8(resolved.path.filename().native());
}
