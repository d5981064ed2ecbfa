// The checks of the folder index's invariants, for tests.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/paths/DirectoryReader.h"
#include "platform/paths/KeptFolders.h"

namespace platform {
namespace {

void report(std::vector<std::string>& faults, std::string_view where, std::string_view what,
            std::string_view name = {}) {
  std::string& fault = faults.emplace_back(where);
  fault += ": ";
  fault += what;
  fault += name;
}

// The watches that the system holds for the notifier `fd`, as /proc/self/fdinfo lists them.
std::size_t watchesHeldBy(int fd) {
  std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
  std::size_t held = 0;
  for (std::string line; std::getline(info, line);) held += line.starts_with("inotify wd:");
  return held;
}

bool isUnconfirmed(const KeptFolder& kept, const std::string& name) {
  return std::ranges::find(kept.unconfirmedRemovals, name) != kept.unconfirmedRemovals.end();
}

}  // namespace

// Other processes change folders while they are checked, so the names on disk are compared with
// what was kept before they were read and with what is kept after the notices that came meanwhile:
// a name on disk must be kept after them, and a name kept before that is not on disk must be gone
// or an unconfirmed removal after them.
void KeptFolders::checkNames(const std::string& path, std::vector<std::string>& faults) {
  takeNotices();
  const auto before = byPath_.find(path);
  if (before == byPath_.end()) return;
  std::set<std::string> keptBefore;
  for (std::string& name : before->second->names.names()) {
    if (!isUnconfirmed(*before->second, name)) keptBefore.insert(std::move(name));
  }
  const FolderStatus kept = before->second->status;
  const bool byStamps = before->second->watch < 0;
  DirectoryReader opened(path.empty() ? "." : path.c_str());
  struct stat status {};
  if (!opened.isOpen() || ::fstat(opened.fd(), &status) != 0 ||
      !FolderStatus(status).isSameFolder(kept) || (byStamps && FolderStatus(status) != kept)) {
    return;  // no longer what its path names, or changed: the next lookup drops it
  }
  std::set<std::string> onDisk;
  while (opened.next()) onDisk.emplace(opened.name());
  takeNotices();
  const auto after = byPath_.find(path);
  if (after == byPath_.end()) return;
  const KeptFolder& folder = *after->second;
  for (const std::string& name : onDisk) {
    if (!folder.names.contains(name)) report(faults, path, "misses ", name);
  }
  for (const std::string& name : keptBefore) {
    if (!onDisk.contains(name) && folder.names.contains(name) && !isUnconfirmed(folder, name)) {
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
    if (entry->unconfirmedRemovals.size() >= kMostUnconfirmed) {
      report(faults, first, "too many unconfirmed removals");
    }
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
  if (const std::size_t held = watchesHeldBy(notices_.descriptor()); held != watches) {
    faults.push_back("the system holds " + std::to_string(held) + " watches for " +
                     std::to_string(watches) + " folders");
  }
}

std::vector<std::string> KeptFolders::faults() {
  const auto firstPaths = [this] {
    std::vector<std::string> paths;
    for (const KeptFolder& kept : recent_) paths.push_back(kept.paths.front());
    return paths;
  };
  for (const std::string& path : firstPaths()) {
    if (const auto found = byPath_.find(path); found != byPath_.end() && !found->second->isProven) {
      proven(path);
    }
  }
  std::vector<std::string> faults;
  for (const std::string& path : firstPaths()) checkNames(path, faults);
  checkStructure(faults);
  return faults;
}

}  // namespace platform
