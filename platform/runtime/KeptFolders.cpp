#include "platform/runtime/KeptFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <set>

namespace platform {
namespace {

std::int64_t nanosecondsOf(const timespec& time) {
  constexpr std::int64_t kPerSecond = 1'000'000'000;
  return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

std::int64_t now() {
  timespec time{};
  ::clock_gettime(CLOCK_REALTIME, &time);
  return nanosecondsOf(time);
}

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

enum class Keeping { byNotices, byStamps, never };

// How a folder on the file system of the open folder `fd` can be kept (`fstatfs`). The system
// hears of every change only on file systems known to be local; on any other, other machines may
// change a folder without its knowledge. On overlay it does not hear of changes made in a layer
// beneath, whose effect the kernel leaves undefined, and a merged folder's stamps are those of its
// upper layer alone; so a folder there is read at each lookup, as a program without an index reads
// it.
Keeping keepingOf(int fd) {
  constexpr unsigned long kLocal[] = {
      EXT4_SUPER_MAGIC,  // and ext2, ext3
      XFS_SUPER_MAGIC,
      BTRFS_SUPER_MAGIC,
      TMPFS_MAGIC,
      RAMFS_MAGIC,
      F2FS_SUPER_MAGIC,
      MSDOS_SUPER_MAGIC,
      EXFAT_SUPER_MAGIC,
      REISERFS_SUPER_MAGIC,
      NILFS_SUPER_MAGIC,
      SQUASHFS_MAGIC,
      ISOFS_SUPER_MAGIC,
      EROFS_SUPER_MAGIC_V1,
      UDF_SUPER_MAGIC,
      0x2FC12FC1,  // ZFS
      0x3153464A,  // JFS
      0x482B,      // HFS+
      0x7366746E,  // NTFS
      0xCA451A4E,  // bcachefs
  };
  struct statfs kind {};
  if (::fstatfs(fd, &kind) != 0) return Keeping::byStamps;
  const auto type = static_cast<unsigned long>(kind.f_type);
  if (type == OVERLAYFS_SUPER_MAGIC) return Keeping::never;
  return std::ranges::find(kLocal, type) != std::end(kLocal) ? Keeping::byNotices
                                                             : Keeping::byStamps;
}

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path += name;
}

const char* pathOf(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// What the system says of the entry `name` of the open folder `folder` (`fstatat`). Only ENOENT and
// ENOTDIR say that it is gone; any other failure, such as EACCES in a folder that may be read but
// not searched, says nothing of the name.
enum class EntryState { present, gone, unknown };
EntryState entryState(int folder, const char* name) {
  struct stat status {};
  if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) return EntryState::present;
  return errno == ENOENT || errno == ENOTDIR ? EntryState::gone : EntryState::unknown;
}

// Calls `take` with each name of the open folder `fd` but "." and "..", as `getdents64` gives them.
// False when the folder could not be read to its end.
template <class Take>
bool forEachName(int fd, Take&& take) {
  alignas(dirent64) static char buffer[32 * 1024];
  for (;;) {
    const ssize_t length = ::getdents64(fd, buffer, sizeof buffer);
    if (length < 0 && errno == EINTR) continue;
    if (length <= 0) return length == 0;
    for (ssize_t at = 0; at < length;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      const std::string_view name(entry->d_name);
      if (name != "." && name != "..") take(name);
    }
  }
}

class OpenFolder {
 public:
  explicit OpenFolder(const std::string& folder)
      : fd_(::open(pathOf(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

void report(std::vector<std::string>& faults, std::string_view where, std::string_view what,
            std::string_view name = {}) {
  std::string& fault = faults.emplace_back(where);
  fault += ": ";
  fault += what;
  fault += name;
}

ResolvedPath answer(const std::string& folder, std::string_view name, std::string_view stored) {
  if (stored.empty()) return {joined(folder, name), true};
  return {joined(folder, stored)};
}

}  // namespace

FolderStatus::FolderStatus(const struct stat& status)
    : device(status.st_dev),
      inode(status.st_ino),
      modified(nanosecondsOf(status.st_mtim)),
      changed(nanosecondsOf(status.st_ctim)) {}

void KeptFolders::Paused::pause(std::string_view path, std::int64_t time) {
  constexpr std::int64_t kFirst = 1'000'000'000;
  constexpr std::int64_t kLongest = 64 * kFirst;
  const std::size_t hash = NameHash{}(path);
  Folder& slot = *std::ranges::min_element(folders_, {}, [hash](const Folder& folder) {
    return folder.hash == hash ? INT64_MIN : folder.until;
  });
  const std::int64_t length = slot.hash == hash ? std::min(2 * slot.length, kLongest) : kFirst;
  slot = {hash, time + length, length};
}

bool KeptFolders::Paused::holds(std::string_view path, std::int64_t time) const {
  const std::size_t hash = NameHash{}(path);
  return std::ranges::any_of(
      folders_, [&](const Folder& folder) { return folder.hash == hash && folder.until > time; });
}

void KeptFolders::DroppedLately::remember(std::string_view path) {
  constexpr std::size_t kSlots = 65'536;
  if (tags_.empty()) tags_.resize(kSlots);
  const std::size_t hash = NameHash{}(path);
  tags_[hash % tags_.size()] = static_cast<std::uint16_t>(hash >> 48) | 1;
}

bool KeptFolders::DroppedLately::holds(std::string_view path) const {
  if (tags_.empty()) return false;
  const std::size_t hash = NameHash{}(path);
  return tags_[hash % tags_.size()] == (static_cast<std::uint16_t>(hash >> 48) | 1);
}

// `getpid` would cost a system call at every lookup; the fork's own handler (`pthread_atfork`)
// marks the child instead.
KeptFolders& KeptFolders::ofThisProcess() {
  static bool isNewChild = false;
  static KeptFolders* const kept = [] {
    ::pthread_atfork(nullptr, nullptr, [] { isNewChild = true; });
    return new KeptFolders;
  }();
  if (isNewChild) {
    isNewChild = false;
    kept->forgetAll();
  }
  return *kept;
}

// A folder that is not kept, or no longer current, is opened and read; a large one is first asked
// for the exact name, which costs less than reading it.
std::optional<ResolvedPath> KeptFolders::lookUp(const std::string& folder, std::string_view name) {
  if (KeptFolder* kept = current(folder)) {
    if (std::optional<ResolvedPath> found = answerFrom(*kept, folder, name)) return found;
    drop(byPath_.at(folder));
  }
  constexpr off_t kLargeFolder = 16 * 1024;
  const std::int64_t readingStart = now();
  const OpenFolder opened(folder);
  struct stat status {};
  if (opened.fd() < 0 || ::fstat(opened.fd(), &status) != 0) {
    // A folder that may not be read may still be passed through.
    if (errno == EACCES) return ResolvedPath{joined(folder, name)};
    return std::nullopt;
  }
  if (status.st_size > kLargeFolder &&
      entryState(opened.fd(), std::string(name).c_str()) == EntryState::present) {
    return ResolvedPath{joined(folder, name)};
  }
  return read(opened.fd(), folder, name, status, readingStart);
}

// Only names of the same upper case can change the answer, so only their doubts are settled.
std::optional<ResolvedPath> KeptFolders::answerFrom(KeptFolder& kept, const std::string& folder,
                                                    std::string_view name) {
  const bool isInDoubt = std::ranges::any_of(kept.doubtful, [&](const std::string& doubtful) {
    return haveSameUpperCase(doubtful, name);
  });
  if (isInDoubt && !settleDoubts(kept, folder)) return std::nullopt;
  return answer(folder, name, kept.names.match(name));
}

// A folder kept by notices whose notices were lost is proven by its stamps: unchanged since a
// status that lay clearly after its last change, they show that nothing changed in it since, so
// that nothing was lost.
KeptFolder* KeptFolders::current(const std::string& folder) {
  if (!byPath_.contains(folder)) return nullptr;
  const std::int64_t statusTime = now();
  struct stat status {};
  const bool isFolder = ::stat(pathOf(folder), &status) == 0 && S_ISDIR(status.st_mode);
  takeNotices();
  const auto found = byPath_.find(folder);
  if (found == byPath_.end()) return nullptr;
  const Entry entry = found->second;
  const FolderStatus seen(status);
  const bool isProven =
      entry->isProven || (isSettled(entry->status, entry->statusTime) && entry->status == seen);
  const bool isCurrent =
      isFolder &&
      (entry->watch >= 0 ? entry->status.isSameFolder(seen) && isProven : entry->status == seen);
  if (!isCurrent) {
    drop(entry);
    return nullptr;
  }
  entry->status = seen;
  entry->statusTime = statusTime;
  entry->isProven = true;
  entry->unasked = 0;
  recent_.splice(recent_.begin(), recent_, entry);
  return &*entry;
}

bool KeptFolders::admits(const std::string& folder) {
  if (recent_.size() < kMostFolders && names_ < kMostNames) return true;
  // A folder that did not go lately means that the work has moved on.
  if (!droppedLately_.holds(folder)) return ++admissionsAsked_ % kAdmission == 0;
  return ++readmissionsAsked_ % kReadmission == 0;
}

// The names read come after the watch, so that every change made while they are read comes as a
// notice behind them, which corrects them.
std::optional<ResolvedPath> KeptFolders::read(int fd, const std::string& folder,
                                              std::string_view name, const struct stat& opened,
                                              std::int64_t readingStart) {
  if (!admits(folder)) return scan(fd, folder, name);
  Keeping keeping = keepingOf(fd);
  if (keeping == Keeping::never) return scan(fd, folder, name);
  if (keeping == Keeping::byNotices && paused_.holds(folder, readingStart)) {
    keeping = Keeping::byStamps;
  }
  takeNotices();
  KeptFolder fresh{.paths = {folder},
                   .status = FolderStatus(opened),
                   .statusTime = readingStart,
                   .watch = keeping == Keeping::byNotices ? notices_.watch(fd) : -1,
                   .isProven = true,
                   .unasked = 0,
                   .doubtful = {},
                   .names = {}};
  // Stamps that do not lie clearly before the reading may not show a change made during it.
  if (fresh.watch < 0 && !isSettled(fresh.status, readingStart)) return scan(fd, folder, name);
  if (const auto same = byWatch_.find(fresh.watch); same != byWatch_.end()) {
    // Another path names the same folder, whose names are current.
    const Entry entry = same->second;
    if (entry->paths.size() == kMostPaths) {
      byPath_.erase(entry->paths.front());
      entry->paths.erase(entry->paths.begin());
    }
    entry->paths.push_back(folder);
    byPath_.emplace(folder, entry);
    recent_.splice(recent_.begin(), recent_, entry);
    if (std::optional<ResolvedPath> found = answerFrom(*entry, folder, name)) return found;
    drop(entry);
    return scan(fd, folder, name);
  }
  if (!forEachName(fd, [&](std::string_view stored) { fresh.names.add(stored); })) {
    notices_.unwatch(fresh.watch);
    return ResolvedPath{joined(folder, name)};
  }
  fresh.names.shrinkToFit();
  names_ += fresh.names.size();
  recent_.push_front(std::move(fresh));
  byPath_.emplace(folder, recent_.begin());
  if (recent_.front().watch >= 0) byWatch_.emplace(recent_.front().watch, recent_.begin());
  keepWithinBound();
  return answer(folder, name, recent_.front().names.match(name));
}

// Reads the open folder `fd` for `name` alone, as a program without an index would.
ResolvedPath KeptFolders::scan(int fd, const std::string& folder, std::string_view name) {
  std::string exact;
  std::string lowest;
  const bool isRead = forEachName(fd, [&](std::string_view stored) {
    if (stored == name) {
      exact = stored;
    } else if (haveSameUpperCase(stored, name) && (lowest.empty() || stored < lowest)) {
      lowest = stored;
    }
  });
  if (!isRead) return ResolvedPath{joined(folder, name)};
  return answer(folder, name, exact.empty() ? lowest : exact);
}

void KeptFolders::takeNotices() {
  notices_.drain([this](const ChangeNotices::Notice& notice) { apply(notice); });
  if (names_ > kMostNames) keepWithinBound();
}

void KeptFolders::apply(const ChangeNotices::Notice& notice) {
  if (notice.kind == ChangeNotices::Notice::overflow) {
    for (KeptFolder& kept : recent_) kept.isProven = kept.watch < 0;
    return;
  }
  const auto found = byWatch_.find(notice.watch);
  if (found == byWatch_.end()) return;
  const Entry entry = found->second;
  KeptFolder& kept = *entry;
  if (notice.kind == ChangeNotices::Notice::gone) {
    drop(entry);
    return;
  }
  // A folder that others change far more often than this process asks about it would cost the
  // lookups of every other folder the reading of its notices, and would soon fill their queue.
  if (++kept.unasked > kMostUnaskedNotices) {
    const std::int64_t time = now();
    for (const std::string& path : kept.paths) paused_.pause(path, time);
    drop(entry);
    return;
  }
  switch (notice.kind) {
    case ChangeNotices::Notice::added:
      names_ -= kept.names.size();
      kept.names.add(notice.name);
      names_ += kept.names.size();
      std::erase(kept.doubtful, notice.name);
      return;
    default:
      if (!kept.names.contains(notice.name) ||
          std::ranges::find(kept.doubtful, notice.name) != kept.doubtful.end()) {
        return;
      }
      kept.doubtful.emplace_back(notice.name);
      if (kept.doubtful.size() >= kMostDoubtful && !settleDoubts(kept, kept.paths.front())) {
        drop(entry);
      }
  }
}

// Through the open folder, the answers are of the kept one or of none. A doubt that the system does
// not settle stays.
bool KeptFolders::settleDoubts(KeptFolder& kept, const std::string& folder) {
  const OpenFolder opened(folder);
  struct stat status {};
  if (opened.fd() < 0 || ::fstat(opened.fd(), &status) != 0 ||
      !FolderStatus(status).isSameFolder(kept.status)) {
    return false;
  }
  names_ -= kept.names.size();
  std::erase_if(kept.doubtful, [&](const std::string& name) {
    const EntryState state = entryState(opened.fd(), name.c_str());
    if (state == EntryState::gone) kept.names.remove(name);
    return state != EntryState::unknown;
  });
  names_ += kept.names.size();
  return kept.doubtful.empty();
}

void KeptFolders::drop(Entry entry) {
  if (entry->watch >= 0) {
    notices_.unwatch(entry->watch);
    byWatch_.erase(entry->watch);
  }
  for (const std::string& path : entry->paths) byPath_.erase(path);
  names_ -= entry->names.size();
  recent_.erase(entry);
}

void KeptFolders::keepWithinBound() {
  while (recent_.size() > 1 && (names_ > kMostNames || recent_.size() > kMostFolders)) {
    const Entry last = std::prev(recent_.end());
    for (const std::string& path : last->paths) droppedLately_.remember(path);
    drop(last);
  }
}

// In a child made with `fork`: what the parent kept, without its notifier.
void KeptFolders::forgetAll() {
  notices_.forgetInherited();
  recent_.clear();
  byPath_.clear();
  byWatch_.clear();
  names_ = 0;
}

// Other processes change folders while they are checked, so the names on disk are compared with
// what was kept before they were read and with what is kept after the notices that came meanwhile:
// a name on disk must be kept after them, and a name kept before that is not on disk must be gone
// or doubtful after them.
void KeptFolders::checkNames(const std::string& path, std::vector<std::string>& faults) {
  takeNotices();
  const auto before = byPath_.find(path);
  if (before == byPath_.end()) return;
  std::set<std::string> keptBefore;
  for (std::string& name : before->second->names.names()) {
    if (std::ranges::find(before->second->doubtful, name) == before->second->doubtful.end()) {
      keptBefore.insert(std::move(name));
    }
  }
  const FolderStatus status = before->second->status;
  const bool byStamps = before->second->watch < 0;
  const OpenFolder opened(path);
  struct stat now {};
  if (opened.fd() < 0 || ::fstat(opened.fd(), &now) != 0 ||
      !FolderStatus(now).isSameFolder(status) || (byStamps && FolderStatus(now) != status)) {
    return;  // no longer what its path names, or changed: the next lookup drops it
  }
  std::set<std::string> onDisk;
  forEachName(opened.fd(), [&](std::string_view name) { onDisk.emplace(name); });
  takeNotices();
  const auto after = byPath_.find(path);
  if (after == byPath_.end()) return;
  const KeptFolder& kept = *after->second;
  for (const std::string& name : onDisk) {
    if (!kept.names.contains(name)) report(faults, path, "misses ", name);
  }
  for (const std::string& name : keptBefore) {
    const bool isDoubtful = std::ranges::find(kept.doubtful, name) != kept.doubtful.end();
    if (!onDisk.contains(name) && kept.names.contains(name) && !isDoubtful) {
      report(faults, path, "holds a name that is gone: ", name);
    }
  }
}

void KeptFolders::checkStructure(std::vector<std::string>& faults) const {
  std::size_t names = 0;
  std::size_t paths = 0;
  std::size_t watches = 0;
  for (auto entry = recent_.begin(); entry != recent_.end(); ++entry) {
    const std::string& first = entry->paths.front();
    names += entry->names.size();
    paths += entry->paths.size();
    for (const std::string& path : entry->paths) {
      const auto found = byPath_.find(path);
      if (found == byPath_.end() || found->second != entry) report(faults, path, "unlisted");
    }
    if (entry->watch >= 0) {
      ++watches;
      const auto found = byWatch_.find(entry->watch);
      if (found == byWatch_.end() || found->second != entry) {
        report(faults, first, "not under its watch");
      }
    }
    if (entry->doubtful.size() >= kMostDoubtful) report(faults, first, "too many doubts");
    if (entry->paths.size() > kMostPaths) report(faults, first, "kept under too many paths");
  }
  if (names != names_) {
    faults.push_back("counts " + std::to_string(names_) + " names of " + std::to_string(names));
  }
  if (paths != byPath_.size()) faults.emplace_back("more paths than folders have");
  if (watches != byWatch_.size()) faults.emplace_back("more watches than folders have");
  if (recent_.size() > kMostFolders || (names_ > kMostNames && recent_.size() > 1)) {
    faults.emplace_back("beyond its bounds");
  }
  if (notices_.descriptor() < 0) return;
  std::ifstream info("/proc/self/fdinfo/" + std::to_string(notices_.descriptor()));
  std::size_t held = 0;
  for (std::string line; std::getline(info, line);) held += line.starts_with("inotify wd:");
  if (held != watches) {
    faults.push_back("the system holds " + std::to_string(held) + " watches for " +
                     std::to_string(watches) + " folders");
  }
}

std::vector<std::string> KeptFolders::faults() {
  std::vector<std::string> faults;
  std::vector<std::string> firstPaths;
  for (const KeptFolder& kept : recent_) firstPaths.push_back(kept.paths.front());
  // As a lookup would, each folder whose notices were lost is proven or dropped first.
  for (const std::string& path : firstPaths) {
    if (const auto found = byPath_.find(path); found != byPath_.end() && !found->second->isProven) {
      current(path);
    }
  }
  firstPaths.clear();
  for (const KeptFolder& kept : recent_) firstPaths.push_back(kept.paths.front());
  for (const std::string& path : firstPaths) checkNames(path, faults);
  checkStructure(faults);
  return faults;
}

}  // namespace platform
