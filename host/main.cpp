// z6hi-host: opens the library's screens on sample data, in a window or from a script of keys.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "host/Window.h"
#include "host/catalogue.h"
#include "host/directories.h"
#include "host/menu.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Script.h"

namespace host {
namespace {

enum ExitCode { kReturned = 0, kFailed = 1, kBadUsage = 2 };

struct Options {
  std::string command;  // as the user started the host, for the hints that say what to run
  std::string name;
  std::optional<std::string> keys;
  std::string png;
  std::string data = sampleDataDirectory();
};

int fail(ExitCode code, const std::string& message) {
  std::cerr << "z6hi-host: " << message << '\n';
  return code;
}

// The command that started the host, which the hints name so that they work as they are copied:
// scripts/run passes its own name as argv[0], and a host started by its path gets that path.
std::string commandOf(int argc, char** argv) {
  return argc > 0 && argv[0][0] != '\0' ? argv[0] : "z6hi-host";
}

// Why a picture cannot be written to `file`, or 0 when it looks writable: its folder must take a
// new file, and a file already there must be writable. Asked with access(2) before the screen is
// played, which leaves the file as it is; the folder's closing slash makes one that is not a
// folder ENOTDIR.
int whyNotWritable(const std::filesystem::path& file) {
  const std::filesystem::path folder = (file.has_parent_path() ? file.parent_path() : ".") / "";
  if (access(folder.c_str(), W_OK | X_OK) != 0) return errno;
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return EISDIR;
  if (access(file.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
  return 0;
}

// Whether `file` is named as the PNG that --png writes, whatever the case of its ending.
bool isNamedPng(const std::string& file) {
  constexpr std::string_view kEnding = ".png";
  return file.size() >= kEnding.size() &&
         std::ranges::equal(file.substr(file.size() - kEnding.size()), kEnding, {},
                            [](unsigned char c) { return std::tolower(c); });
}

Results openScreen(const Screen& screen, SampleSuite& suite) {
  try {
    return screen.open();
  } catch (RuntimeError error) {
    throw std::runtime_error("runtime error " + std::to_string(error) + " escaped from procedure " +
                             std::to_string(suite.context().GetErrorLine()));
  }
}

void print(const Results& results) {
  for (const Result& result : results) std::cout << result.name << " = " << result.value << '\n';
}

int openFromScript(const Screen& screen, const std::string& keys, const Options& options) {
  platform::Script script;
  try {
    script.add(keys);
  } catch (const std::invalid_argument& error) {
    return fail(kBadUsage, std::string(error.what()) + "; see " + options.command +
                               " open --help for the keys");
  }
  if (const int error = options.png.empty() ? 0 : whyNotWritable(options.png)) {
    return fail(kFailed, "cannot write " + options.png + ": " + std::strerror(error));
  }
  if (!options.png.empty() && !isNamedPng(options.png)) {
    return fail(kBadUsage, "--png " + options.png +
                               ": the picture is saved as PNG, so its name must end in .png");
  }
  bool isShown = false;
  const auto show = [&](const platform::Canvas& canvas) {
    isShown = true;
    std::cout << canvas.textPlane().text() << std::endl;
    if (!options.png.empty()) canvas.writePng(options.png);
  };
  script.observe([&](const platform::Canvas& canvas) {
    if (script.remaining() == 1) show(canvas);
  });

  SampleSuite suite(script, options.data);
  const Results results = openScreen(screen, suite);
  if (!isShown) show(suite.layer().canvas());
  print(results);
  return kReturned;
}

int open(const Options& options) {
  const auto screen = std::ranges::find(catalogue(), options.name, &Screen::name);
  if (screen == catalogue().end()) {
    return fail(kBadUsage,
                "no screen is called \"" + options.name + "\"; see " + options.command + " list");
  }
  if (options.keys) return openFromScript(*screen, *options.keys, options);
  Window window;
  SampleSuite suite(window, options.data);
  print(openScreen(*screen, suite));
  return kReturned;
}

int run(const std::string& command, int argc, char** argv) {
  Options options;
  options.command = command;
  CLI::App app(
      "Opens the screens of Z6Hi32U on sample data. Without a command: a window with a "
      "menu of all screens.");
  app.name(command);
  app.require_subcommand(0, 1);
  const CLI::App* list = app.add_subcommand("list", "Print the names of the screens");
  CLI::App* opening = app.add_subcommand("open", "Open one screen and print its results");
  opening->add_option("name", options.name, "The export to open")->required();
  CLI::Option* keys = opening->add_option(
      "--keys", options.keys,
      "Play these keys instead of opening a window, and print the screen before the last one.\n"
      "enter esc up down left right home end pgup pgdn tab space backspace delete f1..f10\n"
      "alt+f4 alt+f10, a character, type:TEXT, or click:, dblclick:, rclick: with X,Y or a word");
  opening->add_option("--png", options.png, "Save the printed screen as a PNG picture, named *.png")
      ->needs(keys);
  opening->add_option("--data", options.data, "The data directory")->check(CLI::ExistingDirectory);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help is an answer; anything else is the user's mistake, told as the host's other errors are.
    if (error.get_exit_code() == 0) return app.exit(error);
    return fail(kBadUsage, std::string(error.what()) + "; see " + command + " --help");
  }

  if (*opening) {
    if (*keys && !options.keys) options.keys = "";
    return open(options);
  }
  if (*list) {
    for (const Screen& screen : catalogue()) std::cout << screen.name << '\n';
    return kReturned;
  }
  Window window;
  const SampleSuite suite(window, options.data);
  runMenu();
  return kReturned;
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  const std::string command = host::commandOf(argc, argv);
  try {
    return host::run(command, argc, argv);
  } catch (const host::NoDisplay& error) {
    return host::fail(host::kFailed, std::string("there is no display (") + error.what() +
                                         "). Without one, try:\n  " + command + " list\n  " +
                                         command +
                                         " open F_f1fs_holz --keys \"pgdn down enter\" --png "
                                         "/tmp/screen.png");
  } catch (const std::exception& error) {
    return host::fail(host::kFailed, error.what());
  }
}
