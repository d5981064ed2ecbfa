#include "host/samples/sample_data.h"

#include <chrono>
#include <ctime>

#include "host/samples/drawings.h"

namespace host {
namespace {

// Every sample file was last changed at the same local time, so that a screen that lists when its
// files were changed looks the same after every build, in every time zone.
void setTimesOfFiles(const std::filesystem::path& directory) {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 3 - 1;
  local.tm_mday = 14;
  local.tm_hour = 9;
  local.tm_min = 30;
  local.tm_isdst = -1;
  const auto time = std::filesystem::file_time_type::clock::from_sys(
      std::chrono::system_clock::from_time_t(std::mktime(&local)));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) std::filesystem::last_write_time(entry.path(), time);
  }
}

}  // namespace

void writeSampleData(const std::filesystem::path& directory) {
  for (const char* folder : {"stamm", "bild", "firma"}) {
    std::filesystem::create_directories(directory / folder);
  }
  writeSampleTables(directory);
  writeSampleDrawings(directory);
  setTimesOfFiles(directory);
}

}  // namespace host
