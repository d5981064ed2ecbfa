// z6hi-bench [--benchmark_filter=REGEX] [--benchmark_list_tests]: prints each row of the speed
// table, a ratio or a figure, beside its bound, and exits with 1 when one is missed. A filter
// chooses the rows whose description or either half it finds, or with a leading "-" the others, and
// runs both halves of each; the list shows the rows that would run.
#include "bench/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include "tests/support/TemporaryDirectory.h"

namespace bench {
namespace {

// A row that divides the time of one benchmark by that of another. Both halves are named as
// FastestRuns names them, with any argument after a slash.
struct DeclaredRatio {
  std::string what, measured, reference;
  double bound;
};

struct DeclaredFigure {
  std::string what;
  std::function<double()> measure;
  double bound;
};

template <class Declared>
std::vector<Declared>& declared() {
  // One list for each type, created on first use, so a row declared during the static
  // initialization of another source finds it ready.
  static std::vector<Declared> all;
  return all;
}

// Keeps the fastest repetition of each benchmark: the one that the machine disturbed least.
class FastestRuns : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield aggregates such as mean and median, which are no runs of their own.
      // A benchmark that only fails gets no entry here, and secondsOf reports that.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string& argument = run.run_name.args;
      // Built from function and argument alone, since the library's full name also carries
      // settings such as the minimum time, which the declared names leave out.
      const std::string name =
          run.run_name.function_name + (argument.empty() ? "" : "/" + argument);
      const double taken = run.real_accumulated_time / static_cast<double>(run.iterations);
      // The first run inserts its time; for later ones try_emplace leaves the entry alone and
      // returns it, and the next line lowers it if they were faster.
      double& fastest = seconds.try_emplace(name, taken).first->second;
      fastest = std::min(fastest, taken);
    }
  }

  std::map<std::string, double> seconds;
};

bool printRow(const std::string& what, double value, double bound, const std::string& detail) {
  // Compares the unrounded value: 1.004 against a bound of 1 is printed as 1.00 and still missed.
  const bool holds = value <= bound;
  std::printf("| %s | %.2f | %g | %s | %s |\n", what.c_str(), value, bound,
              holds ? "holds" : "MISSED", detail.c_str());
  // Shows the row at once even when the output goes to a pipe, as the next measurement may take a
  // while.
  std::fflush(stdout);
  return holds;
}

std::string milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000);
  return text;
}

// The rows that the filter of the command line chooses, all of them without one.
class Choice {
 public:
  explicit Choice(std::string filter) {
    if (filter.empty() || filter == "all") return;
    isInverted_ = filter.starts_with('-');
    if (isInverted_) filter.erase(0, 1);
    pattern_.emplace(filter, std::regex::extended | std::regex::nosubs);
  }

  bool isEverything() const { return !pattern_; }

  bool operator()(std::initializer_list<std::string_view> texts) const {
    if (!pattern_) return true;
    const bool isFound = std::ranges::any_of(texts, [&](std::string_view text) {
      return std::regex_search(text.begin(), text.end(), *pattern_);
    });
    // A plain filter needs a match in one of the texts, an inverted one needs all of them to be
    // without a match. "-Trim" therefore drops a ratio even if only its reference contains "Trim".
    return isFound != isInverted_;
  }

 private:
  std::optional<std::regex> pattern_;
  bool isInverted_ = false;
};

bool isChosen(const Choice& chosen, const DeclaredFigure& figure) { return chosen({figure.what}); }

bool isChosen(const Choice& chosen, const DeclaredRatio& ratio) {
  return chosen({ratio.what, ratio.measured, ratio.reference});
}

bool anyIsChosen(const Choice& chosen) {
  const auto isChosenRow = [&](const auto& row) { return isChosen(chosen, row); };
  return std::ranges::any_of(declared<DeclaredFigure>(), isChosenRow) ||
         std::ranges::any_of(declared<DeclaredRatio>(), isChosenRow);
}

