// The sample data of a window maker that does not exist.
#pragma once

#include <filesystem>

namespace host {

// Writes all sample files below `directory`, each last changed at 14.03.2024 09:30 local time.
// Throws std::runtime_error when that fails.
void writeSampleData(const std::filesystem::path& directory);

// The files that the *.toml tables of this folder describe; docs/data-files.md has the format.
void writeSampleTables(const std::filesystem::path& directory);

}  // namespace host
