/*
 * Joins and tidies paths as plain text, without looking at the file system.
 */
#include "platform/paths/path_text.h"

#include <algorithm>

namespace platform {

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path += name;
}

std::string plainFolder(std::string_view folder) {
  std::string plain = folder.starts_with('/') ? "/" : "";
  // "a//./b/" gives the parts "a", an empty one, "." and "b"; the second and third are dropped,
  // which leaves "a/b".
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

}  // namespace platform
