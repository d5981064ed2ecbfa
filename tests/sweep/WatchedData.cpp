/*
 * Copies the sample data into a temporary directory, puts one inotify watch on every folder of the
 * copy and sorts the events into two sets of names, opened and touched. Accepting stores the
 * content of the touched files and empties both sets. Each query first drains the pending events,
 * then drops the names that do not count by looking at the stored content.
 */
#include "tests/sweep/WatchedData.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "host/directories.h"
#include "tests/support/LibraryTest.h"

namespace fs = std::filesystem;

namespace z6hi {

constexpr std::uint32_t kChanges = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVE;

namespace {

// The instances and watches of inotify are counted for the user, so other programs of the same user
// may have used them up; the message names the system's error and the setting that bounds them.
std::runtime_error cannotWatch(int error, const std::string& what, const char* setting) {
  return std::runtime_error(what + " cannot be watched: " + std::strerror(error) + " (see " +
                            setting + ")");
}

int newWatcher() {
  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watcher < 0) throw cannotWatch(errno, "files", "/proc/sys/fs/inotify/max_user_instances");
  return watcher;
}

}  // namespace

WatchedData::WatchedData() : watcher_(newWatcher()) {
  fs::copy(host::sampleDataDirectory(), path(), fs::copy_options::recursive);
  const auto watch = [&](const fs::path& folder) {
    const int descriptor = inotify_add_watch(watcher_, folder.c_str(), IN_OPEN | kChanges);
    if (descriptor < 0) {
      // Saved first, as close may set errno anew. The watcher must be closed here because no
      // destructor runs for an object whose constructor throws.
      const int error = errno;
      close(watcher_);
      throw cannotWatch(error, folder, "/proc/sys/fs/inotify/max_user_watches");
    }
    folders_[descriptor] = folder;
  };
  watch(path());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path())) {
    if (entry.is_directory()) {
      watch(entry);
    } else {
      // The copy was made before any watch, so no event tells of these files; marked as touched,
      // they all get their content stored by the first accept.
      touched_.insert(entry.path().lexically_relative(path()));
    }
  }
  accept();
}

WatchedData::~WatchedData() { close(watcher_); }

void WatchedData::accept() {
  readEvents();
  for (const std::string& name : touched_) {
    accepted_.erase(name);
    if (fs::is_regular_file(path() / name)) accepted_[name] = contentOf(path() / name);
  }
  // Reading the contents above opened the files itself; those events are fetched now so that
  // clearing drops them.
  readEvents();
  opened_.clear();
  touched_.clear();
}

std::set<std::string> WatchedData::openedFiles() {
  readEvents();
  std::erase_if(opened_, [&](const std::string& name) { return !accepted_.contains(name); });
  return opened_;
}

std::set<std::string> WatchedData::changedFiles() {
  readEvents();
  std::set<std::string> changed = touched_;
  std::erase_if(changed, [&](const std::string& name) {
    // A new name counts only while it exists, so a file made and deleted again is no change; a
    // known one counts when it is gone or its bytes differ.
    if (!accepted_.contains(name)) return !fs::exists(path() / name);
    return fs::exists(path() / name) && contentOf(path() / name) == accepted_.at(name);
  });
  return changed;
}

void WatchedData::readEvents() {
  alignas(inotify_event) char events[4096];
  for (ssize_t size = 0; (size = read(watcher_, events, sizeof events)) > 0;) {
    for (const char* at = events; at < events + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      // Events about a watched folder itself carry no name. The position has already moved on, so
      // skipping one cannot loop.
      if (event->len == 0) continue;
      const std::string name = (folders_.at(event->wd) / event->name).lexically_relative(path());
      ((event->mask & kChanges) != 0 ? touched_ : opened_).insert(name);
    }
  }
}

}  // namespace z6hi
