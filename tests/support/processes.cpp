/*
 * Forks children that work beside the test, and can kill one at a chosen system call.
 * `ChildProcess` holds the child's id until the child has been reaped. `Neighbour` and
 * `OtherProcess` exchange single bytes with theirs over two pipes, made before the fork so that
 * both sides have them. `runKilledAt` has its child stop itself, and then a `Killer` traces it
 * from call to call, counting down to the kill.
 */
#include "tests/support/processes.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace z6hi {
namespace {

bool isSuccess(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS; }

// Stops are reported as well as ends. If the wait fails, the -1 counts as neither a stop nor a
// normal exit, so callers take it for a failed end.
int nextStatusOf(pid_t process) {
  int status = -1;
  ::waitpid(process, &status, WUNTRACED);
  return status;
}

// The first page boundary of the file that lies within the bytes which a call writes.
std::optional<rlim_t> pageBoundaryWithin(const __ptrace_syscall_info& call) {
  if (call.entry.nr != SYS_pwrite64) return std::nullopt;
  const rlim_t length = call.entry.args[2];
  const rlim_t offset = call.entry.args[3];
  const rlim_t pageSize = ::sysconf(_SC_PAGESIZE);
  // With pages of 4096, 200 bytes at 4000 cross the boundary 4096. A write of 4096 bytes at 4096
  // ends exactly at 8192, so nothing lies beyond and there is no cut.
  const rlim_t boundary = (offset / pageSize + 1) * pageSize;
  return boundary < offset + length ? std::optional(boundary) : std::nullopt;
}

// Counts the moments of a traced child that leads its process group, and kills at one of them.
class Killer {
 public:
  // The options mark system call stops with an extra bit, so that a real SIGTRAP is not mistaken
  // for one, trace helpers from their start, and kill the child if the test dies.
  Killer(pid_t child, int moment) : group_(child), momentsLeft_(moment) {
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEVFORK | PTRACE_O_EXITKILL);
  }

  bool hasKilled() const { return momentsLeft_ == 0; }

  // Lets a stopped process run to its end, and returns its status.
  int follow(pid_t process) {
    int status = step(process);
    for (; WIFSTOPPED(status); status = step(process)) {
      if (status >> 16 == PTRACE_EVENT_VFORK) {
        followHelperOf(process);
      } else if (WSTOPSIG(status) == kSystemCallStop) {
        // Counting ends at 0; going below it would make `hasKilled` false again.
        if (!hasKilled()) countMoments(process);
      } else if (WSTOPSIG(status) != SIGCHLD) {
        throw std::runtime_error("the child crashed before it was killed");
      }
    }
    return status;
  }

 private:
  static constexpr int kSystemCallStop = SIGTRAP | 0x80;

  // A process stops on its way into each call and on its way out.
  static int step(pid_t process) {
    ::ptrace(PTRACE_SYSCALL, process, nullptr, nullptr);
    return nextStatusOf(process);
  }

  // The helper is followed to its end before its parent is resumed, so their calls are counted one
  // after the other.
  void followHelperOf(pid_t process) {
    unsigned long message = 0;
    ::ptrace(PTRACE_GETEVENTMSG, process, nullptr, &message);
    const auto helper = static_cast<pid_t>(message);
    if (WIFSTOPPED(nextStatusOf(helper))) follow(helper);
  }

  void countMoments(pid_t process) {
    __ptrace_syscall_info call{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, process, sizeof call, &call);
    // The stop on the way out is skipped, so a call counts once.
    if (call.op != PTRACE_SYSCALL_INFO_ENTRY) return;
    const std::optional<rlim_t> boundary = pageBoundaryWithin(call);
    --momentsLeft_;
    // A write across a page boundary is worth two moments. With one left, the kill comes before it
    // writes anything; with two left, it is cut at the boundary first. A helper outside the group
    // is not cut, as the kill would not reach it.
    if (!hasKilled() && boundary && ::getpgid(process) == group_) {
      --momentsLeft_;
      if (hasKilled()) writeOnlyUpTo(*boundary, process);
    }
    if (hasKilled()) ::kill(-group_, SIGKILL);
  }

  // A kill cannot be timed into a call, but a limit on the file size cuts it at the same place.
  static void writeOnlyUpTo(rlim_t offset, pid_t process) {
    const rlimit limit{offset, offset};
    ::prlimit(process, RLIMIT_FSIZE, &limit, nullptr);
    // This runs the call to its way out, so the shortened write is done before the kill: 200 bytes
    // at 4000 with the limit 4096 leave 96.
    step(process);
  }

