// Finding a file by a name in another case, or finding that there is none: in a crowded folder and
// in one with a few files, right after a write beside the name, in a folder that another process
// keeps changing, and in many folders in turn.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/context.h"
#include "bench/bench.h"
#include "platform/paths/paths.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/runtime/code_page.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFew = 5;
constexpr int kSome = 50;
constexpr int kMany = 5000;
constexpr int kFolders = 64;
constexpr int kFilesOfEachFolder = 1000;

void addOtherFiles(const fs::path& folder, int count) {
  for (int number = 0; number < count; ++number) {
    std::ofstream(folder / ("OTHER" + std::to_string(100000 + number) + ".DAT")) << ' ';
  }
}

// A group file and a table beside `count` other files. The group file may lie in a folder of its
// own below them instead.
fs::path folderWith(int count, const std::string& name = "lookup",
                    const fs::path& groupFolder = {}) {
  return dataSet(name + std::to_string(count), [count, groupFolder](const fs::path& data) {
    const fs::path folder = data / "stamm";
    fs::create_directories(folder / groupFolder);
    platform::KeyedFileWriter group(folder / groupFolder / "IV681.PG1", {"1-10"});
    group.add(bufferOf(B_String(u"IV68").padded(40)));
    group.finish();
    std::ofstream(folder / "WUT.DAT") << ' ';
    addOtherFiles(folder, count);
  });
}

std::string folderName(int number) {
  return "D" + std::to_string(number / 10) + std::to_string(number % 10);
}

// Folders D00 to D63 of the master data, each with a table beside a thousand other files.
fs::path manyFolders() {
  return dataSet("folders", [](const fs::path& data) {
    for (int number = 0; number < kFolders; ++number) {
      const fs::path folder = data / "stamm" / folderName(number);
      fs::create_directory(folder);
      std::ofstream(folder / "WUT.DAT") << ' ';
      addOtherFiles(folder, kFilesOfEachFolder);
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

// The names that the suite asks for: in lower case, with a closing blank.
void keyedOtherCase(benchmark::State& state) { openKeyedFile(state, u"iv681.pg1 "); }
void keyedMissing(benchmark::State& state) { openKeyedFile(state, u"iv691.pg1 "); }
void plainOtherCase(benchmark::State& state) { findPlainFile(state, u"wut.dat"); }
void plainMissing(benchmark::State& state) { findPlainFile(state, u"WUT.DTA"); }
BENCHMARK(keyedOtherCase)->Arg(kFew)->Arg(kMany);
BENCHMARK(keyedMissing)->Arg(kFew)->Arg(kMany);
BENCHMARK(plainOtherCase)->Arg(kFew)->Arg(kMany);
BENCHMARK(plainMissing)->Arg(kFew)->Arg(kMany);

// What a careful program does to find that a file is missing: one open of the path.
void bareMissing(benchmark::State& state) {
  const Workbench workbench(folderWith(static_cast<int>(state.range(0))));
  const fs::path path = platform::resolvePath(z6hi::masterDataPath(u"iv691.pg1 "));
  while (state.KeepRunning()) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      state.SkipWithError("the file is there");
    }
  }
}
BENCHMARK(bareMissing)->Arg(kMany);

using Clock = std::chrono::steady_clock;

// Seconds that a name in another case and a missing name take in `folder` of the master data.
double timePair(benchmark::State& state, const B_String& folder) {
  const B_String path = z6hi::masterDataPath(folder);
  const Clock::time_point start = Clock::now();
  const bool found = B_dpath(path + u"wut.dat ") == u"WUT.DAT";
  const bool missing = B_dpath(path + u"wut.dta ").empty();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!found || !missing) state.SkipWithError("a wrong answer");
  return seconds;
}

// Times the pair of lookups in `folder`, each time after `before`. The folders are read once
// first, so that the number of rounds is chosen by the lookups alone.
void timeLookups(
    benchmark::State& state, const std::function<B_String()>& folder,
    const std::function<void()>& before = [] {}, int folders = 1) {
  for (int turn = 0; turn < folders; ++turn) B_dpath(z6hi::masterDataPath(folder() + u"wut.dat"));
  while (state.KeepRunning()) {
    const B_String next = folder();
    before();
    state.SetIterationTime(timePair(state, next));
  }
}

// A round of lookups goes on for a while, so that a folder that another process changes now and
// then is changed during it; a round counts the mean time of its lookups.
constexpr auto kRound = std::chrono::milliseconds(100);
constexpr int kRounds = 3;

void timeRoundsOfLookups(benchmark::State& state) {
  timePair(state, {});
  while (state.KeepRunning()) {
    double seconds = 0;
    int pairs = 0;
    for (const Clock::time_point end = Clock::now() + kRound; Clock::now() < end; ++pairs) {
      seconds += timePair(state, {});
    }
    state.SetIterationTime(seconds / pairs);
  }
}

// Each pair of lookups follows a write transaction on the group file, which creates and deletes
// the file's journal: beside the names, or in a folder below them. A write waits for the disk, and
// what the lookups meet after that wait is the same in both; only the journal beside them differs.
void timeLookupsAfterWrite(benchmark::State& state, const fs::path& data,
                           const B_String& groupFile) {
  const Workbench workbench(data);
  z6hi::KeyedFile group;
  B_String record = B_Space(40);
  B_String key;
  if (group.open(z6hi::masterDataPath(groupFile)) != btr::kOk ||
      group.read(btr::kGetFirst, bufferOf(record), key) != btr::kOk) {
    state.SkipWithError("no group file");
    return;
  }
  timeLookups(
      state, [] { return B_String(); },
      [&] {
        if (P_btrvfar(btr::kUpdate, group.positionBlock(), bufferOf(record), key, 0).status !=
            btr::kOk) {
          state.SkipWithError("the write failed");
        }
      });
}
void lookupsAfterWrite(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  timeLookupsAfterWrite(state, folderWith(count, "written"), u"IV681.PG1");
}
void lookupsAfterWriteBelow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  timeLookupsAfterWrite(state, folderWith(count, "writtenBelow", "GRUPPEN"), u"GRUPPEN\\IV681.PG1");
}
// A write waits for the disk, so a run of them is kept short.
BENCHMARK(lookupsAfterWrite)->Arg(kSome)->Arg(kMany)->Iterations(300)->UseManualTime();
BENCHMARK(lookupsAfterWriteBelow)->Arg(kMany)->Iterations(300)->UseManualTime();

