// Speed is stated as ratios between benchmarks of one run, each with a bound.
//
//   BENCHMARK(largeList);
//   BENCHMARK(smallList);
//   const Ratio kGrowth{"Ten times the entries", "largeList", "smallList", 15};
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/catalogue.h"
#include "platform/screen/Script.h"

namespace bench {

// Declares that the benchmark `measured` may take at most `bound` times as long as `reference`.
// The names are those of the benchmark functions, with "/" and the argument where they have one.
struct Ratio {
  Ratio(std::string what, std::string measured, std::string reference, double bound);
};

// Declares a figure that is no ratio of times. These are measured first, while the process is
// small.
struct Figure {
  Figure(std::string what, std::function<double()> measure, double bound);
};

// A data directory with an empty folder "stamm", filled by `make` the first time that `name` is
// asked for and kept until the run ends.
std::filesystem::path dataSet(const std::string& name,
                              const std::function<void(const std::filesystem::path&)>& make);

// The platform on a data directory, driven by a script. Only one may exist at a time.
class Workbench {
 public:
  explicit Workbench(const std::filesystem::path& data) : suite_(script_, data) {}

  // Plays the keys to `call` and takes its dialogs down. Returns, for each key, the seconds until
  // the screen waited for it: since the call for the first key, since the key before for the
  // others.
  std::vector<double> play(const std::string& keys, const std::function<void()>& call);

 private:
  platform::Script script_;
  host::SampleSuite suite_;
};

// The data set with `count` wood sash systems in group "IV68", and the time that F_f1fs_holz takes
// on it from the call to the first page of ten rows: the yardstick for plain pages.
std::filesystem::path sashSystems(int count);
inline constexpr char kPlainPage[] = "firstPage/1000";

}  // namespace bench
