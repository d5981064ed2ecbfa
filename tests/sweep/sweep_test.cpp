// Every screen of the host's catalogue under failing calls, damaged files and a random user.
// Whatever happens, a run ends, leaves nothing behind and changes no data file.
#include <sanitizer/common_interface_defs.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>

#include "host/catalogue.h"
#include "tests/support/LibraryTest.h"
#include "tests/sweep/WatchedData.h"

namespace host {
// Googletest finds this through the namespace of Screen and then shows a screen's name in its
// messages.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
}  // namespace host

namespace z6hi {
namespace {

namespace fs = std::filesystem;

// Reaches the second page, the way back, further views, the marks and a choice.
constexpr char kTour[] = "pgdn pgup f2 f7 space pgdn down enter";
constexpr int kMostCancelKeys = 200;
constexpr unsigned kSecondsToHang = 120;

// Kept ready, because a crash or a hang leaves no chance to compose it.
std::string howToRepeat;

// Runs inside a signal handler too, so it calls only write, which is allowed there, and composes
// nothing.
void printHowToRepeat() {
  [[maybe_unused]] const auto written =
      write(STDERR_FILENO, howToRepeat.data(), howToRepeat.size());
}

// Plays many runs against one copy of the data and one suite. Members are built in the order of
// their declaration, so the data and the script must stand before the suite that takes them.
class Sweep : public testing::TestWithParam<host::Screen> {
 protected:
  Sweep() {
    __sanitizer_set_death_callback(printHowToRepeat);
    std::signal(SIGALRM, [](int) {
      printHowToRepeat();
      // _exit leaves out exit handlers and destructors, which must not run inside a signal
      // handler.
      _exit(EXIT_FAILURE);
    });
    script_.observe([this](const platform::Canvas& /*canvas*/) {
      // While a dialog still asks with one key left, another esc is added, so the script does not
      // run dry before the call ends. The counter is lowered only then, and after 200 additions
      // the supply stops.
      if (script_.remaining() == 1 && cancelKeysLeft_-- > 0) script_.add("esc");
    });
  }
  ~Sweep() override { howToRepeat.clear(); }

  // Z6HI_SWEEP_RUN narrows a test down to one of its runs.
  static bool isWanted(const std::string& name) {
    const char* only = std::getenv("Z6HI_SWEEP_RUN");
    return !HasFailure() && (only == nullptr || name == only);
  }

  // Opens the screen, plays the keys and then cancels until the call has ended.
  void run(const std::string& name, const std::string& keys) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    howToRepeat = "To repeat: Z6HI_SWEEP_RUN='" + name +
                  "' build/sanitize/sweep_test --gtest_filter=" + test.test_suite_name() + "." +
                  test.name() + "\n";
    SCOPED_TRACE(howToRepeat);
    constexpr std::int32_t kCallersErrorLine = 4711;
    // A recognisable value: a call that lets no error escape must leave its caller's error line as
    // it was.
    suite_.context().GetErrorLine() = kCallersErrorLine;
    script_.clear();
    script_.add(keys + " esc");
    cancelKeysLeft_ = kMostCancelKeys;
    // Damage done to the files just before the run becomes part of the accepted state, so only
    // changes made during the run count.
    data.accept();

    alarm(kSecondsToHang);
    EXPECT_NO_THROW(escaped = errorOf([] { GetParam().open(); }));
    alarm(0);

    if (escaped == 0) {
      EXPECT_EQ(suite_.context().GetErrorLine(), kCallersErrorLine);
    }
    EXPECT_EQ(suite_.leftovers(), "");
    EXPECT_THAT(data.changedFiles(), IsEmpty());
    while (suite_.layer().dialogCount() > 0) suite_.layer().RemoveDialog();
  }

  WatchedData data;
  RuntimeError escaped = 0;

