/*
 * Swaps the open call in SQLite's unix VFS for a function that runs a pending action around the
 * real open. The constructor fills the state that this function reads, and the destructor puts the
 * system's call back.
 */
#include "tests/support/AtSqliteOpen.h"

#include <sqlite3.h>

#include <utility>

namespace z6hi {
namespace {

sqlite3_syscall_ptr systemOpen = nullptr;
std::filesystem::path opened;
std::function<void()> pending;
AtSqliteOpen::When moment = AtSqliteOpen::behind;

void runIfOpening(const char* path, AtSqliteOpen::When now) {
  if (now == moment && pending && std::filesystem::path(path).lexically_normal() == opened) {
    // pending is emptied before the action starts, so an open of the same file from within the
    // action does not run it again.
    std::exchange(pending, {})();
  }
}

int openRunningTheAction(const char* path, int flags, int mode) {
  runIfOpening(path, AtSqliteOpen::before);
  const int fd = reinterpret_cast<int (*)(const char*, int, int)>(systemOpen)(path, flags, mode);
  runIfOpening(path, AtSqliteOpen::behind);
  return fd;
}

}  // namespace

AtSqliteOpen::AtSqliteOpen(When when, std::filesystem::path file, std::function<void()> action) {
  moment = when;
  opened = file.lexically_normal();
  pending = std::move(action);
  sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
  systemOpen = vfs->xGetSystemCall(vfs, "open");
  vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openRunningTheAction));
}

AtSqliteOpen::~AtSqliteOpen() {
  sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
  vfs->xSetSystemCall(vfs, "open", systemOpen);
  pending = {};
}

}  // namespace z6hi
