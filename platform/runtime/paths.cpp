#include "platform/runtime/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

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

// What changes when an entry of the directory is created, renamed or deleted, or when another
// directory takes its place.
struct DirectoryStatus {
  dev_t device;
  ino_t inode;
  std::int64_t modified;  // nanoseconds
  std::int64_t changed;

  bool operator==(const DirectoryStatus&) const = default;
};

std::optional<DirectoryStatus> statusOf(const fs::path& directory) {
  struct stat status {};
  if (::stat(directory.empty() ? "." : directory.c_str(), &status) != 0) return std::nullopt;
  return DirectoryStatus{status.st_dev, status.st_ino, nanosecondsOf(status.st_mtim),
                         nanosecondsOf(status.st_ctim)};
}

std::int64_t now() {
  timespec time{};
  ::clock_gettime(CLOCK_REALTIME, &time);
  return nanosecondsOf(time);
}

// The file system stamps a change with the time of the last clock tick, and some in whole seconds,
// so a change made just after a reading can leave the stamps as the reading saw them. A reading is
// therefore trusted only when each stamp lies clearly before its start.
bool isSettled(const DirectoryStatus& status, std::int64_t readingStart) {
  constexpr std::int64_t kPerSecond = 1'000'000'000;
  constexpr std::int64_t kOneTickAtMost = kPerSecond / 10;
  constexpr std::int64_t kTwoSeconds = 2 * kPerSecond;
  const auto isClearlyBefore = [&](std::int64_t stamp) {
    const bool inWholeSeconds = stamp % kPerSecond == 0;
    return stamp < readingStart - kOneTickAtMost - (inWholeSeconds ? kTwoSeconds : 0);
  };
  return isClearlyBefore(status.modified) && isClearlyBefore(status.changed);
}

// The names of one directory by their upper case. Of several that differ only in case the lowest
// stands, so that the choice is stable.
struct DirectoryIndex {
  fs::path directory;
  DirectoryStatus status;
  bool isTrusted;
  std::unordered_map<std::u16string, std::string> names;
};

// Kept for a few directories, the one used last in front.
constexpr std::size_t kIndexedDirectories = 16;
std::list<DirectoryIndex> indexes;

std::u16string upperCaseOf(std::string_view name) {
  return std::u16string(fromUtf8(name).uCase().view());
}

std::optional<DirectoryIndex> read(const fs::path& directory, const DirectoryStatus& status,
                                   std::int64_t readingStart) {
  DirectoryIndex index{directory, status, isSettled(status, readingStart), {}};
  DirectoryReader entry(directory);
  if (!entry.isOpen()) return std::nullopt;
  while (entry.next()) {
    const auto [stored, isNew] = index.names.try_emplace(upperCaseOf(entry.name()), entry.name());
    if (!isNew && entry.name() < stored->second) stored->second = entry.name();
  }
  return index;
}

// A directory's index as it stands now; nothing when the directory cannot be read.
const DirectoryIndex* indexOf(const fs::path& directory) {
  const std::int64_t readingStart = now();
  const std::optional<DirectoryStatus> status = statusOf(directory);
  if (!status) return nullptr;
  const auto kept = std::ranges::find(indexes, directory, &DirectoryIndex::directory);
  if (kept != indexes.end() && kept->isTrusted && kept->status == *status) {
    indexes.splice(indexes.begin(), indexes, kept);
    return &indexes.front();
  }
  if (kept != indexes.end()) indexes.erase(kept);
  std::optional<DirectoryIndex> fresh = read(directory, *status, readingStart);
  if (!fresh) return nullptr;
  if (indexes.size() == kIndexedDirectories) indexes.pop_back();
  indexes.push_front(std::move(*fresh));
  return &indexes.front();
}

fs::path matchingEntry(const fs::path& directory, const fs::path& name) {
  if (isPresent(directory / name)) return name;
  const DirectoryIndex* index = indexOf(directory);
  if (index == nullptr) return name;
  const auto found = index->names.find(upperCaseOf(name.native()));
  return found == index->names.end() ? name : fs::path(found->second);
}

}  // namespace

fs::path resolvePath(const B_String& name) {
  std::string text = toUtf8(name);
  text.erase(text.find_last_not_of(std::string_view(" \0", 2)) + 1);
  std::ranges::replace(text, '\\', '/');
  // The system would end the name at a zero inside it and so reach another file.
  std::ranges::replace(text, '\0', '?');

  fs::path written = text;
  if (isPresent(written)) return written;
  fs::path resolved = written.root_path();
  for (const fs::path& component : written.relative_path()) {
    resolved /= matchingEntry(resolved, component);
  }
  return resolved;
}

}  // namespace platform

B_String B_dpath(const B_String& path) {
  platform::raiseInjectedFault(platform::Call::plainFile);
  const fs::path resolved = platform::resolvePath(path);
  std::error_code ignored;
  if (!fs::is_regular_file(resolved, ignored)) return {};
  return platform::fromUtf8(resolved.filename().native());
}