 private:
  platform::Script script_;
  host::SampleSuite suite_{script_, data.path()};
  int cancelKeysLeft_ = 0;
};

TEST_P(Sweep, FailingCalls) {
  const std::pair<std::string, platform::Fault> kinds[] = {
      {"status", {.status = 2}},
      {"error", {.error = kDeviceError}},
      {"lasting", {.times = std::numeric_limits<int>::max(), .status = 85}}};
  constexpr int kMostCalls = 10000;
  // Each pass works on copies, so every kind counts nth from its own start.
  for (auto [kind, fault] : kinds) {
    for (; fault.nth < kMostCalls; ++fault.nth) {
      const std::string name = kind + " " + std::to_string(fault.nth);
      // When one run is singled out, the bound on nth ends the loop for the other kinds, as the
      // break below is reached only after a run.
      if (!isWanted(name)) continue;
      planFault(fault);
      run(name, kTour);
      // The planned fault did not happen, so the tour makes fewer calls than nth and higher values
      // would add nothing.
      if (!platform::faultHappened()) break;
    }
  }
}

enum class Damage { missing, directory, empty, cutShort, randomBytes, specks };

void damage(const fs::path& path, std::string content, Damage kind, int seed) {
  std::mt19937 random(seed);
  // Clears the way first: a directory cannot be created over a file, and an empty directory left
  // by an earlier damage would block the write.
  fs::remove(path);
  switch (kind) {
    case Damage::missing:
      return;
    case Damage::directory:
      fs::create_directory(path);
      return;
    case Damage::empty:
      content.clear();
      break;
    case Damage::cutShort:
      // The + 1 allows the full length as well as 0 and keeps the divisor from being zero for an
      // empty file.
      content.resize(random() % (content.size() + 1));
      break;
    case Damage::randomBytes:
      for (char& byte : content) byte = static_cast<char>(random());
      break;
    case Damage::specks:  // leaves enough of the structure for the damaged records to be read
      // A file of 1000 bytes gets 1000 / 400 + 4 = 6 random bytes, a tiny one still 4; places may
      // repeat.
      for (std::size_t count = content.size() / 400 + 4; count > 0 && !content.empty(); --count) {
        content[random() % content.size()] = static_cast<char>(random());
      }
      break;
  }
  std::ofstream(path) << content;
}

TEST_P(Sweep, DamagedFiles) {
  constexpr struct {
    const char* name;
    Damage kind;
    int seeds;
  } kDamages[] = {{"missing", Damage::missing, 1},    {"directory", Damage::directory, 1},
                  {"empty", Damage::empty, 1},        {"cut", Damage::cutShort, 2},
                  {"random", Damage::randomBytes, 2}, {"specks", Damage::specks, 6}};
  // Played whatever run is asked for, because it shows which files the screen opens; only these
  // are damaged below.
  run("sound", kTour);
  EXPECT_EQ(escaped, 0);
  for (const std::string& file : data.openedFiles()) {
    const fs::path path = data.path() / file;
    const std::string sound = contentOf(path);
    for (const auto& [label, kind, seeds] : kDamages) {
      for (int seed = 1; seed <= seeds; ++seed) {
        const std::string name = file + " " + label + " " + std::to_string(seed);
        if (!isWanted(name)) continue;
        damage(path, sound, kind, seed);
        run(name, kTour);
      }
    }
    // Puts the file back before the next one is damaged, so that one file at a time is bad; the
    // path may be a directory by now.
    fs::remove(path);
    std::ofstream(path) << sound;
  }
}

std::string randomEvent(std::mt19937& random) {
  static const std::vector<std::string> kKeys = {
      "up",   "down", "down", "pgup",   "pgup",      "pgdn",  "pgdn", "pgdn",
      "home", "end",  "left", "right",  "tab",       "space", "f1",   "f2",
      "f3",   "f7",   "f8",   "delete", "backspace", "ä"};
  const auto place = [&] {
    // Drawn in a statement of its own, because the order in which the operands of + are evaluated
    // is not fixed and a seed must give the same place again.
    const auto x = random() % kScreenWidth;
    return std::to_string(x) + "," + std::to_string(random() % kScreenHeight);
  };
  // Out of 100: 1 enter, 2 double clicks, 17 clicks, 15 printable characters and 65 keys from the
  // list, where a repeated entry is drawn more often.
  const auto lot = random() % 100;
  if (lot < 1) return "enter";
  if (lot < 3) return "dblclick:" + place();
  if (lot < 20) return "click:" + place();
  // Gives '!' to '~'; the blank is left out, as it separates the events.
  if (lot < 35) return {static_cast<char>('!' + random() % 94)};
  return kKeys[random() % kKeys.size()];
}

TEST_P(Sweep, RandomUser) {
  const char* const kEndings[] = {"enter", "f10", "alt+f4", "alt+f10", "rclick:300,200", "esc"};
  for (int seed = 1; seed <= 12; ++seed) {
    const std::string name = "seed " + std::to_string(seed);
    if (!isWanted(name)) continue;
    std::mt19937 random(seed);
    std::string keys;
    for (int count = 0; count < 60; ++count) keys += randomEvent(random) + " ";
    // Seeds 1 to 12 use each of the six endings twice: 1 takes f10, 6 takes enter.
    run(name, keys + kEndings[seed % std::size(kEndings)]);
    EXPECT_EQ(escaped, 0) << howToRepeat;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Sweep, testing::ValuesIn(host::catalogue()),
                         [](const auto& screen) { return screen.param.name; });

// A process that may open no more files gets the error that a user's inotify instances used up
// give.
TEST(Watching, SaysWhyFilesCannotBeWatched) {
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  // dup returns the lowest free descriptor. If that is 3, then 0 to 2 are taken, and a limit of 3
  // allows no others, so the next open fails. Only the soft limit is lowered; with the hard one
  // kept it can be raised again.
  const int lowestFree = dup(STDERR_FILENO);
  close(lowestFree);
  const rlimit full{static_cast<rlim_t>(lowestFree), usual.rlim_max};
  std::exception_ptr refusal;
  setrlimit(RLIMIT_NOFILE, &full);
  try {
    const WatchedData data;
  } catch (...) {
    refusal = std::current_exception();
  }
  // The sanitizers open files of their own to look at an object.
  setrlimit(RLIMIT_NOFILE, &usual);
  ASSERT_TRUE(refusal);
  EXPECT_THAT([&] { std::rethrow_exception(refusal); },
              testing::ThrowsMessage<std::runtime_error>(
                  "files cannot be watched: Too many open files (see "
                  "/proc/sys/fs/inotify/max_user_instances)"));
}

}  // namespace
}  // namespace z6hi
