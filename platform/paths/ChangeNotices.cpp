#include "platform/paths/ChangeNotices.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

namespace platform {
namespace {

// What the index needs to hear of a kept folder.
constexpr std::uint32_t kFolderChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                         IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

const std::size_t ChangeNotices::kLargestNotice = sizeof(inotify_event) + NAME_MAX + 1;

// Through the descriptor, the watch lies on the very folder that was opened, whatever happens to
// its path meanwhile: `inotify_add_watch` follows the link of /proc/self/fd to the open file.
int ChangeNotices::watch(int folder) {
  if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return -1;
  const std::string opened = "/proc/self/fd/" + std::to_string(folder);
  return ::inotify_add_watch(fd_, opened.c_str(), kFolderChanges);
}

void ChangeNotices::unwatch(int watch) {
  if (fd_ >= 0 && watch >= 0) ::inotify_rm_watch(fd_, watch);
}

// A read takes as many whole notices as fit; the instance does not block.
std::size_t ChangeNotices::readQueue() {
  for (;;) {
    const ssize_t length = ::read(fd_, buffer_, sizeof buffer_);
    if (length > 0) return static_cast<std::size_t>(length);
    if (length < 0 && errno == EINTR) continue;
    return 0;
  }
}

ChangeNotices::Notice ChangeNotices::decode(std::size_t& at) const {
  // The buffer is aligned for `inotify_event`, and the system aligns each notice in it.
  const auto* event = reinterpret_cast<const inotify_event*>(buffer_ + at);
  at += sizeof(inotify_event) + event->len;
  const std::string_view name = event->len > 0 ? std::string_view(event->name) : "";
  if ((event->mask & IN_Q_OVERFLOW) != 0) return {Notice::overflow, -1, {}};
  if ((event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0) {
    return {Notice::gone, event->wd, {}};
  }
  if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) return {Notice::added, event->wd, name};
  if ((event->mask & IN_DELETE) != 0) return {Notice::deleted, event->wd, name};
  return {Notice::movedAway, event->wd, name};
}

}  // namespace platform
