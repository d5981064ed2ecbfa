#include "platform/runtime/paths.h"

#include <algorithm>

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

// Of several entries that differ only in case the lowest wins, so that the choice is stable.
fs::path matchingEntry(const fs::path& directory, const fs::path& name) {
  if (isPresent(directory / name)) return name;
  const B_String sought = fromUtf8(name.native()).uCase();
  fs::path match;
  for (DirectoryReader entry(directory); entry.next();) {
    const B_String candidate = fromUtf8(entry.name());
    if (candidate.len() == sought.len() && candidate.uCase() == sought &&
        (match.empty() || entry.name() < match.native())) {
      match = entry.name();
    }
  }
  return match.empty() ? name : match;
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
