/*
 * Starts a program through `env` with its output and errors joined in one pipe, reads that pipe,
 * and collects the exit code and resource use. `wait` reaps the process and clears its id, so the
 * processor time must be asked for before it. The virtual display keeps its server as such a
 * program for as long as it lives, and starts a short-lived one for each xdotool command.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace z6hi {

Program::Program(const std::vector<std::string>& command) {
  std::vector<std::string> words = {"env"};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // The pointers lead into `words`, which must not change before the start; the list needs a null
  // at its end.
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int pipeEnds[2];
  // Neither pipe end itself passes to the program, but the copies made by dup2 do.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  output_.reset(fdopen(pipeEnds[0], "r"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  const int error = posix_spawnp(&process_, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, reading would never come to an end.
  close(pipeEnds[1]);
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Program::~Program() {
  // After `wait` the id is 0, and a signal to 0 would go to the test's own process group.
  if (process_ == 0) return;
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
}

std::string Program::readLine() {
  std::string line;
  // An `int` tells the byte 255 from the end of output. At that end the result is empty, just as
  // for an empty line.
  for (int byte = 0; (byte = std::fgetc(output_.get())) != EOF && byte != '\n';) {
    line += static_cast<char>(byte);
  }
  return line;
}

double Program::secondsUsed() const {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the program has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

Program::Outcome Program::wait() {
  std::string output;
  // The output is drained before the wait, since a program facing a full pipe would block and
  // never end.
  for (int byte = 0; (byte = std::fgetc(output_.get())) != EOF;) output += static_cast<char>(byte);
  int status = 0;
  rusage usage{};
  wait4(process_, &status, 0, &usage);
  process_ = 0;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, usage.ru_maxrss};
}

std::string hostProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("z6hi-host");
}

// The server picks a free display and prints its number once it is ready; warnings may come first.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x960x24"}) {
  // A server that has died yields empty lines without end, so the limit is what stops the loop
  // then.
  constexpr int kMostWarnings = 100;
  for (int count = 0; count < kMostWarnings; ++count) {
    const std::string line = server_.readLine();
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
      variable_ = "DISPLAY=:" + line;
      return;
    }
  }
  throw std::runtime_error("Xvfb did not start");
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
  // The setting comes first because `env` reads it there. The timeout ends a search whose window
  // never appears, and its exit code then raises the error below.
  arguments.insert(arguments.begin(), {variable_, "timeout", "60", "xdotool"});
  const Program::Outcome outcome = Program(arguments).wait();
  if (outcome.exitCode != 0) throw std::runtime_error("xdotool failed: " + outcome.output);
  return outcome.output;
}

std::string VirtualDisplay::awaitHostWindow() const {
  const std::string found = xdotool({"search", "--sync", "--onlyvisible", "--name", "Z6Hi32U"});
  return found.substr(0, found.find('\n'));
}

}  // namespace z6hi
