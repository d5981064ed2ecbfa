// Other stations on the same data directory, and stations that die in the middle of their work.
//
// A child is a copy of the test's process and ends without running a destructor. No keyed file may
// be open when it is made, and it must not use the test's assertions.
#pragma once

#include <sys/types.h>

#include <functional>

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

 private:
  friend bool runKilledAt(int systemCall, const std::function<void()>& work);

  int waitForChange();

  pid_t id_;  // 0 once the child has ended
};

// Runs `work` in a child and kills it just before its system call number `systemCall`, from 1.
// Returns false when the work was done before that. Files change only in system calls, so counting
// up until then visits every state that a kill can leave them in, provided that each run starts
// from the same files, with nothing left beside them:
//
//   for (int call = 1, killed = true; killed; ++call) {
//     givenTheFile();
//     killed = runKilledAt(call, writeOneRecord);
//     expectOldOrNew();
//   }
bool runKilledAt(int systemCall, const std::function<void()>& work);

}  // namespace z6hi
