// Other programs that a test or benchmark runs: the host, and a display for its window.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace z6hi {

// A running program; it is ended when the object is.
class Program {
 public:
  struct Outcome {
    int exitCode;        // -1 after a signal
    std::string output;  // standard output and standard error
    long peakKibibytes;
  };

  // `command` is searched on the path. Leading words of the form NAME=VALUE set its environment.
  explicit Program(const std::vector<std::string>& command);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // The next line of its output, without the line end.
  std::string readLine();
  // The processor time that it has used so far.
  double secondsUsed() const;
  Outcome wait();

 private:
  pid_t process_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};

// The z6hi-host that was built beside the running program.
std::string hostProgram();

// An X server without a monitor.
class VirtualDisplay {
 public:
  VirtualDisplay();

  // The setting that sends a program's window here.
  const std::string& variable() const { return variable_; }
  // Runs xdotool on this display and returns what it prints.
  std::string xdotool(std::vector<std::string> arguments) const;
  // Waits for the host's window, and returns its identifier.
  std::string awaitHostWindow() const;

 private:
  Program server_;
  std::string variable_;
};

}  // namespace z6hi
