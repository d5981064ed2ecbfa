// What another program does at the moment that SQLite opens a file.
#pragma once

#include <filesystem>
#include <functional>

namespace z6hi {

// Runs `action` once, at the first open of `file` by SQLite from now on, right before or right
// behind the system's open. While it lives, it stands in for the open call of SQLite's unix VFS,
// which every connection of the process shares; only one may live at a time.
class AtSqliteOpen {
 public:
  enum When { before, behind };

  AtSqliteOpen(When when, std::filesystem::path file, std::function<void()> action);
  AtSqliteOpen(const AtSqliteOpen&) = delete;
  AtSqliteOpen& operator=(const AtSqliteOpen&) = delete;
  ~AtSqliteOpen();
};

}  // namespace z6hi
