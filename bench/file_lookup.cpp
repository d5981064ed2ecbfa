// Finding a file by a name in another case, or finding that there is none, in a crowded folder and
// in one with a few files.
#include <fstream>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/context.h"
#include "bench/bench.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/runtime/paths.h"

namespace bench {
namespace {

constexpr int kFew = 5;
constexpr int kMany = 5000;

// A group file and a table beside `count` other files.
std::filesystem::path folderWith(int count) {
  return dataSet("lookup" + std::to_string(count), [count](const std::filesystem::path& data) {
    const std::filesystem::path folder = data / "stamm";
    platform::KeyedFileWriter group(folder / "IV681.PG1", {"1-10"});
    group.add(bufferOf(B_String(u"IV68").padded(40)));
    group.finish();
    std::ofstream(folder / "WUT.DAT") << ' ';
    for (int number = 0; number < count; ++number) {
      std::ofstream(folder / ("OTHER" + std::to_string(100000 + number) + ".DAT")) << ' ';
    }
  });
}

void openKeyedFile(benchmark::State& state, const B_String& name) {
  const Workbench workbench(folderWith(static_cast<int>(state.range(0))));
  const B_String path = z6hi::masterDataPath(name);
  z6hi::KeyedFile file;
  const short expected = file.open(path);
  file.close();
  while (state.KeepRunning()) {
    if (file.open(path) != expected) state.SkipWithError("the open changed its status");
    file.close();
  }
}

void findPlainFile(benchmark::State& state, const B_String& name) {
  const Workbench workbench(folderWith(static_cast<int>(state.range(0))));
  const B_String path = z6hi::masterDataPath(name);
  const B_String expected = B_dpath(path);
  while (state.KeepRunning()) {
    if (B_dpath(path) != expected) state.SkipWithError("the answer changed");
  }
}

void keyedOtherCase(benchmark::State& state) { openKeyedFile(state, u"iv681.pg1 "); }
void keyedMissing(benchmark::State& state) { openKeyedFile(state, u"IV691.PG1 "); }
void plainOtherCase(benchmark::State& state) { findPlainFile(state, u"wut.dat"); }
void plainMissing(benchmark::State& state) { findPlainFile(state, u"WUT.DTA"); }
BENCHMARK(keyedOtherCase)->Arg(kFew)->Arg(kMany);
BENCHMARK(keyedMissing)->Arg(kFew)->Arg(kMany);
BENCHMARK(plainOtherCase)->Arg(kFew)->Arg(kMany);
BENCHMARK(plainMissing)->Arg(kFew)->Arg(kMany);

const Ratio kRatios[] = {
    {"Opening a keyed file by a name in another case, 5,000 other files to a few",
     "keyedOtherCase/5000", "keyedOtherCase/5", 1.5},
    {"Opening a missing keyed file, 5,000 other files to a few", "keyedMissing/5000",
     "keyedMissing/5", 1.5},
    {"`B_dpath`, a name in another case, 5,000 other files to a few", "plainOtherCase/5000",
     "plainOtherCase/5", 1.5},
    {"`B_dpath`, a missing name, 5,000 other files to a few", "plainMissing/5000", "plainMissing/5",
     1.5}};

}  // namespace
}  // namespace bench
