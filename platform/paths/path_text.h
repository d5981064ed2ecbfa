// The text of paths, as the folder index joins and compares them. For use inside the platform only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The path of the entry `name` of the folder whose path is `folder`; the empty folder is the
// current directory.
std::string joined(std::string_view folder, std::string_view name);

// The folder's path without what the system passes over in it: components "." and repeated or
// closing slashes, so that one folder has one path however it is written. A ".." stays, since after
// a symbolic link it leads elsewhere than the text before it.
std::string plainFolder(std::string_view folder);

}  // namespace platform
