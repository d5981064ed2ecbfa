// Lookups past what the folder index keeps: rounds over more folders than it holds, against a
// program that reads the folder and compares each name at every lookup; and what a kept name costs.
#include <dirent.h>
#include <malloc.h>
#include <strings.h>

#include <cstring>
#include <fstream>

#include "bench/bench.h"
#include "platform/paths/paths.h"
#include "platform/runtime/code_page.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFilesOfEachFolder = 200;
constexpr int kLargeRound = 1'100;
constexpr int kWideRound = 2'500;
constexpr int kWidestRound = 10'000;
constexpr int kTinyFolder = 2;

// Folders F0000 ... each holding WUT.DAT beside other files, `files` in all.
fs::path foldersOf(int folders, int files) {
  const std::string name = "round" + std::to_string(folders) + "x" + std::to_string(files);
  return dataSet(name,
                 [&](const fs::path& data) {
                   for (int folder = 0; folder < folders; ++folder) {
                     const fs::path path = data / "stamm" / ("F" + std::to_string(10'000 + folder));
                     fs::create_directory(path);
                     std::ofstream(path / "WUT.DAT") << ' ';
                     for (int file = 1; file < files; ++file) {
                       std::ofstream(path / ("OTHER" + std::to_string(100'000 + file) + ".DAT"))
                           << ' ';
                     }
                   }
                 }) /
         "stamm";
}

std::vector<std::string> folderPaths(const fs::path& data, int folders) {
  std::vector<std::string> paths;
  paths.reserve(folders);
  for (int folder = 0; folder < folders; ++folder) {
    paths.push_back((data / ("F" + std::to_string(10'000 + folder))).native() + "/");
  }
  return paths;
}

// What a careful program does without an index: reads the folder and takes the name itself, or
// else the lowest that differs only in case.
std::string bareLookUp(const std::string& folder, const char* name) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return {};
  std::string found;
  while (const dirent* entry = ::readdir(directory)) {
    if (std::strcmp(entry->d_name, name) == 0) {
      found = entry->d_name;
      break;
    }
    if (::strcasecmp(entry->d_name, name) == 0 && (found.empty() || found > entry->d_name)) {
      found = entry->d_name;
    }
  }
  ::closedir(directory);
  return found;
}

// Asks for a name in another case in each folder in turn, as the suite asks: in lower case, with
// a closing blank. A round is taken first, so that what is kept is what the rounds keep.
template <class LookUp>
void roundOfLookups(benchmark::State& state, int folders, int files, LookUp&& lookUp) {
  const std::vector<std::string> paths = folderPaths(foldersOf(folders, files), folders);
  std::size_t turn = 0;
  for (const std::string& path : paths) lookUp(path);
  for (auto _ : state) {
    if (!lookUp(paths[turn++ % paths.size()])) state.SkipWithError("a wrong answer");
  }
}

void indexedRound(benchmark::State& state, int folders, int files) {
  roundOfLookups(state, folders, files, [](const std::string& folder) {
    return platform::resolvePath(platform::fromUtf8(folder) + u"wut.dat ").filename() == "WUT.DAT";
  });
}

void bareRound(benchmark::State& state, int folders, int files) {
  roundOfLookups(state, folders, files, [](const std::string& folder) {
    return bareLookUp(folder, "wut.dat") == "WUT.DAT";
  });
}

void largeRound(benchmark::State& state) { indexedRound(state, kLargeRound, kFilesOfEachFolder); }
void bareLargeRound(benchmark::State& state) { bareRound(state, kLargeRound, kFilesOfEachFolder); }
void wideRound(benchmark::State& state) { indexedRound(state, kWideRound, kTinyFolder); }
void bareWideRound(benchmark::State& state) { bareRound(state, kWideRound, kTinyFolder); }
void widestRound(benchmark::State& state) { indexedRound(state, kWidestRound, kTinyFolder); }
void bareWidestRound(benchmark::State& state) { bareRound(state, kWidestRound, kTinyFolder); }
BENCHMARK(largeRound);
BENCHMARK(bareLargeRound);
BENCHMARK(wideRound);
BENCHMARK(bareWideRound);
BENCHMARK(widestRound);
BENCHMARK(bareWidestRound);

const Ratio kRatios[] = {{"A round over 1,100 folders of 200 files, to a program without an index",
                          "largeRound", "bareLargeRound", 0.5},
                         {"A round over 2,500 folders of 2 files, to a program without an index",
                          "wideRound", "bareWideRound", 1.5},
                         {"A round over 10,000 folders of 2 files, to a program without an index",
                          "widestRound", "bareWidestRound", 1.5}};

std::size_t heapInUse() {
  const struct mallinfo2 heap = ::mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// The heap that 500 folders of 200 files take when they are kept, by kept name.
double bytesOfAKeptName() {
  constexpr int kFolders = 500;
  std::vector<std::string> paths =
      folderPaths(foldersOf(kLargeRound, kFilesOfEachFolder), kFolders);
  std::vector<B_String> names;
  names.reserve(paths.size());
  for (const std::string& path : paths) names.push_back(platform::fromUtf8(path) + u"wut.dat");
  const std::size_t before = heapInUse();
  for (const B_String& name : names) platform::resolvePath(name);
  const std::size_t after = heapInUse();
  return static_cast<double>(after - before) / (kFolders * kFilesOfEachFolder);
}
const Figure kNameBytes{"Bytes of the heap a kept name, 500 folders of 200 files", bytesOfAKeptName,
                        64};

}  // namespace
}  // namespace bench
