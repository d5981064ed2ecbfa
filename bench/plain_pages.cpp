// The sash-system help and the record manager beneath it, against the floor and against size.
#include <chrono>
#include <thread>

#include "Z6Hi/selection/HIPRFFLS.h"
#include "bench/bench.h"
#include "bench/floor.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/records/record_manager.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "tests/support/Program.h"

namespace bench {
namespace {

// Handed to the help as well as to the bare window, so both sides of a ratio show ten rows.
constexpr short kRows = 10;
constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;
// All numbers up to 1000000 + 999999 have seven digits, so the text order of the codes is their
// numeric order.
constexpr int kFirstNumber = 1000000;
constexpr char kDescription[] = "Dreh-Kipp-Flügel mit Rundbogen";

std::filesystem::path fileOf(const std::filesystem::path& data) { return data / "stamm/IV684.SH4"; }

// The list starts in the middle of the file, so that finding the place is part of the time.
std::vector<double> playHelp(Workbench& workbench, int count, const std::string& keys) {
  // With 1,000 records this is DK1000500, the code that the bare window writes too; with 1,000,000
  // it is DK1500000.
  const B_String current = u"DK" + B_Str(kFirstNumber + count / 2).trim();
  return workbench.play(keys, [&] {
    short x = 100;
    short y = 50;
    short flag = 0;
    z6hi::F_f1fs_holz(u"IV68", u"", current, x, y, kRows, 10, flag);
  });
}

// Takes entry 0 of the times that play gives, while pageTurn sends one key more and takes entry 1.
// UseManualTime makes that entry the whole measurement; the rest of the run is not counted.
void firstPage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Workbench workbench(sashSystems(count));
  while (state.KeepRunning()) state.SetIterationTime(playHelp(workbench, count, "esc").at(0));
}
BENCHMARK(firstPage)->Arg(kSmall)->Arg(kLarge)->UseManualTime();

void pageTurn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Workbench workbench(sashSystems(count));
  while (state.KeepRunning()) state.SetIterationTime(playHelp(workbench, count, "pgdn esc").at(1));
}
BENCHMARK(pageTurn)->Arg(kSmall)->Arg(kLarge)->UseManualTime();

void bareFirstPage(benchmark::State& state) {
  const std::filesystem::path file = fileOf(sashSystems(kSmall));
  BareWindow window(kRows, "DK1000500", kDescription);
  while (state.KeepRunning()) {
    // A new cursor in every iteration, so that opening the file belongs to the floor of a first
    // page. It reads 11 records for the 10 rows.
    BareCursor(file).read(kRows + 1);
    window.paintFrame();
    window.paintRows();
  }
}
BENCHMARK(bareFirstPage);

void barePageTurn(benchmark::State& state) {
  // Opened before the loop, unlike in bareFirstPage, since a page turn finds its file open and its
  // frame painted.
  BareCursor cursor(fileOf(sashSystems(kSmall)));
  BareWindow window(kRows, "DK1000500", kDescription);
  while (state.KeepRunning()) {
    cursor.read(kRows + 1);
    window.paintRows();
  }
}
BENCHMARK(barePageTurn);

void getNextRun(benchmark::State& state) {
  B_String block;
  B_String key = platform::fromUtf8(fileOf(sashSystems(kSmall)).native());
  B_String record = B_Space(1000);
  // The open takes the file's path in the key argument. The argument is then refilled with 16
  // blanks, room enough for key 0, which spans positions 1-15.
  P_btrvfar(btr::kOpen, block, {}, key, 0);
  key = B_Space(16);
  while (state.KeepRunning()) {
    int count = 0;
    // The first status other than kOk ends the run, be it the end of the file or a failure. Only
    // the count tells the two apart.
    for (short operation = btr::kGetFirst;
         P_btrvfar(operation, block, bufferOf(record), key, 0).status == btr::kOk;
         operation = btr::kGetNext) {
      ++count;
    }
    if (count != kSmall) state.SkipWithError("the run ended early");
  }
  P_btrvfar(btr::kClose, block, {}, key, 0);
}
BENCHMARK(getNextRun);

void bareRun(benchmark::State& state) {
  BareCursor cursor(fileOf(sashSystems(kSmall)));
  while (state.KeepRunning()) cursor.read(kSmall);
}
BENCHMARK(bareRun);

double mebibytesOnLargeFile() {
  const auto outcome = z6hi::Program({z6hi::hostProgram(), "open", "F_f1fs_holz", "--keys",
                                      "pgdn pgdn pgup enter", "--data", sashSystems(kLarge)})
                           .wait();
  // A host that stopped early would report a small peak and pass the limit, so the output must
  // show that a DK code was chosen.
  if (outcome.output.find("value = \"DK") == std::string::npos) {
    throw std::runtime_error(outcome.output);
  }
  return static_cast<double>(outcome.peakKibibytes) / 1024;
}

double idlePercentOfACore() {
  constexpr std::chrono::seconds kWatched(3);
  // Declared before the host, so that the host is destroyed first and its display outlives it.
  const z6hi::VirtualDisplay display;
  const z6hi::Program host({display.variable(), z6hi::hostProgram(), "open", "F_f1fs_holz"});
  display.awaitHostWindow();
  // Leaves the work of starting out of the measurement. Of the three seconds watched after it,
  // 0.06 seconds of processor time make 2 percent.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = host.secondsUsed();
  std::this_thread::sleep_for(kWatched);
  return 100 * (host.secondsUsed() - before) / kWatched.count();
}

const Figure kMemory{"The host on 1,000,000 sash systems, peak MiB", mebibytesOnLargeFile, 40};
const Figure kIdle{"A window that waits for a key, % of a core", idlePercentOfACore, 2};
const Ratio kRatios[] = {
    {"`F_f1fs_holz`, first page, to the floor", kPlainPage, "bareFirstPage", 3},
    {"`F_f1fs_holz`, page turn, to the floor", "pageTurn/1000", "barePageTurn", 3},
    {"First page, 1,000,000 records to 1,000", "firstPage/1000000", kPlainPage, 1.2},
    {"Page turn, 1,000,000 records to 1,000", "pageTurn/1000000", "pageTurn/1000", 1.2},
    {"A run of get-next to the bare cursor", "getNextRun", "bareRun", 3}};

}  // namespace

// Each record is 116 characters: the number 25, a code padded to 11, the number 0, a blank and the
// description padded to 100. The key covers the first three parts; as only the code varies,
// records are added in key order. The count is part of the data set's name, which keeps the two
// sizes apart.
std::filesystem::path sashSystems(int count) {
  return dataSet("sash" + std::to_string(count), [count](const std::filesystem::path& data) {
    const B_String tail = B_mkiS(0) + u" " + platform::fromUtf8(kDescription).padded(100);
    platform::KeyedFileWriter file(fileOf(data), {"1-2 number, 3-13, 14-15 number"});
    for (int i = 0; i < count; ++i) {
      const B_String record =
          B_mkiS(25) + (u"DK" + B_Str(kFirstNumber + i).trim()).padded(11) + tail;
      file.add(bufferOf(record));
    }
    file.finish();
  });
}

}  // namespace bench