// The benchmark filter that runs exactly the halves of the chosen ratios, or none when no ratio is
// chosen. A name without its argument leaves out the benchmarks of that function that have one.
std::optional<std::string> benchmarksOf(const Choice& chosen) {
  // The library takes an empty filter as a request for every benchmark.
  if (chosen.isEverything()) return "";
  // A set, because several ratios may share a half that need run only once.
  std::set<std::string> names;
  for (const DeclaredRatio& ratio : declared<DeclaredRatio>()) {
    if (isChosen(chosen, ratio)) names.insert({ratio.measured, ratio.reference});
  }
  // An empty string would run everything here, hence the separate value for nothing to run.
  if (names.empty()) return std::nullopt;
  std::string alternatives;
  for (const std::string& name : names) {
    if (!alternatives.empty()) alternatives += '|';
    // Puts a backslash before each special character, so that "f(1)" is sought as it stands and
    // not as a group.
    alternatives += std::regex_replace(name, std::regex(R"([\\^$.|?*+()[\]{}])"), R"(\$&)");
  }
  // The tail admits the settings that the library appends: "Trim/8" finds
  // "Trim/8/min_time:0.030/repeats:12" but not "Trim/80".
  return "^(" + alternatives + ")(/[a-z_]+(:[0-9.]+)?)*$";
}

void listRows(const Choice& chosen) {
  std::printf("| what | measured | to | at most |\n|---|---|---|---|\n");
  for (const DeclaredFigure& figure : declared<DeclaredFigure>()) {
    if (isChosen(chosen, figure))
      std::printf("| %s | | | %g |\n", figure.what.c_str(), figure.bound);
  }
  for (const DeclaredRatio& ratio : declared<DeclaredRatio>()) {
    if (!isChosen(chosen, ratio)) continue;
    std::printf("| %s | %s | %s | %g |\n", ratio.what.c_str(), ratio.measured.c_str(),
                ratio.reference.c_str(), ratio.bound);
  }
}

double secondsOf(const FastestRuns& runs, const std::string& name, const DeclaredRatio& ratio) {
  const auto run = runs.seconds.find(name);
  if (run == runs.seconds.end()) {
    throw std::runtime_error("the row \"" + ratio.what + "\" needs " + name +
                             ", which did not run or failed");
  }
  return run->second;
}

bool measureAll(const Choice& chosen) {
  std::printf("| what | measured | at most | | times |\n|---|---|---|---|---|\n");
  bool allHold = true;
  for (const DeclaredFigure& figure : declared<DeclaredFigure>()) {
    if (isChosen(chosen, figure))
      allHold &= printRow(figure.what, figure.measure(), figure.bound, "");
  }
  const std::optional<std::string> benchmarks = benchmarksOf(chosen);
  if (!benchmarks) return allHold;
  FastestRuns runs;
  // Runs all halves before the first ratio is printed, since both times of a row must be known and
  // the runs are interleaved.
  benchmark::RunSpecifiedBenchmarks(&runs, *benchmarks);
  for (const DeclaredRatio& ratio : declared<DeclaredRatio>()) {
    if (!isChosen(chosen, ratio)) continue;
    const double time = secondsOf(runs, ratio.measured, ratio);
    const double yardstick = secondsOf(runs, ratio.reference, ratio);
    // 3 ms against 2 ms gives 1.5, which holds for a bound of 1.5 or more.
    allHold &= printRow(ratio.what, time / yardstick, ratio.bound,
                        milliseconds(time) + " to " + milliseconds(yardstick));
  }
  return allHold;
}

