// Other stations on the same data directory, and stations that die in the middle of their work.
//
// A child is a copy of the test's process and ends without running a destructor. What it may do
// with the keyed files that are open when it is made is said in platform/runtime/Descriptor.h. It
// must not use the test's assertions.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <vector>

namespace z6hi {

class ChildProcess {
 public:
  // Starts `work` at once; it returns whether it succeeded.
  explicit ChildProcess(const std::function<bool()>& work);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it is still there.
  ~ChildProcess();

  // Waits for the child's end. False when the work failed, raised or crashed.
  bool succeeded();

  // For the work: the child stands still, and keeps what it holds until it is killed.
  static void standStill();
  // Waits for that. False when the child has ended instead.
  bool standsStill();

 private:
  friend bool runKilledAt(int moment, const std::function<void()>& work);

  int waitForChange();

  pid_t id_;  // 0 once the child has ended
};

// Another station that waits until the test asks it something, and answers yes or no. It is made
// before the test opens anything, so none of what the test holds is shared with it.
class Neighbour {
 public:
  explicit Neighbour(const std::function<bool(int question)>& answer);
  Neighbour(const Neighbour&) = delete;
  Neighbour& operator=(const Neighbour&) = delete;

  // False also when the neighbour is gone.
  bool ask(int question);

 private:
  struct Pipe {
    Pipe();
    ~Pipe();
    std::array<int, 2> ends{-1, -1};  // to read, to write
  };

  Pipe questions_;
  Pipe answers_;
  ChildProcess child_;
};

// Another process that changes files, one step each time it is told, and answers when it is done.
class OtherProcess {
 public:
  explicit OtherProcess(const std::vector<std::function<void()>>& steps);
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  ~OtherProcess();

  // Returns once the next step's system call has returned; false when the step failed.
  bool takeStep();
  // Waits for the end of the steps. False when one failed, raised or crashed.
  bool succeeded();

 private:
  bool takeSteps(const std::vector<std::function<void()>>& steps) const;

  std::array<int, 2> orders_;
  std::array<int, 2> answers_;
  ChildProcess child_;
};

// Runs `work` in a child and kills the child's process group at moment number `moment`, from 1.
// The moments are the start of each system call and the first page boundary within a `pwrite`,
// where the kernel honours a kill as well. Those of a helper started with `vfork` count too; one
// that has left the group outlives the kill, and is waited for.
//
// Returns false when the work was done before that moment. Counting up until then visits the states
// that a kill can leave the files in, provided that each run starts from the same files, with
// nothing left beside them:
//
//   for (int moment = 1, killed = true; killed; ++moment) {
//     givenTheFile();
//     killed = runKilledAt(moment, writeOneRecord);
//     expectOldOrNew();
//   }
bool runKilledAt(int moment, const std::function<void()>& work);

}  // namespace z6hi
