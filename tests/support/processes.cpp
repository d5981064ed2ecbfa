#include "tests/support/processes.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace z6hi {
namespace {

bool isSuccess(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS; }

}  // namespace

ChildProcess::ChildProcess(const std::function<bool()>& work) : id_(::fork()) {
  if (id_ < 0) throw std::runtime_error("no child process");
  if (id_ > 0) return;
  try {
    std::_Exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (...) {
    std::_Exit(EXIT_FAILURE);
  }
}

ChildProcess::~ChildProcess() {
  if (id_ != 0) ::kill(id_, SIGKILL);
  while (id_ != 0) waitForChange();
}

bool ChildProcess::succeeded() { return id_ != 0 && isSuccess(waitForChange()); }

int ChildProcess::waitForChange() {
  int status = -1;
  if (::waitpid(id_, &status, 0) < 0 || !WIFSTOPPED(status)) id_ = 0;
  return status;
}

bool runKilledAt(int systemCall, const std::function<void()>& work) {
  ChildProcess child([&] {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) return false;
    ::kill(::getpid(), SIGSTOP);
    work();
    return true;
  });
  if (!WIFSTOPPED(child.waitForChange())) throw std::runtime_error("a child cannot be traced here");

  // The child stops on its way into each call and on its way out.
  for (int stop = 1; stop < 2 * systemCall; ++stop) {
    ::ptrace(PTRACE_SYSCALL, child.id_, nullptr, nullptr);
    const int status = child.waitForChange();
    if (isSuccess(status)) return false;
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != SIGTRAP) {
      throw std::runtime_error("the child failed before it was killed");
    }
  }
  return true;
}

}  // namespace z6hi
