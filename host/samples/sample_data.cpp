#include "host/samples/sample_data.h"

#include "host/samples/drawings.h"

namespace host {

void writeSampleData(const std::filesystem::path& directory) {
  for (const char* folder : {"stamm", "bild", "firma"}) {
    std::filesystem::create_directories(directory / folder);
  }
  writeSampleTables(directory);
  writeSampleDrawings(directory);
}

}  // namespace host
