// z6hi-host as a user meets it: on the command line, and in its window.
#include <fstream>

#include "host/menu.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/Program.h"

namespace z6hi {
namespace {

// The display libraries keep memory until the process ends.
constexpr char kNoLeakCheck[] = "ASAN_OPTIONS=detect_leaks=0";

// Runs the host without a display, started as `command` names it, the way scripts/run does.
Program::Outcome runHostAs(const std::string& command, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=", "bash",
                                       "-c", R"(exec -a "$0" "$@")", command, hostProgram()});
  return Program(arguments).wait();
}

Program::Outcome runHost(std::vector<std::string> arguments) {
  return runHostAs(hostProgram(), std::move(arguments));
}

TEST(Host, PrintsAndSavesTheScreenBeforeTheLastKey) {
  const TemporaryDirectory directory;
  const std::filesystem::path png = directory.path() / "screen.png";
  const auto outcome = runHost({"open", "F_f1fs_holz", "--keys", "pgdn down enter", "--png", png});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.output, AllOf(HasSubstr("Schwingflügel"), Not(HasSubstr("Kippflügel")),
                                    HasSubstr("value = \"SCHWING    \"")));
  EXPECT_THAT(contentOf(png), testing::StartsWith("\x89PNG"));
}

TEST(Host, TellsWhatWentWrongByItsExitCode) {
  const TemporaryDirectory empty;
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string output;
  } cases[] = {
      {{"list"}, 0, "\nP_hiwut_hiwaehrung\n"},
      {{"open", "P_hiwut_hiwaehrung", "--keys", "esc down"}, 0, "Deutsche Mark"},
      {{"open", "F_f1fs_holz", "--keys", "enter", "--data", empty.path()}, 0, "Fehler 112"},
      {{"open", "F_f1fs_holz", "--keys", "down"}, 1, "the keys ran out"},
      {{"open", "F_f1fs_holz", "--keys", ""}, 1, "the keys ran out"},
      {{"--help"}, 0, "Usage: " + hostProgram() + " [OPTIONS]"},
      {{"open", "--help"}, 0, "enter esc up down left right home end pgup pgdn"},
      {{"open", "F_f1fs_holz", "--keys", "sideways"}, 2, "unknown key"},
      {{"open", "F_nothing", "--keys", "esc"}, 2, "no screen is called"},
      {{"open"}, 2, "z6hi-host: name is required"},
      {{"open", "F_f1fs_holz", "--png", "screen.png"}, 2, "z6hi-host: --png requires --keys"},
      {{"list", "extra"}, 2, "z6hi-host: The following argument was not expected: extra"}};
  for (const auto& c : cases) {
    const auto outcome = runHost(c.arguments);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.output));
  }
}

// A picture that cannot be written is refused before the screen is played: the host says only that.
TEST(Host, RefusesAPictureItCannotWriteBeforeTheScreen) {
  const TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "file";
  std::ofstream(file) << "not a folder";
  const struct {
    std::filesystem::path png;
    std::string reason;
  } cases[] = {{directory.path(), "Is a directory"},
               {directory.path() / "missing/screen.png", "No such file or directory"},
               {file / "screen.png", "Not a directory"}};
  for (const auto& c : cases) {
    const auto outcome = runHost({"open", "F_f1fs_holz", "--keys", "esc", "--png", c.png});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "z6hi-host: cannot write " + c.png.string() + ": " + c.reason + "\n");
  }
  EXPECT_EQ(contentOf(file), "not a folder");
}

// The picture is always a PNG, so a name that says otherwise is refused before the screen is
// played.
TEST(Host, RefusesAPictureNameThatIsNoPng) {
  const TemporaryDirectory directory;
  for (const std::string name : {"screen.jpg", "screen", "screen.png.txt"}) {
    const std::filesystem::path picture = directory.path() / name;
    const auto outcome = runHost({"open", "F_f1fs_holz", "--keys", "esc", "--png", picture});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.output, "z6hi-host: --png " + picture.string() +
                                  ": the picture is saved as PNG, so its name must end in .png\n");
    EXPECT_FALSE(std::filesystem::exists(picture)) << name;
  }
  const std::filesystem::path upperCase = directory.path() / "SCREEN.PNG";
  EXPECT_EQ(runHost({"open", "F_f1fs_holz", "--keys", "esc", "--png", upperCase}).exitCode, 0);
  EXPECT_THAT(contentOf(upperCase), testing::StartsWith("\x89PNG"));
}

