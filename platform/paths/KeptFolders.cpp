#include "platform/paths/KeptFolders.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/paths/DirectoryReader.h"
#include "platform/paths/file_systems.h"
#include "platform/paths/path_text.h"

namespace platform {
namespace {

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

ResolvedPath answer(const std::string& folder, std::string_view name, std::string_view stored) {
  if (stored.empty()) return {joined(folder, name), true};
  return {joined(folder, stored)};
}

}  // namespace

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

// A slot holds the top 16 bits of the hash, whether the folder had been asked for again, and the
// lookup at which it went, in units of 1,024, in the 15 bits below.
void KeptFolders::DroppedLately::remember(std::string_view path, bool wasAskedAgain,
                                          std::uint64_t lookups) {
  constexpr std::size_t kSlots = 65'536;
  if (slots_.empty()) slots_.resize(kSlots);
  const std::size_t hash = NameHash{}(path);
  slots_[hash % slots_.size()] = tagOf(hash) | (wasAskedAgain ? kAskedAgain : 0) |
                                 (static_cast<std::uint32_t>(lookups >> 10) & kTimes);
}

std::optional<bool> KeptFolders::DroppedLately::find(std::string_view path,
                                                     std::uint64_t lookups) const {
  constexpr std::uint32_t kLately = 64;  // 65,536 lookups
  if (slots_.empty()) return std::nullopt;
  const std::size_t hash = NameHash{}(path);
  const std::uint32_t slot = slots_[hash % slots_.size()];
  const std::uint32_t age = (static_cast<std::uint32_t>(lookups >> 10) - slot) & kTimes;
  if ((slot & ~(kAskedAgain | kTimes)) != tagOf(hash) || age >= kLately) return std::nullopt;
  return (slot & kAskedAgain) != 0;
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

// A folder that is not kept, or no longer proven, is opened and read; a large one is first asked
// for the exact name, which costs less than reading it.
std::optional<ResolvedPath> KeptFolders::lookUp(const std::string& folder, std::string_view name) {
  ++lookups_;
  if (KeptFolder* kept = proven(folder)) {
    if (std::optional<ResolvedPath> found = answerFromKept(*kept, folder, name)) return found;
    drop(byPath_.at(folder));
  }
  constexpr off_t kLargeFolder = 16 * 1024;
  const std::int64_t statusTime = nanosecondsNow();
  DirectoryReader opened(pathOf(folder));
  struct stat status {};
  if (!opened.isOpen() || ::fstat(opened.fd(), &status) != 0) {
    // A folder that may not be read may still be passed through.
    if (errno == EACCES) return ResolvedPath{joined(folder, name)};
    return std::nullopt;
  }
  if (status.st_size > kLargeFolder &&
      entryState(opened.fd(), std::string(name).c_str()) == EntryState::present) {
    return ResolvedPath{joined(folder, name)};
  }
  return readAndKeep(opened, folder, name, FolderStatus(status), statusTime);
}

// Only names of the same upper case can change the answer, so only their removals are confirmed.
std::optional<ResolvedPath> KeptFolders::answerFromKept(KeptFolder& kept, const std::string& folder,
                                                        std::string_view name) {
  const bool mayBeRemoved = std::ranges::any_of(
      kept.unconfirmedRemovals,
      [&](const std::string& removed) { return haveSameUpperCase(removed, name); });
  if (mayBeRemoved && !confirmRemovals(kept, folder)) return std::nullopt;
  return answer(folder, name, kept.names.match(name));
}

// A folder kept by notices whose notices were lost is proven by its stamps: unchanged since a
// status that lay clearly after its last change, they show that nothing changed in it since, so
// that nothing was lost.
bool KeptFolders::isCurrent(const KeptFolder& kept, const FolderStatus& seen) {
  return kept.isProven || (kept.status == seen && kept.status.isSettledAt(kept.statusTime));
}

KeptFolder* KeptFolders::proven(const std::string& folder) {
  if (!byPath_.contains(folder)) return nullptr;
  const std::int64_t statusTime = nanosecondsNow();
  struct stat status {};
  const bool isFolder = ::stat(pathOf(folder), &status) == 0 && S_ISDIR(status.st_mode);
  takeNotices();
  const auto found = byPath_.find(folder);
  if (found == byPath_.end()) return nullptr;
  const Entry entry = found->second;
  const FolderStatus seen(status);
  const bool isProven =
      isFolder && (entry->watch >= 0 ? entry->status.isSameFolder(seen) && isCurrent(*entry, seen)
                                     : entry->status == seen);
  if (!isProven) {
    drop(entry);
    return nullptr;
  }
  entry->status = seen;
  entry->statusTime = statusTime;
  entry->isProven = true;
  entry->wasAskedAgain = true;
  entry->noticesSinceLookup = 0;
  recent_.splice(recent_.begin(), recent_, entry);
  return &*entry;
}

bool KeptFolders::mayKeep(const std::string& folder) {
  if (recent_.size() < kMostFolders && names_ < kMostNames) return true;
  // A folder that did not go lately means that the work has moved on.
  const std::optional<bool> dropped = droppedLately_.find(folder, lookups_);
  if (!dropped) return ++admissionsAsked_ % kAdmission == 0;
  // Work that comes back to a folder that it used takes the place of one that was not.
  if (*dropped && !recent_.back().wasAskedAgain) return true;
  return ++readmissionsAsked_ % kReadmission == 0;
}

// The names read come after the watch, so that every change made while they are read comes as a
// notice behind them, which corrects them.
std::optional<ResolvedPath> KeptFolders::readAndKeep(DirectoryReader& opened,
                                                     const std::string& folder,
                                                     std::string_view name,
                                                     const FolderStatus& status,
                                                     std::int64_t statusTime) {
  if (!mayKeep(folder)) return readWithoutKeeping(opened, folder, name);
  Keeping keeping = keepingOf(opened.fd());
  if (keeping == Keeping::never) return readWithoutKeeping(opened, folder, name);
  if (keeping == Keeping::byNotices && paused_.holds(folder, statusTime)) {
    keeping = Keeping::byStamps;
  }
  takeNotices();
  KeptFolder fresh{.paths = {folder},
                   .status = status,
                   .statusTime = statusTime,
                   .watch = keeping == Keeping::byNotices ? notices_.watch(opened.fd()) : -1,
                   .isProven = true,
                   .noticesSinceLookup = 0,
                   .wasAskedAgain = false,
                   .unconfirmedRemovals = {},
                   .names = {}};
  if (const auto same = byWatch_.find(fresh.watch);
      same != byWatch_.end() && !isCurrent(*same->second, status)) {
    // The same folder under another path, whose names may lack what lost notices said: the
    // reading takes its place, behind a watch of its own.
    drop(same->second);
    fresh.watch = notices_.watch(opened.fd());
  }
  // Stamps that do not lie clearly before the reading may not show a change made during it.
  if (fresh.watch < 0 && !status.isSettledAt(statusTime)) {
    return readWithoutKeeping(opened, folder, name);
  }
  if (const auto same = byWatch_.find(fresh.watch); same != byWatch_.end()) {
    // Another path names the same folder, whose names are current.
    const Entry entry = same->second;
    entry->status = status;
    entry->statusTime = statusTime;
    entry->isProven = true;
    entry->wasAskedAgain = true;
    if (entry->paths.size() == kMostPaths) {
      byPath_.erase(entry->paths.front());
      entry->paths.erase(entry->paths.begin());
    }
    entry->paths.push_back(folder);
    byPath_.emplace(folder, entry);
    recent_.splice(recent_.begin(), recent_, entry);
    if (std::optional<ResolvedPath> found = answerFromKept(*entry, folder, name)) return found;
    drop(entry);
    return readWithoutKeeping(opened, folder, name);
  }
  while (opened.next()) fresh.names.add(opened.name());
  if (!opened.isReadToEnd()) {
    notices_.unwatch(fresh.watch);
    return ResolvedPath{joined(folder, name)};
  }
  fresh.names.shrinkToFit();
  names_ += fresh.names.size();
  recent_.push_front(std::move(fresh));
  byPath_.emplace(folder, recent_.begin());
  if (recent_.front().watch >= 0) byWatch_.emplace(recent_.front().watch, recent_.begin());
  keepWithinBounds();
  return answer(folder, name, recent_.front().names.match(name));
}

ResolvedPath KeptFolders::readWithoutKeeping(DirectoryReader& opened, const std::string& folder,
                                             std::string_view name) {
  std::string exact;
  std::string lowest;
  while (opened.next()) {
    const std::string_view stored = opened.name();
    if (stored == name) {
      exact = stored;
    } else if (haveSameUpperCase(stored, name) && (lowest.empty() || stored < lowest)) {
      lowest = stored;
    }
  }
  if (!opened.isReadToEnd()) return ResolvedPath{joined(folder, name)};
  return answer(folder, name, exact.empty() ? lowest : exact);
}

void KeptFolders::takeNotices() {
  notices_.drain([this](const ChangeNotices::Notice& notice) { apply(notice); });
  if (names_ > kMostNames) keepWithinBounds();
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
  if (++kept.noticesSinceLookup > kMostUnaskedNotices) {
    const std::int64_t time = nanosecondsNow();
    for (const std::string& path : kept.paths) paused_.pause(path, time);
    drop(entry);
    return;
  }
  std::vector<std::string>& removals = kept.unconfirmedRemovals;
  if (notice.kind != ChangeNotices::Notice::movedAway) {
    names_ -= kept.names.size();
    if (notice.kind == ChangeNotices::Notice::added) {
      kept.names.add(notice.name);
    } else {
      kept.names.remove(notice.name);
    }
    names_ += kept.names.size();
    std::erase(removals, notice.name);
    return;
  }
  if (!kept.names.contains(notice.name) ||
      std::ranges::find(removals, notice.name) != removals.end()) {
    return;
  }
  removals.emplace_back(notice.name);
  if (removals.size() >= kMostUnconfirmed && !confirmRemovals(kept, kept.paths.front())) {
    drop(entry);
  }
}

// Through the open folder, the answers are of the kept one or of none.
bool KeptFolders::confirmRemovals(KeptFolder& kept, const std::string& folder) {
  const DirectoryReader opened(pathOf(folder));
  struct stat status {};
  if (!opened.isOpen() || ::fstat(opened.fd(), &status) != 0 ||
      !FolderStatus(status).isSameFolder(kept.status)) {
    return false;
  }
  names_ -= kept.names.size();
  std::erase_if(kept.unconfirmedRemovals, [&](const std::string& name) {
    const EntryState state = entryState(opened.fd(), name.c_str());
    if (state == EntryState::gone) kept.names.remove(name);
    return state != EntryState::unknown;
  });
  names_ += kept.names.size();
  return kept.unconfirmedRemovals.empty();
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

void KeptFolders::keepWithinBounds() {
  while (recent_.size() > 1 && (names_ > kMostNames || recent_.size() > kMostFolders)) {
    const Entry last = std::prev(recent_.end());
    for (const std::string& path : last->paths)
      droppedLately_.remember(path, last->wasAskedAgain, lookups_);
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

}  // namespace platform
