// The floor: what SQLite and Cairo need for a list when nothing of ours stands between.
#pragma once

#include <cairo.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// A cursor over the records of a keyed file in the order of key 0.
class BareCursor {
 public:
  explicit BareCursor(const std::filesystem::path& file);

  // Steps over the first `count` records, touching each.
  void read(int count);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> select_{nullptr, sqlite3_finalize};
};

// A group file read as the lists of its groups and variants read it, in one read transaction.
// Keys are taken in their stored form: two bytes a character, the code in the second.
class BareGroupFile {
 public:
  explicit BareGroupFile(const std::filesystem::path& file);

  // The first key of `system`, and for each group a read past the keys of its numbered variants.
  // Returns the number of groups.
  int groups(const std::string& system);

  // Every key of `system`. Each new pair of group and variant opens the group's "4.SH4" file in
  // `directory` and reads the variant's record there; a missing file costs one failed open of the
  // system. Returns the number of pairs.
  int pairs(const std::string& system, const std::filesystem::path& directory);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> from_{nullptr, sqlite3_finalize};
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> after_{nullptr, sqlite3_finalize};
};

// The window of the sash-system help, with its rectangles, rules and texts.
class BareWindow {
 public:
  BareWindow(int rows, std::string code, std::string description);

  void paintFrame();
  void paintRows();

 private:
  void fill(int x, int y, int width, int height, double grey);
  void write(int x, int y, const std::string& text);

  int rows_;
  std::string code_;
  std::string description_;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

}  // namespace bench
