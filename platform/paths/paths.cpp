#include "platform/paths/paths.h"

#include <algorithm>
#include <string>

#include "platform/paths/KeptFolders.h"
#include "platform/paths/path_text.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/faults.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

bool isPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool isOrdinaryName(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

// The entry that `name` stands for in the folder whose path is `folder`; nothing when that path
// names no folder. A name that matches nothing stays as written.
std::optional<ResolvedPath> lookUpIn(const std::string& folder, std::string_view name) {
  if (!isOrdinaryName(name)) return ResolvedPath{joined(folder, name)};
  return KeptFolders::ofThisProcess().lookUp(plainFolder(folder), name);
}

}  // namespace

ResolvedPath lookUpPath(const B_String& name) {
  std::string text = toUtf8(name);
  text.erase(text.find_last_not_of(std::string_view(" \0", 2)) + 1);
  std::ranges::replace(text, '\\', '/');
  // The system would end the name at a zero inside it and so reach another file. No file has such
  // a name, and the empty path names none.
  if (text.find('\0') != std::string::npos) return {{}, true};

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

std::vector<std::string> keptFolderFaults() { return KeptFolders::ofThisProcess().faults(); }

}  // namespace platform

B_String B_dpath(const B_String& path) {
  platform::raiseInjectedFault(platform::Call::plainFile);
  const platform::ResolvedPath resolved = platform::lookUpPath(path);
  std::error_code ignored;
  if (resolved.isMissing || !fs::is_regular_file(resolved.path, ignored)) return {};
  return platform::fromUtf8(resolved.path.filename().native());
}