  pid_t group_;
  int momentsLeft_;
};

}  // namespace

ChildProcess::ChildProcess(const std::function<bool()>& work) : id_(::fork()) {
  if (id_ < 0) throw std::runtime_error("no child process");
  if (id_ > 0) return;
  // The child never leaves this constructor. An exception that got out would carry on in its copy
  // of the test.
  try {
    std::_Exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (...) {
    std::_Exit(EXIT_FAILURE);
  }
}

ChildProcess::~ChildProcess() {
  // The loop is needed because a stop may be reported before the end.
  if (id_ != 0) ::kill(id_, SIGKILL);
  while (id_ != 0) waitForChange();
}

// A child that merely stops gives false too, but keeps its id, so the destructor still kills it.
bool ChildProcess::succeeded() { return id_ != 0 && isSuccess(waitForChange()); }

void ChildProcess::standStill() { ::kill(::getpid(), SIGSTOP); }

bool ChildProcess::standsStill() { return id_ != 0 && WIFSTOPPED(waitForChange()); }

int ChildProcess::waitForChange() {
  const int status = nextStatusOf(id_);
  if (!WIFSTOPPED(status)) id_ = 0;
  return status;
}

Neighbour::Pipe::Pipe() {
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
}

Neighbour::Pipe::~Pipe() {
  // An end given up early is -1 by now, and closing that does nothing.
  for (const int end : ends) ::close(end);
}

Neighbour::Neighbour(const std::function<bool(int question)>& answer)
    : child_([&] {
        for (char question = 0; ::read(questions_.ends[0], &question, 1) == 1;) {
          const char yes = answer(question) ? 1 : 0;
          if (::write(answers_.ends[1], &yes, 1) != 1) return false;
        }
        return true;
      }) {
  // Now a neighbour that is gone ends the wait for its answer.
  ::close(std::exchange(answers_.ends[1], -1));
}

// The question travels as one byte, so it must fit in a `char`.
bool Neighbour::ask(int question) {
  const auto asked = static_cast<char>(question);
  char yes = 0;
  return ::write(questions_.ends[1], &asked, 1) == 1 && ::read(answers_.ends[0], &yes, 1) == 1 &&
         yes == 1;
}

bool runKilledAt(int moment, const std::function<void()>& work) {
  ChildProcess child([&] {
    // Its own process group keeps the kill away from the test.
    if (::setpgid(0, 0) != 0 || ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) return false;
    ChildProcess::standStill();
    work();
    return true;
  });
  if (!child.standsStill()) throw std::runtime_error("a child cannot be traced here");

  Killer killer(child.id_, moment);
  const int status = killer.follow(child.id_);
  // `follow` has already reaped the child, so the destructor must neither signal nor await this
  // id.
  child.id_ = 0;
  if (killer.hasKilled()) return true;
  if (!isSuccess(status)) throw std::runtime_error("the child failed before it was killed");
  return false;
}

namespace {

std::array<int, 2> newPipe() {
  std::array<int, 2> ends{-1, -1};
  if (::pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  return ends;
}

}  // namespace

OtherProcess::OtherProcess(const std::vector<std::function<void()>>& steps)
    : orders_(newPipe()), answers_(newPipe()), child_([&] { return takeSteps(steps); }) {
  ::close(orders_[0]);
  ::close(answers_[1]);
}

OtherProcess::~OtherProcess() {
  ::close(orders_[1]);
  ::close(answers_[0]);
}

bool OtherProcess::takeStep() {
  char signal = 's';
  return ::write(orders_[1], &signal, 1) == 1 && ::read(answers_[0], &signal, 1) == 1;
}

// Closing the orders gives the child the end of input that it expects after its last step. With
// steps still to take, it reports failure instead.
bool OtherProcess::succeeded() {
  ::close(orders_[1]);
  orders_[1] = -1;
  return child_.succeeded();
}

// Runs in the child, which first closes its copies of the test's ends; its own copy of the write
// end would keep the orders from ever ending.
bool OtherProcess::takeSteps(const std::vector<std::function<void()>>& steps) const {
  ::close(orders_[1]);
  ::close(answers_[0]);
  char signal = 0;
  for (const std::function<void()>& step : steps) {
    if (::read(orders_[0], &signal, 1) != 1) return false;
    step();
    if (::write(answers_[1], &signal, 1) != 1) return false;
  }
  return ::read(orders_[0], &signal, 1) == 0;
}

}  // namespace z6hi