// Another workstation that changes files until it is dropped: it makes step number n with
// `change(n)`, after a wait of `pause(n)` milliseconds.
class OtherStation {
 public:
  OtherStation(const std::function<int(int)>& pause, const std::function<void(int)>& change) {
    if (::pipe(stop_.data()) != 0) throw std::runtime_error("no pipe");
    child_ = ::fork();
    if (child_ == 0) {
      ::close(stop_[1]);
      pollfd stop{stop_[0], POLLIN, 0};
      for (int step = 0; ::poll(&stop, 1, pause(step)) == 0; ++step) change(step);
      ::_exit(0);
    }
    ::close(stop_[0]);
  }
  OtherStation(const OtherStation&) = delete;
  OtherStation& operator=(const OtherStation&) = delete;
  ~OtherStation() {
    ::close(stop_[1]);
    ::waitpid(child_, nullptr, 0);
  }

 private:
  std::array<int, 2> stop_{-1, -1};
  pid_t child_ = -1;
};

// Creates, renames and deletes a file in `folder` every 25 to 50 ms.
OtherStation busyNeighbourIn(const fs::path& folder) {
  const std::string created = (folder / "NEW.TMP").native();
  const std::string renamed = (folder / "OLD.TMP").native();
  return {[](int step) { return 25 + step * 7 % 26; },
          [=](int step) {
            switch (step % 3) {
              case 0:
                ::close(::open(created.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
                break;
              case 1:
                ::rename(created.c_str(), renamed.c_str());
                break;
              default:
                ::unlink(renamed.c_str());
            }
          }};
}

// Creates and deletes a file in `folder` without a pause.
OtherStation floodIn(const fs::path& folder) {
  const std::string name = (folder / "FLOOD.TMP").native();
  return {[](int) { return 0; },
          [=](int) {
            ::close(::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            ::unlink(name.c_str());
          }};
}

constexpr auto kApart = std::chrono::milliseconds(10);

// Pairs of lookups 10 ms apart in the master data, whose folder is kept, as is the folder beside
// it in `data`, "BESIDE".
void timeLookupsApart(benchmark::State& state) {
  B_dpath(z6hi::masterDataPath(u"beside\\wut.dat"));
  timeLookups(
      state, [] { return B_String(); }, [] { std::this_thread::sleep_for(kApart); });
}

fs::path foldersSideBySide() {
  return dataSet("sideBySide", [](const fs::path& data) {
    const fs::path folder = data / "stamm";
    std::ofstream(folder / "WUT.DAT") << ' ';
    addOtherFiles(folder, kSome);
    fs::create_directory(folder / "BESIDE");
  });
}

void lookupsApart(benchmark::State& state) {
  const Workbench workbench(foldersSideBySide());
  timeLookupsApart(state);
}
BENCHMARK(lookupsApart)->Iterations(50)->UseManualTime();

void lookupsApartBesideFlood(benchmark::State& state) {
  const fs::path data = foldersSideBySide();
  const Workbench workbench(data);
  B_dpath(z6hi::masterDataPath(u"beside\\wut.dat"));
  const OtherStation flood = floodIn(data / "stamm" / "BESIDE");
  // The first lookups meet the notices queued so far.
  std::this_thread::sleep_for(kApart);
  timePair(state, {});
  timeLookupsApart(state);
}
BENCHMARK(lookupsApartBesideFlood)->Iterations(50)->UseManualTime();

void quietRoundsOfLookups(benchmark::State& state) {
  const Workbench workbench(folderWith(kMany));
  timeRoundsOfLookups(state);
}
BENCHMARK(quietRoundsOfLookups)->Iterations(kRounds)->UseManualTime();

void lookupsInBusyFolder(benchmark::State& state) {
  const fs::path data = folderWith(kMany, "busy");
  const Workbench workbench(data);
  const OtherStation neighbour = busyNeighbourIn(data / "stamm");
  timeRoundsOfLookups(state);
}
BENCHMARK(lookupsInBusyFolder)->Iterations(kRounds)->UseManualTime();

void lookupsInOneFolder(benchmark::State& state) {
  const Workbench workbench(manyFolders());
  timeLookups(state, [] { return platform::fromUtf8(folderName(0) + "/"); });
}
BENCHMARK(lookupsInOneFolder)->UseManualTime();

void lookupsInFoldersInTurn(benchmark::State& state) {
  const Workbench workbench(manyFolders());
  int turn = 0;
  timeLookups(
      state, [&] { return platform::fromUtf8(folderName(turn++ % kFolders) + "/"); }, [] {},
      kFolders);
}
BENCHMARK(lookupsInFoldersInTurn)->UseManualTime();

const Ratio kRatios[] = {
    {"Opening a keyed file by a name in another case, 5,000 other files to a few",
     "keyedOtherCase/5000", "keyedOtherCase/5", 1.5},
    {"Opening a missing keyed file, 5,000 other files to a few", "keyedMissing/5000",
     "keyedMissing/5", 1.5},
    {"Opening a missing keyed file, to a failed open of the system", "keyedMissing/5000",
     "bareMissing/5000", 3},
    {"`B_dpath`, a name in another case, 5,000 other files to a few", "plainOtherCase/5000",
     "plainOtherCase/5", 1.5},
    {"`B_dpath`, a missing name, 5,000 other files to a few", "plainMissing/5000", "plainMissing/5",
     1.5},
    {"Lookups right after a write beside them, 5,000 other files to 50", "lookupsAfterWrite/5000",
     "lookupsAfterWrite/50", 1.5},
    {"Lookups right after a write beside them, to one in a folder below, 5,000 other files",
     "lookupsAfterWrite/5000", "lookupsAfterWriteBelow/5000", 1.5},
    {"Lookups in 5,000 files that another process changes, to a quiet folder",
     "lookupsInBusyFolder", "quietRoundsOfLookups", 3},
    {"Lookups in 64 folders of 1,000 files in turn, to one of them", "lookupsInFoldersInTurn",
     "lookupsInOneFolder", 1.5},
    {"Lookups 10 ms apart beside a kept folder that another process changes without a pause, to "
     "the same alone",
     "lookupsApartBesideFlood", "lookupsApart", 3}};

}  // namespace
}  // namespace bench