// Takes --benchmark_list_tests out of the words, as the rows are listed here in place of the
// benchmarks, and says whether it asks for the list.
bool takeListRequest(std::vector<std::string>& words) {
  constexpr std::string_view kFlag = "--benchmark_list_tests";
  bool isAsked = false;
  std::erase_if(words, [&](const std::string& word) {
    if (!word.starts_with(kFlag)) return false;
    const std::string_view value = std::string_view(word).substr(kFlag.size());
    // A longer flag that merely begins the same way stays in the list for the library to judge.
    if (!value.empty() && !value.starts_with('=')) return false;
    // Any other value, such as "=false", is taken out too but asks for no list. With several such
    // words the last one decides.
    isAsked = value.empty() || value == "=true" || value == "=1" || value == "=yes";
    return true;
  });
  return isAsked;
}

}  // namespace

Ratio::Ratio(std::string what, std::string measured, std::string reference, double bound) {
  declared<DeclaredRatio>().push_back(
      {std::move(what), std::move(measured), std::move(reference), bound});
}

Figure::Figure(std::string what, std::function<double()> measure, double bound) {
  declared<DeclaredFigure>().push_back({std::move(what), std::move(measure), bound});
}

std::filesystem::path dataSet(const std::string& name,
                              const std::function<void(const std::filesystem::path&)>& make) {
  static const z6hi::TemporaryDirectory kAllSets;
  std::filesystem::path directory = kAllSets.path() / name;
  // True only when the directory is new, so `make` runs on the first request for a name, and later
  // requests share the files it made.
  if (std::filesystem::create_directories(directory / "stamm")) make(directory);
  return directory;
}

// Plays `keys` into `call` and returns the seconds between observations: the first counts from the
// start of the call, each further one from the observation before it. Three observed canvases give
// three times.
std::vector<double> Workbench::play(const std::string& keys, const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> seconds;
  Clock::time_point since;
  script_.add(keys);
  script_.observe([&](const platform::Canvas& /*canvas*/) {
    seconds.push_back(std::chrono::duration<double>(Clock::now() - since).count());
    // Read anew after the push, so that storing a time is not charged to the next one.
    since = Clock::now();
  });
  since = Clock::now();
  call();
  // The observer refers to local variables and must be gone before they are.
  script_.observe({});
  // Unread keys mean that the call ended before the script did, so the times would not belong to
  // the intended course.
  if (script_.remaining() > 0) throw std::runtime_error("keys were left unread: " + keys);
  while (suite_.layer().dialogCount() > 0) suite_.layer().RemoveDialog();
  return seconds;
}

}  // namespace bench

int main(int argc, char** argv) {
  // Interleaving spreads a slow spell of the machine over both sides of a ratio.
  std::vector<std::string> words = {argv[0], "--benchmark_repetitions=12",
                                    "--benchmark_min_time=0.03",
                                    "--benchmark_enable_random_interleaving=true"};
  // Words of the command line follow the defaults, and the library lets the last setting of a flag
  // win.
  words.insert(words.end(), argv + 1, argv + argc);
  // Must come before the pointers are collected, because it removes strings from the vector that
  // they point into.
  const bool isListing = bench::takeListRequest(words);
  std::vector<char*> arguments;
  arguments.reserve(words.size());
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  const std::string filter = benchmark::GetBenchmarkFilter();
  try {
    // Compiles the filter, so a malformed one ends in the first handler below. That handler must
    // stay ahead of the general one, as regex_error is itself a std::exception.
    const bench::Choice chosen(filter);
    if (isListing) {
      bench::listRows(chosen);
      return 0;
    }
    // Without this check a mistyped filter would measure nothing, miss nothing and exit with 0.
    if (!bench::anyIsChosen(chosen)) {
      std::fprintf(stderr, "z6hi-bench: no row matches \"%s\"; see %s --benchmark_list_tests\n",
                   filter.c_str(), argv[0]);
      return 2;
    }
    return bench::measureAll(chosen) ? 0 : 1;
  } catch (const std::regex_error& error) {
    std::fprintf(stderr, "z6hi-bench: the filter \"%s\" is no regular expression: %s\n",
                 filter.c_str(), error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "z6hi-bench: %s\n", error.what());
    return 1;
  }
}
