// The file chooser on a large directory, against one bare read of it.
#include <dirent.h>

#include <fstream>

#include "Z6Hi/common/context.h"
#include "Z6Hi/system/HIDIR01.h"
#include "bench/bench.h"

namespace bench {
namespace {

constexpr int kFiles = 20000;

std::filesystem::path largeDirectory() {
  return dataSet("files", [](const std::filesystem::path& data) {
    for (int number = kFiles; number < 2 * kFiles; ++number) {
      std::ofstream(data / "stamm" / ("DEF" + std::to_string(number) + ".INT")) << ' ';
    }
  });
}

// All files match, and each row shows a title and the file's size and date.
void chooserFirstPage(benchmark::State& state) {
  Workbench workbench(largeDirectory());
  const auto choose = [] {
    B_String mask = z6hi::masterDataPath(u"DEF*.INT");
    B_String title;
    B_String key;
    B_String choice;
    short nameStart = 0;
    short column = 1;
    short chunkSize = 0;
    z6hi::P_hidir01_diranzeige(mask, title, 12, nameStart, 0, 3, column, chunkSize, 0, 0, key,
                               choice, 1, 0, true);
  };
  while (state.KeepRunning()) state.SetIterationTime(workbench.play("down esc", choose).at(0));
}
BENCHMARK(chooserFirstPage)->UseManualTime();

void bareDirectoryRead(benchmark::State& state) {
  const std::filesystem::path path = largeDirectory() / "stamm";
  while (state.KeepRunning()) {
    DIR* directory = ::opendir(path.c_str());
    while (const dirent* entry = ::readdir(directory)) benchmark::DoNotOptimize(entry);
    ::closedir(directory);
  }
}
BENCHMARK(bareDirectoryRead);

const Ratio kFirstPage{"`P_hidir01_diranzeige`, first page of 20,000 files, to a bare read",
                       "chooserFirstPage", "bareDirectoryRead", 5};

}  // namespace
}  // namespace bench
