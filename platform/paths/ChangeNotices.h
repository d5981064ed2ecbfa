// The system's notices of changes in watched folders, for the folder index. For use inside the
// platform only, which runs on one thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// One inotify instance (`inotify_init1`) of the process, with a watch for each folder that the
// index keeps by notices.
//
// - An instance that cannot be had (the user's `max_user_instances` used up, or the process's
//   descriptors) is asked for again at the next `watch`, so that it is had once the limit allows.
// - A watch that cannot be had (`max_user_watches`) leaves `watch` at -1; the caller keeps that
//   folder otherwise. The caller holds no more watches than folders it keeps: each ends with
//   `unwatch`, or with the notice that the system ended it.
// - A child made with `fork` shares the parent's instance and its queue. Its owner calls
//   `forgetInherited` there, so that the child never reads from it and never closes it: the child
//   cannot know whether that number is still the instance. It asks for one of its own, and the
//   inherited number stays open in it until it ends or runs another program.
// - The instance is left to the system at exit.
class ChangeNotices {
 public:
  struct Notice {
    enum Kind {
      added,      // a name was created or moved in
      deleted,    // a name was deleted (`unlink`, `rmdir`); a later change that brings it back
                  // comes as a later notice
      movedAway,  // a name was renamed away, as in an exchange of two names, which is noticed as
                  // two renames away and two back: the name may be there after its last notice
      gone,       // the folder itself was deleted, moved or unmounted, or its watch was ended
      overflow,   // the queue ran over, and notices of any watch were lost since the last before it
    };
    Kind kind;
    int watch;              // -1 for an overflow
    std::string_view name;  // of the entry, for added, deleted and movedAway
  };

  // The watch of the open folder `folder`, or -1 where the system refuses one.
  int watch(int folder);
  // Ends a watch. Harmless for one that the system has ended already: watch numbers are not used
  // again by an instance.
  void unwatch(int watch);

  // Passes each notice queued so far to `take`, in the order of the changes: every change that a
  // call of any process made before this call began, unless an overflow among them says that some
  // were lost (the queue holds `max_queued_events`). The watches stay, and so does the instance,
  // whose queue takes notices again once it has room. Costs one `read` when nothing is queued.
  template <class Take>
  void drain(Take&& take) {
    for (bool isFull = true; isFull && fd_ >= 0;) {
      const std::size_t length = readQueue();
      for (std::size_t at = 0; at < length;) take(decode(at));
      isFull = length + kLargestNotice > sizeof buffer_;
    }
  }

  // In a child made with `fork`: forgets the parent's instance without closing it.
  void forgetInherited() { fd_ = -1; }

  // The instance's descriptor, or -1. Its watches are listed in /proc/self/fdinfo under it.
  int descriptor() const { return fd_; }

 private:
  static const std::size_t kLargestNotice;

  // The bytes of notices read into the buffer; 0 when none is queued.
  std::size_t readQueue();
  // The notice at `at`, which then moves to the next.
  Notice decode(std::size_t& at) const;

  int fd_ = -1;
  alignas(8) char buffer_[16 * 1024];
};

}  // namespace platform
