// Where the host's own files are. The build fills these in.
#pragma once

#include <filesystem>

namespace host {

// The screen texts and list descriptions.
std::filesystem::path textDirectory();
// The tables that the sample data is made from.
std::filesystem::path sampleTableDirectory();
// The sample data that the build has written.
std::filesystem::path sampleDataDirectory();

}  // namespace host