// The sample files keep one time of change, so that a listing of them looks the same after every
// build, and so does its picture in the gallery.
TEST(Host, ListsTheSampleFilesWithTheTimeTheyWereGiven) {
  const auto outcome = runHost({"open", "P_hidir01_diranzeige", "--keys", "esc"});
  EXPECT_THAT(outcome.output,
              HasSubstr("01 Holzfenster IV68 Kiefer                    14.03.24    9.30"));
}

// Before the host's own words, nothing: no library may speak up for a display that is not there.
TEST(Host, WithoutADisplaySaysOnlyWhatToTryInstead) {
  const auto outcome = runHostAs("scripts/run", {});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.output, testing::StartsWith("z6hi-host: there is no display"));
  EXPECT_THAT(outcome.output, HasSubstr("scripts/run open F_f1fs_holz --keys"));
}

// A hint names the command as the user gave it, so that it works when copied.
TEST(Host, HintsNameTheCommandThatStartedIt) {
  const auto expectHintsNaming = [](const std::string& command) {
    const struct {
      std::vector<std::string> arguments;
      std::string hint;
    } cases[] = {{{"open", "F_nothing"}, "; see " + command + " list\n"},
                 {{"list", "extra"}, "; see " + command + " --help\n"},
                 {{"open", "F_f1fs_holz", "--keys", "pagedown"},
                  "unknown key \"pagedown\"; see " + command + " open --help for the keys\n"},
                 {{"--help"}, "Usage: " + command + " [OPTIONS] [SUBCOMMAND]"},
                 {{}, "try:\n  " + command + " list\n  " + command + " open F_f1fs_holz --keys"}};
    for (const auto& c : cases) {
      EXPECT_THAT(runHostAs(command, c.arguments).output, HasSubstr(c.hint));
    }
  };
  expectHintsNaming(hostProgram());
  expectHintsNaming("scripts/run");
}

using Menu = LibraryTest;

TEST_F(Menu, OpensAScreenShowsItsResultAndComesBack) {
  press("click:F_f1ev_kunst f1 down enter enter esc");
  host::runMenu();
  EXPECT_THAT(screens()[3], AllOf(HasSubstr("Schlagleiste"), Not(HasSubstr("F_f1fs_holz"))));
  EXPECT_THAT(screens()[4], HasSubstr("value = \"GK\""));
  EXPECT_THAT(highlights().back(), HasSubstr("F_f1ev_kunst"));
}

TEST_F(Menu, TheStatusLineSaysWhatTheKeysDoOnWhatIsShown) {
  press("click:F_f1ev_kunst f1 enter esc click:P_hiform01_formbild enter x enter esc");
  host::runMenu();
  const auto statusLine = [&](int screen) {
    const std::string& text = screens()[screen];
    return text.substr(text.rfind('\n', text.size() - 2) + 1);
  };
  EXPECT_THAT(statusLine(2),
              AllOf(HasSubstr("F_f1ev_kunst"), HasSubstr("Enter wählt, Esc bricht ab")));
  EXPECT_THAT(statusLine(3), AllOf(HasSubstr("F_f1ev_kunst: Ergebnis"),
                                   HasSubstr("Enter oder Esc schließt"), Not(HasSubstr("wählt"))));
  EXPECT_THAT(statusLine(6), AllOf(HasSubstr("P_hiform01_formbild"),
                                   HasSubstr("Eine Taste schließt"), Not(HasSubstr("wählt"))));
  EXPECT_THAT(statusLine(7), HasSubstr("P_hiform01_formbild: Ergebnis"));
}

TEST(Window, TakesRealKeysAndClicks) {
  const VirtualDisplay display;
  Program host(
      {kNoLeakCheck, display.variable(), "timeout", "60", hostProgram(), "open", "F_f1fs_holz"});
  const std::string window = display.awaitHostWindow();
  // Row 3 of the list, at twice its logical place.
  display.xdotool({"mousemove", "--window", window, "400", "246", "windowfocus", "--sync", window});
  display.xdotool({"key", "Next", "click", "1", "key", "Down", "Return"});
  const auto outcome = host.wait();
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.output, HasSubstr("value = \"ST-68      \""));
}

}  // namespace
}  // namespace z6hi
