#include "platform/runtime/paths.h"

#include <algorithm>
#include <string>

#include "platform/runtime/KeptFolders.h"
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

// The folder's path without what the system passes over in it: components "." and repeated or
// closing slashes, so that one folder is kept once however its path is written. A ".." stays, since
// after a symbolic link it leads elsewhere than the text before it.
std::string plainFolder(std::string_view folder) {
  std::string plain = folder.starts_with('/') ? "/" : "";
  for (std::size_t at = 0; at < folder.size();) {
    const std::size_t end = std::min(folder.find('/', at), folder.size());
    const std::string_view component = folder.substr(at, end - at);
    if (!component.empty() && component != ".") {
      if (!plain.empty() && plain.back() != '/') plain += '/';
      plain += component;
    }
    at = end + 1;
  }
  return plain;
}

// The entry that `name` stands for in the folder whose path is `folder`; nothing when that path
// names no folder. A name that matches nothing stays as written.
std::optional<ResolvedPath> lookUpIn(const std::string& folder, std::string_view name) {
  if (!isOrdinaryName(name)) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return ResolvedPath{path += name};
  }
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
