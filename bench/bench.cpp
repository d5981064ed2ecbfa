// z6hi-bench [--benchmark_filter=...]: prints each ratio beside its bound, and exits with 1 when
// one is missed.
#include "bench/bench.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "tests/support/TemporaryDirectory.h"

namespace bench {
namespace {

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
  static std::vector<Declared> all;
  return all;
}

// Keeps the fastest repetition of each benchmark: the one that the machine disturbed least.
class FastestRuns : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string& argument = run.run_name.args;
      const std::string name =
          run.run_name.function_name + (argument.empty() ? "" : "/" + argument);
      const double taken = run.real_accumulated_time / static_cast<double>(run.iterations);
      double& fastest = seconds.try_emplace(name, taken).first->second;
      fastest = std::min(fastest, taken);
    }
  }

  std::map<std::string, double> seconds;
};

bool printRow(const std::string& what, double value, double bound, const std::string& detail) {
  const bool holds = value <= bound;
  std::printf("| %s | %.2f | %g | %s | %s |\n", what.c_str(), value, bound,
              holds ? "holds" : "MISSED", detail.c_str());
  std::fflush(stdout);
  return holds;
}

std::string milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000);
  return text;
}

bool measureAll(bool isFiltered) {
  std::printf("| what | measured | at most | | times |\n|---|---|---|---|---|\n");
  bool allHold = true;
  for (const DeclaredFigure& figure : declared<DeclaredFigure>()) {
    if (!isFiltered) allHold &= printRow(figure.what, figure.measure(), figure.bound, "");
  }
  FastestRuns runs;
  benchmark::RunSpecifiedBenchmarks(&runs);
  for (const auto& [what, measured, reference, bound] : declared<DeclaredRatio>()) {
    if (isFiltered && !(runs.seconds.contains(measured) && runs.seconds.contains(reference)))
      continue;
    const double time = runs.seconds.at(measured);
    const double yardstick = runs.seconds.at(reference);
    allHold &= printRow(what, time / yardstick, bound,
                        milliseconds(time) + " to " + milliseconds(yardstick));
  }
  return allHold;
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
  if (std::filesystem::create_directories(directory / "stamm")) make(directory);
  return directory;
}

std::vector<double> Workbench::play(const std::string& keys, const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> seconds;
  Clock::time_point since;
  script_.add(keys);
  script_.observe([&](const platform::Canvas& /*canvas*/) {
    seconds.push_back(std::chrono::duration<double>(Clock::now() - since).count());
    since = Clock::now();
  });
  since = Clock::now();
  call();
  script_.observe({});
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
  words.insert(words.end(), argv + 1, argv + argc);
  std::vector<char*> arguments;
  arguments.reserve(words.size());
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  try {
    return bench::measureAll(!benchmark::GetBenchmarkFilter().empty()) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "z6hi-bench: %s\n", error.what());
    return 1;
  }
}
